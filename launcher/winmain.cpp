/*
 * Hands the Windows entry arguments to LauncherMain, whose result becomes the exit code.
 */
#include "launcher.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show)
{
    return LauncherMain(instance, previous, commandLine, show);
}
