// The glossaries: the phrase-list reader, the shipped lists, the five dialogs,
// and what Use leaves on the clipboard for this program, other Wine programs
// and X programs.
#include "frame_fixture.h"
#include "clipboard_fixture.h"
#include "dialog_controls.h"
#include "glossary.h"
#include <algorithm>
#include <set>

namespace {

// Runs FillGlossaryList on a bare list box and reads the items back, checking on the way that the
// count it returns matches the items present. `selected`, when given, receives the current
// selection, which is LB_ERR for an empty list.
std::vector<std::string> Fill(const std::string& text, int* selected = 0)
{
    // The style leaves out LBS_SORT, so the items stay in the order they were added. With sorting
    // on, the order checks below would test the list box instead of the text.
    HWND list = CreateWindowA("LISTBOX", "", LBS_NOTIFY, 0, 0, 100, 100, NULL, NULL, NULL, NULL);
    int added = FillGlossaryList(list, text.data(), (u32)text.size());
    std::vector<std::string> items = ListItems(list);
    EXPECT_EQ(added, (int)items.size());
    if (selected)
        *selected = (int)SendMessageA(list, LB_GETCURSEL, 0, 0);
    DestroyWindow(list);
    return items;
}

std::string ResourceText(const char* name)
{
    // A list that cannot be loaded gives the same "" as an empty one, so a caller that must tell a
    // missing list apart has to assert that the text isn't empty, as the shipped-list test does.
    GlossaryText list;
    if (!LoadGlossaryText(GetModuleHandleA(NULL), name, &list))
        return "";
    return std::string(list.text, list.length);
}

// ---- the dialogs ----

// Picks `item` in an open glossary (none: keep the selection) and presses Use.
DialogScript::Handler Use(const char* item = 0, std::string* caption = 0)
{
    // The handler keeps only the two pointers, so the item text and the caption string must live
    // until the dialog has been answered.
    return [item, caption](HWND dialog) {
        HWND list = GetDlgItem(dialog, IDC_GLOSSARY_LIST);
        // Starting at -1 searches the whole list from the top. A text that isn't found gives
        // LB_ERR, which is -1, and setting that clears the selection, so a misspelt item doesn't
        // silently fall back to the first line.
        if (item)
            SendMessageA(list, LB_SETCURSEL, SendMessageA(list, LB_FINDSTRINGEXACT, -1, (LPARAM)item), 0);
        if (caption)
            *caption = WindowText(dialog);
        PostClick(dialog, IDC_GLOSSARY_USE);
    };
}

// A section dialog's List button: the glossary, then a paste into the edit
// when a line was used.
std::string ListInto(void (*launcher)(), DialogScript::Handler handler)
{
    // The edit stands in for the one in a section dialog. It starts empty, so the text returned is
    // exactly what was pasted, and "" means that nothing was.
    HWND edit = CreateWindowA("EDIT", "", WS_POPUP | ES_MULTILINE, 0, 0, 200, 50, NULL, NULL, NULL, NULL);
    {
        DialogScript script({handler});
        launcher();
    }
    // GlossaryUsed is not reset here. Callers set it to 1 beforehand when they want to prove that
    // the launcher clears it; if it stayed 1, the old clipboard text would be pasted and returned.
    if (GlossaryUsed)
        SendMessageA(edit, WM_PASTE, 0, 0);
    std::string text = WindowText(edit);
    DestroyWindow(edit);
    return text;
}

// What Look copies out of an open glossary, since the controls are gone once the launcher returns.
// `selected` starts at -1, the value of LB_ERR, so a dialog that never opened cannot pass for one
// with its first line selected.
struct Shown {
    std::string caption;
    std::vector<std::string> items;
    std::vector<std::string> texts;  // static texts, in order
    int selected = -1;
};

// Callback for EnumChildWindows, with the Shown to fill passed through lParam. Returning TRUE
// keeps the enumeration going to the last child.
BOOL CALLBACK CollectStatics(HWND child, LPARAM lParam)
{
    char cls[32] = "";
    GetClassNameA(child, cls, sizeof cls);
    if (_stricmp(cls, "Static") == 0)
        ((Shown*)lParam)->texts.push_back(WindowText(child));
    return TRUE;
}

// Opens a glossary, copies its caption, items, selection and static texts while it is up, and
// leaves by Cancel so that no line is used. If nothing opens, the count check fails and an empty
// Shown comes back.
Shown Look(void (*launcher)())
{
    Shown shown;
    DialogScript script({[&shown](HWND dialog) {
        HWND list = GetDlgItem(dialog, IDC_GLOSSARY_LIST);
        shown.caption = WindowText(dialog);
        shown.items = ListItems(list);
        shown.selected = (int)SendMessageA(list, LB_GETCURSEL, 0, 0);
        EnumChildWindows(dialog, CollectStatics, (LPARAM)&shown);
        PostClick(dialog, IDC_DLG_CANCEL);
    }});
    launcher();
    EXPECT_EQ(script.Shown(), 1);
    return shown;
}

// Frame without documents for the tests that open glossaries. The reader and shipped-list tests do
// without it, as they only need a list box and the program's resources.
class Glossary : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartFrame();
        CloseEveryDocument();
    }
    void TearDown() override { CloseEveryDocument(); }
};

}  // namespace

