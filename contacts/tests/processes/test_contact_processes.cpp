// The real Contabs32.exe: the start choice, New, pasting into the form, the
// buttons' greying, Exit and the end of the session, one running instance.
#include <gtest/gtest.h>
#include "process_helpers.h"
#include "contact_fixture.h"

namespace {

std::string ExePath()
{
    return DistFolder() + "\\Contabs32.exe";
}

// A top-level dialog or message box of the process.
HWND WaitForDialog(const ProgramRun& run, DWORD milliseconds = 20000)
{
    return WaitForWindowOfProcess(run, "#32770", milliseconds);
}

std::string StaticTexts(HWND box)
{
    std::string text;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char cls[32] = "", part[512] = "";
        GetClassNameA(child, cls, sizeof cls);
        GetWindowTextA(child, part, sizeof part);
        if (_stricmp(cls, "Static") == 0)
            text += part;
    }
    return text;
}

// Another process's windows: texts go through WM_GETTEXT and WM_SETTEXT,
// and the enabled state is read from the style.
bool Enabled(HWND control)
{
    return !(GetWindowLongA(control, GWL_STYLE) & WS_DISABLED);
}

// Text put on the clipboard by another program, which then exits.
void PutTextOnClipboard(const std::string& text)
{
    std::string holder = TestProgramFolder() + "\\test_clipboard_holder.exe";
    ProgramRun put = StartProgram(holder, "put " + text, TestProgramFolder());
    ASSERT_TRUE(put.started);
    ASSERT_EQ(0u, WaitForExit(put, 20000));
}

struct SessionQuestion {
    HWND main;
    DWORD_PTR answer;
};

DWORD WINAPI AskToEndTheSession(LPVOID p)
{
    SessionQuestion* ask = (SessionQuestion*)p;
    SendMessageTimeoutA(ask->main, WM_QUERYENDSESSION, 0, 0, SMTO_NORMAL, 20000, &ask->answer);
    return 0;
}

class ContactProcesses : public ::testing::Test {
protected:
    ProgramRun run = {};
    HWND main = 0;
    void SetUp() override
    {
        ASSERT_EQ(FindWindowA("JobcontactClass", NULL), (HWND)0) << "another contact program is running";
        run = StartProgram(ExePath(), "", DistFolder());
        ASSERT_TRUE(run.started);
        main = WaitForWindowOfProcess(run, "JobcontactClass", 30000);
        ASSERT_NE(main, (HWND)0);
    }
    void TearDown() override
    {
        if (run.started)
            CloseProgram(run, "JobcontactClass");
    }
    // Chooses New Database in the start choice and waits for the form.
    HWND NewDatabase()
    {
        HWND choice = WaitForDialog(run);
        if (!choice)
            return 0;
        PostMessageA(choice, WM_COMMAND, MAKEWPARAM(IDC_CHOICE_OK, BN_CLICKED), 0);
        HWND form = 0;
        WaitUntil([&] { return (form = FindWindowExA(main, NULL, "#32770", NULL)) != NULL; });
        WaitUntil([&] { return WindowText(main) == "Huntlog Manager - [untitled.brd] - ( 1 of  1)"; });
        WaitForInputIdle(run.info.hProcess, 10000);
        return form;
    }
};

