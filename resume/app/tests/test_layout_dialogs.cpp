// Format > Layout and Format > Page Setup through their real dialogs: the
// header and the drawn page after each click, Revert, Cancel and OK, the
// margin checks; and the Format commands that open the three format dialogs.
#include "format_fixture.h"

namespace {

// Page geometry of a new resume at 96 dpi.
enum { LEFT_X = 120, INDENT_X = 120 + 168, QUARTER_IN_X = 120 + 24 };

// Tests here change the document's header through the dialog's controls and then read both the
// header and the recorded drawing. A new resume opens with layout 0, its name section Left, and
// work dates and School Prominent; several tests count on this.
class LayoutDialog : public FormatFixture {
protected:
    // Runs Format > Layout with `handler` answering the dialog.
    void Run(std::function<void(HWND)> handler)
    {
        DialogScript script({handler});
        // The send returns only when the dialog has closed, so whatever a test checks after Run is
        // the final state, and whatever it checks in the handler is the state while the dialog is
        // up.
        SendMessageA(g_FrameWindow, WM_COMMAND, CMD_LAYOUT, 0);
        // A failed ASSERT in this helper leaves Run only; the calling test carries on with its own
        // checks.
        ASSERT_EQ(1, script.Shown());
        EXPECT_EQ("Layout", script.captions[0]);
    }
};

TEST_F(LayoutDialog, EachLayoutButtonLaysThePageOutAtOnce)
{
    // Layout 0 is the opening one and comes last, so each click in the table really changes the
    // layout.
    struct Case {
        int button;
        i16 layout;
        int headingCentred;  // the headings stand centred, else at the margin
        int entryX;          // the description's x
    } cases[] = {
        {IDC_LAYOUT_1, 1, 0, QUARTER_IN_X},
        {IDC_LAYOUT_3, 3, 1, QUARTER_IN_X},
        {IDC_LAYOUT_2, 2, 1, INDENT_X},
        {IDC_LAYOUT_0, 0, 0, INDENT_X},
    };
    Run([&](HWND dialog) {
        for (const Case& c : cases) {
            // Only what is drawn during the click is collected, so the positions below come from
            // the layout just chosen and not from an earlier one.
            Drawing page = DrawnBy([&] { Click(dialog, c.button); });
            EXPECT_EQ(c.layout, doc->header->layout) << c.button;
            // Checks the whole group each time: the clicked button is on and the other three are
            // off.
            for (const Case& other : cases)
                EXPECT_EQ(other.button == c.button, Checked(dialog, other.button)) << c.button;
            const DrawnText* heading = page.Line("WORK HISTORY");
            const DrawnText* entry = page.Line("Planned the presses.");
            ASSERT_TRUE(heading && entry) << c.button;
            if (c.headingCentred)
                EXPECT_GT(heading->x, LEFT_X) << c.button;
            else
                EXPECT_EQ(LEFT_X, heading->x) << c.button;
            // At 96 dpi the left margin of 1.25 inches is 120 pixels and the indent of 1.75 inches
            // is 168. The description therefore starts at 120 + 168 = 288, or a quarter inch in,
            // at 120 + 24 = 144.
            EXPECT_EQ(c.entryX, entry->x) << c.button;
            // The job title keeps its indented place in all four layouts; only the headings and
            // the description move.
            EXPECT_EQ(INDENT_X, page.Line("Plant Scheduler")->x) << c.button;
        }
        PostClick(dialog, IDC_DLG_OK);
    });
    EXPECT_EQ(1, doc->modified);
}

TEST_F(LayoutDialog, AttributesAndTheUnderlineBarChangeTheHeaderAndThePage)
{
    Run([&](HWND dialog) {
        // Points into the open document, so it shows each change as soon as the click has been
        // handled, before OK.
        ResumeHeader* h = doc->header;
        // Name section: Center, then Left.
        Drawing page = DrawnBy([&] { Click(dialog, IDC_ATTRIBUTE_1); });
        // The dialog opens on the name section, so no element has to be chosen first. The stored
        // value is the number of the button: 0 for the left-hand choice, 1 for the other.
        EXPECT_EQ(1, h->sectionAttribute[ATTR_NAME_SECTION]);
        EXPECT_GT(page.Line("Maren Ellory")->x, LEFT_X);
        page = DrawnBy([&] { Click(dialog, IDC_ATTRIBUTE_0); });
        EXPECT_EQ(0, h->sectionAttribute[ATTR_NAME_SECTION]);
        EXPECT_EQ(LEFT_X, page.Line("Maren Ellory")->x);

        // The Underline Bar on and off again.
        page = DrawnBy([&] { Click(dialog, IDC_UNDERLINE_BAR); });
        EXPECT_EQ(HEADER_UNDERLINE_BAR, h->flags & HEADER_UNDERLINE_BAR);
        EXPECT_EQ(1, page.bars);
        page = DrawnBy([&] { Click(dialog, IDC_UNDERLINE_BAR); });
        EXPECT_EQ(0, h->flags & HEADER_UNDERLINE_BAR);
        EXPECT_EQ(0, page.bars);
        // Without this, zero bars could also mean that the click drew no page at all.
        EXPECT_GT(page.Count(), 0);

        // Work dates: Low Profile ends the description with them.
        ChooseItem(dialog, IDC_ATTRIBUTE_LIST, ATTR_WORK_DATES);
        page = DrawnBy([&] { Click(dialog, IDC_ATTRIBUTE_0); });
        EXPECT_EQ(0, h->sectionAttribute[ATTR_WORK_DATES]);
        // With Low Profile the dates have no line of their own but follow the description on the
        // same line. Prominent, tried next, separates the two again.
        EXPECT_TRUE(page.Line("Planned the presses. 1990 - 1995"));
        page = DrawnBy([&] { Click(dialog, IDC_ATTRIBUTE_1); });
        EXPECT_EQ(1, h->sectionAttribute[ATTR_WORK_DATES]);
        EXPECT_TRUE(page.Line("1990 - 1995"));
        EXPECT_TRUE(page.Line("Planned the presses."));

        // School: Low Profile puts the degree above the school.
        ChooseItem(dialog, IDC_ATTRIBUTE_LIST, ATTR_SCHOOL);
        page = DrawnBy([&] { Click(dialog, IDC_ATTRIBUTE_0); });
        EXPECT_EQ(0, h->sectionAttribute[ATTR_SCHOOL]);
        // y grows down the page, so the smaller value is the upper line.
        EXPECT_LT(page.Line("Associate Degree")->y, page.LineStartingWith("Oskaloo Springs College")->y);
        PostClick(dialog, IDC_DLG_OK);
    });
    // The array holds what the last click on each element left: the name section back at 0, work
    // dates back at 1, and School at 0.
    const i16 expected[5] = {0, 0, 1, 0, 1};
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(expected[i], doc->header->sectionAttribute[i]) << i;
    EXPECT_EQ(1, doc->modified);
    // The Layout dialog sets the help context to 38 while it is up; closing it must bring back the
    // 5 that stood before.
    EXPECT_EQ(5, g_HelpContextId);
}

TEST_F(LayoutDialog, CenterThenCancelRestoresLeftOnThePage)
{
    Drawing afterCancel;
    Run([&](HWND dialog) {
        Click(dialog, IDC_ATTRIBUTE_1);
        EXPECT_EQ(1, doc->header->sectionAttribute[ATTR_NAME_SECTION]);
        // Empties the recording after the Center click, so that the name found below can only have
        // been drawn because of Cancel.
        Drawn() = Drawing();
        PostClick(dialog, IDC_DLG_CANCEL);
    });
    EXPECT_EQ(0, doc->header->sectionAttribute[ATTR_NAME_SECTION]);
    ASSERT_TRUE(Drawn().Line("Maren Ellory"));
    EXPECT_EQ(LEFT_X, Drawn().Line("Maren Ellory")->x);
    // The header was changed and put back, which must not count as a modification.
    EXPECT_EQ(0, doc->modified);
    EXPECT_EQ(5, g_HelpContextId);
}

TEST_F(LayoutDialog, EscapeRestoresToo)
{
    Run([&](HWND dialog) {
        Click(dialog, IDC_LAYOUT_2);
        // IDCANCEL is the command a dialog receives for the Escape key. It has to undo the changes
        // just as the dialog's own Cancel button does.
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(0, doc->header->layout);
    EXPECT_EQ(0, doc->modified);
}

TEST_F(LayoutDialog, ElementsRelabelTheButtonsAndTheUnderlineBar)
{
    // Set before the dialog opens, so the check box has to pick the bit up from the header.
    doc->header->flags = HEADER_UNDERLINE_BAR;
    Run([&](HWND dialog) {
        ShowDialogNow(dialog);
        EXPECT_EQ("Name section", SelectedItem(dialog, IDC_ATTRIBUTE_LIST));
        EXPECT_EQ("Left", ItemText(dialog, IDC_ATTRIBUTE_0));
        EXPECT_EQ("Center", ItemText(dialog, IDC_ATTRIBUTE_1));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_UNDERLINE_BAR)));
        EXPECT_EQ(1, Checked(dialog, IDC_UNDERLINE_BAR));
        EXPECT_EQ(1, Checked(dialog, IDC_ATTRIBUTE_0));

        ChooseItem(dialog, IDC_ATTRIBUTE_LIST, ATTR_WORK_DATES);
        EXPECT_EQ("Low Profile", ItemText(dialog, IDC_ATTRIBUTE_0));
        EXPECT_EQ("Prominent", ItemText(dialog, IDC_ATTRIBUTE_1));
        // The bar belongs to the name section only. For other elements the box is greyed and shown
        // unchecked while the header bit stays set, and that bit is what brings the check mark
        // back when the name section is chosen again.
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_UNDERLINE_BAR)));
        EXPECT_EQ(0, Checked(dialog, IDC_UNDERLINE_BAR));
        EXPECT_EQ(HEADER_UNDERLINE_BAR, doc->header->flags) << "greying leaves the bit alone";
        EXPECT_EQ(0, Checked(dialog, IDC_ATTRIBUTE_0));
        EXPECT_EQ(1, Checked(dialog, IDC_ATTRIBUTE_1)) << "work dates are Prominent";

        ChooseItem(dialog, IDC_ATTRIBUTE_LIST, ATTR_EMPLOYER_NAME);
        EXPECT_EQ(1, Checked(dialog, IDC_ATTRIBUTE_0)) << "employer names are Low Profile";

        ChooseItem(dialog, IDC_ATTRIBUTE_LIST, ATTR_NAME_SECTION);
        EXPECT_EQ("Left", ItemText(dialog, IDC_ATTRIBUTE_0));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_UNDERLINE_BAR)));
        EXPECT_EQ(1, Checked(dialog, IDC_UNDERLINE_BAR));
        PostClick(dialog, IDC_DLG_CANCEL);
    });
}

