// The real Cvkit32.exe: one instance, silent ends, the Windows version.
#include <gtest/gtest.h>
#include "process_helpers.h"
#include "app_state.h"

// Starts programs as separate processes and judges them from outside by their windows and exit
// codes. A wait with a time limit follows each start, and CloseProgram or WaitForExit then
// collects the exit code the test expects. WindowsVersionInside works the other way round: it is
// the child half of BothPlatformsStart, runs ResumeMain in its own process and hands its findings
// back through exit. In that child WatchStartup polls the start-up from a message hook and leaves
// the menu text in g_SeenWordPadItem for the test body.
TEST(SingleInstance, SecondStartBringsTheFirstForwardAndExitsWithOne)
{
    // FindWindowA searches the top-level windows of other processes too, so a frame already open
    // would take the part of the first instance and spoil the results below.
    ASSERT_EQ(FindWindowA("RBFRAME", NULL), (HWND)0) << "another resume program is running";
    std::string dist = DistFolder();
    ProgramRun first = StartProgram(dist + "\\Cvkit32.exe", "", dist);
    ASSERT_TRUE(first.started);
    HWND frame = WaitForWindowOfProcess(first, "RBFRAME", 30000);
    ASSERT_NE(frame, (HWND)0);
    char caption[64] = "";
    GetWindowTextA(frame, caption, sizeof caption);
    EXPECT_STREQ(caption, "Profolio");

    ProgramRun second = StartProgram(dist + "\\Cvkit32.exe", "C:\\second.brr", dist);
    ASSERT_TRUE(second.started);
    EXPECT_EQ(WaitForExit(second, 30000), 1u);
    EXPECT_EQ(WaitForSingleObject(first.info.hProcess, 0), (DWORD)WAIT_TIMEOUT) << "the first keeps running";
    EXPECT_EQ(CloseProgram(first, "RBFRAME"), 0u);
}

// Without any one of its dictionary files the program ends at once, code 0,
// without a window or a message.
TEST(StartupFailures, AMissingDictionaryFileEndsSilently)
{
    for (const char* missing : ProgramFiles) {
        std::vector<std::string> files;
        for (const char* file : ProgramFiles)
            if (strcmp(file, missing) != 0)
                files.push_back(file);
        std::string folder = ProgramFolderWith("missing", "Cvkit32.exe", files);
        ProgramRun run = StartProgram(folder + "\\Cvkit32.exe", "", folder);
        ASSERT_TRUE(run.started);
        HWND anyWindow = NULL;
        // The wait on the process handle is also the 20 ms pause, so the loop ends as soon as the
        // program does; 300 rounds give it about 6 seconds. Windows have to be looked for during
        // its life, since they are gone once the process has ended.
        for (int i = 0; i < 300 && WaitForSingleObject(run.info.hProcess, 20) == WAIT_TIMEOUT; i++) {
            if (!anyWindow)
                anyWindow = FindWindowOfProcess(run.info.dwProcessId, "RBFRAME");
            if (!anyWindow)
                anyWindow = FindWindowOfProcess(run.info.dwProcessId, "#32770");
        }
        EXPECT_EQ(WaitForExit(run, 20000), 0u) << missing;
        EXPECT_EQ(anyWindow, (HWND)0) << missing;
    }
}

// The Windows version is decided per program name (Wine's AppDefaults), so
// this test runs a copy of itself under another name: the copy runs the real
// ResumeMain in-process and reports what it saw through its exit code.
static std::string g_SeenWordPadItem;

// Called by EnumThreadWindows; TRUE keeps the enumeration going past the first dialog. Posting the
// cancel lets the dialog end in its own message loop after the hook has returned.
static BOOL CALLBACK CancelDialogsOfThisThread(HWND window, LPARAM found)
{
    char className[32] = "";
    GetClassNameA(window, className, sizeof className);
    if (strcmp(className, "#32770") == 0) {
        PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
        *(int*)found = 1;
    }
    return TRUE;
}

static HHOOK g_GetMessageHook;
// Polls by reposting WM_APP to its own thread, with wParam as the count of polls in a row without
// a dialog. A dialog sets it back to 0; after that it goes 1, 2, 3, and at 3 with a frame window
// present the menu is read and the frame closed. That branch posts no further WM_APP, so the
// polling ends there.
static LRESULT CALLBACK WatchStartup(int code, WPARAM wParam, LPARAM lParam)
{
    MSG* msg = (MSG*)lParam;
    // Without the PM_REMOVE test a message that is just peeked at would count as well and start a
    // second chain of polls.
    if (code == HC_ACTION && wParam == PM_REMOVE && msg->hwnd == NULL && msg->message == WM_APP) {
        int dialogs = 0;
        EnumThreadWindows(GetCurrentThreadId(), CancelDialogsOfThisThread, (LPARAM)&dialogs);
        if (dialogs || !g_FrameWindow || msg->wParam < 3) {
            PostThreadMessageA(GetCurrentThreadId(), WM_APP, dialogs ? 0 : msg->wParam + 1, 0);
        } else {
            char text[64] = "";
            GetMenuStringA(GetMenu(g_FrameWindow), 604, text, sizeof text, MF_BYCOMMAND);
            g_SeenWordPadItem = text;
            PostMessageA(g_FrameWindow, WM_CLOSE, 0, 0);
        }
    }
    return CallNextHookEx(g_GetMessageHook, code, wParam, lParam);
}

