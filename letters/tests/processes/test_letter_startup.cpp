// What the New Letter dialog at start-up and from the menu leads to, through
// the real LettersMain and its message loop. The program runs in a copy of
// this test (its own process, so that its frame is the only one); the copy
// answers the dialogs, looks at the frame once the loop idles, writes what
// it saw and closes.
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include "process_helpers.h"
#include "letter_app.h"
#include "letter_document.h"
#include "letter_ids.h"
#include "frame_menu_helpers.h"
#include "spelling.h"

namespace {

std::string g_Scenario;  // "cancel", "five letters", "save", "version" or "added word"
std::ostringstream g_Seen;
// Polls in a row that found no dialog. It goes back to 0 when a dialog is answered and when Idle
// is called.
int g_QuietPolls;
// Makes the request for a letter beyond the last slot happen once; without it Idle would ask again
// and again and not reach its notes.
int g_RefusalAsked;
HHOOK g_Hook;
// Filled by RunScenario in the parent process, unlike the values above, which serve the copy.
std::string g_CustomWordsLeft;  // qcustom.dic after a run

struct FoundDialog {
    HWND window;
};
BOOL CALLBACK FindDialog(HWND window, LPARAM lParam)
{
    char name[32] = "";
    GetClassNameA(window, name, sizeof name);
    if (strcmp(name, "#32770") == 0) {  // a modal dialog shows only once the loop idles
        ((FoundDialog*)lParam)->window = window;
        return FALSE;
    }
    return TRUE;
}

// Every item of the menu, and which of them are usable.
void NoteUsableItems()
{
    // The usable commands are written in the order of this table, not by number, so the expected
    // strings depend on it: 110 comes before 109.
    static const int items[] = {CMD_NEW, CMD_OPEN, CMD_CLOSE, CMD_SAVE, CMD_SAVE_AS, CMD_PRINT,
                                CMD_PRINTER_SETUP, CMD_EXPORT, CMD_IMPORT_CONTACT, CMD_SEND, CMD_EXIT,
                                CMD_UNDO, CMD_CUT, CMD_COPY, CMD_PASTE, CMD_FIND, CMD_REPLACE, CMD_ZOOM_FULL,
                                CMD_ZOOM_75, CMD_ZOOM_50, CMD_ZOOM_25, CMD_ADD_SECTION, CMD_FONTS,
                                CMD_LETTERHEAD_STYLE, CMD_PAGE_SETUP, CMD_SPELLING, CMD_GLOSSARY,
                                CMD_TOOLBAR, CMD_GO_CONTACTS, CMD_GO_RESUME, CMD_GO_WORDPAD, CMD_CASCADE,
                                CMD_TILE, CMD_ARRANGE_ICONS, CMD_CLOSE_ALL, CMD_HELP_CONTENTS,
                                CMD_EXPERT_CONTENTS, CMD_ABOUT};
    g_Seen << "usable";
    for (int command : items)
        if (!IsGreyed(command))
            g_Seen << " " << command;
    g_Seen << "\n";
}

void NoteFrame()
{
    char caption[256] = "";
    GetWindowTextA(g_FrameWindow, caption, sizeof caption);
    g_Seen << "letters " << g_DocumentTable.count << "\n";
    LetterDocument* doc = ActiveLetterDocument();
    if (doc)
        g_Seen << "active " << doc->title << ", kind " << doc->header->letterKind << "\n";
    NoteUsableItems();
}

void AnswerNewLetter(HWND dialog, int from)
{
    g_Seen << "new letter from " << (from ? "menu" : "start") << ", open existing "
           << (IsWindowEnabled(GetDlgItem(dialog, IDC_KIND_OPEN_EXISTING)) ? "enabled" : "disabled") << "\n";
    // Every other scenario cancels the dialog and so goes on without a letter.
    if (g_Scenario != "five letters" && g_Scenario != "save") {
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_DLG_CANCEL, BN_CLICKED),
                     (LPARAM)GetDlgItem(dialog, IDC_DLG_CANCEL));
        return;
    }
    // The kind is clicked at once, while OK is posted: the dialog's own loop takes it after the
    // hook has returned, with the choice already made.
    SendDlgItemMessageA(dialog, IDC_KIND_APPLICATION, BM_CLICK, 0, 0);
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_DLG_OK, BN_CLICKED), (LPARAM)GetDlgItem(dialog, IDC_DLG_OK));
}

