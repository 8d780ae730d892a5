// Help > About: the picture, with the program's name and version in the caption.
#include "type_dialogs.h"
#include "app_state.h"
#include "resource_ids.h"
#include <stdio.h>

#define ABOUT_WIDTH 624
#define ABOUT_HEIGHT 461

static void InitAbout(HWND dialog)
{
    char caption[64];
    snprintf(caption, sizeof caption, "%s Version %x.%02x", "Profolio", 1, 12);
    SetWindowTextA(dialog, caption);
    SetWindowPos(dialog, NULL, 0, 0, ABOUT_WIDTH, ABOUT_HEIGHT, SWP_NOMOVE | SWP_NOZORDER);
}

static void PaintAbout(HWND dialog)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    if (g_AboutPicture) {
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ previous = SelectObject(memory, g_AboutPicture);
        BitBlt(dc, 0, 0, ABOUT_WIDTH, ABOUT_HEIGHT, memory, 0, 0, SRCCOPY);
        SelectObject(memory, previous);
        DeleteDC(memory);
    }
    EndPaint(dialog, &paint);
}

INT_PTR CALLBACK ABOUTPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        InitAbout(dialog);
        return TRUE;
    case WM_PAINT:
        PaintAbout(dialog);
        return TRUE;
    case WM_LBUTTONDOWN:
        EndDialog(dialog, 0);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_DLG_CANCEL || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

void RunAboutDialog()
{
    DialogBoxParamA(g_Instance, "About", GetActiveWindow(), ABOUTPROCESS, 0);
}
