// The real Cvkit32.exe: Zodevi Dudovuz chosen in the start-up dialog, its
// steps answered from the keyboard, and the resume it made saved on closing.
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include "process_helpers.h"
#include <dlgs.h>
#include "resource_ids.h"

namespace {

// A visible top-level window of the process with the caption, other than
// `not`, waited for.
HWND WaitForCaption(const ProgramRun& run, const char* caption, HWND notThis = NULL, DWORD milliseconds = 15000)
{
    for (DWORD waited = 0; waited < milliseconds; waited += 50) {
        for (HWND w = GetTopWindow(NULL); w; w = GetWindow(w, GW_HWNDNEXT)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            char text[128] = "";
            GetWindowTextA(w, text, sizeof text);
            if (owner == run.info.dwProcessId && w != notThis && IsWindowVisible(w) && strcmp(text, caption) == 0)
                return w;
        }
        Sleep(50);
    }
    return NULL;
}

HWND Focus(const ProgramRun& run)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(run.info.dwThreadId, &info) ? info.hwndFocus : NULL;
}

// A key posted as the keyboard would, then a moment for the program's loop.
void Press(HWND window, WORD key)
{
    UINT scan = MapVirtualKeyA(key, 0);
    PostMessageA(window, WM_KEYDOWN, key, MAKELPARAM(1, scan));
    PostMessageA(window, WM_KEYUP, key, MAKELPARAM(1, scan | 0xC000));
    Sleep(400);
}

// Text typed into the focused control, a character at a time.
void Type(HWND window, const char* text)
{
    for (const char* c = text; *c; c++)
        PostMessageA(window, WM_CHAR, (unsigned char)*c, 1);
    Sleep(300);
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

const size_t HEADER = 3780, RECORD = 1612, TEXT = 12;

// Ends a program that a failed check left running, so the next test starts alone.
struct EndIfLeft {
    ProgramRun* run;
    int waited = 0;
    ~EndIfLeft()
    {
        if (!waited && run->started) {
            TerminateProcess(run->info.hProcess, 1);
            WaitForExit(*run, 5000);
        }
    }
};

TEST(ExpressWizardRun, FromTheStartUpDialogToTheSavedResume)
{
    ASSERT_EQ(FindWindowA("RBFRAME", NULL), (HWND)0) << "another resume program is running";
    std::string dist = DistFolder();
    std::string saved = MakeScratchFolder("wizard") + "\\Wizard.brr";
    DeleteFileA(saved.c_str());
    ProgramRun run = StartProgram(dist + "\\Cvkit32.exe", "", dist);
    ASSERT_TRUE(run.started);
    EndIfLeft guard{&run};

    HWND question = WaitForCaption(run, "New Resume", NULL, 30000);
    ASSERT_NE(question, (HWND)0);
    PostMessageA(GetDlgItem(question, IDC_TYPE_WIZARD), BM_CLICK, 0, 0);
    Sleep(300);
    PostMessageA(question, WM_COMMAND, IDC_DLG_OK, 0);

    // Step 1: the job target typed, Enter is Continue.
    HWND step = WaitForCaption(run, "Zodevi Dudovuz");
    ASSERT_NE(step, (HWND)0);
    EXPECT_EQ(IDC_EXPRESS_TARGET, GetDlgCtrlID(Focus(run)));
    Type(Focus(run), "Chef");
    Press(Focus(run), VK_RETURN);

    // Step 2: two answers, Enter between them; Continue.
    HWND step2 = WaitForCaption(run, "Zodevi Dudovuz", step);
    ASSERT_NE(step2, (HWND)0);
    EXPECT_FALSE(IsWindow(step));
    EXPECT_EQ(IDC_EXPRESS_CAPABILITY_ANSWER, GetDlgCtrlID(Focus(run)));
    Type(Focus(run), "cook for large groups");
    Press(Focus(run), VK_RETURN);
    EXPECT_EQ(1, (int)SendDlgItemMessageA(step2, IDC_EXPRESS_CAPABILITY_LIST, LB_GETCURSEL, 0, 0))
        << "Enter moved to the second question";
    EXPECT_EQ(IDC_EXPRESS_CAPABILITY_ANSWER, GetDlgCtrlID(Focus(run)));
    Type(Focus(run), "plan a menu");
    PostMessageA(GetDlgItem(step2, IDC_EXPRESS_CONTINUE), BM_CLICK, 0, 0);

    // Step 3: one answer; Continue. Step 4: Enter finishes.
    HWND step3 = WaitForCaption(run, "Zodevi Dudovuz", step2);
    ASSERT_NE(step3, (HWND)0);
    Type(Focus(run), "ran a kitchen of ten");
    PostMessageA(GetDlgItem(step3, IDC_EXPRESS_CONTINUE), BM_CLICK, 0, 0);
    HWND step4 = WaitForCaption(run, "Zodevi Dudovuz", step3);
    ASSERT_NE(step4, (HWND)0);
    Press(Focus(run), VK_RETURN);
    Sleep(500);
    EXPECT_FALSE(IsWindow(step4));

    // Closing asks to save the new resume; it is saved under a chosen name.
    HWND frame = FindWindowOfProcess(run.info.dwProcessId, "RBFRAME");
    ASSERT_NE(frame, (HWND)0);
    HWND view = FindWindowExA(FindWindowExA(frame, NULL, "MDIClient", NULL), NULL, "BRCHILD", NULL);
    EXPECT_NE(view, (HWND)0);
    PostMessageA(frame, WM_CLOSE, 0, 0);
    HWND box = WaitForCaption(run, "The Brivant Resume");
    ASSERT_NE(box, (HWND)0) << "the finished resume is modified";
    PostMessageA(box, WM_COMMAND, IDYES, 0);
    HWND saveAs = WaitForCaption(run, "Save Brivant Resume file As:");
    ASSERT_NE(saveAs, (HWND)0);
    SetDlgItemTextA(saveAs, cmb13, saved.c_str());
    PostMessageA(saveAs, WM_COMMAND, IDOK, 0);
    guard.waited = 1;
    EXPECT_EQ(WaitForExit(run, 20000), 0u);

    std::string bytes = FileBytes(saved);
    ASSERT_GE(bytes.size(), HEADER) << saved;
    ASSERT_EQ(0u, (bytes.size() - HEADER) % RECORD);
    short kind, type;
    memcpy(&kind, &bytes[0], 2);
    memcpy(&type, &bytes[2], 2);
    EXPECT_EQ(1, kind);
    EXPECT_EQ(2, type) << "stored as a targeted resume";
    std::vector<int> types;
    std::vector<std::string> texts;
    for (size_t at = HEADER; at + RECORD <= bytes.size(); at += RECORD) {
        short t;
        memcpy(&t, &bytes[at], 2);
        types.push_back(t);
        texts.push_back(std::string(bytes.c_str() + at + TEXT));
    }
    EXPECT_EQ((std::vector<int>{1, 2, 6, 6, 7}), types);
    ASSERT_EQ(5u, texts.size());
    EXPECT_EQ("Chef", texts[1]);
    EXPECT_EQ("cook for large groups", texts[2]);
    EXPECT_EQ("plan a menu", texts[3]);
    EXPECT_EQ("ran a kitchen of ten", texts[4]);
}

}  // namespace
