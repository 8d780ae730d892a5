// The resume file: sizes, round trips, refused files, failed saves, the
// extension, the file dialogs and the frame's file commands.
#include "file_fixture.h"
#include "file_commands.h"
#include "resource_ids.h"
#include "screen_metrics.h"
#include <stdlib.h>

namespace {

const char OpenError[] = "Error opening specified file.";
const char SaveError[] = "Error Saving File";
const char NoMoreFiles[] = "No more files can be opened.";

// A document outside the table, with its records and no view window.
ResumeDocument* NewLooseDocument()
{
    ResumeDocument* doc = (ResumeDocument*)calloc(1, sizeof(ResumeDocument));
    if (!AllocateDocumentRecords(doc))
        return 0;
    SetNewHeaderDefaults(doc->header);
    doc->header->kind = 1;
    doc->header->resumeType = RESUME_CHRONOLOGICAL;
    doc->header->pageCount = 1;
    doc->header->selectedRegion = -1;
    SetPageSizeForZoom(doc, ZOOM_FULL_PAGE);
    return doc;
}

void DeleteLooseDocument(ResumeDocument* doc)
{
    FreeDocumentMemory(doc);
    free(doc);
}

std::string StoredHeader(ResumeDocument* doc)
{
    return std::string((const char*)doc->header, HEADER_STORED_SIZE);
}

std::string Record(ResumeDocument* doc, int slot)
{
    return std::string((const char*)doc->section[slot], SECTION_RECORD_SIZE);
}

size_t ExpectedFileSize(int sections)
{
    return HEADER_STORED_SIZE + (size_t)SECTION_RECORD_SIZE * sections;
}

bool SameFolder(std::string a, std::string b)
{
    while (!a.empty() && a.back() == '\\')
        a.pop_back();
    while (!b.empty() && b.back() == '\\')
        b.pop_back();
    return _stricmp(a.c_str(), b.c_str()) == 0;
}

// What every resume file dialog shows: owned by the frame, the one file
// type, no read-only box.
void ExpectResumeFileDialog(const DialogSeen& seen)
{
    EXPECT_EQ(g_FrameWindow, seen.owner);
    EXPECT_EQ("Brivant Resume Files (*.brr)", seen.fileType);
    EXPECT_FALSE(seen.readOnlyShown);
}

class ResumeFileTest : public ::testing::Test {
protected:
    std::string folder;

    void SetUp() override
    {
        EnsureFileTestProgram();
        CloseTestDocuments();
        folder = ScratchFolder("filetest");
        g_ResumeBlockWriter = WriteResumeBlock;
    }
    void TearDown() override
    {
        StopAnsweringDialogs();
        g_ResumeBlockWriter = WriteResumeBlock;
        CloseTestDocuments();
    }
    std::string In(const std::string& name) { return folder + "\\" + name; }

    // Saves `doc` to `name` in the scratch folder; the bytes written.
    std::string SaveAs(ResumeDocument* doc, const std::string& name)
    {
        CopyText(doc->path, In(name).c_str(), sizeof doc->path);
        EXPECT_EQ(1, SaveResumeFile(doc)) << name;
        return ReadWholeFile(doc->path);
    }

    // Loads `path` into slot 0 of the table.
    ResumeDocument* Load(const std::string& path, int asUntitled = 0)
    {
        ResumeDocument* doc = ResumeDocumentAt(0);
        CopyText(doc->path, path.c_str(), sizeof doc->path);
        return LoadResumeFile(doc, asUntitled) ? doc : 0;
    }
};

// ---- format and round trips ----

TEST_F(ResumeFileTest, FileSizeIsTheHeaderPlusOneRecordPerUsedSection)
{
    for (int sections : {0, 1, 12, 150}) {
        ResumeDocument* doc = NewLooseDocument();
        for (int i = 0; i < sections; i++)
            AddSection((i16)(i == 0 ? SECTION_NAME : SECTION_CAPABILITIES), 150, 1, doc);
        std::string bytes = SaveAs(doc, "size.brr");
        EXPECT_EQ(ExpectedFileSize(sections), bytes.size()) << sections << " sections";
        EXPECT_EQ(StoredHeader(doc), bytes.substr(0, HEADER_STORED_SIZE));
        DeleteLooseDocument(doc);
    }
    EXPECT_EQ(23124u, ExpectedFileSize(12));
    EXPECT_EQ((size_t)RESUME_FILE_MAX_SIZE, ExpectedFileSize(150));
}

// Two documents between them use every section type visible and hidden (the
// regrouping keeps 15 distinct values apart, so one document cannot hold
// all), every field to its last character, unmarked entries and every
// header setting, the reserved words included.
TEST_F(ResumeFileTest, EveryFieldTypeAndSettingComesBackByteForByte)
{
    std::vector<int> visible = {1, 2, 3, 3, 4, 4, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 135};
    std::vector<int> hidden = {1, 2};
    for (int t = 130; t <= 142; t++)
        hidden.push_back(t);
    struct Case {
        const char* name;
        std::vector<int> types;
        bool full;
    } cases[] = {{"visible", visible, true}, {"hidden", hidden, false}};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResumeDocument* original = NewLooseDocument();
        SetEveryHeaderSetting(original->header);
        AddFilledSections(original, c.types, c.full);
        std::string first = SaveAs(original, "first.brr");
        ASSERT_EQ(ExpectedFileSize((int)c.types.size()), first.size());

        ResumeDocument* loaded = Load(In("first.brr"));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(StoredHeader(original), StoredHeader(loaded));
        for (int s = 0; s < SECTION_SLOTS; s++)
            EXPECT_EQ(Record(original, s), Record(loaded, s)) << "slot " << s;
        EXPECT_EQ(0, loaded->modified);
        EXPECT_EQ(1, loaded->needsSpellCheck);
        EXPECT_STREQ("first.brr", loaded->title);

        std::string second = SaveAs(loaded, "second.brr");
        EXPECT_TRUE(first == second) << "the second save differs from the first";
        DeleteLooseDocument(original);
        CloseTestDocuments();
    }
}

