// The letter frame: the menu's state with no letter, a letter and a section
// dialog open; zoom and the style toggle; the Edit commands on a section
// dialog; closing the frame and the end of the session; Send; Go.
#include "letter_frame_fixture.h"
#include "mail_test_helpers.h"
#include "clipboard_helpers.h"
#include <fstream>
#include <sstream>

namespace {

// Does nothing when the clipboard cannot be opened, for example while another program holds it; no
// test fails for that here.
void EmptyTheClipboard()
{
    if (OpenClipboard(g_FrameWindow)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

// The block holds 64 bytes and strcpy checks no length, so `text` may have at most 63 characters.
// A failed ASSERT here leaves only this helper; the calling test runs on with the old clipboard.
void PutOnClipboard(UINT format, const char* text)
{
    ASSERT_TRUE(OpenClipboard(g_FrameWindow));
    // Drops whatever formats were there before, so that after a call only `format` is present. The
    // Paste checks depend on this: text left over from an earlier call would look like a second
    // format.
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 64);
    strcpy((char*)GlobalLock(block), text);
    GlobalUnlock(block);
    // Once this succeeds the system owns the block, so it is neither freed nor touched afterwards.
    SetClipboardData(format, block);
    CloseClipboard();
}

// Returns at most 255 characters; a longer text comes back cut.
std::string EditText(HWND edit)
{
    char text[256] = "";
    GetWindowTextA(edit, text, sizeof text);
    return text;
}

// The clipboard and g_SendState outlive a test, so both are set to a known state before each test
// and again after it.
class MenuState : public LetterFrame {
protected:
    void SetUp() override
    {
        LetterFrame::SetUp();
        EmptyTheClipboard();
        g_SendState = 0;  // a mail client with a user interface
    }
    void TearDown() override
    {
        LetterFrame::TearDown();
        EmptyTheClipboard();
        // Send is left greyed, which is a fixed value and not the one SetUp found.
        g_SendState = MF_GRAYED;
    }
};

// Greyed (1) or usable (0): with no letter, with a letter, with a section
// dialog open over a letter (empty clipboard, nothing selected, nothing to undo).
struct MenuRow {
    int command;
    // Each value is compared with IsGreyed in one of three menu states. {CMD_CLOSE, 1, 0, 1}
    // reads: greyed with no letter, usable with a letter, greyed again while a section dialog is
    // open.
    int none, letter, dialog;
};
// The rows fall into patterns. 0,0,1 needs no letter but is blocked by a section dialog; 0,0,0 is
// usable throughout; 1,0,1 needs a letter and no dialog; 1,0,0 needs a letter and stays usable
// over a dialog. The four 1,1,1 rows depend on a selection, the clipboard or something to undo,
// none of which exists in this test.
const MenuRow MenuRows[] = {
    {CMD_NEW, 0, 0, 1},           {CMD_OPEN, 0, 0, 1},          {CMD_IMPORT_CONTACT, 0, 0, 0},
    {CMD_EXIT, 0, 0, 1},          {CMD_GO_CONTACTS, 0, 0, 1},   {CMD_GO_RESUME, 0, 0, 1},
    {CMD_GO_WORDPAD, 0, 0, 1},    {CMD_HELP_CONTENTS, 0, 0, 0}, {CMD_EXPERT_CONTENTS, 0, 0, 0},
    {CMD_ABOUT, 0, 0, 0},         {CMD_CLOSE, 1, 0, 1},         {CMD_SAVE, 1, 0, 1},
    {CMD_SAVE_AS, 1, 0, 1},       {CMD_PRINT, 1, 0, 1},         {CMD_PRINTER_SETUP, 1, 0, 1},
    {CMD_EXPORT, 1, 0, 1},        {CMD_FIND, 1, 0, 1},          {CMD_REPLACE, 1, 0, 1},
    {CMD_ZOOM_FULL, 1, 0, 1},     {CMD_ZOOM_75, 1, 0, 1},       {CMD_ZOOM_50, 1, 0, 1},
    {CMD_ZOOM_25, 1, 0, 1},       {CMD_ADD_SECTION, 1, 0, 1},   {CMD_FONTS, 1, 0, 1},
    {CMD_LETTERHEAD_STYLE, 1, 0, 1}, {CMD_PAGE_SETUP, 1, 0, 1}, {CMD_SPELLING, 1, 0, 1},
    {CMD_TOOLBAR, 1, 0, 1},       {CMD_CASCADE, 1, 0, 1},       {CMD_TILE, 1, 0, 1},
    {CMD_ARRANGE_ICONS, 1, 0, 1}, {CMD_CLOSE_ALL, 1, 0, 1},     {CMD_GLOSSARY, 1, 0, 0},
    {CMD_SEND, 1, 0, 0},          {CMD_UNDO, 1, 1, 1},          {CMD_CUT, 1, 1, 1},
    {CMD_COPY, 1, 1, 1},          {CMD_PASTE, 1, 1, 1},
};

TEST_F(MenuState, EachItemIsUsableOnlyWhereItCanAct)
{
    UpdateLetterMenuState();
    for (const MenuRow& row : MenuRows)
        EXPECT_EQ(row.none, IsGreyed(row.command)) << "no letter, item " << row.command;

    LetterDocument* doc = OpenNewLetterInFrame(LETTER_KIND_APPLICATION);
    ASSERT_TRUE(doc);
    // -1 means no region is selected, which is why Cut and Copy are expected greyed even with a
    // letter open.
    doc->header->selectedRegion = -1;
    UpdateLetterMenuState();
    for (const MenuRow& row : MenuRows)
        EXPECT_EQ(row.letter, IsGreyed(row.command)) << "a letter, item " << row.command;

    // Opened over the same letter, so the dialog is the only difference between the second and
    // third column.
    FakeLetterDialog dialog;
    UpdateLetterMenuState();
    for (const MenuRow& row : MenuRows)
        EXPECT_EQ(row.dialog, IsGreyed(row.command)) << "a section dialog, item " << row.command;
}

TEST_F(MenuState, SendFollowsTheMailProbe)
{
    ASSERT_TRUE(OpenNewLetterInFrame(LETTER_KIND_FOLLOW_UP));
    // SetUp made Send usable and a letter is open, so this value alone must grey the item.
    g_SendState = MF_GRAYED;
    UpdateLetterMenuState();
    EXPECT_TRUE(IsGreyed(CMD_SEND));
}

TEST_F(MenuState, EditItemsFollowTheSelectionAndTheClipboard)
{
    LetterDocument* doc = OpenNewLetterInFrame(LETTER_KIND_APPLICATION);
    ASSERT_TRUE(doc);
    // A selected region of the sender block cannot be cut; one of the body can.
    doc->header->selectedRegion = 2;
    struct Case {
        i16 type;
        int greyed;
    } cases[] = {{LETTER_SENDER, 1}, {LETTER_BODY, 0}, {LETTER_DATE, 0}};
    for (const Case& c : cases) {
        // The type of region n stands at index n + 1: selected region 2 is looked up in
        // regionType[3].
        doc->header->regionType[3] = c.type;
        UpdateLetterMenuState();
        EXPECT_EQ(c.greyed, IsGreyed(CMD_CUT)) << c.type;
        EXPECT_EQ(c.greyed, IsGreyed(CMD_COPY)) << c.type;
    }
    doc->header->selectedRegion = -1;

    // Paste wants sections of the private format, and arms the next click.
    PutOnClipboard(CF_TEXT, "plain text");
    UpdateLetterMenuState();
    EXPECT_TRUE(IsGreyed(CMD_PASTE));
    // g_PasteAvailable goes by the greyed state, against its name: 1 here while Paste is greyed, 0
    // below once it is usable.
    EXPECT_EQ(1, g_PasteAvailable);
    // The content is no real section data. That does no harm, because the menu looks for the
    // format and the command below is only checked for arming the next click.
    PutOnClipboard(g_LetterClipboardFormat, "sections");
    UpdateLetterMenuState();
    EXPECT_FALSE(IsGreyed(CMD_PASTE));
    EXPECT_EQ(0, g_PasteAvailable);
    Command(CMD_PASTE);
    EXPECT_EQ(1, PasteArmed);
    // Cleared by hand, since no click follows to use up the armed paste.
    PasteArmed = 0;

    // Stays 1 for the rest of the test. Undo is still expected greyed once the dialog is open,
    // which shows that the letter's own undo no longer counts there.
    doc->undoAvailable = 1;
    UpdateLetterMenuState();
    EXPECT_FALSE(IsGreyed(CMD_UNDO));

    // With a section dialog open the items follow its focused edit control.
    FakeLetterDialog dialog;
    // The clipboard still holds the private format that made Paste usable for the letter. For an
    // edit control it is of no use, so the same clipboard now greys the item.
    UpdateLetterMenuState();
    EXPECT_TRUE(IsGreyed(CMD_PASTE)) << "no text on the clipboard";
    EXPECT_TRUE(IsGreyed(CMD_UNDO));
    PutOnClipboard(CF_TEXT, "pasted");
    SetWindowTextA(dialog.edit, "Dear Ms. Avery");
    // Selects "Dear"; without a selected range Cut and Copy would have nothing to act on.
    SendMessageA(dialog.edit, EM_SETSEL, 0, 4);
    UpdateLetterMenuState();
    EXPECT_FALSE(IsGreyed(CMD_CUT));
    EXPECT_FALSE(IsGreyed(CMD_COPY));
    EXPECT_FALSE(IsGreyed(CMD_PASTE));
}

TEST_F(LetterFrame, EditCommandsActOnTheSectionDialogsFocusedControl)
{
    ASSERT_TRUE(OpenNewLetterInFrame(LETTER_KIND_ACCEPT_OFFER));
    FakeLetterDialog dialog;
    SetWindowTextA(dialog.edit, "Dear Ms. Avery");
    // Takes characters 0 to 4, the space included, so the cut leaves "Ms. Avery" with no leading
    // space.
    SendMessageA(dialog.edit, EM_SETSEL, 0, 5);
    Command(CMD_CUT);
    EXPECT_EQ("Ms. Avery", EditText(dialog.edit));
    EXPECT_EQ("Dear ", ClipboardTextOf());
    UpdateLetterMenuState();
    EXPECT_FALSE(IsGreyed(CMD_UNDO)) << "the edit can undo the cut";
    Command(CMD_UNDO);
    EXPECT_EQ("Dear Ms. Avery", EditText(dialog.edit));
    // "Dear Ms. Avery" has 14 characters, so this puts the caret at the end with nothing selected
    // and the paste appends. The clipboard still holds "Dear ", because undo changes the edit
    // control and not the clipboard.
    SendMessageA(dialog.edit, EM_SETSEL, 14, 14);
    Command(CMD_PASTE);
    EXPECT_EQ("Dear Ms. AveryDear ", EditText(dialog.edit));
    EXPECT_EQ(0, PasteArmed) << "a dialog's paste arms nothing";
}

TEST_F(LetterFrame, ZoomSetsThePageSizeAndTheCheckMark)
{
    LetterDocument* doc = OpenNewLetterInFrame(LETTER_KIND_APPLICATION);
    ASSERT_TRUE(doc);
    // Going to 25 percent first makes the next command a real change to full size, whichever zoom
    // the letter opened with. The sizes read after it are the base for the cases below.
    Command(CMD_ZOOM_25);
    Command(CMD_ZOOM_FULL);
    int fullWidth = doc->pageWidth, fullHeight = doc->pageHeight;
    ASSERT_GT(fullWidth, 0);
    struct Case {
        int command;
        i16 mode;
        // The product is taken before the division and the remainder dropped: a full width of 603
        // at three quarters gives 1809 / 4 = 452, whereas dividing first would give 450.
        int part;  // of four quarters
    } cases[] = {{CMD_ZOOM_75, 1, 3}, {CMD_ZOOM_50, 2, 2}, {CMD_ZOOM_25, 3, 1}, {CMD_ZOOM_FULL, 0, 4}};
    // Ordered by zoomMode, so that the index z can be compared with the mode and exactly one of
    // the four items is expected checked.
    const int zoomCommands[4] = {CMD_ZOOM_FULL, CMD_ZOOM_75, CMD_ZOOM_50, CMD_ZOOM_25};
    for (const Case& c : cases) {
        Command(c.command);
        EXPECT_EQ(c.mode, doc->header->zoomMode);
        EXPECT_EQ(fullWidth * c.part / 4, doc->pageWidth) << c.command;
        EXPECT_EQ(fullHeight * c.part / 4, doc->pageHeight) << c.command;
        for (int z = 0; z < 4; z++)
            EXPECT_EQ(z == c.mode ? 1 : 0, IsChecked(zoomCommands[z])) << c.command;
    }
    EXPECT_EQ(0, doc->modified) << "zoom is no change of the letter";
}

// The item names the style the command would switch to, not the current one: a block letter shows
// "Letterhead &Style". The test relies on a new letter starting in block style.
TEST_F(LetterFrame, LetterheadStyleTogglesTheStyleItsItemAndMarksTheLetter)
{
    LetterDocument* doc = OpenNewLetterInFrame(LETTER_KIND_DECLINE_OFFER);
    ASSERT_TRUE(doc);
    UpdateLetterMenuState();
    EXPECT_EQ("Letterhead &Style", MenuText(CMD_LETTERHEAD_STYLE));
    Command(CMD_LETTERHEAD_STYLE);
    EXPECT_EQ(LETTER_STYLE_LETTERHEAD, doc->header->style);
    EXPECT_EQ(1, doc->modified);
    EXPECT_EQ("Block &Style", MenuText(CMD_LETTERHEAD_STYLE));
    Command(CMD_LETTERHEAD_STYLE);
    EXPECT_EQ(LETTER_STYLE_BLOCK, doc->header->style);
    EXPECT_EQ("Letterhead &Style", MenuText(CMD_LETTERHEAD_STYLE));
}

// Relies on the strip being visible at the start, since the first command must hide it. Like the
// style item, the text names what the next click will do.
TEST_F(LetterFrame, ToolbarCommandHidesAndShowsTheStrip)
{
    ASSERT_TRUE(OpenNewLetterInFrame(LETTER_KIND_APPLICATION));
    Command(CMD_TOOLBAR);
    EXPECT_FALSE(IsWindowVisible(g_LetterToolbar));
    EXPECT_EQ("Show Tool Bar", MenuText(CMD_TOOLBAR));
    Command(CMD_TOOLBAR);
    EXPECT_TRUE(IsWindowVisible(g_LetterToolbar));
    EXPECT_EQ("Hide Tool Bar", MenuText(CMD_TOOLBAR));
}

TEST_F(LetterFrame, SixthLetterIsRefused)
{
    // Fills the document table to DOCUMENT_SLOTS, the limit the refusal depends on.
    for (int i = 0; i < DOCUMENT_SLOTS; i++)
        ASSERT_TRUE(OpenNewLetterInFrame(LETTER_KIND_APPLICATION)) << i;
    for (int command : {CMD_NEW, CMD_OPEN}) {
        AnswerDialogs({});
        Command(command);
        StopAnsweringDialogs();
        // Exactly one box also shows that Open refuses before it brings up its file dialog.
        ASSERT_EQ(1u, g_DialogDriver.seen.size()) << command;
        EXPECT_EQ("No more files can be opened.", g_DialogDriver.seen[0].text) << command;
        EXPECT_EQ(DOCUMENT_SLOTS, g_DocumentTable.count);
    }
}

TEST_F(LetterFrame, PrintAsksForTheSpellCheckOnlyWhenTheLetterNeedsOne)
{
    LetterDocument* doc = OpenNewLetterInFrame(LETTER_KIND_APPLICATION);
    ASSERT_TRUE(doc);
    const std::string question = "Do you want to spell check your document before printing?";
    struct Case {
        i16 needsCheck;
        int asked;
    } cases[] = {{1, 1}, {0, 0}};
    for (const Case& c : cases) {
        doc->needsSpellCheck = c.needsCheck;
        // No to the question, when asked; the print dialog is cancelled.
        AnswerDialogs(c.needsCheck ? std::vector<DialogAnswer>{{IDNO}} : std::vector<DialogAnswer>{});
        Command(CMD_PRINT);
        StopAnsweringDialogs();
        // The check for an empty list must come first, because seen[0] does not exist when no
        // dialog was shown.
        int asked = !g_DialogDriver.seen.empty() && g_DialogDriver.seen[0].text == question;
        EXPECT_EQ(c.asked, asked) << c.needsCheck;
        EXPECT_EQ(1, g_HelpContextId);
    }
}

// ---- closing the frame and the end of the session ----

TEST_F(LetterFrame, CancelAtTheEndOfTheSessionKeepsTheProgramAndItsLetters)
{
    LetterDocument* first = OpenNewLetterInFrame(LETTER_KIND_APPLICATION);
    LetterDocument* second = OpenNewLetterInFrame(LETTER_KIND_FOLLOW_UP);
    ASSERT_TRUE(first && second);
    first->modified = second->modified = 1;
    AnswerDialogs({{IDCANCEL}});
    // FALSE tells Windows that the session must not end.
    EXPECT_EQ(FALSE, SendMessageA(g_FrameWindow, WM_QUERYENDSESSION, 0, 0));
    StopAnsweringDialogs();
    // Both letters are modified, yet one question is enough: Cancel on the first stops the round
    // before the second is asked.
    EXPECT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ(2, g_DocumentTable.count);
    EXPECT_TRUE(IsWindow(first->view) && IsWindow(second->view));
    EXPECT_EQ(1, first->modified);
    EXPECT_EQ(1, second->modified);
    EXPECT_TRUE(IsWindow(g_FrameWindow));

    AnswerDialogs({{IDNO}, {IDNO}});
    EXPECT_EQ(TRUE, SendMessageA(g_FrameWindow, WM_QUERYENDSESSION, 0, 0));
    StopAnsweringDialogs();
    ASSERT_EQ(2u, g_DialogDriver.seen.size());
    // The order of the questions is checked too, with Letter2.brl asked about first. Answering No
    // closes a letter without saving, so the table ends up empty.
    EXPECT_EQ("Letter2.brl has changed. Save before closing?", g_DialogDriver.seen[0].text);
    EXPECT_EQ(0, g_DocumentTable.count);
}

TEST_F(LetterFrame, ClosingTheFrameAsksEveryOpenLetterEvenWithNoneActive)
{
    LetterDocument* first = OpenNewLetterInFrame(LETTER_KIND_APPLICATION);
    LetterDocument* second = OpenNewLetterInFrame(LETTER_KIND_FOLLOW_UP);
    ASSERT_TRUE(first && second);
    first->modified = second->modified = 1;
    // Two letters are open but none is active, so the questions have to come from the table and
    // not from the active letter.
    g_DocumentTable.active = -1;
    AnswerDialogs({{IDNO}, {IDCANCEL}});
    EXPECT_EQ(1, SendMessageA(g_FrameWindow, WM_CLOSE, 0, 0));
    StopAnsweringDialogs();
    EXPECT_EQ(2u, g_DialogDriver.seen.size());
    EXPECT_TRUE(IsWindow(g_FrameWindow));
    // The letter answered with No is already closed when the second answer cancels; cancelling
    // does not bring it back.
    EXPECT_EQ(1, g_DocumentTable.count);
}

// Behaves like a section dialog that ends on Cancel. Both globals are cleared before the window
// goes, so that no code finds a dialog marked open whose window is destroyed.
LRESULT CALLBACK ClosingFakeDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        LetterDialogOpen = 0;
        LetterDialogWindow = 0;
        DestroyWindow(window);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(LetterFrame, ClosingTheFrameClosesASectionDialogBeforeTheQuestions)
{
    LetterDocument* doc = OpenNewLetterInFrame(LETTER_KIND_APPLICATION);
    ASSERT_TRUE(doc);
    doc->modified = 1;
    {
        FakeLetterDialog dialog(ClosingFakeDialogProc);
        // Cancelling the save question keeps the frame and the letter, which the second half of
        // the test needs.
        AnswerDialogs({{IDCANCEL}});
        EXPECT_EQ(1, SendMessageA(g_FrameWindow, WM_CLOSE, 0, 0));
        StopAnsweringDialogs();
        EXPECT_EQ(1u, g_DialogDriver.seen.size()) << "the save question was asked";
        // The dialog stays closed even though closing the frame was then cancelled.
        EXPECT_FALSE(IsWindow(dialog.window));
    }
    EXPECT_EQ(1, g_DocumentTable.count);

    // A dialog that stays open keeps the frame and asks nothing.
    FakeLetterDialog stubborn;
    AnswerDialogs({});
    EXPECT_EQ(1, SendMessageA(g_FrameWindow, WM_CLOSE, 0, 0));
    // The end of the session is held back by an open dialog in the same way as WM_CLOSE.
    EXPECT_EQ(FALSE, SendMessageA(g_FrameWindow, WM_QUERYENDSESSION, 0, 0));
    StopAnsweringDialogs();
    EXPECT_EQ(0u, g_DialogDriver.seen.size());
    EXPECT_TRUE(IsWindow(g_FrameWindow));
    EXPECT_EQ(1, g_DocumentTable.count);
}

// ---- Send ----

std::string TestFolder()
{
    char path[MAX_PATH];
    // NULL asks for the path of the running program, so the folder is the test program's own and
    // not the current one.
    GetModuleFileNameA(NULL, path, MAX_PATH);
    std::string folder = path;
    // Cuts at the last backslash, which is dropped as well: "C:\t\run.exe" gives "C:\t". Callers
    // add their own separator.
    return folder.substr(0, folder.rfind('\\'));
}

// A file that cannot be opened gives an empty string, so a missing mail record makes the searches
// in it fail instead of stopping the test.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tests take the presence of this file as proof that something was mailed, and its absence as
// proof that nothing was.
std::string MailRecord() { return RecordingMailFile(TestFolder()); }

class Send : public LetterFrame {
protected:
    RecordingMail mail;
    void SetUp() override
    {
        LetterFrame::SetUp();
        ASSERT_TRUE(mail.Install(TestFolder(), "lettermail.dll"));
    }
    // Undoes SetUp in reverse order: the mail library first, then the frame.
    void TearDown() override
    {
        mail.Restore();
        LetterFrame::TearDown();
    }
    // Gives the letter a path and title by hand, so that saving needs no dialog, and marks it
    // modified, so that a save shows as the flag falling to 0. Returns null when no letter could
    // be opened; callers check that.
    LetterDocument* NamedLetter(const std::string& path)
    {
        LetterDocument* doc = OpenNewLetterInFrame(LETTER_KIND_APPLICATION);
        if (doc) {
            CopyText(doc->path, path.c_str(), sizeof doc->path);
            CopyText(doc->title, "send.brl", sizeof doc->title);
            doc->modified = 1;
        }
        return doc;
    }
};

TEST_F(Send, SavesThenMailsTheLetterThroughTheMailClientsDialog)
{
    std::string path = TestFolder() + "\\userdata\\send.brl";
    // Removes a file left by an earlier run; otherwise its presence below would not prove that
    // this Send saved the letter.
    DeleteFileA(path.c_str());
    LetterDocument* doc = NamedLetter(path);
    ASSERT_TRUE(doc);
    Command(CMD_SEND);
    EXPECT_EQ(0, doc->modified);
    EXPECT_TRUE(PathExists(path)) << "saved before sending";
    std::string record = ReadFile(MailRecord());
    EXPECT_NE(std::string::npos, record.find("send session=0 flags=03000001 ui=0 extensions=none\n")) << record;
    EXPECT_NE(std::string::npos, record.find("title=Brivant Resume - Letter\n")) << record;
    EXPECT_NE(std::string::npos, record.find("type=? ? ? ? ? ?\n"));
    EXPECT_NE(std::string::npos, record.find("file=" + path + "\n")) << record;
    EXPECT_NE(std::string::npos, record.find("attach_flags=80000001 extensions=none"));
}

TEST_F(Send, NothingIsMailedWithoutASuccessfulSave)
{
    // The folder does not exist, so the save has to fail.
    LetterDocument* doc = NamedLetter(TestFolder() + "\\no such folder\\send.brl");
    ASSERT_TRUE(doc);
    AnswerDialogs({});
    Command(CMD_SEND);
    StopAnsweringDialogs();
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ("Error Saving File", g_DialogDriver.seen[0].text);
    EXPECT_EQ(1, doc->modified);
    EXPECT_FALSE(PathExists(MailRecord())) << "a failed save sends nothing";

    // An untitled letter asks for a name; cancelling that sends nothing either.
    CloseEveryLetter();
    doc = OpenNewLetterInFrame(LETTER_KIND_APPLICATION);
    ASSERT_TRUE(doc);
    AnswerDialogs({{IDCANCEL}});
    Command(CMD_SEND);
    StopAnsweringDialogs();
    EXPECT_EQ(1u, g_DialogDriver.seen.size()) << "the Save As dialog";
    // A new letter starts unmodified, so it is the missing name, and not a pending change, that
    // makes Send ask.
    EXPECT_EQ(0, doc->modified) << "the flag is as it was";
    EXPECT_FALSE(PathExists(MailRecord()));
}

TEST_F(Send, NeedsAMailClientWithAUserInterface)
{
    LetterDocument* doc = NamedLetter(TestFolder() + "\\userdata\\send.brl");
    ASSERT_TRUE(doc);
    g_SendState = MF_GRAYED;  // the mail client said it has no user interface
    // The command reaches the frame without going through the menu, so the greyed item does not
    // stop it and the handler has to look at the state itself.
    Command(CMD_SEND);
    g_SendState = 0;
    HMODULE library = g_MailLibrary;
    // The second case on its own: the state allows sending again, but no mail library is loaded.
    g_MailLibrary = 0;
    Command(CMD_SEND);
    // Put back before the checks, so that TearDown finds the library it installed.
    g_MailLibrary = library;
    EXPECT_EQ(1, doc->modified) << "not even saved";
    EXPECT_FALSE(PathExists(MailRecord()));
}

// ---- Go ----

TEST_F(LetterFrame, GoWithoutTheContactProgramNamesIt)
{
    // A running contact program would have a window of this class, and the test needs it absent.
    ASSERT_FALSE(FindWindowA("JobcontactClass", NULL));
    std::string folder = ScratchFolder("go-empty");
    char savedFolder[sizeof g_ProgramFolder];
    CopyText(savedFolder, g_ProgramFolder, sizeof savedFolder);
    // Points the program at an empty folder, where the contact program cannot be found.
    CopyText(g_ProgramFolder, folder.c_str(), sizeof g_ProgramFolder);
    AnswerDialogs({});
    Command(CMD_GO_CONTACTS);
    StopAnsweringDialogs();
    // Restored before the first ASSERT, which would otherwise leave the test early and keep the
    // empty folder for the tests after it.
    CopyText(g_ProgramFolder, savedFolder, sizeof g_ProgramFolder);
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ("Error Finding Huntlog Application", g_DialogDriver.seen[0].text);
    EXPECT_EQ("Quillon Letters", g_DialogDriver.seen[0].caption);
}

}  // namespace
