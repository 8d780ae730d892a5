// The letter file: sizes, round trips, short tails, refused and hostile
// files, failed saves, the extension, and the Open and Save As dialogs.
#include "letter_fixture.h"

namespace {

// Doubles as the offset of a record: record s begins where a file of s sections would end. With a
// 5810-byte header and 2612-byte records, record 1 starts at 8422 and a three-section file is
// 13646 bytes long.
size_t LetterFileSize(int sections)
{
    return LETTER_HEADER_SIZE + (size_t)LETTER_SECTION_SIZE * sections;
}

// The view words the reader sets: current page, scroll offsets, zoom and the
// selected region.
const size_t ViewWordOffsets[] = {10, 12, 14, 20, 5808};

// Fixture for tests that work on real files in a scratch folder. The block writer and the
// allocator are global function pointers that some tests swap, so they are put back around each
// test.
class LetterFileTest : public ::testing::Test {
protected:
    std::string folder;

    void SetUp() override
    {
        EnsureLetterTestProgram();
        CloseTestLetters();
        folder = ScratchFolder("letterfile");
        g_LetterBlockWriter = WriteFileBlock;
    }
    // Runs even when a failed ASSERT leaves the test body early, so a test that swapped the writer
    // or allocator, or scripted dialog answers, cannot affect the next one.
    void TearDown() override
    {
        StopAnsweringDialogs();
        g_LetterBlockWriter = WriteFileBlock;
        g_AllocateBlock = GlobalAlloc;
        CloseTestLetters();
    }
    std::string In(const std::string& name) { return folder + "\\" + name; }

    LetterDocument* LetterOf(const std::vector<int>& types) { return OpenFilledLetter(types); }

    // Returns the bytes found at doc->path after the save, not at the name passed in, because
    // saving may change the extension in that path. EXPECT is used since ASSERT cannot stand in a
    // function that returns a value.
    std::string SaveAs(LetterDocument* doc, const std::string& name)
    {
        CopyText(doc->path, In(name).c_str(), sizeof doc->path);
        EXPECT_EQ(1, SaveLetterFile(doc)) << name;
        return ReadWholeFile(doc->path);
    }

    // Reads into document slot 0, cleared first so that the path is all the reader is given. A
    // pointer to slot 0 kept from before the call sees the newly loaded letter afterwards. Returns
    // null when the reader refuses the file.
    LetterDocument* Load(const std::string& path)
    {
        LetterDocument* doc = LetterDocumentAt(0);
        memset(doc, 0, sizeof *doc);
        CopyText(doc->path, path.c_str(), sizeof doc->path);
        return LoadLetterFile(doc) ? doc : 0;
    }

