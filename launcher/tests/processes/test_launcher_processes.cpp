// The real Hubrix32.exe with the other programs: one running launcher, its
// buttons and Go menu starting programs from a program folder with spaces,
// the programs handing back to it when they end, one instance, the
// clipboard, and a contact file from the contact program to a letter.
#include <gtest/gtest.h>
#include "process_helpers.h"
#include "clipboard_helpers.h"
#include "test_support.h"
#include "dialog_driver.h"
#include "launcher_ids.h"
#include "framework.h"
#include "contact_records.h"

namespace {

const char* const LauncherClass = "mymainFRAME";
const int ButtonTops[] = {99, 184, 268};  // the three buttons, top to bottom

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

// Each program's window count: a start makes exactly one.
int WindowsOfClass(const char* frameClass)
{
    int count = 0;
    for (HWND w = FindWindowA(frameClass, NULL); w; w = FindWindowExA(NULL, w, frameClass, NULL))
        count++;
    return count;
}

// A program started by another, to be closed through its window.
ProgramRun RunOfWindow(HWND window)
{
    ProgramRun run = {};
    GetWindowThreadProcessId(window, &run.info.dwProcessId);
    run.info.hProcess = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_TERMINATE, FALSE,
                                    run.info.dwProcessId);
    run.started = run.info.hProcess != NULL;
    return run;
}

// Cancels the dialog a program opens with, when it shows one.
void CancelStartDialog(const ProgramRun& run, DWORD milliseconds = 3000)
{
    HWND dialog = WaitForWindowOfProcess(run, "#32770", milliseconds);
    if (dialog) {
        WaitForInputIdle(run.info.hProcess, 5000);
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        WaitUntil([&] { return !IsWindow(dialog); });
    }
    WaitForInputIdle(run.info.hProcess, 5000);
}

// A top-level window of the process once it is visible and `matches` holds
// for it: a dialog, a message box or a file dialog.
template <class F>
HWND WaitForDialogOf(DWORD process, F matches, DWORD milliseconds = 15000)
{
    HWND found = NULL;
    WaitUntil([&] { return (found = VisibleDialogOf(process, matches)) != NULL; }, milliseconds);
    return found;
}

// The process's message box once it reads `text`.
HWND WaitForMessageBox(DWORD process, const std::string& text, DWORD milliseconds = 15000)
{
    return WaitForDialogOf(process, [&](HWND box) { return MessageBoxText(box) == text; }, milliseconds);
}

HWND WaitForDialogCaption(DWORD process, const std::string& caption, DWORD milliseconds = 15000)
{
    return WaitForDialogOf(process, [&](HWND dialog) { return WindowText(dialog) == caption; }, milliseconds);
}

// A program folder holding the named programs of build/dist and every file
// they read.
std::string SuiteFolder(const char* name, std::initializer_list<const char*> programs)
{
    std::string folder = MakeScratchFolder(name);
    std::string dist = DistFolder();
    for (const char* program : programs)
        CopyFileA((dist + "\\" + program).c_str(), (folder + "\\" + program).c_str(), FALSE);
    for (const char* file : {"SPELL.dic", "spell.tab", "ram.dic", "rcustom.dic", "qcustom.dic", "Plainout32.dll",
                             "Richout32.dll", "sounder.wav", "stop.wav"})
        CopyFileA((dist + "\\" + file).c_str(), (folder + "\\" + file).c_str(), FALSE);
    return folder;
}

