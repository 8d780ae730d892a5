// The frame's menu: greying with no document, with a document and while a
// section dialog is open; zoom, bullets and toolbar commands; Edit commands
// acting on a section dialog's focused control.
#include "frame_fixture.h"

namespace {

// Commands expected to be greyed with no document. Opening a document enables all of them except
// Undo, Cut, Copy and Paste, so a command added here has to satisfy both tests that walk the list.
const int DocumentCommands[] = {CMD_CLOSE, CMD_SAVE, CMD_SAVE_AS, CMD_PRINT, CMD_PRINTER_SETUP, CMD_EXPORT,
                                CMD_FIND, CMD_REPLACE, CMD_ZOOM_FULL, CMD_ZOOM_75, CMD_ZOOM_50, CMD_ZOOM_25,
                                CMD_ADD_SECTION, CMD_CHANGE_TYPE, CMD_LAYOUT, CMD_FONTS, CMD_BULLETS,
                                CMD_PAGE_SETUP, CMD_SPELLING, CMD_TOOLBAR, CMD_CASCADE, CMD_TILE,
                                CMD_ARRANGE_ICONS, CMD_CLOSE_ALL, CMD_GLOSSARY, CMD_SEND, CMD_UNDO, CMD_CUT,
                                CMD_COPY, CMD_PASTE};
// Enabled with no document and also while a section dialog is open.
const int AlwaysEnabled[] = {CMD_HELP_CONTENTS, CMD_EXPERT_CONTENTS, CMD_ABOUT, CMD_OPEN_SAMPLES,
                             CMD_FAME_5, CMD_FAME_6, CMD_FAME_7, CMD_FAME_8, CMD_FAME_9, CMD_FAME_10};
// The reverse of the document commands: enabled when nothing is open, greyed only while a section
// dialog is open.
const int DialogGreys[] = {CMD_NEW, CMD_OPEN, CMD_EXIT, CMD_GO_CONTACTS, CMD_GO_LETTERS, CMD_GO_WORDPAD,
                           CMD_FAME_1, CMD_FAME_2, CMD_FAME_3, CMD_FAME_4};

// A stand-in for a modeless section dialog: a window holding one edit control.
struct FakeSectionDialog {
    HWND window;
    HWND edit;
    // The edit's id and FocusedControlId must be the same number, since that global is how the
    // test names the focused control; SetFocus is not called. The popup lacks WS_VISIBLE, so
    // nothing appears on screen.
    FakeSectionDialog()
    {
        window = CreateWindowExA(0, "STATIC", "dialog", WS_POPUP, 0, 0, 200, 100, g_FrameWindow, NULL,
                                 g_Instance, NULL);
        edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 180, 20, window, (HMENU)1005,
                               g_Instance, NULL);
        SectionDialogOpen = 1;
        SectionDialogWindow = window;
        FocusedControlId = 1005;
    }
    // As a local of the test body this runs before TearDown. That order matters, because a view
    // refuses WM_CLOSE while SectionDialogOpen is set. Destroying the window also destroys its
    // child edit.
    ~FakeSectionDialog()
    {
        SectionDialogOpen = 0;
        SectionDialogWindow = 0;
        DestroyWindow(window);
    }
};

// The assertion returns from this helper only; the calling test carries on with the clipboard as
// it was.
void PutTextOnClipboard(const char* text)
{
    ASSERT_TRUE(OpenClipboard(g_FrameWindow));
    EmptyClipboard();
    // Clipboard data must be in movable memory, and CF_TEXT ends with a null, hence the extra
    // byte.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1);
    strcpy((char*)GlobalLock(block), text);
    GlobalUnlock(block);
    // Once this succeeds the system owns the block, so it is not freed here.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}

// Offers the section format with a zero-filled block, so it suits tests that stop at enabling or
// arming Paste and never insert a section.
void PutSectionsOnClipboard()
{
    ASSERT_TRUE(OpenClipboard(g_FrameWindow));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 64);
    SetClipboardData(g_ClipboardFormat, block);
    CloseClipboard();
}

// Runs in both SetUp and TearDown, so text left by one test cannot enable Paste in the next. If
// the clipboard can't be opened it is left alone without a failure.
void EmptyTheClipboard()
{
    if (OpenClipboard(g_FrameWindow)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

class MenuState : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartFrame();
        CloseEveryDocument();
        EmptyTheClipboard();
        // Zero is MF_ENABLED, which lets Send follow the document like the other commands;
        // TearDown puts the greyed state back.
        g_SendState = 0;
    }
    void TearDown() override
    {
        CloseEveryDocument();
        EmptyTheClipboard();
        g_SendState = MF_GRAYED;
    }
};

