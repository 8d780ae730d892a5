// The About box both editors share: the program's picture, 624 x 461, with
// its name and version in the caption; a click, Escape or 110 closes it.
#pragma once
#include "framework.h"

#define ABOUT_WIDTH 624
#define ABOUT_HEIGHT 461
#define ABOUT_CANCEL_ID 110

// What the procedure reads at WM_INITDIALOG (the lParam).
struct AboutBox {
    const char* programName;  // the caption reads "<name> Version 1.0c"
    HBITMAP picture;          // painted at (0, 0); none paints nothing
};

// The procedure of every About template.
INT_PTR CALLBACK AboutBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Runs the template "About" of `module` modally on `owner` with `proc` (an
// editor's exported name for AboutBoxProc).
void RunAboutBox(HMODULE module, HWND owner, DLGPROC proc, const AboutBox* box);
