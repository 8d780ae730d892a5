// New_Letter and its result, QAdd_Section with the freeform family, and
// which section types a letter holds.
#include "letter_dialog_fixture.h"
#include <algorithm>
#include <set>

namespace {

// Returns FALSE for every message, so the dialog manager does its default work and no program code
// touches the controls: the texts read back are those of the template itself.
INT_PTR CALLBACK InertDialogProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

// Called by EnumChildWindows once per child window, with the address of the caller's vector as
// `lParam`. It must return TRUE, since FALSE would end the enumeration and leave the later labels
// out.
BOOL CALLBACK CollectChildText(HWND child, LPARAM lParam)
{
    char text[256] = "";
    GetWindowTextA(child, text, sizeof text);
    ((std::vector<std::string>*)lParam)->push_back(text);
    return TRUE;
}

// Creates each template modeless with a procedure that does nothing, then compares caption,
// controls and default button. No letter is needed, so this is a plain TEST and starts the frame
// itself; CreateDialogParamA relies on the g_Instance and g_FrameWindow set there.
TEST(LetterDialogTemplates, HoldTheirControlsAndTexts)
{
    StartLetterTestFrame();
    struct Control {
        int id;  // -1: a label, found by its text
        const char* text;
    };
    struct Template {
        const char* name;
        const char* caption;
        std::vector<Control> controls;
    } templates[] = {
        {"New_Letter",
         "Quillon Letters",
         {{-1, "What do you want to do?"}, {-1, "Create letter"}, {IDC_KIND_APPLICATION, "Co&ver/Application"},
          {IDC_KIND_FOLLOW_UP, "&Follow-up/Thank You"}, {IDC_KIND_ACCEPT_OFFER, "&Accept a Job Offer"},
          {IDC_KIND_DECLINE_OFFER, "Rejec&t a Job Offer"}, {IDC_KIND_REJECTION_RESPONSE, "&Respond to a Rejection"},
          {IDC_KIND_OPEN_EXISTING, "Open &Existing Letter..."}, {IDC_DLG_CANCEL, "&Cancel"}, {IDC_DLG_OK, "&OK"},
          {IDC_DLG_EXPERT, "E&xpert"}}},
        {"QAdd_Section",
         "Add Section",
         {{-1, "Add a section to your letter"}, {IDC_ADD_DATE, "&Date"}, {IDC_ADD_CONTACT, "Con&tact"},
          {IDC_ADD_OPENING, "Op&ening Paragraph"}, {IDC_ADD_SINCERELY, "&Sincerely"},
          {IDC_ADD_CLOSING, "C&losing Paragraph"}, {IDC_ADD_BODY, "&Body Paragraph"}, {IDC_ADD_FREEFORM, "&Freeform"},
          {IDC_DLG_CANCEL, "&Cancel"}, {IDC_DLG_EXPERT, "E&xpert"}}},
        {"chooseFONTS",
         "Fonts",
         {{-1, "Choose a &Section"}, {-1, "&Font"}, {-1, "Si&ze"}, {IDC_FONT_ELEMENT, ""}, {IDC_FONT_FACE, ""},
          {IDC_FONT_SIZE, ""}, {IDC_FONT_BOLD, "&Bold"}, {IDC_FONT_UNDERLINE, "&Underline"},
          {IDC_FONT_ITALIC, "&Italic"}, {IDC_DLG_OK, "&OK"}, {IDC_DLG_CANCEL, "&Cancel"},
          {IDC_DLG_REVERT, "&Revert"}, {IDC_DLG_EXPERT, "E&xpert"}}},
        {"PageSetup",
         "Page Setup",
         {{-1, "Enter margins:"}, {-1, "&Top:"}, {-1, "&Bottom:"}, {-1, "&Left:"}, {-1, "&Right:"}, {-1, "inches"},
          {IDC_MARGIN_TOP, ""}, {IDC_MARGIN_BOTTOM, ""}, {IDC_MARGIN_LEFT, ""}, {IDC_MARGIN_RIGHT, ""},
          {IDC_USE_DEFAULTS, "Use &Defaults"}, {IDC_DLG_OK, "&OK"}, {IDC_DLG_CANCEL, "&Cancel"}}},
    };
    for (const Template& t : templates) {
        HWND dialog = CreateDialogParamA(g_Instance, t.name, g_FrameWindow, InertDialogProc, 0);
        ASSERT_TRUE(dialog) << t.name;
        char caption[64] = "";
        GetWindowTextA(dialog, caption, sizeof caption);
        EXPECT_STREQ(t.caption, caption) << t.name;
        std::vector<std::string> texts;
        EnumChildWindows(dialog, CollectChildText, (LPARAM)&texts);
        for (const Control& c : t.controls) {
            if (c.id < 0) {
                EXPECT_NE(std::find(texts.begin(), texts.end(), c.text), texts.end()) << t.name << ": " << c.text;
                continue;
            }
            ASSERT_TRUE(GetDlgItem(dialog, c.id)) << t.name << ": " << c.id;
            EXPECT_EQ(c.text, DialogItemText(dialog, c.id)) << t.name << ": " << c.id;
        }
        // DM_GETDEFID returns the identifier in the low word and a flag in the high word, hence
        // LOWORD. The Add Section list names no OK button, so the check runs only where one
        // exists.
        if (GetDlgItem(dialog, IDC_DLG_OK)) {
            EXPECT_EQ(IDC_DLG_OK, LOWORD(SendMessageA(dialog, DM_GETDEFID, 0, 0))) << t.name << ": the default button";
        }
        DestroyWindow(dialog);
    }
    // Only the choices of a new letter make one radio group.
    HWND dialog = CreateDialogParamA(g_Instance, "New_Letter", g_FrameWindow, InertDialogProc, 0);
    HWND first = GetDlgItem(dialog, IDC_KIND_APPLICATION);
    HWND member = first;
    std::vector<int> group;
    // Walks the group from its first button until the walk comes round to it again. The limit of
    // 10 ends the loop if the group never leads back to `first`; six members are expected.
    do {
        group.push_back(GetDlgCtrlID(member));
        member = GetNextDlgGroupItem(dialog, member, FALSE);
    } while (member && member != first && group.size() < 10);
    EXPECT_EQ((std::vector<int>{IDC_KIND_APPLICATION, IDC_KIND_FOLLOW_UP, IDC_KIND_ACCEPT_OFFER,
                                IDC_KIND_DECLINE_OFFER, IDC_KIND_REJECTION_RESPONSE, IDC_KIND_OPEN_EXISTING}),
              group);
    DestroyWindow(dialog);
}

const int KindButtons[] = {IDC_KIND_APPLICATION, IDC_KIND_FOLLOW_UP, IDC_KIND_ACCEPT_OFFER,
                           IDC_KIND_DECLINE_OFFER, IDC_KIND_REJECTION_RESPONSE, IDC_KIND_OPEN_EXISTING};

class NewLetterDialog : public LetterDialogFixture {};

// Each case runs the whole modal dialog and checks the value it returns: the letter kind chosen,
// -1 for opening an existing letter, 0 for either way of cancelling, whatever was clicked before.
TEST_F(NewLetterDialog, ResultOfEveryChoice)
{
    struct Case {
        i16 allowOpen;
        // Clicks are made in this order and the last one accepted decides: accept-offer then
        // application gives application, while with `allowOpen` 0 follow-up then open-existing
        // stays at follow-up.
        std::vector<int> clicks;
        int ending;
        i16 result;
    } cases[] = {
        {1, {}, IDC_DLG_OK, LETTER_KIND_APPLICATION},
        {0, {}, IDC_DLG_OK, LETTER_KIND_APPLICATION},
        {1, {IDC_KIND_FOLLOW_UP}, IDC_DLG_OK, LETTER_KIND_FOLLOW_UP},
        {1, {IDC_KIND_ACCEPT_OFFER}, IDC_DLG_OK, LETTER_KIND_ACCEPT_OFFER},
        {1, {}, IDC_DLG_OK, LETTER_KIND_APPLICATION},  // every run starts again at 1
        {0, {IDC_KIND_DECLINE_OFFER}, IDC_DLG_OK, LETTER_KIND_DECLINE_OFFER},
        {0, {IDC_KIND_REJECTION_RESPONSE}, IDC_DLG_OK, LETTER_KIND_REJECTION_RESPONSE},
        {1, {IDC_KIND_ACCEPT_OFFER, IDC_KIND_APPLICATION}, IDC_DLG_OK, LETTER_KIND_APPLICATION},
        {1, {IDC_KIND_OPEN_EXISTING}, IDC_DLG_OK, -1},
        {0, {IDC_KIND_FOLLOW_UP, IDC_KIND_OPEN_EXISTING}, IDC_DLG_OK, LETTER_KIND_FOLLOW_UP},
        {1, {IDC_KIND_ACCEPT_OFFER}, IDC_DLG_CANCEL, 0},
        {1, {IDC_KIND_OPEN_EXISTING}, IDCANCEL, 0},
        {0, {IDC_KIND_DECLINE_OFFER}, IDCANCEL, 0},
    };
    for (const Case& c : cases) {
        std::string what = "allow " + std::to_string(c.allowOpen) + ", result " + std::to_string(c.result);
        // -1 is neither of the two values of `allowOpen`, so the check below fails if the action
        // inside the dialog never ran.
        int checkedAtStart = 0, openEnabled = -1;
        // The answer must be queued before RunNewLetterDialog, which does not return until the
        // dialog is closed. The action runs while that call is in progress, so capturing locals by
        // reference is valid.
        AnswerDialogs({Answer(c.ending, [&](HWND dialog) {
            for (int id : KindButtons)
                if (Checked(dialog, id))
                    checkedAtStart = id;
            openEnabled = Enabled(dialog, IDC_KIND_OPEN_EXISTING);
            for (int id : c.clicks) {
                if (Enabled(dialog, id))
                    Click(dialog, id);
                else  // a disabled choice: even its command is refused
                    Press(dialog, id);
            }
        })});
        EXPECT_EQ(c.result, RunNewLetterDialog(c.allowOpen)) << what;
        ASSERT_EQ(1u, g_DialogDriver.seen.size()) << what;
        EXPECT_EQ("Quillon Letters", g_DialogDriver.seen[0].caption) << what;
        EXPECT_EQ(g_FrameWindow, g_DialogDriver.seen[0].owner) << what;
        EXPECT_EQ(IDC_KIND_APPLICATION, checkedAtStart) << what;
        EXPECT_EQ(c.allowOpen, openEnabled) << what;
    }
}

// ---- QAdd_Section ----

struct AddButton {
    int id;
    i16 type;
} const AddButtons[] = {
    {IDC_ADD_DATE, LETTER_DATE},         {IDC_ADD_CONTACT, LETTER_CONTACT}, {IDC_ADD_OPENING, LETTER_OPENING},
    {IDC_ADD_SINCERELY, LETTER_CLOSING_PHRASE}, {IDC_ADD_CLOSING, LETTER_CLOSING}, {IDC_ADD_BODY, LETTER_BODY},
    {IDC_ADD_FREEFORM, LETTER_FREEFORM},
};

class AddSectionDialog : public LetterDialogFixture {};

// Opens the dialog on each set of types, reads which buttons are disabled and cancels. Freeform
// stays enabled until 8, 12 and 13 are all present; the other buttons go grey as soon as their one
// type is.
TEST_F(AddSectionDialog, ButtonsOfPresentTypesAreGreyed)
{
    struct Case {
        // Types in slot order; 0 leaves a free slot between used ones. In {1, 7, 0, 3} the 3
        // behind the gap must still grey the Contact button.
        std::vector<int> types;
        std::set<int> greyed;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6, 7},
         {IDC_ADD_DATE, IDC_ADD_CONTACT, IDC_ADD_OPENING, IDC_ADD_SINCERELY, IDC_ADD_CLOSING, IDC_ADD_BODY}},
        {{1}, {}},
        {{1, 7, 0, 3}, {IDC_ADD_BODY, IDC_ADD_CONTACT}},
        {{1, 8, 12}, {}},
        {{1, 13, 8, 12}, {IDC_ADD_FREEFORM}},
        {{1, 10, 11, 9}, {}},  // the other closing types are not "Sincerely"
    };
    for (const Case& c : cases) {
        SetTypes(c.types);
        std::set<int> greyed;
        AnswerDialogs({Answer(IDC_DLG_CANCEL, [&](HWND dialog) {
            for (const AddButton& b : AddButtons)
                if (!Enabled(dialog, b.id))
                    greyed.insert(b.id);
        })});
        EXPECT_FALSE(LaysOut([&] { RunAddLetterSectionDialog(doc); }));
        ASSERT_EQ(1u, g_DialogDriver.seen.size());
        EXPECT_EQ("Add Section", g_DialogDriver.seen[0].caption);
        EXPECT_EQ(g_FrameWindow, g_DialogDriver.seen[0].owner);
        EXPECT_EQ(c.greyed, greyed) << c.types.size() << " sections";
        // Zeros are taken off because Types() skips free slots: {1, 7, 0, 3} has four entries but
        // three sections.
        EXPECT_EQ(c.types.size() - std::count(c.types.begin(), c.types.end(), 0), Types().size()) << "Cancel adds nothing";
        EXPECT_EQ(0, doc->modified);
    }
}

