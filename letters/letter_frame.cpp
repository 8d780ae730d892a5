// The letter program's frame window (class BRFRAME): toolbar strip, MDI
// client, closing, the end of the session and the messages that reach it.
#include "letter_app.h"
#include "letter_ids.h"
#include "frame_shell.h"

static void MenuUndo(HWND frame) { LetterCommand(frame, CMD_UNDO); }

static const FrameKind LetterFrameKind = {
    &g_LetterToolbar, UpdateLetterMenuState, PaintLetterToolbar, TrackLetterToolbarMouse, PaintLetterWindow,
    LetterCommand, MenuUndo, ShutdownLetterProgram, {&LetterDialogOpen, &LetterDialogWindow},
    CMD_UNDO, FIRST_MDI_CHILD_ID, 1};

LRESULT CALLBACK LetterFrameWndProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DocumentFrameProc(&LetterFrameKind, frame, message, wParam, lParam);
}
