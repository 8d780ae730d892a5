// The page view: hit testing, the selection frame, Tab across pages, clicks,
// scrolling across page boundaries, activation and closing, and the keys
// from the keyboard through the message loop.
#include "frame_fixture.h"
#include "view_test_helpers.h"

namespace {

// Two pages: name, job target, a work history heading and two entries on
// page 1; the third entry, then an education heading and entry on page 2.
const RegionTableRow TwoPages[] = {
    {96, 0, 0, 1},   {130, 1, 0, 1}, {160, 2, 0, 1}, {180, 4, 0, 1}, {260, 4, 1, 1}, {340, 4, 2, 1},
    {96, 0, 3, 2},   {180, 4, 3, 2}, {200, 3, 0, 2}, {260, 3, 1, 2}, {280, 0, 2, 2},
};
const int TwoPageRows = sizeof TwoPages / sizeof TwoPages[0];

class PageView : public ::testing::Test {
protected:
    ResumeDocument* doc = 0;
    void SetUp() override
    {
        StartFrame();
        CloseEveryDocument();
        doc = OpenNewResume(RESUME_CHRONOLOGICAL);
        ASSERT_TRUE(doc);
        PumpMessages();
        // A restored view of a known size: paged height 400 - 164, width 600 - 164.
        SendMessageA(g_MdiClient, WM_MDIRESTORE, (WPARAM)doc->view, 0);
        MoveWindow(doc->view, 0, 0, 600, 400, TRUE);
        PumpMessages();
        LoadRows(doc);
    }
    void TearDown() override { CloseEveryDocument(); }

