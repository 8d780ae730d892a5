// Tools > Glossary and Help > About of the letter program: the resume
// program's action words on the clipboard, and the program's picture.
#include "letter_fixture.h"
#include "letter_app.h"
#include "letter_ids.h"
#include "glossary_dialog.h"
#include "clipboard_helpers.h"
#include "dialog_controls.h"

namespace {

// Drives the glossary and About dialogs from within while they are open. Each test queues an
// answer made by Act, a button and a callback, with AnswerDialogs, then calls the function that
// shows the dialog; the callback works on the live window, and the test afterwards checks the
// return value, the clipboard and what g_DialogDriver.seen recorded. Clipboard tests fill the
// clipboard and let it settle before they open the dialog. Escape tests arm a timer first, so that
// a dialog which ignores the key ends in a failure and not in a hang.
BOOL CALLBACK CollectStatics(HWND child, LPARAM lParam)
{
    char cls[32] = "";
    GetClassNameA(child, cls, sizeof cls);
    // Window class names ignore case, so the comparison does too.
    if (_stricmp(cls, "Static") == 0) {
        char text[512] = "";
        GetWindowTextA(child, text, sizeof text);
        ((std::vector<std::string>*)lParam)->push_back(text);
    }
    // TRUE keeps the enumeration going to the next child.
    return TRUE;
}

// The Escape cases pass 0 as the button and leave the closing to the key their callback posts.
DialogAnswer Act(int button, std::function<void(HWND)> act)
{
    DialogAnswer answer;
    answer.button = button;
    answer.act = act;
    return answer;
}

// Two clicks on item `index` of the glossary's list.
void DoubleClickItem(HWND dialog, int index)
{
    DoubleClickListItem(GetDlgItem(dialog, IDC_LETTER_GLOSSARY_LIST), index);
}

// Lets the display's copy of the clipboard catch up with a change made here,
// so that the glossary's own opening of the clipboard does not meet it.
void SettleClipboard()
{
    // Six rounds of 50 ms wait at least 300 ms, and the messages that arrive meanwhile are
    // dispatched between the sleeps.
    for (int i = 0; i < 6; i++) {
        MSG msg;
        while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        Sleep(50);
    }
}

// What an edit control gets from a paste of the clipboard.
std::string Pasted()
{
    // The window is never shown; WM_PASTE works on it all the same, and being sent, it has
    // finished before the text is read.
    HWND edit = CreateWindowA("EDIT", "", WS_POPUP | ES_MULTILINE, 0, 0, 200, 50, NULL, NULL, NULL, NULL);
    SendMessageA(edit, WM_PASTE, 0, 0);
    char text[512] = "";
    GetWindowTextA(edit, text, sizeof text);
    DestroyWindow(edit);
    return text;
}

// Cancels `dialog` after three seconds, should the key or click under test
// not close it.
HWND g_Lingering;
void CALLBACK CancelLingering(HWND, UINT, UINT_PTR timer, DWORD)
{
    // A timer set without a window gets its id from the system, so the id handed to this callback
    // is the one to kill; otherwise it would fire every three seconds.
    KillTimer(NULL, timer);
    // By now the dialog has normally closed, so the handle is tested before anything is posted to
    // it.
    if (g_Lingering && IsWindow(g_Lingering))
        PostMessageA(g_Lingering, WM_COMMAND, IDCANCEL, 0);
    g_Lingering = 0;
}
void CancelLater(HWND dialog)
{
    g_Lingering = dialog;
    // The callback runs only when a message loop dispatches WM_TIMER, which the open dialog's own
    // loop does.
    SetTimer(NULL, 0, 3000, CancelLingering);
}

class LetterGlossary : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureLetterTestProgram();
        // Registering the same name again gives the same format number, so repeating this for each
        // test does no harm.
        g_LetterClipboardFormat = RegisterClipboardFormatA("VERURUDIREDED");
        // Loaded once and kept for the later tests.
        if (!g_LetterAboutPicture)
            g_LetterAboutPicture = LoadBitmapA(g_Instance, "Aboutpic");
    }
    void TearDown() override { StopAnsweringDialogs(); }
};

}  // namespace