TEST_F(LayoutDialog, RevertShowsTheOpeningValuesAndStaysOpen)
{
    // A copy of the whole header, taken before any click, because the dialog works directly on the
    // document's own.
    ResumeHeader opening = *doc->header;
    Run([&](HWND dialog) {
        Click(dialog, IDC_LAYOUT_3);
        Click(dialog, IDC_ATTRIBUTE_1);
        Click(dialog, IDC_UNDERLINE_BAR);
        ChooseItem(dialog, IDC_ATTRIBUTE_LIST, ATTR_SCHOOL);
        Click(dialog, IDC_ATTRIBUTE_0);
        Drawing page = DrawnBy([&] { Click(dialog, IDC_DLG_REVERT); });
        EXPECT_TRUE(IsWindow(dialog));
        EXPECT_EQ(opening.layout, doc->header->layout);
        EXPECT_EQ(opening.flags, doc->header->flags);
        for (int i = 0; i < 5; i++)
            EXPECT_EQ(opening.sectionAttribute[i], doc->header->sectionAttribute[i]) << i;
        EXPECT_EQ(1, Checked(dialog, IDC_LAYOUT_0));
        EXPECT_EQ(0, Checked(dialog, IDC_LAYOUT_3));
        // The list still stands on School, so the buttons must follow the reverted value of the
        // selected element and not go back to the name section.
        EXPECT_EQ(1, Checked(dialog, IDC_ATTRIBUTE_1)) << "School opens Prominent";
        EXPECT_EQ(LEFT_X, page.Line("WORK HISTORY")->x);
        // Nothing counts as modified while the dialog is open. OK then sets the mark even though
        // Revert has left every value as it was.
        EXPECT_EQ(0, doc->modified);
        PostClick(dialog, IDC_DLG_OK);
    });
    EXPECT_EQ(1, doc->modified);
    // Compares byte by byte everything that lies before `fonts` in the header, so a change to a
    // field not listed above is noticed too.
    EXPECT_EQ(0, memcmp(&opening, doc->header, offsetof(ResumeHeader, fonts)));
}