TEST_F(ResumeFileTest, ReadingResetsTheViewStateAndKeepsThePageCount)
{
    ResumeDocument* original = NewLooseDocument();
    AddSection(SECTION_NAME, 150, 1, original);
    ResumeHeader* header = original->header;
    header->zoomMode = ZOOM_50;
    header->currentPage = 2;
    header->pageCount = 4;
    header->scrollX = 40;
    header->scrollY = 55;
    std::string bytes = SaveAs(original, "view.brr");

    ResumeDocument* doc = Load(In("view.brr"));
    ASSERT_TRUE(doc);
    EXPECT_EQ(ZOOM_FULL_PAGE, doc->header->zoomMode);
    EXPECT_EQ(0, doc->header->currentPage);
    EXPECT_EQ(1, doc->header->scrollX);
    EXPECT_EQ(1, doc->header->scrollY);
    EXPECT_EQ(-1, doc->header->selectedRegion);
    EXPECT_EQ(4, doc->header->pageCount);
    EXPECT_EQ(g_ScreenLogPixelsX * 17 / 2, doc->pageWidth);
    EXPECT_EQ(g_ScreenLogPixelsY * 11, doc->pageHeight);
    // Apart from those words the header is as it was stored.
    std::string loaded = StoredHeader(doc);
    for (size_t offset : {10, 12, 14, 20})
        loaded.replace(offset, 2, bytes, offset, 2);
    EXPECT_TRUE(loaded == bytes.substr(0, HEADER_STORED_SIZE));
    DeleteLooseDocument(original);
}

TEST_F(ResumeFileTest, EdgeSizesThatAreStillResumes)
{
    ResumeDocument* header = NewLooseDocument();
    std::string empty = SaveAs(header, "header_only.brr");
    ASSERT_EQ((size_t)HEADER_STORED_SIZE, empty.size());
    ResumeDocument* doc = Load(In("header_only.brr"));
    ASSERT_TRUE(doc);
    EXPECT_EQ(SECTION_FREE, doc->section[0]->type);
    CloseTestDocuments();

    ResumeDocument* full = NewLooseDocument();
    for (int s = 0; s < SECTION_SLOTS; s++)
        AddSection(SECTION_REFERENCES, 0, 0, full);
    std::string largest = SaveAs(full, "largest.brr");
    ASSERT_EQ((size_t)RESUME_FILE_MAX_SIZE, largest.size());
    doc = Load(In("largest.brr"));
    ASSERT_TRUE(doc);
    EXPECT_EQ(SECTION_REFERENCES, doc->section[SECTION_SLOTS - 1]->type);
    DeleteLooseDocument(header);
    DeleteLooseDocument(full);
}

// Every Hall of Fame sample opens through its command under the next
// untitled name, and writing it again gives the sample's bytes.
TEST_F(ResumeFileTest, EverySampleOpensUntitledAndSavesBackByteForByte)
{
    const int commands[10] = {CMD_FAME_1, CMD_FAME_2, CMD_FAME_3, CMD_FAME_4, CMD_FAME_5,
                              CMD_FAME_6, CMD_FAME_7, CMD_FAME_8, CMD_FAME_9, CMD_FAME_10};
    for (int n = 0; n < 10; n++) {
        SCOPED_TRACE("fame" + std::to_string(n + 1));
        char path[512];
        ASSERT_EQ(1, HallOfFamePath(commands[n], path, sizeof path));
        std::string expectedPath = std::string(g_ProgramFolder) + "\\fame\\fame" + std::to_string(n + 1) + ".brr";
        EXPECT_STREQ(expectedPath.c_str(), path);
        std::string sample = ReadWholeFile(path);
        ASSERT_GT(sample.size(), (size_t)HEADER_STORED_SIZE);
        EXPECT_EQ(0u, (sample.size() - HEADER_STORED_SIZE) % SECTION_RECORD_SIZE);

        AnswerDialogs({});
        OpenHallOfFameCommand(commands[n]);
        EXPECT_EQ(0u, g_DialogDriver.seen.size());
        ResumeDocument* doc = ActiveResumeDocument();
        ASSERT_TRUE(doc);
        EXPECT_EQ(1, g_DocumentTable.count);
        EXPECT_STREQ("Resume1.brr", doc->title);
        EXPECT_STREQ("Resume1.brr", doc->path);
        EXPECT_EQ(SECTION_NAME, doc->section[0]->type);
        EXPECT_TRUE(doc->view != NULL);

        EXPECT_TRUE(SaveAs(doc, "copy.brr") == sample);
        CloseTestDocuments();
    }
    char other[512];
    EXPECT_EQ(0, HallOfFamePath(CMD_HELP_CONTEXT, other, sizeof other));
}

// ---- refused files ----

