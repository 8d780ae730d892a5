// The frame window (class RBFRAME): toolbar strip, MDI client, closing,
// the end of the session and the messages that reach the frame.
#include "frame.h"
#include "toolbar.h"
#include "page_view.h"
#include "resource_ids.h"

HWND g_ToolbarWindow;

static void TrackToolbar(HWND window, int x, int y, int phase, WPARAM keys)
{
    TrackToolbarMouse(window, x, y, phase, (u16)keys);
}
static void MenuUndo(HWND) { ResumeEditCommand(CMD_UNDO); }

static const FrameKind ResumeFrameKind = {
    &g_ToolbarWindow, UpdateMenuState, PaintToolbar, TrackToolbar, PaintWindow,
    FrameCommand, MenuUndo, ShutdownApplication, {&SectionDialogOpen, &SectionDialogWindow},
    CMD_UNDO, FIRST_MDI_CHILD_ID, 0};

LRESULT CALLBACK MAINWNDPROC(HWND frame, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DocumentFrameProc(&ResumeFrameKind, frame, message, wParam, lParam);
}