// The Go items and Exit of the editors' and the contact program's menus.
const int ResumeGoContacts = 601, ResumeGoLetters = 602;
const int LetterGoContacts = 601, LetterGoResume = 602;
const int ContactGoResume = 601, ContactGoLetters = 602;
const int ProgramExit = 109;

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
        EXPECT_EQ("The Brivant Resume", WindowText(launcher.window));
        EXPECT_EQ("kept by the launcher", ClipboardTextOf());
        PostMessageA(launcher.window, WM_COMMAND, CMD_EXIT, 0);
        EXPECT_EQ(0u, WaitForExit(launcher.run, 20000));
        launcher.run.started = 0;
    }
    EXPECT_EQ("kept by the launcher", ClipboardTextOf());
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
    for (const Case& c : cases) {
        if (c.command) {
            PostMessageA(launcher.window, WM_COMMAND, c.command, 0);
        } else {
            LPARAM at = MAKELPARAM(500, ButtonTops[c.button - 1] + 30);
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
        EXPECT_TRUE(WaitUntil([&] { return MessageBoxText(box) == "Error Finding Brivant Resume Application"; }))
            << MessageBoxText(box);
        EXPECT_EQ("The Brivant Resume", WindowText(box));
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

// The real programs together, from a program folder with spaces: each
// program starts once from the launcher's buttons and Go menu and from the
// other programs' Go menus, and comes to the top once running.
TEST_F(LauncherProcesses, EachProgramStartsOnceAndComesForwardFromEveryGoMenu)
{
    for (const char* frameClass : {"JobcontactClass", "BRFRAME", "RBFRAME"})
        ASSERT_EQ(FindWindowA(frameClass, NULL), (HWND)0) << frameClass << " is running";
    std::string folder =
        SuiteFolder("suite program folder", {"Hubrix32.exe", "Cvkit32.exe", "Lettrix32.exe", "Contabs32.exe"});
    Launcher launcher;
    ASSERT_TRUE(launcher.Start(folder));

    struct Case {
        const char* what;
        const char* fromClass;  // the program whose Go item or button is used
        int command;            // 0: a click on the launcher's `button`
        const char* toClass;
        const char* title;      // the started program's
        bool closeFirst;        // the program is ended before the command
        int button;             // 1 to 3, top to bottom
    } cases[] = {
        {"launcher Go > Quillon Letters starts it", LauncherClass, CMD_GO_LETTERS, "BRFRAME", "Quillon Letters"},
        {"the launcher's letter button raises it", LauncherClass, 0, "BRFRAME", "Quillon Letters", false, 2},
        {"its Go > Huntlog Manager starts the contact program", "BRFRAME", LetterGoContacts, "JobcontactClass",
         "Huntlog Manager"},
        {"its Go > Profolio starts the resume program", "BRFRAME", LetterGoResume, "RBFRAME", "Profolio"},
        {"its Go > Huntlog Manager raises the contact program", "BRFRAME", LetterGoContacts, "JobcontactClass",
         "Huntlog Manager"},
        {"its Go > Profolio raises the resume program", "BRFRAME", LetterGoResume, "RBFRAME", "Profolio"},
        {"the resume program's Go raises it", "RBFRAME", ResumeGoLetters, "BRFRAME", "Quillon Letters"},
        {"the contact program's Go raises it", "JobcontactClass", ContactGoLetters, "BRFRAME", "Quillon Letters"},
        {"the resume program's Go starts it", "RBFRAME", ResumeGoLetters, "BRFRAME", "Quillon Letters", true},
        {"the contact program's Go starts it", "JobcontactClass", ContactGoLetters, "BRFRAME", "Quillon Letters",
         true},
        {"launcher Go > Profolio raises the resume program", LauncherClass, CMD_GO_RESUME, "RBFRAME", "Profolio"},
        {"the launcher's contact button raises the contact program", LauncherClass, 0, "JobcontactClass",
         "Huntlog Manager", false, 3},
        {"the resume program's Go raises the contact program", "RBFRAME", ResumeGoContacts, "JobcontactClass",
         "Huntlog Manager"},
        {"the contact program's Go raises the resume program", "JobcontactClass", ContactGoResume, "RBFRAME",
         "Profolio"},
        {"the contact program's Go starts the resume program", "JobcontactClass", ContactGoResume, "RBFRAME",
         "Profolio", true},
        {"the resume program's Go starts the contact program", "RBFRAME", ResumeGoContacts, "JobcontactClass",
         "Huntlog Manager", true},
        {"the launcher's resume button starts the resume program", LauncherClass, 0, "RBFRAME", "Profolio", true,
         1},
        {"launcher Go > Huntlog Manager starts the contact program", LauncherClass, CMD_GO_CONTACTS,
         "JobcontactClass", "Huntlog Manager", true},
    };
    for (const Case& c : cases) {
        if (c.closeFirst) {
            ProgramRun running = RunOfWindow(FindWindowA(c.toClass, NULL));
            ASSERT_TRUE(running.started) << c.what;
            ASSERT_EQ(0u, CloseProgram(running, c.toClass)) << c.what;
        }
        HWND from = FindWindowA(c.fromClass, NULL);
        ASSERT_NE(from, (HWND)0) << c.what;
        HWND before = FindWindowA(c.toClass, NULL);
        SetWindowPos(from, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        if (before) {
            ASSERT_TRUE(WaitUntil([&] { return ZOrder(from) < ZOrder(before); }, 5000)) << c.what;
        }
        if (c.command) {
            PostMessageA(from, WM_COMMAND, c.command, 0);
        } else {
            LPARAM at = MAKELPARAM(500, ButtonTops[c.button - 1] + 30);
            PostMessageA(from, WM_LBUTTONDOWN, MK_LBUTTON, at);
            PostMessageA(from, WM_LBUTTONUP, 0, at);
        }
        HWND to = 0;
        if (before) {
            to = before;
            EXPECT_TRUE(WaitUntil([&] { return ZOrder(to) < ZOrder(from); }, 10000)) << c.what;
            Sleep(1000);  // time for a start that should not happen
        } else {
            ASSERT_TRUE(WaitUntil([&] { return (to = FindWindowA(c.toClass, NULL)) != NULL; }, 30000)) << c.what;
            ProgramRun started = RunOfWindow(to);
            CancelStartDialog(started);
            CloseHandle(started.info.hProcess);
            EXPECT_EQ(c.title, WindowText(to)) << c.what;
        }
        EXPECT_EQ(1, WindowsOfClass(c.toClass)) << c.what;
        EXPECT_EQ(to, FindWindowA(c.toClass, NULL)) << c.what;
    }
    for (const char* frameClass : {"JobcontactClass", "BRFRAME", "RBFRAME"}) {
        ProgramRun running = RunOfWindow(FindWindowA(frameClass, NULL));
        if (running.started) {
            EXPECT_EQ(0u, CloseProgram(running, frameClass)) << frameClass;
        }
    }
    EXPECT_EQ(0u, launcher.Close());
}

// Program folders each without one or two of the programs: each Go item
// names the missing program in a message with its caller's caption, and the
// caller runs on.
TEST_F(LauncherProcesses, GoToAMissingProgramNamesItInAMessage)
{
    for (const char* frameClass : {"JobcontactClass", "BRFRAME", "RBFRAME"})
        ASSERT_EQ(FindWindowA(frameClass, NULL), (HWND)0) << frameClass << " is running";
    std::string withoutLetters =
        SuiteFolder("suite without letters", {"Hubrix32.exe", "Cvkit32.exe", "Contabs32.exe"});
    std::string lettersAlone = SuiteFolder("letters alone", {"Lettrix32.exe"});
    std::string withoutContacts = SuiteFolder("suite without contacts", {"Hubrix32.exe", "Cvkit32.exe"});
    std::string withoutResume = SuiteFolder("suite without resume", {"Hubrix32.exe", "Contabs32.exe"});
    struct Case {
        const std::string& folder;
        const char* exe;
        const char* frameClass;
        int command;
        const char* message;
        const char* caption;
    } cases[] = {
        {withoutLetters, "Hubrix32.exe", LauncherClass, CMD_GO_LETTERS, "Error Finding Quillon Letters Application",
         "The Brivant Resume"},
        {withoutLetters, "Cvkit32.exe", "RBFRAME", ResumeGoLetters, "Error Finding Quillon Letters Application",
         "The Brivant Resume"},
        {withoutLetters, "Contabs32.exe", "JobcontactClass", ContactGoLetters,
         "Error Finding Quillon Letters Application", "Huntlog Manager"},
        {lettersAlone, "Lettrix32.exe", "BRFRAME", LetterGoContacts, "Error Finding Huntlog Application",
         "Quillon Letters"},
        {lettersAlone, "Lettrix32.exe", "BRFRAME", LetterGoResume, "Error Finding Brivant Resume Application",
         "Quillon Letters"},
        {withoutContacts, "Hubrix32.exe", LauncherClass, CMD_GO_CONTACTS, "Error Finding Huntlog Application",
         "The Brivant Resume"},
        {withoutContacts, "Cvkit32.exe", "RBFRAME", ResumeGoContacts, "Error Finding Huntlog Application",
         "The Brivant Resume"},
        {withoutResume, "Hubrix32.exe", LauncherClass, CMD_GO_RESUME, "Error Finding Brivant Resume Application",
         "The Brivant Resume"},
        {withoutResume, "Contabs32.exe", "JobcontactClass", ContactGoResume,
         "Error Finding Brivant Resume Application", "Huntlog Manager"},
    };
    for (const Case& c : cases) {
        ProgramRun run = StartProgram(c.folder + "\\" + c.exe, "", c.folder);
        ASSERT_TRUE(run.started) << c.exe;
        HWND frame = WaitForWindowOfProcess(run, c.frameClass, 30000);
        ASSERT_NE(frame, (HWND)0) << c.exe;
        CancelStartDialog(run);
        PostMessageA(frame, WM_COMMAND, c.command, 0);
        HWND box = WaitForMessageBox(run.info.dwProcessId, c.message);
        EXPECT_NE(box, (HWND)0) << c.exe << " " << c.message;
        if (box) {
            EXPECT_EQ(c.caption, WindowText(box)) << c.exe;
            PostMessageA(box, WM_COMMAND, IDOK, 0);
            EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); })) << c.exe;
        }
        EXPECT_TRUE(IsWindow(frame)) << c.exe;
        EXPECT_EQ(0u, CloseProgram(run, c.frameClass)) << c.exe;
    }
}

