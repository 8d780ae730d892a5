// The real Hubrix32.exe with the other programs: one running launcher, its
// buttons and Go menu starting programs from a program folder with spaces,
// the programs handing back to it when they end, and the clipboard.
#include <gtest/gtest.h>
#include "process_helpers.h"
#include "test_support.h"
#include "launcher_ids.h"
#include "framework.h"

namespace {

const char* const LauncherClass = "mymainFRAME";

template <class F>
bool WaitUntil(F done, DWORD milliseconds = 15000)
{
    for (DWORD waited = 0; waited < milliseconds; waited += 50) {
        if (done())
            return true;
        Sleep(50);
    }
    return done();
}

std::string Caption(HWND window)
{
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

std::string BoxText(HWND box)
{
    char text[512] = "";
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    return text;
}

std::string ClipboardText()
{
    std::string text;
    if (!OpenClipboard(NULL))
        return "(not opened)";
    HANDLE data = GetClipboardData(CF_TEXT);
    if (data) {
        text = (const char*)GlobalLock(data);
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// A window of this process that holds the foreground until another takes it.
HWND MakeForegroundWindowHere()
{
    HWND window = CreateWindowA("STATIC", "test foreground", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, NULL, NULL,
                                NULL, NULL);
    SetForegroundWindow(window);
    return window;
}

// Whether `a` lies above `b` in the order of the top-level windows.
bool Above(HWND a, HWND b)
{
    for (HWND w = GetTopWindow(NULL); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w == a)
            return true;
        if (w == b)
            return false;
    }
    return false;
}

struct Launcher {
    ProgramRun run = {};
    HWND window = 0;
    bool Start(const std::string& folder)
    {
        run = StartProgram(folder + "\\Hubrix32.exe", "", folder);
        if (!run.started)
            return false;
        window = WaitForWindowOfProcess(run, LauncherClass, 30000);
        WaitForInputIdle(run.info.hProcess, 10000);
        return window != 0;
    }
    DWORD Close()
    {
        DWORD code = run.started ? CloseProgram(run, LauncherClass) : 0;
        run.started = 0;
        return code;
    }
    ~Launcher() { Close(); }
};

class LauncherProcesses : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(FindWindowA(LauncherClass, NULL), (HWND)0) << "another launcher is running";
    }
};

}  // namespace

// File > Exit ends the launcher with code 0; it leaves the clipboard alone.
TEST_F(LauncherProcesses, TheLauncherLeavesTheClipboardAlone)
{
    ProgramRun put = StartProgram(TestProgramFolder() + "\\test_clipboard_holder.exe", "put kept by the launcher",
                                  TestProgramFolder());
    ASSERT_TRUE(put.started);
    ASSERT_EQ(0u, WaitForExit(put, 20000));
    {
        Launcher launcher;
        ASSERT_TRUE(launcher.Start(DistFolder()));
        EXPECT_EQ("The Brivant Resume", Caption(launcher.window));
        EXPECT_EQ("kept by the launcher", ClipboardText());
        PostMessageA(launcher.window, WM_COMMAND, CMD_EXIT, 0);
        EXPECT_EQ(0u, WaitForExit(launcher.run, 20000));
        launcher.run.started = 0;
    }
    EXPECT_EQ("kept by the launcher", ClipboardText());
}