// A well-formed file of a name section and `records` - 1 work history
// entries (records beyond 150 repeat the last one).
std::string ValidFileBytes(int records)
{
    ResumeDocument* doc = NewLooseDocument();
    AddSection(SECTION_NAME, 150, 1, doc);
    for (int i = 1; i < records && i < SECTION_SLOTS; i++)
        AddSection(SECTION_WORK_HISTORY, 150, 1, doc);
    std::string bytes((const char*)doc->header, HEADER_STORED_SIZE);
    for (int s = 0; s < records; s++)
        bytes.append((const char*)doc->section[s < SECTION_SLOTS ? s : SECTION_SLOTS - 1], SECTION_RECORD_SIZE);
    DeleteLooseDocument(doc);
    return bytes;
}

void SetWord(std::string& bytes, size_t offset, i16 value)
{
    bytes[offset] = (char)(value & 0xFF);
    bytes[offset + 1] = (char)((value >> 8) & 0xFF);
}

std::string WithRecordTypes(const std::vector<int>& types)
{
    std::string bytes = ValidFileBytes((int)types.size());
    for (size_t i = 0; i < types.size(); i++)
        SetWord(bytes, HEADER_STORED_SIZE + i * SECTION_RECORD_SIZE, (i16)types[i]);
    return bytes;
}

struct BadFile {
    const char* what;
    std::string bytes;
};

std::vector<BadFile> BadFiles()
{
    std::string good = ValidFileBytes(3);
    std::string letter = good, zeroKind = good;
    SetWord(letter, 0, 2);
    SetWord(zeroKind, 0, 0);
    std::vector<int> sixteen;
    for (int t = 1; t <= 14; t++)
        sixteen.push_back(t);
    sixteen.push_back(129);
    sixteen.push_back(130);
    return {
        {"empty", ""},
        {"one byte", std::string(1, '\1')},
        {"header less one byte", good.substr(0, HEADER_STORED_SIZE - 1)},
        {"letter file kind word", letter},
        {"kind word 0", zeroKind},
        {"247981 bytes", ValidFileBytes(150) + std::string(2401, '\0')},
        {"type 15", WithRecordTypes({1, 15})},
        {"type 127", WithRecordTypes({1, 127})},
        {"type 143", WithRecordTypes({1, 143})},
        {"type -1", WithRecordTypes({1, -1})},
        {"sixteen distinct types", WithRecordTypes(sixteen)},
    };
}

// Files longer than their whole records (a copy cut off, a tail added) open
// with every whole record they hold, at most 150.
TEST_F(ResumeFileTest, FilesWithAShortTailOpenWithTheirWholeRecords)
{
    std::string good = ValidFileBytes(3);
    struct Case {
        const char* what;
        std::string bytes;
        int records;
    } cases[] = {
        {"truncated record", good.substr(0, HEADER_STORED_SIZE + SECTION_RECORD_SIZE * 2 + 700), 2},
        {"cut inside the first record", good.substr(0, HEADER_STORED_SIZE + 1), 0},
        {"one byte short", good.substr(0, good.size() - 1), 2},
        {"151 records", ValidFileBytes(151), 150},
        {"247980 bytes", ValidFileBytes(150) + std::string(2400, '\0'), 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(In("tail.brr"), c.bytes);
        ResumeDocument* doc = Load(In("tail.brr"));
        ASSERT_TRUE(doc);
        EXPECT_TRUE(doc->view != NULL);
        EXPECT_EQ((int)c.records, (int)SlotTypes(doc).size());
        for (int s = 0; s < c.records; s++)
            ASSERT_EQ(c.bytes.substr(HEADER_STORED_SIZE + (size_t)s * SECTION_RECORD_SIZE, SECTION_RECORD_SIZE),
                      Record(doc, s)) << "slot " << s;
        CloseTestDocuments();
    }
    // Every other check still holds for the records read.
    std::string badType = WithRecordTypes({1, 15});
    WriteWholeFile(In("tail.brr"), badType + std::string(1000, '\0'));
    EXPECT_FALSE(Load(In("tail.brr")));
    std::string badKind = good.substr(0, HEADER_STORED_SIZE + 10);
    SetWord(badKind, 0, 2);
    WriteWholeFile(In("tail.brr"), badKind);
    EXPECT_FALSE(Load(In("tail.brr")));
    EXPECT_EQ(-1, StoredRecordCount(HEADER_STORED_SIZE - 1));
    EXPECT_EQ(0, StoredRecordCount(HEADER_STORED_SIZE + SECTION_RECORD_SIZE - 1));
    EXPECT_EQ(150, StoredRecordCount(247980));
    EXPECT_EQ(-1, StoredRecordCount(247981));
}

void ExpectNothingOpened(ResumeDocument* doc)
{
    EXPECT_EQ((HWND)0, doc->view);
    EXPECT_EQ((HGLOBAL)0, doc->headerHandle);
    for (int s = 0; s < SECTION_SLOTS; s++)
        ASSERT_EQ((HGLOBAL)0, doc->sectionHandle[s]) << "slot " << s;
    EXPECT_EQ((HWND)0, GetWindow(g_MdiClient, GW_CHILD));
    EXPECT_EQ(0, g_DialogDriver.viewsCreated);
}

TEST_F(ResumeFileTest, BadFilesAreRefusedWithoutWindowOrMemoryLeft)
{
    std::vector<BadFile> files = BadFiles();
    for (size_t i = 0; i < files.size(); i++)
        WriteWholeFile(In("bad" + std::to_string(i) + ".brr"), files[i].bytes);
    ASSERT_EQ(0, g_DocumentTable.count);

    // The reader: 0, no window made, nothing kept.
    long heapBefore = BusyHeapBlocks();
    for (int round = 0; round < 3; round++)
        for (size_t i = 0; i < files.size(); i++) {
            SCOPED_TRACE(files[i].what);
            AnswerDialogs({});
            ResumeDocument* doc = ResumeDocumentAt(0);
            CopyText(doc->path, In("bad" + std::to_string(i) + ".brr").c_str(), sizeof doc->path);
            EXPECT_EQ(0, LoadResumeFile(doc, 0));
            ExpectNothingOpened(doc);
        }
    long heapAfter = BusyHeapBlocks();
    if (heapBefore >= 0 && heapAfter >= 0) {
        EXPECT_LT(heapAfter - heapBefore, 20) << "records of refused files stay allocated";
    }

    // The Open command (a file dialog costs seconds, so two of the files):
    // the dialog, then the message; nothing opens.
    for (size_t i : {(size_t)3, files.size() - 1}) {
        SCOPED_TRACE(files[i].what);
        AnswerDialogs({{IDOK, In("bad" + std::to_string(i) + ".brr")}, {IDOK}});
        OpenResumeCommand();
        ASSERT_EQ(2u, g_DialogDriver.seen.size());
        EXPECT_EQ("Select a resume file:", g_DialogDriver.seen[0].caption);
        EXPECT_EQ(OpenError, g_DialogDriver.seen[1].text);
        EXPECT_EQ(0, g_DocumentTable.count);
        EXPECT_EQ(-1, g_DocumentTable.active);
        ExpectNothingOpened(ResumeDocumentAt(0));
    }

    // A missing file gives the same answer as a bad one.
    ResumeDocument* doc = ResumeDocumentAt(0);
    CopyText(doc->path, In("missing.brr").c_str(), sizeof doc->path);
    EXPECT_EQ(0, LoadResumeFile(doc, 0));
}

TEST_F(ResumeFileTest, StoredSectionTypesWithinTheLimits)
{
    ResumeDocument* doc = NewLooseDocument();
    struct Case {
        std::vector<int> types;
        i16 accepted;
    } cases[] = {
        {{0, 1, 14, 128, 142}, 1},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 135, 135, 1}, 1},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 135, 136}, 0},
        {{15}, 0},
        {{127}, 0},
        {{143}, 0},
        {{-128}, 0},
    };
    for (const Case& c : cases) {
        for (size_t i = 0; i < c.types.size(); i++)
            doc->section[i]->type = (i16)c.types[i];
        EXPECT_EQ(c.accepted, CheckStoredSectionTypes(doc->section, (int)c.types.size()))
            << testing::PrintToString(c.types);
    }
    DeleteLooseDocument(doc);
}

