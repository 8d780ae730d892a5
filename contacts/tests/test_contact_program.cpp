// The program in this process: the start choice, the commands, the form,
// the menu state, the close question and the end of the session.
#include "contact_fixture.h"

namespace {

// The tests share one program in one process, with its frame window and the global
// g_ContactDocument, so a document left open by one test would show up in the next. That is why
// the document is closed both before and after each test.
class ContactProgram : public ::testing::Test {
protected:
    // Set anew in SetUp, because the tests that save or hold a file build their paths from it.
    std::string folder;
    void SetUp() override
    {
        EnsureContactProgram();
        CloseContactTestDocument();
        folder = ScratchFolder("contact-program");
    }
    void TearDown() override
    {
        // TearDown runs even when an ASSERT has ended the test body early, so clean-up that a
        // failed test also needs belongs here.
        StopAnsweringDialogs();
        CloseContactTestDocument();
    }
    // Replaces the control's whole text in the form window only. The record keeps its old value
    // until the form is stored, which a test does with StoreContactRecord or with a command that
    // stores first, such as New or Duplicate.
    void TypeInto(int control, const char* text)
    {
        SetDlgItemTextA(g_FormWindow, control, text);
    }
};

TEST_F(ContactProgram, TheStartChoiceOffersANewDatabaseFirst)
{
    // Both start as the opposite of what is expected, so the checks below fail if the callback
    // never runs.
    bool newChecked = false, openChecked = true;
    // Each dialog takes the next answer in order. The callback runs before its button is pressed:
    // the third answer clicks Open Existing there, and the OK that follows then returns -1 instead
    // of 1.
    AnswerDialogs({{IDC_CHOICE_OK, "", 0, 0, false, [&](HWND dialog) {
                        newChecked = IsDlgButtonChecked(dialog, IDC_NEW_DATABASE) == BST_CHECKED;
                        openChecked = IsDlgButtonChecked(dialog, IDC_OPEN_EXISTING) == BST_CHECKED;
                    }},
                   {IDC_CHOICE_CANCEL},
                   {IDC_CHOICE_OK, "", 0, 0, false,
                    [](HWND dialog) { SendMessageA(GetDlgItem(dialog, IDC_OPEN_EXISTING), BM_CLICK, 0, 0); }},
                   {IDCANCEL}});
    // The results are 1 for a new database, -1 for opening an existing one and 0 for both Cancel
    // and Esc.
    EXPECT_EQ(1, RunContactFileNewDialog());
    EXPECT_TRUE(newChecked);
    EXPECT_FALSE(openChecked);
    EXPECT_EQ(0, RunContactFileNewDialog());
    EXPECT_EQ(-1, RunContactFileNewDialog());
    EXPECT_EQ(0, RunContactFileNewDialog());  // Esc
    ASSERT_EQ(4u, g_DialogDriver.seen.size());
    EXPECT_EQ(CONTACT_PROGRAM_TITLE, g_DialogDriver.seen[0].caption);
    EXPECT_EQ(3, g_DialogDriver.seen[0].helpContext);
    // The dialog's own help context, 3, lasts only while it is up. Afterwards the program's
    // context is 1 again.
    EXPECT_EQ(1, g_HelpContextId);
}

TEST_F(ContactProgram, NewShowsRecordOneOfOneAndTheFormSizesTheWindow)
{
    ContactCommand(g_FrameWindow, CMD_NEW);
    ASSERT_TRUE(g_FormWindow != NULL);
    // Record numbers are padded to two places, so the blank before each 1 is part of the caption.
    EXPECT_EQ("Huntlog Manager - [untitled.brd] - ( 1 of  1)", WindowCaption(g_FrameWindow));
    RECT form, frame;
    GetClientRect(g_FormWindow, &form);
    GetWindowRect(g_FrameWindow, &frame);
    // A client rectangle starts at 0,0, so right and bottom are already the width and height. The
    // window rectangle is in screen coordinates and needs the subtraction.
    EXPECT_EQ(form.right + 8, frame.right - frame.left);
    EXPECT_EQ(form.bottom + GetSystemMetrics(SM_CYMENU) + GetSystemMetrics(SM_CYCAPTION) + 8,
              frame.bottom - frame.top);
    EXPECT_EQ(IDC_COMPANY, g_RememberedField);
    for (int id : {CMD_CLOSE, CMD_SAVE, CMD_SAVE_AS, CMD_PRINT, CMD_FIND, CMD_CONTACT_NEW})
        EXPECT_TRUE(MenuItemEnabled(id)) << id;
    // A single record is both first and last, so neither direction is offered.
    EXPECT_FALSE(MenuItemEnabled(CMD_CONTACT_NEXT));
    EXPECT_FALSE(MenuItemEnabled(CMD_CONTACT_PREVIOUS));

    // Nothing was typed into the new record, so this close asks no question and no answer is
    // queued for it.
    ContactCommand(g_FrameWindow, CMD_CLOSE);
    EXPECT_EQ(CONTACT_PROGRAM_TITLE, WindowCaption(g_FrameWindow));
    EXPECT_TRUE(g_FormWindow == NULL);
    for (int id : {CMD_CLOSE, CMD_SAVE, CMD_SAVE_AS, CMD_PRINT, CMD_PRINTER_SETUP, CMD_FIND, CMD_CONTACT_NEW,
                   CMD_CONTACT_NEXT, CMD_UNDO, CMD_PASTE})
        EXPECT_FALSE(MenuItemEnabled(id)) << id;
    for (int id : {CMD_NEW, CMD_OPEN, CMD_EXIT, CMD_GO_RESUME, CMD_ABOUT})
        EXPECT_TRUE(MenuItemEnabled(id)) << id;
}

// The edits take what the record stores: 70 characters pasted into Company
// keep their first 49.
TEST_F(ContactProgram, PastedTextIsCutToTheStoredLimits)
{
    OpenNumberedInForm(1);
    std::string seventy;
    // Changing letters show where the text was cut: the 49th character is 'w' and the 50th is 'x'.
    // One repeated letter would show only the length.
    for (int i = 0; i < 70; i++)
        seventy += (char)('a' + i % 26);
    const int fields[] = {IDC_COMPANY, IDC_POSITION, IDC_CONTACT_NAME};
    // Contact Name takes all 70 characters, which shows that the limit belongs to each field and
    // is not one limit for the whole form.
    const size_t kept[] = {49, 49, 70};
    for (int i = 0; i < 3; i++) {
        ASSERT_TRUE(OpenClipboard(g_FrameWindow));
        EmptyClipboard();
        // The clipboard needs a movable block, and CF_TEXT needs the closing zero, hence the extra
        // byte. Once SetClipboardData has accepted the block the system owns it, so it is not
        // freed here.
        HGLOBAL text = GlobalAlloc(GMEM_MOVEABLE, seventy.size() + 1);
        memcpy(GlobalLock(text), seventy.c_str(), seventy.size() + 1);
        GlobalUnlock(text);
        SetClipboardData(CF_TEXT, text);
        // The clipboard must be closed before the paste, because the edit control has to open it
        // itself.
        CloseClipboard();
        HWND field = GetDlgItem(g_FormWindow, fields[i]);
        // Emptied first, so that the result holds the pasted text alone.
        SetWindowTextA(field, "");
        SetFocus(field);
        // CMD_PASTE names no target field. The focus change is let through first, and the next
        // check confirms that the form has noticed it.
        PumpContactMessages();
        EXPECT_EQ(fields[i], g_RememberedField);
        ContactCommand(g_FrameWindow, CMD_PASTE);
        EXPECT_EQ(seventy.substr(0, kept[i]), FormText(fields[i])) << fields[i];
    }
    // Record numbers count from 1 but the array counts from 0, so record 1 is read back from
    // record[0].
    StoreContactRecord(g_FormWindow, 1);
    EXPECT_EQ(seventy.substr(0, 49), g_ContactDocument.record[0]->company);
    EXPECT_EQ(seventy.substr(0, 49), g_ContactDocument.record[0]->position);
    EXPECT_EQ(1, g_ContactDocument.modified);
}

TEST_F(ContactProgram, NextPreviousAndTheMenuFollowTheRecord)
{
    OpenNumberedInForm(3);
    // Each row starts where the row before it ended, so the order of the rows matters. Command 0
    // sends nothing and checks the state just after opening. With three records, next is expected
    // below record 3 and previous above record 1.
    struct Step {
        int command;
        i16 record;
        bool next, previous;
    } steps[] = {
        {0, 1, true, false},
        {CMD_CONTACT_NEXT, 2, true, true},
        {CMD_CONTACT_NEXT, 3, false, true},
        {CMD_CONTACT_NEXT, 3, false, true},  // on the last record: nothing
        {CMD_CONTACT_PREVIOUS, 2, true, true},
        {CMD_CONTACT_PREVIOUS, 1, true, false},
        {CMD_CONTACT_PREVIOUS, 1, true, false},
    };
    for (const Step& s : steps) {
        if (s.command)
            ContactCommand(g_FrameWindow, s.command);
        EXPECT_EQ(s.record, g_CurrentRecord) << s.command;
        // The numbered records hold "R1 F0", "R2 F0" and so on in Company, so this proves that the
        // form shows the new record and not merely that the counter moved.
        EXPECT_EQ("R" + std::to_string(s.record) + " F0", FormText(IDC_COMPANY));
        EXPECT_EQ(s.next, MenuItemEnabled(CMD_CONTACT_NEXT)) << s.record;
        EXPECT_EQ(s.previous, MenuItemEnabled(CMD_CONTACT_PREVIOUS)) << s.record;
        // The form's own buttons must agree with the menu. IsWindowEnabled returns a BOOL, and the
        // comparison with 0 makes it a bool.
        EXPECT_EQ(s.next, IsWindowEnabled(GetDlgItem(g_FormWindow, IDC_FORM_NEXT)) != 0) << s.record;
        EXPECT_EQ(s.previous, IsWindowEnabled(GetDlgItem(g_FormWindow, IDC_FORM_PREVIOUS)) != 0) << s.record;
    }
    EXPECT_EQ("Huntlog Manager - [untitled.brd] - ( 1 of  3)", WindowCaption(g_FrameWindow));
}

TEST_F(ContactProgram, CutAndCopyNeedASelectionPasteNeedsText)
{
    OpenNumberedInForm(1);
    HWND company = GetDlgItem(g_FormWindow, IDC_COMPANY);
    SetFocus(company);
    // Equal ends select nothing, while 0 to 2 further down selects the first two characters. The
    // message goes straight to the control and not through ContactCommand, so the menu state is
    // refreshed by hand.
    SendMessageA(company, EM_SETSEL, 0, 0);
    UpdateContactMenuState();
    EXPECT_FALSE(MenuItemEnabled(CMD_CUT));
    EXPECT_FALSE(MenuItemEnabled(CMD_COPY));
    SendMessageA(company, EM_SETSEL, 0, 2);
    UpdateContactMenuState();
    EXPECT_TRUE(MenuItemEnabled(CMD_CUT));
    EXPECT_TRUE(MenuItemEnabled(CMD_COPY));
    ContactCommand(g_FrameWindow, CMD_COPY);
    EXPECT_TRUE(MenuItemEnabled(CMD_PASTE));
    ASSERT_TRUE(OpenClipboard(g_FrameWindow));
    // Leaves the clipboard without text. Nothing in the form has changed, so Paste can only go
    // grey through the clipboard check.
    EmptyClipboard();
    CloseClipboard();
    UpdateContactMenuState();
    EXPECT_FALSE(MenuItemEnabled(CMD_PASTE));
}

TEST_F(ContactProgram, NewDeleteAndDuplicateInTheForm)
{
    // On record 2 of 5, New gives an empty record 3 of 6 and keeps the edits to 2.
    OpenNumberedInForm(5);
    ContactCommand(g_FrameWindow, CMD_CONTACT_NEXT);
    // RecordNumbers reports this record as 7 and an empty one as 0. Records 1 2 3 4 5 with record
    // 2 edited and a new one after it therefore read 1 7 0 3 4 5.
    TypeInto(IDC_COMPANY, "R7 F0");
    ContactCommand(g_FrameWindow, CMD_CONTACT_NEW);
    EXPECT_EQ(3, g_CurrentRecord);
    EXPECT_EQ("Huntlog Manager - [untitled.brd] - ( 3 of  6)", WindowCaption(g_FrameWindow));
    EXPECT_EQ("", FormText(IDC_COMPANY));
    EXPECT_STREQ("R7 F0", g_ContactDocument.record[1]->company);
    EXPECT_EQ("1 7 0 3 4 5", RecordNumbers(&g_ContactDocument));

    // Duplicate stores the form and shows its copy after it.
    TypeInto(IDC_COMPANY, "R9 F0");
    // A second field is filled so that the test also notices a copy that carries only Company.
    TypeInto(IDC_LOG, "Copied log");
    ContactCommand(g_FrameWindow, CMD_CONTACT_DUPLICATE);
    EXPECT_EQ(4, g_CurrentRecord);
    EXPECT_EQ("R9 F0", FormText(IDC_COMPANY));
    EXPECT_EQ("Copied log", FormText(IDC_LOG));
    // The empty record 3 became 9 when the form was stored, and its copy follows as record 4.
    EXPECT_EQ("1 7 9 9 3 4 5", RecordNumbers(&g_ContactDocument));

    // Delete shows the record before, or record 1; unsaved edits are dropped.
    OpenNumberedInForm(3);
    TypeInto(IDC_COMPANY, "Dropped");
    // Record 1 has none before it, so the old record 2 moves up and is shown as 1 of 2. Delete
    // must not store the form first, or "Dropped" would be written to a record.
    ContactCommand(g_FrameWindow, CMD_CONTACT_DELETE);
    EXPECT_EQ("Huntlog Manager - [untitled.brd] - ( 1 of  2)", WindowCaption(g_FrameWindow));
    EXPECT_EQ("R2 F0", FormText(IDC_COMPANY));
    // Moves to the last of the two records, so that this delete has a record before it to show.
    ContactCommand(g_FrameWindow, CMD_CONTACT_NEXT);
    ContactCommand(g_FrameWindow, CMD_CONTACT_DELETE);
    EXPECT_EQ("Huntlog Manager - [untitled.brd] - ( 1 of  1)", WindowCaption(g_FrameWindow));
}

TEST_F(ContactProgram, SaveAsNamesTheFileAndOpenLowerCasesItsPath)
{
    OpenNumberedInForm(2);
    // Mixed case tells the two paths apart: Save As keeps the name as given, while Open
    // lower-cases it.
    std::string path = folder + "\\Smith.BRD";
    AnswerDialogs({{IDOK, path}});
    ContactCommand(g_FrameWindow, CMD_SAVE);  // untitled: Save As comes up
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ("Save Job Contact file As:", g_DialogDriver.seen[0].caption);
    EXPECT_EQ("untitled.brd", g_DialogDriver.seen[0].fileName);
    EXPECT_EQ(27, g_DialogDriver.seen[0].helpContext);
    EXPECT_EQ(path, g_ContactDocument.path);
    EXPECT_STREQ("Smith.BRD", g_ContactDocument.title);
    EXPECT_EQ(0, g_ContactDocument.modified);
    EXPECT_EQ("Huntlog Manager - [Smith.BRD] - ( 1 of  2)", WindowCaption(g_FrameWindow));
    // The file is an 8-byte start and one fixed-size block for each record, however little text
    // the records hold.
    EXPECT_EQ(8u + 2 * CONTACT_RECORD_SIZE, ReadWholeFile(path).size());

    AnswerDialogs({{IDOK, path}});
    // The document was just saved, so Open closes it without a question and the file dialog is the
    // only one seen.
    ContactCommand(g_FrameWindow, CMD_OPEN);
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ("Select a Job Contact File:", g_DialogDriver.seen[0].caption);
    EXPECT_EQ(26, g_DialogDriver.seen[0].helpContext);
    std::string lower = path;
    CharLowerBuffA(&lower[0], (DWORD)lower.size());
    EXPECT_EQ(lower, g_ContactDocument.path);
    EXPECT_STREQ("smith.brd", g_ContactDocument.title);
    // The remembered folder is the path without the file name and keeps its final backslash. The
    // comparison further down adds one to the dialog's folder for that reason.
    EXPECT_EQ(lower.substr(0, lower.size() - strlen("smith.brd")), g_ContactFolder);

    // Open cancelled after the document closed: no document, no name in the title.
    AnswerDialogs({{IDCANCEL}});
    ContactCommand(g_FrameWindow, CMD_OPEN);
    // The dialog starts in the remembered folder.
    EXPECT_EQ(0, _stricmp(g_ContactFolder, (g_DialogDriver.seen.at(0).folder + "\\").c_str()));
    EXPECT_TRUE(g_FormWindow == NULL);
    EXPECT_EQ(CONTACT_PROGRAM_TITLE, WindowCaption(g_FrameWindow));
}

TEST_F(ContactProgram, ASaveThatFailsShowsErrorSavingFileAndKeepsTheOldFile)
{
    std::string path = folder + "\\held.brd";
    OpenNumberedInForm(1);
    // With a path already set, Save writes to it directly and Save As does not come up.
    CopyText(g_ContactDocument.path, path.c_str(), sizeof g_ContactDocument.path);
    CopyText(g_ContactDocument.title, "held.brd", sizeof g_ContactDocument.title);
    ASSERT_EQ(1, SaveContactFile(&g_ContactDocument));
    std::string old = ReadWholeFile(path);
    TypeInto(IDC_COMPANY, "Changed");
    // Share mode 0 refuses every other open of the file while this handle exists, which makes the
    // save fail.
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    AnswerDialogs({{IDOK}});
    ContactCommand(g_FrameWindow, CMD_SAVE);
    // Released before the file is read back, since the handle would block that read as well.
    CloseHandle(held);
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ("Error Saving File", g_DialogDriver.seen[0].text);
    // The document still counts as changed after the failed save, so a later close asks again.
    EXPECT_EQ(1, g_ContactDocument.modified);
    // Compared inside EXPECT_TRUE, so a failure does not print the contents of a binary file.
    EXPECT_TRUE(old == ReadWholeFile(path));
}

// Exit, Close and the end of the session ask about unsaved edits; Cancel
// or a failed save keeps the document, the form and the program.
TEST_F(ContactProgram, TheCloseQuestionAndTheEndOfTheSession)
{
    OpenNumberedInForm(2);
    TypeInto(IDC_COMPANY, "Unsaved");
    AnswerDialogs({{IDCANCEL}});
    ContactCommand(g_FrameWindow, CMD_EXIT);
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ("untitled.brd has changed. Save before closing?", g_DialogDriver.seen[0].text);
    EXPECT_TRUE(g_FormWindow != NULL);
    EXPECT_TRUE(IsWindow(g_FrameWindow));
    // The typed text is already in the record although the exit was cancelled: the form is stored
    // before the question, and Cancel does not undo that.
    EXPECT_STREQ("Unsaved", g_ContactDocument.record[0]->company);

    // Yes on an untitled document offers Save As; Cancel there keeps it open.
    AnswerDialogs({{IDYES}, {IDCANCEL}});
    // FALSE in answer to WM_QUERYENDSESSION refuses the end of the session.
    EXPECT_EQ(FALSE, SendMessageA(g_FrameWindow, WM_QUERYENDSESSION, 0, 0));
    ASSERT_EQ(2u, g_DialogDriver.seen.size());
    EXPECT_EQ("Save Job Contact file As:", g_DialogDriver.seen[1].caption);
    EXPECT_TRUE(g_FormWindow != NULL);
    EXPECT_EQ(1, g_ContactDocument.modified);

    // A save that fails answers FALSE too.
    std::string path = folder + "\\busy.brd";
    WriteWholeFile(path, "old");
    // Setting the path alone is enough for Yes to save to this file instead of offering Save As.
    // The title stays as it was.
    CopyText(g_ContactDocument.path, path.c_str(), sizeof g_ContactDocument.path);
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    // The first answer is for the close question and the second for the error box that follows the
    // failed save.
    AnswerDialogs({{IDYES}, {IDOK}});
    EXPECT_EQ(FALSE, SendMessageA(g_FrameWindow, WM_QUERYENDSESSION, 0, 0));
    CloseHandle(held);
    ASSERT_EQ(2u, g_DialogDriver.seen.size());
    EXPECT_EQ("Error Saving File", g_DialogDriver.seen[1].text);
    EXPECT_EQ("old", ReadWholeFile(path));
    EXPECT_TRUE(g_FormWindow != NULL);

    // No: the session may end and the document is gone.
    AnswerDialogs({{IDNO}});
    EXPECT_EQ(TRUE, SendMessageA(g_FrameWindow, WM_QUERYENDSESSION, 0, 0));
    EXPECT_TRUE(g_FormWindow == NULL);
    EXPECT_FALSE(ContactDocumentOpen(&g_ContactDocument));
    // Without a document nothing is asked.
    AnswerDialogs({});
    EXPECT_EQ(TRUE, SendMessageA(g_FrameWindow, WM_QUERYENDSESSION, 0, 0));
    EXPECT_EQ(0u, g_DialogDriver.seen.size());
    MSG quit;
    // A WM_QUIT left in the queue would end the next message loop run in this process, which could
    // belong to a later test. The filter takes out that message alone.
    while (PeekMessageA(&quit, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

TEST_F(ContactProgram, TheCommandLineCopyAndTheWindowSize)
{
    std::string long_line(300, 'x');
    // A command line of up to 255 characters is kept whole. A longer one is dropped entirely, not
    // cut: 256 characters leave an empty string.
    struct Case {
        std::string line;
        std::string kept;
    } cases[] = {{"C:\\files\\a.brd", "C:\\files\\a.brd"}, {std::string(255, 'y'), std::string(255, 'y')},
                 {std::string(256, 'z'), ""}, {long_line, ""}};
    for (const Case& c : cases) {
        KeepContactCommandLine(c.line.c_str());
        EXPECT_EQ(c.kept, g_ContactCommandLine) << c.line.size();
    }
    // Only the exact value 740 gives the larger window. Its neighbours 739 and 741 give the same
    // size as 480.
    struct Size {
        int fullScreen, cx, cy;
    } sizes[] = {{740, 570, 460}, {739, 447, 372}, {741, 447, 372}, {480, 447, 372}};
    for (const Size& s : sizes) {
        SIZE size = ContactWindowSize(s.fullScreen);
        EXPECT_EQ(s.cx, size.cx) << s.fullScreen;
        EXPECT_EQ(s.cy, size.cy) << s.fullScreen;
    }
}

TEST_F(ContactProgram, AboutNamesTheVersion)
{
    AnswerDialogs({{IDOK}});
    ContactCommand(g_FrameWindow, CMD_ABOUT);
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ("Huntlog Manager Version 1.0c", g_DialogDriver.seen[0].text);
}

}  // namespace
