/*
 * Carries the behaviour of an MDI frame window, with the differences between programs supplied
 * through FrameKind. DocumentFrameProc receives the messages, hands them to the helpers above it
 * and passes what they leave over to DefFrameProcA. The helpers share the global client size,
 * toolbar flag and MDI client handle, which keep the document area below the toolbar strip. Mail
 * sending depends on ProbeMail having run first, since it loads the library and sets the state
 * SendCommand tests.
 */
#include "frame_shell.h"
#include "toolbar_strip.h"
#include <xcmc.h>
#include <string.h>

HMENU g_FrameMenu;
i16 g_ToolbarShown = 1;
i16 g_ClientWidth;
i16 g_ClientHeight;
i16 PasteArmed;
i16 g_PasteAvailable = 1;
i16 g_F1Idle;
HMODULE g_MailLibrary;
i16 g_SendState = MF_GRAYED;
char g_ExportFilter[64];

void ProbeMail()
{
    // Sending starts out grayed and is enabled only at the very end, so every early return leaves
    // it off.
    g_SendState = MF_GRAYED;
    g_MailLibrary = LoadLibraryQuiet("MAPI32.DLL");
    if (!g_MailLibrary)
        return;
    typedef CMC_return_code(WINAPI * QueryConfiguration)(CMC_session_id, CMC_enum, CMC_buffer, CMC_extension*);
    QueryConfiguration query =
        (QueryConfiguration)(void*)GetProcAddress(g_MailLibrary, "cmc_query_configuration");
    if (!query) {
        FreeLibrary(g_MailLibrary);
        g_MailLibrary = 0;
        return;
    }
    CMC_boolean available = 0;
    // Both the call and its answer must be positive. 0 is the enabled menu state, and SendCommand
    // tests for it as well.
    if (query(0, CMC_CONFIG_UI_AVAIL, &available, NULL) == CMC_SUCCESS && available)
        g_SendState = 0;
}

static CMC_attachment MailAttachment;
static CMC_message MailMessage;
static char AttachmentTitle[64];
static char AttachmentType[] = "? ? ? ? ? ?";

typedef CMC_return_code(WINAPI* SendProc)(CMC_session_id, CMC_message*, CMC_flags, CMC_ui_id, CMC_extension*);

// Saves through the frame's Save command; 1 when the document was written.
// Save clears the modified flag only on success, so the flag is set for the
// call and put back when the save was cancelled or failed.
static int SaveBeforeSending(HWND frame, DocumentSlot* doc, int saveCommand)
{
    i16 wasModified = doc->modified;
    doc->modified = 1;
    SendMessageA(frame, WM_COMMAND, saveCommand, 0);
    if (doc->modified) {
        doc->modified = wasModified;
        return 0;
    }
    return 1;
}

void SendCommand(HWND frame, DocumentSlot* doc, int saveCommand, const char* attachmentTitle, u32 sendFlags)
{
    // Only a mail client that said it offers a user interface is called:
    // one that declined may not implement cmc_send at all.
    if (!g_MailLibrary || g_SendState != 0 || !doc)
        return;
    SendProc send = (SendProc)(void*)GetProcAddress(g_MailLibrary, "cmc_send");
    if (!send)
        return;
    // The mail carries the file on disk, not the contents in memory, so a cancelled or failed save
    // ends the command.
    if (!SaveBeforeSending(frame, doc, saveCommand))
        return;

    CopyText(AttachmentTitle, attachmentTitle, sizeof AttachmentTitle);
    memset(&MailAttachment, 0, sizeof MailAttachment);
    MailAttachment.attach_title = AttachmentTitle;
    MailAttachment.attach_type = AttachmentType;
    MailAttachment.attach_filename = doc->path;
    // The first flag tells the mail service that the file stays the application's, here the user's
    // own document. The second ends the attachment array, which has just one element; without it
    // the service would read on past it.
    MailAttachment.attach_flags = CMC_ATT_APP_OWNS_FILE | CMC_ATT_LAST_ELEMENT;
    MailAttachment.attach_extensions = NULL;

    memset(&MailMessage, 0, sizeof MailMessage);
    MailMessage.attachments = &MailAttachment;

    send(0, &MailMessage, sendFlags, 0, NULL);
}