TEST_F(MenuState, NoDocumentGreysEveryDocumentCommand)
{
    UpdateMenuState();
    for (int command : DocumentCommands)
        EXPECT_TRUE(IsGreyed(command)) << command;
    for (int command : DialogGreys)
        EXPECT_FALSE(IsGreyed(command)) << command;
    for (int command : AlwaysEnabled)
        EXPECT_FALSE(IsGreyed(command)) << command;
}

TEST_F(MenuState, DocumentEnablesItsCommandsButNotEmptyEditOnes)
{
    ASSERT_TRUE(OpenNewResume(RESUME_TARGETED));
    UpdateMenuState();
    for (int command : DocumentCommands) {
        // These four stay greyed because the new document has no selected section and nothing to
        // undo, and SetUp emptied the clipboard.
        int editing = command == CMD_UNDO || command == CMD_CUT || command == CMD_COPY || command == CMD_PASTE;
        EXPECT_EQ(editing ? 1 : 0, IsGreyed(command)) << command;
    }
    // A greyed send state wins even though a document is open.
    g_SendState = MF_GRAYED;
    UpdateMenuState();
    EXPECT_TRUE(IsGreyed(CMD_SEND));
}

TEST_F(MenuState, SectionDialogGreysAllButGlossaryAndLaterHallOfFame)
{
    // The document comes first, so that Save, Print and the others checked below are greyed by the
    // dialog and not by the lack of a document.
    ASSERT_TRUE(OpenNewResume(RESUME_CHRONOLOGICAL));
    FakeSectionDialog dialog;
    UpdateMenuState();
    for (int command : DialogGreys)
        EXPECT_TRUE(IsGreyed(command)) << command;
    for (int command : AlwaysEnabled)
        EXPECT_FALSE(IsGreyed(command)) << command;
    EXPECT_FALSE(IsGreyed(CMD_GLOSSARY));
    for (int command : {CMD_SAVE, CMD_PRINT, CMD_ZOOM_50, CMD_ADD_SECTION, CMD_TOOLBAR, CMD_FIND, CMD_SEND})
        EXPECT_TRUE(IsGreyed(command)) << command;
}

TEST_F(MenuState, EditItemsFollowTheDialogsFocusedControl)
{
    ASSERT_TRUE(OpenNewResume(RESUME_CHRONOLOGICAL));
    FakeSectionDialog dialog;
    // Setting the text leaves no selection and nothing to undo, and the clipboard is empty, so
    // each of the three items has its own reason to be greyed.
    SetWindowTextA(dialog.edit, "Project manager");
    UpdateMenuState();
    EXPECT_TRUE(IsGreyed(CMD_UNDO));
    EXPECT_TRUE(IsGreyed(CMD_CUT));
    EXPECT_TRUE(IsGreyed(CMD_PASTE));

    // Selects characters 0 to 6, "Project", so the cut below leaves " manager" with its leading
    // space.
    SendMessageA(dialog.edit, EM_SETSEL, 0, 7);
    PutTextOnClipboard("text");
    UpdateMenuState();
    EXPECT_FALSE(IsGreyed(CMD_CUT));
    EXPECT_FALSE(IsGreyed(CMD_COPY));
    EXPECT_FALSE(IsGreyed(CMD_PASTE));

    // Cut goes to the focused control; the clipboard then holds its text.
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_CUT, 0);
    EXPECT_EQ(" manager", WindowText(dialog.edit));
    EXPECT_TRUE(SendMessageA(dialog.edit, EM_CANUNDO, 0, 0));
    // No UpdateMenuState call precedes this: handling the Cut command must itself refresh the
    // menu.
    EXPECT_FALSE(IsGreyed(CMD_UNDO));
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_UNDO, 0);
    EXPECT_EQ("Project manager", WindowText(dialog.edit));
    // Puts the caret at the start with nothing selected, so Paste inserts and replaces nothing.
    // The clipboard still holds "Project" from the cut, which undo did not touch, giving
    // "ProjectProject manager".
    SendMessageA(dialog.edit, EM_SETSEL, 0, 0);
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_PASTE, 0);
    EXPECT_EQ("ProjectProject manager", WindowText(dialog.edit));
    // With a dialog open, Paste goes into the control and must not arm the placing of a section on
    // the page.
    EXPECT_EQ(0, PasteArmed);
}

