// The letter toolbar: its pictures, hit rectangles, press, drag-off and
// release, the command of each button, zoom, the two style buttons and what
// a section dialog stops.
#include "letter_view_fixture.h"
#include "view_test_helpers.h"

namespace {

// StripMouse takes the address of the toolbar handle, not its value, because the window is created
// later, when the first test starts the frame.
class LetterToolbar : public LetterFrameTest, protected StripMouse<&g_LetterToolbar, LetterButtonX> {};

TEST_F(LetterToolbar, EveryButtonHasItsTwoPicturesOfButtonSize)
{
    for (int b = 0; b < LETTER_TOOLBAR_BUTTONS; b++)
        for (int pressed = 0; pressed < 2; pressed++) {
            // Zeroed so that a failed GetObjectA leaves sizes of 0, which the checks below reject.
            BITMAP info = {};
            ASSERT_TRUE(g_LetterButtonBitmap[pressed][b]) << "button " << b + 1 << " pressed " << pressed;
            GetObjectA(g_LetterButtonBitmap[pressed][b], sizeof info, &info);
            EXPECT_EQ(BUTTON_WIDTH, info.bmWidth) << "button " << b + 1;
            EXPECT_EQ(BUTTON_HEIGHT, info.bmHeight) << "button " << b + 1;
        }
}

TEST_F(LetterToolbar, TheProgramsIconsAndPasteCursorAreThere)
{
    // g_Instance is the test program's own module, so these resources have to be linked into it.
    EXPECT_TRUE(LoadIconA(g_Instance, MAKEINTRESOURCEA(IDI_LETTER_FRAME)));
    EXPECT_TRUE(LoadIconA(g_Instance, "letter"));
    HCURSOR paste = LoadCursorA(g_Instance, MAKEINTRESOURCEA(IDC_LETTER_PASTE_CURSOR));
    EXPECT_TRUE(paste);
    if (paste)
        DestroyCursor(paste);
}

TEST_F(LetterToolbar, HitRectanglesFollowTheLettersButtonPlaces)
{
    // Buttons count from 1, and 0 means none. Both edges are inside: button 2 covers x 32 to 54
    // and y 4 to 25. Button 1 also reaches x 32, so that point answers 1 and 33 is the first to
    // answer 2.
    struct Case {
        int x, y, button;
    } cases[] = {
        {10, 4, 1},    {32, 4, 1},    {33, 4, 2},    {54, 25, 2},   {55, 10, 0},   {67, 10, 3},   {33, 26, 0},
        {33, 3, 0},    {225, 10, 9},  {248, 10, 0},  {282, 10, 10}, {304, 10, 10}, {305, 10, 11}, {327, 10, 0},
        {361, 10, 12}, {383, 10, 12}, {384, 10, 13}, {406, 10, 0},  {430, 10, 0},  {462, 10, 14}, {519, 10, 16},
        {542, 10, 17}, {620, 25, 19}, {621, 10, 0},  // where buttons touch, the first in order wins
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.button, LetterToolbarHitTest(c.x, c.y)) << c.x << "," << c.y;
}

TEST_F(LetterToolbar, PressDragOffDragBackReleaseRunsTheCommandOnce)
{
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    // Painted first so that the pixels read below come from a known, unpressed state. Point (32,
    // 4) is the top left corner of button 2.
    PaintLetterToolbar(NULL);
    EXPECT_EQ(white, Pixel(32, 4)) << "a normal button's highlight";
    Down(40, 10);
    EXPECT_EQ(1, g_LetterPressActive);
    EXPECT_EQ(2, g_LetterPressedButton);
    EXPECT_EQ(black, Pixel(32, 4)) << "the pressed picture";
    // Leaving the button shows its normal picture but does not end the press, which is why
    // dragging back can press it again and the release still prints.
    Drag(120, 10);
    EXPECT_EQ(0, g_LetterShownPressed);
    EXPECT_EQ(white, Pixel(32, 4));
    Drag(45, 12);
    EXPECT_EQ(1, g_LetterShownPressed);
    EXPECT_EQ(black, Pixel(32, 4));
    Up(45, 12);
    EXPECT_EQ((std::vector<int>{CMD_PRINT}), g_FrameCommands);
    EXPECT_EQ(0, g_LetterPressActive);
    EXPECT_EQ(white, Pixel(32, 4));
}

TEST_F(LetterToolbar, ReleasesThatRunNothing)
{
    // Press and release must fall on the same button; x 70 is on button 3 and x 95 on its
    // neighbour.
    Down(70, 10);  // button 3
    Up(95, 10);    // released over button 4
    Down(60, 10);  // the gap between buttons 2 and 3
    Up(60, 10);
    Up(70, 10);    // a release with no press
    Hover(70, 10);
    EXPECT_TRUE(g_FrameCommands.empty());
    EXPECT_EQ(0, g_LetterPressActive);

    // Pressed, then released over the frame or a view: no command.
    LetterDocument* doc = OpenTestLetter();
    ASSERT_TRUE(doc);
    // The toolbar lies at the frame's origin, so (70, 10) would be button 3 if the frame's
    // coordinates were taken as the toolbar's. The release must drop the press all the same, and
    // the later Up then finds none to finish.
    for (HWND elsewhere : {g_FrameWindow, doc->view}) {
        Down(70, 10);
        SendMessageA(elsewhere, WM_LBUTTONUP, 0, MAKELPARAM(70, 10));
        EXPECT_EQ(0, g_LetterPressActive);
        Up(70, 10);
    }
    // A move with no button held is the release, over the button or not.
    Down(15, 10);
    // Covers a button let go where the toolbar got no message: the next plain move ends the press.
    // At (300, 100) it is off the button and runs nothing, while at (20, 12) it is still on button
    // 1 and saves.
    Hover(300, 100);
    EXPECT_EQ(0, g_LetterPressActive);
    EXPECT_TRUE(g_FrameCommands.empty());
    Down(15, 10);
    Hover(20, 12);
    EXPECT_EQ((std::vector<int>{CMD_SAVE}), g_FrameCommands);
}

TEST_F(LetterToolbar, EachButtonSendsItsCommand)
{
    // Without a letter the zoom and style buttons do nothing.
    const int expected[LETTER_TOOLBAR_BUTTONS] = {
        CMD_SAVE,     CMD_PRINT,     CMD_CUT,         CMD_COPY,          CMD_PASTE,
        CMD_UNDO,     0,             0,               CMD_ADD_SECTION,   CMD_FONTS_TOO,
        CMD_PAGE_SETUP, 0,           0,               CMD_SPELLING,      CMD_GLOSSARY,
        CMD_GO_RESUME, CMD_GO_CONTACTS, CMD_HELP_CONTENTS, CMD_EXPERT_CONTENTS};
    // The zeros in the table are buttons 7 and 8 for zoom and 12 and 13 for style, which need an
    // active letter.
    for (int b = 1; b <= LETTER_TOOLBAR_BUTTONS; b++) {
        g_FrameCommands.clear();
        Press(b);
        EXPECT_EQ(expected[b - 1] ? std::vector<int>{expected[b - 1]} : std::vector<int>{}, g_FrameCommands)
            << "button " << b;
    }
}

TEST_F(LetterToolbar, ZoomButtonsStepThroughTheZoomModes)
{
    LetterDocument* doc = OpenTestLetter();
    ASSERT_TRUE(doc);
    // Modes run from 0, full page, to 3, 25%. From mode 1 (75%) button 7 asks for full page and
    // button 8 for 50%; at either end the button that would go further sends nothing. The test
    // frame just records commands, so each case sets its own mode.
    struct Case {
        i16 zoom;
        int zoomIn, zoomOut;
    } cases[] = {{0, 0, CMD_ZOOM_75}, {1, CMD_ZOOM_FULL, CMD_ZOOM_50}, {2, CMD_ZOOM_75, CMD_ZOOM_25},
                 {3, CMD_ZOOM_50, 0}};
    for (const Case& c : cases) {
        doc->header->zoomMode = c.zoom;
        g_FrameCommands.clear();
        Press(7);
        EXPECT_EQ(c.zoomIn ? std::vector<int>{c.zoomIn} : std::vector<int>{}, g_FrameCommands) << c.zoom;
        g_FrameCommands.clear();
        Press(8);
        EXPECT_EQ(c.zoomOut ? std::vector<int>{c.zoomOut} : std::vector<int>{}, g_FrameCommands) << c.zoom;
    }
}

TEST_F(LetterToolbar, StyleButtonsSetTheStyleEvenWithADialogOpen)
{
    LetterDocument* doc = OpenTestLetter();
    ASSERT_TRUE(doc);
    LetterDialogOpen = 1;
    // The menu item offers the style not in use, so after button 12 sets block it reads
    // Letterhead. Choosing the style already set still marks the letter modified and lays it out
    // again.
    struct Case {
        i16 before;
        int button;
        i16 after;
        const char* formatItem;
    } cases[] = {{LETTER_STYLE_LETTERHEAD, 12, LETTER_STYLE_BLOCK, "Letterhead &Style"},
                 {LETTER_STYLE_BLOCK, 12, LETTER_STYLE_BLOCK, "Letterhead &Style"},
                 {LETTER_STYLE_BLOCK, 13, LETTER_STYLE_LETTERHEAD, "Block &Style"},
                 {LETTER_STYLE_LETTERHEAD, 13, LETTER_STYLE_LETTERHEAD, "Block &Style"}};
    for (const Case& c : cases) {
        doc->header->style = c.before;
        doc->modified = 0;
        // Overwrites the item's text, so that the check below proves this press wrote it, even
        // where the style stays the same.
        ModifyMenuA(g_FrameMenu, CMD_LETTERHEAD_STYLE, MF_BYCOMMAND | MF_STRING, CMD_LETTERHEAD_STYLE, "-");
        ForgetLayout();
        Press(c.button);
        EXPECT_EQ(c.after, doc->header->style) << "button " << c.button << " from " << c.before;
        EXPECT_EQ(1, doc->modified);
        EXPECT_TRUE(LaidOut());
        EXPECT_EQ(c.formatItem, MenuText(CMD_LETTERHEAD_STYLE)) << "button " << c.button;
    }
    // Buttons 9 to 11 wait for the dialog; Save and Undo do not.
    g_FrameCommands.clear();
    for (int b : {9, 10, 11, 1, 6})
        Press(b);
    EXPECT_EQ((std::vector<int>{CMD_SAVE, CMD_UNDO}), g_FrameCommands);
    LetterDialogOpen = 0;
}

TEST_F(LetterToolbar, NothingIsDrawnWhileHiddenAndAllComesBackNormal)
{
    HDC dc = GetDC(g_LetterToolbar);
    // Marks a corner pixel of each button in a colour the pictures are not expected to show there,
    // so any painting over it can be seen.
    for (int b = 0; b < LETTER_TOOLBAR_BUTTONS; b++)
        SetPixel(dc, LetterButtonX[b], 4, RGB(1, 2, 3));
    ReleaseDC(g_LetterToolbar, dc);
    g_ToolbarShown = 0;
    PaintLetterToolbar(NULL);
    EXPECT_EQ(RGB(1, 2, 3), Pixel(LetterButtonX[0], 4)) << "hidden: the toolbar paints nothing";
    // Has to be set back by hand: StartTestFrame turns the toolbar on only when it first creates
    // the frame, so later tests would find it hidden.
    g_ToolbarShown = 1;
    PaintLetterToolbar(NULL);
    for (int b = 0; b < LETTER_TOOLBAR_BUTTONS; b++)
        EXPECT_EQ(RGB(255, 255, 255), Pixel(LetterButtonX[b], 4)) << "button " << b + 1;
    EXPECT_EQ(RGB(0, 0, 0), Pixel(0, 0)) << "the toolbar's black border";
    // The fixture puts the MDI client at y 30, so row 29 is the last toolbar row that it leaves
    // uncovered.
    EXPECT_EQ(RGB(0, 0, 0), Pixel(300, 29)) << "the bottom side 30 pixels down, above the MDI client";
}

}  // namespace