TEST_F(LayoutDialog, OnlyPlainClicksAct)
{
    Run([&](HWND dialog) {
        // WM_COMMAND carries the control's id in the low word of wParam and the notification code
        // in the high word. A plain click has code 0 (BN_CLICKED); each entry here has another
        // code, 1 being the one an accelerator key sends. None of them may change the header, draw
        // or close the dialog.
        const WPARAM notPlain[] = {MAKEWPARAM(IDC_LAYOUT_2, BN_DOUBLECLICKED), MAKEWPARAM(IDC_LAYOUT_2, 1),
                                   MAKEWPARAM(IDC_ATTRIBUTE_1, BN_SETFOCUS), MAKEWPARAM(IDC_DLG_OK, 1),
                                   MAKEWPARAM(IDC_DLG_REVERT, BN_KILLFOCUS)};
        for (WPARAM w : notPlain) {
            Drawing page = DrawnBy([&] { SendMessageA(dialog, WM_COMMAND, w, 0); });
            EXPECT_EQ(0, page.Count()) << std::hex << w;
        }
        EXPECT_EQ(0, doc->header->layout);
        EXPECT_EQ(0, doc->header->sectionAttribute[ATTR_NAME_SECTION]);
        EXPECT_TRUE(IsWindow(dialog));
        PostClick(dialog, IDC_DLG_CANCEL);
    });
    EXPECT_EQ(0, doc->modified);
}