// ---- saving ----

int g_WriteBudget;

// Writes until the budget is spent, then comes up short, as a full disk does.
UINT WriteUntilTheDiskIsFull(HFILE file, const void* block, UINT size)
{
    UINT take = size < (UINT)g_WriteBudget ? size : (UINT)g_WriteBudget;
    g_WriteBudget -= (int)take;
    return take ? _lwrite(file, (LPCCH)block, take) : 0;
}

TEST_F(ResumeFileTest, AFailedSaveKeepsTheOldFile)
{
    ResumeDocument* doc = NewLooseDocument();
    AddFilledSections(doc, {1, 2, 4, 4, 3}, false);
    std::string old = SaveAs(doc, "kept.brr");
    CopyText(doc->section[1]->text, "a changed job target", sizeof doc->section[1]->text);

    // Full disk: the header goes out, the second record does not.
    for (int budget : {0, 100, HEADER_STORED_SIZE + SECTION_RECORD_SIZE + 10}) {
        g_WriteBudget = budget;
        g_ResumeBlockWriter = WriteUntilTheDiskIsFull;
        EXPECT_EQ(0, SaveResumeFile(doc)) << budget;
        g_ResumeBlockWriter = WriteResumeBlock;
        EXPECT_TRUE(ReadWholeFile(In("kept.brr")) == old) << "old file damaged, budget " << budget;
        EXPECT_EQ(std::vector<std::string>{"kept.brr"}, FilesIn(folder));
    }

    // The old file held open without sharing by another program.
    HANDLE lock = CreateFileA(In("kept.brr").c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, lock);
    EXPECT_EQ(0, SaveResumeFile(doc));
    CloseHandle(lock);
    EXPECT_TRUE(ReadWholeFile(In("kept.brr")) == old);
    EXPECT_EQ(std::vector<std::string>{"kept.brr"}, FilesIn(folder));

    // A folder that does not exist.
    CopyText(doc->path, In("no such folder\\x.brr").c_str(), sizeof doc->path);
    EXPECT_EQ(0, SaveResumeFile(doc));
    EXPECT_FALSE(PathExists(In("no such folder")));

    // Once the disk has room again the new contents replace the old.
    CopyText(doc->path, In("kept.brr").c_str(), sizeof doc->path);
    EXPECT_EQ(1, SaveResumeFile(doc));
    std::string now = ReadWholeFile(In("kept.brr"));
    EXPECT_EQ(old.size(), now.size());
    EXPECT_NE(std::string::npos, now.find("a changed job target"));
    DeleteLooseDocument(doc);
}