TEST_F(ContactProcesses, TheStartChoiceThenANewDatabase)
{
    HWND choice = WaitForDialog(run);
    ASSERT_NE(choice, (HWND)0);
    WaitForInputIdle(run.info.hProcess, 10000);  // the dialog is set up
    EXPECT_EQ(CONTACT_PROGRAM_TITLE, WindowText(choice));
    EXPECT_EQ(BST_CHECKED, SendMessageA(GetDlgItem(choice, IDC_NEW_DATABASE), BM_GETCHECK, 0, 0));
    EXPECT_EQ(BST_UNCHECKED, SendMessageA(GetDlgItem(choice, IDC_OPEN_EXISTING), BM_GETCHECK, 0, 0));
    // Before the form the window follows the size rule, centred.
    RECT frame;
    GetWindowRect(main, &frame);
    SIZE size = ContactWindowSize(GetSystemMetrics(SM_CYFULLSCREEN));
    EXPECT_EQ(size.cx, frame.right - frame.left);
    EXPECT_EQ(size.cy, frame.bottom - frame.top);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN) / 2 - size.cx / 2, frame.left);

    PostMessageA(choice, WM_COMMAND, MAKEWPARAM(IDC_CHOICE_OK, BN_CLICKED), 0);
    HWND form = 0;
    ASSERT_TRUE(WaitUntil([&] { return (form = FindWindowExA(main, NULL, "#32770", NULL)) != NULL; }));
    EXPECT_TRUE(WaitUntil([&] { return WindowText(main) == "Huntlog Manager - [untitled.brd] - ( 1 of  1)"; }))
        << WindowText(main);
    // The form sets the window's size.
    RECT client;
    GetClientRect(form, &client);
    GetWindowRect(main, &frame);
    EXPECT_EQ(client.right + 8, frame.right - frame.left);
}

// Cancel in the start choice leaves the empty window; New still works.
TEST_F(ContactProcesses, CancelInTheStartChoiceLeavesTheEmptyWindow)
{
    HWND choice = WaitForDialog(run);
    ASSERT_NE(choice, (HWND)0);
    PostMessageA(choice, WM_COMMAND, MAKEWPARAM(IDC_CHOICE_CANCEL, BN_CLICKED), 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(choice); }));
    EXPECT_EQ(FindWindowExA(main, NULL, "#32770", NULL), (HWND)0);
    EXPECT_EQ(CONTACT_PROGRAM_TITLE, WindowText(main));
    PostMessageA(main, WM_COMMAND, CMD_NEW, 0);
    EXPECT_TRUE(WaitUntil([&] { return WindowText(main) == "Huntlog Manager - [untitled.brd] - ( 1 of  1)"; }));
}

TEST_F(ContactProcesses, SeventyPastedCharactersAreStoredAsFortyNine)
{
    HWND form = NewDatabase();
    ASSERT_NE(form, (HWND)0);
    std::string seventy;
    for (int i = 0; i < 70; i++)
        seventy += (char)('A' + i % 26);
    PutTextOnClipboard(seventy);
    HWND company = GetDlgItem(form, IDC_COMPANY);
    SendMessageA(company, WM_PASTE, 0, 0);
    char text[128] = "";
    SendMessageA(company, WM_GETTEXT, sizeof text, (LPARAM)text);
    EXPECT_EQ(seventy.substr(0, 49), text);

    // New adds record 2 of 2: Next greys, Previous does not; Previous back.
    HWND next = GetDlgItem(form, IDC_FORM_NEXT), previous = GetDlgItem(form, IDC_FORM_PREVIOUS);
    EXPECT_FALSE(Enabled(next));
    EXPECT_FALSE(Enabled(previous));
    PostMessageA(main, WM_COMMAND, CMD_CONTACT_NEW, 0);
    ASSERT_TRUE(WaitUntil([&] { return WindowText(main) == "Huntlog Manager - [untitled.brd] - ( 2 of  2)"; }));
    EXPECT_TRUE(WaitUntil([&] { return !Enabled(next) && Enabled(previous); }));
    PostMessageA(main, WM_COMMAND, CMD_CONTACT_PREVIOUS, 0);
    ASSERT_TRUE(WaitUntil([&] { return WindowText(main) == "Huntlog Manager - [untitled.brd] - ( 1 of  2)"; }));
    EXPECT_TRUE(WaitUntil([&] { return Enabled(next) && !Enabled(previous); }));
    SendMessageA(company, WM_GETTEXT, sizeof text, (LPARAM)text);
    EXPECT_EQ(seventy.substr(0, 49), text) << "record 1 kept what was pasted";

    // Save As writes it: 49 characters in the record.
    std::string path = MakeScratchFolder("contact-paste") + "\\pasted.brd";
    PostMessageA(main, WM_COMMAND, CMD_SAVE, 0);
    HWND saveAs = 0;
    ASSERT_TRUE(WaitUntil([&] {
        saveAs = WaitForDialog(run, 100);
        return saveAs && WindowText(saveAs) == "Save Job Contact file As:";
    }));
    HWND name = GetDlgItem(saveAs, 0x47C);  // the name box
    if (!name)
        name = GetDlgItem(saveAs, 0x480);
    SendMessageA(name, WM_SETTEXT, 0, (LPARAM)path.c_str());
    PostMessageA(saveAs, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    ASSERT_TRUE(WaitUntil([&] { return WindowText(main) == "Huntlog Manager - [pasted.brd] - ( 1 of  2)"; }))
        << WindowText(main);
    // The caption changes before the file is written.
    char bytes[8 + 2 * CONTACT_RECORD_SIZE];
    ASSERT_TRUE(WaitUntil([&] {
        WIN32_FILE_ATTRIBUTE_DATA data;
        return GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) && data.nFileSizeLow == sizeof bytes;
    }));
    FILE* file = fopen(path.c_str(), "rb");
    ASSERT_TRUE(file != NULL);
    EXPECT_EQ(sizeof bytes, fread(bytes, 1, sizeof bytes, file));
    fclose(file);
    EXPECT_EQ(seventy.substr(0, 49), std::string(bytes + 8 + offsetof(JobContactRecord, company)));
}

