// The contact import: contact files written by contact_import_files.py from
// the published layout, read whole, browsed in Contact_Data and copied into
// the letter's contact section.
#include "letter_fixture.h"
#include "contact_import.h"
#include "letter_ids.h"

namespace {

// The contact files are looked for beneath the running test program, so they have to be in that
// folder before the tests start.
std::string ImportFolder()
{
    return std::string(g_ProgramFolder) + "\\contact_import";
}

std::string ImportFile(const char* name)
{
    return ImportFolder() + "\\" + name;
}

// What Contact_Data showed at one contact.
struct ContactShown {
    // The counter text exactly as the dialog pads it, such as " 1 of  3" with a leading space and
    // two before the total. The comparison is exact, so a change of padding fails the tests.
    std::string number;
    int previous;  // enabled
    int next;
    std::string name, position, company, street, city;
    // Takes in all eight fields, and lets whole vectors of looks be compared in one EXPECT_EQ. The
    // constants below fill the fields by position, so reordering the members would silently put
    // their texts in the wrong place.
    bool operator==(const ContactShown& o) const
    {
        return number == o.number && previous == o.previous && next == o.next && name == o.name &&
               position == o.position && company == o.company && street == o.street && city == o.city;
    }
};
// Found by the test library when a comparison fails, which then prints the contacts as readable
// text instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const ContactShown& s)
{
    return out << "[" << s.number << "] prev " << s.previous << " next " << s.next << " " << s.name << " / "
               << s.position << " / " << s.company << " / " << s.street << " / " << s.city;
}

// Reads the controls as they stand at this moment, so it only makes sense while the dialog is
// open.
ContactShown Look(HWND dialog)
{
    ContactShown s;
    s.number = DialogItemText(dialog, IDC_IMPORT_NUMBER);
    // IsWindowEnabled promises only a nonzero value for an enabled window. Reducing it to 1 or 0
    // makes it comparable with the constants.
    s.previous = IsWindowEnabled(GetDlgItem(dialog, IDC_IMPORT_PREVIOUS)) ? 1 : 0;
    s.next = IsWindowEnabled(GetDlgItem(dialog, IDC_IMPORT_NEXT)) ? 1 : 0;
    s.name = DialogItemText(dialog, IDC_IMPORT_NAME);
    s.position = DialogItemText(dialog, IDC_IMPORT_POSITION);
    s.company = DialogItemText(dialog, IDC_IMPORT_COMPANY);
    s.street = DialogItemText(dialog, IDC_IMPORT_STREET);
    s.city = DialogItemText(dialog, IDC_IMPORT_CITY);
    return s;
}

// Contact_Data over the loaded file: the presses in `moves`, each followed
// by a look, then `button`.
std::vector<ContactShown> Browse(LetterDocument* doc, std::vector<int> moves, int button)
{
    // Ends up with one entry more than there are moves, since the contact shown at the start is
    // recorded before the first press.
    std::vector<ContactShown> shown;
    DialogAnswer answer;
    answer.button = button;
    // The captures are by reference. That holds because RunContactDataDialog returns before these
    // locals go out of scope.
    answer.act = [&](HWND dialog) {
        shown.push_back(Look(dialog));
        for (int id : moves) {
            Press(dialog, id);
            shown.push_back(Look(dialog));
        }
    };
    // The answer has to be in place before the dialog opens, since the next call does not return
    // until the dialog has ended.
    AnswerDialogs({answer});
    RunContactDataDialog(doc);
    // A second entry would mean that a message box or another dialog came up as well. It is an
    // EXPECT because the ASSERT forms cannot be used in a function that returns a value.
    EXPECT_EQ(1u, g_DialogDriver.seen.size());
    return shown;
}

// An answer that does nothing in the dialog but press the button. The file name stays empty for a
// Cancel, where nothing is chosen.
DialogAnswer Choose(int button, const std::string& fileName = "")
{
    DialogAnswer answer;
    answer.button = button;
    answer.fileName = fileName;
    return answer;
}

// These three carry the counter and button states of a file with exactly three contacts: Previous
// is greyed at the first, Next at the last. Tests on files of another length reuse the texts at
// most and give their own counter and states.
const ContactShown Marguerite = {" 1 of  3", 0, 1, "Marguerite Ostrander", "Hiring Manager",
                                 "Kestrel Valley Mills", "14 Weir Lane", "Amberfield, OR 97310"};
const ContactShown Desmond = {" 2 of  3", 1, 1, "Desmond Achterberg", "Director of Operations",
                              "Fallowmere Transit", "Suite 300\r\n88 Causeway Street", "Port Ellery, ME 04112"};
const ContactShown Ilse = {" 3 of  3", 1, 0, "Ilse Navarro-Quint", "Recruiter", "Brackwater Labs",
                           "2 Observatory Hill", "Sallow Springs, CO 80477"};

// Searches from slot 0 upward, so with several contact sections the one in the lowest slot is
// returned. The result is null when the letter has none, which callers check before using it.
LetterSection* FirstContactSection(LetterDocument* doc)
{
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        if (doc->section[s]->type == LETTER_CONTACT)
            return doc->section[s];
    return 0;
}

// Hands out `g_BlocksLeft` blocks, then fails.
int g_BlocksLeft;
// The count drops on each call, even a refused one. With g_BlocksLeft at 50, calls 1 to 50 get
// memory, call 51 finds 0 and fails, and later calls find a negative count and fail too.
HGLOBAL WINAPI RunningOutAllocator(UINT flags, SIZE_T size)
{
    return g_BlocksLeft-- > 0 ? GlobalAlloc(flags, size) : 0;
}

class ContactImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureLetterTestProgram();
        // The loaded contact file is a global that outlives a test. Without this a test could
        // start with the contacts of the one before it.
        FreeJobContactFile(&g_ContactImport);
        // The current directory belongs to the whole process, so it is set again for every test.
        SetCurrentDirectoryA(g_ProgramFolder);
    }
    // Runs even when an ASSERT has left the test body early, so neither prepared answers, nor a
    // loaded file, nor open letters reach the next test.
    void TearDown() override
    {
        StopAnsweringDialogs();
        FreeJobContactFile(&g_ContactImport);
        CloseTestLetters();
    }
};

}  // namespace

