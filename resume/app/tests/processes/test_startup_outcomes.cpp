// What the New Resume dialog at start-up leads to, through the real ResumeMain
// and its message loop. The program runs in a copy of this test (its own
// process, so that its frame is the only one); the copy answers the dialogs,
// looks at the frame once the loop idles, writes what it saw and closes.
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include "process_helpers.h"
#include "frame.h"
#include "document_table.h"
#include "resume_records.h"
#include "resource_ids.h"

namespace {

std::string g_Scenario;  // "open then cancel" or "targeted"
std::ostringstream g_Seen;
int g_OpenDialogSeen;
int g_QuietPolls;
HHOOK g_Hook;

int Greyed(int command)
{
    return (GetMenuState(GetMenu(g_FrameWindow), command, MF_BYCOMMAND) & MF_GRAYED) ? 1 : 0;
}

struct FoundDialog {
    HWND window;
};
BOOL CALLBACK FindDialog(HWND window, LPARAM lParam)
{
    char name[32] = "";
    GetClassNameA(window, name, sizeof name);
    if (strcmp(name, "#32770") == 0) {
        ((FoundDialog*)lParam)->window = window;
        return FALSE;
    }
    return TRUE;
}

// The state of the frame once start-up is over.
void NoteFrame()
{
    ResumeDocument* doc = ActiveResumeDocument();
    HWND client = FindWindowExA(g_FrameWindow, NULL, "MDIClient", NULL);
    g_Seen << "open dialog " << g_OpenDialogSeen << "\n"
           << "documents " << g_DocumentTable.count << ", views "
           << (FindWindowExA(client, NULL, "BRCHILD", NULL) ? 1 : 0) << "\n"
           << "document commands grey " << (Greyed(CMD_SAVE) && Greyed(CMD_CLOSE) && Greyed(CMD_PRINT)) << "\n"
           << "new and open grey " << (Greyed(CMD_NEW) || Greyed(CMD_OPEN)) << "\n";
    if (doc)
        g_Seen << "active " << doc->path << " titled " << WindowText(doc->view) << ", type " << doc->header->resumeType
               << "\n";
    g_Seen << "frame " << WindowText(g_FrameWindow) << "\n";
}

// Each poll looks for a dialog to answer; after some quiet polls in the main
// loop it notes the frame and closes it.
LRESULT CALLBACK Poll(int code, WPARAM wParam, LPARAM lParam)
{
    MSG* msg = (MSG*)lParam;
    if (code == HC_ACTION && wParam == PM_REMOVE && msg->hwnd == NULL && msg->message == WM_APP) {
        FoundDialog found = {NULL};
        EnumThreadWindows(GetCurrentThreadId(), FindDialog, (LPARAM)&found);
        if (found.window && (HWND)msg->lParam != found.window) {
            g_QuietPolls = 0;
            if (WindowText(found.window) == "New Resume") {
                int choice = g_Scenario == "targeted" ? IDC_TYPE_TARGETED : IDC_TYPE_OPEN_EXISTING;
                SendDlgItemMessageA(found.window, choice, BM_CLICK, 0, 0);
                PostMessageA(found.window, WM_COMMAND, MAKEWPARAM(IDC_DLG_OK, BN_CLICKED),
                             (LPARAM)GetDlgItem(found.window, IDC_DLG_OK));
            } else {
                g_OpenDialogSeen = 1;
                PostMessageA(found.window, WM_COMMAND, IDCANCEL, 0);
            }
        } else if (!found.window && g_FrameWindow && ++g_QuietPolls == 20) {
            NoteFrame();
            PostMessageA(g_FrameWindow, WM_CLOSE, 0, 0);
            return CallNextHookEx(g_Hook, code, wParam, lParam);
        }
        Sleep(10);
        PostThreadMessageA(GetCurrentThreadId(), WM_APP, 0, (LPARAM)found.window);
    }
    return CallNextHookEx(g_Hook, code, wParam, lParam);
}

}  // namespace

TEST(StartupOutcomeInside, StartAnswerAndReport)
{
    const char* scenario = getenv("BRIVANT_STARTUP_SCENARIO");
    if (!scenario)
        GTEST_SKIP() << "run by StartupOutcomes.NewResumeDialogChoices";
    g_Scenario = scenario;
    int code = RunMainWatched(ResumeMain, Poll, &g_Hook);
    g_Seen << "exit " << code << "\n";
    std::ofstream(TestProgramFolder() + "\\startup-seen.txt") << g_Seen.str();
}

TEST(StartupOutcomes, NewResumeDialogChoices)
{
    struct Case {
        const char* scenario;
        const char* seen;
    } cases[] = {
        {"open then cancel",
         "open dialog 1\ndocuments 0, views 0\ndocument commands grey 1\nnew and open grey 0\n"
         "frame Profolio\nexit 0\n"},
        {"targeted",
         "open dialog 0\ndocuments 1, views 1\ndocument commands grey 0\nnew and open grey 0\n"
         "active Resume1.brr titled Resume1.brr, type 2\nframe Profolio - [Resume1.brr]\nexit 0\n"},
    };
    for (const Case& c : cases) {
        std::string folder = ProgramFolderWith("startup", "Cvkit32.exe", AllFiles());
        SetEnvironmentVariableA("BRIVANT_STARTUP_SCENARIO", c.scenario);
        ProgramRun run = StartCopyOfThisTest(folder, "startup_child.exe", "StartupOutcomeInside.*");
        SetEnvironmentVariableA("BRIVANT_STARTUP_SCENARIO", NULL);
        ASSERT_TRUE(run.started);
        EXPECT_EQ(0u, WaitForExit(run, 60000)) << c.scenario;
        std::ifstream file(folder + "\\startup-seen.txt");
        std::stringstream seen;
        seen << file.rdbuf();
        EXPECT_EQ(c.seen, seen.str()) << c.scenario;
    }
}
