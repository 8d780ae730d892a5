// Prints how long a program takes from its start to its idle message loop.
// usage: startup_time.exe RUNS PROGRAM [FOLDER]
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <algorithm>
#include <vector>

struct Search {
    DWORD process;
    HWND found[16];
    int count;
};

static BOOL CALLBACK Collect(HWND window, LPARAM lParam)
{
    Search* search = (Search*)lParam;
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->process && search->count < 16)
        search->found[search->count++] = window;
    return TRUE;
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: startup_time RUNS PROGRAM [FOLDER]\n");
        return 2;
    }
    int runs = atoi(argv[1]);
    const char* folder = argc > 3 ? argv[3] : NULL;
    std::vector<double> times;
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    for (int i = 0; i < runs; i++) {
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info;
        char line[MAX_PATH + 4];
        snprintf(line, sizeof line, "\"%s\"", argv[2]);
        LARGE_INTEGER start, idle;
        QueryPerformanceCounter(&start);
        if (!CreateProcessA(NULL, line, NULL, NULL, FALSE, 0, NULL, folder, &startup, &info)) {
            fprintf(stderr, "cannot start %s\n", argv[2]);
            return 1;
        }
        WaitForInputIdle(info.hProcess, 60000);
        QueryPerformanceCounter(&idle);
        times.push_back((double)(idle.QuadPart - start.QuadPart) / frequency.QuadPart);
        // Close every window of the program (dialogs first), then make sure it is gone.
        for (int round = 0; round < 50 && WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT; round++) {
            Search search = {info.dwProcessId, {}, 0};
            EnumWindows(Collect, (LPARAM)&search);
            for (int w = 0; w < search.count; w++) {
                char name[32] = "";
                GetClassNameA(search.found[w], name, sizeof name);
                PostMessageA(search.found[w], strcmp(name, "#32770") == 0 ? WM_COMMAND : WM_CLOSE, IDCANCEL, 0);
            }
            WaitForSingleObject(info.hProcess, 100);
        }
        if (WaitForSingleObject(info.hProcess, 2000) == WAIT_TIMEOUT)
            TerminateProcess(info.hProcess, 0);
        CloseHandle(info.hProcess);
        CloseHandle(info.hThread);
    }
    std::sort(times.begin(), times.end());
    printf("%s: median %.3f s, best %.3f s over %d runs\n", argv[2], times[times.size() / 2], times[0], runs);
    return 0;
}