// Reads from the control's window as it stands on the screen, in client coordinates, so the
// control must be visible; the painting test shows its dialog first for this reason.
COLORREF PixelOf(HWND control, int x, int y)
{
    HDC dc = GetDC(control);
    COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(control, dc);
    return colour;
}

TEST_F(LayoutDialog, PaintingEndsAndThePicturesOutliveTheControlsPainting)
{
    Run([&](HWND dialog) {
        ShowDialogNow(dialog);
        HWND pictures[2] = {GetDlgItem(dialog, IDC_ATTRIBUTE_PICTURE_0), GetDlgItem(dialog, IDC_ATTRIBUTE_PICTURE_1)};
        // Repeated painting matters here: a picture that did not survive being drawn once would be
        // missing in a later round.
        for (int round = 0; round < 3; round++) {
            // Marks the dialog and its children as needing paint and has them painted before the
            // call returns, so nothing should remain to be painted afterwards.
            RedrawWindow(dialog, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            MSG msg;
            // A paint handler that does not validate its area gets WM_PAINT again without end. No
            // waiting message and no update area show that painting has finished; PM_NOREMOVE only
            // looks.
            EXPECT_FALSE(PeekMessageA(&msg, dialog, WM_PAINT, WM_PAINT, PM_NOREMOVE)) << "round " << round;
            EXPECT_FALSE(GetUpdateRect(dialog, NULL, FALSE)) << "round " << round;
            // The icons' frame is black at (4, 1), their page white inside.
            for (HWND picture : pictures) {
                EXPECT_FALSE(GetUpdateRect(picture, NULL, FALSE));
                EXPECT_EQ(RGB(0, 0, 0), PixelOf(picture, 4, 1)) << "round " << round;
                EXPECT_EQ(RGB(255, 255, 255), PixelOf(picture, 6, 29)) << "round " << round;
            }
            // Changing the element after the second round puts the last round on the pictures for
            // work dates. The two sampled points must hold for those as well.
            if (round == 1)
                ChooseItem(dialog, IDC_ATTRIBUTE_LIST, ATTR_WORK_DATES);
        }
        PostClick(dialog, IDC_DLG_CANCEL);
    });
}

class PageSetupDialog : public FormatFixture {
protected:
    // Filled by the handlers that answer message boxes. `captions` is copied from the script in
    // Run, because the script is gone when Run returns.
    std::vector<std::string> messages;
    std::vector<std::string> captions;

    // Format > Page Setup, the dialog and the message boxes it shows
    // answered by `handlers` in turn.
    void Run(std::vector<DialogScript::Handler> handlers)
    {
        // The handlers are used in the order in which windows appear: the first gets the dialog
        // itself, a second one the message box about a bad margin.
        DialogScript script(handlers);
        SendMessageA(g_FrameWindow, WM_COMMAND, CMD_PAGE_SETUP, 0);
        captions = script.captions;
        ASSERT_GE(script.Shown(), 1);
        EXPECT_EQ("Page Setup", script.captions[0]);
    }
    std::vector<std::string> Fields(HWND dialog)
    {
        std::vector<std::string> texts;
        // Same order as Margins(), so texts and stored values can be compared side by side. It is
        // not the order in which OK reads the fields.
        for (int id : {IDC_MARGIN_TOP, IDC_MARGIN_BOTTOM, IDC_MARGIN_LEFT, IDC_MARGIN_RIGHT, IDC_MARGIN_INDENT})
            texts.push_back(ItemText(dialog, id));
        return texts;
    }
    std::vector<i16> Margins()
    {
        // Margins are stored in hundredths of an inch: 125 is shown as "1.25".
        ResumeHeader* h = doc->header;
        return {h->topMargin, h->bottomMargin, h->leftMargin, h->rightMargin, h->indent};
    }
};

// The limits are 25 and 250 in stored units, and both belong to the valid range.
const char BadMargin[] = "Invalid Margin Setting: Valid margins are .25 inches to 2.50 inches.";

TEST_F(PageSetupDialog, FieldsShowTheMarginsAndOkKeepsThem)
{
    // 105 checks that the zero in "1.05" is kept, and 250 that the upper limit itself is accepted
    // by OK.
    doc->header->indent = 105;
    doc->header->topMargin = 250;
    Run({[&](HWND dialog) {
        EXPECT_EQ((std::vector<std::string>{"2.50", "1.00", "1.25", "1.25", "1.05"}), Fields(dialog));
        EXPECT_FALSE(GetDlgItem(dialog, IDC_DLG_EXPERT)) << "Page Setup has no Expert button";
        EXPECT_EQ(40, g_HelpContextId);
        PostClick(dialog, IDC_DLG_OK);
    }});
    EXPECT_EQ((std::vector<i16>{250, 100, 125, 125, 105}), Margins());
    // OK marks the document even though no field was edited.
    EXPECT_EQ(1, doc->modified);
    EXPECT_EQ(5, g_HelpContextId);
}

TEST_F(PageSetupDialog, AnInvalidTopIsReportedAndTakesTheFocus)
{
    HWND shown = 0;
    int focus = 0;
    // Starts at -1, so a message box that never appeared differs from one after which nothing was
    // drawn.
    int drawnAtMessage = -1;
    Run({[&](HWND dialog) {
             shown = dialog;
             ShowDialogNow(dialog);
             // "3" is 300 hundredths and over the limit, while "2" for the bottom is valid. Since
             // Top is read first and stops the reading, the bottom must stay at 100 and not become
             // 200.
             SetDlgItemTextA(dialog, IDC_MARGIN_TOP, "3");
             SetDlgItemTextA(dialog, IDC_MARGIN_BOTTOM, "2");
             Drawn() = Drawing();
             PostClick(dialog, IDC_DLG_OK);
         },
         [&](HWND box) {
             messages.push_back(MessageBoxText(box));
             PostMessageA(box, WM_COMMAND, IDOK, 0);
             // Posted after the answer to the box, so that it runs once the box is on its way out.
             // Only then has the focus gone back to the dialog and can be read.
             Later::Post([&] {
                 focus = GetDlgCtrlID(GetFocus());
                 drawnAtMessage = Drawn().Count();
                 EXPECT_TRUE(IsWindow(shown)) << "the dialog stays open";
                 PostClick(shown, IDC_DLG_CANCEL);
             });
         }});
    EXPECT_EQ(std::vector<std::string>{BadMargin}, messages);
    ASSERT_EQ(2u, captions.size());
    EXPECT_EQ("The Brivant Resume", captions[1]);
    EXPECT_EQ(IDC_MARGIN_TOP, focus);
    EXPECT_GT(drawnAtMessage, 0) << "the page is laid out again";
    EXPECT_EQ((std::vector<i16>{100, 100, 125, 125, 175}), Margins()) << "Top is read first";
    // The document counts as modified although no margin changed and the dialog was left by
    // Cancel.
    EXPECT_EQ(1, doc->modified);
}

TEST_F(PageSetupDialog, FieldsBeforeTheInvalidOneAreWrittenAndCancelKeepsThem)
{
    HWND shown = 0;
    int focus = 0;
    Run({[&](HWND dialog) {
             shown = dialog;
             ShowDialogNow(dialog);
             // The fields are read top, indent, then left. The top is stored as 150, the indent of
             // 9 inches stops the reading, and the valid "2" for the left margin is never reached,
             // so it stays 125. Cancel does not take the 150 back.
             SetDlgItemTextA(dialog, IDC_MARGIN_TOP, "1.5");
             SetDlgItemTextA(dialog, IDC_MARGIN_INDENT, "9");
             SetDlgItemTextA(dialog, IDC_MARGIN_LEFT, "2");  // read after the indent
             PostClick(dialog, IDC_DLG_OK);
         },
         [&](HWND box) {
             messages.push_back(MessageBoxText(box));
             PostMessageA(box, WM_COMMAND, IDOK, 0);
             Later::Post([&] {
                 focus = GetDlgCtrlID(GetFocus());
                 PostClick(shown, IDC_DLG_CANCEL);
             });
         }});
    EXPECT_EQ(std::vector<std::string>{BadMargin}, messages);
    EXPECT_EQ(IDC_MARGIN_INDENT, focus);
    EXPECT_EQ((std::vector<i16>{150, 100, 125, 125, 175}), Margins());
    EXPECT_EQ(1, doc->modified);
}

TEST_F(PageSetupDialog, InvalidTextsOfEveryKindAreReported)
{
    // The texts cover an empty field, values one step outside the limits ("0.24" and "2.51"), a
    // comma for the point, a leading space, a minus sign and a number too long for any integer
    // type.
    const char* texts[] = {"", "0.2", "2.51", "4.0", "1,25", " 1", "-1", "99999999999999999999", "0.24"};
    for (const char* text : texts) {
        HWND shown = 0;
        // Each text opens the dialog anew and must give exactly one message.
        messages.clear();
        Run({[&](HWND dialog) {
                 shown = dialog;
                 SetDlgItemTextA(dialog, IDC_MARGIN_RIGHT, text);
                 PostClick(dialog, IDC_DLG_OK);
             },
             [&](HWND box) {
                 messages.push_back(MessageBoxText(box));
                 PostMessageA(box, WM_COMMAND, IDOK, 0);
                 // A refused value leaves the dialog open, so it has to be cancelled before Run
                 // can return.
                 Later::Post([&] { PostClick(shown, IDC_DLG_CANCEL); });
             }});
        EXPECT_EQ(std::vector<std::string>{BadMargin}, messages) << '"' << text << '"';
        EXPECT_EQ(125, doc->header->rightMargin) << '"' << text << '"';
    }
}

TEST_F(PageSetupDialog, ALeftMarginOfOneAndThreeQuartersMovesTheTextHalfAnInch)
{
    Run({[&](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_MARGIN_LEFT, "1.75");
        Drawn() = Drawing();
        PostClick(dialog, IDC_DLG_OK);
    }});
    EXPECT_EQ(175, doc->header->leftMargin);
    ASSERT_TRUE(Drawn().Line("Maren Ellory"));
    // The margin grows by 50 hundredths, which is 48 pixels at 96 dpi. The name moves from 120 to
    // 168 and the job title from 288 to 336, because the indent is measured from the left margin.
    EXPECT_EQ(LEFT_X + 48, Drawn().Line("Maren Ellory")->x);
    EXPECT_EQ(INDENT_X + 48, Drawn().Line("Plant Scheduler")->x);
}

