// The letter's section dialogs in the program's frame and message loop: two
// clicks and Enter on a region open its dialog with the region's help
// context, the menus grey, the Edit commands act on the focused edit, and
// Escape cancels.
#include "letter_frame_fixture.h"
#include "letter_edit_buffer.h"
#include "page_scroll.h"

namespace {

// One turn of the program's message loop: the frame's accelerators, then the
// open section dialog's keys, then the window.
void PumpProgramMessages()
{
    // Loaded on the first call and reused by later ones, since the handle is static.
    static HACCEL accelerators = LoadAcceleratorsA(g_Instance, "acc");
    MSG msg;
    // PeekMessageA returns at once when the queue is empty, so the loop drains what is waiting and
    // hands control back to the test, where GetMessageA would block.
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (TranslateAcceleratorA(g_FrameWindow, accelerators, &msg))
            continue;
        // LetterDialogOpen is read again for each message because an earlier one in the same drain
        // may have closed the dialog. IsDialogMessageA turns Escape into an IDCANCEL command; a
        // message it has handled must not be dispatched a second time.
        if (LetterDialogOpen && IsDialogMessageA(LetterDialogWindow, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// The region whose row holds a section of `type`, -1 when none.
int RegionOf(LetterDocument* doc, i16 type)
{
    LetterHeader* h = doc->header;
    // Entry r is the lower edge of region r - 1 and carries that region's type: with regionY 0,
    // 120, 300, a match at r = 2 returns region 1, from 120 to 300. Entries whose Y does not grow
    // are skipped, such as an empty row or a Y that starts over on a new page.
    for (int r = 1; r < g_LetterKeptRowCount; r++)
        if (h->regionType[r] == type && h->regionY[r] > h->regionY[r - 1])
            return r - 1;
    return -1;
}

// A click in the middle of the region, on its page.
void ClickRegion(LetterDocument* doc, int region)
{
    LetterHeader* h = doc->header;
    // When the two edges lie on different pages, the region is taken to start at the top of the
    // lower edge's page. Edges 120 and 300 on one page give the middle 210; on two pages they give
    // 150.
    int top = h->regionPage[region] == h->regionPage[region + 1] ? h->regionY[region] : 0;
    int y = (top + h->regionY[region + 1]) / 2 + PAGE_GUTTER - h->scrollY;
    SendMessageA(doc->view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100 - h->scrollX, y));
}

void PressKey(HWND window, WORD key)
{
    UINT scan = MapVirtualKeyA(key, 0);
    // Posted, not sent, so the keys pass through the accelerator and dialog steps of the loop. The
    // high word of lParam holds the scan code; 0xC000 there sets the previous-state and release
    // bits of a key-up.
    PostMessageA(window, WM_KEYDOWN, key, MAKELPARAM(1, scan));
    PostMessageA(window, WM_KEYUP, key, MAKELPARAM(1, scan | 0xC000));
    PumpProgramMessages();
}

std::string DialogText(int id)
{
    char text[2100] = "";
    GetDlgItemTextA(LetterDialogWindow, id, text, sizeof text);
    return text;
}

struct DialogRow {
    i16 type;
    const char* caption;
    int helpContext;
};
const DialogRow Dialogs[] = {
    {LETTER_SENDER, "Name & Address", 7},         {LETTER_DATE, "Date", 4},
    {LETTER_CONTACT, "Contact Name & Address", 5}, {LETTER_OPENING, "Opening Paragraph", 12},
    {LETTER_BODY, "Body Paragraph", 8},           {LETTER_CLOSING, "Closing Paragraph", 9},
    {LETTER_CLOSING_PHRASE, "Complimentary Closing", 10}, {LETTER_FREEFORM, "Freeform", 11},
};

class LetterSectionDialogsInFrame : public LetterFrame {
protected:
    LetterDocument* doc = 0;
    void SetUp() override
    {
        LetterFrame::SetUp();
        doc = OpenNewLetterInFrame(LETTER_KIND_APPLICATION);
        ASSERT_TRUE(doc);
        // Gives the Freeform row of the table a region to find.
        AddLetterSection(LETTER_FREEFORM, 0, LETTER_KIND_APPLICATION, doc);
        NormalizeLetterSectionOrder(doc);
        RenderLetter(doc, 0);
        // Cleared after the setup's own changes, so a later nonzero value can only come from what
        // the test does.
        doc->modified = 0;
        PumpProgramMessages();
        g_HelpContextId = 1;
    }
    void TearDown() override
    {
        // A failed ASSERT leaves the test with its dialog still up. The cancel is sent, so it is
        // handled before the base class tears down the frame.
        if (LetterDialogOpen && IsWindow(LetterDialogWindow))
            SendMessageA(LetterDialogWindow, WM_COMMAND, IDCANCEL, 0);
        LetterFrame::TearDown();
    }
};

TEST_F(LetterSectionDialogsInFrame, TwoClicksAndEnterOpenEachDialogWithItsHelpContextAndTheMenusGrey)
{
    for (const DialogRow& row : Dialogs) {
        for (int byEnter = 0; byEnter < 2; byEnter++) {
            SCOPED_TRACE(std::string(row.caption) + (byEnter ? " by Enter" : " by two clicks"));
            int region = RegionOf(doc, row.type);
            ASSERT_GE(region, 0);
            // Without this, a selection left by the previous round could stand in for the first of
            // the two clicks.
            doc->header->selectedRegion = -1;
            if (byEnter) {
                doc->header->selectedRegion = (i16)region;
                SendMessageA(doc->view, WM_KEYDOWN, VK_RETURN, 0);
            } else {
                ClickRegion(doc, region);
                ClickRegion(doc, region);
            }
            PumpProgramMessages();
            ASSERT_TRUE(LetterDialogOpen);
            // Kept because the checks after closing need the old handle, whatever
            // LetterDialogWindow holds by then.
            HWND dialog = LetterDialogWindow;
            ASSERT_TRUE(IsWindow(dialog));
            char caption[64] = "";
            GetWindowTextA(dialog, caption, sizeof caption);
            EXPECT_STREQ(row.caption, caption);
            EXPECT_EQ(row.helpContext, g_HelpContextId);
            EXPECT_EQ(row.type, LetterEditBufferBlock()->entries[0].type);
            EXPECT_TRUE(IsGreyed(CMD_NEW));
            EXPECT_TRUE(IsGreyed(CMD_OPEN));
            EXPECT_TRUE(IsGreyed(CMD_SAVE));
            EXPECT_TRUE(IsGreyed(CMD_ADD_SECTION));
            // A further click opens no second dialog.
            ClickRegion(doc, region);
            PumpProgramMessages();
            EXPECT_EQ(dialog, LetterDialogWindow);
            // Escape in the focused control cancels; OK closes as well.
            if (byEnter) {
                // Focus may be nowhere, or in a window that is not a direct child of the dialog;
                // the key then goes to the dialog itself.
                HWND focus = GetFocus();
                PressKey(focus && GetParent(focus) == dialog ? focus : dialog, VK_ESCAPE);
            } else {
                PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_LSEC_OK, BN_CLICKED), 0);
                PumpProgramMessages();
            }
            EXPECT_FALSE(LetterDialogOpen);
            EXPECT_FALSE(IsWindow(dialog));
            EXPECT_EQ(1, g_HelpContextId);
            EXPECT_FALSE(IsGreyed(CMD_NEW));
            EXPECT_FALSE(IsGreyed(CMD_SAVE));
            // Holds for OK as well as Escape: confirming without an edit does not mark the letter
            // modified.
            EXPECT_EQ(0, doc->modified);
        }
    }
}

TEST_F(LetterSectionDialogsInFrame, EditCommandsActOnTheFocusedFieldAndEscapeDropsWhatTheyDid)
{
    int region = RegionOf(doc, LETTER_CONTACT);
    ASSERT_GE(region, 0);
    doc->header->selectedRegion = (i16)region;
    SendMessageA(doc->view, WM_KEYDOWN, VK_RETURN, 0);
    PumpProgramMessages();
    ASSERT_TRUE(LetterDialogOpen);
    HWND dialog = LetterDialogWindow;
    HWND name = GetDlgItem(dialog, IDC_LSEC_NAME);
    HWND company = GetDlgItem(dialog, IDC_LSEC_COMPANY);
    SetWindowTextA(name, "Ms. Dana Whitfield");
    SetFocus(name);
    SendMessageA(name, EM_SETSEL, 0, -1);
    PumpProgramMessages();
    EXPECT_EQ(IDC_LSEC_NAME, LetterFocusedControlId);
    Command(CMD_COPY);
    SetFocus(company);
    // Selecting everything makes Paste replace the field's text instead of inserting into it,
    // which the exact comparison below relies on.
    SendMessageA(company, EM_SETSEL, 0, -1);
    PumpProgramMessages();
    EXPECT_EQ(IDC_LSEC_COMPANY, LetterFocusedControlId);
    Command(CMD_PASTE);
    PumpProgramMessages();
    EXPECT_EQ("Ms. Dana Whitfield", DialogText(IDC_LSEC_COMPANY));
    // The paste leaves no selection, and Cut needs one.
    SendMessageA(company, EM_SETSEL, 0, -1);
    Command(CMD_CUT);
    PumpProgramMessages();
    EXPECT_EQ("", DialogText(IDC_LSEC_COMPANY));
    // Undo takes back the Cut alone, so the pasted name returns, not what the field held before
    // the paste.
    Command(CMD_UNDO);
    PumpProgramMessages();
    EXPECT_EQ("Ms. Dana Whitfield", DialogText(IDC_LSEC_COMPANY));
    EXPECT_EQ("Ms. Dana Whitfield", DialogText(IDC_LSEC_NAME)) << "only the focused field is edited";

    PressKey(GetFocus(), VK_ESCAPE);
    EXPECT_FALSE(LetterDialogOpen);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(0, doc->modified);
    int contact = -1;
    for (int s = 0; s < LETTER_SECTION_SLOTS && contact < 0; s++)
        if (doc->section[s]->type == LETTER_CONTACT)
            contact = s;
    ASSERT_GE(contact, 0);
    // The name was set in the dialog's own control, so finding it here would mean that Escape had
    // stored the edits.
    EXPECT_STRNE("Ms. Dana Whitfield", doc->section[contact]->text);
}

}  // namespace