static const char ExportFilterSource[] = "RTF Files(*.rtf)|*.rtf|Plain ASCII Files(*.txt)|*.txt";

void BuildExportFilter()
{
    // The text takes 53 of the 64 bytes, so the zeros left behind it supply the double NUL that
    // ends a dialog filter.
    memset(g_ExportFilter, 0, sizeof g_ExportFilter);
    CopyText(g_ExportFilter, ExportFilterSource, sizeof g_ExportFilter - 1);
    // The loop steps past each separator after zeroing it, so it runs on to the text's real
    // terminator.
    for (char* c = g_ExportFilter; *c; c++)
        if (*c == '|')
            *c = 0;
}

void ZoomCommand(DocumentSlot* doc, i16* zoomField, i16 zoomMode, SetZoomPageSize setPageSize, ShowDocument show)
{
    if (*zoomField == zoomMode)
        return;
    // The page size is set while the field still holds the old mode; the document is shown only
    // once both are new.
    setPageSize(doc, zoomMode);
    *zoomField = zoomMode;
    show(doc);
}

// The strip takes 30 pixels. g_ClientHeight keeps the height for a visible strip in both branches,
// so hiding adds 30 to it and showing uses it as it is.
void ToolbarCommand(HWND toolbar, int command, const char* hideText, const char* showText, void (*paint)(HDC dc))
{
    g_ToolbarShown = g_ToolbarShown ? 0 : 1;
    if (g_ToolbarShown) {
        ModifyMenuA(g_FrameMenu, command, MF_BYCOMMAND | MF_STRING, command, hideText);
        MoveWindow(g_MdiClient, 0, 30, g_ClientWidth, g_ClientHeight, TRUE);
        MoveWindow(toolbar, 0, 0, g_ClientWidth, 31, TRUE);
        ShowWindow(toolbar, SW_SHOW);
    } else {
        ModifyMenuA(g_FrameMenu, command, MF_BYCOMMAND | MF_STRING, command, showText);
        MoveWindow(g_MdiClient, 0, 0, g_ClientWidth, g_ClientHeight + 30, TRUE);
        ShowWindow(toolbar, SW_HIDE);
    }
    paint(NULL);
}

void EditCommand(EditAction action, int dialogOpen, HWND focusedControl, void (*documentEdit)(EditAction action))
{
    if (dialogOpen) {
        // Indexed by `action`, so the order must follow the values of EditAction.
        static const UINT messages[4] = {EM_UNDO, WM_CUT, WM_COPY, WM_PASTE};
        if (focusedControl) {
            SetFocus(focusedControl);
            SendMessageA(focusedControl, messages[action], 0, 0);
        }
    } else if (action == EDIT_PASTE) {
        // Nothing is pasted here: the flag is only armed, and only while g_PasteAvailable is 0.
        // OnMouse passes it on when the pointer moves.
        if (g_PasteAvailable == 0)
            PasteArmed = 1;
    } else if (documentEdit) {
        documentEdit(action);
    }
}

// An open section dialog is asked to close (as its Escape does); 1 once it is gone.
static int CloseSectionDialogFirst(SectionDialogState dialog)
{
    if (!*dialog.open)
        return 1;
    // SendMessageA returns after the dialog has handled the command, so `open` can be read again
    // below to see whether it really closed.
    if (*dialog.window && IsWindow(*dialog.window))
        SendMessageA(*dialog.window, WM_COMMAND, IDCANCEL, 0);
    return *dialog.open ? 0 : 1;
}

// Returning 1 keeps the frame open. Only when the section dialog and all documents are closed does
// WM_CLOSE reach the default procedure, which destroys the window.
LRESULT CloseFrame(HWND frame, SectionDialogState dialog, void (*updateMenu)())
{
    if (!CloseSectionDialogFirst(dialog)) {
        MessageBeep(0);
        return 1;
    }
    if (g_DocumentTable.count != 0 && !CloseAllDocuments()) {
        updateMenu();
        return 1;
    }
    return DefFrameProcA(frame, g_MdiClient, WM_CLOSE, 0, 0);
}

