// The About box: the picture, with the program's name and version in the caption.
#include "about_box.h"
#include <stdio.h>

// The box is kept by pointer, not copied, so it must outlive the dialog.
static void InitAbout(HWND dialog, const AboutBox* box)
{
    // WM_PAINT carries no box pointer, so it is fetched back from this window slot; while the slot
    // is still 0, PaintAbout paints nothing.
    SetWindowLongPtrA(dialog, DWLP_USER, (LONG_PTR)box);
    char caption[64];
    // The second number is printed as two hexadecimal digits, so 12 comes out as 0c.
    snprintf(caption, sizeof caption, "%s Version %x.%02x", box->programName, 1, 12);
    SetWindowTextA(dialog, caption);
    SetWindowPos(dialog, NULL, 0, 0, ABOUT_WIDTH, ABOUT_HEIGHT, SWP_NOMOVE | SWP_NOZORDER);
}

static void PaintAbout(HWND dialog, const AboutBox* box)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    // BeginPaint and EndPaint run even without a picture, because an update region left
    // unvalidated would bring WM_PAINT back endlessly.
    if (box && box->picture) {
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ previous = SelectObject(memory, box->picture);
        BitBlt(dc, 0, 0, ABOUT_WIDTH, ABOUT_HEIGHT, memory, 0, 0, SRCCOPY);
        SelectObject(memory, previous);
        DeleteDC(memory);
    }
    EndPaint(dialog, &paint);
}

INT_PTR CALLBACK AboutBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        InitAbout(dialog, (const AboutBox*)lParam);
        SetFocus(dialog);  // no control takes the focus; the keys reach the box
        // FALSE keeps the dialog manager from moving the focus to a control after SetFocus.
        return FALSE;
    case WM_PAINT:
        PaintAbout(dialog, (const AboutBox*)GetWindowLongPtrA(dialog, DWLP_USER));
        return TRUE;
    case WM_LBUTTONDOWN:
        EndDialog(dialog, 0);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == ABOUT_CANCEL_ID || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

void RunAboutBox(HMODULE module, HWND owner, DLGPROC proc, const AboutBox* box)
{
    DialogBoxParamA(module, "About", owner, proc, (LPARAM)box);
}