    // The bytes of a letter of `records` sections (records past 150 repeat).
    std::string LetterBytes(int records)
    {
        // Every record is a copy of slot 0, so the count is not bound by the slots a letter has.
        // All open letters are closed before returning, so pointers to them must not be used after
        // a call.
        LetterDocument* doc = LetterOf({LETTER_SENDER});
        std::string bytes = LetterHeaderBytes(doc);
        for (int s = 0; s < records; s++)
            bytes += LetterRecordBytes(doc, 0);
        CloseTestLetters();
        return bytes;
    }
};

// ---- sizes and round trips ----

TEST_F(LetterFileTest, FileIsTheHeaderAndOneRecordPerUsedSection)
{
    // No section, one, a few, and the full 150, which is the most a letter file may hold.
    for (int sections : {0, 1, 7, 150}) {
        SCOPED_TRACE(std::to_string(sections) + " sections");
        LetterDocument* doc = LetterOf(std::vector<int>(sections, LETTER_BODY));
        ASSERT_TRUE(doc);
        std::string bytes = SaveAs(doc, "size.brl");
        ASSERT_EQ(LetterFileSize(sections), bytes.size());
        EXPECT_TRUE(bytes.substr(0, LETTER_HEADER_SIZE) == LetterHeaderBytes(doc));
        // Record s is cut out at LetterFileSize(s), so this also proves that records follow slot
        // order with no gap between them.
        for (int s = 0; s < sections; s++)
            ASSERT_TRUE(bytes.substr(LetterFileSize(s), LETTER_SECTION_SIZE) == LetterRecordBytes(doc, s)) << s;
        CloseTestLetters();
    }
    // A literal total pins the sizes themselves: 5810 + 150 * 2612 = 397610. The checks above
    // would still pass if a changed structure moved both sides together.
    EXPECT_EQ(397610u, LetterFileSize(150));
}

TEST_F(LetterFileTest, EveryTypeFieldAndSettingComesBackByteForByte)
{
    // Seventeen sections covering types 1 to 14, with 4 twice and 7 three times, so repeated types
    // must keep their order too.
    std::vector<int> types = {1, 2, 3, 4, 4, 5, 6, 7, 7, 7, 8, 9, 10, 11, 12, 13, 14};
    LetterDocument* original = LetterOf(types);
    ASSERT_TRUE(original);
    SetEveryLetterSetting(original->header);
    std::string first = SaveAs(original, "first.brl");
    ASSERT_EQ(LetterFileSize((int)types.size()), first.size());
    EXPECT_STREQ("first.brl", original->title);

    // From here the comparison is with the saved bytes in first, not with the original document,
    // whose slot may be reused by the load.
    LetterDocument* loaded = Load(In("first.brl"));
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(IsWindow(loaded->view));
    EXPECT_EQ(0, loaded->modified);
    EXPECT_EQ(1, loaded->needsSpellCheck);
    EXPECT_STREQ("first.brl", loaded->title);
    LetterHeader* h = loaded->header;
    // These five words are replaced on loading whatever the file holds, which is why they are left
    // out of the header comparison below.
    EXPECT_EQ((std::vector<int>{0, 1, 1, ZOOM_FULL_PAGE, -1}),
              (std::vector<int>{h->currentPage, h->scrollX, h->scrollY, h->zoomMode, h->selectedRegion}));
    EXPECT_EQ(3, h->pageCount) << "the page count stays until the next layout";
    // 17 / 2 stands for 8.5 inches. Multiplying first keeps the half: at 96 pixels per inch the
    // result is 816, while 96 * (17 / 2) would give 768.
    EXPECT_EQ(g_ScreenLogPixelsX * 17 / 2, loaded->pageWidth);
    std::string header = LetterHeaderBytes(loaded);
    // Puts the stored view words into the copy of the loaded header, so any difference that
    // remains lies in a field the reader should have kept.
    for (size_t offset : ViewWordOffsets)
        header.replace(offset, 2, first, offset, 2);
    EXPECT_TRUE(header == first.substr(0, LETTER_HEADER_SIZE)) << "apart from the view words";
    for (size_t s = 0; s < types.size(); s++)
        ASSERT_TRUE(LetterRecordBytes(loaded, (int)s) == first.substr(LetterFileSize((int)s), LETTER_SECTION_SIZE))
            << "slot " << s;

    // Written again with the view words as stored, the file is the same.
    for (size_t offset : ViewWordOffsets)
        memcpy((char*)loaded->header + offset, first.data() + offset, 2);
    std::string second = SaveAs(loaded, "second.brl");
    EXPECT_TRUE(first == second) << "the second save differs from the first";
}

TEST_F(LetterFileTest, ANewLetterSavedAndReadIsTheSameLetter)
{
    LetterDocument* doc = OpenNewLetter(4, LETTER_KIND_ACCEPT_OFFER, "Letter5.brl");
    ASSERT_TRUE(doc);
    std::string bytes = SaveAs(doc, "new.brl");
    ASSERT_EQ(LetterFileSize(7), bytes.size());
    LetterDocument* loaded = Load(In("new.brl"));
    ASSERT_TRUE(loaded);
    // The whole header is compared here, view words included: a new letter already holds the
    // values that the reader sets.
    EXPECT_TRUE(LetterHeaderBytes(loaded) == LetterHeaderBytes(doc));
    // Goes through every slot, not just the seven written, so unused slots must also look the same
    // after loading as in a new letter.
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        ASSERT_TRUE(LetterRecordBytes(loaded, s) == LetterRecordBytes(doc, s)) << "slot " << s;
}

// Sizes the reader still takes: whole records, at most 150, a shorter tail
// left unread.
TEST_F(LetterFileTest, EdgeSizesOpenWithTheirWholeRecords)
{
    std::string three = LetterBytes(3);
    // The sections column is the number of whole records after the header. One byte short of three
    // is 13645 bytes: 7835 after the header, which is two records of 2612 and 2611 bytes left
    // unread.
    struct Case {
        const char* what;
        std::string bytes;
        int sections;
    } cases[] = {
        {"header only", three.substr(0, LETTER_HEADER_SIZE), 0},
        {"header and 100 bytes", three.substr(0, LETTER_HEADER_SIZE + 100), 0},
        {"three records and 100 bytes", three + std::string(100, 'x'), 3},
        {"one byte short of three", three.substr(0, three.size() - 1), 2},
        {"397610 bytes", LetterBytes(150), 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(In("edge.brl"), c.bytes);
        LetterDocument* doc = Load(In("edge.brl"));
        ASSERT_TRUE(doc);
        EXPECT_TRUE(IsWindow(doc->view));
        EXPECT_EQ(c.sections, (int)LetterSlotTypes(doc).size());
        for (int s = 0; s < c.sections; s++)
            ASSERT_TRUE(LetterRecordBytes(doc, s) == c.bytes.substr(LetterFileSize(s), LETTER_SECTION_SIZE)) << s;
        // Slots past the last record must still have a block and be marked free, since the loop
        // reads through their pointers.
        for (int s = c.sections; s < LETTER_SECTION_SLOTS; s++)
            ASSERT_EQ(LETTER_FREE, doc->section[s]->type) << s;
        CloseTestLetters();
    }
}

// ---- refused and hostile files ----

TEST_F(LetterFileTest, BadFilesAreRefusedWithNoWindowOrBlockLeft)
{
    std::string good = LetterBytes(3);
    // Changes only the second record's type, which is the first word of a record. The first record
    // stays valid, so the reader has to check beyond it. The highest valid type is 14, which makes
    // 15 the nearest refused value.
    auto withType = [&](i16 type) {
        std::string bytes = good;
        SetWord(bytes, LetterFileSize(1), type);
        return bytes;
    };
    // Both are complete, valid letters except for the format word at offset 0, so nothing else can
    // be the cause of the refusal.
    std::string resume = good, zero = good;
    SetWord(resume, 0, 1);
    SetWord(zero, 0, 0);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"one byte", "\2"},
        {"5809 bytes", good.substr(0, LETTER_HEADER_SIZE - 1)},
        {"a resume file", resume},
        {"format word 0", zero},
        {"397611 bytes", LetterBytes(150) + "x"},
        {"type 15", withType(15)},
        {"type -1", withType(-1)},
        {"type 129", withType(129)},
    };
    // Nine cases in three rounds make 27 refused loads. One block lost per load would already pass
    // the limit of 20, which leaves room for a few unrelated allocations. A negative count means
    // no measurement, and the comparison is skipped.
    long heapBefore = BusyHeapBlocks();
    for (int round = 0; round < 3; round++)
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            WriteWholeFile(In("bad.brl"), c.bytes);
            // No answers are scripted because none should be needed: a refused file must not bring
            // up a message, as the check of seen below confirms.
            AnswerDialogs({});
            EXPECT_FALSE(Load(In("bad.brl")));
            ExpectLetterSlotFree(LetterDocumentAt(0));
            EXPECT_EQ(0, CountMdiChildren());
            EXPECT_EQ(0, g_DialogDriver.viewsCreated);
            EXPECT_EQ(0u, g_DialogDriver.seen.size());
        }
    long heapAfter = BusyHeapBlocks();
    if (heapBefore >= 0 && heapAfter >= 0) {
        EXPECT_LT(heapAfter - heapBefore, 20) << "blocks of refused files stay allocated";
    }
    EXPECT_FALSE(Load(In("missing.brl")));
    ExpectLetterSlotFree(LetterDocumentAt(0));
}