// Exit and the close box of each program bring the launcher's window to the
// top and the foreground; without a launcher the foreground stays where it is.
TEST_F(LauncherProcesses, TheProgramsHandBackToTheLauncherWhenTheyEnd)
{
    struct Case {
        const char* exe;
        const char* frameClass;
        UINT message;
        WPARAM wParam;
    } cases[] = {
        {"Contabs32.exe", "JobcontactClass", WM_CLOSE, 0},
        {"Contabs32.exe", "JobcontactClass", WM_COMMAND, ProgramExit},
        {"Cvkit32.exe", "RBFRAME", WM_CLOSE, 0},
        {"Cvkit32.exe", "RBFRAME", WM_COMMAND, ProgramExit},
        {"Lettrix32.exe", "BRFRAME", WM_CLOSE, 0},
        {"Lettrix32.exe", "BRFRAME", WM_COMMAND, ProgramExit},
    };
    for (bool withLauncher : {true, false}) {
        Launcher launcher;
        if (withLauncher) {
            ASSERT_TRUE(launcher.Start(DistFolder()));
        }
        for (const Case& c : cases) {
            std::string what = std::string(c.exe) + (c.message == WM_CLOSE ? " close box" : " Exit") +
                               (withLauncher ? "" : " without a launcher");
            ASSERT_EQ(FindWindowA(c.frameClass, NULL), (HWND)0) << what << ": running";
            ProgramRun program = StartProgram(DistFolder() + "\\" + c.exe, "", DistFolder());
            ASSERT_TRUE(program.started) << what;
            HWND frame = WaitForWindowOfProcess(program, c.frameClass, 30000);
            ASSERT_NE(frame, (HWND)0) << what;
            CancelStartDialog(program, 5000);
            HWND here = MakeForegroundWindowHere();
            WaitUntil([&] { return GetForegroundWindow() == here; }, 3000);
            PostMessageA(frame, c.message, c.wParam, 0);
            EXPECT_EQ(0u, WaitForExit(program, 20000)) << what;
            if (withLauncher) {
                EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == launcher.window; })) << what;
                EXPECT_TRUE(Above(launcher.window, here)) << what;
            } else {
                Sleep(500);
                EXPECT_EQ(here, GetForegroundWindow()) << what;
            }
            DestroyWindow(here);
        }
        if (withLauncher) {
            EXPECT_EQ(0u, launcher.Close());
        }
    }
}