// The search for a slot starts at the front: {1, 2, 0, 7} puts the opening paragraph in the gap at
// slot 2, not behind the body in slot 4. Freeform takes the first missing type in the order 8, 12,
// 13, so {1, 12, 13} gets 8 in slot 3.
TEST_F(AddSectionDialog, AButtonAddsItsTypeToTheFirstFreeSlot)
{
    struct Case {
        std::vector<int> types;
        int button;
        i16 added;
        int slot;
    } cases[] = {
        {{1}, IDC_ADD_DATE, LETTER_DATE, 1},
        {{1, 2}, IDC_ADD_CONTACT, LETTER_CONTACT, 2},
        {{1, 2, 0, 7}, IDC_ADD_OPENING, LETTER_OPENING, 2},
        {{1}, IDC_ADD_SINCERELY, LETTER_CLOSING_PHRASE, 1},
        {{1}, IDC_ADD_CLOSING, LETTER_CLOSING, 1},
        {{1}, IDC_ADD_BODY, LETTER_BODY, 1},
        {{1}, IDC_ADD_FREEFORM, LETTER_FREEFORM, 1},
        {{1, 8}, IDC_ADD_FREEFORM, LETTER_FREEFORM_2, 2},
        {{1, 8, 12}, IDC_ADD_FREEFORM, LETTER_FREEFORM_3, 3},
        {{1, 12, 13}, IDC_ADD_FREEFORM, LETTER_FREEFORM, 3},
        {{1, 0, 13}, IDC_ADD_FREEFORM, LETTER_FREEFORM, 1},
    };
    // Differs from the kind SetUp gives the header, so a section that carries it must have taken
    // it from the header as it now stands.
    doc->header->letterKind = LETTER_KIND_ACCEPT_OFFER;
    for (const Case& c : cases) {
        SetTypes(c.types);
        doc->modified = 0;
        AnswerDialogs({Answer(c.button)});
        EXPECT_TRUE(LaysOut([&] { RunAddLetterSectionDialog(doc); })) << c.added;
        EXPECT_EQ(1u, g_DialogDriver.seen.size()) << "the dialog ends at once";
        LetterSection* section = doc->section[c.slot];
        EXPECT_EQ(c.added, section->type) << c.added;
        EXPECT_EQ(0, section->creationWord) << c.added;
        EXPECT_EQ(LETTER_KIND_ACCEPT_OFFER, section->letterKind) << c.added;
        EXPECT_EQ(c.types.size() - std::count(c.types.begin(), c.types.end(), 0) + 1, Types().size()) << c.added;
        EXPECT_EQ(1, doc->modified) << c.added;
    }
}

