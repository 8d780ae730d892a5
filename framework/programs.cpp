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

// Another process's window becomes active only through the foreground:
// SetActiveWindow alone acts on the calling thread's windows.
void ActivateLauncher()
{
    HWND launcher = FindWindowA("mymainFRAME", NULL);
    if (!launcher)
        return;
    SetActiveWindow(launcher);
    BringWindowToTop(launcher);
    SetForegroundWindow(launcher);
}