TEST_F(ContactImport, NextAndPreviousWalkTheContactsAndGreyAtTheEnds)
{
    ASSERT_EQ(1, LoadChosenContactFile(ImportFile("three.brd").c_str()));
    LetterDocument* doc = OpenNewLetter(0, LETTER_KIND_APPLICATION);
    ASSERT_TRUE(doc);
    // Seven looks for six presses. The third Next comes at contact 3 and leaves Ilse showing, and
    // the third Previous comes at contact 1 and leaves Marguerite showing: a press on a greyed
    // button neither wraps round nor moves past the end.
    std::vector<ContactShown> expected = {Marguerite, Desmond, Ilse, Ilse, Desmond, Marguerite, Marguerite};
    EXPECT_EQ(expected, Browse(doc, {IDC_IMPORT_NEXT, IDC_IMPORT_NEXT, IDC_IMPORT_NEXT, IDC_IMPORT_PREVIOUS,
                                     IDC_IMPORT_PREVIOUS, IDC_IMPORT_PREVIOUS},
                                IDC_IMPORT_CANCEL));
    // The record of the run made by Browse is still there, because it is read before any new
    // answers are set.
    EXPECT_EQ("Import Contact Data", g_DialogDriver.seen[0].caption);
    EXPECT_EQ(g_FrameWindow, g_DialogDriver.seen[0].owner);
    EXPECT_EQ(0, doc->modified) << "Cancel copies nothing";
}

