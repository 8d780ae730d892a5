// The section dialogs through the program's message loop: opening from the
// page view, every mapped control, the entry buttons, the heading combo
// boxes, the keyboard, the menus and the Edit commands, OK and Cancel.
#include "section_dialog_fixture.h"
#include "resume_file.h"
#include "glossary.h"

namespace {

// Checks the section dialogs from both sides: what is typed or clicked in the controls, and what
// then stands in the document's records, header and flags. Two tables hold the expectations: one
// gives the caption, help context and first focus of a section type, the other pairs its controls
// with record offsets and lengths. The fixture gives a test a new resume with its sections laid
// out; a test then opens a dialog through a page region, works the controls and compares after OK
// or Cancel. Because opening depends on regions, records added or removed directly have to be put
// in order and laid out first. The final test does its own setup and follows the same text through
// a saved file.
struct DialogRow {
    i16 type;
    const char* caption;
    int helpContext;
    int firstFocus;
};
// Section types that share a dialog have rows of their own: the three function types all expect
// caption "Function" and context 11, the three freeform types "Freeform" and 14. Caption and
// context therefore cannot tell such types apart; the test compares the type in the edit buffer as
// well.
const DialogRow Dialogs[] = {
    {SECTION_NAME, "Name & Address", 7, IDC_SEC_NAME},
    {SECTION_JOB_TARGET, "Job Target", 8, IDC_SEC_DESCRIPTION},
    {SECTION_EDUCATION, "Education", 9, IDC_SEC_SCHOOL},
    {SECTION_WORK_HISTORY, "Work History", 10, IDC_SEC_JOB_TITLE},
    {SECTION_FUNCTIONS, "Function", 11, IDC_SEC_DESCRIPTION},
    {SECTION_CAPABILITIES, "Capabilities", 12, IDC_SEC_DESCRIPTION},
    {SECTION_ACCOMPLISHMENTS, "Accomplishments", 13, IDC_SEC_DESCRIPTION},
    {SECTION_FREEFORM, "Freeform", 14, IDC_SEC_DESCRIPTION},
    {SECTION_REFERENCES, "References", 15, IDC_SEC_DESCRIPTION},
    {SECTION_FUNCTIONS_2, "Function", 11, IDC_SEC_DESCRIPTION},
    {SECTION_FUNCTIONS_3, "Function", 11, IDC_SEC_DESCRIPTION},
    {SECTION_FREEFORM_2, "Freeform", 14, IDC_SEC_DESCRIPTION},
    {SECTION_FREEFORM_3, "Freeform", 14, IDC_SEC_DESCRIPTION},
};

// The control map as the dialogs show it: control, record field, characters kept.
struct MappedControl {
    int control;
    int offset;  // -1: the section heading
    // The length left after OK, without the terminating NUL. It belongs to the control rather than
    // to the field: `text` keeps 49 characters of a name but 999 of a description.
    int kept;
};
// The cast keeps the offset signed, so that it can share a member with the -1 that stands for the
// heading.
#define AT(f) (int)offsetof(ResumeSection, f)
const std::vector<MappedControl> NameControls = {
    {IDC_SEC_NAME, AT(text), 49},       {IDC_SEC_STREET_1, AT(field1), 99}, {IDC_SEC_CITY_1, AT(field3), 49},
    {IDC_SEC_PHONE1_1, AT(field5), 49}, {IDC_SEC_PHONE2_1, AT(field7), 49}, {IDC_SEC_STREET_2, AT(field2), 99},
    {IDC_SEC_CITY_2, AT(field4), 49},   {IDC_SEC_PHONE1_2, AT(field6), 49}, {IDC_SEC_PHONE2_2, AT(field8), 49}};
// An offset has a meaning only together with the section type: field3 holds the degree here, but
// the city and state in a work history record.
const std::vector<MappedControl> EducationControls = {
    {IDC_SEC_HEADING, -1, 49},          {IDC_SEC_DESCRIPTION, AT(text), 999}, {IDC_SEC_SCHOOL, AT(field1), 99},
    {IDC_SEC_CITY_STATE, AT(field2), 99}, {IDC_SEC_DEGREE, AT(field3), 49},  {IDC_SEC_MAJOR, AT(field4), 49},
    {IDC_SEC_DATE_FROM, AT(field5), 49}, {IDC_SEC_DATE_TO, AT(field6), 49}};
const std::vector<MappedControl> WorkHistoryControls = {
    {IDC_SEC_HEADING, -1, 49},            {IDC_SEC_DESCRIPTION, AT(text), 999}, {IDC_SEC_JOB_TITLE, AT(field1), 99},
    {IDC_SEC_EMPLOYER, AT(field2), 99},   {IDC_SEC_CITY_STATE, AT(field3), 49}, {IDC_SEC_DATE_FROM, AT(field4), 49},
    {IDC_SEC_DATE_TO, AT(field5), 49}};
const std::vector<MappedControl> DescriptionControls = {{IDC_SEC_HEADING, -1, 49},
                                                        {IDC_SEC_DESCRIPTION, AT(text), 999}};
#undef AT

// Types without a case get the heading and description pair. A type given further controls needs a
// case here, or the tests that loop over this map leave those controls untested.
const std::vector<MappedControl>& ControlsOf(i16 type)
{
    switch (type) {
    case SECTION_NAME: return NameControls;
    case SECTION_EDUCATION: return EducationControls;
    case SECTION_WORK_HISTORY: return WorkHistoryControls;
    default: return DescriptionControls;
    }
}

// A text of `length` characters, distinct for every (tag, control).
std::string Distinct(const std::string& tag, int control, int length)
{
    // The filler letter depends on the position alone, so a shorter text is the beginning of a
    // longer one with the same tag and control. Distinct("T3", 7, 10) starts with "T3C7-" and goes
    // on at index 5 with 'f', giving "T3C7-fghij"; a length of 7 gives "T3C7-fg". The truncation
    // test relies on this.
    std::string s = tag + "C" + std::to_string(control) + "-";
    while ((int)s.size() < length)
        s += (char)('a' + s.size() % 26);
    // Cuts the text when the tag and control number are already longer than `length` and the loop
    // added nothing.
    return s.substr(0, length);
}

// Points into the live document, so the result changes with the next OK. A heading is stored once
// per section type in the header, which is why `slot` plays no part for a negative offset.
const char* FieldOf(ResumeDocument* doc, i16 slot, i16 type, const MappedControl& m)
{
    return m.offset < 0 ? doc->header->heading[type] : (const char*)doc->section[slot] + m.offset;
}

class SectionDialogs : public ::testing::Test {
protected:
    ResumeDocument* doc = 0;
    void SetUp() override
    {
        StartFrameWithResources();
        CloseDialogAndDocuments();
        doc = OpenEverySectionResume();
        ASSERT_TRUE(doc);
        PumpProgramMessages();
        // 5 is the context the program goes back to when a section dialog closes. Starting from it
        // lets a test see both the change on opening and the return.
        g_HelpContextId = 5;
    }
    void TearDown() override
    {
        // A test may end with its dialog still open, by design or after a failed ASSERT, so the
        // dialog is closed here as well as in SetUp.
        CloseDialogAndDocuments();
        g_HelpContextId = 5;
    }
    // Opens the section of `type` at its first entry by two clicks.
    void Open(i16 type, i16 entry = 1)
    {
        // Entry 0 asks for the region of the section heading. A negative result means that no such
        // region exists, and the check stops before clicking on it. A failed ASSERT leaves this
        // helper only; the calling test runs on.
        int region = RegionOf(doc, type, entry);
        ASSERT_GE(region, 0) << "type " << type;
        DoubleClickRegion(doc, region);
        ASSERT_TRUE(SectionDialogOpen);
        ASSERT_TRUE(IsWindow(SectionDialogWindow));
    }
    std::string Counter() { return ControlText(IDC_SEC_COUNTER); }
    int Enabled(int id) { return IsWindowEnabled(GetDlgItem(SectionDialogWindow, id)) ? 1 : 0; }
    // Brings the page regions up to date after a test has added, removed or marked records
    // directly. Open looks its entry up among these regions, so it has to come after this call.
    void Relayout()
    {
        RenderResume(doc, 0);
        PumpProgramMessages();
    }
};

TEST_F(SectionDialogs, EachOpensByTwoClicksAndByEnterAndClosesBackToTheMainContext)
{
    for (const DialogRow& row : Dialogs) {
        // The first pass closes with OK and the second with Cancel, so both ways out are tried for
        // each of the 13 rows, 26 openings in total.
        for (int byEnter = 0; byEnter < 2; byEnter++) {
            SCOPED_TRACE(std::string(row.caption) + (byEnter ? " by Enter" : " by two clicks"));
            int region = RegionOf(doc, row.type, 1);
            ASSERT_GE(region, 0);
            if (byEnter)
                EnterOnRegion(doc, region);
            else
                DoubleClickRegion(doc, region);
            ASSERT_TRUE(SectionDialogOpen);
            // Kept because the check after closing has to ask about this window, whatever
            // SectionDialogWindow holds by then.
            HWND dialog = SectionDialogWindow;
            ASSERT_TRUE(IsWindow(dialog));
            EXPECT_EQ(row.caption, WindowText(dialog));
            EXPECT_EQ(row.helpContext, g_HelpContextId);
            EXPECT_EQ(row.firstFocus, FocusedId());
            // The program's own record of the focused control has to agree with the real focus
            // checked just before.
            EXPECT_EQ(row.firstFocus, FocusedControlId);
            // This tells apart the types whose dialogs look the same, such as SECTION_FUNCTIONS_2
            // and SECTION_FUNCTIONS_3.
            EXPECT_EQ(row.type, EditBuffer()->entries[0].type);
            EXPECT_TRUE(IsGreyed(CMD_NEW));
            EXPECT_TRUE(IsGreyed(CMD_SAVE));
            EXPECT_TRUE(IsGreyed(CMD_ADD_SECTION));
            EXPECT_FALSE(IsGreyed(CMD_GLOSSARY));
            ClickButton(byEnter ? IDC_SEC_CANCEL : IDC_SEC_OK);
            EXPECT_FALSE(SectionDialogOpen);
            EXPECT_FALSE(IsWindow(dialog));
            EXPECT_EQ(5, g_HelpContextId);
            EXPECT_FALSE(IsGreyed(CMD_NEW));
            // The flag is not reset between passes, so a single opening that marked the document
            // would also fail the passes after it.
            EXPECT_EQ(0, doc->modified) << "nothing changed";
        }
    }
}

TEST_F(SectionDialogs, EveryMappedControlLandsInItsFieldCutAtItsLength)
{
    for (const DialogRow& row : Dialogs) {
        SCOPED_TRACE(row.caption + std::string(" ") + std::to_string(row.type));
        Open(row.type);
        std::string tag = "T" + std::to_string(row.type);
        // Types seven characters more than are kept, for example 56 into a control that keeps 49.
        // The expected field is then Distinct with the kept length, since that is the beginning of
        // the typed text.
        for (const MappedControl& m : ControlsOf(row.type))
            SetControlText(m.control, Distinct(tag, m.control, m.kept + 7));
        // The name section is left out of the New Page check, and the name and job target are left
        // out of the Mark check below; the conditions after OK mirror these two.
        if (row.type != SECTION_NAME)
            CheckDlgButton(SectionDialogWindow, IDC_SEC_NEW_PAGE, BST_CHECKED);
        if (row.type > SECTION_JOB_TARGET)
            CheckDlgButton(SectionDialogWindow, IDC_SEC_MARK, BST_UNCHECKED);
        // Cleared so that the 1 expected after OK can only have been set by this round.
        doc->needsSpellCheck = 0;
        ClickButton(IDC_SEC_OK);
        ASSERT_FALSE(SectionDialogOpen);
        std::vector<i16> slots = SlotsOf(doc, row.type);
        ASSERT_EQ(1u, slots.size());
        for (const MappedControl& m : ControlsOf(row.type))
            EXPECT_EQ(Distinct(tag, m.control, m.kept), FieldOf(doc, slots[0], row.type, m)) << m.control;
        if (row.type != SECTION_NAME) {
            EXPECT_EQ(1, doc->header->newPage[row.type]);
        }
        if (row.type > SECTION_JOB_TARGET) {
            EXPECT_EQ(0, doc->section[slots[0]]->markToUse);
        }
        EXPECT_EQ(1, doc->modified);
        EXPECT_EQ(1, doc->needsSpellCheck);
        // An unmarked entry has no region but its heading opens it again.
        for (int k = 0; k < SECTION_TYPES; k++)
            doc->header->newPage[k] = 0;
        for (i16 s : slots)
            doc->section[s]->markToUse = 1;
        // Reset for the next row, whose check for 1 would otherwise pass on this row's change.
        doc->modified = 0;
        Relayout();
    }
}

TEST_F(SectionDialogs, EntryButtonsPageAddAndDeleteWithTheCounterAndGreying)
{
    // The three titles become entries 1 to 3 once the empty record the resume started with is
    // freed. Freeing it leaves a gap, so the order is restored before the layout.
    for (const char* title : {"Buyer", "Clerk", "Driver"})
        CopyText(doc->section[AddEntry(doc, SECTION_WORK_HISTORY, "")]->field1, title, 100);
    doc->section[SlotsOf(doc, SECTION_WORK_HISTORY)[0]]->type = SECTION_FREE;  // the default empty one
    NormalizeSectionOrder(doc);
    Relayout();
    Open(SECTION_WORK_HISTORY, 0);  // the heading shows entry 1
    // Both numbers take two places, padded with a blank: " 1 of  3", but "14 of 15".
    EXPECT_EQ(" 1 of  3", Counter());
    EXPECT_EQ("Buyer", ControlText(IDC_SEC_JOB_TITLE));
    EXPECT_FALSE(Enabled(IDC_SEC_PREVIOUS));
    EXPECT_TRUE(Enabled(IDC_SEC_NEXT));
    ClickButton(IDC_SEC_PREVIOUS);  // nothing before the first
    EXPECT_EQ(" 1 of  3", Counter());

    ClickButton(IDC_SEC_NEXT);
    EXPECT_EQ(" 2 of  3", Counter());
    EXPECT_EQ("Clerk", ControlText(IDC_SEC_JOB_TITLE));
    EXPECT_EQ(IDC_SEC_JOB_TITLE, FocusedId());
    // Next has to read this text back into the edit buffer before it shows entry 3; the step back
    // to entry 2 further down proves that it did.
    SetControlText(IDC_SEC_JOB_TITLE, "Senior Clerk");
    ClickButton(IDC_SEC_NEXT);
    EXPECT_EQ(" 3 of  3", Counter());
    EXPECT_FALSE(Enabled(IDC_SEC_NEXT));
    EXPECT_TRUE(Enabled(IDC_SEC_PREVIOUS));
    ClickButton(IDC_SEC_NEXT);  // nothing after the last
    EXPECT_EQ(" 3 of  3", Counter());
    ClickButton(IDC_SEC_PREVIOUS);
    EXPECT_EQ("Senior Clerk", ControlText(IDC_SEC_JOB_TITLE)) << "read back when left";

    // Delete on entry 2 of 3 shows entry 1 of 2; its edits are not read back.
    SetControlText(IDC_SEC_JOB_TITLE, "lost");
    ClickButton(IDC_SEC_DELETE);
    EXPECT_EQ(" 1 of  2", Counter());
    EXPECT_EQ("Buyer", ControlText(IDC_SEC_JOB_TITLE));

    // New on entry 1: the empty entry 2, marked, with the focus in the job title.
    ClickButton(IDC_SEC_NEW);
    EXPECT_EQ(" 2 of  3", Counter());
    EXPECT_EQ("", ControlText(IDC_SEC_JOB_TITLE));
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(SectionDialogWindow, IDC_SEC_MARK));
    EXPECT_EQ(IDC_SEC_JOB_TITLE, FocusedId());
    SetControlText(IDC_SEC_JOB_TITLE, "Analyst");
    // New puts the empty entry right after the current one. From entry 2 of 3, twelve clicks lead
    // to entry 14 of 15, and "Driver" is pushed from place 3 to place 15.
    for (int k = 4; k <= 15; k++)
        ClickButton(IDC_SEC_NEW);
    EXPECT_EQ("14 of 15", Counter());
    SetControlText(IDC_SEC_JOB_TITLE, "Last");
    {
        std::string message;
        // The script has to exist before the click, because the message box runs its own loop and
        // ClickButton returns only after the box is answered.
        DialogScript script({Answer(IDOK, &message)});
        ClickButton(IDC_SEC_NEW);
        EXPECT_EQ("Sub section limit has been reached", message);
    }
    EXPECT_EQ("14 of 15", Counter());
    EXPECT_EQ("Last", ControlText(IDC_SEC_JOB_TITLE)) << "the edits stay in the controls";
    ClickButton(IDC_SEC_OK);
    std::vector<std::string> titles;
    for (i16 s : SlotsOf(doc, SECTION_WORK_HISTORY))
        titles.push_back(doc->section[s]->field1);
    // Entries 3 to 13 were added and left empty, yet they count here: OK stores empty entries too.
    ASSERT_EQ(15u, titles.size());
    EXPECT_EQ("Buyer", titles[0]);
    EXPECT_EQ("Analyst", titles[1]);
    EXPECT_EQ("Last", titles[13]) << "the edits of the current entry are stored after the refused New";
    EXPECT_EQ("Driver", titles[14]);
}