// Exit and the end of the session ask about the unsaved edits; Cancel keeps
// the program; No lets it end with code 0.
TEST_F(ContactProcesses, CancelKeepsTheProgramAtExitAndAtTheEndOfTheSession)
{
    HWND form = NewDatabase();
    ASSERT_NE(form, (HWND)0);
    SendMessageA(GetDlgItem(form, IDC_COMPANY), WM_SETTEXT, 0, (LPARAM) "Quenby Hosiery");
    const std::string question = "untitled.brd has changed. Save before closing?";

    PostMessageA(main, WM_CLOSE, 0, 0);
    HWND box = 0;
    ASSERT_TRUE(WaitUntil([&] { return (box = WaitForDialog(run, 100)) && StaticTexts(box) == question; }));
    PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    Sleep(300);
    EXPECT_EQ((DWORD)WAIT_TIMEOUT, WaitForSingleObject(run.info.hProcess, 0));
    EXPECT_TRUE(IsWindow(form));

    // The session's end is asked from another thread, since the answer waits
    // for the question.
    SessionQuestion ask = {main, 99};
    HANDLE asker = CreateThread(NULL, 0, AskToEndTheSession, &ask, 0, NULL);
    ASSERT_TRUE(WaitUntil([&] { return (box = WaitForDialog(run, 100)) && StaticTexts(box) == question; }));
    PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
    WaitForSingleObject(asker, 20000);
    CloseHandle(asker);
    EXPECT_EQ(FALSE, (BOOL)ask.answer);
    EXPECT_EQ((DWORD)WAIT_TIMEOUT, WaitForSingleObject(run.info.hProcess, 300));
    EXPECT_TRUE(IsWindow(form));

    PostMessageA(main, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return (box = WaitForDialog(run, 100)) && StaticTexts(box) == question; }));
    PostMessageA(box, WM_COMMAND, IDNO, 0);
    EXPECT_EQ(0u, WaitForExit(run, 20000));
    run.started = 0;
}