// ActivateLauncher, the step each program takes after its message loop,
// from this process.
TEST_F(LauncherProcesses, ActivatingTheLauncherFromAnotherProcess)
{
    Launcher launcher;
    ASSERT_TRUE(launcher.Start(DistFolder()));
    HWND here = MakeForegroundWindowHere();
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == here; }, 3000));
    ActivateLauncher();
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == launcher.window; }));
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
    bool oneInstance;      // a second start hands over to the first and ends
    bool emptiesClipboard; // at start and at exit
};
const SuiteProgram SuitePrograms[] = {
    {"Hubrix32.exe", "mymainFRAME", true, false},
    {"Contabs32.exe", "JobcontactClass", true, true},
    {"Cvkit32.exe", "RBFRAME", true, true},
    {"Lettrix32.exe", "BRFRAME", false, true},
};

void PutOnClipboard(const std::string& text)
{
    ProgramRun put = StartProgram(TestProgramFolder() + "\\test_clipboard_holder.exe", "put " + text,
                                  TestProgramFolder());
    ASSERT_TRUE(put.started);
    ASSERT_EQ(0u, WaitForExit(put, 20000));
}

// Starts the program and cancels the dialog it opens with, if any.
HWND StartAndSettle(ProgramRun& run, const SuiteProgram& p, const std::string& arguments = "")
{
    run = StartProgram(DistFolder() + "\\" + p.exe, arguments, DistFolder());
    if (!run.started)
        return 0;
    HWND frame = WaitForWindowOfProcess(run, p.frameClass, 30000);
    CancelStartDialog(run);
    return frame;
}