TEST_F(SectionDialogs, RegionEntriesPastAnUnmarkedRecordOpenTheirOwnRecord)
{
    // Builds three records, with the unmarked one in the middle. Page regions count marked
    // entries, so "Lead teams" is region entry 2, while the dialog counts all records and has to
    // show it as 3 of 3.
    i16 first = SlotsOf(doc, SECTION_CAPABILITIES)[0];
    CopyText(doc->section[first]->text, "Plan budgets", 1000);
    AddEntry(doc, SECTION_CAPABILITIES, "unmarked", 0);
    AddEntry(doc, SECTION_CAPABILITIES, "Lead teams");
    NormalizeSectionOrder(doc);
    Relayout();
    Open(SECTION_CAPABILITIES, 2);
    EXPECT_EQ(" 3 of  3", Counter());
    EXPECT_EQ("Lead teams", ControlText(IDC_SEC_DESCRIPTION));
}

TEST_F(SectionDialogs, HeadingCombosListTheCurrentHeadingFirstOnce)
{
    typedef std::vector<std::string> Items;
    struct Case {
        i16 type;
        const char* heading;
        Items first;  // the list's first items
        // Includes the current heading. "MY AIM" is not among the other choices, so it stands
        // before the four of them and makes five.
        size_t count;
    } cases[] = {
        {SECTION_WORK_HISTORY, "EXPERIENCE", {"EXPERIENCE", "WORK HISTORY", "EMPLOYMENT", "JOB HISTORY"}, 9},
        {SECTION_ACCOMPLISHMENTS, "ACHIEVEMENTS", {"ACHIEVEMENTS", "ACCOMPLISHMENTS"}, 2},
        {SECTION_JOB_TARGET, "MY AIM", {"MY AIM", "JOB TARGET", "OBJECTIVE", "JOB OBJECTIVE", "GOAL"}, 5},
        {SECTION_REFERENCES, "REFERENCES", {"REFERENCES", "ASSOCIATES", "REFERRALS"}, 3},
        {SECTION_FREEFORM_2, "ZOO", {"ZOO", "ACTIVITIES", "ADDITIONAL INFORMATION", "AFFILIATIONS"}, 18},
        {SECTION_FUNCTIONS, "FUNCTIONS", {"FUNCTIONS", "ACCOUNTING", "ADMINISTRATIVE"}, 57},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        CopyText(doc->header->heading[c.type], c.heading, 50);
        Open(c.type);
        Items items = ComboItems(IDC_SEC_HEADING);
        // An ASSERT, because the next line copies the first items by iterator and would run past
        // the end of a shorter list.
        ASSERT_EQ(c.count, items.size());
        EXPECT_EQ(c.first, Items(items.begin(), items.begin() + c.first.size()));
        EXPECT_EQ(0, SendDlgItemMessageA(SectionDialogWindow, IDC_SEC_HEADING, CB_GETCURSEL, 0, 0));
        EXPECT_EQ(c.heading, ControlText(IDC_SEC_HEADING));
        if (c.type == SECTION_FUNCTIONS) {
            // These items end in a blank and are compared exactly, so a list with trimmed items
            // fails here.
            for (const char* blank : {"LEGAL ", "PRESENTATIONS ", "PRINTING "})
                EXPECT_NE(items.end(), std::find(items.begin(), items.end(), blank));
        }
        ClickButton(IDC_SEC_CANCEL);
    }
    // Next fills the list again, still once.
    AddEntry(doc, SECTION_ACCOMPLISHMENTS, "Cut costs");
    NormalizeSectionOrder(doc);
    Relayout();
    Open(SECTION_ACCOMPLISHMENTS);
    ClickButton(IDC_SEC_NEXT);
    // Filling the list a second time without emptying it would give four items.
    EXPECT_EQ(2u, ComboItems(IDC_SEC_HEADING).size());
}

