// The toolbar of 23 picture buttons across the top of the frame.
#pragma once
#include "app_state.h"
#include "toolbar_strip.h"

extern const i16 ToolbarButtonX[TOOLBAR_BUTTONS];  // x of buttons 1 to 23
extern i16 g_PressActive;    // a button was pressed and not yet released
extern i16 g_PressedButton;  // 1 to 23
extern i16 g_ShownPressed;   // the pressed picture is on the screen

int ToolbarHitTest(int x, int y);
void TrackToolbarMouse(HWND window, int x, int y, int phase, u16 keys);
void PaintToolbar(HDC dc);
void DrawToolbarButton(int button, int pressed);