// Allocations still allowed to succeed; set before each load.
int g_BlocksLeft;
// Has the signature of GlobalAlloc because it takes its place in g_AllocateBlock. With a count of
// 1 the first call succeeds and the second returns null; the counter then goes below zero, so
// later calls keep failing.
HGLOBAL WINAPI AllocateUntilMemoryRunsOut(UINT flags, SIZE_T size)
{
    if (g_BlocksLeft-- <= 0)
        return 0;
    return GlobalAlloc(flags, size);
}

TEST_F(LetterFileTest, ReadingWithoutMemoryLeavesNoWindowOrBlock)
{
    WriteWholeFile(In("good.brl"), LetterBytes(3));
    // Fails the first allocation, the second, one midway and the one after 150. Even 150 blocks
    // are too few for this three-record file, so loading takes more than one block per possible
    // section.
    for (int blocks : {0, 1, 100, 150}) {
        SCOPED_TRACE(blocks);
        g_BlocksLeft = blocks;
        g_AllocateBlock = AllocateUntilMemoryRunsOut;
        AnswerDialogs({});
        EXPECT_FALSE(Load(In("good.brl")));
        // The real allocator returns before the checks, so they and the next round are not starved
        // of memory.
        g_AllocateBlock = GlobalAlloc;
        ExpectLetterSlotFree(LetterDocumentAt(0));
        EXPECT_EQ(0, g_DialogDriver.viewsCreated);
    }
    // The same file opens once memory is available, which shows that the refusals above came from
    // the allocator and not from the file.
    ASSERT_TRUE(Load(In("good.brl")));
}