TEST_F(ContactImport, OkCopiesTheShownContactIntoTheFirstContactSectionOnly)
{
    ASSERT_EQ(1, LoadChosenContactFile(ImportFile("three.brd").c_str()));
    LetterDocument* doc = OpenNewLetter(0, LETTER_KIND_APPLICATION);
    ASSERT_TRUE(doc);
    LetterSection* contact = FirstContactSection(doc);
    ASSERT_TRUE(contact);
    // The old name is longer than the new one, so the copy has to end the text itself and not just
    // overwrite its beginning.
    CopyText(contact->text, "An earlier name that was much longer than the new one", sizeof contact->text);
    // The contacts carry no salutation, so the import has nothing to put in this field and must
    // leave it alone.
    CopyText(contact->field5, "Dear Mr. Achterberg:", sizeof contact->field5);
    // A second contact section further on stays as it is.
    int spare = 0;
    // Type 0 marks a free slot. The loop has no upper bound of its own and relies on a new letter
    // leaving at least one slot free.
    while (doc->section[spare]->type)
        spare++;
    doc->section[spare]->type = LETTER_CONTACT;
    CopyText(doc->section[spare]->text, "Second", sizeof doc->section[spare]->text);
    // The whole record is kept, not just its text, so that a write to any byte of the second
    // section shows.
    std::string secondBefore = LetterRecordBytes(doc, spare);

    // One press of Next comes first, so that copying the file's first contact instead of the one
    // on show would be noticed.
    Browse(doc, {IDC_IMPORT_NEXT}, IDC_IMPORT_OK);
    EXPECT_STREQ("Desmond Achterberg", contact->text);
    EXPECT_STREQ("Director of Operations", contact->field1);
    EXPECT_STREQ("Fallowmere Transit", contact->field2);
    EXPECT_STREQ("Suite 300\r\n88 Causeway Street", contact->field3) << "two lines with their CR LF";
    EXPECT_STREQ("Port Ellery, ME 04112", contact->field4);
    EXPECT_STREQ("Dear Mr. Achterberg:", contact->field5) << "the salutation is kept";
    EXPECT_EQ(1, doc->modified);
    EXPECT_EQ(secondBefore, LetterRecordBytes(doc, spare));
}

TEST_F(ContactImport, ALetterWithoutAContactSectionReceivesNothing)
{
    ASSERT_EQ(1, LoadChosenContactFile(ImportFile("three.brd").c_str()));
    LetterDocument* doc = OpenNewLetter(0, LETTER_KIND_APPLICATION);
    ASSERT_TRUE(doc);
    // Every contact section is turned into a freeform one, while its texts stay in place. The type
    // alone decides whether a section can receive the contact.
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        if (doc->section[s]->type == LETTER_CONTACT)
            doc->section[s]->type = LETTER_FREEFORM;
    std::vector<std::string> before;
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        before.push_back(LetterRecordBytes(doc, s));
    // OK is pressed here, not Cancel, so an unchanged letter means that no target was found.
    Browse(doc, {}, IDC_IMPORT_OK);
    EXPECT_EQ(0, doc->modified);
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        ASSERT_EQ(before[s], LetterRecordBytes(doc, s)) << "slot " << s;
}

TEST_F(ContactImport, AnyTagIsReadAndNoContactIsShownBeyondTheRecords)
{
    // Both files are expected to show a total of 2. The first Next reaches " 2 of  2", where Next
    // is greyed, and the second leaves that contact on show, which is why the last two looks are
    // equal.
    struct Case {
        const char* file;
        std::vector<ContactShown> shown;  // contact 1, then after Next twice
    } cases[] = {
        {"tag7.brd",
         {{" 1 of  2", 0, 1, "Desmond Achterberg", "Director of Operations", "Fallowmere Transit",
           "Suite 300\r\n88 Causeway Street", "Port Ellery, ME 04112"},
          {" 2 of  2", 1, 0, "Ilse Navarro-Quint", "Recruiter", "Brackwater Labs", "2 Observatory Hill",
           "Sallow Springs, CO 80477"},
          {" 2 of  2", 1, 0, "Ilse Navarro-Quint", "Recruiter", "Brackwater Labs", "2 Observatory Hill",
           "Sallow Springs, CO 80477"}}},
        {"count200.brd",
         {{" 1 of  2", 0, 1, Marguerite.name, Marguerite.position, Marguerite.company, Marguerite.street,
           Marguerite.city},
          {" 2 of  2", 1, 0, Desmond.name, Desmond.position, Desmond.company, Desmond.street, Desmond.city},
          {" 2 of  2", 1, 0, Desmond.name, Desmond.position, Desmond.company, Desmond.street, Desmond.city}}},
    };
    // One letter serves both files, since each run ends in Cancel and copies nothing into it.
    LetterDocument* doc = OpenNewLetter(0, LETTER_KIND_FOLLOW_UP);
    ASSERT_TRUE(doc);
    for (const Case& c : cases) {
        ASSERT_EQ(1, LoadChosenContactFile(ImportFile(c.file).c_str())) << c.file;
        EXPECT_EQ(c.shown, Browse(doc, {IDC_IMPORT_NEXT, IDC_IMPORT_NEXT}, IDCANCEL)) << c.file;
    }
}