TEST_F(LetterGlossary, ShowsTheResumeProgramsActionWordsAtContext41)
{
    GlossaryText list;
    ASSERT_TRUE(LoadGlossaryText(g_Instance, "glossdata", &list));
    // Without LBS_SORT the list box keeps its items in the order they are added, so the probe
    // gives the expected order as well as the words.
    HWND probe = CreateWindowA("LISTBOX", "", 0, 0, 0, 100, 100, NULL, NULL, NULL, NULL);
    EXPECT_EQ(101, FillLetterGlossaryList(probe, list.text, list.length));
    std::vector<std::string> expected = ListItems(probe);
    DestroyWindow(probe);
    EXPECT_EQ("write", expected.back());

    std::vector<std::string> items, texts;
    int selected = -1;
    // The callback captures locals by reference; they stay valid because ShowLetterGlossary
    // returns before the test's scope ends.
    AnswerDialogs({Act(IDCANCEL, [&](HWND dialog) {
        HWND list = GetDlgItem(dialog, IDC_LETTER_GLOSSARY_LIST);
        items = ListItems(list);
        selected = (int)SendMessageA(list, LB_GETCURSEL, 0, 0);
        EnumChildWindows(dialog, CollectStatics, (LPARAM)&texts);
    })});
    // A value other than 41, so that both the change while the dialog is open and the return to
    // the old context can be seen.
    g_HelpContextId = 7;
    EXPECT_EQ(0, ShowLetterGlossary());
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ("Action Word Glossary", g_DialogDriver.seen[0].caption);
    EXPECT_EQ(41, g_DialogDriver.seen[0].helpContext);
    EXPECT_EQ(g_FrameWindow, g_DialogDriver.seen[0].owner);
    EXPECT_EQ(7, g_HelpContextId) << "the context before comes back";
    EXPECT_EQ(expected, items);
    EXPECT_EQ("administer", items.front());
    EXPECT_EQ(0, selected);
    ASSERT_EQ(2u, texts.size());
    EXPECT_NE(std::string::npos, texts[0].find("words"));
    EXPECT_EQ("Select any word you wish to use in your resume, then click Use.", texts[1]);
}

TEST_F(LetterGlossary, UseAndADoubleClickPutTheWordOnTheClipboardBesideTheSections)
{
    std::string sections(LETTER_SECTION_SIZE + 8, '\0');
    // Consecutive bytes differ by 13 and the pattern repeats only after 256, so a shifted block
    // would show. It holds zero bytes too: byte 39 is 39 * 13 + 5 = 512, which is 0 as a char, so
    // a copy that stops at a zero would be short.
    for (size_t i = 0; i < sections.size(); i++)
        sections[i] = (char)(i * 13 + 5);
    // The double-click cases name IDCANCEL as their button. Cancelling gives 0, so the expected
    // result of 1 has to come from the double click.
    struct Case {
        const char* what;
        int button;
        std::function<void(HWND)> act;
        const std::string* placed;  // a section block on the clipboard before
    } cases[] = {
        {"Use", IDC_LETTER_GLOSSARY_USE, [](HWND) {}, 0},
        {"a double click", IDCANCEL, [](HWND dialog) { DoubleClickItem(dialog, 0); }, 0},
        {"Use over sections", IDC_LETTER_GLOSSARY_USE, [](HWND) {}, &sections},
        {"a double click over sections", IDCANCEL, [](HWND dialog) { DoubleClickItem(dialog, 0); }, &sections},
    };
    for (const Case& c : cases) {
        FillClipboard(g_FrameWindow, "older text", g_LetterClipboardFormat, c.placed);
        SettleClipboard();
        // Read back from the clipboard and not taken from `sections`, because a global memory
        // block may be larger than the size asked for.
        std::string before = ClipboardBlockOf(g_LetterClipboardFormat);
        AnswerDialogs({Act(c.button, c.act)});
        EXPECT_EQ(1, ShowLetterGlossary()) << c.what;
        EXPECT_EQ("administer", ClipboardTextOf()) << c.what;
        // Reading the text format is one check; a real paste shows that another window gets the
        // same word.
        EXPECT_EQ("administer", Pasted()) << c.what;
        EXPECT_EQ(before, ClipboardBlockOf(g_LetterClipboardFormat)) << c.what;
        if (c.placed) {
            // Keeps the comparison above from passing with two empty blocks.
            EXPECT_GE(before.size(), sections.size()) << c.what;
        }
    }
}

