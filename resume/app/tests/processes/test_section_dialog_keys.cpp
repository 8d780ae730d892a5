// The real Cvkit32.exe: a section dialog opened from the keyboard of the page
// view answers Tab, Enter and Escape through the program's own message loop.
#include <gtest/gtest.h>
#include "process_helpers.h"
#include "resource_ids.h"

namespace {

struct Program {
    ProgramRun run;
    DWORD thread = 0;
    HWND view = 0;
};

// A top-level dialog of the process with the caption, waited for.
HWND WaitForDialog(const Program& p, const char* caption, DWORD milliseconds = 10000)
{
    for (DWORD waited = 0; waited < milliseconds; waited += 50) {
        for (HWND w = GetTopWindow(NULL); w; w = GetWindow(w, GW_HWNDNEXT)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            char text[128] = "";
            GetWindowTextA(w, text, sizeof text);
            if (owner == p.run.info.dwProcessId && IsWindowVisible(w) && strcmp(text, caption) == 0)
                return w;
        }
        Sleep(50);
    }
    return NULL;
}

// The control of the program's thread that has the keyboard focus.
HWND Focus(const Program& p)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(p.thread, &info) ? info.hwndFocus : NULL;
}

int FocusedId(const Program& p)
{
    HWND focus = Focus(p);
    char cls[32] = "";
    GetClassNameA(GetParent(focus), cls, sizeof cls);
    if (_stricmp(cls, "ComboBox") == 0)
        focus = GetParent(focus);
    return GetDlgCtrlID(focus);
}

// A key posted to the program's queue as the keyboard would, then a moment
// for its loop to take it.
void Press(HWND window, WORD key)
{
    UINT scan = MapVirtualKeyA(key, 0);
    PostMessageA(window, WM_KEYDOWN, key, MAKELPARAM(1, scan));
    PostMessageA(window, WM_KEYUP, key, MAKELPARAM(1, scan | 0xC000));
    Sleep(400);
}

void Type(HWND window, char c)
{
    PostMessageA(window, WM_CHAR, c, 1);
    Sleep(200);
}

class SectionDialogKeys : public ::testing::Test {
protected:
    Program p;
    void SetUp() override
    {
        ASSERT_EQ(FindWindowA("RBFRAME", NULL), (HWND)0) << "another resume program is running";
        std::string dist = DistFolder();
        p.run = StartProgram(dist + "\\Cvkit32.exe", "", dist);
        ASSERT_TRUE(p.run.started);
        p.thread = p.run.info.dwThreadId;
        HWND question = WaitForDialog(p, "New Resume", 30000);
        ASSERT_NE(question, (HWND)0);
        PostMessageA(GetDlgItem(question, IDC_TYPE_TARGETED), BM_CLICK, 0, 0);
        Sleep(300);
        PostMessageA(question, WM_COMMAND, IDC_DLG_OK, 0);
        for (int i = 0; i < 200 && !p.view; i++) {
            HWND frame = FindWindowOfProcess(p.run.info.dwProcessId, "RBFRAME");
            p.view = FindWindowExA(FindWindowExA(frame, NULL, "MDIClient", NULL), NULL, "BRCHILD", NULL);
            Sleep(50);
        }
        ASSERT_NE(p.view, (HWND)0);
        Sleep(500);
    }
    // Closes the frame, answering No to a save question.
    void TearDown() override
    {
        if (!p.run.started)
            return;
        HWND frame = FindWindowOfProcess(p.run.info.dwProcessId, "RBFRAME");
        PostMessageA(frame, WM_CLOSE, 0, 0);
        for (int i = 0; i < 100 && WaitForSingleObject(p.run.info.hProcess, 100) != WAIT_OBJECT_0; i++) {
            HWND box = FindWindowOfProcess(p.run.info.dwProcessId, "#32770");
            if (box)
                PostMessageA(box, WM_COMMAND, IDNO, 0);
        }
        EXPECT_EQ(WaitForExit(p.run, 10000), 0u);
    }
};

TEST_F(SectionDialogKeys, TabEnterAndEscapeGoThroughTheProgramsLoop)
{
    // Tab selects the name block, Enter opens its dialog.
    Press(p.view, VK_TAB);
    Press(p.view, VK_RETURN);
    HWND name = WaitForDialog(p, "Name & Address");
    ASSERT_NE(name, (HWND)0);
    EXPECT_EQ(IDC_SEC_NAME, FocusedId(p));
    Press(Focus(p), VK_TAB);
    EXPECT_EQ(IDC_SEC_STREET_1, FocusedId(p));
    Press(Focus(p), VK_TAB);
    EXPECT_EQ(IDC_SEC_CITY_1, FocusedId(p));
    Press(Focus(p), VK_RETURN);  // no default button: Enter does nothing
    EXPECT_TRUE(IsWindow(name));
    Press(p.view, VK_RETURN);  // the page view opens nothing meanwhile
    EXPECT_EQ(NULL, WaitForDialog(p, "Job Target", 500));
    Press(Focus(p), VK_ESCAPE);
    EXPECT_FALSE(IsWindow(name)) << "Escape is Cancel";

    // The job target: typed text, Tab to the heading, Enter presses OK.
    Press(p.view, VK_TAB);
    Press(p.view, VK_RETURN);
    HWND target = WaitForDialog(p, "Job Target");
    ASSERT_NE(target, (HWND)0);
    ASSERT_EQ(IDC_SEC_DESCRIPTION, FocusedId(p));
    HWND description = Focus(p);
    Type(description, 'A');
    Press(description, VK_RETURN);
    Type(description, 'B');
    char text[64] = "";
    SendMessageA(description, WM_GETTEXT, sizeof text, (LPARAM)text);  // across processes
    EXPECT_STREQ("A\r\nB", text) << "Enter makes a new line in the description";
    Press(description, VK_TAB);
    EXPECT_EQ(IDC_SEC_HEADING, FocusedId(p));
    Press(Focus(p), VK_RETURN);
    EXPECT_FALSE(IsWindow(target)) << "Enter in the heading presses the default OK";
}

}  // namespace