TEST_F(ContactImport, FieldsFillingTheirWidthEndWithinIt)
{
    ASSERT_EQ(1, LoadChosenContactFile(ImportFile("unended.brd").c_str()));
    LetterDocument* doc = OpenNewLetter(0, LETTER_KIND_APPLICATION);
    ASSERT_TRUE(doc);
    std::vector<ContactShown> shown = Browse(doc, {}, IDC_IMPORT_OK);
    // The long fields end after 99 characters, in the dialog and in the letter alike. The company
    // is expected empty right after a full position, so a text running on past its field would
    // show there. Both buttons are greyed, as a single contact is first and last at once.
    ContactShown expected = {" 1 of  1", 0, 0, std::string(99, 'N'), std::string(99, 'P'), "",
                             std::string(99, 'S'), "Quarry Bend, VT 05001"};
    // The checked access throws when no look was recorded, where a plain index would read outside
    // the vector.
    EXPECT_EQ(expected, shown.at(0));
    LetterSection* contact = FirstContactSection(doc);
    ASSERT_TRUE(contact);
    EXPECT_EQ(std::string(99, 'N'), contact->text);
    EXPECT_EQ(std::string(99, 'P'), contact->field1);
    EXPECT_EQ(std::string(99, 'S'), contact->field3);
    EXPECT_STREQ("Quarry Bend, VT 05001", contact->field4);
}