// ---- the reader ----

TEST(GlossaryReader, ItemsEndAtTheAtLineTheResourceEndOr199Characters)
{
    std::string long250(250, 'x');
    // Each text exercises one way for an item or the list to end. In "a@b", then "@ end", the
    // first @ is plain text, while the second begins a line and stops the reading whatever follows
    // it. In "ab", bare LF, "cd", nothing may be dropped before the LF, because only a CR belongs
    // to the line end. Of 250 characters the last 51 are lost, and the next item is still "next".
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> items;
    } cases[] = {
        {"second line begins with @", "only\r\n@\r\nnever read\r\n", {"only"}},
        {"filler after the @ line", "a\r\nb\r\n@\r\n\x1a\x1a\x1a", {"a", "b"}},
        {"@ only at a line's start", "a@b\r\n@ end", {"a@b"}},
        {"the first line is always an item", "@first\r\nsecond\r\n@\r\n", {"@first", "second"}},
        {"no @ line: the resource's end", "a\r\nb\r\n", {"a", "b"}},
        {"no @ line, no last LF", "a\r\nb", {"a", "b"}},
        {"an empty line is an item", "a\r\n\r\nc\r\n@\r\n", {"a", "", "c"}},
        {"a bare LF keeps the last character", "ab\ncd\r\n@\r\n", {"ab", "cd"}},
        {"long lines are cut at 199", long250 + "\r\nnext\r\n@\r\n", {std::string(199, 'x'), "next"}},
        {"199 characters fit", std::string(199, 'y') + "\r\n@\r\n", {std::string(199, 'y')}},
        {"empty text", "", {}},
    };
    for (const Case& c : cases) {
        // -2 is neither an index nor LB_ERR, so a selection that was never read back shows up as a
        // failure.
        int selected = -2;
        EXPECT_EQ(Fill(c.text, &selected), c.items) << c.what;
        // Filling also selects the first item, which is why Use works straight after a glossary
        // opens. An empty list has nothing to select.
        EXPECT_EQ(selected, c.items.empty() ? LB_ERR : 0) << c.what;
    }
}

// ---- the shipped lists ----