// A file whose texts hold no NUL and whose header holds values no letter
// has opens with every text ended inside its field.
TEST_F(LetterFileTest, HostileTextsAndHeaderValuesOpenSafely)
{
    std::string bytes = LetterBytes(2);
    // Fills everything from text to the end of the record, so no text in it has a NUL and an
    // unended one would run on into its neighbour.
    for (int s = 0; s < 2; s++)
        memset(&bytes[LetterFileSize(s) + offsetof(LetterSection, text)], 'n',
               LETTER_SECTION_SIZE - offsetof(LetterSection, text));
    // Covers both font entries whole, their numeric members as well as the face names.
    memset(&bytes[offsetof(LetterHeader, fonts)], 'f', 2 * sizeof(FontEntry));
    memset(&bytes[offsetof(LetterHeader, heading)], 'h', sizeof(((LetterHeader*)0)->heading));
    struct Word {
        size_t offset;
        i16 value;
    } words[] = {
        {offsetof(LetterHeader, letterKind), 99},   {offsetof(LetterHeader, pageCount), -3},
        {offsetof(LetterHeader, currentPage), 900}, {offsetof(LetterHeader, zoomMode), 9},
        {offsetof(LetterHeader, leftMargin), 32767}, {offsetof(LetterHeader, rightMargin), -32768},
        {offsetof(LetterHeader, topMargin), 30000}, {offsetof(LetterHeader, bottomMargin), -5},
        {offsetof(LetterHeader, style), 77},        {offsetof(LetterHeader, selectedRegion), 30000},
    };
    for (const Word& w : words)
        SetWord(bytes, w.offset, w.value);
    // Each round overwrites the page count set in the table above. The values lie on both sides of
    // the accepted range, 51 being the first one above it.
    for (i16 pages : {(i16)-3, (i16)0, (i16)51, (i16)32767}) {
        SCOPED_TRACE(pages);
        SetWord(bytes, offsetof(LetterHeader, pageCount), pages);
        WriteWholeFile(In("hostile.brl"), bytes);
        LetterDocument* doc = Load(In("hostile.brl"));
        ASSERT_TRUE(doc);
        LetterHeader* h = doc->header;
        // A page count out of range becomes 1 and the letter still opens; it is not a reason to
        // refuse the file.
        EXPECT_EQ(1, h->pageCount);
        EXPECT_EQ(0, h->currentPage);
        EXPECT_EQ(ZOOM_FULL_PAGE, h->zoomMode);
        EXPECT_EQ(-1, h->selectedRegion);
        // Each text must lose only its last byte to the NUL. A shorter result would mean lost
        // text, a longer one a text running past its field.
        for (const FontEntry& font : h->fonts)
            EXPECT_EQ(sizeof font.faceName - 1, strlen(font.faceName));
        for (int t = 0; t < LETTER_SECTION_TYPES; t++)
            EXPECT_EQ(49u, strlen(h->heading[t]));
        for (int s = 0; s < 2; s++) {
            LetterSection* section = doc->section[s];
            EXPECT_EQ(1999u, strlen(section->text));
            const char* fields[8] = {section->field1, section->field2, section->field3, section->field4,
                                     section->field5, section->field6, section->field7, section->field8};
            // The first four fields are 100 bytes long and the last four 50, hence 99 and 49
            // characters.
            for (int f = 0; f < 8; f++)
                EXPECT_EQ(f < 4 ? 99u : 49u, strlen(fields[f])) << "field " << f + 1;
        }
        CloseTestLetters();
    }
    // A page count the layout can make is kept.
    SetWord(bytes, offsetof(LetterHeader, pageCount), 50);
    WriteWholeFile(In("hostile.brl"), bytes);
    LetterDocument* doc = Load(In("hostile.brl"));
    ASSERT_TRUE(doc);
    EXPECT_EQ(50, doc->header->pageCount);
}