TEST_F(ContactImport, APathTooLongOrAFileThatCannotBeReadIsRefused)
{
    std::string scratch = ScratchFolder("import-refused");
    std::string tooLarge = scratch + "\\large.brd";
    // One byte more than the largest size accepted, so this tests the limit itself.
    WriteWholeFile(tooLarge, std::string(CONTACT_FILE_MAX_SIZE + 1, '\1'));
    // Pads the path to exactly 300 characters: with a folder of 40 characters, 40 + 1 + 259. The
    // subtraction is unsigned, so the folder must be shorter than 300 characters.
    std::string longPath = ImportFolder() + "\\" + std::string(300 - ImportFolder().size() - 1, 'x');
    ASSERT_EQ(300u, longPath.size());
    // 256 is the shortest length that is refused; the end of this test loads a path of 255. Every
    // case must give the same message and leave the same empty state.
    struct Case {
        const char* what;
        std::string path;
    } cases[] = {
        {"a 300-character path", longPath},
        {"a 256-character path", longPath.substr(0, 256)},
        {"a missing file", scratch + "\\missing.brd"},
        {"a file longer than 99 records", tooLarge},
    };
    for (const Case& c : cases) {
        // Each round starts with a good file loaded, otherwise the checks for an empty state below
        // would pass without the refusal having cleared anything.
        ASSERT_EQ(1, LoadChosenContactFile(ImportFile("three.brd").c_str()));
        // No answer is listed, yet the error box is still recorded in the driver's list and
        // counted below.
        AnswerDialogs({});
        EXPECT_EQ(0, LoadChosenContactFile(c.path.c_str())) << c.what;
        ASSERT_EQ(1u, g_DialogDriver.seen.size()) << c.what;
        EXPECT_EQ("Error opening specified file.", g_DialogDriver.seen[0].text) << c.what;
        EXPECT_EQ(g_FrameWindow, g_DialogDriver.seen[0].owner) << c.what;
        EXPECT_EQ(0, g_ContactImport.loaded) << c.what << ": the file before is gone too";
        EXPECT_EQ((JobContactHeader*)0, g_ContactImport.contacts.header) << c.what;
        // Goes through all slots, not just the three that the good file filled.
        for (int s = 0; s < CONTACT_SLOTS; s++)
            ASSERT_EQ((HGLOBAL)0, g_ContactImport.contacts.recordMemory[s]) << c.what;
    }
    // The refused file was closed: it can go at once.
    EXPECT_TRUE(DeleteFileA(tooLarge.c_str()));

    // Memory running out part-way through the blocks: every block taken is
    // given back and the file is closed.
    std::string copy = scratch + "\\copy.brd";
    // A copy is used so that deleting it afterwards can prove the handle was closed, without
    // losing the shared file.
    ASSERT_TRUE(CopyFileA(ImportFile("three.brd").c_str(), copy.c_str(), FALSE));
    // Counted while nothing is loaded, since the last refusal above emptied the state. Equal
    // counts afterwards then mean that nothing leaked.
    long busyBefore = BusyHeapBlocks();
    g_BlocksLeft = 50;
    g_ContactBlockAllocator = RunningOutAllocator;
    AnswerDialogs({});
    EXPECT_EQ(0, LoadChosenContactFile(copy.c_str()));
    // Put back before the first ASSERT. TearDown does not restore this pointer, so leaving early
    // would pass the failing allocator on to later tests.
    g_ContactBlockAllocator = GlobalAlloc;
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ("Error opening specified file.", g_DialogDriver.seen[0].text);
    EXPECT_EQ(0, g_ContactImport.loaded);
    for (int s = 0; s < CONTACT_SLOTS; s++)
        ASSERT_EQ((HGLOBAL)0, g_ContactImport.contacts.recordMemory[s]) << "slot " << s;
    EXPECT_EQ(busyBefore, BusyHeapBlocks());
    EXPECT_TRUE(DeleteFileA(copy.c_str()));
    // 255 characters fit the state's path: the file is looked for, not refused for its length.
    std::string fits = ImportFolder() + "\\" + std::string(255 - ImportFolder().size() - 5, 'y') + ".brd";
    // The folder, one backslash, 250 minus the folder's length of 'y' and the four characters of
    // ".brd" add up to 255.
    ASSERT_EQ(255u, fits.size());
    // The result is not asserted, because the system may not create so long a path. The load is
    // tried only if the copy is really there.
    CopyFileA(ImportFile("three.brd").c_str(), fits.c_str(), FALSE);
    if (PathExists(fits)) {
        AnswerDialogs({});
        EXPECT_EQ(1, LoadChosenContactFile(fits.c_str()));
        EXPECT_EQ(0u, g_DialogDriver.seen.size());
        // This copy lies in the shared import folder and not in a scratch folder, so it is removed
        // by hand.
        DeleteFileA(fits.c_str());
    }
}