// FALSE refuses the end of the session. Agreeing shuts nothing down yet, as another program may
// still refuse; that waits for WM_ENDSESSION.
LRESULT QueryEndSession(SectionDialogState dialog, void (*updateMenu)())
{
    if (!CloseSectionDialogFirst(dialog))
        return FALSE;
    if (!CloseAllDocuments()) {
        updateMenu();
        return FALSE;
    }
    return TRUE;
}

// The high bit of the key state means the key is down, which makes the value negative.
int F1Held() { return GetKeyState(VK_F1) < 0; }

void HelpOnIdle(HWND frame)
{
    if (F1Held()) {
        // WM_ENTERIDLE keeps coming while a dialog or menu waits, so this flag opens help once per
        // key press and is cleared when F1 is released.
        if (!g_F1Idle) {
            g_F1Idle = 1;
            WinHelpA(frame, g_HelpFilePath, HELP_CONTEXT, g_HelpContextId);
        }
    } else {
        g_F1Idle = 0;
    }
}

// ---- the frame window ----

static HWND CreateMdiClient(HWND frame, int firstChildId)
{
    CLIENTCREATESTRUCT create;
    // Positions count from 0, so this is the seventh menu; the MDI client appends the list of open
    // children to it.
    create.hWindowMenu = GetSubMenu(GetMenu(frame), 6);  // Window
    create.idFirstChild = firstChildId;
    // Created with no size; the frame's size and move handling gives it one.
    HWND client = CreateWindowExA(0, "mdiclient", NULL, WS_CHILD | WS_CLIPCHILDREN, 0, 0, 0, 0, frame,
                                  NULL, g_Instance, &create);
    ShowWindow(client, SW_SHOWNORMAL);
    return client;
}

static void OnCreate(const FrameKind* kind, HWND frame, const CREATESTRUCTA* create)
{
    g_FrameWindow = frame;
    CopyText(g_FrameTitle, create->lpszName ? create->lpszName : "", sizeof g_FrameTitle);
    g_FrameMenu = GetMenu(frame);
    // OnSize and OnMove do nothing while this is 0, which covers messages that arrive before the
    // MDI client exists.
    g_MdiClient = 0;
    g_ToolbarShown = 1;
    kind->updateMenus();
    HWND toolbar = CreateWindowExA(0, "BRICON", NULL, WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 632, 31, frame, NULL,
                                   g_Instance, NULL);
    *kind->toolbar = toolbar;
    ShowWindow(toolbar, SW_SHOW);
    g_MdiClient = CreateMdiClient(frame, kind->firstChildId);
    DrawMenuBar(frame);
    HDC dc = GetDC(toolbar);
    kind->paintToolbar(dc);
    ReleaseDC(toolbar, dc);
}

// Returns 1 when the size was handled here (the toolbar strip stays clear).
static int OnSize(const FrameKind* kind, HWND frame, WPARAM type, LPARAM lParam)
{
    // With the toolbar hidden or the frame minimized, the default procedure takes the message and
    // can fit the MDI client to the whole client area.
    if ((type != SIZE_RESTORED && type != SIZE_MAXIMIZED) || !g_ToolbarShown || !g_MdiClient)
        return 0;
    // A client area of 648 by 480 gives 640 by 450.
    g_ClientWidth = (i16)(LOWORD(lParam) - 8);
    g_ClientHeight = (i16)(HIWORD(lParam) - 30);
    MoveWindow(g_MdiClient, 0, 30, g_ClientWidth, g_ClientHeight, TRUE);
    kind->paintToolbar(NULL);
    RECT outer;
    GetWindowRect(frame, &outer);
    MoveWindow(*kind->toolbar, 0, 0, outer.right - outer.left, 31, TRUE);
    return 1;
}

