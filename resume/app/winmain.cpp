/*
 * Passes the Windows entry point's arguments unchanged to ResumeMain.
 */
#include "app_state.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand)
{
    return ResumeMain(instance, previous, commandLine, showCommand);
}