TEST_F(ContactImport, TheFileDialogsCancelLoadsNothingAndASecondPressGoesStraightToTheContacts)
{
    LetterDocument* doc = OpenNewLetter(0, LETTER_KIND_APPLICATION);
    ASSERT_TRUE(doc);
    // File > Import Contact File cancelled: the file loaded before is gone.
    ASSERT_EQ(1, LoadChosenContactFile(ImportFile("three.brd").c_str()));
    AnswerDialogs({Choose(IDCANCEL)});
    EXPECT_EQ(0, ImportContactFile());
    EXPECT_EQ(0, g_ContactImport.loaded);
    // So the button asks again; Cancel there opens no Contact_Data.
    AnswerDialogs({Choose(IDCANCEL)});
    EXPECT_EQ(0, ShowContactsForLetter(doc));
    ASSERT_EQ(1u, g_DialogDriver.seen.size()) << "only the file dialog";
    EXPECT_EQ(0, g_ContactImport.loaded);
    DialogSeen asked = g_DialogDriver.seen[0];
    EXPECT_EQ("Select a Job Contact File to import:", asked.caption);
    EXPECT_EQ("Job Contact  Files (*.brd)", asked.fileType);
    EXPECT_FALSE(asked.readOnlyShown);
    EXPECT_EQ(g_FrameWindow, asked.owner);

    // The first press asks for a file, then shows contact 1; the second goes
    // straight to Contact_Data with the same file.
    std::string chosen = ImportFile("THREE.BRD");
    ContactShown first;
    DialogAnswer look;
    look.button = IDCANCEL;
    // Writes into a local outside the answer, so the same answer can serve both runs below.
    look.act = [&](HWND dialog) { first = Look(dialog); };
    // Answers are used up in the order the dialogs open: the file dialog first, then Contact_Data.
    AnswerDialogs({Choose(IDOK, chosen), look});
    EXPECT_EQ(1, ShowContactsForLetter(doc));
    ASSERT_EQ(2u, g_DialogDriver.seen.size());
    EXPECT_EQ("Import Contact Data", g_DialogDriver.seen[1].caption);
    EXPECT_EQ(Marguerite, first);
    // The file was chosen in capitals. Windows opens it regardless of case, and the state is
    // expected to keep both path and title in lower case.
    std::string lowered = chosen;
    CharLowerBuffA(&lowered[0], (DWORD)lowered.size());
    EXPECT_EQ(lowered, g_ContactImport.contacts.path);
    EXPECT_STREQ("three.brd", g_ContactImport.contacts.title);

    AnswerDialogs({look});
    EXPECT_EQ(1, ShowContactsForLetter(doc));
    // A single dialog means the file question was skipped, because the file of the first press is
    // still loaded.
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ("Import Contact Data", g_DialogDriver.seen[0].caption);
}

TEST_F(ContactImport, TheLoadedFileIsNotHeldAndItsChangesShowAtTheNextImport)
{
    std::string scratch = ScratchFolder("import-saved-over");
    std::string path = scratch + "\\kept.brd";
    ASSERT_TRUE(CopyFileA(ImportFile("three.brd").c_str(), path.c_str(), FALSE));
    ASSERT_EQ(1, LoadChosenContactFile(path.c_str()));

    // The contact program saves over the file while it is loaded here.
    ContactDocument saver = {};
    CopyText(saver.path, path.c_str(), sizeof saver.path);
    // This document is separate from g_ContactImport, so the edit below cannot reach the imported
    // contacts through shared memory.
    ASSERT_EQ(1, ReadContactFile(&saver, NULL, CONTACT_READ_CHECK_TAG));
    CopyText(saver.record[0]->contactName, "Marguerite Ostrander-Bell", sizeof saver.record[0]->contactName);
    // Must succeed although the import has the same file loaded, which it could not if the import
    // kept it locked.
    EXPECT_EQ(1, SaveContactFile(&saver));
    FreeContactFile(&saver);

    LetterDocument* doc = OpenNewLetter(0, LETTER_KIND_APPLICATION);
    ASSERT_TRUE(doc);
    EXPECT_EQ("Marguerite Ostrander", Browse(doc, {}, IDCANCEL).at(0).name) << "read once, at the import";
    // Only a new load picks up the saved name. Opening the dialog again does not read the file.
    ASSERT_EQ(1, LoadChosenContactFile(path.c_str()));
    EXPECT_EQ("Marguerite Ostrander-Bell", Browse(doc, {}, IDCANCEL).at(0).name);
    // Windows refuses to delete a file that someone holds open without sharing deletion, so
    // success shows that no such handle is left.
    EXPECT_TRUE(DeleteFileA(path.c_str())) << "the loaded file is closed";
}
