// A stand-in for the suite's other programs in the tests. Copied as
// Contabs32.exe or Lettrix32.exe, it notes its start in NAME.started beside
// itself and shows a window of that program's frame class until closed.
#include <windows.h>
#include <stdio.h>
#include <string.h>

static LRESULT CALLBACK StubProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY || (message == WM_TIMER && wParam == 1)) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    char path[MAX_PATH];
    GetModuleFileNameA(NULL, path, sizeof path);
    char* name = strrchr(path, '\\') ? strrchr(path, '\\') + 1 : path;
    const char* frameClass = _strnicmp(name, "Contabs32", 9) == 0   ? "JobcontactClass"
                             : _strnicmp(name, "Lettrix32", 9) == 0 ? "BRFRAME"
                                                                    : "StubProgramClass";
    char* dot = strrchr(name, '.');
    if (dot)
        strcpy(dot, ".started");
    FILE* note = fopen(path, "a");
    if (note) {
        fprintf(note, "started\n");
        fclose(note);
    }

    WNDCLASSA wc = {};
    wc.lpfnWndProc = StubProc;
    wc.hInstance = instance;
    wc.lpszClassName = frameClass;
    RegisterClassA(&wc);
    HWND window = CreateWindowA(frameClass, frameClass, WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL,
                                instance, NULL);
    ShowWindow(window, show);
    SetTimer(window, 1, 60000, NULL);  // never outlives a forgotten test
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