TEST(GlossaryLists, CountsEndsLengthsOrderAndLineEnds)
{
    // `count` leaves out the closing "@" line. `longest` is an upper limit and not an exact
    // length, so a list may be edited as long as no line grows past it.
    struct List {
        const char* name;
        int count;
        const char* first;
        const char* last;
        size_t longest;
        int alphabetical;  // 1 by whole line, 0 by first letter only
        int tense;         // 1 past, -1 present, 0 none
    } lists[] = {
        {"glossdata", 101, "administer", "write", 11, 1, 0},
        {"jobdata", 221, "Account Executive", "Zoologist", 28, 1, 0},
        {"accdata", 97, "Administered estates and trusts", "Wrote imaginative promotional materials", 57, 0, 1},
        {"capdata", 97, "Administer estates and trusts", "Write imaginative promotional materials", 48, 0, -1},
    };
    // Past forms that the "ed" test below cannot recognise. A new past-tense line with another
    // irregular verb needs its verb added here. The set also applies to the present-tense list,
    // where a line starting with one of these words fails.
    const std::set<std::string> irregularPast = {"Built", "Cut", "Found", "Kept", "Led", "Sold",
                                                 "Taught", "Wrote", "Oversaw", "Ran"};
    for (const List& l : lists) {
        std::string text = ResourceText(l.name);
        ASSERT_FALSE(text.empty()) << l.name;
        // Every line ends with CR LF, and the last one is the "@" line.
        ASSERT_GE(text.size(), 3u) << l.name;
        EXPECT_EQ(text.substr(text.size() - 3), "@\r\n") << l.name;
        // CR and LF are checked from both sides: each LF must follow a CR and each CR must precede
        // an LF.
        for (size_t i = 0; i < text.size(); i++) {
            if (text[i] == '\n') {
                ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << l.name << " bare LF at " << i;
            }
            if (text[i] == '\r') {
                ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << l.name << " lone CR at " << i;
            }
        }
        std::vector<std::string> items = Fill(text);
        ASSERT_EQ((int)items.size(), l.count) << l.name;
        EXPECT_EQ(items.front(), l.first) << l.name;
        EXPECT_EQ(items.back(), l.last) << l.name;
        // The reader stops at the "@" line, so text after it would never appear among the items.
        // Counting line feeds in the raw text finds it: glossdata has 101 words and the "@" line,
        // hence 102.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), l.count + 1) << l.name << ": nothing after @";
        std::set<std::string> unique;
        size_t longest = 0;
        for (size_t i = 0; i < items.size(); i++) {
            const std::string& item = items[i];
            longest = std::max(longest, item.size());
            // insert reports false in `second` when the item is already in the set, which marks a
            // repeated line.
            EXPECT_TRUE(unique.insert(item).second) << l.name << " repeats " << item;
            EXPECT_TRUE(!item.empty() && item.front() != ' ' && item.back() != ' ' && item.back() != '.')
                << l.name << ": '" << item << "'";
            for (unsigned char ch : item)
                EXPECT_TRUE(ch >= 32 && ch < 127) << l.name << ": " << item;
            if (i > 0 && l.alphabetical) {
                // Strict comparison of whole lines by character code, so capitals sort before
                // small letters and equal neighbours fail.
                EXPECT_LT(items[i - 1], item) << l.name;
            }
            if (i > 0 && !l.alphabetical) {
                // Only first letters must not go backwards; lines that share a letter may stand in
                // any order.
                EXPECT_LE(items[i - 1][0], item[0]) << l.name;
            }
            // For an item of one word, find returns npos and substr then yields the whole item.
            std::string verb = item.substr(0, item.find(' '));
            bool past = (verb.size() > 2 && verb.compare(verb.size() - 2, 2, "ed") == 0) ||
                        irregularPast.count(verb);
            if (l.tense) {
                // Both directions are tested: with tense 1 every line must start with a past form,
                // with -1 none may. Lists with tense 0 skip the check.
                EXPECT_EQ(past, l.tense > 0) << l.name << ": " << item;
            }
        }
        EXPECT_LE(longest, l.longest) << l.name;
    }
}

TEST(GlossaryLists, ActionWordsAreTheHundredAndOneInOrder)
{
    // Items are separated by spaces, so an underscore stands for a space inside an item:
    // "cared_for" is compared as "cared for" and "draw_up" as "draw up".
    const char* words =
        "administer advertise advise analyze arbitrate arrange assemble assist audit build calculate cared_for "
        "chart collect complete compound conduct conserve consolidate construct consult control coordinate "
        "correspond counsel create criticize deliver design detect determine develop devise diagnose direct "
        "discover dispense disprove distribute draft draw_up edit eliminate evaluate examine expand find "
        "formulate identify implement improve install institute instruct interpret interview invent lecture "
        "maintain manage navigate negotiate obtain operate order organize oversee perform plan prepare "
        "prescribe present process produce promote protect provide purchase realize receive recommend record "
        "reduce refer render represent research restore review route select sell serve solve study supervise "
        "supply test train translate write";
    std::vector<std::string> expected;
    // `end` is the next space or, for the last word, the terminating zero. The step moves past a
    // space but stays on the zero, so the loop ends there without reading beyond the string.
    for (const char *p = words, *end; *p; p = *end ? end + 1 : end) {
        end = strchr(p, ' ') ? strchr(p, ' ') : p + strlen(p);
        std::string word(p, end);
        std::replace(word.begin(), word.end(), '_', ' ');
        expected.push_back(word);
    }
    EXPECT_EQ(Fill(ResourceText("glossdata")), expected);
}