TEST(ContactCommandLine, AReadableFileOpensAtOnceOthersLeadToTheStartChoice)
{
    std::string folder = MakeScratchFolder("contact-command-line");
    std::string good = folder + "\\Marlow.brd";
    JobContactHeader header = {3, 0, 2, 0};
    std::string bytes((const char*)&header, sizeof header);
    std::string record(CONTACT_RECORD_SIZE, '\0');
    record[0] = 1;
    bytes += record + record;
    FILE* file = fopen(good.c_str(), "wb");
    ASSERT_TRUE(file != NULL);
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
    struct Case {
        std::string argument;
        const char* caption;  // the main window's once started; 0: the start choice comes up
    } cases[] = {
        {good, "Huntlog Manager - [Marlow.brd] - ( 1 of  2)"},
        {"", 0},
        {"\"" + good + "\"", 0},  // the line is the path: quotes are not taken off
        {folder + "\\missing.brd", 0},
        {std::string(300, 'x'), 0},
    };
    for (const Case& c : cases) {
        ProgramRun run = StartProgram(ExePath(), c.argument, DistFolder());
        ASSERT_TRUE(run.started);
        HWND main = WaitForWindowOfProcess(run, "JobcontactClass", 30000);
        ASSERT_NE(main, (HWND)0);
        if (c.caption) {
            EXPECT_TRUE(WaitUntil([&] { return WindowText(main) == c.caption; })) << WindowText(main);
            EXPECT_EQ(WaitForDialog(run, 500), (HWND)0) << "no start choice";
        } else {
            HWND choice = WaitForDialog(run);
            EXPECT_NE(choice, (HWND)0) << c.argument;
            EXPECT_EQ(CONTACT_PROGRAM_TITLE, WindowText(choice)) << c.argument;
            EXPECT_EQ(std::string(CONTACT_PROGRAM_TITLE), WindowText(main));
        }
        EXPECT_EQ(0u, CloseProgram(run, "JobcontactClass")) << c.argument;
    }
}

TEST_F(ContactProcesses, ASecondStartBringsTheFirstForwardAndExitsWithOne)
{
    ProgramRun second = StartProgram(ExePath(), "C:\\second.brd", DistFolder());
    ASSERT_TRUE(second.started);
    EXPECT_EQ(1u, WaitForExit(second, 30000));
    EXPECT_EQ((DWORD)WAIT_TIMEOUT, WaitForSingleObject(run.info.hProcess, 0));
}

}  // namespace

// The Windows version is decided per program name (Wine's AppDefaults), so
// a copy of this test under another name runs the real ContactsMain in its
// process and reports what it saw through its exit code.
static std::string g_SeenGoItem;
static HHOOK g_WatchHook;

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

static LRESULT CALLBACK WatchStartup(int code, WPARAM wParam, LPARAM lParam)
{
    MSG* msg = (MSG*)lParam;
    if (code == HC_ACTION && wParam == PM_REMOVE && msg->hwnd == NULL && msg->message == WM_APP) {
        int dialogs = 0;
        EnumThreadWindows(GetCurrentThreadId(), CancelDialogsOfThisThread, (LPARAM)&dialogs);
        if (dialogs || !g_FrameWindow || msg->wParam < 3) {
            PostThreadMessageA(GetCurrentThreadId(), WM_APP, dialogs ? 0 : msg->wParam + 1, 0);
        } else {
            char text[64] = "";
            GetMenuStringA(g_ContactMenu, CMD_GO_WORDPAD, text, sizeof text, MF_BYCOMMAND);
            g_SeenGoItem = text;
            PostMessageA(g_FrameWindow, WM_CLOSE, 0, 0);
        }
    }
    return CallNextHookEx(g_WatchHook, code, wParam, lParam);
}

TEST(ContactVersionInside, StartUpAndReport)
{
    if (!getenv("BRIVANT_CONTACT_VERSION_CHILD"))
        GTEST_SKIP() << "run by ContactVersion.BothPlatformsStart";
    int code = RunMainWatched(ContactsMain, WatchStartup, &g_WatchHook);
    ASSERT_EQ(code, 0);
    int report = g_WindowsNT ? 10 : 20;
    if (g_SeenGoItem == "&Write")
        report += 1;
    else if (g_SeenGoItem == "&WordPad")
        report += 2;
    if (strstr(g_HelpFilePath, "hhg95.hlp") && strstr(g_ExpertFilePath, "ehg95.hlp"))
        report += 4;
    else if (strstr(g_HelpFilePath, "hhg.hlp") && strstr(g_ExpertFilePath, "ehg.hlp"))
        report += 8;
    exit(report);
}

