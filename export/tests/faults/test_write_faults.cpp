// A write that fails or comes up short, in each library built from its own
// sources with the file writer replaced, for a resume and a letter: the
// export gives 0, the file that was there stays whole, no temporary file is
// left, and the slot is put back.
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <string>
#include "export_writer.h"
#include "export_entry.h"

namespace {

// Runs each library's entry point with its block writer swapped for one that comes up short after
// a chosen number of writes. SetUp puts a known old file at the target and rebuilds a long resume
// and a long letter in static memory. ExportWithFailureAfter installs the writer, exports and puts
// the real writer back; the tests then compare the target's bytes, look for temporary files and
// check the slot's fields.
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

int WritesBeforeFailure;  // writes that go through before one comes up short
int Writes;

// The count before the increment is compared: with WritesBeforeFailure at 1, the first call
// writes, and the second and every later one fail. Writes counts the failing call too, so Writes >
// WritesBeforeFailure afterwards proves that a failure was reached.
UINT FailingWriter(HFILE file, const void* block, UINT size)
{
    if (Writes++ < WritesBeforeFailure)
        return _lwrite(file, (LPCCH)block, size);
    // Nothing is written here; the shorter count alone reports the failure.
    return size / 2;
}

// The document's pointers lead into the struct itself, so a copy would still point at the
// original's header and sections.
struct Blocks {
    ResumeDocument doc;
    char header[HEADER_BLOCK_SIZE];
    char sections[SECTION_SLOTS][SECTION_RECORD_SIZE];
};

// A resume of 150 long entries (far more than one buffer of output).
void MakeLongResume(Blocks* b, HWND view)
{
    memset(b, 0, sizeof *b);
    ResumeDocument* doc = &b->doc;
    doc->header = (ResumeHeader*)b->header;
    for (int s = 0; s < SECTION_SLOTS; s++)
        doc->section[s] = (ResumeSection*)b->sections[s];
    ResumeHeader* h = doc->header;
    h->kind = 1;
    h->leftMargin = h->rightMargin = 125;
    h->topMargin = h->bottomMargin = 100;
    h->indent = 175;
    h->pageCount = 1;
    // The export lays out at full-page zoom, so a different zoom here shows whether it was put
    // back.
    h->zoomMode = ZOOM_50;
    h->currentPage = 0;
    for (FontEntry& f : h->fonts) {
        CopyText(f.faceName, "Times New Roman", sizeof f.faceName);
        f.pointSize = 10;
    }
    CopyText(h->heading[SECTION_CAPABILITIES], "CAPABILITIES", sizeof h->heading[0]);
    doc->section[0]->type = SECTION_NAME;
    CopyText(doc->section[0]->text, "Ann Lee", sizeof doc->section[0]->text);
    for (int s = 1; s < SECTION_SLOTS; s++) {
        ResumeSection* r = doc->section[s];
        r->type = SECTION_CAPABILITIES;
        r->markToUse = 1;
        // The last copy starts at 888 and ends at 894, giving 149 words. The zero left by the
        // memset ends the text.
        for (int i = 0; i + 6 < 900; i += 6)
            memcpy(r->text + i, "words ", 6);
    }
    doc->view = view;
    doc->pageWidth = 408;
    doc->pageHeight = 528;
}

struct LetterBlocks {
    LetterDocument doc;
    char header[LETTER_HEADER_SIZE];
    char sections[LETTER_SECTION_SLOTS][LETTER_SECTION_SIZE];
};

// A letter of a date and 149 long paragraphs.
void MakeLongLetter(LetterBlocks* b, HWND view)
{
    memset(b, 0, sizeof *b);
    LetterDocument* doc = &b->doc;
    doc->header = (LetterHeader*)b->header;
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        doc->section[s] = (LetterSection*)b->sections[s];
    LetterHeader* h = doc->header;
    h->kind = LETTER_KIND;
    h->leftMargin = h->rightMargin = 125;
    h->topMargin = h->bottomMargin = 100;
    // The letter export stores its own page count in the header, so this 1 has to be restored
    // afterwards.
    h->pageCount = 1;
    h->zoomMode = ZOOM_50;
    for (FontEntry& f : h->fonts) {
        CopyText(f.faceName, "Arial", sizeof f.faceName);
        f.pointSize = 10;
    }
    // With a date in slot 0 instead of a sender, and no closing phrase anywhere, nothing is laid
    // out after the scan.
    doc->section[0]->type = LETTER_DATE;
    CopyText(doc->section[0]->text, "March 7, 1996", sizeof doc->section[0]->text);
    for (int s = 1; s < LETTER_SECTION_SLOTS; s++) {
        LetterSection* r = doc->section[s];
        r->type = LETTER_BODY;
        r->inUse = 1;
        // The last copy starts at 1890, so each paragraph holds 1896 characters.
        for (int i = 0; i + 6 < 1900; i += 6)
            memcpy(r->text + i, "words ", 6);
    }
    doc->view = view;
    doc->pageWidth = 408;
    doc->pageHeight = 528;
}

class WriteFaults : public ::testing::Test {
protected:
    static inline HWND View;
    static inline Blocks Resume;
    static inline LetterBlocks Letter;
    std::string folder, target;

