// The toolbar: hit rectangles, press, move and release, the command of each
// button, zoom and layout buttons, and what a section dialog stops.
#include "frame_fixture.h"
#include "view_test_helpers.h"

namespace {

// Records the commands the frame receives, without carrying them out.
std::vector<int> g_Commands;
// The frame's own window procedure, saved when RecordingFrame takes its place. RecordingFrame
// passes messages on to it and TearDown puts it back.
WNDPROC g_FrameProc;

// WM_COMMAND stops here: its id, the low word of wParam, is noted and 0 is returned, so no command
// changes a document or opens a dialog during a test. Other messages go on to the real procedure,
// which the press handling relies on.
LRESULT CALLBACK RecordingFrame(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        g_Commands.push_back(LOWORD(wParam));
        return 0;
    }
    return CallWindowProcA(g_FrameProc, window, message, wParam, lParam);
}

class Toolbar : public ::testing::Test, protected StripMouse<&g_ToolbarWindow, ToolbarButtonX> {
protected:
    void SetUp() override
    {
        StartFrame();
        // Documents are closed while the real procedure is still in place. The list is cleared
        // after that and before recording starts, so each test begins with it empty.
        CloseEveryDocument();
        g_Commands.clear();
        g_FrameProc = (WNDPROC)SetWindowLongPtrA(g_FrameWindow, GWLP_WNDPROC, (LONG_PTR)RecordingFrame);
    }
    void TearDown() override
    {
        // The real procedure returns before the documents are closed, so that commands are carried
        // out again from here on.
        SetWindowLongPtrA(g_FrameWindow, GWLP_WNDPROC, (LONG_PTR)g_FrameProc);
        CloseEveryDocument();
    }
};

TEST_F(Toolbar, HitRectanglesIncludeTopLeftAndExcludeRightBottom)
{
    // Rows 4 to 25 hit and rows 3 and 26 miss, which makes 22 rows. Column 32 lies in both button
    // 1 and button 2, and 33 is the first column that gives button 2. Columns 55 to 66 are a gap
    // before button 3 at 67.
    struct Case {
        int x, y, button;
    } cases[] = {
        {10, 4, 1},  {32, 4, 1},  {33, 4, 2},  {54, 25, 2},  {55, 10, 0},  {66, 10, 0},
        {67, 10, 3}, {33, 26, 0}, {33, 3, 0},  {9, 10, 0},   {599, 10, 23}, {620, 25, 23},
        {621, 10, 0},  // where buttons 1 and 2 touch, the first in order wins
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.button, ToolbarHitTest(c.x, c.y)) << c.x << "," << c.y;
}

// g_PressActive and g_PressedButton hold the press itself, while g_ShownPressed tells whether the
// pressed picture is on screen. Moving off the button changes the picture but keeps the press
// alive, and the command is sent at the release.
TEST_F(Toolbar, PressMoveOffMoveBackReleaseRunsTheCommandOnce)
{
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    // One full paint gives the pixel tests a known start. Pixel (32, 4) is the top left corner of
    // button 2, white in the normal picture and black in the pressed one.
    PaintToolbar(NULL);
    EXPECT_EQ(white, Pixel(32, 4)) << "a normal button's highlight";
    Down(40, 10);
    EXPECT_EQ(1, g_PressActive);
    EXPECT_EQ(2, g_PressedButton);
    EXPECT_EQ(1, g_ShownPressed);
    EXPECT_EQ(black, Pixel(32, 4)) << "the pressed picture";
    Drag(120, 10);
    EXPECT_EQ(0, g_ShownPressed);
    EXPECT_EQ(white, Pixel(32, 4));
    Drag(45, 12);
    EXPECT_EQ(1, g_ShownPressed);
    Up(45, 12);
    EXPECT_EQ((std::vector<int>{CMD_PRINT}), g_Commands);
    EXPECT_EQ(0, g_PressActive);
    EXPECT_EQ(0, g_ShownPressed);
    EXPECT_EQ(white, Pixel(32, 4));
}

TEST_F(Toolbar, ReleasesThatRunNothing)
{
    Down(70, 10);  // button 3
    Up(95, 10);    // released over button 4
    EXPECT_TRUE(g_Commands.empty());
    EXPECT_EQ(0, g_PressActive);

    // A press that hits no button starts nothing, so the release after it has nothing to finish.
    Down(60, 10);  // the gap between buttons 2 and 3
    Up(60, 10);
    EXPECT_EQ(0, g_PressActive);
    EXPECT_TRUE(g_Commands.empty());

    Up(70, 10);    // a release with no press
    Hover(70, 10);
    EXPECT_TRUE(g_Commands.empty());

    // A mouse message on the frame ends the press without its command.
    Down(70, 10);
    // The message goes to the frame and not to the toolbar. RecordingFrame lets it through because
    // it is no WM_COMMAND, and the frame ends the press, so the Up that follows runs nothing.
    SendMessageA(g_FrameWindow, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, 200));
    EXPECT_EQ(0, g_PressActive);
    Up(70, 10);
    EXPECT_TRUE(g_Commands.empty());
}

TEST_F(Toolbar, MoveWithNoButtonHeldIsTheRelease)
{
    // A release can take place where the toolbar does not see it. The next move with no button
    // held then stands in for it: over the pressed button it runs the command, elsewhere it only
    // ends the press.
    Down(15, 10);   // button 1, released outside the toolbar
    Hover(300, 100);
    EXPECT_EQ(0, g_PressActive);
    EXPECT_TRUE(g_Commands.empty());
    Down(15, 10);
    Hover(20, 12);  // back over the button with no key held: the release
    EXPECT_EQ((std::vector<int>{CMD_SAVE}), g_Commands);
}

