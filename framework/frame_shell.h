// What the frames of both editors share: their frame state, the mail probe
// and Send, the Export filter list, zoom, the toolbar toggle, the Edit
// commands, closing the frame and the end of the session, F1 help and the
// frame window procedure.
#pragma once
#include "framework.h"
#include "document_table.h"

// ---- frame state ----
extern HMENU g_FrameMenu;        // the frame's menu, kept at creation
extern i16 g_ToolbarShown;       // 1 while the toolbar is shown
extern i16 g_ClientWidth;        // MDI client size remembered by the last size or move
extern i16 g_ClientHeight;
extern i16 PasteArmed;           // the next left click in a view pastes there
extern i16 g_PasteAvailable;     // 0 when the last menu update found sections on the clipboard
extern i16 g_F1Idle;             // F1 held through a menu or dialog idle period

// ---- mail ----
extern HMODULE g_MailLibrary;    // MAPI32 when it offers the probe function
extern i16 g_SendState;          // 0 enabled, MF_GRAYED without a mail client

// Loads MAPI32 and asks it whether it offers a mail user interface; Send
// stays greyed unless it does.
void ProbeMail();
// Sends command `saveCommand` to the frame and, once the document was
// written, mails it as the only attachment (titled `attachmentTitle`) of a
// Simple CMC message through the mail client's dialog, with `sendFlags`.
// Nothing happens without a mail client that offers a user interface.
void SendCommand(HWND frame, DocumentSlot* doc, int saveCommand, const char* attachmentTitle, u32 sendFlags);

// ---- the Export dialog's filter list ----
extern char g_ExportFilter[64];  // double-NUL filter list
void BuildExportFilter();

// ---- zoom ----
// The page size of a document at a zoom, and the redraw after a change.
typedef void (*SetZoomPageSize)(DocumentSlot* doc, i16 zoomMode);
typedef void (*ShowDocument)(DocumentSlot* doc);
// Sets *zoomField (the header's zoom word) to `zoomMode` unless it is there
// already, with the page size, then shows the document again.
void ZoomCommand(DocumentSlot* doc, i16* zoomField, i16 zoomMode, SetZoomPageSize setPageSize, ShowDocument show);

// ---- toolbar ----
// Hides or shows the toolbar strip, moving the MDI client below it, and
// renames menu item `command`; `paint` redraws the strip.
void ToolbarCommand(HWND toolbar, int command, const char* hideText, const char* showText, void (*paint)(HDC dc));

// ---- Edit commands ----
enum EditAction { EDIT_UNDO, EDIT_CUT, EDIT_COPY, EDIT_PASTE };
// While a section dialog is open the action goes to its focused control;
// else Paste arms the next click when sections lie on the clipboard, and the
// others go to `documentEdit` (may be 0).
void EditCommand(EditAction action, int dialogOpen, HWND focusedControl, void (*documentEdit)(EditAction action));

// ---- closing ----
// Where the frame finds the open section dialog.
struct SectionDialogState {
    i16* open;
    HWND* window;
};
// WM_CLOSE of a frame: an open section dialog is asked to close first (while
// it stays, the frame stays); then every open document is asked; the frame
// goes only when all closed. `updateMenu` runs when something stays.
LRESULT CloseFrame(HWND frame, SectionDialogState dialog, void (*updateMenu)());
// WM_QUERYENDSESSION: TRUE only when the dialog and every document closed.
LRESULT QueryEndSession(SectionDialogState dialog, void (*updateMenu)());

// ---- help ----
int F1Held();
// WM_ENTERIDLE: a press of F1 while a menu or dialog idles opens help once.
void HelpOnIdle(HWND frame);

// ---- the frame window ----
// The calls a frame makes into its editor.
struct FrameKind {
    HWND* toolbar;                  // the "BRICON" strip, made at creation
    void (*updateMenus)();
    void (*paintToolbar)(HDC dc);   // with no dc, takes the strip's own
    void (*trackToolbar)(HWND window, int x, int y, int phase, WPARAM keys);
    void (*paint)(HWND window, HDC dc);
    int (*command)(HWND frame, int command);  // 1 when the command was carried out
    void (*menuUndo)(HWND frame);   // Alt+Backspace while a menu is open
    void (*shutdown)();             // runs once, at WM_DESTROY or the end of the session
    SectionDialogState dialog;
    int undoCommand;                // the Edit menu's Undo, sent on Backspace
    int firstChildId;               // the Window menu's first document entry
    i16 helpSelectsDrive;           // F1 in the frame looks for the help drive first
};

// The window procedure of a frame of `kind`: the toolbar strip and the MDI
// client kept below it, closing, the end of the session, help, the mouse
// for the toolbar and the commands.
LRESULT DocumentFrameProc(const FrameKind* kind, HWND frame, UINT message, WPARAM wParam, LPARAM lParam);