// ---- the dialogs ----

TEST_F(Glossary, EachLauncherShowsItsListAndTexts)
{
    // `leadWord` only has to occur somewhere in the first static text, while `closing` must equal
    // the second one exactly. The accomplishment and functional glossaries share accdata and
    // differ in caption and opening text.
    struct Case {
        void (*launcher)();
        const char* caption;
        const char* list;
        const char* leadWord;
        const char* closing;
    } cases[] = {
        {ShowActionWordGlossary, "Action Word Glossary", "glossdata", "words",
         "Select any word you wish to use in your resume, then click Use."},
        {ShowJobTitleGlossary, "Sample Job Titles", "jobdata",
         "Here is a list of over 200 job titles selected to stimulate your thinking.",
         "Select any job title you wish to use in your resume, then click Use."},
        {ShowAccomplishmentGlossary, "Sample Accomplishment Statements", "accdata", "An accomplishment is",
         "Select any statement you wish to use in your resume, then click Use."},
        {ShowCapabilityGlossary, "Sample Capability Statements", "capdata", "A capability is",
         "Select any statement you wish to use in your resume, then click Use."},
        {ShowFunctionalGlossary, "Functional Statements", "accdata", "A functional section",
         "Select any statement you wish to use in your resume, then click Use."},
    };
    for (const Case& c : cases) {
        Shown shown = Look(c.launcher);
        EXPECT_EQ(shown.caption, c.caption);
        EXPECT_EQ(shown.items, Fill(ResourceText(c.list))) << c.caption;
        EXPECT_EQ(shown.selected, 0) << c.caption;
        ASSERT_EQ(shown.texts.size(), 2u) << c.caption;
        EXPECT_NE(shown.texts[0].find(c.leadWord), std::string::npos) << shown.texts[0];
        EXPECT_EQ(shown.texts[1], c.closing);
        EXPECT_EQ(GlossaryUsed, 0) << c.caption;
    }
}

TEST_F(Glossary, UseDoubleClickAndEnterPutTheLineOnTheClipboard)
{
    PutOnClipboard("before");
    // Use without changing the selection: the first item.
    GlossaryUsed = 0;
    // No item is named, so this relies on the first line being selected when the dialog opens.
    EXPECT_EQ(ListInto(ShowJobTitleGlossary, Use()), "Account Executive");
    EXPECT_EQ(GlossaryUsed, 1);
    EXPECT_EQ(ClipboardText(), "Account Executive");

    // Two clicks on "manage".
    {
        DialogScript script({[](HWND dialog) {
            HWND list = GetDlgItem(dialog, IDC_GLOSSARY_LIST);
            DoubleClickListItem(list, (int)SendMessageA(list, LB_FINDSTRINGEXACT, -1, (LPARAM)"manage"));
        }});
        ShowActionWordGlossary();
    }
    EXPECT_EQ(GlossaryUsed, 1);
    // GlossaryUsed was already 1 after the first part, so the changed clipboard text is what shows
    // that the double click took the line.
    EXPECT_EQ(ClipboardText(), "manage");

    // Enter in the list is Use.
    EXPECT_EQ(ListInto(ShowCapabilityGlossary,
                       [](HWND dialog) {
                           HWND list = GetDlgItem(dialog, IDC_GLOSSARY_LIST);
                           // Index 96 is the last of the 97 capability statements.
                           SendMessageA(list, LB_SETCURSEL, 96, 0);
                           SetFocus(list);
                           // The key is posted and not sent, so that it passes through the
                           // dialog's message loop, where Enter can be turned into a button press.
                           // Sent directly, it would reach the list box alone.
                           PostMessageA(list, WM_KEYDOWN, VK_RETURN, 0);
                       }),
              "Write imaginative promotional materials");
    EXPECT_EQ(GlossaryUsed, 1);
}

