// Starting the real programs from a test and watching their windows.
#pragma once
#include <windows.h>
#include <string.h>
#include <string>
#include <iterator>
#include <vector>
#include "test_support.h"

struct ProgramRun {
    PROCESS_INFORMATION info;
    int started;
};

inline std::string TestProgramFolder()
{
    char path[MAX_PATH];
    GetModuleFileNameA(NULL, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.rfind('\\'));
}

// build/dist beside build/testbin.
inline std::string DistFolder()
{
    std::string testbin = TestProgramFolder();
    return testbin.substr(0, testbin.rfind('\\')) + "\\dist";
}

inline ProgramRun StartProgram(const std::string& exe, const std::string& arguments, const std::string& folder)
{
    ProgramRun run = {};
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    std::string line = "\"" + exe + "\"" + (arguments.empty() ? "" : " " + arguments);
    std::vector<char> buffer(line.begin(), line.end());
    buffer.push_back(0);
    run.started = CreateProcessA(exe.c_str(), buffer.data(), NULL, NULL, FALSE, 0, NULL, folder.c_str(),
                                 &startup, &run.info);
    return run;
}

// Waits until `done` holds, or `milliseconds` pass.
template <class F>
bool WaitUntil(F done, DWORD milliseconds = 20000)
{
    for (DWORD waited = 0; waited < milliseconds; waited += 50) {
        if (done())
            return true;
        Sleep(50);
    }
    return done();
}

struct WindowSearch {
    DWORD process;
    const char* className;
    HWND found;
};