TEST_F(PageSetupDialog, UseDefaultsWritesAtOnceLaysOutAndMarksTheChange)
{
    ResumeHeader* h = doc->header;
    // Five values that all differ from the defaults, so a margin the button fails to write cannot
    // go unnoticed.
    h->topMargin = 50;
    h->bottomMargin = 60;
    h->leftMargin = 70;
    h->rightMargin = 80;
    h->indent = 90;
    Run({[&](HWND dialog) {
        Drawing page = DrawnBy([&] { Click(dialog, IDC_USE_DEFAULTS); });
        EXPECT_EQ((std::vector<std::string>{"1.00", "1.00", "1.25", "1.25", "1.75"}), Fields(dialog));
        EXPECT_EQ((std::vector<i16>{100, 100, 125, 125, 175}), Margins());
        ASSERT_TRUE(page.Line("Maren Ellory")) << "the page shows the new margins";
        EXPECT_EQ(LEFT_X, page.Line("Maren Ellory")->x);
        // Checked while the dialog is still up: unlike the Layout buttons, Use Defaults marks the
        // document at once.
        EXPECT_EQ(1, doc->modified);
        PostClick(dialog, IDC_DLG_CANCEL);
    }});
    EXPECT_EQ((std::vector<i16>{100, 100, 125, 125, 175}), Margins()) << "Cancel puts nothing back";
    EXPECT_EQ(1, doc->modified);
}