    static void SetUpTestSuite()
    {
        // Without WS_VISIBLE the window stays hidden; the layout needs it only for a DC to measure
        // with.
        View = CreateWindowExA(0, "STATIC", "page", WS_POPUP, 0, 0, 400, 300, NULL, NULL, NULL, NULL);
    }
    static void TearDownTestSuite() { DestroyWindow(View); }
    void SetUp() override
    {
        char path[MAX_PATH];
        GetModuleFileNameA(NULL, path, sizeof path);
        *strrchr(path, '\\') = 0;
        // The extension in the folder name keeps the builds of the two libraries out of each
        // other's files.
        folder = std::string(path) + "\\write-faults-" EXPORT_EXTENSION;
        CreateDirectoryA(folder.c_str(), NULL);
        target = folder + "\\cv." EXPORT_EXTENSION;
        std::ofstream(target, std::ios::binary) << "the export of yesterday";
        MakeLongResume(&Resume, View);
        MakeLongLetter(&Letter, View);
    }

    int ExportWithFailureAfter(int writes) { return ExportWithFailureAfter(&Resume.doc, writes); }
    int ExportWithFailureAfter(ResumeDocument* doc, int writes)
    {
        WritesBeforeFailure = writes;
        Writes = 0;
        // Initialized on the first call only, before the swap below, so it keeps the library's
        // real writer for every later call.
        static ExportBlockWriter original = g_ExportBlockWriter;
        g_ExportBlockWriter = FailingWriter;
        CopyText(doc->path, target.c_str(), sizeof doc->path);
        int result = EXPORT_ENTRY(doc);
        g_ExportBlockWriter = original;
        return result;
    }
    // Gives 1 at the first match, not a count.
    int TemporaryFilesLeft()
    {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((folder + "\\*.tmp").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return 0;
        FindClose(search);
        return 1;
    }
};

}  // namespace

TEST_F(WriteFaults, AShortWriteLeavesTheOldFileWhole)
{
    // The first, second and fourth write fail in turn. The document is not rebuilt between rounds,
    // so each export starts from the slot as the failed one left it.
    for (int writes : {0, 1, 3}) {
        SCOPED_TRACE(writes);
        EXPECT_EQ(0, ExportWithFailureAfter(writes));
        EXPECT_GT(Writes, writes) << "the failing write was reached";
        EXPECT_EQ("the export of yesterday", FileBytes(target));
        EXPECT_FALSE(TemporaryFilesLeft());
        EXPECT_EQ(ZOOM_50, Resume.doc.header->zoomMode);
        EXPECT_EQ(0, Resume.doc.header->currentPage);
        EXPECT_EQ(408, Resume.doc.pageWidth);
        EXPECT_EQ(528, Resume.doc.pageHeight);
    }
    // Every write whole: the new file takes the old one's place.
    EXPECT_EQ(1, ExportWithFailureAfter(1 << 30));
    // More than three writes in a whole export means that the round with 3 failed partway through
    // the output.
    EXPECT_GT(Writes, 3);
    // The section texts alone come to 149 * 894 = 133206 characters, so a file cut off early would
    // stay below this.
    EXPECT_GT(FileBytes(target).size(), 100000u);
    EXPECT_FALSE(TemporaryFilesLeft());
}

TEST_F(WriteFaults, AShortWriteOfALetterLeavesTheOldFileWhole)
{
    // The helper fills the path through this cast, and the library tells a letter by the kind in
    // its header.
    ResumeDocument* doc = (ResumeDocument*)&Letter.doc;
    for (int writes : {0, 2}) {
        SCOPED_TRACE(writes);
        EXPECT_EQ(0, ExportWithFailureAfter(doc, writes));
        EXPECT_GT(Writes, writes) << "the failing write was reached";
        EXPECT_EQ("the export of yesterday", FileBytes(target));
        EXPECT_FALSE(TemporaryFilesLeft());
        EXPECT_EQ(ZOOM_50, Letter.doc.header->zoomMode);
        EXPECT_EQ(1, Letter.doc.header->pageCount);
        EXPECT_EQ(408, Letter.doc.pageWidth);
    }
    EXPECT_EQ(1, ExportWithFailureAfter(doc, 1 << 30));
    EXPECT_GT(FileBytes(target).size(), 100000u);
}
