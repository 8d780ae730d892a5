// A hidden frame with an MDI client and a "BRCHILD" view class, as the
// editors' tests and test tools need for document windows.
#pragma once
#include "framework.h"

inline LRESULT CALLBACK TestMdiFrameProc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    return DefFrameProcA(w, g_MdiClient, m, wp, lp);
}

// Registers BRCHILD with `viewProc` and makes one frame with an MDI client,
// once per process.
inline void EnsureTestMdiFrame(WNDPROC viewProc)
{
    if (g_MdiClient)
        return;
    g_Instance = GetModuleHandleA(NULL);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = TestMdiFrameProc;
    wc.hInstance = g_Instance;
    wc.lpszClassName = "BRTESTFRAME";
    RegisterClassA(&wc);
    WNDCLASSA child = {};
    child.lpfnWndProc = viewProc;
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
