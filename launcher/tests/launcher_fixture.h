// The launcher's window made in the test process, with its sound, beep and
// help calls recorded and the commands its buttons send caught.
#pragma once
#include "launcher.h"
#include <mmsystem.h>
#include "dialog_driver.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

struct HelpCall {
    HWND window;
    std::string file;
    UINT command;
    ULONG_PTR data;
};

inline std::vector<std::string> g_SoundsAsked;  // file names; "(stop)" for a stop
inline std::vector<UINT> g_BeepsAsked;
inline std::vector<HelpCall> g_HelpAsked;
inline std::vector<int> g_CommandsCaught;  // 201 to 203 sent to the window
inline WNDPROC g_LauncherProcBeforeCatch;

inline BOOL WINAPI RecordSound(LPCSTR sound, UINT flags)
{
    if (!sound)
        g_SoundsAsked.push_back("(stop)");
    else
        g_SoundsAsked.push_back(std::string(sound) + ((flags & SND_ASYNC) ? "" : " (waited)"));
    return TRUE;
}

inline BOOL WINAPI RecordBeep(UINT type)
{
    g_BeepsAsked.push_back(type);
    return TRUE;
}

inline BOOL WINAPI RecordHelp(HWND window, LPCSTR file, UINT command, ULONG_PTR data)
{
    g_HelpAsked.push_back({window, file ? file : "", command, data});
    return TRUE;
}

// Keeps the program commands from starting anything.
inline LRESULT CALLBACK CatchProgramCommands(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && LOWORD(wParam) >= CMD_GO_RESUME && LOWORD(wParam) <= CMD_GO_CONTACTS) {
        g_CommandsCaught.push_back(LOWORD(wParam));
        return 0;
    }
    return CallWindowProcA(g_LauncherProcBeforeCatch, window, message, wParam, lParam);
}

inline void PumpMessages(DWORD milliseconds = 0)
{
    DWORD until = GetTickCount() + milliseconds;
    do {
        MSG msg;
        while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT)
                continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (milliseconds)
            Sleep(10);
    } while (GetTickCount() < until);
}

class LauncherWindow : public ::testing::Test {
protected:
    HMODULE module = GetModuleHandleA(NULL);
    HMODULE loaded = 0;  // a resource module the test loaded

    void SetUp() override
    {
        g_LauncherSound = RecordSound;
        g_LauncherBeep = RecordBeep;
        g_LauncherHelp = RecordHelp;
        g_SoundsAsked.clear();
        g_BeepsAsked.clear();
        g_HelpAsked.clear();
        g_CommandsCaught.clear();
        SetCursorPos(0, 0);  // the real pointer stays off the window
        SetLauncherHelpFiles(GetModuleHandleA(NULL));
    }
    void TearDown() override
    {
        StopAnsweringDialogs();
        if (g_FrameWindow && IsWindow(g_FrameWindow))
            DestroyWindow(g_FrameWindow);
        g_FrameWindow = 0;
        FreeLauncherBitmaps();
        PumpMessages();
        UnregisterClassA(LAUNCHER_CLASS, module);
        if (loaded)
            FreeLibrary(loaded);
        g_Instance = GetModuleHandleA(NULL);
        g_LauncherSound = sndPlaySoundA;
        g_LauncherBeep = MessageBeep;
        g_LauncherHelp = WinHelpA;
    }
    // Uses a resource module of the tests in place of the program's own.
    void UseResourceModule(const char* name)
    {
        loaded = LoadLibraryA(name);
        ASSERT_NE(loaded, (HMODULE)0) << name;
        module = loaded;
    }
    // The window as the launcher makes it; 0 when it did not.
    HWND Open(bool catchCommands = true)
    {
        UnregisterClassA(LAUNCHER_CLASS, module);
        if (!RegisterLauncherWindowClass(module))
            return 0;
        if (!CreateLauncherMainWindow(module, SW_SHOWNORMAL))
            return 0;
        if (catchCommands)
            g_LauncherProcBeforeCatch =
                (WNDPROC)SetWindowLongPtrA(g_FrameWindow, GWLP_WNDPROC, (LONG_PTR)CatchProgramCommands);
        PumpMessages(100);
        return g_FrameWindow;
    }
};