TEST_F(ResumeFileTest, SaveCommandReportsAFailedWriteAndKeepsTheDocumentModified)
{
    std::string path = In("named.brr");
    WriteWholeFile(path, ValidFileBytes(2));
    std::string old = ReadWholeFile(path);
    ResumeDocument* doc = Load(path);
    ASSERT_TRUE(doc);
    g_DocumentTable.active = 0;
    g_DocumentTable.count = 1;
    doc->modified = 1;

    g_WriteBudget = HEADER_STORED_SIZE + 5;
    g_ResumeBlockWriter = WriteUntilTheDiskIsFull;
    AnswerDialogs({{IDOK}});
    SaveCommand(doc);
    g_ResumeBlockWriter = WriteResumeBlock;
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ(SaveError, g_DialogDriver.seen[0].text);
    EXPECT_EQ(1, doc->modified);
    EXPECT_TRUE(ReadWholeFile(path) == old);

    AnswerDialogs({});
    SaveCommand(doc);
    EXPECT_EQ(0u, g_DialogDriver.seen.size());
    EXPECT_EQ(0, doc->modified);
}

struct ExtensionCase {
    std::string path;
    std::string forced;
};

TEST_F(ResumeFileTest, ExtensionIsForcedInTheFileNameOnly)
{
    std::string longName = "C:\\" + std::string(504, 'a');  // 507 characters
    std::string tooLong = "C:\\" + std::string(507, 'a');   // 510 characters
    std::string lateDot = "C:\\" + std::string(505, 'a') + ".x";
    ExtensionCase cases[] = {
        {"C:\\cv\\Mine", "C:\\cv\\Mine.brr"},
        {"C:\\cv\\Mine.txt", "C:\\cv\\Mine.brr"},
        {"C:\\cv\\Mine.BRR", "C:\\cv\\Mine.brr"},
        {"C:\\my.cv\\Mine", "C:\\my.cv\\Mine.brr"},
        {"..\\cv\\Mine", "..\\cv\\Mine.brr"},
        {"C:/my.cv/Mine", "C:/my.cv/Mine.brr"},
        {"Mine.", "Mine.brr"},
        {"a.b.c", "a.b.brr"},
        {"C:\\cv\\.profile", "C:\\cv\\.profile.brr"},
        {"", ""},
        {longName, longName + ".brr"},
        {tooLong, tooLong},
        {lateDot, lateDot},
    };
    ResumeDocument* doc = (ResumeDocument*)calloc(1, sizeof(ResumeDocument));
    for (const ExtensionCase& c : cases) {
        CopyText(doc->path, c.path.c_str(), sizeof doc->path);
        CopyText(doc->title, "sentinel", sizeof doc->title);
        ForceResumeExtension(doc);
        EXPECT_EQ(c.forced, std::string(doc->path)) << c.path.substr(0, 40);
        EXPECT_STREQ("sentinel", doc->title);
    }
    free(doc);
}

TEST_F(ResumeFileTest, SavingForcesTheExtensionAndLowerCasesTheTitle)
{
    CreateDirectoryA(In("my.cv").c_str(), NULL);
    ResumeDocument* doc = NewLooseDocument();
    AddSection(SECTION_NAME, 150, 1, doc);
    struct Case {
        std::string path, written, title;
    } cases[] = {
        {In("Mine"), In("Mine.brr"), "mine.brr"},
        {In("Other.TXT"), In("Other.brr"), "other.brr"},
        {In("my.cv\\Inner"), In("my.cv\\Inner.brr"), "inner.brr"},
    };
    for (const Case& c : cases) {
        CopyText(doc->path, c.path.c_str(), sizeof doc->path);
        EXPECT_EQ(1, SaveResumeFile(doc)) << c.path;
        EXPECT_EQ(c.written, std::string(doc->path));
        EXPECT_EQ(c.title, std::string(doc->title));
        EXPECT_TRUE(PathExists(c.written)) << c.written;
    }
    // A path the extension cannot be added to is not written, and the title
    // still names its file part.
    std::string tooLong = In(std::string(510 - folder.size() - 1, 'B'));
    CopyText(doc->path, tooLong.c_str(), sizeof doc->path);
    EXPECT_EQ(0, SaveResumeFile(doc));
    EXPECT_EQ(tooLong, std::string(doc->path));
    EXPECT_EQ(std::string(510 - folder.size() - 1, 'b'), std::string(doc->title));
    DeleteLooseDocument(doc);
}

// ---- dialogs and commands ----

TEST_F(ResumeFileTest, OpenDialogStartsInUserdataAndReturnsTheLowerCasedPath)
{
    std::string userdata = std::string(g_ProgramFolder) + "\\userdata";
    CreateDirectoryA(userdata.c_str(), NULL);
    WriteWholeFile(In("Picked.BRR"), ValidFileBytes(2));

    char path[512] = "unchanged";
    AnswerDialogs({{IDCANCEL}});
    EXPECT_EQ(0, ChooseResumeToOpen(path));
    EXPECT_STREQ("unchanged", path);
    EXPECT_EQ(5, g_HelpContextId);

    AnswerDialogs({{IDOK, In("Picked.BRR")}});
    ASSERT_EQ(1, ChooseResumeToOpen(path));
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    const DialogSeen& seen = g_DialogDriver.seen[0];
    EXPECT_EQ("Select a resume file:", seen.caption);
    EXPECT_TRUE(SameFolder(userdata, seen.folder)) << seen.folder;
    EXPECT_EQ("", seen.fileName);
    ExpectResumeFileDialog(seen);
    EXPECT_EQ(26, seen.helpContext);
    EXPECT_EQ(5, g_HelpContextId);
    std::string lower = In("Picked.BRR");
    CharLowerBuffA(&lower[0], (DWORD)lower.size());
    EXPECT_EQ(lower, std::string(path));
    std::string remembered = folder + "\\";
    CharLowerBuffA(&remembered[0], (DWORD)remembered.size());
    EXPECT_EQ(remembered, std::string(g_RememberedFolder));
}

