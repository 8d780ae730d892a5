// The letter's section dialogs over a letter whose every text is full, as a
// file can bring it: what OK, Cancel and Use store, the read limits, the
// paragraph lists, the sections a dialog edits, focus and the import button.
#include "letter_section_fixture.h"

namespace {

// Ties a section type to the caption of the dialog it opens and the help context its Expert button
// asks for. Types that share a dialog, such as the three closing phrases, repeat both values.
struct DialogRow {
    i16 type;
    const char* caption;
    long expert;
};
// LETTER_SIGNATURE has no row because it opens no dialog. A type added here must also stand in
// EveryType, or the tests that walk this table find no section of it in their letter.
const DialogRow Dialogs[] = {
    {LETTER_SENDER, "Name & Address", 16},
    {LETTER_DATE, "Date", 13},
    {LETTER_CONTACT, "Contact Name & Address", 14},
    {LETTER_OPENING, "Opening Paragraph", 39},
    {LETTER_BODY, "Body Paragraph", 31},
    {LETTER_CLOSING, "Closing Paragraph", 38},
    {LETTER_CLOSING_PHRASE, "Complimentary Closing", 34},
    {LETTER_CLOSING_PHRASE_2, "Complimentary Closing", 34},
    {LETTER_CLOSING_PHRASE_3, "Complimentary Closing", 34},
    {LETTER_FREEFORM, "Freeform", 23},
    {LETTER_FREEFORM_2, "Freeform", 23},
    {LETTER_FREEFORM_3, "Freeform", 23},
};

// Every control of every dialog: the record field it feeds and the most
// characters a changed text keeps.
struct MappedControl {
    // Where several types share a dialog, one of them stands for all: the second closing phrase
    // and the third freeform.
    i16 type;
    int control;
    int offset;
    // Counted without the NUL, so a field with 99 here takes up 100 bytes of the record.
    int kept;
};
// The cast keeps the table free of narrowing from size_t to int, which brace initialization
// rejects for values that are not constants and which would hide the plain numbers.
#define AT(f) (int)offsetof(LetterSection, f)
const MappedControl Controls[] = {
    {LETTER_SENDER, IDC_LSEC_NAME, AT(text), 49},
    {LETTER_SENDER, IDC_LSEC_STREET, AT(field1), 99},
    {LETTER_SENDER, IDC_LSEC_CITY, AT(field2), 99},
    {LETTER_SENDER, IDC_LSEC_PHONE_1, AT(field3), 49},
    {LETTER_SENDER, IDC_LSEC_PHONE_2, AT(field4), 49},
    {LETTER_DATE, IDC_LSEC_PARAGRAPH, AT(text), 1798},
    {LETTER_CONTACT, IDC_LSEC_NAME, AT(text), 999},
    {LETTER_CONTACT, IDC_LSEC_POSITION, AT(field1), 99},
    {LETTER_CONTACT, IDC_LSEC_COMPANY, AT(field2), 99},
    {LETTER_CONTACT, IDC_LSEC_STREET, AT(field3), 99},
    {LETTER_CONTACT, IDC_LSEC_CITY, AT(field4), 99},
    {LETTER_CONTACT, IDC_LSEC_SALUTATION, AT(field5), 49},
    {LETTER_OPENING, IDC_LSEC_PARAGRAPH, AT(text), 1798},
    {LETTER_BODY, IDC_LSEC_PARAGRAPH, AT(text), 1798},
    {LETTER_CLOSING, IDC_LSEC_PARAGRAPH, AT(text), 1798},
    {LETTER_CLOSING_PHRASE_2, IDC_LSEC_PARAGRAPH, AT(text), 1798},
    {LETTER_FREEFORM_3, IDC_LSEC_PARAGRAPH, AT(text), 1798},
};
#undef AT

// The dialogs with a paragraph list, and the library section each shows.
struct ListRow {
    i16 type;
    int list;
    // Passed to LibraryEntries and LibraryEntry together with the letter's kind to get the texts
    // expected in the list.
    int library;
};
const ListRow Lists[] = {
    {LETTER_OPENING, IDC_LSEC_LIST, kLibraryOpening},
    {LETTER_BODY, IDC_LSEC_LIST, kLibraryBody},
    {LETTER_CLOSING, IDC_LSEC_CLOSING_LIST, kLibraryClosing},
    {LETTER_CLOSING_PHRASE, IDC_LSEC_PHRASE_LIST, kLibraryClosingPhrase},
    {LETTER_CLOSING_PHRASE_3, IDC_LSEC_PHRASE_LIST, kLibraryClosingPhrase},
};

// A text of `length` characters that no filled field holds.
std::string Typed(int control, int length)
{
    // Each added letter depends on its position alone, so a shorter text is the beginning of a
    // longer one for the same control: Typed(c, 49) equals the first 49 characters of Typed(c,
    // 60). The cut-off test relies on this. The control number keeps the texts of different
    // controls apart.
    std::string s = "typed " + std::to_string(control) + " ";
    while ((int)s.size() < length)
        s += (char)('A' + s.size() % 26);
    return s.substr(0, length);
}

// The twelve types of the Dialogs table and the signature, so one letter can serve every dialog in
// turn.
const std::vector<int> EveryType = {LETTER_SENDER,   LETTER_DATE,       LETTER_CONTACT,
                                    LETTER_OPENING,  LETTER_BODY,       LETTER_CLOSING,
                                    LETTER_CLOSING_PHRASE, LETTER_CLOSING_PHRASE_2, LETTER_CLOSING_PHRASE_3,
                                    LETTER_SIGNATURE, LETTER_FREEFORM,  LETTER_FREEFORM_2, LETTER_FREEFORM_3};

// Gives each test a scratch folder and a start without an open dialog or letter. Tests open a
// letter with Filled, a dialog with Open, and then work the dialog's controls through the shared
// LetterDialogWindow.
class LetterSectionDialogs : public ::testing::Test {
protected:
    std::string folder;
    void SetUp() override
    {
        EnsureLetterTestProgram();
        EnsureLetterEditBuffer();
        // The dialog goes before the letters, because it works on one of them; TearDown keeps the
        // same order.
        CloseLetterDialog();
        CloseTestLetters();
        folder = ScratchFolder("section_dialogs");
        // The tests expect this value back once a dialog has closed.
        g_HelpContextId = 1;
    }
    void TearDown() override
    {
        StopAnsweringDialogs();
        CloseLetterDialog();
        CloseTestLetters();
    }
    // Opens a letter with one filled section for each type given, in which a type may occur twice.
    // It returns a value, so it cannot use ASSERT; callers have to check for null themselves.
    LetterDocument* Filled(const std::vector<int>& types)
    {
        LetterDocument* doc = OpenFilledLetter(types);
        EXPECT_TRUE(doc != NULL);
        if (doc) {
            RenderLetter(doc, 0);
            // Both flags are cleared after rendering, so a flag found set later was set by what
            // the test did.
            doc->modified = 0;
            doc->needsSpellCheck = 0;
        }
        return doc;
    }
    // A failed ASSERT in here ends this helper but not the calling test, which goes on to its next
    // line.
    void Open(LetterDocument* doc, i16 type, i16 entry = 1)
    {
        OpenLetterSectionDialog(doc, type, entry);
        PumpLetterMessages();
        ASSERT_TRUE(LetterDialogOpen) << "type " << type;
        ASSERT_TRUE(IsWindow(LetterDialogWindow)) << "type " << type;
    }
    // Leaves the letter with its new path in the scratch folder, and returns the bytes read back
    // from disk.
    std::string Save(LetterDocument* doc, const char* name)
    {
        CopyText(doc->path, (folder + "\\" + name).c_str(), sizeof doc->path);
        EXPECT_EQ(1, SaveLetterFile(doc));
        return ReadWholeFile(doc->path);
    }
};

int SlotOf(LetterDocument* doc, i16 type, int nth = 1)
{
    // The count goes down on matching sections alone, since && skips it for the others. With nth 2
    // the first match leaves 1 and the second reaches 0 and is returned; too few matches give -1.
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        if (doc->section[s]->type == type && --nth == 0)
            return s;
    return -1;
}

TEST_F(LetterSectionDialogs, AnUntouchedOkStoresNothingAndTheFileStaysByteForByte)
{
    LetterDocument* doc = Filled(EveryType);
    ASSERT_TRUE(doc);
    // Saved before the first dialog opens, to be compared with the file written after all twelve
    // have been closed with OK.
    std::string before = Save(doc, "before.brl");
    for (const DialogRow& row : Dialogs) {
        SCOPED_TRACE(row.caption + std::string(" type ") + std::to_string(row.type));
        Open(doc, row.type);
        // The handle is kept in a local, so the window can still be asked about after the dialog
        // has closed.
        HWND dialog = LetterDialogWindow;
        EXPECT_EQ(row.caption, WindowText(dialog));
        EXPECT_EQ(g_FrameWindow, GetWindow(dialog, GW_OWNER));
        EXPECT_EQ(row.type, LetterEditBufferBlock()->entries[0].type);
        ClickLetterButton(IDC_LSEC_OK);
        EXPECT_FALSE(LetterDialogOpen);
        EXPECT_FALSE(IsWindow(dialog));
        EXPECT_EQ(1, g_HelpContextId);
        EXPECT_EQ(0, doc->modified);
        EXPECT_EQ(0, doc->needsSpellCheck);
    }
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole files.
    EXPECT_TRUE(before == Save(doc, "after.brl"));
}

TEST_F(LetterSectionDialogs, ExpertAsksTheExpertFileAtTheDialogsContextAndTheDialogStays)
{
    LetterDocument* doc = Filled(EveryType);
    ASSERT_TRUE(doc);
    CopyText(g_ExpertFilePath, "C:\\letters\\eql95.hlp", sizeof g_ExpertFilePath);
    CatchHelpRequests();
    for (const DialogRow& row : Dialogs) {
        SCOPED_TRACE(row.caption + std::string(" type ") + std::to_string(row.type));
        Open(doc, row.type);
        // Drops what earlier rows asked for, so the count of one below belongs to this click.
        g_HelpRequests.clear();
        ClickLetterButton(IDC_LSEC_EXPERT);
        ASSERT_EQ(1u, g_HelpRequests.size());
        EXPECT_EQ(row.expert, g_HelpRequests[0].context);
        EXPECT_NE(std::string::npos, g_HelpRequests[0].file.find("eql95.hlp")) << g_HelpRequests[0].file;
        EXPECT_TRUE(LetterDialogOpen);
        // Expert leaves the dialog open, so it has to be closed before the next row opens its own.
        ClickLetterButton(IDC_LSEC_CANCEL);
    }
}

TEST_F(LetterSectionDialogs, AChangedTextIsCutToItsLimitAndTheFieldsBesideItStayWhole)
{
    LetterDocument* doc = Filled(EveryType);
    ASSERT_TRUE(doc);
    for (const MappedControl& m : Controls) {
        SCOPED_TRACE("type " + std::to_string(m.type) + " control " + std::to_string(m.control));
        int slot = SlotOf(doc, m.type);
        ASSERT_GE(slot, 0);
        // Taken anew for each control, because the letter is shared and earlier rows have already
        // changed some of its records.
        std::string record = LetterRecordBytes(doc, slot);
        Open(doc, m.type);
        // Eleven characters too many: for the sender's name 60 are set and the first 49 must
        // remain.
        SetLetterControlText(m.control, Typed(m.control, m.kept + 11));
        ClickLetterButton(IDC_LSEC_OK);
        ASSERT_FALSE(LetterDialogOpen);
        const char* field = (const char*)doc->section[slot] + m.offset;
        EXPECT_EQ(Typed(m.control, m.kept), std::string(field));
        EXPECT_EQ(1, doc->modified);
        EXPECT_EQ(1, doc->needsSpellCheck);
        // Only the typed field moved; every other byte of the record is the file's.
        std::string after = LetterRecordBytes(doc, slot);
        for (size_t k = 0; k < after.size(); k++) {
            // Leaves out the kept characters and their NUL. With offset 100 and 99 kept, for
            // example, bytes 100 to 199 may change and 99 and 200 may not.
            if ((int)k < m.offset || (int)k >= m.offset + m.kept + 1) {
                ASSERT_EQ(record[k], after[k]) << "byte " << k;
            }
        }
        // Cleared so that the next control has to set both flags itself.
        doc->modified = doc->needsSpellCheck = 0;
    }
}

TEST_F(LetterSectionDialogs, UseThenOkStoresTheLibraryParagraphUseThenCancelKeepsTheOldText)
{
    LetterDocument* doc = Filled(EveryType);
    ASSERT_TRUE(doc);
    int kind = doc->header->letterKind;
    for (const ListRow& row : Lists) {
        SCOPED_TRACE("type " + std::to_string(row.type));
        int slot = SlotOf(doc, row.type);
        std::string old = doc->section[slot]->text;
        std::vector<std::string> twins = LibraryEntries(row.library, kind, 1);
        // The test picks the list's item 1, so there must be at least two.
        ASSERT_GE(twins.size(), 2u);
        std::string second = LibraryEntry(row.library, kind, 2, 0);
        ASSERT_NE(twins[1], second) << "the list shows the twins, Use takes the paragraph";

        Open(doc, row.type);
        EXPECT_EQ(twins, ListItems(row.list));
        // The dialog opens with the first paragraph selected, so Use would work without a choice
        // being made.
        EXPECT_EQ(0, SendDlgItemMessageA(LetterDialogWindow, row.list, LB_GETCURSEL, 0, 0));
        // LB_SETCURSEL sends the dialog no notification, so the text stays as it is until Use is
        // clicked.
        SendDlgItemMessageA(LetterDialogWindow, row.list, LB_SETCURSEL, 1, 0);
        ClickLetterButton(IDC_LSEC_USE);
        EXPECT_EQ(second, LetterControlText(IDC_LSEC_PARAGRAPH));
        EXPECT_EQ(GetDlgItem(LetterDialogWindow, IDC_LSEC_PARAGRAPH), GetFocus());
        ClickLetterButton(IDC_LSEC_CANCEL);
        EXPECT_FALSE(LetterDialogOpen);
        // Use fills the edit control and not the record, which is why Cancel can still drop the
        // paragraph.
        EXPECT_EQ(old, doc->section[slot]->text);
        EXPECT_EQ(0, doc->modified);

        // A double click in the list is Use; OK stores it untouched.
        Open(doc, row.type);
        HWND list = GetDlgItem(LetterDialogWindow, row.list);
        SendMessageA(list, LB_SETCURSEL, 1, 0);
        // Posts the message a list box sends its parent on a double click: the control's number
        // and the code in wParam, the list's handle in lParam. The pump below delivers it.
        PostMessageA(LetterDialogWindow, WM_COMMAND, MAKEWPARAM(row.list, LBN_DBLCLK), (LPARAM)list);
        PumpLetterMessages();
        ClickLetterButton(IDC_LSEC_OK);
        EXPECT_EQ(second, doc->section[slot]->text);
        EXPECT_EQ(1, doc->modified);
        EXPECT_EQ(1, doc->needsSpellCheck);
        doc->modified = doc->needsSpellCheck = 0;
    }
}

TEST_F(LetterSectionDialogs, UseWithoutASelectedParagraphChangesNothing)
{
    struct Case {
        const char* name;
        i16 letterKind;
        // Nonzero clears the selection in a filled list; zero expects the list to be empty because
        // the library has nothing for the kind.
        int unselect;
    } cases[] = {{"selection cleared", LETTER_KIND_APPLICATION, 1}, {"kind outside the library", 9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LetterDocument* doc = Filled({LETTER_OPENING});
        ASSERT_TRUE(doc);
        // Has to be set before the dialog opens, which is when its list is filled.
        doc->header->letterKind = c.letterKind;
        std::string old = doc->section[SlotOf(doc, LETTER_OPENING)]->text;
        Open(doc, LETTER_OPENING);
        if (c.unselect) {
            // An index of -1 takes the selection away from every item.
            SendDlgItemMessageA(LetterDialogWindow, IDC_LSEC_LIST, LB_SETCURSEL, (WPARAM)-1, 0);
        } else {
            EXPECT_EQ(0, SendDlgItemMessageA(LetterDialogWindow, IDC_LSEC_LIST, LB_GETCOUNT, 0, 0));
        }
        ClickLetterButton(IDC_LSEC_USE);
        EXPECT_EQ(old, LetterControlText(IDC_LSEC_PARAGRAPH));
        ClickLetterButton(IDC_LSEC_OK);
        EXPECT_EQ(old, doc->section[SlotOf(doc, LETTER_OPENING)]->text);
        // Use found nothing to take, so OK still counts the text as untouched.
        EXPECT_EQ(0, doc->modified);
        CloseTestLetters();
    }
}

TEST_F(LetterSectionDialogs, OfTwoSectionsOfATypeEitherRegionEditsTheFirst)
{
    struct Case {
        i16 type;
        i16 entry;
    } cases[] = {{LETTER_OPENING, 1}, {LETTER_OPENING, 2}, {LETTER_CLOSING_PHRASE_2, 2}, {LETTER_FREEFORM_2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " entry " + std::to_string(c.entry));
        // The type stands twice with a body paragraph between, so the two sections do not touch.
        LetterDocument* doc = Filled({LETTER_SENDER, c.type, LETTER_BODY, c.type});
        ASSERT_TRUE(doc);
        int first = SlotOf(doc, c.type, 1), second = SlotOf(doc, c.type, 2);
        std::string secondBytes = LetterRecordBytes(doc, second);
        // Entry 2 asks for the second region, yet the first section's text must appear in the
        // dialog.
        Open(doc, c.type, c.entry);
        EXPECT_TRUE(std::string(doc->section[first]->text) == LetterControlText(IDC_LSEC_PARAGRAPH));
        SetLetterControlText(IDC_LSEC_PARAGRAPH, "A new first paragraph.");
        ClickLetterButton(IDC_LSEC_OK);
        EXPECT_STREQ("A new first paragraph.", doc->section[first]->text);
        EXPECT_EQ(c.type, doc->section[first]->type);
        EXPECT_TRUE(secondBytes == LetterRecordBytes(doc, second));
        CloseTestLetters();
    }
}

TEST_F(LetterSectionDialogs, SincerelyOnATypeTenSectionListsTheClosingPhrasesAndStoresThere)
{
    LetterDocument* doc = Filled({LETTER_CLOSING_PHRASE, LETTER_CLOSING_PHRASE_2});
    ASSERT_TRUE(doc);
    // The whole record of the other closing phrase, to show that the new text does not land in the
    // section that shares the dialog.
    std::string typeFive = LetterRecordBytes(doc, SlotOf(doc, LETTER_CLOSING_PHRASE));
    Open(doc, LETTER_CLOSING_PHRASE_2);
    // The second closing phrase lists the same library section as the first one does.
    EXPECT_EQ(LibraryEntries(kLibraryClosingPhrase, doc->header->letterKind, 1), ListItems(IDC_LSEC_PHRASE_LIST));
    SetLetterControlText(IDC_LSEC_PARAGRAPH, "Yours truly,");
    ClickLetterButton(IDC_LSEC_OK);
    EXPECT_STREQ("Yours truly,", doc->section[SlotOf(doc, LETTER_CLOSING_PHRASE_2)]->text);
    EXPECT_TRUE(typeFive == LetterRecordBytes(doc, SlotOf(doc, LETTER_CLOSING_PHRASE)));
}

TEST_F(LetterSectionDialogs, ImportKeepsWhatWasTypedEvenWhenTheImportIsCancelled)
{
    LetterDocument* doc = Filled({LETTER_SENDER, LETTER_CONTACT});
    ASSERT_TRUE(doc);
    int slot = SlotOf(doc, LETTER_CONTACT);
    std::string salutation = doc->section[slot]->field5;
    Open(doc, LETTER_CONTACT);
    SetLetterControlText(IDC_LSEC_NAME, "Ms. Dana Whitfield");
    // The answer is set up before the click that brings up the file dialog.
    AnswerDialogs({{IDCANCEL}});  // the contact file dialog
    ClickLetterButton(IDC_LSEC_IMPORT);
    StopAnsweringDialogs();
    EXPECT_FALSE(LetterDialogOpen);
    // The typed name was stored before the import was cancelled, while the salutation, which
    // nobody touched, keeps its old text.
    EXPECT_STREQ("Ms. Dana Whitfield", doc->section[slot]->text);
    EXPECT_EQ(salutation, doc->section[slot]->field5);
    EXPECT_EQ(1, doc->modified);
    EXPECT_EQ(1, g_HelpContextId);
}

TEST_F(LetterSectionDialogs, WhatOpensNothingLeavesTheMenusAndTheViewFree)
{
    LetterDocument* doc = Filled({LETTER_SENDER, LETTER_SIGNATURE, LETTER_OPENING});
    ASSERT_TRUE(doc);
    for (i16 type : {(i16)LETTER_FREE, (i16)LETTER_SIGNATURE, (i16)14}) {
        // Called directly, since Open would fail the test when no dialog appears.
        OpenLetterSectionDialog(doc, type, 1);
        EXPECT_FALSE(LetterDialogOpen) << "type " << type;
    }

    // A dialog that cannot be created: a module without the templates.
    HINSTANCE instance = g_Instance;
    // kernel32.dll is loaded in every Windows process, so the handle is valid, but the dialog's
    // template is not found there.
    g_Instance = GetModuleHandleA("kernel32.dll");
    // Any value other than 1 would do; it shows that the failed opening sets the context back.
    g_HelpContextId = 12;
    OpenOpeningDialog(doc, 1);
    // Put back before the checks, so the opening at the end finds the templates again.
    g_Instance = instance;
    EXPECT_FALSE(LetterDialogOpen);
    EXPECT_EQ(1, g_HelpContextId);
    Open(doc, LETTER_OPENING);  // and the next one opens
}

TEST_F(LetterSectionDialogs, TheFocusedEditIsRememberedAndEscapeCancels)
{
    LetterDocument* doc = Filled({LETTER_CONTACT, LETTER_OPENING});
    ASSERT_TRUE(doc);
    Open(doc, LETTER_OPENING);
    HWND paragraph = GetDlgItem(LetterDialogWindow, IDC_LSEC_PARAGRAPH);
    EXPECT_EQ(paragraph, GetFocus());
    EXPECT_EQ(IDC_LSEC_PARAGRAPH, LetterFocusedControlId);
    DWORD start = 0, end = 0;
    // The paragraph must be selected from its first character to its last when the dialog opens,
    // so typing replaces it.
    SendMessageA(paragraph, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    EXPECT_EQ(0u, start);
    EXPECT_EQ((DWORD)GetWindowTextLengthA(paragraph), end);
    ClickLetterButton(IDC_LSEC_CANCEL);

    Open(doc, LETTER_CONTACT);
    HWND name = GetDlgItem(LetterDialogWindow, IDC_LSEC_NAME);
    SetFocus(name);
    // Selects the whole name first; otherwise the check that the selection is gone could pass
    // without anything having been cleared.
    SendMessageA(name, EM_SETSEL, 0, -1);
    PumpLetterMessages();
    EXPECT_EQ(IDC_LSEC_NAME, LetterFocusedControlId);
    SetFocus(GetDlgItem(LetterDialogWindow, IDC_LSEC_STREET));
    PumpLetterMessages();
    EXPECT_EQ(IDC_LSEC_STREET, LetterFocusedControlId);
    SendMessageA(name, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    EXPECT_EQ(start, end) << "the edit left behind keeps no selection";

    SetLetterControlText(IDC_LSEC_STREET, "typed, then dropped");
    // Window and focus are read before the key is posted, as both are gone once the dialog closes.
    HWND dialog = LetterDialogWindow;
    HWND focus = GetFocus();
    UINT scan = MapVirtualKeyA(VK_ESCAPE, 0);
    // Sent to the focused edit and not to the dialog, so the message loop has to turn Escape into
    // Cancel. The low word of lParam is the repeat count, the high word the scan code.
    PostMessageA(focus, WM_KEYDOWN, VK_ESCAPE, MAKELPARAM(1, scan));
    // 0xC000 in the high word sets bits 30 and 31, which mark a key that was down and is now
    // released.
    PostMessageA(focus, WM_KEYUP, VK_ESCAPE, MAKELPARAM(1, scan | 0xC000));
    PumpLetterMessages();
    EXPECT_FALSE(LetterDialogOpen);
    EXPECT_FALSE(IsWindow(dialog));
    // The street typed above was dropped with the dialog, so the letter does not count as changed.
    EXPECT_EQ(0, doc->modified);
}

}  // namespace
