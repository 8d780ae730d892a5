// The launcher's window: start-up without a picture, its sounds, the typed
// character, help, where it opens and the programs it starts.
#include "launcher_fixture.h"
#include "process_helpers.h"

namespace {

std::string TestFolderFile(const char* name)
{
    return TestProgramFolder() + "\\" + name;
}

void SetF1(bool down)
{
    // Only the entry for F1 changes; the others are written back as they were read. The high bit,
    // 0x80, marks a key as down in the calling thread's key table.
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_F1] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

// Tests the condition before each round of 50 ms and once more after the last, so a condition that
// already holds returns at once and one met in the final round still counts. Time is counted in
// rounds, 300 for the default, not read from a clock.
template <class F>
bool PumpUntil(F done, DWORD milliseconds = 15000)
{
    for (DWORD waited = 0; waited < milliseconds; waited += 50) {
        if (done())
            return true;
        PumpMessages(50);
    }
    return done();
}

}  // namespace

TEST_F(LauncherWindow, AMissingButtonBitmapEndsStartUpSilently)
{
    UseResourceModule("test_launcher_no_buttqld.dll");
    AnswerDialogs({});
    EXPECT_EQ(Open(), (HWND)0);
    PumpMessages(200);
    // The search covers the whole desktop, so no other launcher may be running during the test.
    EXPECT_EQ(FindWindowA(LAUNCHER_CLASS, NULL), (HWND)0);
    EXPECT_TRUE(g_DialogDriver.seen.empty());
    EXPECT_TRUE(g_SoundsAsked.empty());
}