TEST_F(ResumeFileTest, SaveAsNamesTheFileWritesItAndCaptionsTheView)
{
    std::string path = In("start.brr");
    WriteWholeFile(path, ValidFileBytes(3));
    ResumeDocument* doc = Load(path, 1);
    ASSERT_TRUE(doc);
    g_DocumentTable.active = 0;
    g_DocumentTable.count = 1;
    doc->modified = 1;

    // Save on an untitled document asks for a name; cancelling writes nothing.
    AnswerDialogs({{IDCANCEL}});
    SaveCommand(doc);
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ("Save Brivant Resume file As:", g_DialogDriver.seen[0].caption);
    EXPECT_EQ("Resume1.brr", g_DialogDriver.seen[0].fileName);
    EXPECT_EQ(27, g_DialogDriver.seen[0].helpContext);
    ExpectResumeFileDialog(g_DialogDriver.seen[0]);
    EXPECT_TRUE(SameFolder(std::string(g_ProgramFolder) + "\\userdata", g_DialogDriver.seen[0].folder));
    EXPECT_EQ(1, doc->modified);
    EXPECT_STREQ("Resume1.brr", doc->path);

    AnswerDialogs({{IDOK, In("My Resume")}});
    SaveAsCommand(doc);
    EXPECT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ(In("My Resume.brr"), std::string(doc->path));
    EXPECT_STREQ("my resume.brr", doc->title);
    EXPECT_EQ(0, doc->modified);
    char caption[600] = "";
    GetWindowTextA(doc->view, caption, sizeof caption);
    EXPECT_STREQ("my resume.brr", caption);
    EXPECT_EQ(ExpectedFileSize(3), ReadWholeFile(In("My Resume.brr")).size());
    EXPECT_EQ(folder + "\\", std::string(g_RememberedFolder));

    // Named now: Save writes without asking.
    doc->modified = 1;
    AnswerDialogs({});
    SaveCommand(doc);
    EXPECT_EQ(0u, g_DialogDriver.seen.size());
    EXPECT_EQ(0, doc->modified);

    // Save As onto an existing file asks before replacing it.
    doc->modified = 1;
    AnswerDialogs({{IDOK, In("My Resume.brr")}, {IDYES}});
    SaveAsCommand(doc);
    ASSERT_EQ(2u, g_DialogDriver.seen.size());
    EXPECT_NE(std::string::npos, g_DialogDriver.seen[1].text.find("already exists"))
        << g_DialogDriver.seen[1].text;
    EXPECT_EQ(0, doc->modified);
}

// ---- the file the writer replaces ----

// The ways a name is chosen for an untitled resume: Save As, Save, and Yes
// to the save question when its window closes.
struct SaveRoute {
    const char* name;
    std::vector<DialogAnswer> before;  // answers ahead of the Save As dialog
    void (*run)(ResumeDocument* doc);
};

const SaveRoute SaveRoutes[] = {
    {"Save As", {}, [](ResumeDocument* doc) { SaveAsCommand(doc); }},
    {"Save", {}, [](ResumeDocument* doc) { SaveCommand(doc); }},
    {"closing", {{IDYES}}, [](ResumeDocument* doc) { SendMessageA(doc->view, WM_CLOSE, 0, 0); }},
};

std::vector<DialogAnswer> Then(std::vector<DialogAnswer> answers, const std::vector<DialogAnswer>& more)
{
    answers.insert(answers.end(), more.begin(), more.end());
    return answers;
}