// Calls the type check directly. It accepts 0 to 14, so a free record with type 0 passes, and a
// negative type must not slip through as a small number.
TEST_F(LetterFileTest, StoredTypesMustBeWithinTheHeadersTables)
{
    LetterDocument* doc = LetterOf({1, 2, 3});
    ASSERT_TRUE(doc);
    struct Case {
        i16 type;
        i16 accepted;
    } cases[] = {{0, 1}, {1, 1}, {14, 1}, {15, 0}, {-1, 0}, {128, 0}, {-32768, 0}, {32767, 0}};
    for (const Case& c : cases) {
        // Only the second record is changed. A count of 3 includes it, while a count of 1 must
        // stop before it and succeed even when its type is bad.
        doc->section[1]->type = c.type;
        EXPECT_EQ(c.accepted, CheckStoredLetterTypes(doc->section, 3)) << c.type;
        EXPECT_EQ(1, CheckStoredLetterTypes(doc->section, 1)) << "records past the count are not read";
    }
}

// ---- saving ----

TEST_F(LetterFileTest, ExtensionIsForcedOnTheFileNameOnly)
{
    // Sized for the limit of the path buffer. "C:\" + 500 + "1234" + ".brl" is 511 characters and
    // fits with its NUL; one character more would need 512, so that path is left as it was.
    std::string longName(500, 'n');
    struct Case {
        std::string path;
        std::string forced;
    } cases[] = {
        {"C:\\x\\note", "C:\\x\\note.brl"},
        {"C:\\x\\note.txt", "C:\\x\\note.brl"},
        {"C:\\x\\note.BRL", "C:\\x\\note.brl"},
        {"C:\\my.docs\\note", "C:\\my.docs\\note.brl"},
        {"C:\\x\\.note", "C:\\x\\.note.brl"},
        {"C:\\x\\a.b.c", "C:\\x\\a.b.brl"},
        {"note.", "note.brl"},
        {"", ""},
        {"C:\\" + longName + "1234.", "C:\\" + longName + "1234.brl"},
        {"C:\\" + longName + "12345", "C:\\" + longName + "12345"},
    };
    LetterDocument* doc = LetterOf({});
    ASSERT_TRUE(doc);
    // Only a dot inside the file name counts as the start of an extension: the one in the folder
    // my.docs and the leading one in .note are kept, and a.b.c loses just its last part. An empty
    // path stays empty.
    for (const Case& c : cases) {
        CopyText(doc->path, c.path.c_str(), sizeof doc->path);
        ForceLetterExtension(doc);
        EXPECT_EQ(c.forced, doc->path) << c.path;
    }
}