TEST_F(AddSectionDialog, AFullLetterReportsTheLimitAndTheDialogStays)
{
    // All slots are taken but no date is present, so the Date button is enabled and its click
    // reaches the search for a free slot.
    std::vector<int> full(LETTER_SECTION_SLOTS, LETTER_FREEFORM);
    full[0] = LETTER_SENDER;
    SetTypes(full);
    bool stayed = false;
    // Two answers are queued: the first works the dialog, the second closes the message box that
    // its click brings up. Click returns once the box is gone, so `stayed` shows the dialog still
    // open and usable afterwards.
    AnswerDialogs({Answer(IDC_DLG_CANCEL, [&](HWND dialog) {
                       Click(dialog, IDC_ADD_DATE);  // the message box comes and goes in here
                       stayed = IsWindow(dialog) && IsWindowEnabled(dialog);
                   }),
                   Answer(IDOK)});
    EXPECT_FALSE(LaysOut([&] { RunAddLetterSectionDialog(doc); }));
    ASSERT_EQ(2u, g_DialogDriver.seen.size());
    EXPECT_EQ("Section limit has been reached", g_DialogDriver.seen[1].text);
    EXPECT_EQ("Quillon Letters", g_DialogDriver.seen[1].caption);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(full, Types());
    EXPECT_EQ(0, doc->modified);
}

