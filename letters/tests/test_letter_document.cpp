// A letter's life: the new letter and its defaults, adding, clearing and
// regrouping sections, the date, a failed creation, the untitled names and
// the save question.
#include "letter_fixture.h"

namespace {

class LetterDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureLetterTestProgram();
        CloseTestLetters();
    }
    // The allocator and the block writer are globals that some tests replace. Restoring them here
    // covers a test that an ASSERT has ended early.
    void TearDown() override
    {
        StopAnsweringDialogs();
        g_AllocateBlock = GlobalAlloc;
        g_LetterBlockWriter = WriteFileBlock;
        CloseTestLetters();
    }
};

TEST_F(LetterDocumentTest, NewLetterHasTheSevenSectionsOfItsKind)
{
    for (i16 kind = 1; kind <= 5; kind++) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        LetterDocument* doc = OpenNewLetter(0, kind);
        ASSERT_TRUE(doc);
        // The slots do not follow the type numbers: the body (7) comes before the closing (6), and
        // the closing phrase (5) is last.
        EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 7, 6, 5}), LetterSlotTypes(doc));
        for (int s = 0; s < 7; s++) {
            // Sections made with the letter carry 150 here, while those added later with
            // AddLetterSection in these tests carry the 0 passed in.
            EXPECT_EQ(150, doc->section[s]->creationWord);
            EXPECT_EQ(kind, doc->section[s]->letterKind);
            EXPECT_EQ(1, doc->section[s]->inUse);
        }
        EXPECT_EQ(FirstLibraryText(LETTER_OPENING, kind), doc->section[3]->text);
        EXPECT_EQ(FirstLibraryText(LETTER_BODY, kind), doc->section[4]->text);
        EXPECT_EQ(FirstLibraryText(LETTER_CLOSING, kind), doc->section[5]->text);
        // Guards the comparisons above, which would also hold if the library gave an empty text
        // and the section stayed empty.
        EXPECT_STRNE("", doc->section[3]->text);
        EXPECT_STREQ("Sincerely,", doc->section[6]->text);
        EXPECT_STREQ("March 7, 1996", doc->section[1]->text);
        // The next kind opens its letter in table slot 0 again, so this one has to go first.
        CloseTestLetters();
    }
}

TEST_F(LetterDocumentTest, NewLetterHeaderAndAddressDefaults)
{
    LetterDocument* doc = OpenNewLetter(0, LETTER_KIND_FOLLOW_UP);
    ASSERT_TRUE(doc);
    LetterHeader* h = doc->header;
    EXPECT_EQ(2, h->kind);
    EXPECT_EQ(4, h->letterKind);
    EXPECT_EQ(7, h->creationWord);
    EXPECT_EQ(LETTER_STYLE_BLOCK, h->style);
    EXPECT_EQ(1, h->pageCount);
    EXPECT_EQ(0, h->currentPage);
    EXPECT_EQ(-1, h->selectedRegion);
    EXPECT_EQ(ZOOM_FULL_PAGE, h->zoomMode);
    EXPECT_EQ(1, h->scrollX);
    EXPECT_EQ(1, h->scrollY);
    // Compared as one list, so a failure prints all four margins together.
    EXPECT_EQ((std::vector<int>{125, 125, 100, 100}),
              (std::vector<int>{h->leftMargin, h->rightMargin, h->topMargin, h->bottomMargin}));
    for (const FontEntry& font : h->fonts) {
        EXPECT_STREQ("Arial", font.faceName);
        EXPECT_EQ(10, font.pointSize);
        // Added up so that one check covers four fields; a single one set is enough to fail it.
        EXPECT_EQ(0, font.fontType + font.bold + font.underline + font.italic);
    }
    for (int t = 0; t < LETTER_SECTION_TYPES; t++) {
        EXPECT_STREQ("", h->heading[t]);
        EXPECT_EQ(0, h->typeWord[t]);
        EXPECT_EQ(0, h->newPage[t]);
    }
    // A page of 8.5 by 11 inches in screen pixels. Multiplying before dividing keeps the half
    // inch: at 96 pixels per inch, 96 * 17 / 2 is 816 wide and 96 * 11 is 1056 high.
    EXPECT_EQ(g_ScreenLogPixelsX * 17 / 2, doc->pageWidth);
    EXPECT_EQ(g_ScreenLogPixelsY * 11, doc->pageHeight);
    EXPECT_EQ(0, doc->modified);
    EXPECT_TRUE(IsWindow(doc->view));

    LetterSection* sender = doc->section[0];
    EXPECT_STREQ("Name", sender->text);
    EXPECT_STREQ("Address", sender->field1);
    EXPECT_STREQ("City, State ,Zip", sender->field2);
    EXPECT_STREQ("Phone", sender->field3);
    EXPECT_STREQ("Fax", sender->field4);
    LetterSection* contact = doc->section[2];
    const char* contactTexts[6] = {contact->text,   contact->field1, contact->field2,
                                   contact->field3, contact->field4, contact->field5};
    const char* expected[6] = {"Contact's Name",    "Contact's Position",        "Contact's Company Name",
                               "Contact's Address", "Contact's City, State Zip", "Dear ________ :"};
    for (int f = 0; f < 6; f++)
        EXPECT_STREQ(expected[f], contactTexts[f]);
}

