// The letter view: hit testing, the selection frame, Tab across pages,
// clicks and the section each type opens, scrolling by bars and keys, the
// editing keys, activation, painting and closing.
#include "letter_view_fixture.h"
#include "view_test_helpers.h"
#include "help_catcher.h"

namespace {

// Two pages: sender, date, a body heading and two paragraphs on page 1; the
// third paragraph, then a signature heading and entry on page 2.
const RegionTableRow TwoPages[] = {
    {96, 0, 0, 1},   {130, 1, 0, 1}, {160, 2, 0, 1}, {180, 7, 0, 1}, {260, 7, 1, 1}, {340, 7, 2, 1},
    {96, 0, 3, 2},   {180, 7, 3, 2}, {200, 9, 0, 2}, {260, 9, 1, 2}, {280, 0, 2, 2},
};
// Row n gives the top y of region n, but its type and its third value belong to the region that
// ends there, n - 1. So region 2 runs from y 160 to 180 and takes type 7, value 0, the body
// heading, from row 3. Rows 5 and 10 are the last of their pages, and a point below them hits
// nothing.
const int TwoPageRows = sizeof TwoPages / sizeof TwoPages[0];

// Each test gets one new letter whose region rows are replaced by TwoPages, so the expected
// positions do not depend on the text layout. A layout during a test overwrites the kept row
// count, so LoadRows has to run again before the table is relied on.
class LetterView : public LetterFrameTest {
protected:
    // Points into the document table, which owns the record. The base TearDown closes the letter,
    // so nothing is deleted here.
    LetterDocument* doc = 0;
    void SetUp() override
    {
        // The base goes first: it makes the test frame current and empties the document table, and
        // OpenTestLetter needs both an MDI client and a free slot.
        LetterFrameTest::SetUp();
        doc = OpenTestLetter();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use doc without
        // checking it.
        ASSERT_TRUE(doc);
        // After the letter is open, because opening pumps messages, and a paint among them lays
        // the letter out and sets its own row count.
        LoadRows(doc);
        g_FrameCommands.clear();
    }

