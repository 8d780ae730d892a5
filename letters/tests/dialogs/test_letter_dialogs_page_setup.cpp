// PageSetup: the four margins as inch texts, written on OK up to the first
// invalid one, Use Defaults at once, Cancel putting nothing back.
#include "letter_dialog_fixture.h"

namespace {

const char BadMargin[] = "Invalid Margin Setting: Valid margins are .25 inches to 2.50 inches.";
// Fields and SetFields both go by this order, and Margins and SetMargins list the header's values
// the same way, so position 2 is the left margin everywhere.
const int MarginEdits[] = {IDC_MARGIN_TOP, IDC_MARGIN_BOTTOM, IDC_MARGIN_LEFT, IDC_MARGIN_RIGHT};

// The header keeps margins as whole hundredths of an inch while the dialog shows inches with two
// decimals, so 125 in Margins() corresponds to "1.25" in Fields().
class LetterPageSetup : public LetterDialogFixture {
protected:
    std::vector<std::string> Fields(HWND dialog)
    {
        std::vector<std::string> texts;
        for (int id : MarginEdits)
            texts.push_back(DialogItemText(dialog, id));
        return texts;
    }
    // Top, bottom, left, right.
    std::vector<i16> Margins()
    {
        LetterHeader* h = doc->header;
        return {h->topMargin, h->bottomMargin, h->leftMargin, h->rightMargin};
    }
    void SetMargins(i16 top, i16 bottom, i16 left, i16 right)
    {
        LetterHeader* h = doc->header;
        h->topMargin = top;
        h->bottomMargin = bottom;
        h->leftMargin = left;
        h->rightMargin = right;
    }
    // A null entry leaves its field as the dialog filled it, while "" really empties it. The list
    // may be shorter than four but not longer, as its index also picks the control.
    void SetFields(HWND dialog, const std::vector<const char*>& texts)
    {
        for (size_t i = 0; i < texts.size(); i++)
            if (texts[i])
                SetDlgItemTextA(dialog, MarginEdits[i], texts[i]);
    }
};

TEST_F(LetterPageSetup, FieldsShowTheMarginsAndOkWritesThem)
{
    // Four different values, so that two margins swapped on the way to the fields or back would
    // show.
    SetMargins(125, 100, 105, 250);
    std::vector<std::string> shown;
    AnswerDialogs({Answer(IDC_DLG_OK, [&](HWND dialog) {
        // Read before SetFields overwrites the texts. The lambda runs while
        // RunLetterPageSetupDialog is still open, so what it captures by reference must outlive
        // that call.
        shown = Fields(dialog);
        EXPECT_FALSE(GetDlgItem(dialog, IDC_DLG_EXPERT)) << "no Expert button";
        // The null leaves "1.05" in the left field, so OK writes 105 back there; ".75" checks that
        // no leading digit is needed.
        SetFields(dialog, {"1.5", ".75", 0, "2"});
    })});
    EXPECT_TRUE(LaysOut([&] { RunLetterPageSetupDialog(doc); }));
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ("Page Setup", g_DialogDriver.seen[0].caption);
    EXPECT_EQ(g_FrameWindow, g_DialogDriver.seen[0].owner);
    EXPECT_EQ((std::vector<std::string>{"1.25", "1.00", "1.05", "2.50"}), shown);
    EXPECT_EQ((std::vector<i16>{150, 75, 105, 200}), Margins());
    EXPECT_EQ(1, doc->modified);
}

TEST_F(LetterPageSetup, NewMarginsMoveTheText)
{
    RenderLetter(doc, 0);
    ASSERT_TRUE(FindDrawn("Body paragraph."));
    // A copy, because the drawn lines are cleared while the dialog is open.
    DrawnLine before = *FindDrawn("Body paragraph.");
    AnswerDialogs({Answer(IDC_DLG_OK, [&](HWND dialog) {
        SetFields(dialog, {"1.50", 0, "1.75", 0});
        // With the list emptied here, the later FindDrawn can only find a line drawn after this
        // point.
        DrawnLines().clear();
    })});
    RunLetterPageSetupDialog(doc);
    ASSERT_TRUE(FindDrawn("Body paragraph."));
    // The left margin goes from 1.25 to 1.75 inches, half an inch, which is 48 pixels at 96 per
    // inch; the top goes from 1.00 to 1.50.
    EXPECT_EQ(before.x + g_ScreenLogPixelsX / 2, FindDrawn("Body paragraph.")->x);
    EXPECT_EQ(before.y + g_ScreenLogPixelsY / 2, FindDrawn("Body paragraph.")->y);
}

// OK reads top, bottom, left, right; the first invalid field is reported,
// takes the focus and keeps the dialog; the fields before it are written and
// laid out, the letter is modified, and Cancel then puts nothing back.
TEST_F(LetterPageSetup, TheFirstInvalidFieldStopsOk)
{
    // In the second row "1.5" is stored as 150, "0.2" is below .25 and stops OK, and the valid "2"
    // for the left margin is never written, so 125 stays.
    struct Case {
        std::vector<const char*> texts;  // 0: as shown
        int focused;
        std::vector<i16> margins;
    } cases[] = {
        {{"2.6", "2", "2", "2"}, IDC_MARGIN_TOP, {100, 100, 125, 125}},
        {{"1.5", "0.2", "2", 0}, IDC_MARGIN_BOTTOM, {150, 100, 125, 125}},
        {{"2", "2", "3", "1,25"}, IDC_MARGIN_LEFT, {200, 200, 125, 125}},
        {{0, 0, 0, ""}, IDC_MARGIN_RIGHT, {100, 100, 125, 125}},
        {{0, 0, "1.75", " 1"}, IDC_MARGIN_RIGHT, {100, 100, 175, 125}},
        {{0, "99999999999999999999", 0, 0}, IDC_MARGIN_BOTTOM, {100, 100, 125, 125}},
    };
    for (const Case& c : cases) {
        // The loop shares one letter, and a case leaves its accepted margins behind, so both the
        // margins and the modified mark start afresh.
        SetMargins(100, 100, 125, 125);
        doc->modified = 0;
        int focused = 0;
        bool stayed = false, laidOut = false;
        std::vector<i16> atMessage;
        // Two answers are queued: the first serves Page Setup, the second the message box that
        // opens inside the first one's click on OK.
        AnswerDialogs({Answer(IDC_DLG_CANCEL,
                              [&](HWND dialog) {
                                  SetFields(dialog, c.texts);
                                  // Zeroed so that a page count other than 0 after the click
                                  // proves a layout ran.
                                  doc->header->pageCount = 0;
                                  Click(dialog, IDC_DLG_OK);  // the message box comes and goes in here
                                  laidOut = doc->header->pageCount != 0;
                                  stayed = IsWindow(dialog) != 0;
                                  // Taken before the queued Cancel ends the dialog and its
                                  // controls are gone.
                                  focused = GetDlgCtrlID(GetFocus());
                              }),
                       Answer(IDOK, [&](HWND) { atMessage = Margins(); })});
        RunLetterPageSetupDialog(doc);
        ASSERT_EQ(2u, g_DialogDriver.seen.size()) << c.focused;
        EXPECT_EQ(BadMargin, g_DialogDriver.seen[1].text);
        EXPECT_EQ("Quillon Letters", g_DialogDriver.seen[1].caption);
        EXPECT_EQ(c.margins, atMessage) << "written before the message";
        EXPECT_TRUE(stayed);
        EXPECT_TRUE(laidOut) << "laid out with what was written";
        EXPECT_EQ(c.focused, focused);
        EXPECT_EQ(c.margins, Margins()) << "Cancel puts nothing back";
        EXPECT_EQ(1, doc->modified);
    }
}

TEST_F(LetterPageSetup, UseDefaultsWritesAtOnceLaysOutAndMarksTheChange)
{
    struct Case {
        std::vector<i16> before;
        // False only where the margins already equal the defaults; in the second row the right
        // margin alone differs, and that is enough to count.
        bool changes;
    } cases[] = {
        {{50, 60, 70, 80}, true},
        {{100, 100, 125, 200}, true},
        {{100, 100, 125, 125}, false},
    };
    for (const Case& c : cases) {
        SetMargins(c.before[0], c.before[1], c.before[2], c.before[3]);
        doc->modified = 0;
        bool laidOut = false;
        std::vector<std::string> shown;
        AnswerDialogs({Answer(IDC_DLG_CANCEL, [&](HWND dialog) {
            // Typed but not confirmed, so the header keeps its old top margin. In the last case
            // the click must still restore "1.00" in the field, though nothing is laid out or
            // marked.
            SetDlgItemTextA(dialog, IDC_MARGIN_TOP, "2.00");
            laidOut = LaysOut([&] { Click(dialog, IDC_USE_DEFAULTS); });
            shown = Fields(dialog);
        })});
        RunLetterPageSetupDialog(doc);
        EXPECT_EQ((std::vector<std::string>{"1.00", "1.00", "1.25", "1.25"}), shown);
        EXPECT_EQ((std::vector<i16>{100, 100, 125, 125}), Margins()) << "Cancel keeps the defaults";
        EXPECT_EQ(c.changes, laidOut) << c.before[0];
        EXPECT_EQ(c.changes ? 1 : 0, doc->modified) << c.before[0];
    }
}

TEST_F(LetterPageSetup, CancelAndEscapeWriteNothing)
{
    // Escape reaches a dialog as IDCANCEL, a different id from the Cancel button's, so both are
    // tried. No reset is needed between them, since neither may change the letter.
    for (int ending : {IDC_DLG_CANCEL, IDCANCEL}) {
        AnswerDialogs({Answer(ending, [&](HWND dialog) { SetFields(dialog, {"2", "2", "2", "2"}); })});
        EXPECT_FALSE(LaysOut([&] { RunLetterPageSetupDialog(doc); }));
        EXPECT_EQ((std::vector<i16>{100, 100, 125, 125}), Margins());
        EXPECT_EQ(0, doc->modified);
    }
}

}  // namespace
