// A plain page window for the layout to draw into, without the real view.
// Shared by the layout tests, the layout benchmark and the render_page tool.
#pragma once
#include <windows.h>
#include <string.h>

// Only validates its paint messages and never erases.
static LRESULT CALLBACK SamplePageWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProcA(window, message, wParam, lParam);
}

// The class of the window: "BRCHILD" when this process has not registered it
// (and is then the one to unregister it), else a class of its own.
static const char* SamplePageClass = "BRCHILD";
static int SamplePageClassOwned = 0;

// A visible window at the screen's top-left corner whose client area is
// width x height, run by SamplePageWindowProc rather than the real view's
// procedure.
inline HWND CreateSamplePageWindow(int width, int height)
{
    HINSTANCE instance = GetModuleHandleA(NULL);
    WNDCLASSA existing;
    if (!SamplePageClassOwned) {
        SamplePageClass = GetClassInfoA(instance, "BRCHILD", &existing) ? "LayoutPageWindow" : "BRCHILD";
        if (!GetClassInfoA(instance, SamplePageClass, &existing)) {
            WNDCLASSA wc;
            memset(&wc, 0, sizeof wc);
            wc.lpfnWndProc = SamplePageWindowProc;
            wc.hInstance = instance;
            wc.hCursor = LoadCursorA(NULL, (LPCSTR)IDC_ARROW);
            wc.lpszClassName = SamplePageClass;
            if (RegisterClassA(&wc))
                SamplePageClassOwned = 1;
        }
    }
    HWND window = CreateWindowExA(WS_EX_TOPMOST, SamplePageClass, "page", WS_POPUP | WS_VISIBLE, 0, 0, width,
                                  height, NULL, NULL, instance, NULL);
    UpdateWindow(window);
    MSG message;
    while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return window;
}

inline void DestroySamplePageWindow(HWND window)
{
    if (window)
        DestroyWindow(window);
    if (SamplePageClassOwned) {
        UnregisterClassA(SamplePageClass, GetModuleHandleA(NULL));
        SamplePageClassOwned = 0;
    }
}