// A typed name the writer turns into an existing resume's name is asked
// about before anything is written; No brings the dialog back.
TEST_F(ResumeFileTest, ReplacingTheFileTheWriterNamesIsAskedFirst)
{
    WriteWholeFile(In("start.brr"), ValidFileBytes(3));
    std::string precious = In("Precious.brr");
    std::string question = precious + " already exists.\nDo you want to replace it?";
    for (const SaveRoute& route : SaveRoutes) {
        SCOPED_TRACE(route.name);
        size_t first = route.before.size();  // index of the Save As dialog among those seen
        for (const char* typed : {"Precious.txt", "Precious."}) {
            SCOPED_TRACE(typed);
            WriteWholeFile(precious, ValidFileBytes(2));
            std::string old = ReadWholeFile(precious);

            // No, then Cancel in the dialog that comes back: nothing is written.
            ResumeDocument* doc = Load(In("start.brr"), 1);
            ASSERT_TRUE(doc);
            g_DocumentTable.active = 0;
            g_DocumentTable.count = 1;
            doc->modified = 1;
            AnswerDialogs(Then(route.before, {{IDOK, In(typed)}, {IDNO}, {IDCANCEL}}));
            route.run(doc);
            ASSERT_EQ(first + 3, g_DialogDriver.seen.size());
            EXPECT_EQ(question, g_DialogDriver.seen[first + 1].text);
            EXPECT_EQ("Save Brivant Resume file As:", g_DialogDriver.seen[first + 2].caption);
            EXPECT_TRUE(SameFolder(folder, g_DialogDriver.seen[first + 2].folder));
            EXPECT_EQ(typed, g_DialogDriver.seen[first + 2].fileName);
            EXPECT_TRUE(ReadWholeFile(precious) == old);
            EXPECT_TRUE(IsWindow(doc->view));
            EXPECT_EQ(1, doc->modified);
            EXPECT_EQ(0, IsNamedDocument(doc->path));

            // Yes: the resume replaces it.
            AnswerDialogs(Then(route.before, {{IDOK, In(typed)}, {IDYES}}));
            route.run(doc);
            ASSERT_EQ(first + 2, g_DialogDriver.seen.size());
            EXPECT_EQ(question, g_DialogDriver.seen[first + 1].text);
            EXPECT_EQ(ExpectedFileSize(3), ReadWholeFile(precious).size());
            CloseTestDocuments();
        }

        // A bare name gets the default extension, and the dialog's own
        // question covers the file it names.
        WriteWholeFile(precious, ValidFileBytes(2));
        ResumeDocument* doc = Load(In("start.brr"), 1);
        ASSERT_TRUE(doc);
        g_DocumentTable.active = 0;
        g_DocumentTable.count = 1;
        doc->modified = 1;
        AnswerDialogs(Then(route.before, {{IDOK, In("Precious")}, {IDYES}}));
        route.run(doc);
        ASSERT_EQ(first + 2, g_DialogDriver.seen.size());
        EXPECT_NE(std::string::npos, g_DialogDriver.seen[first + 1].text.find("already exists"));
        EXPECT_EQ(ExpectedFileSize(3), ReadWholeFile(precious).size());
        CloseTestDocuments();
    }
}

// Yes to the save question of an untitled or a named resume.
TEST_F(ResumeFileTest, SaveQuestionYesSavesBeforeTheWindowCloses)
{
    WriteWholeFile(In("start.brr"), ValidFileBytes(3));
    std::string question = "Resume1.brr has changed. Save before closing?";
    // Untitled: the Save As dialog names it, and it is written.
    ResumeDocument* doc = Load(In("start.brr"), 1);
    ASSERT_TRUE(doc);
    doc->modified = 1;
    AnswerDialogs({{IDYES}, {IDOK, In("Closing")}});
    HWND view = doc->view;
    EXPECT_EQ(1, SendMessageA(view, WM_CLOSE, 0, 0));
    ASSERT_EQ(2u, g_DialogDriver.seen.size());
    EXPECT_EQ(question, g_DialogDriver.seen[0].text);
    EXPECT_EQ("Save Brivant Resume file As:", g_DialogDriver.seen[1].caption);
    EXPECT_EQ("Resume1.brr", g_DialogDriver.seen[1].fileName);
    EXPECT_FALSE(IsWindow(view));
    EXPECT_EQ(ExpectedFileSize(3), ReadWholeFile(In("Closing.brr")).size());

    // Cancelling the Save As dialog keeps the window and writes nothing.
    doc = Load(In("start.brr"), 1);
    ASSERT_TRUE(doc);
    doc->modified = 1;
    AnswerDialogs({{IDYES}, {IDCANCEL}});
    EXPECT_EQ(0, SendMessageA(doc->view, WM_CLOSE, 0, 0));
    EXPECT_EQ(2u, g_DialogDriver.seen.size());
    EXPECT_TRUE(IsWindow(doc->view));
    EXPECT_EQ(1, doc->modified);
    EXPECT_STREQ("Resume1.brr", doc->path);
    EXPECT_FALSE(PathExists(In("Resume1.brr")));
    CloseTestDocuments();

    // A named resume whose write fails: "Error Saving File", the window
    // stays, still modified, the old file as it was.
    doc = Load(In("start.brr"));
    ASSERT_TRUE(doc);
    doc->modified = 1;
    std::string old = ReadWholeFile(In("start.brr"));
    g_WriteBudget = HEADER_STORED_SIZE + 5;
    g_ResumeBlockWriter = WriteUntilTheDiskIsFull;
    AnswerDialogs({{IDYES}, {IDOK}});
    EXPECT_EQ(0, SendMessageA(doc->view, WM_CLOSE, 0, 0));
    g_ResumeBlockWriter = WriteResumeBlock;
    ASSERT_EQ(2u, g_DialogDriver.seen.size());
    EXPECT_EQ(In("start.brr") + " has changed. Save before closing?", g_DialogDriver.seen[0].text);
    EXPECT_EQ(SaveError, g_DialogDriver.seen[1].text);
    EXPECT_TRUE(IsWindow(doc->view));
    EXPECT_EQ(1, doc->modified);
    EXPECT_TRUE(ReadWholeFile(In("start.brr")) == old);
}