// From a copy of the program folder whose name holds spaces, with stand-ins
// for the letter and contact programs and no resume program.
TEST_F(LauncherProcesses, ButtonsAndGoMenuStartOrBringForwardThePrograms)
{
    ASSERT_EQ(FindWindowA("JobcontactClass", NULL), (HWND)0);
    ASSERT_EQ(FindWindowA("BRFRAME", NULL), (HWND)0);
    std::string folder = MakeScratchFolder("launcher program folder");
    std::string stub = TestProgramFolder() + "\\stubs\\test_program_stub.exe";
    ASSERT_TRUE(CopyFileA((DistFolder() + "\\Hubrix32.exe").c_str(), (folder + "\\Hubrix32.exe").c_str(), FALSE));
    for (const char* name : {"Contabs32.exe", "Lettrix32.exe"})
        ASSERT_TRUE(CopyFileA(stub.c_str(), (folder + "\\" + name).c_str(), FALSE));
    Launcher launcher;
    ASSERT_TRUE(launcher.Start(folder));

    struct Case {
        const char* what;
        int command;         // sent to the launcher; 0: a click on `button`
        int button;          // 1 to 3
        const char* frameClass;
        const char* notes;   // the stand-in's start notes afterwards
    } cases[] = {
        {"Go > Huntlog Manager starts the contact program", CMD_GO_CONTACTS, 0, "JobcontactClass",
         "Contabs32.started"},
        {"its button brings it forward, once started", 0, 3, "JobcontactClass", "Contabs32.started"},
        {"the letter button starts the letter program", 0, 2, "BRFRAME", "Lettrix32.started"},
        {"Go > Quillon Letters brings it forward", CMD_GO_LETTERS, 0, "BRFRAME", "Lettrix32.started"},
    };
    const int buttonTops[] = {99, 184, 268};
    for (const Case& c : cases) {
        if (c.command) {
            PostMessageA(launcher.window, WM_COMMAND, c.command, 0);
        } else {
            LPARAM at = MAKELPARAM(500, buttonTops[c.button - 1] + 30);
            PostMessageA(launcher.window, WM_LBUTTONDOWN, MK_LBUTTON, at);
            PostMessageA(launcher.window, WM_LBUTTONUP, 0, at);
        }
        EXPECT_TRUE(WaitUntil([&] { return FindWindowA(c.frameClass, NULL) != NULL; })) << c.what;
        WaitForInputIdle(launcher.run.info.hProcess, 5000);
        Sleep(500);
        EXPECT_EQ("started\r\n", ReadWholeFile(folder + "\\" + c.notes)) << c.what;
    }

    // No resume program in the folder: the message names it; the launcher stays.
    if (!FindWindowA("RBFRAME", NULL)) {
        PostMessageA(launcher.window, WM_COMMAND, CMD_GO_RESUME, 0);
        HWND box = WaitForWindowOfProcess(launcher.run, "#32770", 15000);
        ASSERT_NE(box, (HWND)0);
        EXPECT_TRUE(WaitUntil([&] { return BoxText(box) == "Error Finding Brivant Resume Application"; }))
            << BoxText(box);
        EXPECT_EQ("The Brivant Resume", Caption(box));
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
        EXPECT_TRUE(IsWindow(launcher.window));
    }
    for (const char* frameClass : {"JobcontactClass", "BRFRAME"}) {
        HWND window = FindWindowA(frameClass, NULL);
        if (window)
            PostMessageA(window, WM_CLOSE, 0, 0);
    }
    WaitUntil([] { return !FindWindowA("JobcontactClass", NULL) && !FindWindowA("BRFRAME", NULL); }, 5000);
    EXPECT_EQ(0u, launcher.Close());
}

// The close box of the resume and contact programs, and the step every
// program takes at its end, bring the launcher's window to the top and the
// foreground.
TEST_F(LauncherProcesses, TheProgramsHandBackToTheLauncherWhenTheyEnd)
{
    struct Case {
        const char* exe;
        const char* frameClass;
        UINT message;
        WPARAM wParam;
    } cases[] = {
        {"Contabs32.exe", "JobcontactClass", WM_CLOSE, 0},
        {"Cvkit32.exe", "RBFRAME", WM_CLOSE, 0},
    };
    Launcher launcher;
    ASSERT_TRUE(launcher.Start(DistFolder()));
    for (const Case& c : cases) {
        ASSERT_EQ(FindWindowA(c.frameClass, NULL), (HWND)0) << c.exe << " is running";
        ProgramRun program = StartProgram(DistFolder() + "\\" + c.exe, "", DistFolder());
        ASSERT_TRUE(program.started) << c.exe;
        HWND frame = WaitForWindowOfProcess(program, c.frameClass, 30000);
        ASSERT_NE(frame, (HWND)0) << c.exe;
        // Its start dialog, when it shows one, is cancelled first.
        HWND dialog = WaitForWindowOfProcess(program, "#32770", 5000);
        if (dialog) {
            WaitForInputIdle(program.info.hProcess, 5000);
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
            WaitUntil([&] { return !IsWindow(dialog); });
        }
        HWND here = MakeForegroundWindowHere();
        WaitUntil([&] { return GetForegroundWindow() == here; }, 3000);
        EXPECT_EQ(0u, CloseProgram(program, c.frameClass)) << c.exe;
        EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == launcher.window; }, 5000)) << c.exe;
        EXPECT_TRUE(Above(launcher.window, here)) << c.exe;
        DestroyWindow(here);
    }

    // The step a program takes after its message loop, alone (the letter
    // program's only one), from this process.
    HWND here = MakeForegroundWindowHere();
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == here; }, 3000));
    ActivateLauncher();
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == launcher.window; }, 5000));
    EXPECT_TRUE(Above(launcher.window, here));
    DestroyWindow(here);
    EXPECT_EQ(0u, launcher.Close());

    // Without a launcher it does nothing.
    here = MakeForegroundWindowHere();
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == here; }, 3000));
    ActivateLauncher();
    EXPECT_EQ(here, GetForegroundWindow());
    DestroyWindow(here);
}

