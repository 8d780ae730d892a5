// Prints how long a program takes from its start to its idle message loop.
// usage: startup_time.exe RUNS PROGRAM [FOLDER]
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <algorithm>
#include <vector>

// Starts the program again and again, timing each run from just before its creation until it has a
// visible window and is idle, then closes it before the next run. Windows are matched to the run
// by process id in EnumWindows callbacks, which get their state through the LPARAM. Runs that end
// without a window are counted apart and kept out of the median and best times.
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
    // Windows beyond the sixteenth are passed over in this round; a later round finds them once
    // earlier ones have closed.
    if (owner == search->process && search->count < 16)
        search->found[search->count++] = window;
    return TRUE;
}

struct Visible {
    DWORD process;
    int found;
};

static BOOL CALLBACK NoteVisible(HWND window, LPARAM lParam)
{
    Visible* visible = (Visible*)lParam;
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == visible->process && IsWindowVisible(window)) {
        visible->found = 1;
        // Returning FALSE ends the enumeration, as one visible window is enough.
        return FALSE;
    }
    return TRUE;
}

static int ShowsAWindow(DWORD process)
{
    Visible visible = {process, 0};
    EnumWindows(NoteVisible, (LPARAM)&visible);
    return visible.found;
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
    int failed = 0;  // runs that ended without showing a window
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    for (int i = 0; i < runs; i++) {
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info;
        char line[MAX_PATH + 4];
        // The quotes keep a path with spaces together as the program's name.
        snprintf(line, sizeof line, "\"%s\"", argv[2]);
        LARGE_INTEGER start, idle;
        QueryPerformanceCounter(&start);
        if (!CreateProcessA(NULL, line, NULL, NULL, FALSE, 0, NULL, folder, &startup, &info)) {
            fprintf(stderr, "cannot start %s\n", argv[2]);
            return 1;
        }
        // Idle with a window on the screen: the first idle moment can come
        // before the program has shown anything.
        WaitForInputIdle(info.hProcess, 60000);
        int shown = 0;
        // Looks about once a millisecond and gives up when the process ends, which leaves shown at
        // 0.
        while (!(shown = ShowsAWindow(info.dwProcessId)) && WaitForSingleObject(info.hProcess, 1) == WAIT_TIMEOUT)
            ;
        WaitForInputIdle(info.hProcess, 60000);
        QueryPerformanceCounter(&idle);
        if (shown)
            times.push_back((double)(idle.QuadPart - start.QuadPart) / frequency.QuadPart);
        else
            failed++;
        // Close every window of the program (dialogs first), then make sure it is gone.
        for (int round = 0; round < 50 && WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT; round++) {
            Search search = {info.dwProcessId, {}, 0};
            EnumWindows(Collect, (LPARAM)&search);
            for (int w = 0; w < search.count; w++) {
                char name[32] = "";
                GetClassNameA(search.found[w], name, sizeof name);
                // "#32770" is the Windows class of dialogs; these are sent Cancel, other windows
                // WM_CLOSE.
                PostMessageA(search.found[w], strcmp(name, "#32770") == 0 ? WM_COMMAND : WM_CLOSE, IDCANCEL, 0);
            }
            WaitForSingleObject(info.hProcess, 100);
        }
        // A program still running after two more seconds is ended by force, so that it cannot slow
        // the next run.
        if (WaitForSingleObject(info.hProcess, 2000) == WAIT_TIMEOUT)
            TerminateProcess(info.hProcess, 0);
        CloseHandle(info.hProcess);
        CloseHandle(info.hThread);
    }
    // The median and best below need at least one time; RUNS of 0 also ends here.
    if (times.empty()) {
        fprintf(stderr, "%s never showed a window\n", argv[2]);
        return 1;
    }
    std::sort(times.begin(), times.end());
    // With an even number of runs this takes the upper of the two middle times: index 2 of 4.
    printf("%s: median %.3f s, best %.3f s over %d runs", argv[2], times[times.size() / 2], times[0],
           (int)times.size());
    if (failed)
        printf(" (%d more ended without a window)", failed);
    printf("\n");
    return 0;
}
