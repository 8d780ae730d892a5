// The frame's menu as a test reads it: whether an item is greyed or
// checked, and its text.
#pragma once
#include <windows.h>
#include <string>
#include "frame_shell.h"

inline int IsGreyed(int command)
{
    return (GetMenuState(g_FrameMenu, command, MF_BYCOMMAND) & MF_GRAYED) ? 1 : 0;
}

inline int IsChecked(int command)
{
    return (GetMenuState(g_FrameMenu, command, MF_BYCOMMAND) & MF_CHECKED) ? 1 : 0;
}

inline std::string MenuText(int command)
{
    char text[128] = "";
    GetMenuStringA(g_FrameMenu, command, text, sizeof text, MF_BYCOMMAND);
    return text;
}