TEST_F(LetterGlossary, CancelAndEscapeLeaveTheClipboardAlone)
{
    struct Case {
        const char* what;
        int button;
        std::function<void(HWND)> act;
    } cases[] = {
        {"Cancel", IDC_LETTER_GLOSSARY_CANCEL, [](HWND dialog) {
             // Moves the selection off the first word, so Cancel is tried after the user has
             // chosen something.
             HWND list = GetDlgItem(dialog, IDC_LETTER_GLOSSARY_LIST);
             SendMessageA(list, LB_SETCURSEL, 5, 0);
         }},
        {"Escape", 0, [](HWND dialog) {
             CancelLater(dialog);
             // Posted and not sent, so that the key passes through the dialog's message loop,
             // where keys such as Escape are turned into commands.
             PostMessageA(GetDlgItem(dialog, IDC_LETTER_GLOSSARY_LIST), WM_KEYDOWN, VK_ESCAPE, 0);
         }},
    };
    std::string sections(64, 'S');
    for (const Case& c : cases) {
        FillClipboard(g_FrameWindow, "kept text", g_LetterClipboardFormat, &sections);
        SettleClipboard();
        std::string before = ClipboardBlockOf(g_LetterClipboardFormat);
        AnswerDialogs({Act(c.button, c.act)});
        DWORD start = GetTickCount();
        EXPECT_EQ(0, ShowLetterGlossary()) << c.what;
        // The timer cancels after 3000 ms, and that would also return 0; the limit of 2500 tells
        // the two apart. The unsigned difference stays right when the tick count wraps.
        EXPECT_LT(GetTickCount() - start, 2500u) << c.what << " closes it, not the test's timer";
        EXPECT_EQ(1u, g_DialogDriver.seen.size()) << c.what;
        EXPECT_EQ("kept text", ClipboardTextOf()) << c.what;
        EXPECT_EQ(before, ClipboardBlockOf(g_LetterClipboardFormat)) << c.what;
    }
}

// ---- About ----

TEST_F(LetterGlossary, AboutShowsThePictureUnderTheVersionCaption)
{
    ASSERT_TRUE(g_LetterAboutPicture);
    BITMAP picture;
    GetObjectA(g_LetterAboutPicture, sizeof picture, &picture);
    EXPECT_EQ(624, picture.bmWidth);
    EXPECT_EQ(461, picture.bmHeight);

    RECT size = {};
    bool closed = false;
    // The two start out different, so the comparison fails if the callback never runs.
    COLORREF shown = 0, drawn = 1;
    AnswerDialogs({Act(IDCANCEL, [&](HWND dialog) {
        GetWindowRect(dialog, &size);
        // Has a pending WM_PAINT handled at once; without it the pixel could be read before the
        // picture is there.
        UpdateWindow(dialog);
        HDC dc = GetDC(dialog);
        shown = GetPixel(dc, 150, 120);
        ReleaseDC(dialog, dc);
        HDC memory = CreateCompatibleDC(NULL);
        // A bitmap can be selected into only one DC at a time, so the picture must be released
        // again below before the dialog can paint with it.
        HGDIOBJ previous = SelectObject(memory, g_LetterAboutPicture);
        // The same coordinates in the bitmap and in the client area match only if the picture is
        // drawn from the client's corner without scaling.
        drawn = GetPixel(memory, 150, 120);
        SelectObject(memory, previous);
        DeleteDC(memory);
        // One click anywhere closes it.
        SendMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 200));
        SendMessageA(dialog, WM_LBUTTONUP, 0, MAKELPARAM(300, 200));
        // The clicks were sent, so they are handled by now; a destroyed window counts as not
        // visible either.
        closed = !IsWindowVisible(dialog);
    })});
    RunLetterAboutDialog();
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ("Quillon Letters Version 1.0c", g_DialogDriver.seen[0].caption);
    EXPECT_EQ(g_FrameWindow, g_DialogDriver.seen[0].owner);
    // This is the outer window rectangle, frame included, that equals the picture's 624 by 461.
    EXPECT_EQ(624, size.right - size.left);
    EXPECT_EQ(461, size.bottom - size.top);
    EXPECT_EQ(drawn, shown) << "the picture is painted at the client's corner";
    EXPECT_TRUE(closed);
}

TEST_F(LetterGlossary, AboutClosesOnEscapeAndOn110)
{
    struct Case {
        const char* what;
        int button;
        std::function<void(HWND)> act;
    } cases[] = {
        {"Escape", 0, [](HWND dialog) {
             CancelLater(dialog);
             // Goes to the dialog window itself, whereas the glossary test posts its key to the
             // list.
             PostMessageA(dialog, WM_KEYDOWN, VK_ESCAPE, 0);
         }},
        {"command 110", 110, [](HWND) {}},
    };
    for (const Case& c : cases) {
        AnswerDialogs({Act(c.button, c.act)});
        DWORD start = GetTickCount();
        RunLetterAboutDialog();
        EXPECT_EQ(1u, g_DialogDriver.seen.size()) << c.what;
        EXPECT_LT(GetTickCount() - start, 2500u) << c.what << " closes it, not the test's timer";
    }
}