TEST_F(SectionDialogs, EnterTabAndEscapeInTheDialogs)
{
    // Enter makes a new line in a description and presses OK where it is the default.
    Open(SECTION_CAPABILITIES);
    SetControlText(IDC_SEC_DESCRIPTION, "");
    // The key is pressed without Shift and arrives as a lower-case letter, hence "a" and "b" in
    // the expected text.
    PressKey('A');
    PressKey(VK_RETURN);
    PressKey('B');
    EXPECT_TRUE(SectionDialogOpen);
    EXPECT_EQ("a\r\nb", ControlText(IDC_SEC_DESCRIPTION));
    SetFocus(GetDlgItem(SectionDialogWindow, IDC_SEC_HEADING));
    PressKey(VK_RETURN);
    EXPECT_FALSE(SectionDialogOpen) << "OK by Enter";
    EXPECT_EQ("a\r\nb", std::string(doc->section[SlotsOf(doc, SECTION_CAPABILITIES)[0]]->text));

    // Without a default button Enter in a one-line control does nothing.
    for (i16 type : {SECTION_NAME, SECTION_EDUCATION, SECTION_WORK_HISTORY, SECTION_REFERENCES}) {
        SCOPED_TRACE(type);
        Open(type);
        HWND dialog = SectionDialogWindow;
        // This dialog starts in its description, where Enter would add a line. The other three
        // start in a one-line control already.
        if (type == SECTION_REFERENCES)
            SetFocus(GetDlgItem(dialog, IDC_SEC_HEADING));
        PressKey(VK_RETURN);
        EXPECT_TRUE(SectionDialogOpen);
        EXPECT_TRUE(IsWindow(dialog));
        // Tab moves on to the next control.
        if (type == SECTION_WORK_HISTORY) {
            PressKey(VK_TAB);
            EXPECT_EQ(IDC_SEC_EMPLOYER, FocusedId());
            EXPECT_EQ(IDC_SEC_EMPLOYER, FocusedControlId);
        }
        // Escape is Cancel, from a one-line edit and from the description.
        if (type == SECTION_EDUCATION)
            SetFocus(GetDlgItem(dialog, IDC_SEC_DESCRIPTION));
        PressKey(VK_ESCAPE);
        EXPECT_FALSE(SectionDialogOpen);
        EXPECT_FALSE(IsWindow(dialog));
        EXPECT_EQ(5, g_HelpContextId);
    }
    for (i16 type : {SECTION_JOB_TARGET, SECTION_FUNCTIONS, SECTION_ACCOMPLISHMENTS, SECTION_FREEFORM}) {
        SCOPED_TRACE(type);
        Open(type);
        SetFocus(GetDlgItem(SectionDialogWindow, IDC_SEC_HEADING));
        PressKey(VK_RETURN);
        EXPECT_FALSE(SectionDialogOpen) << "OK is the default button";
    }
}

