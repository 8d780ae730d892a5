// The frame window (class RBFRAME): toolbar strip, MDI client, closing,
// the end of the session and the messages that reach the frame.
#include "frame.h"
#include "toolbar.h"
#include "document_table.h"
#include "page_view.h"
#include "resource_ids.h"

HWND g_ToolbarWindow;

static HWND CreateMdiClient(HWND frame)
{
    CLIENTCREATESTRUCT create;
    create.hWindowMenu = GetSubMenu(GetMenu(frame), 6);
    create.idFirstChild = FIRST_MDI_CHILD_ID;
    HWND client = CreateWindowExA(0, "mdiclient", NULL, WS_CHILD | WS_CLIPCHILDREN, 0, 0, 0, 0, frame,
                                  NULL, g_Instance, &create);
    ShowWindow(client, SW_SHOWNORMAL);
    return client;
}

static void OnCreate(HWND frame, const CREATESTRUCTA* create)
{
    CopyText(g_FrameTitle, create->lpszName ? create->lpszName : "", sizeof g_FrameTitle);
    g_FrameMenu = GetMenu(frame);
    g_MdiClient = 0;
    g_ToolbarShown = 1;
    UpdateMenuState();
    g_ToolbarWindow = CreateWindowExA(0, "BRICON", NULL, WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 632, 31, frame,
                                      NULL, g_Instance, NULL);
    ShowWindow(g_ToolbarWindow, SW_SHOW);
    g_MdiClient = CreateMdiClient(frame);
    DrawMenuBar(frame);
    HDC dc = GetDC(g_ToolbarWindow);
    PaintToolbar(dc);
    ReleaseDC(g_ToolbarWindow, dc);
}

// Returns 1 when the size was handled here (the toolbar strip stays clear).
static int OnSize(HWND frame, WPARAM type, LPARAM lParam)
{
    if ((type != SIZE_RESTORED && type != SIZE_MAXIMIZED) || !g_ToolbarShown || !g_MdiClient)
        return 0;
    g_ClientWidth = (i16)(LOWORD(lParam) - 8);
    g_ClientHeight = (i16)(HIWORD(lParam) - 30);
    MoveWindow(g_MdiClient, 0, 30, g_ClientWidth, g_ClientHeight, TRUE);
    PaintToolbar(NULL);
    RECT outer;
    GetWindowRect(frame, &outer);
    MoveWindow(g_ToolbarWindow, 0, 0, outer.right - outer.left, 31, TRUE);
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

static const SectionDialogState SectionDialog = {&SectionDialogOpen, &SectionDialogWindow};

static void OnMouse(HWND frame, UINT message, WPARAM wParam, LPARAM lParam)
{
    int x = (i16)LOWORD(lParam), y = (i16)HIWORD(lParam);
    int phase = TRACK_DOWN;
    if (message == WM_MOUSEMOVE) {
        ShowArrowInside(frame, x, y);
        phase = TRACK_MOVE;
    } else if (message == WM_LBUTTONUP) {
        phase = TRACK_UP;
    }
    TrackToolbarMouse(frame, x, y, phase, (u16)wParam);
}

LRESULT CALLBACK MAINWNDPROC(HWND frame, UINT message, WPARAM wParam, LPARAM lParam)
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
        PaintWindow(frame, dc);
        EndPaint(frame, &paint);
        return 0;
    }
    case WM_CLOSE:
        return CloseFrame(frame, SectionDialog, UpdateMenuState);
    case WM_DESTROY:
        PostQuitMessage(0);
        ShutdownApplication();
        break;
    case WM_QUERYENDSESSION:
        return QueryEndSession(SectionDialog, UpdateMenuState);
    case WM_ENDSESSION:
        if (wParam)
            ShutdownApplication();
        return 0;
    case WM_KEYDOWN:
        if (F1Held())
            WinHelpA(frame, g_HelpFilePath, HELP_CONTEXT, g_HelpContextId);
        if (wParam == VK_BACK)
            SendMessageA(frame, WM_COMMAND, CMD_UNDO, 0);
        break;
    case WM_CHAR:
        return DefWindowProcA(frame, message, wParam, lParam);
    case WM_MENUCHAR:
        if (wParam == 8 && g_DocumentTable.active >= 0) {
            ResumeEditCommand(CMD_UNDO);
            return 0x1FFFF;
        }
        break;
    case WM_ENTERIDLE:
        HelpOnIdle(frame);
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        OnMouse(frame, message, wParam, lParam);
        break;
    case WM_COMMAND:
        if (FrameCommand(frame, LOWORD(wParam)))
            return 1;
        break;
    }
    return DefFrameProcA(frame, g_MdiClient, message, wParam, lParam);
}