TEST_F(MenuState, AltBackspaceAndBackspaceAtTheFrameUndoInTheDialog)
{
    // Alt+Backspace with no matching menu item arrives as WM_MENUCHAR 8.
    FakeSectionDialog dialog;
    SetWindowTextA(dialog.edit, "Project manager");
    // 0x1FFFF has MNC_CLOSE (1) in its high word, which tells Windows to close the menu. Without a
    // document the frame must not give that answer, even with a dialog open.
    EXPECT_NE(0x1FFFF, SendMessageA(g_FrameWindow, WM_MENUCHAR, 8, (LPARAM)g_FrameMenu)) << "no document";

    ASSERT_TRUE(OpenNewResume(RESUME_CHRONOLOGICAL));
    struct Case {
        const char* route;
        UINT message;
        WPARAM wParam;
    } cases[] = {{"Alt+Backspace", WM_MENUCHAR, 8}, {"Backspace", WM_KEYDOWN, VK_BACK}};
    for (const Case& c : cases) {
        SetWindowTextA(dialog.edit, "Project manager");
        // Drops any earlier undo step, so the only one left is the deletion made next. WM_CLEAR
        // removes the eight characters of "Project " without using the clipboard.
        SendMessageA(dialog.edit, EM_EMPTYUNDOBUFFER, 0, 0);
        SendMessageA(dialog.edit, EM_SETSEL, 0, 8);
        SendMessageA(dialog.edit, WM_CLEAR, 0, 0);
        ASSERT_EQ("manager", WindowText(dialog.edit));
        LRESULT result = SendMessageA(g_FrameWindow, c.message, c.wParam, (LPARAM)g_FrameMenu);
        if (c.message == WM_MENUCHAR) {
            EXPECT_EQ(0x1FFFF, result) << "the menu closes";
        }
        EXPECT_EQ("Project manager", WindowText(dialog.edit)) << c.route;
    }
    // Another character leaves the menu to the default processing.
    EXPECT_NE(0x1FFFF, SendMessageA(g_FrameWindow, WM_MENUCHAR, 'q', (LPARAM)g_FrameMenu));
}

// A region's type is stored one row further on: region 0 has regionType[1], the name, and region 1
// has regionType[2], the work history. Hence 0 is greyed, 1 is enabled, and -1 means no selection.
TEST_F(MenuState, CutAndCopyNeedASelectedSectionOtherThanTheName)
{
    ResumeDocument* doc = OpenNewResume(RESUME_CHRONOLOGICAL);
    ASSERT_TRUE(doc);
    ResumeHeader* h = doc->header;
    h->regionType[1] = SECTION_NAME;
    h->regionType[2] = SECTION_WORK_HISTORY;
    struct Case {
        i16 selected;
        int greyed;
    } cases[] = {{-1, 1}, {0, 1}, {1, 0}};
    for (const Case& c : cases) {
        h->selectedRegion = c.selected;
        UpdateMenuState();
        EXPECT_EQ(c.greyed, IsGreyed(CMD_CUT)) << c.selected;
        EXPECT_EQ(c.greyed, IsGreyed(CMD_COPY)) << c.selected;
    }
    // Without a dialog, Undo follows the document's own flag and not an edit control.
    doc->undoAvailable = 1;
    UpdateMenuState();
    EXPECT_FALSE(IsGreyed(CMD_UNDO));
    doc->undoAvailable = 0;
}

TEST_F(MenuState, PasteArmsOnlyWithSectionsOnTheClipboard)
{
    ASSERT_TRUE(OpenNewResume(RESUME_CHRONOLOGICAL));
    PutTextOnClipboard("plain text only");
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_PASTE, 0);
    EXPECT_EQ(0, PasteArmed);
    EXPECT_TRUE(IsGreyed(CMD_PASTE));

    PutSectionsOnClipboard();
    UpdateMenuState();
    EXPECT_FALSE(IsGreyed(CMD_PASTE));
    // Paste was enabled by the section format alone; this flag stays 0.
    EXPECT_EQ(0, g_PasteAvailable);
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_PASTE, 0);
    EXPECT_EQ(1, PasteArmed);
    // TearDown does not clear this, and an armed paste makes the next click in a view disarm it
    // instead of selecting.
    PasteArmed = 0;
}

