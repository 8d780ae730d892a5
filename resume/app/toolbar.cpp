// The toolbar window (class BRICON): 23 picture buttons whose release sends
// a command to the frame.
#include "toolbar.h"
#include "frame.h"
#include "document_table.h"
#include "layout.h"
#include "page_view.h"
#include "resource_ids.h"

const i16 ToolbarButtonX[TOOLBAR_BUTTONS] = {10,  32,  67,  89,  111, 133, 168, 190, 225, 247, 282, 304,
                                             326, 361, 383, 405, 427, 462, 484, 519, 541, 576, 598};
i16 g_PressActive;
i16 g_PressedButton = 1;
i16 g_ShownPressed;

// Button 1 to 23 whose rectangle holds the point, 0 when none.
int ToolbarHitTest(int x, int y)
{
    if (y < TOOLBAR_TOP || y >= TOOLBAR_TOP + BUTTON_HEIGHT)
        return 0;
    for (int b = 0; b < TOOLBAR_BUTTONS; b++)
        if (x >= ToolbarButtonX[b] && x < ToolbarButtonX[b] + BUTTON_WIDTH)
            return b + 1;
    return 0;
}

static void CopyButton(HDC dc, HDC memory, int button, int pressed)
{
    HBITMAP picture = g_ButtonBitmap[pressed ? 1 : 0][button - 1];
    if (!picture)
        return;
    HGDIOBJ previous = SelectObject(memory, picture);
    BitBlt(dc, ToolbarButtonX[button - 1], TOOLBAR_TOP, BUTTON_WIDTH, BUTTON_HEIGHT, memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
}

void DrawToolbarButton(int button, int pressed)
{
    if (button < 1 || button > TOOLBAR_BUTTONS || !g_ToolbarWindow)
        return;
    HDC dc = GetDC(g_ToolbarWindow);
    HDC memory = CreateCompatibleDC(dc);
    CopyButton(dc, memory, button, pressed);
    DeleteDC(memory);
    ReleaseDC(g_ToolbarWindow, dc);
}

void PaintToolbar(HDC dc)
{
    if (!g_ToolbarShown || !g_MdiClient || !g_ToolbarWindow)
        return;
    HDC own = dc ? NULL : GetDC(g_ToolbarWindow);
    HDC target = dc ? dc : own;
    RECT client;
    GetClientRect(g_ToolbarWindow, &client);
    FrameRect(target, &client, (HBRUSH)GetStockObject(BLACK_BRUSH));
    HDC memory = CreateCompatibleDC(target);
    for (int b = 1; b <= TOOLBAR_BUTTONS; b++)
        CopyButton(target, memory, b, 0);
    DeleteDC(memory);
    if (own)
        ReleaseDC(g_ToolbarWindow, own);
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
    doc->header->layout = layout;
    RenderResume(doc, 0);
    DrawSelectionFrame(doc, 1);
    doc->modified = 1;
}

static void ButtonAction(int button)
{
    static const int plain[TOOLBAR_BUTTONS + 1] = {
        0, CMD_SAVE, CMD_PRINT, CMD_CUT, CMD_COPY, CMD_PASTE, CMD_UNDO, 0, 0,
        CMD_ADD_SECTION, CMD_CHANGE_TYPE, CMD_FONTS, CMD_PAGE_SETUP, CMD_BULLETS, 0, 0, 0, 0,
        CMD_SPELLING, CMD_GLOSSARY, CMD_GO_LETTERS, CMD_GO_CONTACTS, CMD_HELP_CONTENTS, CMD_EXPERT_CONTENTS};
    ResumeDocument* doc = ActiveResumeDocument();
    switch (button) {
    case 7:  // zoom in
        if (doc) {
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
    if (phase == TRACK_MOVE && keys == 0)
        phase = TRACK_UP;
    if (phase != TRACK_DOWN && !g_PressActive)
        return;
    int hit = ToolbarHitTest(x, y);
    if (window != g_ToolbarWindow) {
        hit = 0;
        phase = TRACK_UP;
    }
    switch (phase) {
    case TRACK_DOWN:
        if (!hit)
            return;
        g_PressActive = 1;
        g_PressedButton = (i16)hit;
        DrawToolbarButton(hit, 1);
        g_ShownPressed = 1;
        return;
    case TRACK_MOVE:
        if (hit != g_PressedButton && g_ShownPressed) {
            DrawToolbarButton(g_PressedButton, 0);
            g_ShownPressed = 0;
        } else if (hit == g_PressedButton && !g_ShownPressed) {
            DrawToolbarButton(g_PressedButton, 1);
            g_ShownPressed = 1;
        }
        return;
    default:
        if (g_PressActive && hit == g_PressedButton)
            ButtonAction(hit);
        DrawToolbarButton(hit, 0);
        DrawToolbarButton(g_PressedButton, 0);
        g_ShownPressed = 0;
        g_PressActive = 0;
        return;
    }
}

void ShowArrowInside(HWND window, int x, int y)
{
    RECT client;
    GetClientRect(window, &client);
    POINT point = {x, y};
    if (!PasteArmed && PtInRect(&client, point))
        SetCursor(LoadCursorA(NULL, IDC_ARROW));
}

static void PaintToolbarWindow(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    PaintToolbar(dc);
    EndPaint(window, &paint);
}

LRESULT CALLBACK ICONWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    int x = (i16)LOWORD(lParam), y = (i16)HIWORD(lParam);
    switch (message) {
    case WM_CREATE:
        PaintToolbarWindow(window);
        break;
    case WM_PAINT:
        PaintToolbarWindow(window);
        return 0;
    case WM_MOUSEMOVE:
        ShowArrowInside(window, x, y);
        TrackToolbarMouse(window, x, y, TRACK_MOVE, (u16)wParam);
        return 0;
    case WM_LBUTTONDOWN:
        TrackToolbarMouse(window, x, y, TRACK_DOWN, (u16)wParam);
        return 0;
    case WM_LBUTTONUP:
        TrackToolbarMouse(window, x, y, TRACK_UP, (u16)wParam);
        return 0;
    case WM_DESTROY:
    case WM_COMMAND:
    case WM_QUERYNEWPALETTE:
    case WM_PALETTECHANGED:
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