// Whether the process showed a window of its own before it ended.
bool ShowedAWindow(const ProgramRun& run, DWORD milliseconds)
{
    struct Look {
        DWORD process;
        bool seen;
        static BOOL CALLBACK Visible(HWND window, LPARAM lParam)
        {
            Look* look = (Look*)lParam;
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == look->process && IsWindowVisible(window))
                look->seen = true;
            return !look->seen;
        }
    } look = {run.info.dwProcessId, false};
    for (DWORD waited = 0; waited < milliseconds && !look.seen; waited += 20) {
        EnumWindows(Look::Visible, (LPARAM)&look);
        if (WaitForSingleObject(run.info.hProcess, 20) == WAIT_OBJECT_0)
            break;
    }
    return look.seen;
}

}  // namespace

// A second start of a one-instance program brings the first forward, opens
// nothing named on its command line (a file it would open: a sample resume,
// a contact file) and exits with code 1; a second letter program runs on
// with a frame of its own.
TEST_F(LauncherProcesses, ASecondStartOfEachProgram)
{
    std::string contactFile = MakeScratchFolder("second start") + "\\named.brd";
    JobContactHeader header = {CONTACT_FORMAT_TAG, 0, 1, 0};
    std::string record(CONTACT_RECORD_SIZE, '\0');
    record[0] = 1;
    WriteWholeFile(contactFile, std::string((const char*)&header, sizeof header) + record);
    std::string sampleResume = DistFolder() + "\\fame\\fame1.brr";
    for (const SuiteProgram& p : SuitePrograms) {
        const std::string& named = strcmp(p.exe, "Cvkit32.exe") == 0 ? sampleResume : contactFile;
        ASSERT_EQ(FindWindowA(p.frameClass, NULL), (HWND)0) << p.exe << " is running";
        ProgramRun first;
        HWND frame = StartAndSettle(first, p);
        ASSERT_NE(frame, (HWND)0) << p.exe;
        std::string caption = WindowText(frame);
        HWND here = MakeForegroundWindowHere();
        WaitUntil([&] { return GetForegroundWindow() == here; }, 3000);
        if (p.oneInstance) {
            ProgramRun second = StartProgram(DistFolder() + "\\" + p.exe, named, DistFolder());
            ASSERT_TRUE(second.started) << p.exe;
            EXPECT_FALSE(ShowedAWindow(second, 30000)) << p.exe;
            EXPECT_EQ(1u, WaitForExit(second, 30000)) << p.exe;
            EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == frame; }, 3000)) << p.exe;
            EXPECT_EQ(caption, WindowText(frame)) << p.exe;
            EXPECT_EQ(WaitForWindowOfProcess(first, "#32770", 300), (HWND)0) << p.exe << ": nothing opened";
        } else {
            ProgramRun second;
            HWND secondFrame = StartAndSettle(second, p);
            EXPECT_NE(secondFrame, (HWND)0) << p.exe;
            EXPECT_NE(secondFrame, frame) << p.exe;
            EXPECT_EQ(2, WindowsOfClass(p.frameClass)) << p.exe;
            EXPECT_EQ((DWORD)WAIT_TIMEOUT, WaitForSingleObject(first.info.hProcess, 0)) << p.exe;
            EXPECT_EQ(0u, CloseProgram(second, p.frameClass)) << p.exe;
        }
        DestroyWindow(here);
        EXPECT_EQ(0u, CloseProgram(first, p.frameClass)) << p.exe;
    }
}

// The editors and the contact program empty the clipboard at start and at exit.
TEST_F(LauncherProcesses, TheEditorsAndTheContactProgramEmptyTheClipboardAtStartAndExit)
{
    for (const SuiteProgram& p : SuitePrograms) {
        if (!p.emptiesClipboard)
            continue;
        PutOnClipboard("before the start");
        ProgramRun run;
        ASSERT_NE(StartAndSettle(run, p), (HWND)0) << p.exe;
        EXPECT_EQ("", ClipboardTextOf()) << p.exe << " at start";
        PutOnClipboard("before the exit");
        ASSERT_EQ("before the exit", ClipboardTextOf());
        EXPECT_EQ(0u, CloseProgram(run, p.frameClass)) << p.exe;
        EXPECT_EQ("", ClipboardTextOf()) << p.exe << " at exit";
    }
}