TEST_F(PageSetupDialog, UseDefaultsOnDefaultMarginsChangesNothing)
{
    Run({[&](HWND dialog) {
        // Only the text is changed here; the header still holds the defaults. The button must
        // therefore correct the field without a new layout and without marking the document.
        SetDlgItemTextA(dialog, IDC_MARGIN_TOP, "2.00");
        Drawing page = DrawnBy([&] { Click(dialog, IDC_USE_DEFAULTS); });
        EXPECT_EQ("1.00", ItemText(dialog, IDC_MARGIN_TOP));
        EXPECT_EQ(0, page.Count());
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    }});
    EXPECT_EQ(0, doc->modified);
}

TEST_F(PageSetupDialog, NegativeAndHugeStoredMarginsShowAsTexts)
{
    // Values the dialog itself would refuse. -5 must keep its sign although its whole part is 0,
    // and -32768 is the lowest 16-bit value, whose positive counterpart does not fit in 16 bits.
    doc->header->topMargin = -5;
    doc->header->bottomMargin = 32767;
    doc->header->leftMargin = -32768;
    Run({[&](HWND dialog) {
        EXPECT_EQ((std::vector<std::string>{"-0.05", "327.67", "-327.68", "1.25", "1.75"}), Fields(dialog));
        // Leaves by Cancel, since OK would stop at the first of these margins with a message.
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    }});
}

