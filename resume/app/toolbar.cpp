// The toolbar window (class BRICON): 23 picture buttons whose release sends
// a command to the frame.
#include "toolbar.h"
#include "frame.h"
#include "document_table.h"
#include "layout.h"
#include "page_view.h"
#include "resource_ids.h"

// Binds the toolbar's data to the shared strip routines: hit testing, drawing, mouse tracking and
// the window procedure all pass on the one description, Strip, whose pointers lead to the three
// press globals here. The strip code gets ButtonAction through it, and that function turns a
// button number into a WM_COMMAND to the frame or into a direct layout change of the active
// resume. Button numbers start at 1, while this array starts at 0.
const i16 ToolbarButtonX[TOOLBAR_BUTTONS] = {10,  32,  67,  89,  111, 133, 168, 190, 225, 247, 282, 304,
                                             326, 361, 383, 405, 427, 462, 484, 519, 541, 576, 598};
i16 g_PressActive;
i16 g_PressedButton = 1;
i16 g_ShownPressed;

static void ButtonAction(int button);

static const ToolbarStrip Strip = {&g_ToolbarWindow, TOOLBAR_BUTTONS, ToolbarButtonX, g_ButtonBitmap[0],
                                   g_ButtonBitmap[1], ButtonAction, &g_ToolbarShown, 0, &g_PressActive,
                                   &g_PressedButton, &g_ShownPressed};

int ToolbarHitTest(int x, int y)
{
    return StripHitTest(Strip, x, y);
}

void DrawToolbarButton(int button, int pressed)
{
    DrawStripButton(Strip, button, pressed);
}

void PaintToolbar(HDC dc)
{
    PaintStrip(Strip, dc);
}

static void Command(int command)
{
    SendMessageA(g_FrameWindow, WM_COMMAND, command, 0);
}

static void SetLayout(i16 layout)
{
    ResumeDocument* doc = ActiveResumeDocument();
    if (!doc)
        return;
    // The header takes the new layout before RenderResume, which is given only the document and a
    // mode.
    doc->header->layout = layout;
    RenderResume(doc, 0);
    DrawSelectionFrame(doc, 1);
    doc->modified = 1;
}

static void ButtonAction(int button)
{
    // Indexed by button number, so entry 0 is a filler. The zeros at 7, 8 and 14 to 17 belong to
    // buttons with cases of their own.
    static const int plain[TOOLBAR_BUTTONS + 1] = {
        0, CMD_SAVE, CMD_PRINT, CMD_CUT, CMD_COPY, CMD_PASTE, CMD_UNDO, 0, 0,
        CMD_ADD_SECTION, CMD_CHANGE_TYPE, CMD_FONTS, CMD_PAGE_SETUP, CMD_BULLETS, 0, 0, 0, 0,
        CMD_SPELLING, CMD_GLOSSARY, CMD_GO_LETTERS, CMD_GO_CONTACTS, CMD_HELP_CONTENTS, CMD_EXPERT_CONTENTS};
    ResumeDocument* doc = ActiveResumeDocument();
    switch (button) {
    case 7:  // zoom in
        if (doc) {
            // The mask keeps the index within the four entries, and 0 means there is no further
            // step: mode 3 sends CMD_ZOOM_50, mode 0 sends nothing.
            static const int zoomIn[4] = {0, CMD_ZOOM_FULL, CMD_ZOOM_75, CMD_ZOOM_50};
            if (zoomIn[doc->header->zoomMode & 3])
                Command(zoomIn[doc->header->zoomMode & 3]);
        }
        return;
    case 8:  // zoom out
        if (doc) {
            static const int zoomOut[4] = {CMD_ZOOM_75, CMD_ZOOM_50, CMD_ZOOM_25, 0};
            if (zoomOut[doc->header->zoomMode & 3])
                Command(zoomOut[doc->header->zoomMode & 3]);
        }
        return;
    case 9: case 10: case 11: case 12:
        if (!SectionDialogOpen)
            Command(plain[button]);
        return;
    case 14: SetLayout(1); return;
    case 15: SetLayout(3); return;
    case 16: SetLayout(2); return;
    case 17: SetLayout(0); return;
    default:
        if (button >= 1 && button <= TOOLBAR_BUTTONS && plain[button])
            Command(plain[button]);
        return;
    }
}

void TrackToolbarMouse(HWND window, int x, int y, int phase, u16 keys)
{
    TrackStripMouse(Strip, window, x, y, phase, keys);
}

LRESULT CALLBACK ICONWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return StripWindowProc(Strip, window, message, wParam, lParam);
}