TEST_F(SectionDialogs, EditCommandsActOnTheFocusedEditAndHeadingCombo)
{
    Open(SECTION_CAPABILITIES);
    HWND dialog = SectionDialogWindow;
    HWND description = GetDlgItem(dialog, IDC_SEC_DESCRIPTION);
    SetWindowTextA(description, "Manage budgets");
    // Selects "Manage", the first six characters. The copy made here is what the Paste into the
    // combo box inserts later.
    SendMessageA(description, EM_SETSEL, 0, 6);
    UpdateMenuState();
    EXPECT_FALSE(IsGreyed(CMD_COPY));
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_COPY, 0);
    SendMessageA(description, EM_SETSEL, 0, 0);
    UpdateMenuState();
    EXPECT_TRUE(IsGreyed(CMD_CUT));
    EXPECT_FALSE(IsGreyed(CMD_PASTE));

    // The heading combo box takes the focus: the description's selection goes.
    HWND combo = GetDlgItem(dialog, IDC_SEC_HEADING);
    SendMessageA(description, EM_SETSEL, 0, 3);
    SetFocus(combo);
    PumpProgramMessages();
    EXPECT_EQ(IDC_SEC_HEADING, FocusedControlId);
    DWORD start = 0, end = 0;
    // An equal start and end means that nothing is selected any more.
    SendMessageA(description, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    EXPECT_EQ(start, end);

    SetWindowTextA(combo, "SKILLS");
    // The low word is the start and the high word the end, so 0 and 6 select the whole of
    // "SKILLS".
    SendMessageA(combo, CB_SETEDITSEL, 0, MAKELPARAM(0, 6));
    UpdateMenuState();
    EXPECT_FALSE(IsGreyed(CMD_CUT)) << "the combo's edit field answers the selection";
    EXPECT_TRUE(IsGreyed(CMD_UNDO));
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_PASTE, 0);  // "Manage" over the selection
    EXPECT_EQ("Manage", WindowText(combo));
    UpdateMenuState();
    EXPECT_FALSE(IsGreyed(CMD_UNDO)) << "the combo's edit field answers EM_CANUNDO";
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_UNDO, 0);
    EXPECT_EQ("SKILLS", WindowText(combo));
    // Selects "SKI", so Cut leaves "LLS", which OK then stores as the heading.
    SendMessageA(combo, CB_SETEDITSEL, 0, MAKELPARAM(0, 3));
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_CUT, 0);
    EXPECT_EQ("LLS", WindowText(combo));
    EXPECT_EQ(IDC_SEC_HEADING, FocusedId());
    ClickButton(IDC_SEC_OK);
    EXPECT_STREQ("LLS", doc->header->heading[SECTION_CAPABILITIES]);
}