TEST_F(Toolbar, EachButtonSendsItsCommand)
{
    // Without a document the zoom and layout buttons do nothing.
    const int expected[TOOLBAR_BUTTONS] = {CMD_SAVE, CMD_PRINT, CMD_CUT, CMD_COPY, CMD_PASTE, CMD_UNDO, 0, 0,
                                           CMD_ADD_SECTION, CMD_CHANGE_TYPE, CMD_FONTS, CMD_PAGE_SETUP,
                                           CMD_BULLETS, 0, 0, 0, 0, CMD_SPELLING, CMD_GLOSSARY,
                                           CMD_GO_LETTERS, CMD_GO_CONTACTS, CMD_HELP_CONTENTS,
                                           CMD_EXPERT_CONTENTS};
    // Buttons count from 1 and the table from 0, hence b - 1. A 0 in the table means that nothing
    // may be sent: these are the zoom buttons 7 and 8 and the layout buttons 14 to 17.
    for (int b = 1; b <= TOOLBAR_BUTTONS; b++) {
        g_Commands.clear();
        Press(b);
        std::vector<int> want;
        if (expected[b - 1])
            want.push_back(expected[b - 1]);
        EXPECT_EQ(want, g_Commands) << "button " << b;
    }
}

TEST_F(Toolbar, ZoomButtonsStepThroughTheZoomModes)
{
    ResumeDocument* doc = OpenNewResume(RESUME_TARGETED);
    ASSERT_TRUE(doc);
    // Mode 0 is full size, then come 75, 50 and 25 per cent. In mode 1, button 7 asks for full
    // size and button 8 for 50. At either end one button has nowhere to go, marked by 0.
    struct Case {
        i16 zoom;
        int zoomIn, zoomOut;
    } cases[] = {{0, 0, CMD_ZOOM_75}, {1, CMD_ZOOM_FULL, CMD_ZOOM_50}, {2, CMD_ZOOM_75, CMD_ZOOM_25},
                 {3, CMD_ZOOM_50, 0}};
    for (const Case& c : cases) {
        // The mode is set by hand because the frame records the zoom commands without obeying
        // them. It therefore stays the same for both presses of a case.
        doc->header->zoomMode = c.zoom;
        g_Commands.clear();
        Press(7);
        EXPECT_EQ(c.zoomIn ? std::vector<int>{c.zoomIn} : std::vector<int>{}, g_Commands) << c.zoom;
        g_Commands.clear();
        Press(8);
        EXPECT_EQ(c.zoomOut ? std::vector<int>{c.zoomOut} : std::vector<int>{}, g_Commands) << c.zoom;
    }
    doc->header->zoomMode = 0;
}

TEST_F(Toolbar, LayoutButtonsSetTheLayoutEvenWithADialogOpen)
{
    ResumeDocument* doc = OpenNewResume(RESUME_CHRONOLOGICAL);
    ASSERT_TRUE(doc);
    // This global makes the toolbar act as if a section dialog were open. It must be 0 again at
    // the end, or later tests would find buttons 9 to 12 dead.
    SectionDialogOpen = 1;
    struct Case {
        int button;
        i16 layout;
    } cases[] = {{14, 1}, {15, 3}, {16, 2}, {17, 0}};
    // Layout buttons write to the document directly and send no command. The numbers do not follow
    // the button order: 15 gives 3 and 16 gives 2. Clearing modified before each press shows that
    // the press itself marks the document as changed.
    for (const Case& c : cases) {
        doc->modified = 0;
        Press(c.button);
        EXPECT_EQ(c.layout, doc->header->layout) << c.button;
        EXPECT_EQ(1, doc->modified);
    }
    EXPECT_TRUE(g_Commands.empty());

    // Buttons 9 to 12 wait for the dialog; Bullets and Save do not.
    for (int b : {9, 10, 11, 12})
        Press(b);
    EXPECT_TRUE(g_Commands.empty());
    Press(13);
    Press(1);
    EXPECT_EQ((std::vector<int>{CMD_BULLETS, CMD_SAVE}), g_Commands);
    SectionDialogOpen = 0;
}

TEST_F(Toolbar, NothingIsDrawnWhileHiddenAndAllComesBackNormal)
{
    // CMD_TOOLBAR has to be carried out here, and RecordingFrame would swallow it, so the real
    // procedure is put back for this test.
    SetWindowLongPtrA(g_FrameWindow, GWLP_WNDPROC, (LONG_PTR)g_FrameProc);
    ASSERT_TRUE(OpenNewResume(RESUME_CHRONOLOGICAL));
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_TOOLBAR, 0);
    EXPECT_EQ(0, g_ToolbarShown);
    EXPECT_FALSE(IsWindowVisible(g_ToolbarWindow));
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_TOOLBAR, 0);
    EXPECT_EQ(1, g_ToolbarShown);
    PaintToolbar(NULL);
    // Here b counts from 0 and indexes ToolbarButtonX directly, so the button number is b + 1. Row
    // 4 is the top row of the buttons, where a normal picture has its white highlight.
    for (int b = 0; b < TOOLBAR_BUTTONS; b++)
        EXPECT_EQ(RGB(255, 255, 255), Pixel(ToolbarButtonX[b], 4)) << "button " << b + 1;
    EXPECT_EQ(RGB(0, 0, 0), Pixel(0, 0)) << "the toolbar's black border";
    // Recording is switched on again so that the test ends in the state that SetUp made and
    // TearDown expects to undo.
    g_FrameProc = (WNDPROC)SetWindowLongPtrA(g_FrameWindow, GWLP_WNDPROC, (LONG_PTR)RecordingFrame);
}

}  // namespace