TEST_F(Glossary, CancelAndEscapeLeaveTheClipboardAndPasteNothing)
{
    struct Case {
        const char* what;
        DialogScript::Handler close;
    } cases[] = {
        {"Cancel", [](HWND dialog) { PostClick(dialog, IDC_DLG_CANCEL); }},
        {"Escape",
         [](HWND dialog) { PostMessageA(GetDlgItem(dialog, IDC_GLOSSARY_LIST), WM_KEYDOWN, VK_ESCAPE, 0); }},
        {"closed by its box", [](HWND dialog) { PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    for (const Case& c : cases) {
        PutOnClipboard("kept text");
        // Starting from 1 proves that the launcher clears the flag. If it stayed set, ListInto
        // would paste "kept text" and the comparison with "" would fail as well.
        GlossaryUsed = 1;
        EXPECT_EQ(ListInto(ShowAccomplishmentGlossary, c.close), "") << c.what;
        EXPECT_EQ(GlossaryUsed, 0) << c.what;
        EXPECT_EQ(ClipboardText(), "kept text") << c.what;
    }
}

TEST_F(Glossary, SectionsOnTheClipboardSurviveUseByteForByte)
{
    std::string sections(3000, '\0');
    // The bytes run 3, 10, 17 and so on, modulo 256. As 7 is odd, each run of 256 bytes holds
    // every value once, zero included, so a copy that stops at a zero byte cannot pass.
    for (size_t i = 0; i < sections.size(); i++)
        sections[i] = (char)(i * 7 + 3);
    PutOnClipboard("older text", &sections);
    std::string before = PrivateBlock();
    // The block may be larger than what was stored, because Windows can round up a memory block's
    // size. The later comparison is therefore with this reading and not with `sections`.
    ASSERT_GE(before.size(), sections.size());
    EXPECT_EQ(ListInto(ShowFunctionalGlossary, Use("Negotiated lower prices with key suppliers")),
              "Negotiated lower prices with key suppliers");
    EXPECT_EQ(GlossaryUsed, 1);
    EXPECT_EQ(PrivateBlock(), before);
    // Without sections the line stands alone.
    PutOnClipboard("older text");
    EXPECT_EQ(ListInto(ShowActionWordGlossary, Use("audit")), "audit");
    // Use must keep an existing private block but must not create one where there was none.
    EXPECT_FALSE(IsClipboardFormatAvailable(g_ClipboardFormat));
}

TEST_F(Glossary, AnotherWineProgramsTextGivesWayToTheLine)
{
    RunProgram("\"" + TestFolder() + "\\test_clipboard_holder.exe\" put text of another program");
    ASSERT_EQ(AwaitClipboardText("text of another program"), "text of another program");
    // Confirms that the clipboard really belongs to the other program before Use has to take it
    // over.
    EXPECT_NE(GetClipboardOwner(), g_FrameWindow);
    EXPECT_EQ(ListInto(ShowActionWordGlossary, Use("advise")), "advise");
    EXPECT_EQ(GlossaryUsed, 1);
    EXPECT_EQ(XClipboardText("advise"), "advise");
}

TEST_F(Glossary, AnXProgramsTextGivesWayToTheLine)
{
    // Wine maps drive Z: to the Unix root, so this looks for /usr/bin/xclip and stops the test at
    // once when it is absent.
    ASSERT_EQ(GetFileAttributesA("Z:\\usr\\bin\\xclip") != INVALID_FILE_ATTRIBUTES, true)
        << "xclip is installed by tools/setup";
    PutOnClipboard("wine text first");
    // xclip stays in the background to serve the selection. Its output is redirected so that it
    // doesn't hold the shell's output open.
    Shell("printf 'text of an X program' | xclip -selection clipboard -i >/dev/null 2>&1");
    ASSERT_EQ(AwaitClipboardText("text of an X program"), "text of an X program");
    EXPECT_EQ(ListInto(ShowJobTitleGlossary, Use("Zoologist")), "Zoologist");
    EXPECT_EQ(GlossaryUsed, 1);
    EXPECT_EQ(XClipboardText("Zoologist"), "Zoologist");
    EXPECT_EQ(ClipboardText(), "Zoologist");
}

TEST_F(Glossary, AClipboardHeldByAnotherProgramUsesNothing)
{
    PutOnClipboard("before the hold");
    HANDLE held = CreateEventA(NULL, TRUE, FALSE, "BrivantClipboardHeld");
    HANDLE release = CreateEventA(NULL, TRUE, FALSE, "BrivantClipboardRelease");
    // CreateEventA opens an event that already exists under the name, in whatever state it is.
    // Both are manual-reset, so a signal left from earlier would last and has to be cleared before
    // the holder starts.
    ResetEvent(held);
    ResetEvent(release);
    std::string command = "\"" + TestFolder() + "\\test_clipboard_holder.exe\" hold";
    STARTUPINFOA si = {sizeof si};
    PROCESS_INFORMATION pi;
    ASSERT_TRUE(CreateProcessA(NULL, &command[0], NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi));
    // Use must not be pressed until the holder has signalled, or the glossary could reach a
    // clipboard that is still free. The wait is limited to ten seconds.
    ASSERT_EQ(WaitPumping(held, 10000), WAIT_OBJECT_0);
    GlossaryUsed = 1;
    std::string pasted = ListInto(ShowActionWordGlossary, Use("manage"));
    // The holder is released and waited for before any result is checked. The last check reads the
    // clipboard itself, which has to be free again by then.
    SetEvent(release);
    WaitPumping(pi.hProcess, 10000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    CloseHandle(held);
    CloseHandle(release);
    EXPECT_EQ(GlossaryUsed, 0);
    EXPECT_EQ(pasted, "");
    EXPECT_EQ(ClipboardText(), "before the hold");
}

TEST_F(Glossary, AListThatCannotBeFoundOpensNothing)
{
    // A script without handlers still counts the dialogs that open, so Shown() being 0 proves that
    // none did.
    DialogScript script({});
    GlossaryUsed = 1;
    RunGlossary("nosuchlist", "Glossary");
    EXPECT_EQ(script.Shown(), 0);
    EXPECT_EQ(GlossaryUsed, 0);
}

TEST_F(Glossary, ToolsGlossaryAndItsButtonNeedADocumentAndSetContext41)
{
    // No document is open yet, so the command must be ignored.
    DialogScript none({});
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_GLOSSARY, 0);
    EXPECT_EQ(none.Shown(), 0);

    ASSERT_TRUE(OpenNewResume(1));
    // Any value other than 41 would do; it is there to show that the help context is put back
    // after the dialog.
    g_HelpContextId = 5;
    i16 contextWhileUp = 0;
    std::string caption;
    {
        // One script covers both openings: the first handler answers the menu command, the second
        // the toolbar button. Different words are used so that the clipboard tells which of them
        // ran last.
        DialogScript script({[&](HWND dialog) {
                                 contextWhileUp = g_HelpContextId;
                                 Use("plan", &caption)(dialog);
                             },
                             Use("write")});
        SendMessageA(g_FrameWindow, WM_COMMAND, CMD_GLOSSARY, 0);
        EXPECT_EQ(ClipboardText(), "plan");
        // Buttons are numbered from 1 and the array from 0, so button 19 is entry 18; the click
        // lands five pixels to the right of that position.
        int x = ToolbarButtonX[19 - 1] + 5;
        SendMessageA(g_ToolbarWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 10));
        SendMessageA(g_ToolbarWindow, WM_LBUTTONUP, 0, MAKELPARAM(x, 10));
        EXPECT_EQ(script.Shown(), 2);
        EXPECT_EQ(script.captions, std::vector<std::string>({"Action Word Glossary", "Action Word Glossary"}));
    }
    EXPECT_EQ(contextWhileUp, 41);
    EXPECT_EQ(g_HelpContextId, 5);
    EXPECT_EQ(ClipboardText(), "write");
}
