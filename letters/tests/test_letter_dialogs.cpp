// New_Letter and its result, QAdd_Section with the freeform family, and
// which section types a letter holds.
#include "letter_dialog_fixture.h"
#include <set>

namespace {

// Application stands first, and the search for the checked button below relies on that.
const int KindButtons[] = {IDC_KIND_APPLICATION, IDC_KIND_FOLLOW_UP, IDC_KIND_ACCEPT_OFFER,
                           IDC_KIND_DECLINE_OFFER, IDC_KIND_REJECTION_RESPONSE, IDC_KIND_OPEN_EXISTING};

class NewLetterDialog : public LetterDialogFixture {};

TEST_F(NewLetterDialog, ResultOfEveryChoice)
{
    // The result is the chosen kind after OK, -1 when the choice was to open an existing letter,
    // and 0 after either way of cancelling, whatever was clicked before. The clicks are made in
    // order and the last accepted one counts.
    struct Case {
        i16 allowOpen;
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
        // The -1 is neither enabled nor greyed, so a dialog whose answer never ran cannot pass by
        // chance.
        int checkedAtStart = 0, openEnabled = -1;
        AnswerDialogs({Answer(c.ending, [&](HWND dialog) {
            // The last checked button in the list wins. Since Application comes first, any other
            // button checked along with it would replace it here and fail the check below.
            for (int id : KindButtons)
                if (Checked(dialog, id))
                    checkedAtStart = id;
            openEnabled = Enabled(dialog, IDC_KIND_OPEN_EXISTING);
            for (int id : c.clicks) {
                // With allowOpen 0, Follow Up and then Open Existing must still give Follow Up:
                // the second command reaches the dialog but has to be ignored.
                if (Enabled(dialog, id))
                    Click(dialog, id);
                else  // a disabled choice: even its command is refused
                    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id));
            }
        })});
        EXPECT_EQ(c.result, RunNewLetterDialog(c.allowOpen)) << what;
        ASSERT_EQ(1u, g_DialogDriver.seen.size()) << what;
        EXPECT_EQ("Quillon Letters", g_DialogDriver.seen[0].caption) << what;
        EXPECT_EQ(g_FrameWindow, g_DialogDriver.seen[0].owner) << what;
        EXPECT_EQ(IDC_KIND_APPLICATION, checkedAtStart) << what;
        // The flag doubles as the expected state: 1 leaves the button enabled, 0 greys it.
        EXPECT_EQ(c.allowOpen, openEnabled) << what;
    }
}

// ---- QAdd_Section ----

struct AddButton {
    int id;
    // The section type whose presence greys the button. For the freeform button it stands for the
    // whole family of three.
    i16 type;
} const AddButtons[] = {
    {IDC_ADD_DATE, LETTER_DATE},         {IDC_ADD_CONTACT, LETTER_CONTACT}, {IDC_ADD_OPENING, LETTER_OPENING},
    {IDC_ADD_SINCERELY, LETTER_CLOSING_PHRASE}, {IDC_ADD_CLOSING, LETTER_CLOSING}, {IDC_ADD_BODY, LETTER_BODY},
    {IDC_ADD_FREEFORM, LETTER_FREEFORM},
};

class AddSectionDialog : public LetterDialogFixture {};

TEST_F(AddSectionDialog, ButtonsOfPresentTypesAreGreyed)
{
    // The types go into the slots in order, and 0 leaves a slot free. A single section greys its
    // button, but the freeform button is greyed only when 8, 12 and 13 are all there: {1, 8, 12}
    // still leaves 13 to add.
    struct Case {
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
        // A cancelled dialog must not cause the letter to be laid out again.
        EXPECT_FALSE(LaysOut([&] { RunAddLetterSectionDialog(doc); }));
        ASSERT_EQ(1u, g_DialogDriver.seen.size());
        EXPECT_EQ("Add Section", g_DialogDriver.seen[0].caption);
        EXPECT_EQ(g_FrameWindow, g_DialogDriver.seen[0].owner);
        EXPECT_EQ(c.greyed, greyed) << c.types.size() << " sections";
        // Free slots do not count as sections: {1, 7, 0, 3} has four entries and one 0, so three
        // sections are expected.
        EXPECT_EQ(c.types.size() - std::count(c.types.begin(), c.types.end(), 0), Types().size()) << "Cancel adds nothing";
        EXPECT_EQ(0, doc->modified);
    }
}

TEST_F(AddSectionDialog, AButtonAddsItsTypeToTheFirstFreeSlot)
{
    // The slot is the lowest free one, so a gap is filled before the end: {1, 2, 0, 7} puts the
    // opening in slot 2. The freeform button picks the missing member of its family: after 8 comes
    // 12, after 8 and 12 comes 13, and with only 12 and 13 present it is 8 again.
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
    // A kind set on the header beforehand, so that the check on the new section shows it was taken
    // from the letter.
    doc->header->letterKind = LETTER_KIND_ACCEPT_OFFER;
    for (const Case& c : cases) {
        SetTypes(c.types);
        // The case before has set the flag, so it has to be cleared for this one to prove
        // anything.
        doc->modified = 0;
        // The add button itself ends the dialog, so no further press is needed.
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
    // No slot is free, but no date is present either, so the date button is enabled and its click
    // gets as far as the limit.
    std::vector<int> full(LETTER_SECTION_SLOTS, LETTER_FREEFORM);
    full[0] = LETTER_SENDER;
    SetTypes(full);
    bool stayed = false;
    // The second answer is used while the first is still running: the click opens the message box,
    // and Click returns only after that box has been closed with OK.
    AnswerDialogs({Answer(IDC_DLG_CANCEL, [&](HWND dialog) {
                       Click(dialog, IDC_ADD_DATE);  // the message box comes and goes in here
                       // A modal box disables its owner while it is up. The dialog must still
                       // exist afterwards and take input again.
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

TEST_F(AddSectionDialog, AGreyedButtonsCommandAddsNothing)
{
    // All three freeform types and a date are present, which greys both buttons tried below.
    SetTypes({1, 8, 12, 13, 2});
    AnswerDialogs({Answer(IDC_DLG_CANCEL, [&](HWND dialog) {
        // The command is sent directly, because a disabled button would not send it for a click.
        for (int id : {IDC_ADD_FREEFORM, IDC_ADD_DATE})
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id));
    })});
    RunAddLetterSectionDialog(doc);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ((std::vector<int>{1, 8, 12, 13, 2}), Types());
    EXPECT_EQ(0, doc->modified);
}

TEST_F(AddSectionDialog, TypePresentTreatsTheFreeformTypesAsOneFamily)
{
    // For most types out simply repeats the type asked for. Asking for 8 gives the family member
    // to add next: with 8 present the answer is 0 and 12, with 8 and 12 it is 0 and 13. Only when
    // all three are there is 8 reported as present. Asking for 12 or 13 looks for that type alone.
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
        // No row expects -1, so this also proves that out is written whether or not the type is
        // present.
        i16 out = -1;
        EXPECT_EQ(c.present, LetterSectionTypePresent(c.asked, doc, &out)) << c.asked << " in " << c.types.size();
        EXPECT_EQ(c.out, out) << c.asked << " in " << c.types.size();
    }
}

}  // namespace