    static void LoadRows(LetterDocument* d)
    {
        // The rows go into this letter's header but their count is one global for all letters, so
        // the two are set together.
        g_LetterKeptRowCount = LoadRegionRows(d->header, REGION_ROWS, TwoPages, TwoPageRows, 2);
    }
    // SendMessage returns after the view has handled the key, so a test can check the state on its
    // next line without pumping.
    void Key(WPARAM key) { SendMessageA(doc->view, WM_KEYDOWN, key, 0); }
    void KeyUp(WPARAM key) { SendMessageA(doc->view, WM_KEYUP, key, 0); }
    // Takes window coordinates. With nothing scrolled the page starts 50 pixels down, so a region
    // at page y 180 is clicked from window y 230.
    void Click(int x, int y) { SendMessageA(doc->view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
    COLORREF Pixel(int x, int y) { return WindowPixel(doc->view, x, y); }
};

TEST_F(LetterView, HitTestFindsTheRegionOfTheCurrentPage)
{
    // Page y is the window y plus scrollY minus 50: 250 scrolled by 100 gives 300, inside region 4
    // (260 to 340). On page 2, y 330 gives 280, which is row 10 and the end of region 9. The page
    // here counts from 0, in the row table from 1.
    struct Case {
        i16 page, scrollX, scrollY;
        int x, y, region;
    } cases[] = {
        {0, 0, 0, 60, 146, 0},      // the top row of region 0 is inside
        {0, 0, 0, 60, 179, 0},
        {0, 0, 0, 60, 180, 1},      // the bottom edge belongs to the next region
        {0, 0, 0, 0, 200, 1},       // x 0 is the left edge
        {0, 0, 0, 1999, 200, 1},
        {0, 0, 0, 2000, 200, -1},   // the right edge is outside
        {0, 0, 0, 60, 145, -1},     // above the first row
        {0, 0, 0, 60, 389, 4},
        {0, 0, 0, 60, 390, -1},     // below page 1's last paragraph
        {0, 0, 100, 60, 250, 4},    // scrolled down by 100
        {0, 30, 0, 1975, 200, -1},  // scrolled right: the band ends at 2000 - 30
        {1, 0, 0, 60, 60, -1},      // page 2's top band starts on page 1: it cannot be hit
        {1, 0, 0, 60, 140, -1},
        {1, 0, 0, 60, 200, 6},      // the continued paragraph
        {1, 0, 0, 60, 240, 7},      // the signature heading
        {1, 0, 0, 60, 320, 9},
        {1, 0, 0, 60, 330, -1},
    };
    for (const Case& c : cases) {
        doc->header->currentPage = c.page;
        doc->header->scrollX = c.scrollX;
        doc->header->scrollY = c.scrollY;
        EXPECT_EQ(c.region, HitTestLetterRegion(c.x, c.y)) << "page " << c.page << " at " << c.x << "," << c.y;
    }
    // Window y 300 is page y 250, in region 3. That region's bottom edge is row 4, which a count
    // of 4 leaves out, so the region can no longer be hit.
    g_LetterKeptRowCount = 4;  // rows beyond the kept count are not looked at
    doc->header->currentPage = 0;
    doc->header->scrollY = 0;
    EXPECT_EQ(-1, HitTestLetterRegion(60, 300));
    g_DocumentTable.active = -1;
    EXPECT_EQ(-1, HitTestLetterRegion(60, 150)) << "no active letter";
}

TEST_F(LetterView, TabPassesThePageBreakBandAndWrapsToNoSelection)
{
    ExpectTabWalksBothPages(doc->view, doc->header);
    // LoadRows set the count to eleven; a layout during the Tab walk would have written the
    // letter's own count over it.
    EXPECT_EQ(TwoPageRows, g_LetterKeptRowCount) << "Tab lays nothing out: it neither scrolls nor turns the page";
}

TEST_F(LetterView, SectionHeadingFramesTheWholeSectionOnItsPage)
{
    // A heading reaches down to the last row of its type on the same page: region 7 is type 9, and
    // row 9 at y 260 is the last row with that type. The answer -1 means that there is no section
    // to frame beyond the region itself.
    struct Case {
        i16 selected;
        int bottom;
    } cases[] = {
        {2, 340},  // body heading: down to its last paragraph on page 1
        {3, -1},   // a paragraph: its own region only
        {0, -1},   // the sender block has no heading
        {7, 260},  // signature heading on page 2
        {5, -1},   // the band before the page start
    };
    for (const Case& c : cases) {
        doc->header->selectedRegion = c.selected;
        EXPECT_EQ(c.bottom, SelectedLetterSectionBottom(doc)) << c.selected;
    }
}

TEST_F(LetterView, SelectionFrameIsGreenAndErasedWhite)
{
    const COLORREF green = RGB(0, 170, 0), white = RGB(255, 255, 255);
    // Puts the menu into its state without a selection, so that the later change of Cut can be put
    // down to drawing the frame.
    UpdateLetterMenuState();
    ASSERT_TRUE(IsGreyed(CMD_CUT)) << "no section selected";
    doc->header->selectedRegion = 3;  // the first paragraph: y 180 to 260
    DrawLetterSelectionFrame(doc, 1);
    EXPECT_FALSE(IsGreyed(CMD_CUT)) << "the menu follows the frame";
    EXPECT_EQ(green, Pixel(100, 180 + 50));
    EXPECT_EQ(green, Pixel(100, 258 + 50)) << "two pixels above the next region";
    EXPECT_EQ(green, Pixel(55, 240));
    DrawLetterSelectionFrame(doc, 0);
    EXPECT_EQ(white, Pixel(100, 230));
    EXPECT_EQ(white, Pixel(55, 240));

    doc->header->selectedRegion = 2;  // the heading frames the section
    DrawLetterSelectionFrame(doc, 1);
    // Window y 300 is page y 250. The heading's own region ends at 180 but its section at 340, so
    // the left side has to pass here.
    EXPECT_EQ(green, Pixel(55, 300)) << "left side past the heading's own region";
    DrawLetterSelectionFrame(doc, 0);

    // A region of another page, or none, draws nothing and updates nothing.
    HDC dc = GetDC(doc->view);
    // Region 7 also starts at y 180, but on page 2. A frame wrongly drawn for it on page 1 would
    // cross this marked pixel.
    SetPixel(dc, 100, 180 + 50, RGB(1, 2, 3));
    ReleaseDC(doc->view, dc);
    doc->header->selectedRegion = -1;
    UpdateLetterMenuState();
    for (i16 s : {7, -1}) {
        doc->header->selectedRegion = s;
        DrawLetterSelectionFrame(doc, 1);
    }
    EXPECT_EQ(RGB(1, 2, 3), Pixel(100, 180 + 50));
    EXPECT_TRUE(IsGreyed(CMD_CUT)) << "no menu update either";
}

TEST_F(LetterView, FirstClickSelectsSecondOpensTheSectionOfItsType)
{
    // Opening a section changes the help context, so a 3 that is still there afterwards shows that
    // none was opened.
    g_HelpContextId = 3;
    Click(60, 250);  // the first paragraph (y 180 to 260, + 50)
    EXPECT_EQ(3, doc->header->selectedRegion);
    EXPECT_EQ(3, g_HelpContextId);
    Click(60, 250);
    EXPECT_EQ(3, doc->header->selectedRegion);
    EXPECT_EQ(8, g_HelpContextId) << "the body's help context";
    Click(60, 900);  // outside every region: no selection
    EXPECT_EQ(-1, doc->header->selectedRegion);

    // The help context of each type, by Enter on the selected region (row 2).
    struct Case {
        // Types 0 and 14 expect the 3 set before the key, which means Enter opens nothing for
        // them.
        i16 type, context;
    } cases[] = {{1, 7},  {2, 4},  {3, 5},  {4, 12}, {5, 10}, {6, 9},  {7, 8},  {8, 11},
                 {9, 11}, {10, 10}, {11, 10}, {12, 11}, {13, 11}, {0, 3}, {14, 3}};
    for (const Case& c : cases) {
        g_HelpContextId = 3;
        // Entry 2 holds the type of region 1, because a row carries the type of the region that
        // ends at it.
        doc->header->regionType[2] = c.type;
        doc->header->selectedRegion = 1;
        Key(VK_RETURN);
        EXPECT_EQ(c.context, g_HelpContextId) << "type " << c.type;
    }
    g_HelpContextId = 0;
}

TEST_F(LetterView, ClicksWhilePastingOrWithADialogOpen)
{
    PasteArmed = 1;
    Click(60, 250);
    EXPECT_EQ(0, PasteArmed);
    EXPECT_EQ(-1, doc->header->selectedRegion) << "the paste click selects nothing";
    EXPECT_EQ(LoadCursorA(NULL, IDC_ARROW), GetCursor());

    LetterDialogOpen = 1;
    g_HelpContextId = 3;
    Click(60, 250);
    EXPECT_EQ(-1, doc->header->selectedRegion);
    // Set directly, since clicks select nothing while the dialog flag is on. Without the flag,
    // Enter or a click on this selected region would open the body section and set the context to
    // 8.
    doc->header->selectedRegion = 3;
    Key(VK_RETURN);
    Click(60, 250);
    EXPECT_EQ(3, g_HelpContextId) << "no second section dialog";
    LetterDialogOpen = 0;
}

TEST_F(LetterView, ScrollBarsAndKeysMoveTheViewAndRenderOnlyWhenDone)
{
    // H 1056, v = 400 - 164 = 236: a page scrolls 820 pixels; W 816, w 436.
    AddBodySections(doc, 8, 1500);
    LetterHeader* h = doc->header;
    // The layout works out pageCount, which the next line reads and the VK_END case depends on.
    RenderLetter(doc, 0);
    const i16 last = (i16)(h->pageCount - 1);
    ASSERT_GE(last, 1) << "a letter of two pages or more";
    // Offsets stop at 820 down (1056 - 236) and 380 across (816 - 436). A line is 8 pixels: down
    // from 824 passes 820 and so turns to the next page, and up from the top of page 2 lands on
    // 820 of page 1. VK_PRIOR goes back one view height, 500 - 236 = 264.
    struct Case {
        UINT message;
        WPARAM wParam;
        i16 page, y, x;
        i16 newPage, newY, newX;
        int renders;
    } cases[] = {
        {WM_VSCROLL, SB_LINEDOWN, 0, 0, 0, 0, 8, 0, 1},
        {WM_VSCROLL, SB_LINEDOWN, 0, 824, 0, 1, 0, 0, 1},  // page 2 from its top
        {WM_VSCROLL, SB_LINEUP, 1, 0, 0, 0, 820, 0, 1},    // the bottom of page 1
        {WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 300), 0, 40, 0, 0, 40, 0, 0},
        {WM_VSCROLL, SB_ENDSCROLL, 0, 40, 0, 0, 40, 0, 0},
        {WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 300), 1, 40, 0, 1, 300, 0, 1},
        {WM_VSCROLL, SB_PAGEUP, 0, 0, 0, 0, 0, 0, 0},      // the bar stands at its top
        {WM_HSCROLL, SB_LINERIGHT, 0, 0, 0, 0, 0, 8, 1},
        {WM_HSCROLL, SB_PAGERIGHT, 0, 0, 0, 0, 0, 380, 1},
        {WM_KEYDOWN, VK_NEXT, 0, 0, 0, 0, 236, 0, 1},
        {WM_KEYDOWN, VK_PRIOR, 0, 500, 0, 0, 264, 0, 1},
        {WM_KEYDOWN, VK_DOWN, 0, 0, 0, 0, 8, 0, 1},
        {WM_KEYDOWN, VK_UP, 0, 16, 0, 0, 8, 0, 1},
        {WM_KEYDOWN, VK_RIGHT, 0, 0, 0, 0, 0, 8, 1},
        {WM_KEYDOWN, VK_LEFT, 0, 0, 16, 0, 0, 8, 1},
        {WM_KEYDOWN, VK_END, 0, 0, 0, last, 820, 380, 1},
        {WM_KEYDOWN, VK_HOME, 1, 300, 100, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        h->currentPage = c.page;
        h->scrollY = c.y;
        h->scrollX = c.x;
        // The bar has to agree with the header's page and offset, since a case such as SB_PAGEUP
        // at the top depends on where the bar stands.
        SetScrollPos(doc->view, SB_VERT, PageScrollPosition(doc->pageHeight, c.page, c.y), FALSE);
        SetScrollPos(doc->view, SB_HORZ, c.x, FALSE);
        // Writes the marker into the row count, so that LaidOut below tells whether this one
        // message rendered.
        ForgetLayout();
        SendMessageA(doc->view, c.message, c.wParam, 0);
        SCOPED_TRACE(testing::Message() << "message " << c.message << " " << LOWORD(c.wParam) << " from " << c.page
                                        << "/" << c.y << "/" << c.x);
        EXPECT_EQ(c.newPage, h->currentPage);
        EXPECT_EQ(c.newY, h->scrollY);
        EXPECT_EQ(c.newX, h->scrollX);
        EXPECT_EQ(c.renders, (int)LaidOut());
    }
}

TEST_F(LetterView, NarrowPageIsCentredAndLosesTheHorizontalBar)
{
    // At 600 high the view shows 600 - 164 = 436 pixels of page. The fixture's 400 would leave
    // 236, less than the 264 of the small page, and it could not be centred vertically.
    MoveWindow(doc->view, 0, 0, 600, 600, TRUE);
    doc->pageWidth = 204;  // 25%
    doc->pageHeight = 264;
    UpdateScrollBars(doc);
    EXPECT_EQ(0, doc->horizontalBarShown);
    // A negative offset is the margin before the page: (436 - 204) / 2 gives -116 across, and (436
    // - 264) / 2 gives -86 down.
    EXPECT_EQ(-((436 - 204) / 2), doc->header->scrollX);
    EXPECT_EQ(-((436 - 264) / 2), doc->header->scrollY);
    g_HighlightMode = 2;  // while a mark is shown the offsets stay
    doc->pageWidth = 816;
    doc->pageHeight = 1056;
    UpdateScrollBars(doc);
    EXPECT_EQ(-((436 - 204) / 2), doc->header->scrollX);
    g_HighlightMode = 0;
    UpdateScrollBars(doc);
    EXPECT_EQ(1, doc->horizontalBarShown);
    EXPECT_EQ(0, doc->header->scrollX);
    EXPECT_EQ(0, doc->header->scrollY);
}

TEST_F(LetterView, EditingKeysSendTheirCommandsToTheFrame)
{
    // The held key is sent as a message of its own, and the view keeps it in a flag until its key
    // up. Delete with Control and the bare keys are there to show that only the listed pairs give
    // a command.
    struct Case {
        WPARAM held, key;
        int command;  // 0: none
    } cases[] = {
        {VK_SHIFT, VK_INSERT, CMD_PASTE}, {VK_CONTROL, VK_INSERT, CMD_COPY}, {VK_SHIFT, VK_DELETE, CMD_CUT},
        {VK_MENU, VK_BACK, CMD_UNDO},     {0, VK_INSERT, 0},                 {0, VK_DELETE, 0},
        {0, VK_BACK, 0},                  {VK_CONTROL, VK_DELETE, 0},
    };
    for (const Case& c : cases) {
        g_FrameCommands.clear();
        if (c.held)
            Key(c.held);
        Key(c.key);
        if (c.held)
            KeyUp(c.held);
        EXPECT_EQ(c.command ? std::vector<int>{c.command} : std::vector<int>{}, g_FrameCommands)
            << "key " << c.key << " with " << c.held;
    }
    EXPECT_EQ(0, g_ShiftDown + g_ControlDown + g_AltDown) << "each key up clears its flag";
}

// Any key pressed while F1 is held opens help at the current context, after
// making the help CD's folder current when one was found.
TEST_F(LetterView, AKeyWhileF1IsHeldOpensHelpFromTheHelpFolder)
{
    char before[MAX_PATH], now[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, before);
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    strcat(folder, "brvideo_view");
    CreateDirectoryA(folder, NULL);
    CatchHelpRequests();
    BYTE keys[256];
    GetKeyboardState(keys);
    // The high bit marks a key as down. SetKeyboardState changes this thread's key table, so F1
    // has to be released again below.
    keys[VK_F1] = 0x80;
    SetKeyboardState(keys);
    for (int cd : {0, 1}) {
        // Turns the drive letter into a number from 1 for A: 'C' is 67, and 67 - 64 is 3.
        g_CdDriveNumber = cd ? folder[0] - 64 : 0;
        strcpy(g_CdHelpFolder, cd ? folder : "");
        // Starts each round from the old folder, so that the folder found afterwards is the work
        // of this key press.
        SetCurrentDirectoryA(before);
        g_HelpContextId = 7 + cd;
        Key('A');
        GetCurrentDirectoryA(MAX_PATH, now);
        EXPECT_STRCASEEQ(cd ? folder : before, now) << "help CD " << cd;
    }
    // Everything is put back before the ASSERT below, which leaves the test on failure and would
    // otherwise keep F1 down and the folder changed for later tests.
    keys[VK_F1] = 0;
    SetKeyboardState(keys);
    g_CdDriveNumber = 0;
    g_CdHelpFolder[0] = 0;
    SetCurrentDirectoryA(before);
    g_HelpContextId = 1;
    ASSERT_EQ(2u, g_HelpRequests.size());
    EXPECT_EQ(7, g_HelpRequests[0].context);
    EXPECT_EQ(8, g_HelpRequests[1].context);
    Key('A');
    EXPECT_EQ(2u, g_HelpRequests.size()) << "no help without F1";
}

TEST_F(LetterView, ActivatingAnotherViewMovesTheActiveLetterAndClearsBothSelections)
{
    LetterDocument* second = OpenTestLetter();
    ASSERT_TRUE(second);
    AddBodySections(second, 3);
    int secondRows = RowsOf(second);
    // The row count serves as the mark of which letter was laid out last, so the two letters must
    // differ in it.
    ASSERT_NE(RowsOf(doc), secondRows);
    int secondIndex = g_DocumentTable.active;
    SendMessageA(g_MdiClient, WM_MDIACTIVATE, (WPARAM)doc->view, 0);
    PumpMessages();
    EXPECT_EQ(doc, ActiveLetterDocument());
    // The activation and RowsOf have laid letters out, so the known rows are loaded again before a
    // selection is set on them.
    LoadRows(doc);
    doc->header->selectedRegion = 2;
    second->header->selectedRegion = 1;
    ForgetLayout();
    SendMessageA(g_MdiClient, WM_MDIACTIVATE, (WPARAM)second->view, 0);
    EXPECT_EQ(secondIndex, g_DocumentTable.active);
    EXPECT_EQ(-1, doc->header->selectedRegion);
    EXPECT_EQ(-1, second->header->selectedRegion);
    EXPECT_EQ(second->view, g_LetterPreviousView);
    EXPECT_EQ(second->view, GetFocus());
    EXPECT_EQ(secondRows, g_LetterKeptRowCount) << "the activated letter's rows are laid out";
}

TEST_F(LetterView, PaintingAnInactiveViewLaysTheActiveLetterOutLast)
{
    LetterDocument* second = OpenTestLetter();
    ASSERT_TRUE(second);
    AddBodySections(second, 3);
    // Tiling makes both views visible; a fully covered view would have nothing to paint.
    SendMessageA(g_MdiClient, WM_MDITILE, 0, 0);
    PumpMessages();
    ASSERT_EQ(second, ActiveLetterDocument());
    int secondRows = RowsOf(second);
    ASSERT_NE(RowsOf(doc), secondRows);
    // The kept count is shared, so painting the inactive doc must still end with the count of the
    // active second letter.
    for (LetterDocument* painted : {doc, second}) {
        ForgetLayout();
        InvalidateRect(painted->view, NULL, TRUE);
        UpdateWindow(painted->view);
        EXPECT_EQ(secondRows, g_LetterKeptRowCount) << "clicks and keys read the active letter's rows";
    }
}

TEST_F(LetterView, ClosingAsksTheSaveQuestionAndCancelKeepsTheWindow)
{
    // Kept apart from doc, whose view field is cleared when the letter is freed.
    HWND view = doc->view;
    doc->modified = 1;
    LetterDialogOpen = 1;
    AnswerDialogs({});
    SendMessageA(view, WM_CLOSE, 0, 0);
    EXPECT_TRUE(g_DialogDriver.seen.empty()) << "no question while a section dialog is open";
    EXPECT_TRUE(IsWindow(view));
    LetterDialogOpen = 0;

    // Each call starts the list of seen dialogs anew, so a count of 1 below stands for this one
    // attempt.
    AnswerDialogs({{IDCANCEL}});
    SendMessageA(view, WM_CLOSE, 0, 0);
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ("Letter1.brl has changed. Save before closing?", g_DialogDriver.seen[0].text);
    EXPECT_TRUE(IsWindow(view));
    EXPECT_EQ(1, g_DocumentTable.count);
    EXPECT_EQ(doc, ActiveLetterDocument());

    // The end of the session: a refusal answers FALSE and keeps the letter.
    AnswerDialogs({{IDCANCEL}});
    EXPECT_EQ(FALSE, SendMessageA(view, WM_QUERYENDSESSION, 0, 0));
    EXPECT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_TRUE(doc->header != 0);
    EXPECT_EQ(view, doc->view);
    EXPECT_EQ(1, g_DocumentTable.count);

    AnswerDialogs({{IDNO}});
    SendMessageA(view, WM_CLOSE, 0, 0);
    PumpMessages();
    StopAnsweringDialogs();
    EXPECT_FALSE(IsWindow(view));
    EXPECT_EQ(0, g_DocumentTable.count);
    EXPECT_EQ(-1, g_DocumentTable.active);
}

TEST_F(LetterView, TheEndOfTheSessionFreesAnAcceptedLetter)
{
    HWND view = doc->view;
    EXPECT_NE(FALSE, SendMessageA(view, WM_QUERYENDSESSION, 0, 0));
    EXPECT_EQ(0, g_DocumentTable.count);
    EXPECT_EQ((HWND)0, doc->view);
    EXPECT_EQ((LetterHeader*)0, doc->header);
    EXPECT_EQ(-1, DocumentIndexFromWindow(view));
    // The letter's record is already freed but its window still exists. CloseEveryLetter goes by
    // the view field, now null, and would miss it, so the window is destroyed through the saved
    // handle.
    SendMessageA(g_MdiClient, WM_MDIDESTROY, (WPARAM)view, 0);
}

TEST_F(LetterView, MouseOverTheViewShowsThePasteCursorWhilePasteIsArmed)
{
    // A system cursor is enough here: LoadCursorA gives the same shared handle for it each time,
    // and it differs from the arrow.
    HCURSOR paste = LoadCursorA(NULL, IDC_CROSS);
    g_LetterPasteCursor = paste;
    PasteArmed = 1;
    SendMessageA(doc->view, WM_MOUSEMOVE, 0, MAKELPARAM(100, 100));
    EXPECT_EQ(paste, GetCursor());
    PasteArmed = 0;
    SendMessageA(doc->view, WM_MOUSEMOVE, 0, MAKELPARAM(100, 100));
    EXPECT_EQ(LoadCursorA(NULL, IDC_ARROW), GetCursor());
    g_LetterPasteCursor = 0;
}

}  // namespace