inline BOOL CALLBACK FindProcessWindow(HWND window, LPARAM lParam)
{
    WindowSearch* search = (WindowSearch*)lParam;
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    if (owner == search->process && strcmp(className, search->className) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

inline HWND FindWindowOfProcess(DWORD process, const char* className)
{
    WindowSearch search = {process, className, NULL};
    EnumWindows(FindProcessWindow, (LPARAM)&search);
    return search.found;
}

inline HWND WaitForWindowOfProcess(const ProgramRun& run, const char* className, DWORD milliseconds)
{
    for (DWORD waited = 0; waited < milliseconds; waited += 50) {
        HWND window = FindWindowOfProcess(run.info.dwProcessId, className);
        if (window)
            return window;
        if (WaitForSingleObject(run.info.hProcess, 50) == WAIT_OBJECT_0)
            return NULL;
    }
    return NULL;
}

// The text of a message box.
inline std::string MessageBoxText(HWND box)
{
    char text[512] = "";
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    return text;
}

// A visible top-level dialog of the process (a dialog, a message box or a
// file dialog) for which `matches` holds; NULL without one.
template <class F>
HWND VisibleDialogOf(DWORD process, F matches)
{
    struct Search {
        DWORD process;
        F* matches;
        HWND found;
        static BOOL CALLBACK Look(HWND window, LPARAM lParam)
        {
            Search* search = (Search*)lParam;
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            char className[32] = "";
            GetClassNameA(window, className, sizeof className);
            if (owner == search->process && strcmp(className, "#32770") == 0 && IsWindowVisible(window) &&
                (*search->matches)(window)) {
                search->found = window;
                return FALSE;
            }
            return TRUE;
        }
    } search = {process, &matches, NULL};
    EnumWindows(Search::Look, (LPARAM)&search);
    return search.found;
}

inline HWND VisibleDialogOf(DWORD process)
{
    return VisibleDialogOf(process, [](HWND) { return true; });
}

// The z-order position of a top-level window, 0 at the top.
inline int ZOrder(HWND window)
{
    int at = 0;
    for (HWND w = GetTopWindow(NULL); w; w = GetWindow(w, GW_HWNDNEXT), at++)
        if (w == window)
            return at;
    return -1;
}

// Cancels any dialog the program shows, closes its frame, and returns the exit code.
inline DWORD CloseProgram(ProgramRun& run, const char* frameClass)
{
    for (int round = 0; round < 100; round++) {
        if (WaitForSingleObject(run.info.hProcess, 0) == WAIT_OBJECT_0)
            break;
        HWND dialog = FindWindowOfProcess(run.info.dwProcessId, "#32770");
        if (dialog) {
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        } else {
            HWND frame = FindWindowOfProcess(run.info.dwProcessId, frameClass);
            if (frame)
                PostMessageA(frame, WM_CLOSE, 0, 0);
        }
        WaitForSingleObject(run.info.hProcess, 100);
    }
    DWORD code = 999;
    if (WaitForSingleObject(run.info.hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(run.info.hProcess, 998);
    GetExitCodeProcess(run.info.hProcess, &code);
    CloseHandle(run.info.hProcess);
    CloseHandle(run.info.hThread);
    return code;
}

inline DWORD WaitForExit(ProgramRun& run, DWORD milliseconds)
{
    DWORD code = 999;
    if (WaitForSingleObject(run.info.hProcess, milliseconds) != WAIT_OBJECT_0)
        TerminateProcess(run.info.hProcess, 997);
    GetExitCodeProcess(run.info.hProcess, &code);
    CloseHandle(run.info.hProcess);
    CloseHandle(run.info.hThread);
    return code;
}

// Starts a copy of this test program in `folder` under `exeName`, running
// the tests `filter` names: a test that drives the program from inside.
inline ProgramRun StartCopyOfThisTest(const std::string& folder, const std::string& exeName, const char* filter)
{
    char self[MAX_PATH];
    GetModuleFileNameA(NULL, self, MAX_PATH);
    std::string exe = folder + "\\" + exeName;
    if (!CopyFileA(self, exe.c_str(), FALSE))
        return ProgramRun{};
    return StartProgram(exe, std::string("--gtest_filter=") + filter, folder);
}

// Runs a program's main in this test process with `watch` hooked into its
// messages (kept in `hook` for CallNextHookEx), first called for a thread
// WM_APP posted before the program starts; the program's exit code.
inline int RunMainWatched(int (*programMain)(HINSTANCE, HINSTANCE, const char*, int), HOOKPROC watch, HHOOK* hook)
{
    *hook = SetWindowsHookExA(WH_GETMESSAGE, watch, NULL, GetCurrentThreadId());
    PostThreadMessageA(GetCurrentThreadId(), WM_APP, 0, 0);
    int code = programMain(GetModuleHandleA(NULL), NULL, "", SW_SHOW);
    UnhookWindowsHookEx(*hook);
    return code;
}

// The Windows version Wine gives programs named `exeName` (its AppDefaults):
// `version` such as "win95", or NULL for Wine's own; 1 for success.
inline int SetWindowsVersionOf(const std::string& exeName, const char* version)
{
    std::string key = "Software\\Wine\\AppDefaults\\" + exeName;
    if (!version)
        return RegDeleteKeyA(HKEY_CURRENT_USER, key.c_str()) == ERROR_SUCCESS;
    HKEY handle;
    if (RegCreateKeyA(HKEY_CURRENT_USER, key.c_str(), &handle) != ERROR_SUCCESS)
        return 0;
    LONG set = RegSetValueExA(handle, "Version", 0, REG_SZ, (const BYTE*)version, (DWORD)strlen(version) + 1);
    RegCloseKey(handle);
    return set == ERROR_SUCCESS;
}

// A fresh folder under the test program folder.
inline std::string MakeScratchFolder(const char* name)
{
    std::string folder = TestProgramFolder() + "\\scratch-" + name;
    std::string pattern = folder + "\\*";
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(pattern.c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileA((folder + "\\" + data.cFileName).c_str());
        } while (FindNextFileA(find, &data));
        FindClose(find);
    }
    CreateDirectoryA(folder.c_str(), NULL);
    return folder;
}

// The files a program folder of the resume program needs besides the program.
static const char* const ProgramFiles[] = {"SPELL.dic", "spell.tab", "ram.dic", "rcustom.dic"};

inline std::vector<std::string> AllFiles()
{
    return std::vector<std::string>(std::begin(ProgramFiles), std::end(ProgramFiles));
}

// A program folder holding the program (`program` of build/dist, under
// `exeName`) and the given data files.
inline std::string ProgramFolderWith(const char* name, const char* exeName, const std::vector<std::string>& files,
                                     const char* program = "Cvkit32.exe")
{
    std::string folder = MakeScratchFolder(name);
    std::string dist = DistFolder();
    CopyFileA((dist + "\\" + program).c_str(), (folder + "\\" + exeName).c_str(), FALSE);
    for (const std::string& file : files)
        CopyFileA((dist + "\\" + file).c_str(), (folder + "\\" + file).c_str(), FALSE);
    return folder;
}