    static void LoadRows(ResumeDocument* d)
    {
        g_KeptRowCount = LoadRegionRows(d->header, REGION_ROWS, TwoPages, TwoPageRows, 2);
    }
    void Key(WPARAM key) { SendMessageA(doc->view, WM_KEYDOWN, key, 0); }
    void Click(int x, int y) { SendMessageA(doc->view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
    COLORREF Pixel(int x, int y) { return WindowPixel(doc->view, x, y); }
};

TEST_F(PageView, HitTestFindsTheRegionOfTheCurrentPage)
{
    struct Case {
        i16 page, scrollX, scrollY;
        int x, y, region;
    } cases[] = {
        {0, 0, 0, 60, 146, 0},      // top row of region 0 is inside
        {0, 0, 0, 60, 179, 0},      // last pixel of the name block
        {0, 0, 0, 60, 180, 1},      // bottom edge belongs to the next region
        {0, 0, 0, 0, 200, 1},       // x 0 is the left edge
        {0, 0, 0, 1999, 200, 1},    // the band reaches x 1999
        {0, 0, 0, 2000, 200, -1},   // right edge excluded
        {0, 0, 0, 60, 145, -1},     // above the first row
        {0, 0, 0, 60, 389, 4},      // the second work entry
        {0, 0, 0, 60, 390, -1},     // below page 1's last entry: that band is page 2's
        {0, 0, 100, 60, 250, 4},    // scrolled down by 100
        {0, 30, 0, 1975, 200, -1},  // scrolled right: the band ends at 2000 - 30
        {1, 0, 0, 60, 60, 5},       // page 2: the band from the page top to its first row
        {1, 0, 0, 60, 200, 6},      // page 2: the continued entry
        {1, 0, 0, 60, 240, 7},      // page 2: the education heading
        {1, 0, 0, 60, 320, 9},
        {1, 0, 0, 60, 330, -1},
    };
    for (const Case& c : cases) {
        doc->header->currentPage = c.page;
        doc->header->scrollX = c.scrollX;
        doc->header->scrollY = c.scrollY;
        EXPECT_EQ(c.region, HitTestRegion(c.x, c.y)) << "page " << c.page << " at " << c.x << "," << c.y;
    }
    g_KeptRowCount = 4;  // rows beyond the kept count are not looked at
    doc->header->currentPage = 0;
    doc->header->scrollY = 0;
    EXPECT_EQ(-1, HitTestRegion(60, 300));
}

TEST_F(PageView, TabPassesThePageBreakBandAndWrapsToNoSelection)
{
    ExpectTabWalksBothPages(doc->view, doc->header);
}

TEST_F(PageView, SectionHeadingFramesTheWholeSectionOnItsPage)
{
    struct Case {
        i16 selected;
        int bottom;
    } cases[] = {
        {2, 340},  // work history heading: down to its last entry on page 1
        {3, -1},   // an entry: its own region only
        {0, -1},   // the name block has no heading
        {7, 260},  // education heading on page 2
        {5, -1},   // the band before the page start
    };
    for (const Case& c : cases) {
        doc->header->selectedRegion = c.selected;
        EXPECT_EQ(c.bottom, SelectedSectionBottom(doc)) << c.selected;
    }
}

TEST_F(PageView, SelectionFrameIsGreenAndErasedWhite)
{
    const COLORREF green = RGB(0, 170, 0), white = RGB(255, 255, 255);
    doc->header->selectedRegion = 3;  // first work entry: y 180 to 260
    DrawSelectionFrame(doc, 1);
    EXPECT_EQ(green, Pixel(100, 180 + 50));
    EXPECT_EQ(green, Pixel(100, 258 + 50));  // two pixels above the next region
    EXPECT_EQ(green, Pixel(55, 240));
    DrawSelectionFrame(doc, 0);
    EXPECT_EQ(white, Pixel(100, 230));
    EXPECT_EQ(white, Pixel(55, 240));

    doc->header->selectedRegion = 2;  // the heading frames the section
    DrawSelectionFrame(doc, 1);
    EXPECT_EQ(green, Pixel(55, 300)) << "left side past the heading's own region";
    DrawSelectionFrame(doc, 0);

    // A region of another page draws nothing.
    doc->header->selectedRegion = 7;
    HDC dc = GetDC(doc->view);
    SetPixel(dc, 100, 180 + 50, RGB(1, 2, 3));
    ReleaseDC(doc->view, dc);
    DrawSelectionFrame(doc, 1);
    EXPECT_EQ(RGB(1, 2, 3), Pixel(100, 180 + 50));
}

TEST_F(PageView, FirstClickSelectsSecondOpensTheSection)
{
    g_HelpContextId = 5;
    Click(60, 220);  // the work history heading region (y 160 to 180, + 50)
    EXPECT_EQ(2, doc->header->selectedRegion);
    EXPECT_EQ(5, g_HelpContextId);
    Click(60, 220);
    EXPECT_EQ(2, doc->header->selectedRegion);
    EXPECT_EQ(10, g_HelpContextId) << "work history dialog context";
    ASSERT_TRUE(SectionDialogOpen);
    SendMessageA(SectionDialogWindow, WM_COMMAND, IDC_SEC_CANCEL, 0);

    Click(60, 150);  // the name block
    EXPECT_EQ(0, doc->header->selectedRegion);
    Key(VK_RETURN);
    EXPECT_EQ(7, g_HelpContextId);
    ASSERT_TRUE(SectionDialogOpen);
    SendMessageA(SectionDialogWindow, WM_COMMAND, IDC_SEC_CANCEL, 0);

    Click(60, 900);  // outside every region: no selection
    EXPECT_EQ(-1, doc->header->selectedRegion);
    g_HelpContextId = 5;
}

TEST_F(PageView, ClickWhilePasteIsArmedDisarmsWithoutSelecting)
{
    PasteArmed = 1;
    Click(60, 220);
    EXPECT_EQ(0, PasteArmed);
    EXPECT_EQ(-1, doc->header->selectedRegion);

    SectionDialogOpen = 1;
    Click(60, 220);
    EXPECT_EQ(-1, doc->header->selectedRegion) << "no selection while a section dialog is open";
    SectionDialogOpen = 0;
}

TEST_F(PageView, VerticalScrollingCrossesPageBoundaries)
{
    // H 1056 at full page, v = 400 - 164 = 236, so a page scrolls 820 pixels.
    const int H = doc->pageHeight, v = 236;
    ASSERT_EQ(96 * 11, H);
    ResumeHeader* h = doc->header;
    h->pageCount = 3;
    UpdateScrollBars(doc);
    struct Case {
        int page, y, code, position, result, newPage, newY;
    } cases[] = {
        {0, 816, SB_LINEDOWN, 0, 1, 0, 824},            // a line step may pass H - v
        {0, 824, SB_LINEDOWN, 0, 1, 1, 0},              // then page 2 from its top
        {1, 0, SB_LINEUP, 0, 1, 0, H - v},              // and back to the bottom of page 1
        {0, 5, SB_LINEUP, 0, 1, 0, 5},                  // nothing above the first page
        {0, 0, SB_PAGEDOWN, 0, 1, 0, v},
        {0, 700, SB_PAGEDOWN, 0, 1, 0, H - v},
        {0, H - v, SB_PAGEDOWN, 0, 1, 1, 0},
        {2, H - v, SB_PAGEDOWN, 0, 0, 2, H - v},        // the very end
        {0, 500, SB_PAGEUP, 0, 1, 0, 500 - v},
        {0, 100, SB_PAGEUP, 0, 1, 0, 0},
        {1, 0, SB_PAGEUP, 0, 1, 0, H - v},
        {0, 0, SB_PAGEUP, 0, 0, 0, 0},                  // the bar stands at its top
        {1, 300, SB_TOP, 0, 1, 0, 0},
        {0, 0, SB_BOTTOM, 0, 1, 2, H - v},
        {1, 40, SB_THUMBPOSITION, 300, 1, 1, 300},      // a position within the page
        {1, 40, SB_THUMBPOSITION, 0, 1, 0, 0},
        {0, 40, SB_THUMBPOSITION, H - v, 1, 2, H - v},
    };
    for (const Case& c : cases) {
        h->currentPage = (i16)c.page;
        h->scrollY = (i16)c.y;
        SetScrollPos(doc->view, SB_VERT, VerticalScrollPosition(doc), FALSE);
        EXPECT_EQ(c.result, ScrollVertical(doc, c.code, c.position)) << c.code << " from " << c.page << "/" << c.y;
        EXPECT_EQ(c.newPage, h->currentPage) << c.code << " from " << c.page << "/" << c.y;
        EXPECT_EQ(c.newY, h->scrollY) << c.code << " from " << c.page << "/" << c.y;
        if (c.result) {
            EXPECT_EQ(VerticalScrollPosition(doc), GetScrollPos(doc->view, SB_VERT));
        }
    }
    h->currentPage = 0;
    h->scrollY = 0;
    EXPECT_EQ(1, VerticalScrollPosition(doc));
}

TEST_F(PageView, HorizontalScrollingStopsAtBothEnds)
{
    // W 816, w = 600 - 164 = 436: the page scrolls 380 pixels.
    ResumeHeader* h = doc->header;
    UpdateScrollBars(doc);
    struct Case {
        i16 x;
        int bar, code, position;
        i16 result, newX;
    } cases[] = {
        {0, 0, SB_LINERIGHT, 0, 1, 8},   {0, 0, SB_LINELEFT, 0, 0, 0},     {380, 380, SB_LINERIGHT, 0, 0, 380},
        {20, 20, SB_PAGELEFT, 0, 1, 0},  {0, 0, SB_PAGERIGHT, 0, 1, 380},  {100, 100, SB_RIGHT, 0, 1, 380},
        {100, 100, SB_LEFT, 0, 1, 0},    {0, 0, SB_THUMBPOSITION, 200, 1, 200},
        {0, 0, SB_THUMBPOSITION, 400, 1, 380},
    };
    for (const Case& c : cases) {
        h->scrollX = c.x;
        SetScrollPos(doc->view, SB_HORZ, c.bar, FALSE);
        EXPECT_EQ(c.result, ScrollHorizontal(doc, c.code, c.position)) << c.code << " from " << c.x;
        EXPECT_EQ(c.newX, h->scrollX) << c.code << " from " << c.x;
    }
}

TEST_F(PageView, NarrowPageIsCentredAndLosesTheHorizontalBar)
{
    MoveWindow(doc->view, 0, 0, 600, 600, TRUE);
    SetPageSizeForZoom(doc, ZOOM_25);  // 204 x 264
    doc->header->zoomMode = ZOOM_25;
    UpdateScrollBars(doc);
    EXPECT_EQ(0, doc->horizontalBarShown);
    EXPECT_EQ(-((436 - 204) / 2), doc->header->scrollX);
    EXPECT_EQ(0, doc->verticalScrolling);
    EXPECT_EQ(-((436 - 264) / 2), doc->header->scrollY);

    SetPageSizeForZoom(doc, ZOOM_FULL_PAGE);
    doc->header->zoomMode = ZOOM_FULL_PAGE;
    UpdateScrollBars(doc);
    EXPECT_EQ(1, doc->horizontalBarShown);
    EXPECT_EQ(0, doc->header->scrollX);
    EXPECT_EQ(1, doc->verticalScrolling);
    EXPECT_EQ(0, doc->header->scrollY);
}

TEST_F(PageView, ActivatingAnotherViewClearsBothSelections)
{
    ResumeDocument* second = OpenNewResume(RESUME_TARGETED);
    ASSERT_TRUE(second);
    PumpMessages();
    int secondIndex = g_DocumentTable.active;
    second->header->selectedRegion = 1;
    SendMessageA(g_MdiClient, WM_MDIACTIVATE, (WPARAM)doc->view, 0);
    LoadRows(doc);
    doc->header->selectedRegion = 2;
    SendMessageA(g_MdiClient, WM_MDIACTIVATE, (WPARAM)second->view, 0);
    EXPECT_EQ(secondIndex, g_DocumentTable.active);
    EXPECT_EQ(-1, doc->header->selectedRegion);
    EXPECT_EQ(-1, second->header->selectedRegion);
    EXPECT_EQ(second->view, g_PreviousView);

    // Ctrl+F6 in a view activates the next document window.
    second->header->selectedRegion = 1;
    keybd_event(VK_CONTROL, 0, 0, 0);
    int controlDown = GetAsyncKeyState(VK_CONTROL) < 0;
    if (controlDown)
        SendMessageA(second->view, WM_KEYDOWN, VK_F6, 0);
    keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
    PumpMessages();
    g_ControlDown = 0;
    ASSERT_TRUE(controlDown);
    EXPECT_EQ(doc->view, (HWND)SendMessageA(g_MdiClient, WM_MDIGETACTIVE, 0, 0));
    EXPECT_EQ(doc, ActiveResumeDocument());
    EXPECT_EQ(-1, second->header->selectedRegion);
}

TEST_F(PageView, ActivatedViewsClicksAndTabUseItsOwnRows)
{
    CloseEveryDocument();
    ResumeDocument* longer = OpenNewResume(RESUME_FUNCTIONAL);
    ResumeDocument* shorter = OpenNewResume(RESUME_CHRONOLOGICAL);
    ASSERT_TRUE(longer && shorter);
    SendMessageA(g_MdiClient, WM_MDITILE, 0, 0);
    PumpMessages();
    RenderResume(longer, 0);
    int longerRows = g_KeptRowCount;
    RenderResume(shorter, 0);  // the active view painted last
    ASSERT_GT(longerRows, g_KeptRowCount + 2);

    // Straight after the activation, before any repaint, the lower entries of
    // the activated resume are there for clicks and Tab.
    SendMessageA(g_MdiClient, WM_MDIACTIVATE, (WPARAM)longer->view, 0);
    ASSERT_EQ(longer, ActiveResumeDocument());
    ResumeHeader* h = longer->header;
    int last = longerRows - 3;  // the last entry's region
    ASSERT_LT(h->regionY[last], h->regionY[last + 1]);
    int y = (h->regionY[last] + h->regionY[last + 1]) / 2 + PAGE_GUTTER - h->scrollY;
    SendMessageA(longer->view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100 - h->scrollX, y));
    EXPECT_EQ(last, h->selectedRegion);
    h->selectedRegion = (i16)(last - 1);
    SendMessageA(longer->view, WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(last, h->selectedRegion);
}

// Keys pressed on the keyboard reach the focused view through the message loop.
class ViewKeyboard : public PageView {
protected:
    void SetUp() override
    {
        PageView::SetUp();
        SetForegroundWindow(g_FrameWindow);
        SetFocus(doc->view);
        PumpMessages();
    }
    void TearDown() override
    {
        for (WORD key : {VK_SHIFT, VK_CONTROL})
            if (GetAsyncKeyState(key) < 0)
                keybd_event((BYTE)key, 0, KEYEVENTF_KEYUP, 0);
        PumpMessages();
        PageView::TearDown();
    }
    static void Down(WORD key) { keybd_event((BYTE)key, 0, 0, 0); }
    static void Up(WORD key) { keybd_event((BYTE)key, 0, KEYEVENTF_KEYUP, 0); }
    // Presses `key` while the `held` keys are down.
    static void Press(std::vector<WORD> held, WORD key)
    {
        for (WORD k : held)
            Down(k);
        Down(key);
        Up(key);
        for (WORD k : held)
            Up(k);
        PumpMessages();
    }
};

TEST_F(ViewKeyboard, ShiftReleasedOutsideTheViewNoLongerCounts)
{
    ASSERT_EQ(doc->view, GetFocus());
    Down(VK_SHIFT);
    PumpMessages();
    LoadRows(doc);
    doc->header->selectedRegion = 2;
    Press({}, VK_TAB);
    EXPECT_EQ(1, doc->header->selectedRegion) << "Shift+Tab walks back";

    // Shift goes up while another window has the keyboard.
    HWND other = CreateWindowExA(0, "EDIT", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 20, g_FrameWindow, NULL,
                                 g_Instance, NULL);
    SetFocus(other);
    PumpMessages();
    Up(VK_SHIFT);
    PumpMessages();
    SetFocus(doc->view);
    PumpMessages();
    DestroyWindow(other);
    doc->header->selectedRegion = 2;
    Press({}, VK_TAB);
    EXPECT_EQ(3, doc->header->selectedRegion) << "plain Tab walks forward";
}

// The editing keys of the view arrive at the frame as its commands.
std::vector<int> g_FrameCommands;
WNDPROC g_FrameProcedure;
LRESULT CALLBACK RecordFrameCommands(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND)
        g_FrameCommands.push_back(LOWORD(wParam));
    return CallWindowProcA(g_FrameProcedure, window, message, wParam, lParam);
}

TEST_F(ViewKeyboard, EditingKeysReachTheFrame)
{
    struct Case {
        std::vector<WORD> held;
        WORD key;
        int command;  // 0: none
    } cases[] = {
        {{VK_SHIFT}, VK_INSERT, CMD_PASTE}, {{VK_CONTROL}, VK_INSERT, CMD_COPY}, {{VK_SHIFT}, VK_DELETE, CMD_CUT},
        {{}, VK_INSERT, 0},                 {{}, VK_DELETE, 0},                  {{VK_CONTROL}, VK_DELETE, 0},
    };
    g_FrameProcedure = (WNDPROC)SetWindowLongPtrA(g_FrameWindow, GWLP_WNDPROC, (LONG_PTR)RecordFrameCommands);
    for (const Case& c : cases) {
        g_FrameCommands.clear();
        Press(c.held, c.key);
        std::vector<int> expected;
        if (c.command)
            expected.push_back(c.command);
        EXPECT_EQ(expected, g_FrameCommands) << c.key << " with " << c.held.size() << " held";
    }
    SetWindowLongPtrA(g_FrameWindow, GWLP_WNDPROC, (LONG_PTR)g_FrameProcedure);
    PasteArmed = 0;
}

TEST_F(ViewKeyboard, ScrollingKeysLayThePageOutAgain)
{
    struct Case {
        WORD key;
        i16 scrollY;
        int horizontalBar;
    } cases[] = {
        {VK_NEXT, 0, 0}, {VK_PRIOR, 300, 0}, {VK_HOME, 300, 100}, {VK_END, 0, 0},
        {VK_UP, 100, 0}, {VK_DOWN, 0, 0},    {VK_LEFT, 0, 100},   {VK_RIGHT, 0, 0},
    };
    for (const Case& c : cases) {
        LoadRows(doc);
        doc->header->pageCount = 1;
        doc->header->scrollY = c.scrollY;
        SetScrollPos(doc->view, SB_VERT, VerticalScrollPosition(doc), FALSE);
        SetScrollPos(doc->view, SB_HORZ, c.horizontalBar, FALSE);
        doc->header->scrollX = (i16)c.horizontalBar;
        g_KeptRowCount = 999;  // no layout writes this
        Press({}, c.key);
        EXPECT_NE(999, g_KeptRowCount) << "key " << c.key;
        EXPECT_EQ(SECTION_NAME, doc->header->regionType[1]) << "key " << c.key << ": the real rows are back";
    }
}

TEST_F(PageView, ClosingAsksToSaveAndIsRefusedWhileADialogIsOpen)
{
    HWND view = doc->view;
    SectionDialogOpen = 1;
    EXPECT_EQ(0, SendMessageA(view, WM_CLOSE, 0, 0));
    EXPECT_TRUE(IsWindow(view));
    SectionDialogOpen = 0;

    doc->modified = 1;
    {
        DialogScript script({Answer(IDCANCEL)});
        EXPECT_EQ(0, SendMessageA(view, WM_CLOSE, 0, 0));
        EXPECT_EQ(1, script.Shown());
    }
    EXPECT_TRUE(IsWindow(view));
    EXPECT_EQ(1, g_DocumentTable.count);
    {
        std::string question;
        DialogScript script({Answer(IDNO, &question)});
        EXPECT_EQ(1, SendMessageA(view, WM_CLOSE, 0, 0));
        EXPECT_EQ("Resume1.brr has changed. Save before closing?", question);
    }
    EXPECT_FALSE(IsWindow(view));
    EXPECT_EQ(0, g_DocumentTable.count);
    EXPECT_EQ(-1, g_DocumentTable.active);
    EXPECT_TRUE(IsGreyed(CMD_SAVE));
}

TEST_F(PageView, LaidOutResumeSelectsItsSectionsByClick)
{
    CloseEveryDocument();
    doc = OpenNewResume(RESUME_TARGETED);
    ASSERT_TRUE(doc);
    doc->header->scrollX = 0;
    doc->header->scrollY = 0;
    RenderResume(doc, 0);
    ResumeHeader* h = doc->header;
    // The regions of a new targeted resume follow its sections.
    std::vector<int> types;
    for (int r = 1; r < g_KeptRowCount; r++)
        if (h->regionType[r] && (types.empty() || types.back() != h->regionType[r]))
            types.push_back(h->regionType[r]);
    EXPECT_EQ((std::vector<int>{1, 2, 6, 7, 4, 3}), types);
    for (int r = 0; r + 1 < g_KeptRowCount; r++) {
        if (h->regionType[r + 1] != SECTION_CAPABILITIES || h->regionY[r + 1] <= h->regionY[r])
            continue;
        int y = (h->regionY[r] + h->regionY[r + 1]) / 2 + PAGE_GUTTER - h->scrollY;
        Click(100 - h->scrollX, y);
        EXPECT_EQ(r, h->selectedRegion);
        break;
    }
}

}  // namespace