namespace {

// The contact program's form and the letter program's Contact_Data show the
// same five fields (resources/contacts/contact_ids.h, resources/letters/letter_ids.h).
struct ContactField {
    const char* name;
    int formControl;    // Contabs32's form
    int importControl;  // Lettrix32's Contact_Data
};
const ContactField ContactFields[] = {
    {"name", 8000, 8200}, {"position", 8101, 8101}, {"company", 8001, 8201},
    {"street", 1001, 8202}, {"city, state zip", 1002, 8203},
};
const int ContactChoiceOk = 100, ContactSave = 104, ContactNew = 401, ContactPrevious = 405;

// Lettrix32's New Letter dialog, File > Save and Import Contact, the contact
// section's Import button and Contact_Data.
const int LetterKindApplication = 5100, LetterDialogOk = 100;
const int LetterSave = 104, LetterImportContact = 110, LetterSectionImport = 5008;
const int ImportNumber = 12000, ImportNext = 11001, ImportOk = 100;

// The three contacts, the second with a two-line street; brl_file.py's
// "contact" check knows the second.
const char* const Contacts[3][5] = {
    {"Marguerite Ostrander", "Personnel Director", "Quenby Hosiery", "14 Mill Lane", "Ashcombe, VT 05001"},
    {"Tobias Wrenfield", "Head of Engineering", "Larkspur Instruments", "Building 7\r\n220 Canal Street",
     "Fenwick, OH 43001"},
    {"Ada Pellworth", "Office Manager", "Brightwater Tiles", "3 Quay Road", "Dunmore, ME 04001"},
};

// A control's text, asked of the process that owns it.
std::string ControlText(HWND control)
{
    char text[2100] = "";
    SendMessageA(control, WM_GETTEXT, sizeof text, (LPARAM)text);
    return text;
}

// Types `path` into the process's file dialog of that caption and presses OK.
bool AnswerFileDialog(DWORD process, const std::string& caption, const std::string& path)
{
    HWND name = 0;
    HWND dialog = WaitForDialogOf(process, [&](HWND window) {
        name = GetDlgItem(window, 0x47C);  // the name box
        if (!name)
            name = GetDlgItem(window, 0x480);
        return WindowText(window) == caption && name;
    });
    if (!dialog)
        return false;
    SendMessageA(name, WM_SETTEXT, 0, (LPARAM)path.c_str());
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return WaitUntil([&] { return !IsWindow(dialog); });
}

// The contact record of a contact file: a field's text, by its order in
// ContactFields.
std::string RecordField(const std::string& file, int record, int field)
{
    static const size_t offsets[] = {offsetof(JobContactRecord, contactName), offsetof(JobContactRecord, position),
                                     offsetof(JobContactRecord, company), offsetof(JobContactRecord, street),
                                     offsetof(JobContactRecord, cityStateZip)};
    size_t at = CONTACT_HEADER_SIZE + (size_t)record * CONTACT_RECORD_SIZE + offsets[field];
    return at < file.size() ? std::string(file.c_str() + at) : "(no record)";
}

// The letter view of a running letter program.
HWND LetterView(DWORD process)
{
    HWND frame = FindWindowOfProcess(process, "BRFRAME");
    HWND client = frame ? FindWindowExA(frame, NULL, "MDIClient", NULL) : NULL;
    return client ? FindWindowExA(client, NULL, "BRCHILD", NULL) : NULL;
}

// Enter in the view, Tab first unless the contact section is selected, until
// its dialog is up; Cancel closes each other section's dialog.
HWND OpenContactSectionDialog(DWORD process, HWND view, bool selected)
{
    for (int step = 0; step < 12; step++) {
        if (step > 0 || !selected)
            PostMessageA(view, WM_KEYDOWN, VK_TAB, 0);
        PostMessageA(view, WM_KEYDOWN, VK_RETURN, 0);
        HWND shown = WaitForDialogOf(process, [](HWND) { return true; }, 5000);
        if (!shown || WindowText(shown) == "Contact Name & Address")
            return shown;
        PostMessageA(shown, WM_COMMAND, IDCANCEL, 0);
        WaitUntil([&] { return !IsWindow(shown); }, 5000);
    }
    return 0;
}

// Contact_Data, from the contact section's Import button, moved on to the
// `n`th contact; the fields it shows then.
HWND ShowImportedContact(DWORD process, HWND view, int n, std::vector<std::string>& shown, bool selected)
{
    HWND section = OpenContactSectionDialog(process, view, selected);
    if (!section)
        return 0;
    PostMessageA(section, WM_COMMAND, MAKEWPARAM(LetterSectionImport, BN_CLICKED), 0);
    HWND data = WaitForDialogCaption(process, "Import Contact Data");
    if (!data)
        return 0;
    for (int k = 1; k < n; k++)
        PostMessageA(data, WM_COMMAND, MAKEWPARAM(ImportNext, BN_CLICKED), 0);
    char number[16];
    snprintf(number, sizeof number, "%2d of %2d", n, 3);
    WaitUntil([&] { return ControlText(GetDlgItem(data, ImportNumber)) == number; }, 5000);
    shown.clear();
    for (const ContactField& f : ContactFields)
        shown.push_back(ControlText(GetDlgItem(data, f.importControl)));
    return data;
}

std::vector<std::string> ContactOf(int n, int changedField = -1, const char* changedText = "")
{
    std::vector<std::string> fields(Contacts[n - 1], Contacts[n - 1] + 5);
    if (changedField >= 0)
        fields[changedField] = changedText;
    return fields;
}

}  // namespace

