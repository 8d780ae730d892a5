// Find: the order of the search, overlaps, Ignore Case, line breaks, and the
// dialog moving the form to each match.
#include "contact_fixture.h"

namespace {

// The search state and the form's document are globals, so each test begins with five numbered
// records and a search that has not started.
class ContactFind : public ::testing::Test {
protected:
    void SetUp() override
    {
        OpenNumberedInForm(5);
        // The text is empty and Ignore Case is on, which is what the dialog test expects to find
        // at its first opening.
        g_ContactSearch = {"", 1, 0, 0, 0, 0, 0};
    }
    void TearDown() override
    {
        StopAnsweringDialogs();
        CloseContactTestDocument();
    }
    // Takes the number shown in the form, counted from 1.
    JobContactRecord* Record(int n) { return g_ContactDocument.record[n - 1]; }
    // Every match from the first record on, as "record:field:position".
    std::string AllMatches(const char* text, i16 ignoreCase)
    {
        std::string found;
        // Clearing continuing makes the next search start at record 1 instead of after the last
        // match.
        g_ContactSearch.continuing = 0;
        // matchSlot counts from 0 and is raised by one, while matchField already counts from 1.
        // nextPosition lies one past the start of the match, hence the - 1. It does not skip the
        // whole match, which is why overlapping ones are found.
        while (FindNextContactMatch(text, ignoreCase))
            found += (found.empty() ? "" : " ") + std::to_string(g_ContactSearch.matchSlot + 1) + ":" +
                     std::to_string(g_ContactSearch.matchField) + ":" +
                     std::to_string(g_ContactSearch.nextPosition - 1);
        return found;
    }
};

TEST_F(ContactFind, MatchesComeInTheFormsOrder)
{
    CopyText(Record(2)->company, "Wrenfield Mills", 50);
    CopyText(Record(2)->log, "Asked about Wrenfield twice", 1000);
    CopyText(Record(4)->phone, "wrenfield 0144", 50);
    CopyText(Record(3)->contactName, "Sam Smith", 100);
    // The three letters give "aa" at 0 and again at 1, and the CR LF tells a space in the search
    // text from a line break.
    CopyText(Record(1)->street, "aaa Lane\r\nNorth", 100);
    // Overwrites the numbered text of field 3, which is why the "R5 F" case has no 5:3:0.
    CopyText(Record(5)->position, std::string(49, 'p').c_str(), 50);
    // Matches run by record, then by field, then by position. "2:9:12" is record 2, Log, after the
    // twelve characters of "Asked about ".
    struct Case {
        const char* text;
        i16 ignoreCase;
        const char* matches;
    } cases[] = {
        {"Wrenfield", 0, "2:1:0 2:9:12"},
        {"Wrenfield", 1, "2:1:0 2:9:12 4:6:0"},  // field 1 Company, 9 Log, 6 Phone
        {"smith", 1, "3:2:4"},
        {"smith", 0, ""},
        {"aa", 0, "1:4:0 1:4:1"},                // overlapping occurrences
        {"Lane North", 0, ""},                   // not across the CR LF
        {"Lane\r\nNorth", 0, "1:4:4"},
        {"R5 F", 0, "5:1:0 5:2:0 5:4:0 5:5:0 5:6:0 5:7:0 5:8:0 5:9:0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.matches, AllMatches(c.text, c.ignoreCase)) << c.text << " ignore " << c.ignoreCase;
    }
    // Position is searched within its first 50 bytes: 48 overlapping "pp".
    g_ContactSearch.continuing = 0;
    int positions = 0;
    // The text of 49 letters has a "pp" starting at each position from 0 to 47.
    while (FindNextContactMatch("pp", 0))
        positions++;
    EXPECT_EQ(48, positions);
}

TEST_F(ContactFind, MatchInOneField)
{
    JobContactRecord* record = Record(1);
    CopyText(record->company, "Harlow & Harlow", 50);
    // start is the zero-based position to search from. In "Harlow & Harlow" the second name begins
    // at 9, so a search from 1 finds it and one from 10 finds nothing. Field 0 names no field and
    // never matches.
    struct Case {
        const char* text;
        i16 field, start, ignoreCase;
        i16 result, position;
    } cases[] = {
        {"Harlow", 1, 0, 0, 1, 0},  {"Harlow", 1, 1, 0, 1, 9}, {"Harlow", 1, 10, 0, 0, 0},
        {"HARLOW", 1, 0, 1, 1, 0},  {"HARLOW", 1, 0, 0, 0, 0}, {"Harlow", 0, 0, 0, 0, 0},
        {"w & H", 1, 0, 0, 1, 5},   {"Harlow!", 1, 9, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Set to a value no case expects, so the 0 expected after a miss has to be written by the
        // call.
        i16 position = -1;
        EXPECT_EQ(c.result, MatchContactField(c.text, c.field, record, c.start, &position, c.ignoreCase))
            << c.text << " from " << c.start;
        EXPECT_EQ(c.position, position) << c.text << " from " << c.start;
    }
}

// The dialog: each Find Next moves the form to the match and selects it; at
// the end "End of document reached" and the search starts again at record 1.
TEST_F(ContactFind, TheDialogShowsEachMatchInTheForm)
{
    CopyText(Record(2)->company, "Corvale Tanning", 50);
    CopyText(Record(2)->log, "Line one\r\nCorvale again", 1000);
    CopyText(Record(4)->phone, "corvale-4", 50);
    // The form is moved past record 2, so a first match there shows that the search begins at
    // record 1 and not at the record on view.
    ContactCommand(g_FrameWindow, CMD_CONTACT_NEXT);
    ContactCommand(g_FrameWindow, CMD_CONTACT_NEXT);  // the form shows record 3
    struct Seen {
        i16 record;
        int field;
        DWORD start, end;
        std::string caption;
    };
    std::vector<Seen> seen;
    std::string boxText;
    // SendMessageA returns only when the click has been handled, so the form has already moved
    // when the selection is read. The values are copied because the next click changes them.
    auto findNext = [&](HWND dialog) {
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_FIND_NEXT, BN_CLICKED), 0);
        DWORD start = 0, end = 0;
        SendDlgItemMessageA(g_FormWindow, g_RememberedField, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
        seen.push_back({g_CurrentRecord, g_RememberedField, start, end, WindowCaption(g_FrameWindow)});
    };
    bool checkedAtStart = false;
    std::string textAtStart = "?";
    // The second answer is for the message box that opens inside the fourth click, while the first
    // dialog's callback is still running. Both must therefore be queued before the command.
    AnswerDialogs({{IDC_FIND_DONE, "", 0, 0, false,
                    [&](HWND dialog) {
                        checkedAtStart = IsDlgButtonChecked(dialog, IDC_IGNORE_CASE) == BST_CHECKED;
                        textAtStart = DialogItemText(dialog, IDC_FIND_TEXT);
                        SetDlgItemTextA(dialog, IDC_FIND_TEXT, "corvale");
                        // Three clicks find the three matches, the fourth reaches the end and the
                        // fifth starts over.
                        for (int i = 0; i < 5; i++)
                            findNext(dialog);
                    }},
                   {IDOK}});
    ContactCommand(g_FrameWindow, CMD_FIND);
    EXPECT_TRUE(checkedAtStart);
    EXPECT_EQ("", textAtStart);
    ASSERT_EQ(5u, seen.size());
    EXPECT_EQ(2, seen[0].record);
    EXPECT_EQ(IDC_COMPANY, seen[0].field);
    EXPECT_EQ(0u, seen[0].start);
    // The selection covers the seven letters of the search text.
    EXPECT_EQ(7u, seen[0].end);
    EXPECT_EQ("Huntlog Manager - [untitled.brd] - ( 2 of  5)", seen[0].caption);
    EXPECT_EQ(IDC_LOG, seen[1].field);
    // "Line one" and its CR LF take ten characters, so the line break counts as two in the
    // selection as well.
    EXPECT_EQ(10u, seen[1].start);
    EXPECT_EQ(4, seen[2].record);
    EXPECT_EQ(IDC_PHONE, seen[2].field);
    EXPECT_EQ(4, seen[3].record);  // nothing more: the form stays
    EXPECT_EQ(2, seen[4].record);  // and the next search starts at record 1
    EXPECT_EQ(IDC_COMPANY, seen[4].field);
    // Dialogs are listed in the order they opened, so the Find dialog comes before the box it
    // raised.
    ASSERT_EQ(2u, g_DialogDriver.seen.size());
    EXPECT_EQ("Find", g_DialogDriver.seen[0].caption);
    EXPECT_EQ(30, g_DialogDriver.seen[0].helpContext);
    EXPECT_EQ("End of document reached", g_DialogDriver.seen[1].text);
    // Record 2 of 5 has a neighbour on both sides, so both commands must be enabled after the
    // search has moved the form.
    EXPECT_TRUE(MenuItemEnabled(CMD_CONTACT_NEXT));
    EXPECT_TRUE(MenuItemEnabled(CMD_CONTACT_PREVIOUS));
    // The context is 30 while the Find dialog is open and must be 1 once it has closed.
    EXPECT_EQ(1, g_HelpContextId);

    // The next opening shows the kept text and choice, and starts at record 1.
    g_ContactSearch.ignoreCase = 0;
    seen.clear();
    AnswerDialogs({{IDC_FIND_DONE, "", 0, 0, false, [&](HWND dialog) {
                        checkedAtStart = IsDlgButtonChecked(dialog, IDC_IGNORE_CASE) == BST_CHECKED;
                        textAtStart = DialogItemText(dialog, IDC_FIND_TEXT);
                        SetDlgItemTextA(dialog, IDC_FIND_TEXT, "Corvale");
                        findNext(dialog);
                    }}});
    ContactCommand(g_FrameWindow, CMD_FIND);
    EXPECT_FALSE(checkedAtStart);
    EXPECT_EQ("corvale", textAtStart);
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ(2, seen[0].record);

    // The search text keeps at most 49 characters.
    std::string sixty(60, 'q');
    AnswerDialogs({{IDC_FIND_DONE, "", 0, 0, false, [&](HWND dialog) {
                        SetDlgItemTextA(dialog, IDC_FIND_TEXT, sixty.c_str());
                        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_FIND_NEXT, BN_CLICKED), 0);
                    }},
                   {IDOK}});
    ContactCommand(g_FrameWindow, CMD_FIND);
    EXPECT_EQ(sixty.substr(0, 49), g_ContactSearch.text);
    // AnswerDialogs starts the list of seen dialogs afresh, so only this opening and its box are
    // counted.
    ASSERT_EQ(2u, g_DialogDriver.seen.size());
    EXPECT_EQ("End of document reached", g_DialogDriver.seen[1].text);
}

}  // namespace