class FormatCommands : public FormatFixture {};

TEST_F(FormatCommands, EachOpensItsDialogWithItsHelpContext)
{
    struct Case {
        int command;
        const char* caption;
        i16 context;
    } cases[] = {
        {CMD_LAYOUT, "Layout", 38},
        {CMD_FONTS, "Fonts", 36},
        {CMD_PAGE_SETUP, "Page Setup", 40},
    };
    for (const Case& c : cases) {
        i16 context = 0;
        DialogScript script({[&](HWND dialog) {
            context = g_HelpContextId;
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        }});
        SendMessageA(g_FrameWindow, WM_COMMAND, c.command, 0);
        ASSERT_EQ(1, script.Shown()) << c.caption;
        EXPECT_EQ(c.caption, script.captions[0]);
        EXPECT_EQ(c.context, context) << c.caption;
        // Each dialog has its own context, but all must put back the 5 that was there before.
        EXPECT_EQ(5, g_HelpContextId) << c.caption;
    }
    // Without a document nothing opens.
    CloseEveryDocument();
    for (const Case& c : cases) {
        DialogScript script({});
        SendMessageA(g_FrameWindow, WM_COMMAND, c.command, 0);
        EXPECT_EQ(0, script.Shown()) << c.caption;
    }
}

TEST_F(FormatCommands, TheSelectionFrameIsBackAfterTheDialog)
{
    PumpMessages();
    ResumeHeader* h = doc->header;
    int s = 0;
    // Looks for the first region on the page being shown. Types and pages are kept one entry
    // further on than the region's own index, and regionPage counts from 1 while currentPage
    // counts from 0, hence both + 1s.
    while (s + 1 < g_KeptRowCount && !(h->regionType[s + 1] && h->regionPage[s + 1] == h->currentPage + 1))
        s++;
    ASSERT_LT(s + 1, (int)g_KeptRowCount);
    h->selectedRegion = (i16)s;
    // A point that the selection frame passes through, 20 pixels along from its left part and
    // corrected for scrolling, so the test can tell from one pixel whether the frame is there.
    const int x = 55 - h->scrollX + 20, y = h->regionY[s] + 50 - h->scrollY;
    auto pixel = [&] {
        HDC dc = GetDC(doc->view);
        COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(doc->view, dc);
        return colour;
    };
    for (int command : {CMD_LAYOUT, CMD_FONTS, CMD_PAGE_SETUP}) {
        DrawSelectionFrame(doc, 0);
        // Makes sure the frame is really gone first; otherwise the green pixel found at the end
        // would prove nothing.
        ASSERT_NE(RGB(0, 170, 0), pixel());
        DialogScript script({[&](HWND dialog) {
            // Draws the page again while the dialog is up, as a change made in the dialog would,
            // so the frame has to be put back after that drawing.
            RenderResume(doc, 0);
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        }});
        SendMessageA(g_FrameWindow, WM_COMMAND, command, 0);
        EXPECT_EQ(RGB(0, 170, 0), pixel()) << command;
    }
}

TEST_F(FormatCommands, ToolbarButtonsElevenAndTwelveOpenFontsAndPageSetup)
{
    struct Case {
        int button;
        const char* caption;
    } cases[] = {{11, "Fonts"}, {12, "Page Setup"}};
    for (const Case& c : cases) {
        int x = ToolbarButtonX[c.button - 1] + 5;
        // The button is pressed twice: with no section dialog open, when it must work, and with
        // the flag saying that one is, when it must do nothing.
        for (i16 dialogOpen : {0, 1}) {
            SectionDialogOpen = dialogOpen;
            DialogScript script({});
            SendMessageA(g_ToolbarWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 10));
            SendMessageA(g_ToolbarWindow, WM_LBUTTONUP, 0, MAKELPARAM(x, 10));
            // Cleared before the checks, so the flag does not stay set for later tests when one of
            // them fails.
            SectionDialogOpen = 0;
            EXPECT_EQ(dialogOpen ? 0 : 1, script.Shown()) << c.caption;
            if (!dialogOpen && script.Shown()) {
                EXPECT_EQ(c.caption, script.captions[0]);
            }
        }
    }
}

}  // namespace