TEST_F(LetterDocumentTest, AddedSectionsTakeTheFirstFreeSlotWithTheirDefaultText)
{
    LetterDocument* doc = OpenNewLetter(0, LETTER_KIND_APPLICATION);
    ASSERT_TRUE(doc);
    // Kinds 0, 6 and -1 lie outside the range 1 to 5 and give an opening, body or closing without
    // text, yet the section is still added. The closing phrase gets "Sincerely," whatever the
    // kind, and the unlisted type 14 is accepted with an empty text.
    struct Case {
        i16 type;
        i16 kind;
        std::string text;
    } cases[] = {
        {LETTER_FREEFORM, 1, "User paragraph"},
        {LETTER_FREEFORM_2, 2, "User paragraph"},
        {LETTER_FREEFORM_3, 3, "User paragraph"},
        {LETTER_SIGNATURE, 1, ""},
        {LETTER_CLOSING_PHRASE_2, 1, ""},
        {LETTER_CLOSING_PHRASE_3, 1, ""},
        {14, 1, ""},
        {LETTER_OPENING, 0, ""},
        {LETTER_BODY, 6, ""},
        {LETTER_CLOSING, -1, ""},
        {LETTER_CLOSING_PHRASE, 0, "Sincerely,"},
        {LETTER_OPENING, 3, FirstLibraryText(LETTER_OPENING, 3)},
    };
    // A new letter fills slots 0 to 6, so 7 is the first one free.
    int expectedSlot = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " kind " + std::to_string(c.kind));
        i16 slot = AddLetterSection(c.type, 0, c.kind, doc);
        // The count moves on inside the macro, which is fine because ASSERT_EQ evaluates each
        // argument once.
        ASSERT_EQ(expectedSlot++, slot);
        LetterSection* section = doc->section[slot];
        EXPECT_EQ(c.type, section->type);
        EXPECT_EQ(0, section->creationWord);
        EXPECT_EQ(c.kind, section->letterKind);
        EXPECT_EQ(1, section->inUse);
        EXPECT_EQ(c.text, section->text);
        EXPECT_STREQ("", section->field1);
    }
    // The twelve cases took slots 7 to 18. This fills the rest one by one, so that the next call
    // meets a full letter.
    while (expectedSlot < LETTER_SECTION_SLOTS)
        ASSERT_EQ(expectedSlot++, AddLetterSection(LETTER_BODY, 0, 1, doc));
    // 0 serves as the failure value. It cannot be mistaken for a slot here, since slot 0 is
    // already in use.
    EXPECT_EQ(0, AddLetterSection(LETTER_BODY, 0, 1, doc)) << "no free slot";
}

void DayOf(SYSTEMTIME* now, int year, int month, int day)
{
    *now = {};
    // The weekday and the time stay zero, so the expected date texts can depend only on the year,
    // month and day given.
    now->wYear = (WORD)year;
    now->wMonth = (WORD)month;
    now->wDay = (WORD)day;
}
// Plain functions with the signature of g_LetterToday, so each can stand in for the clock.
void NewYear2000(SYSTEMTIME* now) { DayOf(now, 2000, 1, 1); }
void NewYearsEve1999(SYSTEMTIME* now) { DayOf(now, 1999, 12, 31); }
void LeapDay2024(SYSTEMTIME* now) { DayOf(now, 2024, 2, 29); }

