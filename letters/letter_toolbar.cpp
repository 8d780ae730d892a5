// The letter program's toolbar (class BRICON): 19 picture buttons whose
// release sends a command to the frame, and the two style buttons.
#include "letter_app.h"
#include "letter_layout.h"
#include "letter_ids.h"
#include "frame_shell.h"
#include "toolbar_strip.h"

// Positions run left to right: neighbours in a group are 22 apart, and a wider step, such as 32 to
// 67, starts a new group.
const i16 LetterButtonX[LETTER_TOOLBAR_BUTTONS] = {10,  32,  67,  89,  111, 133, 168, 190, 225, 282,
                                                   304, 361, 383, 462, 484, 519, 541, 576, 598};
i16 g_LetterPressActive;
i16 g_LetterPressedButton = 1;
i16 g_LetterShownPressed;

static void ButtonAction(int button);

// The table binds the shared strip code to this toolbar's state by address. ButtonAction is
// declared ahead because its address is needed here.
static const ToolbarStrip Strip = {&g_LetterToolbar, LETTER_TOOLBAR_BUTTONS, LetterButtonX,
                                   g_LetterButtonBitmap[0], g_LetterButtonBitmap[1], ButtonAction,
                                   &g_ToolbarShown, 30, &g_LetterPressActive, &g_LetterPressedButton,
                                   &g_LetterShownPressed};

// SendMessageA returns only after the frame has handled the command, so the command's effects are
// in place when the caller goes on.
static void Command(int command)
{
    SendMessageA(g_FrameWindow, WM_COMMAND, command, 0);
}

// Buttons 12 and 13 set the style (rather than switch it), also while a
// section dialog is open.
static void SetStyle(i16 style)
{
    LetterDocument* doc = ActiveLetterDocument();
    if (!doc || !doc->header)
        return;
    // The style is stored before the render so that the redraw shows it. The selection frame is
    // drawn after the render, on top of the new page.
    doc->header->style = style;
    RenderLetter(doc, 0);
    DrawLetterSelectionFrame(doc, 1);
    doc->modified = 1;
    UpdateLetterMenuState();
}

// The table gives the command for the current zoom mode, and 0 ends the range: mode 2 zooms in to
// CMD_ZOOM_75, mode 0 no further. The mask keeps the index within the four entries.
static void Zoom(const int* commandFrom)
{
    LetterDocument* doc = ActiveLetterDocument();
    if (doc && doc->header && commandFrom[doc->header->zoomMode & 3])
        Command(commandFrom[doc->header->zoomMode & 3]);
}

static void ButtonAction(int button)
{
    // Indexed by button number from 1, so entry 0 is filler. The zeros at 7, 8, 12 and 13 are
    // buttons the switch handles itself.
    static const int plain[LETTER_TOOLBAR_BUTTONS + 1] = {
        0, CMD_SAVE, CMD_PRINT, CMD_CUT, CMD_COPY, CMD_PASTE, CMD_UNDO, 0, 0, CMD_ADD_SECTION,
        CMD_FONTS_TOO, CMD_PAGE_SETUP, 0, 0, CMD_SPELLING, CMD_GLOSSARY, CMD_GO_RESUME, CMD_GO_CONTACTS,
        CMD_HELP_CONTENTS, CMD_EXPERT_CONTENTS};
    static const int zoomIn[4] = {0, CMD_ZOOM_FULL, CMD_ZOOM_75, CMD_ZOOM_50};
    static const int zoomOut[4] = {CMD_ZOOM_75, CMD_ZOOM_50, CMD_ZOOM_25, 0};
    switch (button) {
    case 7: Zoom(zoomIn); return;
    case 8: Zoom(zoomOut); return;
    case 9: case 10: case 11:
        // These three commands are dropped while a section dialog is open.
        if (!LetterDialogOpen)
            Command(plain[button]);
        return;
    case 12: SetStyle(LETTER_STYLE_BLOCK); return;
    case 13: SetStyle(LETTER_STYLE_LETTERHEAD); return;
    default:
        // The range is tested before the table is indexed.
        if (button >= 1 && button <= LETTER_TOOLBAR_BUTTONS && plain[button])
            Command(plain[button]);
        return;
    }
}

int LetterToolbarHitTest(int x, int y)
{
    return StripHitTest(Strip, x, y);
}

void TrackLetterToolbarMouse(HWND window, int x, int y, int kind, WPARAM keys)
{
    TrackStripMouse(Strip, window, x, y, kind, (u16)keys);
}

void DrawLetterToolbarButton(int button, int down)
{
    DrawStripButton(Strip, button, down);
}

void PaintLetterToolbar(HDC dc)
{
    PaintStrip(Strip, dc);
}

LRESULT CALLBACK LetterToolbarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return StripWindowProc(Strip, window, message, wParam, lParam);
}
