// The letter program's frame window (class BRFRAME): toolbar strip, MDI
// client, closing, the end of the session and the messages that reach it.
#include "letter_app.h"
#include "letter_ids.h"
#include "frame_shell.h"

static const SectionDialogState SectionDialog = {&LetterDialogOpen, &LetterDialogWindow};

static HWND CreateMdiClient(HWND frame)
{
    CLIENTCREATESTRUCT create;
    create.hWindowMenu = GetSubMenu(GetMenu(frame), 6);  // Window
    create.idFirstChild = FIRST_MDI_CHILD_ID;
    HWND client = CreateWindowExA(0, "mdiclient", NULL, WS_CHILD | WS_CLIPCHILDREN, 0, 0, 0, 0, frame,
                                  NULL, g_Instance, &create);
    ShowWindow(client, SW_SHOWNORMAL);
    return client;
}

static void OnCreate(HWND frame, const CREATESTRUCTA* create)
{
    g_FrameWindow = frame;
    CopyText(g_FrameTitle, create->lpszName ? create->lpszName : "", sizeof g_FrameTitle);
    g_FrameMenu = GetMenu(frame);
    g_MdiClient = 0;
    g_ToolbarShown = 1;
    UpdateLetterMenuState();
    g_LetterToolbar = CreateWindowExA(0, "BRICON", NULL, WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 632, 31, frame,
                                      NULL, g_Instance, NULL);
    ShowWindow(g_LetterToolbar, SW_SHOW);
    g_MdiClient = CreateMdiClient(frame);
    DrawMenuBar(frame);
    HDC dc = GetDC(g_LetterToolbar);
    PaintLetterToolbar(dc);
    ReleaseDC(g_LetterToolbar, dc);
}

// Returns 1 when the size was handled here (the toolbar strip stays clear).
static int OnSize(HWND frame, WPARAM type, LPARAM lParam)
{
    if ((type != SIZE_RESTORED && type != SIZE_MAXIMIZED) || !g_ToolbarShown || !g_MdiClient)
        return 0;
    g_ClientWidth = (i16)(LOWORD(lParam) - 8);
    g_ClientHeight = (i16)(HIWORD(lParam) - 30);
    MoveWindow(g_MdiClient, 0, 30, g_ClientWidth, g_ClientHeight, TRUE);
    PaintLetterToolbar(NULL);
    RECT outer;
    GetWindowRect(frame, &outer);
    MoveWindow(g_LetterToolbar, 0, 0, outer.right - outer.left, 31, TRUE);
    return 1;
}

static void OnMove(HWND frame)
{
    if (!g_MdiClient || !g_ToolbarShown)
        return;
    RECT client;
    GetClientRect(frame, &client);
    g_ClientWidth = (i16)client.right;
    g_ClientHeight = (i16)(client.bottom - 30);
    MoveWindow(g_MdiClient, 0, 30, g_ClientWidth, g_ClientHeight, TRUE);
}

static void OnMouse(HWND frame, UINT message, WPARAM wParam, LPARAM lParam)
{
    int x = (i16)LOWORD(lParam), y = (i16)HIWORD(lParam);
    int kind = 0;
    if (message == WM_MOUSEMOVE) {
        if (!PasteArmed) {
            RECT client;
            GetClientRect(frame, &client);
            if (x >= 0 && y >= 0 && x < client.right && y < client.bottom)
                SetCursor(LoadCursorA(NULL, IDC_ARROW));
        }
        kind = 1;
    } else if (message == WM_LBUTTONUP) {
        kind = 2;
    }
    TrackLetterToolbarMouse(frame, x, y, kind, wParam);
}

static void ShowHelpAtContext(HWND frame)
{
    SelectHelpDrive();
    WinHelpA(frame, g_HelpFilePath, HELP_CONTEXT, g_HelpContextId);
}

LRESULT CALLBACK LetterFrameWndProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        OnCreate(frame, (const CREATESTRUCTA*)lParam);
        break;
    case WM_SIZE:
        if (OnSize(frame, wParam, lParam))
            return 0;
        break;
    case WM_MOVE:
        OnMove(frame);
        break;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(frame, &paint);
        PaintLetterWindow(frame, dc);
        EndPaint(frame, &paint);
        return 0;
    }
    case WM_CLOSE:
        return CloseFrame(frame, SectionDialog, UpdateLetterMenuState);
    case WM_DESTROY:
        PostQuitMessage(0);
        ShutdownLetterProgram();
        break;
    case WM_QUERYENDSESSION:
        return QueryEndSession(SectionDialog, UpdateLetterMenuState);
    case WM_ENDSESSION:
        if (wParam)
            ShutdownLetterProgram();
        return 0;
    case WM_KEYDOWN:
        if (F1Held())
            ShowHelpAtContext(frame);
        if (wParam == VK_BACK)
            SendMessageA(frame, WM_COMMAND, CMD_UNDO, 0);
        break;
    case WM_MENUCHAR:
        if (wParam == 8 && g_DocumentTable.active >= 0) {
            LetterCommand(frame, CMD_UNDO);
            return MAKELONG(0xFFFF, 1);
        }
        break;
    case WM_ENTERIDLE:
        HelpOnIdle(frame);
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        OnMouse(frame, message, wParam, lParam);
        if (message == WM_LBUTTONUP)
            return DefWindowProcA(frame, message, wParam, lParam);
        break;
    case WM_QUERYNEWPALETTE:
    case WM_PALETTECHANGED:
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) <= 1 && LetterCommand(frame, LOWORD(wParam)))
            return 1;
        break;
    }
    return DefFrameProcA(frame, g_MdiClient, message, wParam, lParam);
}
