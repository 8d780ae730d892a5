// Catching the help requests of a test process: a window of the class WinHelp
// hands its requests to stands in for the help program.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

// A help window of the class WinHelp hands its requests to, keeping the file
// and context of each HELP_CONTEXT request.
struct HelpRequest {
    std::string file;
    long context;
};
inline std::vector<HelpRequest> g_HelpRequests;

inline LRESULT CALLBACK HelpCatcherProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA) {
        const COPYDATASTRUCT* copy = (const COPYDATASTRUCT*)lParam;
#pragma pack(push, 1)
        struct Request {
            WORD size;
            WORD command;
            LONG data;
            LONG reserved;
            WORD fileOffset;
            WORD dataOffset;
        };
#pragma pack(pop)
        const Request* r = (const Request*)copy->lpData;
        if (r && copy->cbData >= sizeof(Request) && r->command == HELP_CONTEXT) {
            const char* file = r->fileOffset ? (const char*)r + r->fileOffset : "";
            g_HelpRequests.push_back({file, r->data});
        }
        return TRUE;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

inline void CatchHelpRequests()
{
    static HWND catcher;
    if (!catcher) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = HelpCatcherProc;
        wc.hInstance = GetModuleHandleA(NULL);
        wc.lpszClassName = "MS_WINHELP";
        RegisterClassA(&wc);
        catcher = CreateWindowA("MS_WINHELP", "help", WS_OVERLAPPED, 0, 0, 10, 10, NULL, NULL, wc.hInstance, NULL);
    }
    g_HelpRequests.clear();
}