static void OnMove(HWND frame)
{
    if (!g_MdiClient || !g_ToolbarShown)
        return;
    // WM_MOVE carries a position but no size, so the client area has to be asked for.
    RECT client;
    GetClientRect(frame, &client);
    g_ClientWidth = (i16)client.right;
    g_ClientHeight = (i16)(client.bottom - 30);
    MoveWindow(g_MdiClient, 0, 30, g_ClientWidth, g_ClientHeight, TRUE);
}

static void OnMouse(const FrameKind* kind, HWND frame, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The signed cast keeps positions left of or above the window negative: 0xFFFF becomes -1, not
    // 65535.
    int x = (i16)LOWORD(lParam), y = (i16)HIWORD(lParam);
    int phase = TRACK_DOWN;
    if (message == WM_MOUSEMOVE) {
        ShowArrowUnlessPasting(frame, x, y, PasteArmed);
        phase = TRACK_MOVE;
    } else if (message == WM_LBUTTONUP) {
        phase = TRACK_UP;
    }
    kind->trackToolbar(frame, x, y, phase, wParam);
}

// Cases that break go on to DefFrameProcA at the end, while those that return keep the message
// from it.
LRESULT DocumentFrameProc(const FrameKind* kind, HWND frame, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        OnCreate(kind, frame, (const CREATESTRUCTA*)lParam);
        break;
    case WM_SIZE:
        if (OnSize(kind, frame, wParam, lParam))
            return 0;
        break;
    case WM_MOVE:
        OnMove(frame);
        break;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // BeginPaint also validates the window; without it Windows would keep sending WM_PAINT.
        HDC dc = BeginPaint(frame, &paint);
        kind->paint(frame, dc);
        EndPaint(frame, &paint);
        return 0;
    }
    case WM_CLOSE:
        return CloseFrame(frame, kind->dialog, kind->updateMenus);
    case WM_DESTROY:
        PostQuitMessage(0);
        kind->shutdown();
        break;
    case WM_QUERYENDSESSION:
        return QueryEndSession(kind->dialog, kind->updateMenus);
    case WM_ENDSESSION:
        // wParam is zero when the session goes on after all. When it does end, WM_DESTROY may
        // never arrive, so the shutdown is run from here.
        if (wParam)
            kind->shutdown();
        return 0;
    case WM_KEYDOWN:
        if (F1Held()) {
            if (kind->helpSelectsDrive)
                SelectHelpDrive();
            WinHelpA(frame, g_HelpFilePath, HELP_CONTEXT, g_HelpContextId);
        }
        if (wParam == VK_BACK)
            SendMessageA(frame, WM_COMMAND, kind->undoCommand, 0);
        break;
    case WM_CHAR:
        return DefWindowProcA(frame, message, wParam, lParam);
    case WM_MENUCHAR:
        // Alt+Backspace arrives as a menu character with code 8. The 1 in the high word of the
        // result tells Windows to close the menu, which avoids the beep for an unknown mnemonic.
        if (wParam == 8 && g_DocumentTable.active >= 0) {
            kind->menuUndo(frame);
            return MAKELONG(0xFFFF, 1);
        }
        break;
    case WM_ENTERIDLE:
        HelpOnIdle(frame);
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        OnMouse(kind, frame, message, wParam, lParam);
        if (message == WM_LBUTTONUP)
            return DefWindowProcA(frame, message, wParam, lParam);
        break;
    case WM_QUERYNEWPALETTE:
    case WM_PALETTECHANGED:
        return 0;
    case WM_COMMAND:
        // The high word is 0 for a menu and 1 for an accelerator; higher values are control
        // notifications and are not treated as commands. Commands the program does not handle must
        // reach DefFrameProcA, which activates the child windows picked from the Window menu.
        if (HIWORD(wParam) <= 1 && kind->command(frame, LOWORD(wParam)))
            return 1;
        break;
    }
    // The MDI client handle is needed here even for ordinary messages, as the default frame
    // handling forwards some of them to the client.
    return DefFrameProcA(frame, g_MdiClient, message, wParam, lParam);
}
