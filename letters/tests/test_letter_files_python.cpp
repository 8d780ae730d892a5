// Letter files exchanged with the independent reader and writer of
// brl_file.py (run by brl_files_check.sh, which names the folder in
// BRIVANT_BRL_FOLDER; skipped otherwise).
#include "letter_fixture.h"
#include <stdlib.h>

namespace {

// Trades letter files with a Python reader and writer through one folder under the program folder.
// One test saves new letters of kinds 1 to 5, a letter with section types 1 to 14, and three
// damaged copies of it. The other loads python.brl, checks it field by field and saves it again as
// again.brl. SetUp reads the folder's name from the environment and skips the test without it, so
// the writing test, the Python program and the reading test have to run in that order.
class LetterFilesForPython : public ::testing::Test {
protected:
    std::string folder;
    void SetUp() override
    {
        const char* name = getenv("BRIVANT_BRL_FOLDER");
        if (!name || !name[0])
            GTEST_SKIP() << "run by brl_files_check.sh";
        EnsureLetterTestProgram();
        CloseTestLetters();
        folder = std::string(g_ProgramFolder) + "\\" + name;
        CreateDirectoryA(folder.c_str(), NULL);
    }
    void TearDown() override { CloseTestLetters(); }

    void Save(LetterDocument* doc, const char* name)
    {
        CopyText(doc->path, (folder + "\\" + name).c_str(), sizeof doc->path);
        // A failed assertion here ends Save only; the calling test goes on to its next statement.
        ASSERT_EQ(1, SaveLetterFile(doc)) << name;
    }
};

TEST_F(LetterFilesForPython, WriteTheProgramsLetters)
{
    for (i16 kind = 1; kind <= 5; kind++) {
        LetterDocument* doc = OpenNewLetter(0, kind);
        ASSERT_TRUE(doc);
        Save(doc, ("kind" + std::to_string(kind) + ".brl").c_str());
        CloseTestLetters();
    }
    std::vector<int> types;
    for (int t = 1; t <= 14; t++)
        types.push_back(t);
    LetterDocument* full = OpenFilledLetter(types);
    ASSERT_TRUE(full);
    SetEveryLetterSetting(full->header);
    Save(full, "full.brl");

    // Files a reader must refuse.
    std::string bytes = LetterHeaderBytes(full) + LetterRecordBytes(full, 0);
    // Three copies, each made wrong in one way: a first header word of 1, a first record of type
    // 15, and a file that is too long.
    std::string resume = bytes, type15 = bytes, large = LetterHeaderBytes(full);
    SetWord(resume, 0, 1);
    // The first record follows the header directly, so this offset is its type word; 15 is one
    // above the highest type written to full.brl.
    SetWord(type15, LETTER_HEADER_SIZE, 15);
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        large += LetterRecordBytes(full, 0);
    // One byte more than a header with a record for every slot.
    large += "x";
    WriteWholeFile(folder + "\\resume.brl", resume);
    WriteWholeFile(folder + "\\type15.brl", type15);
    WriteWholeFile(folder + "\\large.brl", large);
}

// brl_file.py's letter: what it wrote is what the program reads.
TEST_F(LetterFilesForPython, ReadsThePythonLetter)
{
    std::string path = folder + "\\python.brl";
    if (!PathExists(path))
        GTEST_SKIP() << "brl_file.py has not written " << path;
    LetterDocument* doc = LetterDocumentAt(0);
    memset(doc, 0, sizeof *doc);
    CopyText(doc->path, path.c_str(), sizeof doc->path);
    ASSERT_EQ(1, LoadLetterFile(doc));
    LetterHeader* h = doc->header;
    EXPECT_EQ(3, h->letterKind);
    EXPECT_EQ(LETTER_STYLE_LETTERHEAD, h->style);
    EXPECT_EQ((std::vector<int>{150, 160, 110, 120}),
              (std::vector<int>{h->leftMargin, h->rightMargin, h->topMargin, h->bottomMargin}));
    EXPECT_STREQ("Times New Roman", h->fonts[LETTER_FONT_NAME].faceName);
    EXPECT_EQ(12, h->fonts[LETTER_FONT_NAME].pointSize);
    EXPECT_EQ(4, h->fonts[LETTER_FONT_NAME].fontType);
    EXPECT_EQ(1, h->fonts[LETTER_FONT_NAME].bold);
    EXPECT_STREQ("Courier New", h->fonts[LETTER_FONT_BODY].faceName);
    EXPECT_EQ(9, h->fonts[LETTER_FONT_BODY].pointSize);
    EXPECT_EQ(1, h->fonts[LETTER_FONT_BODY].italic);
    EXPECT_EQ(1, h->newPage[LETTER_BODY]);
    EXPECT_STREQ("Signature", h->heading[LETTER_SIGNATURE]);
    EXPECT_EQ((std::vector<int>{1, 3, 4, 7, 7, 9}), LetterSlotTypes(doc));
    EXPECT_STREQ("Pat Doe", doc->section[0]->text);
    EXPECT_STREQ("Springfield, ST 00000", doc->section[0]->field2);
    EXPECT_STREQ("555-0101", doc->section[0]->field4);
    EXPECT_STREQ("Dear Lee Roe:", doc->section[1]->field5);
    EXPECT_STREQ("First line.\r\nSecond line.", doc->section[2]->text);
    EXPECT_EQ(1999u, strlen(doc->section[3]->text));
    // The long paragraph repeats the alphabet. Its last index is 1998, and 1998 % 26 is 22, so
    // index 1976 must start a new round with 'a'. A lost or doubled character before it would
    // shift the letter.
    EXPECT_EQ('a', doc->section[3]->text[1998 - 1998 % 26]);
    EXPECT_STREQ("A second body paragraph.", doc->section[4]->text);
    EXPECT_EQ(0, doc->section[4]->creationWord);
    EXPECT_EQ(1, doc->section[4]->inUse);
    Save(doc, "again.brl");
}

}  // namespace