TEST_F(LetterDocumentTest, DateSectionWritesTheMonthNameDayAndYear)
{
    LetterDocument* doc = OpenNewLetter(0, LETTER_KIND_APPLICATION);
    ASSERT_TRUE(doc);
    // The month is written as a name and the day without a leading zero. The cases take in the
    // first and last month and a leap day.
    struct Case {
        void (*today)(SYSTEMTIME*);
        const char* text;
    } cases[] = {
        {FixedLetterDay, "March 7, 1996"},
        {NewYear2000, "January 1, 2000"},
        {NewYearsEve1999, "December 31, 1999"},
        {LeapDay2024, "February 29, 2024"},
    };
    for (const Case& c : cases) {
        // Set before the section is added, because the date is written into the text at that
        // moment.
        g_LetterToday = c.today;
        // Each round adds another date section and leaves the earlier ones, so the returned slot
        // is needed to find the new one.
        i16 slot = AddLetterSection(LETTER_DATE, 0, 1, doc);
        EXPECT_STREQ(c.text, doc->section[slot]->text);
    }
    // TearDown does not restore the clock. Other tests expect March 7, 1996 in a new letter, so it
    // is put back here.
    g_LetterToday = FixedLetterDay;
}

TEST_F(LetterDocumentTest, ClearingASectionKeepsItsTypeAndWords)
{
    LetterDocument* doc = OpenNewLetter(0, LETTER_KIND_APPLICATION);
    ASSERT_TRUE(doc);
    LetterSection* contact = doc->section[2];
    // Dirties one field in the part to be cleared, and on the next line one in the part to be
    // kept, so that both sides of the boundary are tested.
    memset(contact->field8, 'x', sizeof contact->field8);
    contact->reserved0[0] = 9;
    ClearLetterSection(contact);
    EXPECT_EQ(LETTER_CONTACT, contact->type);
    EXPECT_EQ(150, contact->creationWord);
    EXPECT_EQ(1, contact->letterKind);
    EXPECT_EQ(1, contact->inUse);
    EXPECT_EQ(9, contact->reserved0[0]);
    // Runs from the start of text to the end of the record, far past the text field itself, so
    // that every byte in between has to be zero.
    std::string rest((const char*)contact->text, LETTER_SECTION_SIZE - offsetof(LetterSection, text));
    EXPECT_EQ(std::string(rest.size(), '\0'), rest);
}

// Puts records of the given types into slots 0, 1, ... of an emptied letter,
// each text naming its slot.
void FillSlots(LetterDocument* doc, const std::vector<int>& types)
{
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++) {
        // Clears the whole record, and with it the type, which makes the slot free.
        memset(doc->section[s], 0, LETTER_SECTION_SIZE);
        if (s < (int)types.size()) {
            doc->section[s]->type = (i16)types[s];
            snprintf(doc->section[s]->text, sizeof doc->section[s]->text, "from slot %d", s);
            // Fills a field far from the text with a letter for the slot, so that a move which
            // carries over only part of a record shows. It is compared as bytes and has no
            // terminator.
            memset(doc->section[s]->field8, 'a' + s % 26, sizeof doc->section[s]->field8);
        }
    }
}