// The failure is told once, from outside the paint, however often the
// window paints meanwhile; the window shows its black background.
TEST_F(LauncherWindow, AMissingPictureIsToldOnceAndTheWindowPaintsBlack)
{
    UseResourceModule("test_launcher_no_mainpic.dll");
    // The answer must be ready before the window opens, since the message comes up while the
    // messages are pumped below.
    AnswerDialogs({{IDOK}});
    ASSERT_NE(Open(), (HWND)0);
    PumpMessages(500);
    for (int i = 0; i < 3; i++) {
        // RDW_UPDATENOW paints before the call returns, so the window paints three more times
        // after the message was answered, and the count below must still be one.
        RedrawWindow(g_FrameWindow, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        PumpMessages(200);
    }
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ("Low Memory - Unable to load background", g_DialogDriver.seen[0].text);
    EXPECT_EQ(LAUNCHER_TITLE, g_DialogDriver.seen[0].caption);
    HDC dc = GetDC(g_FrameWindow);
    // The second point lies inside button 1, so the button area must be black as well as the bare
    // background.
    for (POINT p : {POINT{100, 100}, POINT{520, 130}, POINT{630, 430}})
        EXPECT_EQ(RGB(0, 0, 0), GetPixel(dc, p.x, p.y)) << p.x << "," << p.y;
    ReleaseDC(g_FrameWindow, dc);
}

TEST_F(LauncherWindow, SoundsAtStartAtEachPressOnWelcomeAndStoppedOnExitAndClose)
{
    // Each case gets a window of its own, and its list starts with the sound of the opening. The
    // high word of a WM_COMMAND wParam tells the source: 0 for a menu, 1 for an accelerator, other
    // values for a control's notice. That is why the same command with 2 adds no sound.
    struct Case {
        const char* what;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        std::vector<std::string> sounds;  // asked for since the window opened
        bool closes;
    } cases[] = {
        {"a press outside the buttons", WM_LBUTTONDOWN, 0, MAKELPARAM(20, 20), {"sounder.wav", "stop.wav"}, false},
        {"a release", WM_LBUTTONUP, 0, MAKELPARAM(20, 20), {"sounder.wav"}, false},
        {"File > Welcome", WM_COMMAND, CMD_WELCOME, 0, {"sounder.wav", "sounder.wav"}, false},
        {"the Welcome accelerator's notice", WM_COMMAND, MAKEWPARAM(CMD_WELCOME, 1), 0,
         {"sounder.wav", "sounder.wav"}, false},
        {"a control's notice is no command", WM_COMMAND, MAKEWPARAM(CMD_WELCOME, 2), 0, {"sounder.wav"}, false},
        {"File > Exit", WM_COMMAND, CMD_EXIT, 0, {"sounder.wav", "(stop)"}, true},
        {"the close box", WM_CLOSE, 0, 0, {"sounder.wav", "(stop)"}, true},
    };
    for (const Case& c : cases) {
        // Cleared before Open, unlike in the other tests, because the opening sound belongs to the
        // expected list.
        g_SoundsAsked.clear();
        HWND window = Open();
        ASSERT_NE(window, (HWND)0) << c.what;
        SendMessageA(window, c.message, c.wParam, c.lParam);
        EXPECT_EQ(c.sounds, g_SoundsAsked) << c.what;
        EXPECT_EQ(c.closes, !IsWindow(window)) << c.what;
        // Closing must also release the button bitmaps, set their handles to 0 and post WM_QUIT
        // with exit code 0.
        if (c.closes) {
            for (int i = 0; i < 3; i++)
                EXPECT_EQ((HBITMAP)0, g_ButtonBitmaps[i][0]) << c.what;
            MSG quit;
            // PM_REMOVE takes the quit message out of the thread's queue, where it would otherwise
            // end a later message loop.
            EXPECT_TRUE(PeekMessageA(&quit, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) << c.what;
            EXPECT_EQ(0u, quit.wParam);
        } else {
            // The cases that leave the window open close it here, so that the next one starts
            // without it.
            DestroyWindow(window);
        }
        PumpMessages();
    }
}

TEST_F(LauncherWindow, ATypedCharacterOnlyBeeps)
{
    ASSERT_NE(Open(), (HWND)0);
    // Drops the opening sound, so any sound left at the end came from a character.
    g_SoundsAsked.clear();
    for (char c : {'a', ' ', '\r'})
        SendMessageA(g_FrameWindow, WM_CHAR, (WPARAM)c, 1);
    // One beep of type 0 for each of the three characters; space and Enter are no exception.
    EXPECT_EQ(std::vector<UINT>({0, 0, 0}), g_BeepsAsked);
    EXPECT_TRUE(g_SoundsAsked.empty());
    EXPECT_TRUE(g_HelpAsked.empty());
    EXPECT_TRUE(IsWindow(g_FrameWindow));
}

// Help and Expert open the "95" files of the program folder on every
// platform; F1 held while a menu is idle opens help once per press.
TEST_F(LauncherWindow, HelpCommandsAndF1OpenTheFilesAtTheirContexts)
{
    ASSERT_NE(Open(), (HWND)0);
    const std::string help = TestFolderFile("hla95.hlp"), expert = TestFolderFile("ela95.hlp");
    // Compared after the help commands, to show that the files are reached by full path and not by
    // a change of folder.
    char folderBefore[MAX_PATH];
    GetCurrentDirectoryA(sizeof folderBefore, folderBefore);
    struct Case {
        int command;
        std::string file;
        ULONG_PTR context;
    } cases[] = {{CMD_HELP, help, 1}, {CMD_HELP_KEY, help, 1}, {CMD_EXPERT, expert, 2}};
    // Each command must make exactly one help call, owned by the main window, with context 1 for
    // help and 2 for Expert.
    for (const Case& c : cases) {
        g_HelpAsked.clear();
        SendMessageA(g_FrameWindow, WM_COMMAND, c.command, 0);
        ASSERT_EQ(1u, g_HelpAsked.size()) << c.command;
        EXPECT_EQ(g_FrameWindow, g_HelpAsked[0].window) << c.command;
        EXPECT_EQ(c.file, g_HelpAsked[0].file) << c.command;
        EXPECT_EQ((UINT)HELP_CONTEXT, g_HelpAsked[0].command) << c.command;
        EXPECT_EQ(c.context, g_HelpAsked[0].data) << c.command;
    }
    char folderAfter[MAX_PATH];
    GetCurrentDirectoryA(sizeof folderAfter, folderAfter);
    EXPECT_STREQ(folderBefore, folderAfter) << "no folder change before help";

    g_HelpAsked.clear();
    // The counts run on from step to step: the first press opens one, holding the key adds none,
    // the release adds none, and the second press makes two.
    struct IdleStep {
        bool f1Down;
        size_t helpWindows;  // opened so far
    } steps[] = {{true, 1}, {true, 1}, {false, 1}, {true, 2}, {false, 2}};
    for (const IdleStep& s : steps) {
        // The idle message says nothing of F1, so the key state has to be set before it is sent.
        SetF1(s.f1Down);
        SendMessageA(g_FrameWindow, WM_ENTERIDLE, MSGF_MENU, 0);
        EXPECT_EQ(s.helpWindows, g_HelpAsked.size());
    }
    for (const HelpCall& call : g_HelpAsked) {
        EXPECT_EQ(help, call.file);
        EXPECT_EQ(1u, call.data);
    }
    EXPECT_TRUE(g_SoundsAsked.size() == 1) << "only the welcome sound";
}

// With the help CD in a CD-ROM drive (cd_help_scan.sh puts the probe on P:).
TEST_F(LauncherWindow, TheHelpCdsProbeBecomesTheExpertFile)
{
    if (!getenv("BRIVANT_CD_TEST"))
        GTEST_SKIP() << "needs the CD-ROM drive of cd_help_scan.sh";
    // Sets both paths anew before the window opens; the two commands below must then pass these
    // paths on unchanged.
    SetLauncherHelpFiles(GetModuleHandleA(NULL));
    EXPECT_STREQ("P:\\brvideo\\cda95.hlp", g_ExpertFilePath);
    EXPECT_STREQ("P:\\brvideo\\dda95.hlp", g_HelpFilePath);
    ASSERT_NE(Open(), (HWND)0);
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_EXPERT, 0);
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_HELP, 0);
    ASSERT_EQ(2u, g_HelpAsked.size());
    EXPECT_EQ("P:\\brvideo\\cda95.hlp", g_HelpAsked[0].file);
    EXPECT_EQ("P:\\brvideo\\dda95.hlp", g_HelpAsked[1].file);
}