TEST_F(SectionDialogs, OkLaysThePageOutAgainAndMarksOnlyRealChanges)
{
    doc->modified = 0;
    Open(SECTION_REFERENCES);
    // A planted value that a new layout overwrites. It shows that OK lays the page out even though
    // nothing differed and the modified flag stays 0.
    doc->header->regionY[1] = 30000;
    ClickButton(IDC_SEC_OK);
    EXPECT_NE(30000, doc->header->regionY[1]) << "laid out again";
    EXPECT_EQ(0, doc->modified) << "nothing differed";

    // Only the heading: stored, modified, spell check wanted, shown on the page.
    doc->needsSpellCheck = 0;
    Open(SECTION_CAPABILITIES);
    SetControlText(IDC_SEC_HEADING, "STRENGTHS");
    ClickButton(IDC_SEC_OK);
    EXPECT_STREQ("STRENGTHS", doc->header->heading[SECTION_CAPABILITIES]);
    EXPECT_EQ(1, doc->modified);
    EXPECT_EQ(1, doc->needsSpellCheck);
}

TEST_F(SectionDialogs, CancelChangesNothingButAReadBackNewPageFlagStaysAndShows)
{
    // The second entry gives Next somewhere to go in the later part of the test.
    AddEntry(doc, SECTION_EDUCATION, "second school");
    NormalizeSectionOrder(doc);
    Relayout();
    doc->modified = 0;
    Open(SECTION_EDUCATION);
    std::vector<char> header((char*)doc->header, (char*)doc->header + HEADER_STORED_SIZE);
    std::vector<std::string> before;
    // Copies whole records by length, so bytes behind a terminating NUL are compared too. Taking
    // every slot also reveals a record added in a place that was free.
    for (int s = 0; s < SECTION_SLOTS; s++)
        before.push_back(std::string((char*)doc->section[s], SECTION_RECORD_SIZE));
    for (const MappedControl& m : EducationControls)
        SetControlText(m.control, "changed");
    // New reads the changed texts back into the edit buffer and adds an entry, and Delete removes
    // one. Both work on the buffer, and Cancel has to keep all of it away from the document.
    ClickButton(IDC_SEC_NEW);
    ClickButton(IDC_SEC_DELETE);
    ClickButton(IDC_SEC_CANCEL);
    EXPECT_EQ(0, memcmp(header.data(), doc->header, HEADER_STORED_SIZE));
    for (int s = 0; s < SECTION_SLOTS; s++)
        EXPECT_EQ(before[s], std::string((char*)doc->section[s], SECTION_RECORD_SIZE)) << s;
    EXPECT_EQ(0, doc->modified);

    // New Page, Next, Cancel: the flag stays, marks the document and lays it out.
    Open(SECTION_EDUCATION);
    // Unlike the texts, this flag goes into the document header as soon as Next reads the controls
    // back. Cancel therefore does not undo it, and the page is laid out again before Cancel is
    // clicked.
    CheckDlgButton(SectionDialogWindow, IDC_SEC_NEW_PAGE, BST_CHECKED);
    doc->header->regionY[1] = 30000;
    ClickButton(IDC_SEC_NEXT);
    EXPECT_NE(30000, doc->header->regionY[1]);
    ClickButton(IDC_SEC_CANCEL);
    EXPECT_EQ(1, doc->header->newPage[SECTION_EDUCATION]);
    EXPECT_EQ(1, doc->modified);
    EXPECT_EQ("second school", TextsOf(doc, SECTION_EDUCATION)[1]);
}

