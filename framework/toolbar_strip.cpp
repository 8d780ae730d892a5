/*
 * Draws a row of picture buttons and follows a mouse press from button down to release. The window
 * procedure turns messages into phases for TrackStripMouse, which finds the button under the
 * point, swaps its picture and runs the action. The press state lies behind the strip's pointers,
 * so it lasts from one message to the next and is shared by all callers that pass the same strip.
 */
#include "toolbar_strip.h"
#include "frame_shell.h"

int StripHitTest(const ToolbarStrip& strip, int x, int y)
{
    // The lower and right edges are exclusive: y from 4 to 25 hits, 26 does not.
    if (y < TOOLBAR_TOP || y >= TOOLBAR_TOP + BUTTON_HEIGHT)
        return 0;
    for (int b = 0; b < strip.count; b++)
        if (x >= strip.x[b] && x < strip.x[b] + BUTTON_WIDTH)
            return b + 1;
    return 0;
}

static void CopyButton(const ToolbarStrip& strip, HDC dc, HDC memory, int button, int pressed)
{
    // Buttons count from 1 but the picture arrays from 0. A button without a picture leaves the
    // target's pixels as they are.
    HBITMAP picture = (pressed ? strip.pressed : strip.normal)[button - 1];
    if (!picture)
        return;
    HGDIOBJ previous = SelectObject(memory, picture);
    BitBlt(dc, strip.x[button - 1], TOOLBAR_TOP, BUTTON_WIDTH, BUTTON_HEIGHT, memory, 0, 0, SRCCOPY);
    // A bitmap can be selected into only one DC at a time, so the picture is released before the
    // next use.
    SelectObject(memory, previous);
}

void DrawStripButton(const ToolbarStrip& strip, int button, int pressed)
{
    HWND window = *strip.window;
    // Button 0, the "no hit" result, is turned away here, so TrackStripMouse may pass its hit
    // unchecked.
    if (button < 1 || button > strip.count || !window)
        return;
    HDC dc = GetDC(window);
    HDC memory = CreateCompatibleDC(dc);
    CopyButton(strip, dc, memory, button, pressed);
    DeleteDC(memory);
    ReleaseDC(window, dc);
}

void PaintStrip(const ToolbarStrip& strip, HDC dc)
{
    HWND window = *strip.window;
    if (!*strip.shown || !g_MdiClient || !window)
        return;
    // A DC is fetched only when the caller gave none, and only that one is released at the end.
    HDC own = dc ? NULL : GetDC(window);
    HDC target = dc ? dc : own;
    RECT client;
    GetClientRect(window, &client);
    if (strip.borderHeight)
        client.bottom = client.top + strip.borderHeight;
    FrameRect(target, &client, (HBRUSH)GetStockObject(BLACK_BRUSH));
    HDC memory = CreateCompatibleDC(target);
    for (int b = 1; b <= strip.count; b++)
        CopyButton(strip, target, memory, b, 0);
    DeleteDC(memory);
    if (own)
        ReleaseDC(window, own);
}

void TrackStripMouse(const ToolbarStrip& strip, HWND window, int x, int y, int phase, u16 keys)
{
    // A move with no key flags means the button came up without a release being seen, so it counts
    // as a release at this point.
    if (phase == TRACK_MOVE && keys == 0)
        phase = TRACK_UP;
    if (phase != TRACK_DOWN && !*strip.pressActive)
        return;
    int hit = StripHitTest(strip, x, y);
    // The point is relative to the other window, so a hit computed from it means nothing on the
    // strip.
    if (window != *strip.window) {
        hit = 0;
        phase = TRACK_UP;
    }
    switch (phase) {
    case TRACK_DOWN:
        if (!hit)
            return;
        *strip.pressActive = 1;
        *strip.pressedButton = (i16)hit;
        DrawStripButton(strip, hit, 1);
        *strip.shownPressed = 1;
        return;
    case TRACK_MOVE:
        // Sliding off the pressed button shows it normal and sliding back shows it pressed, while
        // the press itself stays active. With button 2 pressed, moving to 3 redraws only 2, and a
        // release there runs no action.
        if (hit != *strip.pressedButton && *strip.shownPressed) {
            DrawStripButton(strip, *strip.pressedButton, 0);
            *strip.shownPressed = 0;
        } else if (hit == *strip.pressedButton && !*strip.shownPressed) {
            DrawStripButton(strip, *strip.pressedButton, 1);
            *strip.shownPressed = 1;
        }
        return;
    default:
        if (*strip.pressActive && hit && hit == *strip.pressedButton)
            strip.action(hit);
        DrawStripButton(strip, hit, 0);
        DrawStripButton(strip, *strip.pressedButton, 0);
        *strip.shownPressed = 0;
        *strip.pressActive = 0;
        return;
    }
}

void ShowArrowUnlessPasting(HWND window, int x, int y, i16 pasteArmed)
{
    RECT client;
    GetClientRect(window, &client);
    POINT point = {x, y};
    // The point must be in this window's client coordinates, as mouse messages deliver it.
    if (!pasteArmed && PtInRect(&client, point))
        SetCursor(LoadCursorA(NULL, IDC_ARROW));
}

static void PaintStripWindow(const ToolbarStrip& strip, HWND window)
{
    // BeginPaint validates the window even when PaintStrip returns early; otherwise Windows would
    // keep sending WM_PAINT.
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    PaintStrip(strip, dc);
    EndPaint(window, &paint);
}

LRESULT StripWindowProc(const ToolbarStrip& strip, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The signed casts keep points left of or above the client area negative: 0xFFFF becomes -1,
    // not 65535.
    int x = (i16)LOWORD(lParam), y = (i16)HIWORD(lParam);
    switch (message) {
    case WM_CREATE:
        PaintStripWindow(strip, window);
        break;
    case WM_PAINT:
        PaintStripWindow(strip, window);
        return 0;
    case WM_MOUSEMOVE:
        ShowArrowUnlessPasting(window, x, y, PasteArmed);
        TrackStripMouse(strip, window, x, y, TRACK_MOVE, (u16)wParam);
        return 0;
    case WM_LBUTTONDOWN:
        TrackStripMouse(strip, window, x, y, TRACK_DOWN, (u16)wParam);
        return 0;
    case WM_LBUTTONUP:
        TrackStripMouse(strip, window, x, y, TRACK_UP, (u16)wParam);
        return 0;
    case WM_DESTROY:
    case WM_COMMAND:
    case WM_QUERYNEWPALETTE:
    case WM_PALETTECHANGED:
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