// All three freeform types and a date are present, so both buttons are grey. Press sends the
// command although the button is disabled, so the dialog's own handling has to refuse it.
TEST_F(AddSectionDialog, AGreyedButtonsCommandAddsNothing)
{
    SetTypes({1, 8, 12, 13, 2});
    AnswerDialogs({Answer(IDC_DLG_CANCEL, [&](HWND dialog) {
        for (int id : {IDC_ADD_FREEFORM, IDC_ADD_DATE})
            Press(dialog, id);
    })});
    RunAddLetterSectionDialog(doc);
    EXPECT_EQ((std::vector<int>{1, 8, 12, 13, 2}), Types());
    EXPECT_EQ(0, doc->modified);
}

// Asked for 8, the function looks through 8, 12 and 13 and writes the first one missing to `out`;
// it reports present only when all three are, with 13 left in `out`. The other types asked for
// here, 12 and 13 included, are matched exactly and come back unchanged.
TEST_F(AddSectionDialog, TypePresentTreatsTheFreeformTypesAsOneFamily)
{
    struct Case {
        std::vector<int> types;
        i16 asked, present, out;
    } cases[] = {
        {{1, 2}, 2, 1, 2},
        {{1}, 2, 0, 2},
        {{1, 9}, 9, 1, 9},
        {{1, 10, 11}, 5, 0, 5},
        {{1}, 8, 0, 8},
        {{1, 8}, 8, 0, 12},
        {{1, 8, 12}, 8, 0, 13},
        {{1, 13, 12, 8}, 8, 1, 13},
        {{1, 12}, 8, 0, 8},
        {{1, 8, 13}, 12, 0, 12},
        {{1, 8, 12}, 13, 0, 13},
    };
    for (const Case& c : cases) {
        SetTypes(c.types);
        i16 out = -1;
        EXPECT_EQ(c.present, LetterSectionTypePresent(c.asked, doc, &out)) << c.asked << " in " << c.types.size();
        EXPECT_EQ(c.out, out) << c.asked << " in " << c.types.size();
    }
}

}  // namespace
