// The section edit buffer: loading, inserting, deleting and storing entries,
// the limits of 15 entries and 150 slots, and the heading suggestions.
#include "section_dialog_fixture.h"

namespace {

// Each test begins with a new chronological resume set as EditDocument. Most then follow one path:
// SetEntries puts known records in the document, LoadResumeEditBuffer copies one type into the
// shared edit buffer, the test changes the buffer, and StoreResumeEditBuffer writes it back for
// comparison. Insert and delete also read CurrentEntry, so a test sets it before calling them.
class EditBufferTest : public ::testing::Test {
protected:
    ResumeDocument* doc = 0;
    void SetUp() override
    {
        StartFrameWithResources();
        CloseDialogAndDocuments();
        doc = OpenNewResume(RESUME_CHRONOLOGICAL);  // 1, 2, 4, 3
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs with a
        // null doc; TearDown still runs.
        ASSERT_TRUE(doc);
        EditDocument = doc;
        // Both flags start at 0, so a 1 found after a store can only have been set during the
        // test.
        doc->modified = 0;
        doc->needsSpellCheck = 0;
    }
    void TearDown() override { CloseDialogAndDocuments(); }

    // Replaces the records of `type` by records with these texts, all marked.
    void SetEntries(i16 type, std::vector<std::string> texts)
    {
        // The list of slots is evaluated once, before the loop, so freeing records inside it does
        // not disturb the walk.
        for (i16 s : SlotsOf(doc, type))
            doc->section[s]->type = SECTION_FREE;
        for (const std::string& text : texts)
            AddEntry(doc, type, text.c_str());
        NormalizeSectionOrder(doc);
    }
    std::vector<std::string> BufferTexts()
    {
        std::vector<std::string> texts;
        for (int k = 0; k < EditBuffer()->count; k++)
            texts.push_back(EditBuffer()->entries[k].text);
        return texts;
    }
    typedef std::vector<std::string> Texts;
};

TEST_F(EditBufferTest, InsertAndDeleteMoveTheEntriesAroundTheCurrentOne)
{
    // Positions count from 1. Inserting with current 2 in a, b, c puts the empty entry at 3 and
    // moves c to 4. Deleting the only entry still leaves one empty entry, so the count stays at 1.
    struct Case {
        const char* what;
        Texts before;
        i16 current;
        int insert;  // 1 Insert, 0 Delete
        Texts after;
        int fresh;   // 1-based position of the new empty entry, 0 for none
    } cases[] = {
        {"delete the middle of three", {"a", "b", "c"}, 2, 0, {"a", "c"}, 0},
        {"delete the first", {"a", "b", "c"}, 1, 0, {"b", "c"}, 0},
        {"delete the last", {"a", "b", "c"}, 3, 0, {"a", "b"}, 0},
        {"delete the only entry", {"a"}, 1, 0, {""}, 0},
        {"insert after the middle", {"a", "b", "c"}, 2, 1, {"a", "b", "", "c"}, 3},
        {"insert after the last", {"a", "b"}, 2, 1, {"a", "b", ""}, 3},
        {"insert after the first", {"a"}, 1, 1, {"a", ""}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetEntries(SECTION_REFERENCES, c.before);
        LoadResumeEditBuffer(SECTION_REFERENCES);
        // A wrong count ends the whole test here, because the positions in the table would no
        // longer mean anything.
        ASSERT_EQ((int)c.before.size(), EditBuffer()->count);
        EXPECT_EQ(0, EditBuffer()->changed);
        CurrentEntry = c.current;
        if (c.insert)
            EXPECT_EQ(1, InsertEditEntry(SECTION_REFERENCES));
        else
            DeleteEditEntry(SECTION_REFERENCES);
        EXPECT_EQ(c.after, BufferTexts());
        EXPECT_EQ(1, EditBuffer()->changed);
        // Adding or removing an entry sets changed but not contentChanged; the tests that alter
        // text set contentChanged themselves.
        EXPECT_EQ(0, EditBuffer()->contentChanged);
        if (c.fresh) {
            const ResumeSection& e = EditBuffer()->entries[c.fresh - 1];
            EXPECT_EQ(SECTION_REFERENCES, e.type);
            EXPECT_EQ(1, e.markToUse);
        }
        // The position after the last entry holds nothing.
        const ResumeSection& past = EditBuffer()->entries[EditBuffer()->count];
        // After deleting from three entries the count is 2, and entries[2] held the old last
        // record until then. This check fails if the shift leaves that stale copy behind.
        EXPECT_EQ(0, past.type);
        EXPECT_EQ(0, past.text[0]);
    }
}

TEST_F(EditBufferTest, DeletingTheOnlyEntryLeavesOneEmptyUnmarkedRecord)
{
    SetEntries(SECTION_REFERENCES, {"Ada Ferrow, 555-0101"});
    LoadResumeEditBuffer(SECTION_REFERENCES);
    CurrentEntry = 1;
    DeleteEditEntry(SECTION_REFERENCES);
    StoreResumeEditBuffer(SECTION_REFERENCES);
    std::vector<i16> slots = SlotsOf(doc, SECTION_REFERENCES);
    // Deleting the only entry must not remove the type from the document: one record has to
    // remain, and slots[0] is read next.
    ASSERT_EQ(1u, slots.size());
    EXPECT_STREQ("", doc->section[slots[0]]->text);
    // The leftover record is unmarked, whereas an entry made by InsertEditEntry starts with
    // markToUse 1.
    EXPECT_EQ(0, doc->section[slots[0]]->markToUse);
    EXPECT_EQ(1, doc->modified);
    // The delete left contentChanged at 0, so the store marks the document modified without asking
    // for a spell check.
    EXPECT_EQ(0, doc->needsSpellCheck) << "nothing was read back";
}

TEST_F(EditBufferTest, SixteenthEntryIsRefusedWithTheSubSectionMessage)
{
    Texts fifteen;
    for (int k = 1; k <= 15; k++)
        fifteen.push_back("entry " + std::to_string(k));
    SetEntries(SECTION_CAPABILITIES, fifteen);
    LoadResumeEditBuffer(SECTION_CAPABILITIES);
    // Entry 7 is in the middle, so a refused insert that had already shifted entries would show up
    // in the text comparison below.
    CurrentEntry = 7;
    std::string message;
    {
        // The script answers the message box with OK and keeps its text. The string is declared
        // outside the block because it is read after the script has ended.
        DialogScript script({Answer(IDOK, &message)});
        EXPECT_EQ(0, InsertEditEntry(SECTION_CAPABILITIES));
        EXPECT_EQ(1, script.Shown());
    }
    EXPECT_EQ("Sub section limit has been reached", message);
    EXPECT_EQ(15, EditBuffer()->count);
    EXPECT_EQ(0, EditBuffer()->changed);
    EXPECT_EQ(fifteen, BufferTexts());
}

TEST_F(EditBufferTest, MoreThanFifteenRecordsLoadFifteenAndStoreKeepsTheRest)
{
    Texts sixteen;
    for (int k = 1; k <= 16; k++)
        sixteen.push_back("line " + std::to_string(k));
    // AddEntry works on the document directly, so it can create a sixteenth record that the buffer
    // has no room for.
    SetEntries(SECTION_FREEFORM, sixteen);
    LoadResumeEditBuffer(SECTION_FREEFORM);
    ASSERT_EQ(15, EditBuffer()->count);
    EXPECT_EQ("line 15", BufferTexts().back());

    // Editing entry 3 and storing keeps the sixteenth record as it was.
    CopyText(EditBuffer()->entries[2].text, "line three", 1000);
    // The text was copied straight into the buffer, so the test has to raise both flags itself.
    EditBuffer()->changed = EditBuffer()->contentChanged = 1;
    StoreResumeEditBuffer(SECTION_FREEFORM);
    Texts expected = sixteen;
    expected[2] = "line three";
    EXPECT_EQ(expected, TextsOf(doc, SECTION_FREEFORM));

    // Deleting in the buffer removes only loaded records.
    LoadResumeEditBuffer(SECTION_FREEFORM);
    CurrentEntry = 1;
    DeleteEditEntry(SECTION_FREEFORM);
    StoreResumeEditBuffer(SECTION_FREEFORM);
    expected.erase(expected.begin());
    EXPECT_EQ(expected, TextsOf(doc, SECTION_FREEFORM));
}

TEST_F(EditBufferTest, WithEverySlotInUseNewSaysTheSectionLimitIsReached)
{
    SetEntries(SECTION_REFERENCES, {"first", "second"});
    // AddEntry returns a negative value once no slot is free, so the loop fills everything the two
    // references left.
    while (AddEntry(doc, SECTION_FREEFORM, "filler") >= 0) {
    }
    LoadResumeEditBuffer(SECTION_REFERENCES);
    CurrentEntry = 2;
    std::string message;
    {
        DialogScript script({Answer(IDOK, &message)});
        // The buffer holds only 2 of its 15 entries, so the refusal comes from the document's
        // slots and carries a different message.
        EXPECT_EQ(0, InsertEditEntry(SECTION_REFERENCES));
    }
    EXPECT_EQ("Section limit has been reached", message);
    EXPECT_EQ(2, EditBuffer()->count);

    // One free slot takes one more entry, and the store writes all three.
    doc->section[SlotsOf(doc, SECTION_FREEFORM).back()]->type = SECTION_FREE;
    // CurrentEntry is still 2, so the new entry lands in entries[2], and its record can use the
    // slot just freed.
    EXPECT_EQ(1, InsertEditEntry(SECTION_REFERENCES));
    CopyText(EditBuffer()->entries[2].text, "third", 1000);
    StoreResumeEditBuffer(SECTION_REFERENCES);
    EXPECT_EQ((Texts{"first", "second", "third"}), TextsOf(doc, SECTION_REFERENCES));
}

TEST_F(EditBufferTest, StoreWritesTheHeadingAndTypeWordAndRegroupsOnlyItsType)
{
    SetEntries(SECTION_FREEFORM, {"f8"});
    SetEntries(SECTION_FREEFORM_2, {"f12 a", "f12 b"});
    SetEntries(SECTION_FREEFORM_3, {"f13"});
    // A value set before the load shows that the load copies the word; the different value 78
    // later shows that the store writes it back.
    doc->header->typeWord[SECTION_FREEFORM_2] = 77;
    LoadResumeEditBuffer(SECTION_FREEFORM_2);
    EXPECT_EQ(77, EditBuffer()->typeWord);
    EXPECT_STREQ("FREEFORM", EditBuffer()->heading);
    EditBuffer()->typeWord = 78;  // written back as the buffer holds it
    CopyText(EditBuffer()->heading, "LANGUAGES", 50);
    CurrentEntry = 2;
    InsertEditEntry(SECTION_FREEFORM_2);
    CopyText(EditBuffer()->entries[2].text, "f12 c", 1000);
    // This flag is what separates this store from the one after a plain delete: here
    // needsSpellCheck is expected to become 1.
    EditBuffer()->contentChanged = 1;
    StoreResumeEditBuffer(SECTION_FREEFORM_2);
    EXPECT_EQ((Texts{"f12 a", "f12 b", "f12 c"}), TextsOf(doc, SECTION_FREEFORM_2));
    EXPECT_EQ((Texts{"f8"}), TextsOf(doc, SECTION_FREEFORM));
    EXPECT_EQ((Texts{"f13"}), TextsOf(doc, SECTION_FREEFORM_3));
    EXPECT_STREQ("LANGUAGES", doc->header->heading[SECTION_FREEFORM_2]);
    EXPECT_STREQ("FREEFORM", doc->header->heading[SECTION_FREEFORM]);
    EXPECT_EQ(78, doc->header->typeWord[SECTION_FREEFORM_2]);
    EXPECT_EQ(1, doc->modified);
    EXPECT_EQ(1, doc->needsSpellCheck);
    std::vector<i16> slots = SlotsOf(doc, SECTION_FREEFORM_2);
    // Three adjacent slots such as 5, 6 and 7 satisfy this; 5, 6 and 9 would not.
    EXPECT_EQ(slots.front() + 2, slots.back()) << "the type's records stand together";
}

TEST_F(EditBufferTest, HiddenRecordsAndOtherTypesAreNotLoaded)
{
    SetEntries(SECTION_CAPABILITIES, {"shown"});
    i16 hidden = AddEntry(doc, SECTION_CAPABILITIES, "hidden");
    // A hidden record carries its type plus SECTION_HIDDEN, a different number, so a search for
    // the plain type passes over it.
    doc->section[hidden]->type = SECTION_CAPABILITIES + SECTION_HIDDEN;
    LoadResumeEditBuffer(SECTION_CAPABILITIES);
    EXPECT_EQ((Texts{"shown"}), BufferTexts());
    StoreResumeEditBuffer(SECTION_CAPABILITIES);
    std::vector<i16> stillHidden = SlotsOf(doc, SECTION_CAPABILITIES + SECTION_HIDDEN);
    ASSERT_EQ(1u, stillHidden.size());
    EXPECT_STREQ("hidden", doc->section[stillHidden[0]]->text);
    EXPECT_EQ((Texts{"shown"}), TextsOf(doc, SECTION_CAPABILITIES));

    // Single-record types load their first record only.
    AddEntry(doc, SECTION_JOB_TARGET, "second target");
    LoadResumeEditBuffer(SECTION_JOB_TARGET);
    EXPECT_EQ(1, EditBuffer()->count);
    StoreResumeEditBuffer(SECTION_JOB_TARGET);
    // The second record was never loaded, and storing the single loaded one must not drop it.
    EXPECT_EQ(2u, SlotsOf(doc, SECTION_JOB_TARGET).size());
}

TEST_F(EditBufferTest, FirstRowsOfTheHeadingSuggestionsAreTheNewResumesHeadings)
{
    for (i16 type = 0; type < SECTION_TYPES; type++)
        EXPECT_STREQ(DefaultHeading(type), doc->header->heading[type]) << type;
    // Types without suggestions have 0 rows, an empty default heading and a null last, which skips
    // the last-row check; rows - 1 would be -1 there.
    struct Case {
        i16 type;
        int rows;
        const char* first;
        const char* last;
    } cases[] = {
        {SECTION_JOB_TARGET, 4, "JOB TARGET", "GOAL"},
        {SECTION_EDUCATION, 3, "EDUCATION", "ACADEMIC RECORD"},
        {SECTION_WORK_HISTORY, 9, "WORK HISTORY", "EMPLOYMENT HISTORY"},
        {SECTION_FUNCTIONS, 57, "FUNCTIONS", "WRITING/EDITING"},
        {SECTION_FUNCTIONS_3, 57, "FUNCTIONS", "WRITING/EDITING"},
        {SECTION_CAPABILITIES, 2, "CAPABILITIES", "ABILITIES"},
        {SECTION_ACCOMPLISHMENTS, 2, "ACCOMPLISHMENTS", "ACHIEVEMENTS"},
        {SECTION_FREEFORM_2, 17, "FREEFORM", "ADDITIONAL INFORMATION"},
        {SECTION_REFERENCES, 3, "REFERENCES", "REFERRALS"},
        {SECTION_NAME, 0, "", 0},
        {14, 0, "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rows, HeadingSuggestionCount(c.type)) << c.type;
        EXPECT_STREQ(c.first, DefaultHeading(c.type));
        if (c.last) {
            EXPECT_STREQ(c.last, HeadingSuggestion(c.type, c.rows - 1));
        }
    }
    // Three functional areas keep a trailing blank; the rest are alphabetical.
    std::vector<std::string> blanks;
    // Row 0 is the default heading FUNCTIONS and stands outside the alphabetical order, so the
    // walk starts at row 1 and comparisons start at row 2.
    for (int row = 1; row < 57; row++) {
        std::string cell = HeadingSuggestion(SECTION_FUNCTIONS, row);
        if (cell.back() == ' ')
            blanks.push_back(cell);
        if (row > 1) {
            // Wrapping the row in a string compares text rather than pointers, and the strict
            // comparison also rules out duplicates.
            EXPECT_LT(std::string(HeadingSuggestion(SECTION_FUNCTIONS, row - 1)), cell);
        }
        // At most 24 characters, counting a trailing blank.
        EXPECT_LT(cell.size(), 25u);
    }
    EXPECT_EQ((std::vector<std::string>{"LEGAL ", "PRESENTATIONS ", "PRINTING "}), blanks);
}

}  // namespace