namespace {

struct SuiteProgram {
    const char* exe;
    const char* frameClass;
};
const SuiteProgram OneInstancePrograms[] = {
    {"Hubrix32.exe", "mymainFRAME"},
    {"Contabs32.exe", "JobcontactClass"},
    {"Cvkit32.exe", "RBFRAME"},
};

void PutOnClipboard(const std::string& text)
{
    ProgramRun put = StartProgram(TestProgramFolder() + "\\test_clipboard_holder.exe", "put " + text,
                                  TestProgramFolder());
    ASSERT_TRUE(put.started);
    ASSERT_EQ(0u, WaitForExit(put, 20000));
}

// Starts the program and cancels the dialog it opens with, if any.
HWND StartAndSettle(ProgramRun& run, const SuiteProgram& p)
{
    run = StartProgram(DistFolder() + "\\" + p.exe, "", DistFolder());
    if (!run.started)
        return 0;
    HWND frame = WaitForWindowOfProcess(run, p.frameClass, 30000);
    HWND dialog = WaitForWindowOfProcess(run, "#32770", 3000);
    if (dialog) {
        WaitForInputIdle(run.info.hProcess, 5000);
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        WaitUntil([&] { return !IsWindow(dialog); });
    }
    WaitForInputIdle(run.info.hProcess, 5000);
    return frame;
}

}  // namespace

// A second start of a one-instance program brings the first forward, opens
// nothing named on its command line and exits with code 1.
TEST_F(LauncherProcesses, ASecondStartOfEachOneInstanceProgramBringsTheFirstForward)
{
    std::string named = MakeScratchFolder("second start") + "\\named.brd";
    for (const SuiteProgram& p : OneInstancePrograms) {
        ASSERT_EQ(FindWindowA(p.frameClass, NULL), (HWND)0) << p.exe << " is running";
        ProgramRun first;
        HWND frame = StartAndSettle(first, p);
        ASSERT_NE(frame, (HWND)0) << p.exe;
        std::string caption = Caption(frame);
        HWND here = MakeForegroundWindowHere();
        WaitUntil([&] { return GetForegroundWindow() == here; }, 3000);
        ProgramRun second = StartProgram(DistFolder() + "\\" + p.exe, named, DistFolder());
        ASSERT_TRUE(second.started) << p.exe;
        EXPECT_EQ(1u, WaitForExit(second, 30000)) << p.exe;
        EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == frame; }, 3000)) << p.exe;
        EXPECT_EQ(caption, Caption(frame)) << p.exe;
        EXPECT_EQ(WaitForWindowOfProcess(first, "#32770", 300), (HWND)0) << p.exe << ": nothing opened";
        DestroyWindow(here);
        EXPECT_EQ(0u, CloseProgram(first, p.frameClass)) << p.exe;
    }
}

// The resume and contact programs empty the clipboard at start and at exit.
TEST_F(LauncherProcesses, TheEditorsAndTheContactProgramEmptyTheClipboardAtStartAndExit)
{
    for (const SuiteProgram& p : {OneInstancePrograms[1], OneInstancePrograms[2]}) {
        PutOnClipboard("before the start");
        ProgramRun run;
        ASSERT_NE(StartAndSettle(run, p), (HWND)0) << p.exe;
        EXPECT_EQ("", ClipboardText()) << p.exe << " at start";
        PutOnClipboard("before the exit");
        ASSERT_EQ("before the exit", ClipboardText());
        EXPECT_EQ(0u, CloseProgram(run, p.frameClass)) << p.exe;
        EXPECT_EQ("", ClipboardText()) << p.exe << " at exit";
    }
}
