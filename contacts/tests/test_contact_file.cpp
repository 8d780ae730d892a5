// The contact file and the record operations: inserts, deletes and
// duplicates at every position, the reader's refusals and repairs, the
// writer's safe replacement of the old file.
#include "contact_fixture.h"

namespace {

// Each test works on its own doc and scratch folder, but the allocator and writer hooks are
// globals that a test may replace.
class ContactFile : public ::testing::Test {
protected:
    ContactDocument doc = {};
    std::string folder;
    void SetUp() override
    {
        CopyText(g_CaptionBuffer, CONTACT_PROGRAM_TITLE, sizeof g_CaptionBuffer);
        // Several tests expect FilesIn to find exactly one file here, so leftovers from another
        // test would make them fail.
        folder = ScratchFolder("contact-files");
    }
    void TearDown() override
    {
        StopAnsweringDialogs();
        FreeContactFile(&doc);
        // Put back here because a failed ASSERT leaves the test early, and a hook still in place
        // would break the tests that follow.
        g_ContactBlockAllocator = GlobalAlloc;
        g_ContactBlockWriter = WriteContactBlock;
    }
    std::string Path(const char* name) { return folder + "\\" + name; }
    // The reader takes its path from doc.path. This helper always asks for the tag check; the one
    // test that accepts another tag calls ReadContactFile directly.
    i16 Read(const std::string& path)
    {
        CopyText(doc.path, path.c_str(), sizeof doc.path);
        return ReadContactFile(&doc, NULL, CONTACT_READ_CHECK_TAG);
    }
};

TEST_F(ContactFile, InsertsAfterTheCurrentRecordAndStopsAtNinetyNine)
{
    // current counts from 1, and after lists the record numbers with 0 for the new blank one. With
    // five records and current 3 the blank becomes the fourth: 1 2 3 0 4 5.
    struct Case {
        int count;
        i16 current;
        const char* after;
    } cases[] = {
        {5, 5, "1 2 3 4 5 0"},  // after the last: nothing moves
        {5, 1, "1 0 2 3 4 5"},
        {5, 3, "1 2 3 0 4 5"},
        {1, 1, "1 0"},
    };
    for (const Case& c : cases) {
        MakeNumberedDocument(&doc, c.count);
        ASSERT_EQ(1, InsertContactRecord(&doc, c.current));
        EXPECT_EQ(c.after, RecordNumbers(&doc)) << c.count << " at " << c.current;
        EXPECT_EQ(1, doc.modified);
        // The one-based current is also the zero-based slot of the record just after it, which is
        // the new one.
        EXPECT_EQ(1, doc.record[c.current]->inUse);
        // With five records before the insert, slots 0 to 5 are now in use and slot 6 is the first
        // free one.
        EXPECT_EQ(0, doc.record[c.count + 1]->inUse);
    }

    MakeNumberedDocument(&doc, 98);
    ASSERT_EQ(1, InsertContactRecord(&doc, 98));
    EXPECT_EQ(99, doc.header->count);
    // The bytes of all slots are kept, free ones included, so that a refused insert can be shown
    // to move nothing.
    std::string before;
    for (int s = 0; s < CONTACT_SLOTS; s++)
        before.append((const char*)doc.record[s], CONTACT_RECORD_SIZE);
    // The answer has to be ready before the insert, which does not return until its message box is
    // closed.
    AnswerDialogs({{IDOK}});
    // Record 40 is in the middle, so records shifted before the limit was noticed would show in
    // the comparison.
    EXPECT_EQ(0, InsertContactRecord(&doc, 40));
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ("Job Contact limit has been reached", g_DialogDriver.seen[0].text);
    EXPECT_EQ(CONTACT_PROGRAM_TITLE, g_DialogDriver.seen[0].caption);
    std::string after;
    for (int s = 0; s < CONTACT_SLOTS; s++)
        after.append((const char*)doc.record[s], CONTACT_RECORD_SIZE);
    EXPECT_EQ(99, doc.header->count);
    // Compared as a truth value, so a failure does not print two strings of 163548 bytes.
    EXPECT_TRUE(before == after);
}

TEST_F(ContactFile, DeletesAtEveryPositionKeepTheRecordsPacked)
{
    const char* expected[] = {"2 3 4 5", "1 3 4 5", "1 2 4 5", "1 2 3 5", "1 2 3 4"};
    // The document is built afresh for each position, since every delete changes the numbering.
    for (int current = 1; current <= 5; current++) {
        MakeNumberedDocument(&doc, 5);
        DeleteContactRecord(&doc, (i16)current);
        EXPECT_EQ(expected[current - 1], RecordNumbers(&doc)) << current;
        EXPECT_EQ(4, doc.header->count);
        EXPECT_EQ(1, doc.modified);
        for (int s = 0; s < 4; s++)
            EXPECT_EQ(1, doc.record[s]->inUse);
        // Closing the gap leaves the last slot over. It must be marked free and emptied, or the
        // old fifth record would linger there.
        EXPECT_EQ(0, doc.record[4]->inUse);
        EXPECT_EQ(0, ContactFieldText(doc.record[4], 0)[0]);
    }

    // The only record is emptied and stays in use; its reserved field stays.
    MakeNumberedDocument(&doc, 1);
    CopyText(doc.record[0]->reserved, "kept", sizeof doc.record[0]->reserved);
    DeleteContactRecord(&doc, 1);
    EXPECT_EQ(1, doc.header->count);
    EXPECT_EQ(1, doc.record[0]->inUse);
    for (int f = 0; f < CONTACT_VISIBLE_FIELDS; f++)
        EXPECT_EQ(0, ContactFieldText(doc.record[0], f)[0]) << f;
    EXPECT_STREQ("kept", doc.record[0]->reserved);
}

TEST_F(ContactFile, DuplicateCopiesTheNineVisibleFieldsOnly)
{
    MakeNumberedDocument(&doc, 2);
    FillContact(doc.record[0], TestContacts[0]);
    CopyText(doc.record[0]->reserved, "reserved text", sizeof doc.record[0]->reserved);
    // Duplicating takes two steps in this order. The insert opens a blank slot after record 1 and
    // the copy fills it; a copy without the insert would overwrite record 2.
    ASSERT_EQ(1, InsertContactRecord(&doc, 1));
    CopyContactToNext(&doc, 1);
    for (int f = 0; f < CONTACT_VISIBLE_FIELDS; f++)
        EXPECT_STREQ(TestContactField(TestContacts[0], f), ContactFieldText(doc.record[1], f)) << f;
    // The blank record's own reserved field is still empty, because the copy passes it over.
    EXPECT_EQ(0, doc.record[1]->reserved[0]);
    EXPECT_EQ(1, doc.record[1]->inUse);
    // Numbered documents hold "R2 F0" in field 0 of record 2, so this shows that the old second
    // record moved to slot 2 unharmed.
    EXPECT_EQ("R2 F0", std::string(ContactFieldText(doc.record[2], 0)));
}

TEST_F(ContactFile, ANewDocumentSavedAtOnceIsOneEmptyRecord)
{
    CopyText(doc.path, Path("fresh.brd").c_str(), sizeof doc.path);
    ASSERT_EQ(1, NewContactFile(&doc, NULL));
    ASSERT_EQ(1, SaveContactFile(&doc));
    EXPECT_STREQ("fresh.brd", doc.title);
    std::string bytes = ReadWholeFile(Path("fresh.brd"));
    // An 8-byte header and one record of 1652 bytes.
    ASSERT_EQ(1660u, bytes.size());
    // Four 16-bit header fields, low byte first: tag 3, 0, count 1, 0. The length is given because
    // the text holds NULs, at which a plain literal would end.
    EXPECT_EQ(std::string("\3\0\0\0\1\0\0\0", 8), bytes.substr(0, 8));
    // The record opens with its 16-bit inUse flag, which is set even though every field is empty.
    EXPECT_EQ(std::string("\1\0", 2), bytes.substr(8, 2));
    EXPECT_EQ(std::string(1650, '\0'), bytes.substr(10));
    // The file written on the way to the final name must be gone after the save.
    EXPECT_EQ(std::vector<std::string>{"fresh.brd"}, FilesIn(folder));
}

TEST_F(ContactFile, LengthsAndTrailingBytes)
{
    JobContactHeader header = {3, 0, 0, 0};
    std::string record(CONTACT_RECORD_SIZE, '\0');
    // The low byte of the inUse flag.
    record[0] = 1;
    // Trailing bytes that don't fill a record are dropped: 800 bytes after the header still give
    // one empty contact. The limit is 8 + 99 * 1652 = 163556 bytes, and a single byte more has the
    // whole file refused instead of cut.
    struct Case {
        const char* name;
        int records;
        int trailing;
        i16 read;
        i16 count;
    } cases[] = {
        {"header only", 0, 0, 1, 1},        // one empty contact
        {"half a record", 0, 800, 1, 1},
        {"three", 3, 0, 1, 3},
        {"three and 100 bytes", 3, 100, 1, 3},
        {"99", 99, 0, 1, 99},              // 163556 bytes
        {"99 and one byte", 99, 1, 0, 0},  // 163557 bytes
    };
    for (const Case& c : cases) {
        // A file without records still claims one in its header, so that the count agrees with the
        // empty contact expected from it.
        header.count = (i16)(c.records ? c.records : 1);
        std::string bytes((const char*)&header, sizeof header);
        for (int r = 0; r < c.records; r++) {
            std::string numbered = record;
            // Each record carries its own number in company, so the check on the last one shows
            // that the reader kept its place in the file.
            snprintf(&numbered[offsetof(JobContactRecord, company)], 40, "R%d F0", r + 1);
            bytes += numbered;
        }
        bytes += std::string(c.trailing, 'x');
        WriteWholeFile(Path("length.brd"), bytes);
        ASSERT_EQ(c.read, Read(Path("length.brd"))) << c.name;
        if (c.read) {
            EXPECT_EQ(c.count, doc.header->count) << c.name;
            EXPECT_EQ(1, doc.record[c.count - 1]->inUse) << c.name;
            // When every slot is in use there is no following slot to look at.
            if (c.count < CONTACT_SLOTS) {
                EXPECT_EQ(0, doc.record[c.count]->inUse) << c.name;
            }
            // The empty contact made for a file without whole records has no number to compare.
            if (c.records) {
                EXPECT_STREQ(("R" + std::to_string(c.records) + " F0").c_str(),
                             ContactFieldText(doc.record[c.count - 1], 0)) << c.name;
            }
        }
        FreeContactFile(&doc);
    }
}

// The reader refuses these files, keeps no block and leaves no file open.
TEST_F(ContactFile, BadFilesLeaveNoDocumentNoBlockAndNoOpenFile)
{
    JobContactHeader tag7 = {7, 0, 1, 0};
    std::string record(CONTACT_RECORD_SIZE, '\0');
    // Each case is refused with the tag check on. In the last one every header field reads 0x5151,
    // so its tag is wrong too.
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"shorter than the header", std::string("\3\0\0\0\1", 5)},
        {"tag 7", ContactFileBytes(tag7, {record})},
        {"163557 bytes", std::string("\3\0\0\0\1\0\0\0", 8) + std::string(99 * CONTACT_RECORD_SIZE + 1, '\0')},
        {"no NULs", std::string(8 + 2 * CONTACT_RECORD_SIZE, 'Q')},
    };
    // The first run takes what the heap keeps for itself.
    WriteWholeFile(Path("warm.brd"), ContactFileBytes({3, 0, 1, 0}, {record}));
    ASSERT_EQ(1, Read(Path("warm.brd")));
    FreeContactFile(&doc);
    for (const Case& c : cases) {
        WriteWholeFile(Path("bad.brd"), c.bytes);
        // Counted after the file is written and just before the read, so that only what the reader
        // itself keeps can change the number.
        long busy = BusyHeapBlocks();
        // Without this check two failed walks would both give -1 and the comparison below would
        // pass.
        ASSERT_NE(-1, busy) << "the heap cannot be walked";
        EXPECT_EQ(0, Read(Path("bad.brd"))) << c.name;
        EXPECT_EQ(busy, BusyHeapBlocks()) << c.name;
        EXPECT_FALSE(ContactDocumentOpen(&doc)) << c.name;
        EXPECT_EQ((HGLOBAL)0, doc.headerMemory) << c.name;
        for (int s = 0; s < CONTACT_SLOTS; s++)
            ASSERT_EQ((HGLOBAL)0, doc.recordMemory[s]) << c.name << " slot " << s;
        // Opening with share mode 0 fails while any other handle to the file is open, so success
        // shows that the reader closed its own.
        HANDLE alone = CreateFileA(Path("bad.brd").c_str(), GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_EXISTING,
                                   0, NULL);
        EXPECT_NE(INVALID_HANDLE_VALUE, alone) << c.name << ": the file is still open";
        // Closed within the loop, because the next case writes the same file again.
        CloseHandle(alone);
    }
    // Another tag is read when the caller takes any tag.
    WriteWholeFile(Path("bad.brd"), ContactFileBytes(tag7, {record}));
    CopyText(doc.path, Path("bad.brd").c_str(), sizeof doc.path);
    EXPECT_EQ(1, ReadContactFile(&doc, NULL, 0));
    EXPECT_EQ(7, doc.header->tag);
}