TEST_F(SectionDialogs, EnterInThePageViewOpensNothingWhileADialogIsOpen)
{
    Open(SECTION_CAPABILITIES);
    HWND dialog = SectionDialogWindow;
    SetControlText(IDC_SEC_DESCRIPTION, "Typed before Enter");
    // Enter is sent for a different section. Had it opened a dialog, the window, the type in the
    // edit buffer or context 12, that of Capabilities, would have changed.
    EnterOnRegion(doc, RegionOf(doc, SECTION_REFERENCES, 1));
    EXPECT_EQ(dialog, SectionDialogWindow);
    EXPECT_EQ(SECTION_CAPABILITIES, EditBuffer()->entries[0].type);
    EXPECT_EQ(12, g_HelpContextId);
    ClickButton(IDC_SEC_OK);
    EXPECT_EQ((std::vector<std::string>{"Typed before Enter"}), TextsOf(doc, SECTION_CAPABILITIES));
    EXPECT_EQ((std::vector<std::string>{""}), TextsOf(doc, SECTION_REFERENCES));
}

TEST_F(SectionDialogs, ADialogThatCannotBeCreatedLeavesNothingOpen)
{
    // Put back right after the failed opening, because the dialog opened at the end of the test
    // needs the program's own resources again.
    HINSTANCE instance = g_Instance;
    g_Instance = GetModuleHandleA("kernel32.dll");  // holds no section templates
    // Starts from the context of an open Capabilities dialog, so the 5 expected below shows that
    // the failed opening really set it back.
    g_HelpContextId = 12;
    OpenCapabilitiesDialog(doc, 1);
    g_Instance = instance;
    EXPECT_FALSE(SectionDialogOpen);
    EXPECT_EQ(5, g_HelpContextId);
    EXPECT_FALSE(IsGreyed(CMD_NEW));
    DoubleClickRegion(doc, RegionOf(doc, SECTION_CAPABILITIES, 1));
    EXPECT_TRUE(SectionDialogOpen) << "the page view opens dialogs again";
}