TEST_F(LetterFileTest, SavingForcesTheExtensionAndLowerCasesTheTitle)
{
    LetterDocument* doc = LetterOf({LETTER_SENDER});
    ASSERT_TRUE(doc);
    for (const char* name : {"Note", "Note.txt", "NOTE.Brl"}) {
        SCOPED_TRACE(name);
        // All three names end up as note.brl, so the file is deleted first; otherwise the size
        // check could pass on the file from the previous round.
        DeleteFileA(In("note.brl").c_str());
        CopyText(doc->path, In(name).c_str(), sizeof doc->path);
        ASSERT_EQ(1, SaveLetterFile(doc));
        EXPECT_STREQ("note.brl", doc->title);
        EXPECT_EQ(LetterFileSize(1), ReadWholeFile(In("note.brl")).size());
    }
    // A single file means that neither Note.txt nor any working file was left in the folder.
    EXPECT_EQ(1u, FilesIn(folder).size());
    // A path the extension cannot be put on is not written.
    std::string tooLong = In(std::string(511 - folder.size() - 1, 'n'));
    CopyText(doc->path, tooLong.c_str(), sizeof doc->path);
    EXPECT_EQ(0, SaveLetterFile(doc));
    EXPECT_EQ(1u, FilesIn(folder).size());
}

// Blocks that may still be written before the simulated disk is full.
UINT g_WritesLeft;
// Stands in for WriteFileBlock. Returning 0 bytes for a block that is not empty is how a full disk
// shows itself to the saver.
UINT WriteUntilTheDiskIsFull(HFILE file, const void* block, UINT size)
{
    if (g_WritesLeft == 0)
        return 0;
    g_WritesLeft--;
    return WriteFileBlock(file, block, size);
}

TEST_F(LetterFileTest, AFailedSaveKeepsTheOldFile)
{
    LetterDocument* doc = LetterOf({1, 2, 3, 4});
    ASSERT_TRUE(doc);
    std::string old = SaveAs(doc, "kept.brl");
    // Makes the letter in memory differ from the one on disk, so a partly or wholly replaced file
    // would not compare equal to old.
    AddLetterSection(LETTER_BODY, 0, 1, doc);
    // The failure comes at the first, second or fifth block, so both an early stop and one after
    // several good writes are covered.
    for (UINT writes : {0u, 1u, 4u}) {
        SCOPED_TRACE(writes);
        g_WritesLeft = writes;
        g_LetterBlockWriter = WriteUntilTheDiskIsFull;
        EXPECT_EQ(0, SaveLetterFile(doc));
        g_LetterBlockWriter = WriteFileBlock;
        EXPECT_TRUE(ReadWholeFile(In("kept.brl")) == old);
        // The folder must hold the old file alone: a failed save also has to remove whatever it
        // had written so far.
        EXPECT_EQ(std::vector<std::string>{"kept.brl"}, FilesIn(folder));
    }
    CopyText(doc->path, (folder + "\\no such folder\\x.brl").c_str(), sizeof doc->path);
    EXPECT_EQ(0, SaveLetterFile(doc));
}

// ---- the dialogs ----

void ExpectLetterFileDialog(const DialogSeen& seen)
{
    EXPECT_EQ(g_FrameWindow, seen.owner);
    EXPECT_EQ("Quillon Letter  Files (*.brl)", seen.fileType);
    EXPECT_FALSE(seen.readOnlyShown);
}

// Compares folders without regard to case or trailing backslashes, since g_LetterFolder ends in
// one and a dialog may report the folder without it. The arguments are copies because they are
// trimmed here.
bool SameFolder(std::string a, std::string b)
{
    while (!a.empty() && a.back() == '\\')
        a.pop_back();
    while (!b.empty() && b.back() == '\\')
        b.pop_back();
    return _stricmp(a.c_str(), b.c_str()) == 0;
}