// Maximised on a screen 640 pixels wide or less (narrow_screen.sh runs this
// on such a desktop), else centred at 640 x 480.
TEST_F(LauncherWindow, MaximisedOnANarrowScreenElseCentred)
{
    int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    // Without this check a wider desktop would take the centred branch and the narrow case would
    // pass untested.
    if (getenv("BRIVANT_NARROW_SCREEN")) {
        ASSERT_EQ(640, width);
    }
    ASSERT_NE(Open(), (HWND)0);
    if (width <= 640) {
        EXPECT_TRUE(IsZoomed(g_FrameWindow));
    } else {
        EXPECT_FALSE(IsZoomed(g_FrameWindow));
        RECT frame;
        GetWindowRect(g_FrameWindow, &frame);
        // On a 1024 x 768 screen the frame starts at 512 - 320 = 192 and 384 - 240 = 144.
        EXPECT_EQ(width / 2 - 320, frame.left);
        EXPECT_EQ(height / 2 - 240, frame.top);
        EXPECT_EQ(640, frame.right - frame.left);
        EXPECT_EQ(480, frame.bottom - frame.top);
    }
    LONG style = GetWindowLongA(g_FrameWindow, GWL_STYLE);
    EXPECT_FALSE(style & WS_THICKFRAME) << "no sizing border";
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    char title[64] = "";
    GetWindowTextA(g_FrameWindow, title, sizeof title);
    EXPECT_STREQ(LAUNCHER_TITLE, title);
}

// The Go commands start the suite's programs by their full path in the
// program folder, which may hold spaces, and bring a running one forward
// instead of starting it again; a missing one is named in a message.
TEST_F(LauncherWindow, TheGoCommandsStartByFullPathOnceOrNameTheMissingProgram)
{
    // A contact program already running would be brought forward and the stub never started.
    ASSERT_EQ(FindWindowA("JobcontactClass", NULL), (HWND)0) << "a contact program is running";
    std::string folder = TestFolderFile("launcher go folder");
    CreateDirectoryA(folder.c_str(), NULL);
    // The stub stands in for the contact program under that program's file name, in a folder whose
    // name holds spaces.
    std::string stub = TestFolderFile("stubs\\test_program_stub.exe");
    ASSERT_TRUE(CopyFileA(stub.c_str(), (folder + "\\Contabs32.exe").c_str(), FALSE));
    // A note left by an earlier run would spoil the count of starts. The resume program is removed
    // as well, so that its command finds nothing to start.
    DeleteFileA((folder + "\\Contabs32.started").c_str());
    DeleteFileA((folder + "\\Cvkit32.exe").c_str());
    ASSERT_NE(Open(false), (HWND)0);
    // From here the Go commands look in the prepared folder; the last line of the test puts the
    // real one back.
    CopyText(g_ProgramFolder, folder.c_str(), sizeof g_ProgramFolder);

    g_SoundsAsked.clear();
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_GO_CONTACTS, 0);
    // The second command may be sent only when the stub's window exists, since a running program
    // is recognised by its window.
    EXPECT_TRUE(PumpUntil([] { return FindWindowA("JobcontactClass", NULL) != NULL; }));
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_GO_CONTACTS, 0);
    // Leaves a wrongly started second copy time to write its note before the file is read.
    PumpMessages(1000);
    std::string notes = ReadWholeFile(folder + "\\Contabs32.started");
    EXPECT_EQ("started\r\n", notes) << "started once, then brought forward";
    EXPECT_EQ(std::vector<std::string>({"stop.wav", "stop.wav"}), g_SoundsAsked);

    // With a window of this class open the command would bring it forward and show no message, so
    // this part is then left out.
    if (!FindWindowA("RBFRAME", NULL)) {
        // The message holds up SendMessageA until it is answered, so the answer is prepared first.
        AnswerDialogs({{IDOK}});
        SendMessageA(g_FrameWindow, WM_COMMAND, CMD_GO_RESUME, 0);
        StopAnsweringDialogs();
        ASSERT_EQ(1u, g_DialogDriver.seen.size());
        EXPECT_EQ("Error Finding Brivant Resume Application", g_DialogDriver.seen[0].text);
        EXPECT_EQ(LAUNCHER_TITLE, g_DialogDriver.seen[0].caption);
        EXPECT_TRUE(IsWindow(g_FrameWindow)) << "the launcher stays open";
    }

    HWND contacts = FindWindowA("JobcontactClass", NULL);
    // Posted, not sent, so the test does not wait on the other process. The loop below gives the
    // window five seconds to go, because one left open would fail the first check of the next run.
    if (contacts)
        PostMessageA(contacts, WM_CLOSE, 0, 0);
    PumpUntil([] { return FindWindowA("JobcontactClass", NULL) == NULL; }, 5000);
    SetProgramFolder(GetModuleHandleA(NULL));
}