TEST_F(SectionDialogs, ListWithoutAUsedGlossaryLineLeavesTheDescription)
{
    for (i16 type : {SECTION_JOB_TARGET, SECTION_FUNCTIONS, SECTION_CAPABILITIES, SECTION_ACCOMPLISHMENTS}) {
        Open(type);
        SetControlText(IDC_SEC_DESCRIPTION, "kept");
        // The glossary is cancelled; the section dialog is active again after it.
        DialogScript script({Answer(IDCANCEL), [](HWND) {}});
        ClickButton(IDC_SEC_LIST);
        EXPECT_TRUE(SectionDialogOpen);
        EXPECT_EQ("kept", ControlText(IDC_SEC_DESCRIPTION));
        ClickButton(IDC_SEC_CANCEL);
    }
}

TEST_F(SectionDialogs, ListAndUsePasteTheChosenLineAtTheCaretOfTheDescription)
{
    struct Case {
        i16 type;
        const char* glossary;
    } cases[] = {
        {SECTION_JOB_TARGET, "Sample Job Titles"},
        {SECTION_FUNCTIONS, "Functional Statements"},
        {SECTION_CAPABILITIES, "Sample Capability Statements"},
        {SECTION_ACCOMPLISHMENTS, "Sample Accomplishment Statements"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glossary);
        Open(c.type);
        HWND description = GetDlgItem(SectionDialogWindow, IDC_SEC_DESCRIPTION);
        SetWindowTextA(description, "Before  after");
        // "Before " is seven characters long, so the caret stands between the two blanks and the
        // pasted line has one on either side.
        SendMessageA(description, EM_SETSEL, 7, 7);
        std::string chosen;
        {
            DialogScript script({[&chosen](HWND glossary) {
                HWND list = GetDlgItem(glossary, IDC_GLOSSARY_LIST);
                SendMessageA(list, LB_SETCURSEL, 2, 0);
                char line[256] = "";
                SendMessageA(list, LB_GETTEXT, 2, (LPARAM)line);
                chosen = line;
                PostClick(glossary, IDC_GLOSSARY_USE);
            },
                                 [](HWND) {}});  // the section dialog, active again
            ClickButton(IDC_SEC_LIST);
            // Makes sure that a dialog was seen before its caption is read by index.
            ASSERT_LE(1u, script.captions.size());
            EXPECT_EQ(c.glossary, script.captions[0]);
        }
        EXPECT_EQ(1, GlossaryUsed);
        EXPECT_FALSE(chosen.empty());
        EXPECT_EQ("Before " + chosen + " after", ControlText(IDC_SEC_DESCRIPTION));
        // Leaves the pasted line out of the document.
        ClickButton(IDC_SEC_CANCEL);
    }
}