// The count and flags of a foreign file are brought into line with the
// records read.
TEST_F(ContactFile, TheCountBecomesTheRecordsRead)
{
    std::string used(CONTACT_RECORD_SIZE, '\0'), free(CONTACT_RECORD_SIZE, '\0');
    used[0] = 1;
    // headerCount is what the file claims and count is what must come out. The number of whole
    // records in the file decides, whether the claim is too low, too high or zero.
    struct Case {
        const char* name;
        i16 headerCount;
        std::vector<std::string> records;
        i16 count;
    } cases[] = {
        {"count 0", 0, {used, used}, 2},
        {"count 100", 100, {used, used, used}, 3},
        {"count above the records", 5, {used, used}, 2},
        {"count below the records", 1, {used, used, used}, 3},
        {"a free record inside the count", 3, {used, free, used}, 3},
    };
    for (const Case& c : cases) {
        WriteWholeFile(Path("count.brd"), ContactFileBytes({3, 0, c.headerCount, 0}, c.records));
        ASSERT_EQ(1, Read(Path("count.brd"))) << c.name;
        EXPECT_EQ(c.count, doc.header->count) << c.name;
        // Slots below the count are flagged in use, even one that the file marked free, and the
        // rest are flagged free. Gaps inside the count would break the packed order.
        for (int s = 0; s < CONTACT_SLOTS; s++)
            ASSERT_EQ(s < c.count ? 1 : 0, doc.record[s]->inUse) << c.name << " slot " << s;
        // What was read is what the next save writes.
        ASSERT_EQ(1, SaveContactFile(&doc)) << c.name;
        // For two records that is 8 + 2 * 1652 = 3312 bytes, whatever count the file claimed
        // before.
        EXPECT_EQ(8u + CONTACT_RECORD_SIZE * c.count, ReadWholeFile(Path("count.brd")).size()) << c.name;
        FreeContactFile(&doc);
    }
}

