// The launcher's start-up: the single instance, the help files, the window
// class, the main window and the message loop.
#include "launcher.h"
#include <string.h>

// The names for the program folder are built first and stand unless the scan finds a help CD.
void SetLauncherHelpFiles(HINSTANCE instance)
{
    g_Instance = instance;
    SetProgramFolder(instance);
    // The launcher keeps the "95" names on every platform.
    BuildHelpFileSet("la", 1);
    CdHelpScan("cda", "cda", "dda", 1);
}

int RegisterLauncherWindowClass(HINSTANCE instance)
{
    WNDCLASSA windowClass;
    // Fields not set below, such as the style and the extra bytes, must be zero.
    memset(&windowClass, 0, sizeof windowClass);
    windowClass.lpfnWndProc = LauncherWndProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(LAUNCHER_ICON));
    windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    // Black shows wherever the picture does not reach, and everywhere when it cannot be drawn.
    windowClass.hbrBackground = (HBRUSH)GetStockObject(BLACK_BRUSH);
    windowClass.lpszMenuName = "bmainmenu";
    windowClass.lpszClassName = LAUNCHER_CLASS;
    return RegisterClassA(&windowClass) != 0;
}

int CreateLauncherMainWindow(HINSTANCE instance, int show)
{
    g_Instance = instance;
    CopyText(g_CaptionBuffer, LAUNCHER_TITLE, sizeof g_CaptionBuffer);
    int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // Loaded before the window exists, so a failure here leaves no window behind.
    if (!LoadLauncherBitmaps())
        return 0;
    // Half the window's size is taken off the screen's centre: on a 1024 by 768 screen it opens at
    // 192, 144.
    HWND window = CreateWindowExA(0, LAUNCHER_CLASS, LAUNCHER_TITLE,
                                  WS_OVERLAPPED | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
                                  screenWidth / 2 - 320, screenHeight / 2 - 240, 640, 480, NULL, NULL,
                                  instance, NULL);
    if (!window)
        return 0;
    g_FrameWindow = window;
    ShowWindow(window, screenWidth <= 640 ? SW_SHOWMAXIMIZED : show);
    // Paints at once, so the picture is up before the sound starts.
    UpdateWindow(window);
    PlayLauncherSound("sounder.wav");
    return 1;
}

int LauncherMain(HINSTANCE instance, HINSTANCE, const char*, int show)
{
    g_Instance = instance;
    // Checked before anything is loaded or registered, so a second start leaves nothing to undo.
    if (BringRunningInstanceForward(LAUNCHER_CLASS))
        return 1;
    SetLauncherHelpFiles(instance);
    if (!RegisterLauncherWindowClass(instance))
        return 0;
    if (!CreateLauncherMainWindow(instance, show))
        return 0;
    HACCEL accelerators = LoadAcceleratorsA(instance, "ACC");
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        // A translated key has already sent its WM_COMMAND; dispatching it too would handle it
        // twice.
        if (TranslateAcceleratorA(g_FrameWindow, accelerators, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