// Long paths: a resume is opened, saved back and saved anew at any length
// the system takes, the temporary file beside it included.
TEST_F(ResumeFileTest, LongPathsOpenAndSave)
{
    for (size_t length : {127, 128, 200, 259}) {
        SCOPED_TRACE(length);
        // Nested folders of at most 100 characters each, down to a file
        // name of 12 characters ("x...x.brr").
        std::string path = folder;
        while (path.size() + 1 + 12 < length) {
            size_t part = std::min<size_t>(100, length - path.size() - 1 - 12 - 1);
            if (part == 0)
                break;
            path += "\\" + std::string(part, 'd');
            ASSERT_TRUE(CreateDirectoryA(path.c_str(), NULL) || GetLastError() == ERROR_ALREADY_EXISTS);
        }
        path += "\\" + std::string(length - path.size() - 1 - 4, 'f') + ".brr";
        ASSERT_EQ(length, path.size());
        WriteWholeFile(path, ValidFileBytes(4));

        ResumeDocument* doc = Load(path);
        ASSERT_TRUE(doc) << "opening";
        EXPECT_EQ(4u, SlotTypes(doc).size());
        CopyText(doc->section[1]->text, "saved at length", sizeof doc->section[1]->text);
        EXPECT_EQ(1, SaveResumeFile(doc)) << "saving back";
        EXPECT_NE(std::string::npos, ReadWholeFile(path).find("saved at length"));
        std::string folderOfPath = path.substr(0, path.rfind('\\'));
        EXPECT_EQ(1u, FilesIn(folderOfPath).size()) << "a temporary file was left";

        // Saved anew beside it under a name of the same length.
        std::string other = path;
        other[other.size() - 5] = 'g';
        CopyText(doc->path, other.c_str(), sizeof doc->path);
        EXPECT_EQ(1, SaveResumeFile(doc)) << "saving anew";
        EXPECT_TRUE(ReadWholeFile(other) == ReadWholeFile(path));
        EXPECT_EQ(1, FileExists(other.c_str()));
        CloseTestDocuments();
        DeleteFileA(other.c_str());
        DeleteFileA(path.c_str());
    }
}

TEST_F(ResumeFileTest, OpenCommandsWithFiveDocumentsOpenShowNoDialog)
{
    AnswerDialogs({});
    for (int i = 0; i < DOCUMENT_SLOTS; i++)
        OpenHallOfFameCommand(CMD_FAME_1 + i);
    EXPECT_EQ(0u, g_DialogDriver.seen.size());
    EXPECT_EQ(DOCUMENT_SLOTS, g_DocumentTable.count);
    EXPECT_EQ(4, g_DocumentTable.active);
    for (int i = 0; i < DOCUMENT_SLOTS; i++)
        EXPECT_EQ("Resume" + std::to_string(i + 1) + ".brr", std::string(ResumeDocumentAt(i)->title));

    // (Open Samples takes the same free-slot path as these two.)
    AnswerDialogs({{IDOK}, {IDOK}});
    OpenResumeCommand();
    OpenHallOfFameCommand(CMD_FAME_3);
    ASSERT_EQ(2u, g_DialogDriver.seen.size());
    for (const DialogSeen& seen : g_DialogDriver.seen)
        EXPECT_EQ(NoMoreFiles, seen.text);
    EXPECT_EQ(DOCUMENT_SLOTS, g_DocumentTable.count);
}

TEST_F(ResumeFileTest, SamplesFolderIsOnTheCdOrElseOnTheProgramDrive)
{
    char savedCd[512], savedProgram[1024];
    CopyText(savedCd, g_CdHelpFolder, sizeof savedCd);
    CopyText(savedProgram, g_ProgramFolder, sizeof savedProgram);
    char out[16];

    CopyText(g_CdHelpFolder, "E:\\brvideo", sizeof g_CdHelpFolder);
    GetSamplesFolder(out, sizeof out);
    EXPECT_STREQ("E:\\Samples", out);
    g_CdHelpFolder[0] = 0;
    CopyText(g_ProgramFolder, "D:\\Brivant", sizeof g_ProgramFolder);
    GetSamplesFolder(out, sizeof out);
    EXPECT_STREQ("D:\\Samples", out);
    CopyText(g_ProgramFolder, "\\\\server\\share", sizeof g_ProgramFolder);
    GetSamplesFolder(out, sizeof out);
    EXPECT_STREQ("C:\\Samples", out);

    CopyText(g_CdHelpFolder, savedCd, sizeof g_CdHelpFolder);
    CopyText(g_ProgramFolder, savedProgram, sizeof g_ProgramFolder);
}

TEST_F(ResumeFileTest, OpenSamplesOpensTheChosenFileUntitled)
{
    std::string path = In("Sample.brr");
    WriteWholeFile(path, ValidFileBytes(4));
    AnswerDialogs({{IDOK, path}});
    OpenSamplesCommand();
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ("Select a resume file:", g_DialogDriver.seen[0].caption);
    ExpectResumeFileDialog(g_DialogDriver.seen[0]);
    EXPECT_EQ(26, g_DialogDriver.seen[0].helpContext);
    ResumeDocument* doc = ActiveResumeDocument();
    ASSERT_TRUE(doc);
    EXPECT_STREQ("Resume1.brr", doc->title);
    EXPECT_EQ(0, IsNamedDocument(doc->path));
    EXPECT_EQ(SECTION_WORK_HISTORY, doc->section[3]->type);
}

TEST(FileHelpers, OpenForReadAndFileExists)
{
    std::string folder = ScratchFolder("filetest");
    std::string path = folder + "\\exists.txt";
    WriteWholeFile(path, "abc");
    i16 handle = -1;
    ASSERT_EQ(1, OpenForRead(path.c_str(), &handle));
    char bytes[4] = "";
    EXPECT_EQ(3u, _lread((HFILE)handle, bytes, 3));
    _lclose((HFILE)handle);
    EXPECT_EQ(1, FileExists(path.c_str()));
    EXPECT_EQ(0, FileExists((folder + "\\absent.txt").c_str()));
    handle = 77;
    EXPECT_EQ(0, OpenForRead((folder + "\\absent.txt").c_str(), &handle));
    EXPECT_EQ(77, handle);
}

}  // namespace