// Contabs32 saves three contacts through its own form and commands;
// Lettrix32 imports the file, takes contact 2 into a new letter and saves it
// (brl_file.py's "contact" check reads that letter afterwards). Contabs32
// then saves the file again while Lettrix32 holds its import: both run on,
// the import keeps what it read, and a new import reads the new file.
TEST_F(LauncherProcesses, TheContactFileAcrossThePrograms)
{
    ASSERT_EQ(FindWindowA("JobcontactClass", NULL), (HWND)0) << "a contact program is running";
    std::string files = MakeScratchFolder("contact-letter");
    std::string contactFile = files + "\\contacts.brd", letterFile = files + "\\letter.brl";
    std::string dist = DistFolder();

    ProgramRun contacts = StartProgram(dist + "\\Contabs32.exe", "", dist);
    ASSERT_TRUE(contacts.started);
    HWND main = WaitForWindowOfProcess(contacts, "JobcontactClass", 30000);
    ASSERT_NE(main, (HWND)0);
    HWND choice = WaitForDialogOf(contacts.info.dwProcessId, [](HWND) { return true; });
    ASSERT_NE(choice, (HWND)0);
    PostMessageA(choice, WM_COMMAND, MAKEWPARAM(ContactChoiceOk, BN_CLICKED), 0);
    HWND form = 0;
    ASSERT_TRUE(WaitUntil([&] { return (form = FindWindowExA(main, NULL, "#32770", NULL)) != NULL; }));
    for (int n = 1; n <= 3; n++) {
        if (n > 1)
            PostMessageA(main, WM_COMMAND, ContactNew, 0);
        char caption[64];
        snprintf(caption, sizeof caption, "Huntlog Manager - [untitled.brd] - (%2d of %2d)", n, n);
        ASSERT_TRUE(WaitUntil([&] { return WindowText(main) == caption; })) << WindowText(main);
        for (int f = 0; f < 5; f++)
            SendMessageA(GetDlgItem(form, ContactFields[f].formControl), WM_SETTEXT, 0, (LPARAM)Contacts[n - 1][f]);
    }
    PostMessageA(main, WM_COMMAND, ContactSave, 0);
    ASSERT_TRUE(AnswerFileDialog(contacts.info.dwProcessId, "Save Job Contact file As:", contactFile));
    const size_t threeContacts = CONTACT_HEADER_SIZE + 3 * CONTACT_RECORD_SIZE;
    ASSERT_TRUE(WaitUntil([&] { return ReadWholeFile(contactFile).size() == threeContacts; }));
    EXPECT_EQ("Huntlog Manager - [contacts.brd] - ( 3 of  3)", WindowText(main));
    std::string saved = ReadWholeFile(contactFile);
    for (int n = 1; n <= 3; n++)
        for (int f = 0; f < 5; f++)
            EXPECT_EQ(Contacts[n - 1][f], RecordField(saved, n - 1, f))
                << "contact " << n << " " << ContactFields[f].name;

    // A new application letter in Lettrix32; File > Import Contact reads the
    // file the contact program still has open in its window.
    ProgramRun letters = StartProgram(dist + "\\Lettrix32.exe", "", dist);
    ASSERT_TRUE(letters.started);
    DWORD letterProcess = letters.info.dwProcessId;
    HWND newLetter = WaitForDialogOf(
        letterProcess, [](HWND dialog) { return GetDlgItem(dialog, LetterKindApplication) != NULL; }, 30000);
    ASSERT_NE(newLetter, (HWND)0);
    SendMessageA(GetDlgItem(newLetter, LetterKindApplication), BM_CLICK, 0, 0);
    PostMessageA(newLetter, WM_COMMAND, MAKEWPARAM(LetterDialogOk, BN_CLICKED), 0);
    HWND view = 0;
    ASSERT_TRUE(WaitUntil([&] { return (view = LetterView(letterProcess)) != NULL; }));
    HWND frame = FindWindowOfProcess(letterProcess, "BRFRAME");
    WaitForInputIdle(letters.info.hProcess, 10000);
    PostMessageA(frame, WM_COMMAND, LetterImportContact, 0);
    ASSERT_TRUE(AnswerFileDialog(letterProcess, "Select a Job Contact File to import:", contactFile));

    // Contact 2 into the letter's contact section, then Save As.
    std::vector<std::string> shown;
    HWND data = ShowImportedContact(letterProcess, view, 2, shown, false);
    ASSERT_NE(data, (HWND)0);
    EXPECT_EQ(ContactOf(2), shown) << "Contact_Data shows contact 2";
    PostMessageA(data, WM_COMMAND, MAKEWPARAM(ImportOk, BN_CLICKED), 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(data); }));
    PostMessageA(frame, WM_COMMAND, LetterSave, 0);
    ASSERT_TRUE(AnswerFileDialog(letterProcess, "Save Quillon Letter file As:", letterFile));
    ASSERT_TRUE(WaitUntil([&] { return !ReadWholeFile(letterFile).empty(); }));
    Sleep(500);
    std::string letter = ReadWholeFile(letterFile);

    // Contabs32 changes contact 2's company and saves over the imported file.
    PostMessageA(main, WM_COMMAND, ContactPrevious, 0);
    ASSERT_TRUE(WaitUntil([&] { return WindowText(main) == "Huntlog Manager - [contacts.brd] - ( 2 of  3)"; }))
        << WindowText(main);
    SendMessageA(GetDlgItem(form, ContactFields[2].formControl), WM_SETTEXT, 0, (LPARAM) "Larkspur Instruments Ltd");
    PostMessageA(main, WM_COMMAND, ContactSave, 0);
    EXPECT_TRUE(WaitUntil([&] { return RecordField(ReadWholeFile(contactFile), 1, 2) == "Larkspur Instruments Ltd"; }))
        << "the second save went through";
    saved = ReadWholeFile(contactFile);
    EXPECT_EQ(threeContacts, saved.size());
    for (int n = 1; n <= 3; n++)
        for (int f = 0; f < 5; f++)
            EXPECT_EQ(ContactOf(n, n == 2 ? 2 : -1, "Larkspur Instruments Ltd")[f], RecordField(saved, n - 1, f))
                << "contact " << n << " " << ContactFields[f].name;

    // Lettrix32 runs on with what it read at the import; its letter is as saved.
    ASSERT_EQ((DWORD)WAIT_TIMEOUT, WaitForSingleObject(letters.info.hProcess, 0));
    data = ShowImportedContact(letterProcess, view, 2, shown, true);
    ASSERT_NE(data, (HWND)0);
    EXPECT_EQ(ContactOf(2), shown) << "read once, at the import";
    PostMessageA(data, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(data); }));
    EXPECT_EQ(letter, ReadWholeFile(letterFile));

    // A new import reads the new file.
    PostMessageA(frame, WM_COMMAND, LetterImportContact, 0);
    ASSERT_TRUE(AnswerFileDialog(letterProcess, "Select a Job Contact File to import:", contactFile));
    data = ShowImportedContact(letterProcess, view, 2, shown, true);
    ASSERT_NE(data, (HWND)0);
    EXPECT_EQ(ContactOf(2, 2, "Larkspur Instruments Ltd"), shown);
    PostMessageA(data, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(data); }));

    // Neither has anything left to save: each ends at once with code 0.
    for (ProgramRun* run : {&letters, &contacts}) {
        HWND window = FindWindowOfProcess(run->info.dwProcessId, run == &letters ? "BRFRAME" : "JobcontactClass");
        PostMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(0u, WaitForExit(*run, 20000));
    }
    EXPECT_EQ(letter, ReadWholeFile(letterFile));
}