TEST_F(LetterDocumentTest, RegroupingGathersEachTypeInOrderOfFirstAppearance)
{
    LetterDocument* doc = OpenNewLetter(0, LETTER_KIND_APPLICATION);
    ASSERT_TRUE(doc);
    // Sixteen different types, 20 to 35, and then 20 once more in slot 16. The last record must
    // move up next to slot 0 and push the other fifteen down by one.
    std::vector<int> sixteen;
    for (int t = 20; t < 36; t++)
        sixteen.push_back(t);
    sixteen.push_back(20);
    // In "gaps", type 5 is in slots 1 and 4 and type 4 in slot 5. The result is 1, 4, 5: type 5
    // comes first because it appeared first, not by number, records of one type keep their order,
    // and the free slots are closed up.
    struct Case {
        const char* what;
        std::vector<int> slots;  // 0 marks a free slot between used ones
        std::vector<int> order;  // the slots' texts after the regroup
    } cases[] = {
        {"1 7 1 3", {1, 7, 1, 3}, {0, 2, 1, 3}},
        {"gaps", {0, 5, 0, 0, 5, 4}, {1, 4, 5}},
        {"sixteen values", sixteen, {0, 16, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FillSlots(doc, c.slots);
        // Copied before the regroup, as the records are rearranged in the letter itself.
        std::vector<std::string> before;
        for (int s = 0; s < (int)c.slots.size(); s++)
            before.push_back(LetterRecordBytes(doc, s));
        // Set so that the regroup can be seen to clear it.
        doc->undoAvailable = 1;
        ASSERT_EQ(1, NormalizeLetterSectionOrder(doc));
        EXPECT_EQ(0, doc->undoAvailable);
        for (size_t n = 0; n < c.order.size(); n++)
            EXPECT_EQ(before[c.order[n]], LetterRecordBytes(doc, (int)n)) << "slot " << n;
        // The slots left over must be zero throughout. A record left behind after its move would
        // otherwise appear twice.
        for (int s = (int)c.order.size(); s < LETTER_SECTION_SLOTS; s++)
            ASSERT_EQ(std::string(LETTER_SECTION_SIZE, '\0'), LetterRecordBytes(doc, s))
                << "slot " << s;
    }
}

int g_FailAfter;
// With g_FailAfter at 0 the very first request fails; with 1 the first succeeds and the second
// fails. Once it has run out every later request fails as well.
HGLOBAL WINAPI FailingAllocation(UINT flags, SIZE_T size)
{
    if (g_FailAfter-- <= 0)
        return 0;
    return GlobalAlloc(flags, size);
}

TEST_F(LetterDocumentTest, FailedCreationLeavesNoWindowAndNoBlock)
{
    // Stops the creation at its first request, just after it, and at two points much further in,
    // so that the clean-up is tested with few and with many blocks taken.
    for (int failAfter : {0, 1, 77, 150}) {
        SCOPED_TRACE(failAfter);
        int childrenBefore = CountMdiChildren();
        g_FailAfter = failAfter;
        g_AllocateBlock = FailingAllocation;
        // The entry is prepared by hand because NewLetterDocument is called directly here.
        LetterDocument* doc = LetterDocumentAt(1);
        memset(doc, 0, sizeof *doc);
        CopyText(doc->title, "Letter2.brl", sizeof doc->title);
        EXPECT_EQ(0, NewLetterDocument(LETTER_KIND_APPLICATION, doc));
        // Put back before the checks, so that they run with a working allocator.
        g_AllocateBlock = GlobalAlloc;
        EXPECT_EQ(childrenBefore, CountMdiChildren());
        ExpectLetterSlotFree(doc);
        EXPECT_EQ(1, FindFreeDocumentSlot() <= 1);
    }
}

TEST_F(LetterDocumentTest, NextUntitledNameTakesTheLowestFreeNumber)
{
    // The lowest missing number is taken, not the one after the highest: with 1 and 3 open the
    // next is 2. Case does not matter, so "LETTER1.BRL" takes up number 1, while names of other
    // patterns or with another extension take up none.
    struct Case {
        std::vector<const char*> open;
        const char* next;
    } cases[] = {
        {{}, "Letter1.brl"},
        {{"Letter1.brl", "Letter3.brl"}, "Letter2.brl"},
        {{"letter2.brl", "LETTER1.BRL"}, "Letter3.brl"},
        {{"Letter1.brl", "Letter2.brl", "Letter3.brl", "Letter4.brl"}, "Letter5.brl"},
        {{"Letter5.brl", "Letter9.brl", "Letters.brl", "note.brl"}, "Letter1.brl"},
        {{"Resume1.brr"}, "Letter1.brl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        for (size_t i = 0; i < c.open.size(); i++)
            ASSERT_TRUE(OpenNewLetter((int)i, 1, c.open[i]));
        char name[16];
        // Filled with 'x' so that a missing terminator would show as trailing characters.
        memset(name, 'x', sizeof name);
        NextUntitledLetterName(name);
        EXPECT_STREQ(c.next, name);
        CloseTestLetters();
    }
}

TEST_F(LetterDocumentTest, NamedLettersAreThoseNotCalledLetterAndADigit)
{
    // A name counts as untitled only if it begins with "Letter" in exactly this case and a digit
    // follows; "Letter0.brl" counts as named. The extension plays no part, and a full path counts
    // as named even when its file is Letter1.brl. Unlike the numbering above, this test minds
    // case.
    struct Case {
        const char* name;
        i16 named;
    } cases[] = {
        {"Letter7.brl", 0}, {"Letter1.brl", 0}, {"Letter9", 0},     {"letter7.brl", 1}, {"Letter0.brl", 1},
        {"LETTER7.brl", 1}, {"Letter", 1},      {"Letterx.brl", 1}, {"C:\\Letter1.brl", 1}, {"", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.named, IsNamedLetter(c.name)) << c.name;
}

// ---- the save question ----

class SaveQuestionTest : public LetterDocumentTest {
protected:
    std::string folder;
    void SetUp() override
    {
        // Overriding SetUp hides the base version, so it has to be called. TearDown is inherited
        // as it is.
        LetterDocumentTest::SetUp();
        folder = ScratchFolder("letterquery");
    }
};

TEST_F(SaveQuestionTest, AnswersOfTheSaveQuestion)
{
    // The cases keep only a pointer into this string, so it has to outlive them and must not be
    // changed.
    std::string named = folder + "\\named.brl";
    // A result of 1 lets the closing go on and 0 keeps the letter. No gives 1 without writing a
    // file. An untitled letter needs a second dialog for its name, and cancelling that one gives 0
    // like Cancel on the question itself.
    struct Case {
        const char* what;
        const char* path;
        i16 modified;
        std::vector<DialogAnswer> answers;
        i16 result;
        size_t dialogs;
        bool saved;
    } cases[] = {
        {"unmodified", named.c_str(), 0, {}, 1, 0, false},
        {"No", named.c_str(), 1, {{IDNO}}, 1, 1, false},
        {"Cancel", named.c_str(), 1, {{IDCANCEL}}, 0, 1, false},
        {"Yes, named", named.c_str(), 1, {{IDYES}}, 1, 1, true},
        {"Yes, untitled, Save As cancelled", "Letter1.brl", 1, {{IDYES}, {IDCANCEL}}, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A file saved by an earlier case would otherwise pass for one saved by this case.
        DeleteFileA(named.c_str());
        LetterDocument* doc = OpenNewLetter(0, 1, c.path);
        ASSERT_TRUE(doc);
        doc->modified = c.modified;
        AnswerDialogs(c.answers);
        EXPECT_EQ(c.result, QuerySaveLetter(doc));
        ASSERT_EQ(c.dialogs, g_DialogDriver.seen.size());
        if (c.dialogs) {
            // The question quotes the path as the letter holds it, folder included.
            EXPECT_EQ(std::string(c.path) + " has changed. Save before closing?", g_DialogDriver.seen[0].text);
        }
        EXPECT_EQ(c.saved, PathExists(named));
        if (c.saved) {
            char caption[600] = "";
            // After the save the window shows the bare file name, not the path that the question
            // named.
            GetWindowTextA(doc->view, caption, sizeof caption);
            EXPECT_STREQ("named.brl", caption);
        }
        CloseTestLetters();
    }
}

TEST_F(SaveQuestionTest, AFailedSaveIsReportedAndTheLetterStays)
{
    LetterDocument* doc = OpenNewLetter(0, 1, (folder + "\\kept.brl").c_str());
    ASSERT_TRUE(doc);
    doc->modified = 1;
    // Reports one byte fewer than asked for, as a full disk might. A short write has to count as a
    // failure, even though no error was raised.
    g_LetterBlockWriter = [](HFILE, const void*, UINT size) -> UINT { return size - 1; };
    // The second answer closes the error box that follows the failed save.
    AnswerDialogs({{IDYES}, {IDOK}});
    EXPECT_EQ(0, QuerySaveLetter(doc));
    ASSERT_EQ(2u, g_DialogDriver.seen.size());
    EXPECT_EQ("Error Saving File", g_DialogDriver.seen[1].text);
    EXPECT_EQ("Quillon Letters", g_DialogDriver.seen[1].caption);
    // The flag must survive the failure, or the next closing would not ask and the changes would
    // be lost.
    EXPECT_EQ(1, doc->modified);
    EXPECT_FALSE(PathExists(folder + "\\kept.brl"));
    EXPECT_TRUE(FilesIn(folder).empty()) << "a temporary file was left";
}

// While letters close in turn the active one may be another: the Save As
// dialog offers the title of the letter being saved.
TEST_F(SaveQuestionTest, SaveAsOffersTheClosingLettersOwnTitle)
{
    ASSERT_TRUE(OpenNewLetter(0, 1, "Letter1.brl"));
    LetterDocument* closing = OpenNewLetter(1, 1, "Letter2.brl");
    ASSERT_TRUE(closing);
    // Makes the other letter the active one, so that a title taken from the active letter would
    // come out as Letter1.brl.
    g_DocumentTable.active = 0;
    closing->modified = 1;
    // The name is given without an extension; the save is expected to add ".brl".
    AnswerDialogs({{IDYES}, {IDOK, folder + "\\chosen"}});
    EXPECT_EQ(1, QuerySaveLetter(closing));
    ASSERT_EQ(2u, g_DialogDriver.seen.size());
    // This is the name the dialog offered when it opened, not the one the answer then entered.
    EXPECT_EQ("Letter2.brl", g_DialogDriver.seen[1].fileName);
    EXPECT_TRUE(PathExists(folder + "\\chosen.brl"));
    EXPECT_STREQ("chosen.brl", closing->title);
    // The active letter was not the one saved, so its title must not change.
    EXPECT_STREQ("Letter1.brl", LetterDocumentAt(0)->title);
}

}  // namespace