void AnswerDialog(HWND dialog)
{
    // The New Letter dialog is known by its Open Existing control; whatever lacks it is treated as
    // a message box.
    if (!GetDlgItem(dialog, IDC_KIND_OPEN_EXISTING)) {  // a message box
        char text[256] = "";
        GetDlgItemTextA(dialog, 0xFFFF, text, sizeof text);
        g_Seen << "message " << text << "\n";
        int button = GetDlgItem(dialog, IDNO) ? IDNO : IDOK;
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), (LPARAM)GetDlgItem(dialog, button));
        return;
    }
    // No letter open means that the dialog comes from the start, otherwise from the menu.
    AnswerNewLetter(dialog, g_DocumentTable.count > 0);
}

// Once the loop idles: the next step of the scenario (0), or the notes and
// the end (1; the polls stop, so that the loop can see its quit message).
int Idle()
{
    // The start has made the first letter, so each idle period adds one until all slots are taken.
    // The next period asks for one more, which is refused, and the one after that writes the
    // notes.
    if (g_Scenario == "five letters" && g_DocumentTable.count < DOCUMENT_SLOTS && g_DocumentTable.count > 0) {
        PostMessageA(g_FrameWindow, WM_COMMAND, CMD_NEW, 0);
        return 0;
    }
    if (g_Scenario == "five letters" && !g_RefusalAsked) {
        g_RefusalAsked = 1;
        PostMessageA(g_FrameWindow, WM_COMMAND, CMD_NEW, 0);
        return 0;
    }
    if (g_Scenario == "added word") {
        g_Seen << "added " << AddToCustomDictionary("quillonese") << "\n";
        PostMessageA(g_FrameWindow, WM_COMMAND, CMD_EXIT, 0);
        return 1;
    }
    if (g_Scenario == "version") {
        char item[64] = "";
        GetMenuStringA(g_FrameMenu, CMD_GO_WORDPAD, item, sizeof item, MF_BYCOMMAND);
        // The part after the last backslash is noted, so the expected text does not depend on the
        // scratch folder.
        g_Seen << "nt " << g_WindowsNT << ", item 604 " << item << ", help " << strrchr(g_HelpFilePath, '\\') + 1
               << ", expert " << strrchr(g_ExpertFilePath, '\\') + 1 << "\n";
        PostMessageA(g_FrameWindow, WM_CLOSE, 0, 0);
        return 1;
    }
    NoteFrame();
    if (g_Scenario == "save") {
        const char* path = getenv("BRIVANT_SAVE_PATH");
        LetterDocument* doc = ActiveLetterDocument();
        // The new path goes into the document first, as SaveLetterFile is given nothing but the
        // document.
        if (doc)
            CopyText(doc->path, path, sizeof doc->path);
        g_Seen << "saved " << (doc && SaveLetterFile(doc)) << "\n";
    }
    // No poll follows this close, so a save question would stay unanswered and the parent's wait
    // would run out.
    PostMessageA(g_FrameWindow, WM_CLOSE, 0, 0);
    return 1;
}

// A message hook that keeps itself going with one WM_APP thread message: each poll looks, acts,
// sleeps and posts the next. Dialog loops fetch thread messages too, so polling goes on while a
// dialog is up. Checking for PM_REMOVE keeps a message that was merely peeked at from counting
// twice.
LRESULT CALLBACK Poll(int code, WPARAM wParam, LPARAM lParam)
{
    MSG* msg = (MSG*)lParam;
    if (code == HC_ACTION && wParam == PM_REMOVE && msg->hwnd == NULL && msg->message == WM_APP) {
        FoundDialog found = {NULL};
        EnumThreadWindows(GetCurrentThreadId(), FindDialog, (LPARAM)&found);
        // The message's lParam carries the dialog seen by the previous poll. A new dialog differs
        // from it and is answered; the next poll carries that window and leaves it alone until it
        // has closed.
        if (found.window && (HWND)msg->lParam != found.window) {
            g_QuietPolls = 0;
            AnswerDialog(found.window);
        } else if (!found.window && g_FrameWindow && ++g_QuietPolls == 20) {
            // Twenty quiet polls with 10 ms between them, about 200 ms, count as idle, which gives
            // a posted command time to bring up its dialog.
            g_QuietPolls = 0;
            // Windows hands out the quit message only when no posted message is waiting, so
            // another poll in the queue would keep holding it back.
            if (Idle())
                return CallNextHookEx(g_Hook, code, wParam, lParam);
        }
        Sleep(10);
        PostThreadMessageA(GetCurrentThreadId(), WM_APP, 0, (LPARAM)found.window);
    }
    return CallNextHookEx(g_Hook, code, wParam, lParam);
}