TEST_F(ContactFile, EveryFieldEndsWithinItsWidth)
{
    // No field has a NUL of its own, so any text that ends does so because the reader cut it.
    std::string record(CONTACT_RECORD_SIZE, 'w');
    record[0] = 1;
    record[1] = 0;
    WriteWholeFile(Path("full.brd"), ContactFileBytes({3, 0, 1, 0}, {record}));
    ASSERT_EQ(1, Read(Path("full.brd")));
    // In the order of ContactFieldText's index, NUL included: company is 50 wide and reads as 49
    // characters, and the log is 1000 wide and reads as 999.
    const u32 widths[CONTACT_VISIBLE_FIELDS] = {50, 100, 100, 100, 100, 50, 50, 50, 1000};
    for (int f = 0; f < CONTACT_VISIBLE_FIELDS; f++)
        EXPECT_EQ(widths[f] - 1, strlen(ContactFieldText(doc.record[0], f))) << f;
}

TEST_F(ContactFile, TitlesAndUntitledNames)
{
    // The title is what follows the last backslash, and a path that ends in one has an empty
    // title.
    struct Case {
        const char* path;
        const char* title;
    } titles[] = {
        {"C:\\Data\\Smith.BRD", "Smith.BRD"},
        {"c:\\data\\smith.brd", "smith.brd"},
        {"smith.brd", "smith.brd"},        // no backslash: its own title
        {"\\smith.brd", "\\smith.brd"},    // only a leading one
        {"C:\\Data\\", ""},
    };
    for (const Case& c : titles) {
        char title[256];
        ContactTitleFromPath(c.path, title, sizeof title);
        EXPECT_STREQ(c.title, title) << c.path;
    }
    // A name counts as untitled when it begins with those eight letters in either case, whatever
    // follows them. A folder in front makes it a named file.
    struct Name {
        const char* name;
        i16 named;
    } names[] = {{"untitled.brd", 0}, {"UNTITLED", 0}, {"Untitled2.brd", 0}, {"untitle.brd", 1},
                 {"c:\\untitled.brd", 1}, {"smith.brd", 1}};
    for (const Name& n : names)
        EXPECT_EQ(n.named, IsNamedContactFile(n.name)) << n.name;
}

