// A strip of picture buttons across the top of a frame: each button is a
// 23 x 22 picture at (x, 4) whose release over it runs the button's action.
// The strip does not capture the mouse: every window of the program passes
// its mouse messages on, so that a press is ended wherever the mouse goes.
#pragma once
#include "framework.h"

#define TOOLBAR_TOP 4
#define BUTTON_WIDTH 23
#define BUTTON_HEIGHT 22

enum { TRACK_DOWN = 0, TRACK_MOVE = 1, TRACK_UP = 2 };

// A program's strip: its window, its buttons and their press state.
struct ToolbarStrip {
    HWND* window;
    int count;                    // buttons 1 to count
    const i16* x;                 // left edge of each button
    HBITMAP* normal;              // pictures of each button
    HBITMAP* pressed;
    void (*action)(int button);   // runs on a release over the pressed button
    const i16* shown;             // 1 while the strip is shown
    int borderHeight;             // height of the black border; 0: the client's
    i16* pressActive;             // a button went down and is not yet released
    i16* pressedButton;
    i16* shownPressed;            // the pressed picture is on the screen
};

// Button 1 to count whose rectangle holds the point, 0 when none.
int StripHitTest(const ToolbarStrip& strip, int x, int y);
// phase TRACK_DOWN, TRACK_MOVE or TRACK_UP; keys are the mouse message's key
// flags. A window other than the strip ends a press without its action.
void TrackStripMouse(const ToolbarStrip& strip, HWND window, int x, int y, int phase, u16 keys);
// The black border and every button's normal picture, on `dc` or the strip's own.
void PaintStrip(const ToolbarStrip& strip, HDC dc);
void DrawStripButton(const ToolbarStrip& strip, int button, int pressed);
// The arrow cursor over the window's client area, unless a paste is armed.
void ShowArrowUnlessPasting(HWND window, int x, int y, i16 pasteArmed);
// The window procedure of a strip's window: it paints the strip and passes
// its mouse on to the strip.
LRESULT StripWindowProc(const ToolbarStrip& strip, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
