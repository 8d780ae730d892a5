// Help > About: the picture, with the program's name and version in the caption.
#include "type_dialogs.h"
#include "app_state.h"
#include "about_box.h"

INT_PTR CALLBACK ABOUTPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return AboutBoxProc(dialog, message, wParam, lParam);
}

void RunAboutDialog()
{
    AboutBox box = {"Profolio", g_AboutPicture};
    RunAboutBox(g_Instance, GetActiveWindow(), ABOUTPROCESS, &box);
}