// On NT the Go menu's third item reads "&Write" and the help files drop
// their "95"; on Windows 95 the item stays "&WordPad".
TEST(ContactVersion, BothPlatformsStart)
{
    struct Case {
        const char* exeName;
        const char* version;
        DWORD report;
    } cases[] = {{"huntlog_nt.exe", NULL, 19}, {"huntlog_95.exe", "win95", 26}};
    SetEnvironmentVariableA("BRIVANT_CONTACT_VERSION_CHILD", "1");
    for (const Case& c : cases) {
        if (c.version) {
            ASSERT_TRUE(SetWindowsVersionOf(c.exeName, c.version)) << c.exeName;
        }
        std::string folder = MakeScratchFolder("contact-version");
        ProgramRun run = StartCopyOfThisTest(folder, c.exeName, "ContactVersionInside.*");
        ASSERT_TRUE(run.started);
        EXPECT_EQ(c.report, WaitForExit(run, 60000)) << c.exeName;
        if (c.version)
            SetWindowsVersionOf(c.exeName, NULL);
    }
    SetEnvironmentVariableA("BRIVANT_CONTACT_VERSION_CHILD", NULL);
}

// The Go menu from this process's own contact window: the suite's programs
// start by their full, quoted path in the program folder, once; a program
// that cannot be started is named in the message.

TEST(ContactGoMenu, StartsTheSuitesProgramsByFullPathOnce)
{
    ASSERT_EQ(FindWindowA("BRFRAME", NULL), (HWND)0) << "a letter program is running";
    EnsureContactProgram();
    std::string folder = TestProgramFolder() + "\\go folder";
    CreateDirectoryA(folder.c_str(), NULL);
    std::string stub = TestProgramFolder() + "\\stubs\\test_program_stub.exe";
    ASSERT_TRUE(CopyFileA(stub.c_str(), (folder + "\\Lettrix32.exe").c_str(), FALSE));
    DeleteFileA((folder + "\\Lettrix32.started").c_str());
    DeleteFileA((folder + "\\Cvkit32.exe").c_str());
    char saved[sizeof g_ProgramFolder];
    CopyText(saved, g_ProgramFolder, sizeof saved);
    CopyText(g_ProgramFolder, folder.c_str(), sizeof g_ProgramFolder);

    ContactCommand(g_FrameWindow, CMD_GO_LETTERS);
    EXPECT_TRUE(WaitUntil([] { return FindWindowA("BRFRAME", NULL) != NULL; }));
    ContactCommand(g_FrameWindow, CMD_GO_LETTERS);
    Sleep(1000);
    std::string notes = ReadWholeFile(folder + "\\Lettrix32.started");
    EXPECT_EQ(0u, notes.find("started"));
    EXPECT_EQ(std::string::npos, notes.find("started", 1)) << "a running program is not started again";

    // No Cvkit32 in the folder: the message names the program (when no
    // resume program of the display is there to be brought forward).
    if (!FindWindowA("RBFRAME", NULL)) {
        AnswerDialogs({{IDOK}});
        ContactCommand(g_FrameWindow, CMD_GO_RESUME);
        StopAnsweringDialogs();
        ASSERT_EQ(1u, g_DialogDriver.seen.size());
        EXPECT_EQ("Error Finding Brivant Resume Application", g_DialogDriver.seen[0].text);
        EXPECT_EQ(CONTACT_PROGRAM_TITLE, g_DialogDriver.seen[0].caption);
    }

    CopyText(g_ProgramFolder, saved, sizeof g_ProgramFolder);
    HWND letters = FindWindowA("BRFRAME", NULL);
    if (letters)
        PostMessageA(letters, WM_CLOSE, 0, 0);
    WaitUntil([] { return FindWindowA("BRFRAME", NULL) == NULL; }, 5000);
}