TEST_F(SectionDialogs, IdleOfAGlossaryOwnedByTheDialogKeepsTheFramesOneHelpPerF1Press)
{
    Open(SECTION_CAPABILITIES);
    BYTE keys[256];
    GetKeyboardState(keys);
    g_F1Idle = 1;  // help already opened for this press
    // The high bit of a key's byte means that the key is down. WM_ENTERIDLE goes to the owner of a
    // waiting modal dialog, here the section dialog. With the key held the value has to stay 1,
    // and the first idle message after the release sets it to 0.
    keys[VK_F1] = 0x80;
    SetKeyboardState(keys);
    SendMessageA(SectionDialogWindow, WM_ENTERIDLE, MSGF_DIALOGBOX, 0);
    EXPECT_EQ(1, g_F1Idle);
    keys[VK_F1] = 0;
    SetKeyboardState(keys);
    SendMessageA(SectionDialogWindow, WM_ENTERIDLE, MSGF_DIALOGBOX, 0);
    EXPECT_EQ(0, g_F1Idle) << "released: the next press opens help again";
}

// For each resume type every section is filled through its dialogs (two
// entries for the list sections), saved, and read back into a new slot.
// section_files_check.sh reads the saved files with its own reader; both
// expect the text Distinct("R<resume type>S<section type>E<entry>", control,
// characters kept) in every mapped field, E0 for the heading.
TEST(SectionFiles, EverySectionTypedThroughItsDialogSurvivesSaveAndReopen)
{
    StartFrameWithResources();
    CloseDialogAndDocuments();
    std::string folder = TestFolder() + "\\section_files";
    CreateDirectoryA(folder.c_str(), NULL);
    for (i16 resumeType : {RESUME_CHRONOLOGICAL, RESUME_TARGETED, RESUME_FUNCTIONAL}) {
        SCOPED_TRACE(resumeType);
        ResumeDocument* doc = OpenNewResume(resumeType);
        ASSERT_TRUE(doc);
        doc->header->scrollX = doc->header->scrollY = 0;
        RenderResume(doc, 0);
        std::vector<i16> types;
        // Collects the section types this resume starts with, each once and in slot order. Free
        // slots have type 0 and are passed over.
        for (int s = 0; s < SECTION_SLOTS; s++)
            if (doc->section[s]->type && std::find(types.begin(), types.end(), doc->section[s]->type) == types.end())
                types.push_back(doc->section[s]->type);
        // Resume type 1, section type 4 and entry 2 give "R1S4E2", so text that ends up in the
        // wrong file, section or entry does not match.
        auto tag = [&](i16 type, int entry) {
            return "R" + std::to_string(resumeType) + "S" + std::to_string(type) + "E" + std::to_string(entry);
        };
        for (i16 type : types) {
            DoubleClickRegion(doc, RegionOf(doc, type, 1));
            ASSERT_TRUE(SectionDialogOpen) << type;
            // The name and the job target have a single entry; the number of records expected
            // after reading depends on the same condition.
            int entries = type <= SECTION_JOB_TARGET ? 1 : 2;
            for (int e = 1; e <= entries; e++) {
                // New reads entry 1 back before it shows the empty entry 2, so the texts typed in
                // the first round are kept.
                if (e == 2)
                    ClickButton(IDC_SEC_NEW);
                // Texts have exactly the kept length, so nothing is cut here. The heading gets the
                // E0 text in both rounds, because both entries share it and the later one must not
                // change it.
                for (const MappedControl& m : ControlsOf(type))
                    SetControlText(m.control, Distinct(tag(type, m.offset < 0 ? 0 : e), m.control, m.kept));
            }
            ClickButton(IDC_SEC_OK);
            ASSERT_FALSE(SectionDialogOpen);
        }
        std::string path = folder + "\\resume" + std::to_string(resumeType) + ".brr";
        CopyText(doc->path, path.c_str(), sizeof doc->path);
        ASSERT_EQ(1, SaveResumeFile(doc));
        // Closed before reading, so that the texts compared below come from the file and not from
        // the document that was typed into.
        CloseEveryDocument();

        // The steps follow a fixed order: find a free slot, put the path into its document, load,
        // and activate only after the load has succeeded.
        int slot = FindFreeDocumentSlot();
        ResumeDocument* read = ResumeDocumentAt(slot);
        CopyText(read->path, path.c_str(), sizeof read->path);
        ASSERT_EQ(1, LoadResumeFile(read, 0));
        ActivateNewDocument(slot);
        for (i16 type : types) {
            std::vector<i16> slots = SlotsOf(read, type);
            ASSERT_EQ(type <= SECTION_JOB_TARGET ? 1u : 2u, slots.size()) << type;
            for (size_t e = 1; e <= slots.size(); e++)
                for (const MappedControl& m : ControlsOf(type))
                    EXPECT_EQ(Distinct(tag(type, m.offset < 0 ? 0 : (int)e), m.control, m.kept),
                              FieldOf(read, slots[e - 1], type, m))
                        << "type " << type << " entry " << e << " control " << m.control;
        }
        // The next resume type starts with no document open.
        CloseEveryDocument();
    }
}

}  // namespace