TEST_F(MenuState, ZoomSetsPageSizeAndMovesTheCheckMark)
{
    ResumeDocument* doc = OpenNewResume(RESUME_TARGETED);
    ASSERT_TRUE(doc);
    // Pixels per inch, for a page of 8.5 by 11 inches. At 96 the full page is 816 x 1056, 75% is
    // 612 x 792, 50% is 408 x 528 and 25% is 204 x 264. Multiplying before dividing keeps the
    // fractions from being lost early.
    int W = g_ScreenLogPixelsX, H = g_ScreenLogPixelsY;
    struct Case {
        int command;
        i16 zoom;
        int width, height;
    } cases[] = {{CMD_ZOOM_75, ZOOM_75, W * 51 / 8, H * 33 / 4},
                 {CMD_ZOOM_50, ZOOM_50, W * 17 / 4, H * 11 / 2},
                 {CMD_ZOOM_25, ZOOM_25, W * 17 / 8, H * 11 / 4},
                 {CMD_ZOOM_FULL, ZOOM_FULL_PAGE, W * 17 / 2, H * 11}};
    // All four items are looked at after each command, so a mark left behind on the previous zoom
    // fails too.
    const int zooms[4] = {CMD_ZOOM_FULL, CMD_ZOOM_75, CMD_ZOOM_50, CMD_ZOOM_25};
    for (const Case& c : cases) {
        SendMessageA(g_FrameWindow, WM_COMMAND, c.command, 0);
        EXPECT_EQ(c.zoom, doc->header->zoomMode);
        EXPECT_EQ(c.width, doc->pageWidth);
        EXPECT_EQ(c.height, doc->pageHeight);
        for (int z : zooms)
            EXPECT_EQ(z == c.command ? 1 : 0, IsChecked(z)) << c.command << " " << z;
    }

    // The mode already shown: nothing happens, not even a new page size.
    doc->pageWidth = 1;
    // Relies on the full page being the last case above. The impossible width of 1 would be
    // overwritten if the size were worked out again.
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_ZOOM_FULL, 0);
    EXPECT_EQ(1, doc->pageWidth);
    SetPageSizeForZoom(doc, ZOOM_FULL_PAGE);
}

TEST_F(MenuState, BulletsToggleMarksModifiedAndChecks)
{
    ResumeDocument* doc = OpenNewResume(RESUME_FUNCTIONAL);
    ASSERT_TRUE(doc);
    // A new resume starts with bullets off, so the first command turns them on and the second off.
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_BULLETS, 0);
    EXPECT_EQ(1, doc->header->bullets);
    EXPECT_EQ(1, doc->modified);
    EXPECT_TRUE(IsChecked(CMD_BULLETS));
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_BULLETS, 0);
    EXPECT_EQ(0, doc->header->bullets);
    EXPECT_FALSE(IsChecked(CMD_BULLETS));
}

TEST_F(MenuState, CheckMarksStayWhenNoDocumentIsActive)
{
    ResumeDocument* doc = OpenNewResume(RESUME_FUNCTIONAL);
    ASSERT_TRUE(doc);
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_ZOOM_50, 0);
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_BULLETS, 0);
    CloseEveryDocument();
    // With no active document this greys commands but leaves the marks of the last document in
    // place.
    UpdateMenuState();
    EXPECT_TRUE(IsChecked(CMD_ZOOM_50));
    EXPECT_TRUE(IsChecked(CMD_BULLETS));
}

TEST_F(MenuState, ToolbarHidesAndShowsWithItsMenuText)
{
    ASSERT_TRUE(OpenNewResume(RESUME_CHRONOLOGICAL));
    char text[64];
    // The toolbar is expected to be visible at the start; the second command below shows it again,
    // leaving the shared frame as it was found.
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_TOOLBAR, 0);
    GetMenuStringA(g_FrameMenu, CMD_TOOLBAR, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ("Show &Toolbar", text);
    EXPECT_FALSE(IsWindowVisible(g_ToolbarWindow));
    RECT client;
    GetWindowRect(g_MdiClient, &client);
    // Converts the rectangle's two corners from screen to frame coordinates. A top of 0 means the
    // document area has moved up into the toolbar's place; with the toolbar shown it starts at 30.
    MapWindowPoints(NULL, g_FrameWindow, (POINT*)&client, 2);
    EXPECT_EQ(0, client.top);

    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_TOOLBAR, 0);
    GetMenuStringA(g_FrameMenu, CMD_TOOLBAR, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ("Hide &Toolbar", text);
    EXPECT_TRUE(IsWindowVisible(g_ToolbarWindow));
    GetWindowRect(g_MdiClient, &client);
    MapWindowPoints(NULL, g_FrameWindow, (POINT*)&client, 2);
    EXPECT_EQ(30, client.top);
}

}  // namespace
