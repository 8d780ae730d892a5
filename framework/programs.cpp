// How the suite's programs find each other by frame class.
#include "framework.h"

// When a window of the class exists, brings it forward and returns 1.
int BringRunningInstanceForward(const char* frameClass)
{
    HWND running = FindWindowA(frameClass, NULL);
    if (!running)
        return 0;
    SetActiveWindow(running);
    BringWindowToTop(running);
    SetForegroundWindow(running);
    return 1;
}

void BringLauncherToTop()
{
    HWND launcher = FindWindowA("mymainFRAME", NULL);
    if (launcher)
        BringWindowToTop(launcher);
}

void ActivateLauncher()
{
    HWND launcher = FindWindowA("mymainFrame", NULL);
    if (launcher)
        SetActiveWindow(launcher);
}