TEST_F(ContactFile, SavedRecordsReadBackFieldForField)
{
    MakeNumberedDocument(&doc, 3);
    for (int i = 0; i < 3; i++)
        FillContact(doc.record[i], TestContacts[i]);
    CopyText(doc.path, Path("three.brd").c_str(), sizeof doc.path);
    ASSERT_EQ(1, SaveContactFile(&doc));
    ContactDocument back = {};
    CopyText(back.path, doc.path, sizeof back.path);
    // With CONTACT_READ_KEEP_OPEN the handle stays in fileHandle and the caller has to close it.
    ASSERT_EQ(1, ReadContactFile(&back, NULL, CONTACT_READ_CHECK_TAG | CONTACT_READ_KEEP_OPEN));
    EXPECT_NE(0, back.fileHandle);
    _lclose((HFILE)back.fileHandle);
    EXPECT_EQ(3, back.header->count);
    // Whole records are compared, so the reserved field and the bytes behind each NUL must survive
    // as well.
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(0, memcmp(doc.record[i], back.record[i], CONTACT_RECORD_SIZE)) << i;
    // TearDown frees only the fixture's doc, so this second document is freed here.
    FreeContactFile(&back);
}

TEST_F(ContactFile, AFailedSaveKeepsTheOldFile)
{
    MakeNumberedDocument(&doc, 2);
    CopyText(doc.path, Path("kept.brd").c_str(), sizeof doc.path);
    ASSERT_EQ(1, SaveContactFile(&doc));
    std::string old = ReadWholeFile(Path("kept.brd"));
    // Changes the document, so that a save which reached the old file would alter its bytes.
    FillContact(doc.record[0], TestContacts[1]);

    // A short write of the second record.
    static int writes;
    writes = 0;
    g_ContactBlockWriter = [](HFILE file, const void* block, UINT size) -> UINT {
        // The header is write 1 and the records follow, so write 3 is the second record. It
        // reports 826 of 1652 bytes and the save must give up.
        return ++writes == 3 ? size / 2 : _lwrite(file, (LPCCH)block, size);
    };
    EXPECT_EQ(0, SaveContactFile(&doc));
    EXPECT_TRUE(old == ReadWholeFile(Path("kept.brd")));
    EXPECT_EQ(std::vector<std::string>{"kept.brd"}, FilesIn(folder));
    // The real writer is back, so the next failure can come only from the held file.
    g_ContactBlockWriter = WriteContactBlock;

    // The file held open by another program without sharing.
    HANDLE held = CreateFileA(Path("kept.brd").c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    EXPECT_EQ(0, SaveContactFile(&doc));
    // Closed before the comparison, since the file can't be read back while it is held without
    // sharing.
    CloseHandle(held);
    EXPECT_TRUE(old == ReadWholeFile(Path("kept.brd")));
    EXPECT_EQ(std::vector<std::string>{"kept.brd"}, FilesIn(folder));
}

// The allocator hook is a plain function as well, so its counter and its target are kept outside
// it. Both are set again for each attempt.
int allocations, failAt;
HGLOBAL WINAPI FailingAllocator(UINT flags, SIZE_T size)
{
    // Only call number failAt fails and later ones succeed again, so code that went on after the
    // failure would end up with a partly filled document.
    return ++allocations == failAt ? 0 : GlobalAlloc(flags, size);
}

// A block that cannot be taken part-way frees every block taken before it.
TEST_F(ContactFile, AnAllocationFailurePartWayKeepsNoBlock)
{
    WriteWholeFile(Path("one.brd"), ContactFileBytes({3, 0, 1, 0}, {std::string(CONTACT_RECORD_SIZE, '\0')}));
    g_ContactBlockAllocator = FailingAllocator;
    // Opening fails even at call 100 although one.brd holds a single record, so the number of
    // blocks taken doesn't depend on the records in the file.
    for (int fail : {1, 2, 50, 100}) {
        for (int reading = 0; reading < 2; reading++) {
            allocations = 0;
            failAt = fail;
            long busy = BusyHeapBlocks();
            CopyText(doc.path, reading ? Path("one.brd").c_str() : "untitled.brd", sizeof doc.path);
            i16 result = reading ? ReadContactFile(&doc, NULL, CONTACT_READ_CHECK_TAG) : NewContactFile(&doc, NULL);
            EXPECT_EQ(0, result) << fail << (reading ? " reading" : " new");
            EXPECT_EQ(busy, BusyHeapBlocks()) << fail;
            EXPECT_FALSE(ContactDocumentOpen(&doc));
        }
    }
    g_ContactBlockAllocator = GlobalAlloc;
    // A read that fails for want of memory must have closed its file too.
    HANDLE alone = CreateFileA(Path("one.brd").c_str(), GENERIC_WRITE, 0, NULL, OPEN_EXISTING, 0, NULL);
    EXPECT_NE(INVALID_HANDLE_VALUE, alone);
    CloseHandle(alone);
}

}  // namespace