TEST_F(LetterFileTest, OpenDialogStartsInTheRememberedFolderAndLowerCasesThePath)
{
    WriteWholeFile(In("Mixed Case.BRL"), LetterBytes(1));
    CopyText(g_LetterFolder, (folder + "\\").c_str(), sizeof g_LetterFolder);
    // A value other than 1, so the check below proves that the dialog sets the help context back
    // to 1. While it is open the context is 26.
    g_HelpContextId = 9;
    char path[512] = "unchanged";
    AnswerDialogs({{IDCANCEL}});
    EXPECT_EQ(0, ChooseLetterToOpen(path));
    EXPECT_STREQ("unchanged", path);
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    const DialogSeen& cancelled = g_DialogDriver.seen[0];
    ExpectLetterFileDialog(cancelled);
    EXPECT_EQ("Select a Quillon Letters file:", cancelled.caption);
    EXPECT_TRUE(SameFolder(folder, cancelled.folder)) << cancelled.folder;
    EXPECT_EQ("", cancelled.fileName);
    EXPECT_EQ(26, cancelled.helpContext);
    EXPECT_EQ(1, g_HelpContextId);

    // Moves the remembered folder away, so finding the scratch folder there afterwards shows that
    // choosing a file updated it.
    CopyText(g_LetterFolder, "userdata", sizeof g_LetterFolder);
    AnswerDialogs({{IDOK, In("Mixed Case.BRL")}});
    ASSERT_EQ(1, ChooseLetterToOpen(path));
    // The folder part is lower-cased as well as the name, so the expected text goes through the
    // same conversion as a whole.
    std::string expected = In("mixed case.brl");
    CharLowerBuffA(&expected[0], (DWORD)expected.size());
    EXPECT_EQ(expected, path);
    std::string remembered = folder + "\\";
    CharLowerBuffA(&remembered[0], (DWORD)remembered.size());
    EXPECT_EQ(remembered, g_LetterFolder);
    // The folder is a global that TearDown does not reset, so the test puts it back itself.
    CopyText(g_LetterFolder, "userdata", sizeof g_LetterFolder);
}

TEST_F(LetterFileTest, SaveAsStartsInUserdataOfferingTheTitle)
{
    LetterDocument* doc = LetterOf({LETTER_SENDER});
    ASSERT_TRUE(doc);
    CopyText(doc->title, "my letter.brl", sizeof doc->title);
    CopyText(doc->path, "my letter.brl", sizeof doc->path);
    AnswerDialogs({{IDCANCEL}});
    EXPECT_EQ(0, ChooseLetterSaveAsName(doc));
    EXPECT_STREQ("my letter.brl", doc->path);
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    const DialogSeen& seen = g_DialogDriver.seen[0];
    ExpectLetterFileDialog(seen);
    EXPECT_EQ("Save Quillon Letter file As:", seen.caption);
    EXPECT_EQ("my letter.brl", seen.fileName);
    EXPECT_TRUE(SameFolder(std::string(g_ProgramFolder) + "\\userdata", seen.folder)) << seen.folder;
    EXPECT_EQ(27, seen.helpContext);
    EXPECT_EQ(1, g_HelpContextId);

    // The chosen name has no extension; it comes back with .brl added and, unlike in the Open
    // dialog, with its capitals kept.
    AnswerDialogs({{IDOK, In("Chosen")}});
    ASSERT_EQ(1, ChooseLetterSaveAsName(doc));
    EXPECT_EQ(In("Chosen.brl"), doc->path);
    EXPECT_EQ(folder + "\\", g_LetterFolder);
    ASSERT_EQ(1, SaveLetterFile(doc));
    EXPECT_TRUE(PathExists(In("Chosen.brl")));
    CopyText(g_LetterFolder, "userdata", sizeof g_LetterFolder);
}

// The writer would replace another file than the one the dialog asked about:
// that replacement is asked first, and No chooses again.
TEST_F(LetterFileTest, ReplacingTheFileTheWriterNamesIsAskedFirst)
{
    WriteWholeFile(In("other.brl"), "old");
    LetterDocument* doc = LetterOf({LETTER_SENDER});
    ASSERT_TRUE(doc);
    // The dialog is given other.txt, which does not exist, but the writer would turn it into
    // other.brl, which does. The script answers the file dialog, then No to the question about
    // other.brl, then cancels the file dialog that opens again.
    AnswerDialogs({{IDOK, In("other.txt")}, {IDNO}, {IDCANCEL}});
    EXPECT_EQ(0, ChooseLetterSaveAsName(doc));
    ASSERT_EQ(3u, g_DialogDriver.seen.size());
    EXPECT_NE(std::string::npos, g_DialogDriver.seen[1].text.find("other.brl already exists."));
    // The second file dialog starts in the folder just chosen, so answering No does not send the
    // user back to the starting folder.
    EXPECT_TRUE(SameFolder(folder, g_DialogDriver.seen[2].folder));
    EXPECT_EQ("old", ReadWholeFile(In("other.brl")));
}

}  // namespace