TEST(WindowsVersionInside, StartUpAndReport)
{
    if (!getenv("BRIVANT_VERSION_CHILD"))
        GTEST_SKIP() << "run by WindowsVersion.BothPlatformsStart";
    int code = RunMainWatched(ResumeMain, WatchStartup, &g_GetMessageHook);
    ASSERT_EQ(code, 0);
    // Each sum has one meaning: 95 with &WordPad and the 95 help files gives 20 + 2 + 4 = 26,
    // while a menu text other than the two below would leave 20 + 4 = 24.
    int report = g_WindowsNT ? 10 : 20;
    if (g_SeenWordPadItem == "&Write")
        report += 1;
    else if (g_SeenWordPadItem == "&WordPad")
        report += 2;
    if (strstr(g_HelpFilePath, "hpf95.hlp") && strstr(g_ExpertFilePath, "epf95.hlp"))
        report += 4;
    exit(report);
}

TEST(WindowsVersion, BothPlatformsStart)
{
    struct Case {
        const char* exeName;
        const char* version;
        DWORD report;  // platform 10 NT / 20 95, +1 "&Write", +2 "&WordPad", +4 help files with 95
    } cases[] = {{"brivant_nt.exe", NULL, 11}, {"brivant_95.exe", "win95", 26}};
    // The started copy inherits the environment, which is how WindowsVersionInside knows that it
    // has to run.
    SetEnvironmentVariableA("BRIVANT_VERSION_CHILD", "1");
    for (const Case& c : cases) {
        if (c.version) {
            ASSERT_TRUE(SetWindowsVersionOf(c.exeName, c.version)) << c.exeName;
        }
        std::string folder = ProgramFolderWith("version", "Cvkit32.exe", AllFiles());
        ProgramRun run = StartCopyOfThisTest(folder, c.exeName, "WindowsVersionInside.*");
        ASSERT_TRUE(run.started);
        EXPECT_EQ(WaitForExit(run, 60000), c.report) << c.exeName;
        if (c.version)
            SetWindowsVersionOf(c.exeName, NULL);
    }
    SetEnvironmentVariableA("BRIVANT_VERSION_CHILD", NULL);
}

// A top-level window of the process with the given caption.
static HWND FindCaptionOfProcess(DWORD process, const char* caption)
{
    for (HWND w = GetTopWindow(NULL); w; w = GetWindow(w, GW_HWNDNEXT)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        char text[128] = "";
        GetWindowTextA(w, text, sizeof text);
        if (owner == process && strcmp(text, caption) == 0)
            return w;
    }
    return NULL;
}

// Whatever the command line names, a file that cannot be opened leads
// silently to the New Resume dialog.
TEST(StartupCommandLine, UnopenableDocumentsLeadToTheNewResumeDialog)
{
    std::string dist = DistFolder();
    const std::string arguments[] = {"", "\"" + dist + "\\fame\\fame1.brr\"", dist + "\\SPELL.dic",
                                     "C:\\no such folder\\none.brr"};
    for (const std::string& argument : arguments) {
        ProgramRun run = StartProgram(dist + "\\Cvkit32.exe", argument, dist);
        ASSERT_TRUE(run.started);
        HWND dialog = NULL;
        // A wait on a process that has ended returns at once, so the 600 rounds take up to 30
        // seconds for a live program but run out quickly for a dead one.
        for (int i = 0; i < 600 && !dialog; i++) {
            dialog = FindCaptionOfProcess(run.info.dwProcessId, "New Resume");
            if (!dialog)
                WaitForSingleObject(run.info.hProcess, 50);
        }
        EXPECT_NE(dialog, (HWND)0) << argument;
        EXPECT_EQ(FindCaptionOfProcess(run.info.dwProcessId, "The Brivant Resume"), (HWND)0) << argument;
        EXPECT_EQ(FindWindowExA(FindWindowExA(FindWindowOfProcess(run.info.dwProcessId, "RBFRAME"), NULL,
                                              "MDIClient", NULL),
                                NULL, "BRCHILD", NULL),
                  (HWND)0)
            << argument;
        EXPECT_EQ(CloseProgram(run, "RBFRAME"), 0u) << argument;
    }
}
