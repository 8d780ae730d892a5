// The Shift, Control and Alt flags of a program's views.
#pragma once
#include "framework.h"

extern i16 g_ShiftDown, g_ControlDown, g_AltDown;

// A view's own WM_KEYDOWN (down 1) or WM_KEYUP (down 0): sets or clears the
// flag of a Shift, Control or Alt key; 0 for another key.
int NoteModifierKey(WPARAM key, i16 down);
// Brings the flags up to the keyboard's state where that changed since they
// were last set or read: a release while another window had the focus, or a
// menu or dialog took the keys, never reaches a view.
void ReadModifierKeys();