// Runs one scenario in a fresh program folder and returns what the copy wrote, with its exit code
// as the last line. A copy that wrote nothing gives the code line alone.
std::string RunScenario(const char* scenario, const std::string& savePath = "",
                        const char* exeName = "letter_startup_child.exe")
{
    std::string folder = ProgramFolderWith("letter-startup", "Lettrix32.exe",
                                           {"SPELL.dic", "spell.tab", "ram.dic", "qcustom.dic"}, "Lettrix32.exe");
    SetEnvironmentVariableA("BRIVANT_LETTER_SCENARIO", scenario);
    SetEnvironmentVariableA("BRIVANT_SAVE_PATH", savePath.c_str());
    ProgramRun run = StartCopyOfThisTest(folder, exeName, "LetterStartupInside.*");
    SetEnvironmentVariableA("BRIVANT_LETTER_SCENARIO", NULL);
    SetEnvironmentVariableA("BRIVANT_SAVE_PATH", NULL);
    if (!run.started)
        return "not started";
    // The notes and the dictionary are read after the exit, since the copy writes its notes as its
    // last step.
    DWORD code = WaitForExit(run, 90000);
    std::ifstream file(folder + "\\letter-startup-seen.txt");
    std::stringstream seen;
    seen << file.rdbuf();
    std::ifstream custom(folder + "\\qcustom.dic", std::ios::binary);
    std::stringstream words;
    words << custom.rdbuf();
    g_CustomWordsLeft = words.str();
    return seen.str() + "code " + std::to_string(code) + "\n";
}

}  // namespace

TEST(LetterStartupInside, StartAnswerAndReport)
{
    // In an ordinary run of all tests the variable is absent and this test skips itself; it does
    // its work in the copy that RunScenario starts.
    const char* scenario = getenv("BRIVANT_LETTER_SCENARIO");
    if (!scenario)
        GTEST_SKIP() << "run by LetterStartup tests";
    g_Scenario = scenario;
    int code = RunMainWatched(LettersMain, Poll, &g_Hook);
    g_Seen << "exit " << code << "\n";
    // The same file name and folder that RunScenario reads from; the two must change together.
    std::ofstream(TestProgramFolder() + "\\letter-startup-seen.txt") << g_Seen.str();
}

TEST(LetterStartup, CancelInTheFirstNewLetterLeavesTheUsableItems)
{
    EXPECT_EQ("new letter from start, open existing enabled\n"
              "letters 0\n"
              "usable 101 102 110 109 601 602 604 901 902 915\n"
              "exit 0\ncode 0\n",
              RunScenario("cancel"));
}

// Wine's own mail library offers no user interface: Send (111) stays greyed.
TEST(LetterStartup, NewLetterFromTheMenuUntilTheSixthIsRefused)
{
    // One letter from the start and four from the menu fill the five slots, and the sixth request
    // gives the message in place of a dialog.
    EXPECT_EQ("new letter from start, open existing enabled\n"
              "new letter from menu, open existing disabled\n"
              "new letter from menu, open existing disabled\n"
              "new letter from menu, open existing disabled\n"
              "new letter from menu, open existing disabled\n"
              "message No more files can be opened.\n"
              "letters 5\n"
              "active Letter5.brl, kind 1\n"
              "usable 101 102 103 104 105 106 107 108 110 109 205 206 301 302 303 304 401 402 403 406 501 "
              "502 503 601 602 604 7001 7002 7003 7004 901 902 915\n"
              "exit 0\ncode 0\n",
              RunScenario("five letters"));
}

// The Windows version is decided per program name (Wine's AppDefaults): the
// copy runs under a name of its own for each platform.
TEST(LetterStartup, TheWindowsVersionNamesTheHelpFilesAndTheWordPadItem)
{
    struct Case {
        const char* exeName;
        const char* version;
        const char* seen;
    } cases[] = {
        {"letters_nt.exe", NULL, "nt 1, item 604 &Write, help hql.hlp, expert eql.hlp\n"},
        {"letters_95.exe", "win95", "nt 0, item 604 &WordPad, help hql95.hlp, expert eql95.hlp\n"},
    };
    for (const Case& c : cases) {
        if (c.version) {
            // Set before the copy starts, since the version is looked up under the program's name.
            ASSERT_TRUE(SetWindowsVersionOf(c.exeName, c.version)) << c.exeName;
        }
        std::string expected = std::string("new letter from start, open existing enabled\n") + c.seen + "exit 0\ncode 0\n";
        EXPECT_EQ(expected, RunScenario("version", "", c.exeName)) << c.exeName;
        if (c.version)
            SetWindowsVersionOf(c.exeName, NULL);
    }
}

TEST(LetterStartup, ExitWritesAnAddedWordToTheCustomDictionary)
{
    EXPECT_EQ("new letter from start, open existing enabled\nadded 1\nexit 0\ncode 0\n", RunScenario("added word"));
    // Read from the value RunScenario stored after the copy had ended, so it shows what the exit
    // left on the disk.
    EXPECT_NE(std::string::npos, g_CustomWordsLeft.find("quillonese")) << g_CustomWordsLeft;
}
