// Help > About of the letter program over the resume program's About box.
#include "letter_app.h"
#include "about_box.h"

INT_PTR CALLBACK LetterAboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return AboutBoxProc(dialog, message, wParam, lParam);
}

void RunLetterAboutDialog()
{
    AboutBox box = {"Quillon Letters", g_LetterAboutPicture};
    RunAboutBox(g_Instance, g_FrameWindow, LetterAboutDialogProc, &box);
}
