// The three picture buttons: their bitmaps, the mouse tracking that lights
// them and runs their commands, and the background picture.
#include "launcher.h"

// Positions are client pixels of the launcher window, used alike for hit tests and for drawing.
const LauncherButton LauncherButtons[3] = {
    {477, 99, "buttpf", "buttpfd", CMD_GO_RESUME},
    {477, 184, "buttql", "buttqld", CMD_GO_LETTERS},
    {477, 268, "butthg", "butthgd", CMD_GO_CONTACTS},
};

HBITMAP g_ButtonBitmaps[3][2];
i16 g_TrackedButton;
i16 g_ButtonLit;

// Stops at the first bitmap that fails; those already loaded stay in the table, where
// FreeLauncherBitmaps finds them.
i16 LoadLauncherBitmaps()
{
    for (int i = 0; i < 3; i++) {
        g_ButtonBitmaps[i][0] = LoadBitmapA(g_Instance, LauncherButtons[i].normalName);
        if (!g_ButtonBitmaps[i][0])
            return 0;
        g_ButtonBitmaps[i][1] = LoadBitmapA(g_Instance, LauncherButtons[i].litName);
        if (!g_ButtonBitmaps[i][1])
            return 0;
    }
    return 1;
}

void FreeLauncherBitmaps()
{
    for (int i = 0; i < 3; i++)
        for (int lit = 0; lit < 2; lit++) {
            if (g_ButtonBitmaps[i][lit])
                DeleteObject(g_ButtonBitmaps[i][lit]);
            // A cleared entry is not deleted twice when this runs again, and DrawLauncherButton
            // skips it.
            g_ButtonBitmaps[i][lit] = 0;
        }
}

int HitLauncherButton(int x, int y)
{
    for (int i = 0; i < 3; i++) {
        const LauncherButton& b = LauncherButtons[i];
        // Button 1 covers x from 477 to 606 and y from 99 to 174.
        if (x >= b.left && x < b.left + LAUNCHER_BUTTON_W && y >= b.top && y < b.top + LAUNCHER_BUTTON_H)
            return i + 1;
    }
    return 0;
}

void TrackLauncherButtons(HWND window, int x, int y, int kind)
{
    if (window != g_FrameWindow)
        return;
    int hit = HitLauncherButton(x, y);
    if (hit == 0 && g_TrackedButton == 0)
        return;
    switch (kind) {
    case 0:
        g_TrackedButton = (i16)hit;
        DrawLauncherButton(hit, 1);
        g_ButtonLit = 1;
        break;
    // A move can change one button per message: going straight from lit button 1 to button 2
    // unlights 1 and records 2, and the next move over 2 lights it.
    case 1:
        if (hit != g_TrackedButton && g_ButtonLit == 1) {
            DrawLauncherButton(g_TrackedButton, 0);
            g_ButtonLit = 0;
        }
        if (hit == g_TrackedButton && g_ButtonLit == 0) {
            DrawLauncherButton(hit, 1);
            g_ButtonLit = 1;
        }
        g_TrackedButton = (i16)hit;
        break;
    case 2: {
        int tracked = g_TrackedButton;
        DrawLauncherButton(hit, 0);
        DrawLauncherButton(tracked, 0);
        // Cleared before the command is sent, because SendMessageA runs the whole command before
        // it returns.
        g_ButtonLit = 0;
        g_TrackedButton = 0;
        // Both cannot be 0 here, as that case returned at the top. Press and release on button 2
        // send command 202.
        if (hit == tracked)
            SendMessageA(g_FrameWindow, WM_COMMAND, 200 + hit, 0);
        break;
    }
    }
}

void DrawLauncherButton(int button, int lit)
{
    // Tracking passes 0 when the pointer is on no button.
    if (button < 1 || button > 3)
        return;
    HBITMAP bitmap = g_ButtonBitmaps[button - 1][lit ? 1 : 0];
    if (!bitmap)
        return;
    HDC dc = GetDC(g_FrameWindow);
    HDC memory = CreateCompatibleDC(dc);
    if (memory) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        const LauncherButton& b = LauncherButtons[button - 1];
        BitBlt(dc, b.left, b.top, LAUNCHER_BUTTON_W, LAUNCHER_BUTTON_H, memory, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        DeleteDC(memory);
    }
    ReleaseDC(g_FrameWindow, dc);
}

i16 PaintLauncherPicture(HWND, HDC dc)
{
    // Loaded for each paint and freed again, so no picture is held between paints.
    HBITMAP picture = LoadBitmapA(g_Instance, "mainpic");
    if (!picture)
        return 0;
    HDC memory = CreateCompatibleDC(dc);
    if (!memory) {
        DeleteObject(picture);
        return 0;
    }
    HGDIOBJ old = SelectObject(memory, picture);
    BitBlt(dc, 0, 0, LAUNCHER_PICTURE_W, LAUNCHER_PICTURE_H, memory, 0, 0, SRCCOPY);
    // GDI does not delete a bitmap that is still selected into a device context, so the old one
    // goes back first.
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(picture);
    return 1;
}
