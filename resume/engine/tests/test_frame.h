// A hidden frame with an MDI client for the engine tests and the test tools.
#pragma once
#include "resume_document.h"
#include "page_view.h"

inline LRESULT CALLBACK TestFrameProc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    return DefFrameProcA(w, g_MdiClient, m, wp, lp);
}

// Registers BRCHILD with the real page view procedure and makes one hidden
// frame with an MDI client, once per process.
inline void EnsureTestFrame()
{
    if (g_MdiClient)
        return;
    g_Instance = GetModuleHandleA(NULL);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = TestFrameProc;
    wc.hInstance = g_Instance;
    wc.lpszClassName = "BRTESTFRAME";
    RegisterClassA(&wc);
    WNDCLASSA child = {};
    child.lpfnWndProc = MDIWNDPROC;
    child.hInstance = g_Instance;
    child.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    child.lpszClassName = "BRCHILD";
    RegisterClassA(&child);
    g_FrameWindow = CreateWindowA("BRTESTFRAME", "test frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                                  1000, 740, NULL, NULL, g_Instance, NULL);
    CLIENTCREATESTRUCT create = {NULL, 7100};
    g_MdiClient = CreateWindowA("mdiclient", NULL, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 1000, 700,
                                g_FrameWindow, NULL, g_Instance, &create);
    ShowWindow(g_FrameWindow, SW_SHOW);
}
