// The custom dictionary: start-up, lookups, adds and the write back at exit.
#include "spelling_fixture.h"
#include <gtest/gtest.h>
#include <string.h>
#include <algorithm>

namespace {

const u32 kGuardBytes = 64;

// A program folder of its own holding rcustom.dic, and a custom dictionary
// block with guard bytes behind it that no add may touch.
class CustomDictionary : public ::testing::Test {
protected:
    std::string folder;
    std::string path;
    // The array is saved whole and put back whole in TearDown, so the next test finds the program
    // folder as this one found it.
    char savedFolder[sizeof g_ProgramFolder];
    // g_CustomDictionaryText points into this vector, so nothing may resize it between SetUp and
    // TearDown.
    std::vector<char> block;

    void SetUp() override
    {
        // Closes a dictionary that an earlier test left open before the globals it works with are
        // changed.
        UseDictionaryFolder("");
        folder = MakeTestFolder("custom");
        path = folder + "\\rcustom.dic";
        memcpy(savedFolder, g_ProgramFolder, sizeof savedFolder);
        CopyText(g_ProgramFolder, folder.c_str(), sizeof g_ProgramFolder);
        // Filling the block with 'G' instead of zeros means a load cannot lean on memory that
        // happens to be clear: a missing end would run on into visible text.
        block.assign(kCustomDictionarySize + kGuardBytes, 'G');
        g_CustomDictionaryText = block.data();
    }
    void TearDown() override
    {
        // Closing comes first, while the globals still name this test's block and folder; the
        // block is freed with the fixture afterwards.
        CloseSpelling();
        g_CustomDictionaryText = 0;
        // Reset here and not in the test that changes it, because a failed ASSERT leaves the test
        // body early but still runs TearDown.
        g_CustomDictionaryName = "rcustom.dic";
        memcpy(g_ProgramFolder, savedFolder, sizeof savedFolder);
        RemoveTestFolder(folder);
    }
    int GuardIntact()
    {
        // The guard starts right at index kCustomDictionarySize, so even a single NUL written one
        // past the block is noticed.
        for (u32 i = 0; i < kGuardBytes; i++)
            if (block[kCustomDictionarySize + i] != 'G')
                return 0;
        return 1;
    }
    // Lines "w00000" to "w<count-1>", 8 bytes each with CR LF.
    static std::string NumberedLines(int count)
    {
        // The size tests count on 8 bytes a line: 'w', five digits, CR and LF. 8000 lines make
        // 64000 bytes, 7999 make 63992 and 8750 make 70000. The width holds for counts up to
        // 100000.
        std::string text;
        char line[16];
        for (int i = 0; i < count; i++) {
            snprintf(line, sizeof line, "w%05d\r\n", i);
            text += line;
        }
        return text;
    }
};

// Follows one word through a whole run: unknown, added to the block in memory, found there, and on
// disk after ShutdownSpelling.
TEST_F(CustomDictionary, EmptyFileStartsAndAnAddIsWrittenAtExit)
{
    WriteWholeFile(path, "");
    ASSERT_EQ(1, StartSpelling());
    EXPECT_NE(nullptr, g_SuggestionList);
    // The lookup answers in the negative: 1 means the word is not listed, 0 means it is.
    EXPECT_EQ(1, IsNotCustomWord("Zorbex"));
    EXPECT_EQ(1, AddToCustomDictionary("Zorbex"));
    EXPECT_EQ(1, g_CustomDictionaryChanged);
    EXPECT_EQ(0, IsNotCustomWord("Zorbex"));
    ShutdownSpelling();
    EXPECT_EQ(nullptr, g_SuggestionList);
    EXPECT_EQ("Zorbex\r\n", ReadWholeFile(path));
    EXPECT_EQ(1, CountFilesIn(folder));   // no temporary file left behind
}

// An empty file is a valid dictionary, but a missing one makes StartSpelling answer 0, and the
// failed start must not create it.
TEST_F(CustomDictionary, MissingFileStopsTheStart)
{
    EXPECT_EQ(0, StartSpelling());
    EXPECT_FALSE(FileExistsAt(path));
}

// A word matches a line byte for byte, or after losing one final period. "Ohio." therefore finds
// "Ohio", while "Ohio.." would still have a period left. Case counts, and a comma belongs to the
// word on either side. "\n" guards against taking the LF of a line end for the start of a line.
TEST_F(CustomDictionary, LookupIsExactWithOneOptionalPeriod)
{
    WriteWholeFile(path, "Ohio\r\nZorbex,\r\nplain\r\n");
    ASSERT_EQ(1, LoadCustomDictionary());
    struct { const char* word; int listed; } cases[] = {
        { "Ohio", 1 }, { "Ohio.", 1 }, { "ohio", 0 }, { "Ohio,", 0 }, { "Ohi", 0 },
        { "Ohio..", 0 }, { "Zorbex,", 1 }, { "Zorbex", 0 }, { "plain", 1 },
        { "", 0 }, { "\n", 0 },
    };
    // Subtracting from 1 turns the negative answer into the table's "listed".
    for (auto& c : cases)
        EXPECT_EQ(c.listed, 1 - IsNotCustomWord(c.word)) << c.word;
}

// An add first asks the same question as a lookup, so "Ohio." is refused through the optional
// period. "ohio" differs in case and becomes a line of its own. A refused add must leave the
// changed flag at 0, since that flag tells whether the run has something to write.
TEST_F(CustomDictionary, DuplicateAddChangesNothing)
{
    WriteWholeFile(path, "Ohio\r\n");
    ASSERT_EQ(1, LoadCustomDictionary());
    EXPECT_EQ(0, AddToCustomDictionary("Ohio"));
    EXPECT_EQ(0, AddToCustomDictionary("Ohio."));
    EXPECT_EQ(0, g_CustomDictionaryChanged);
    EXPECT_STREQ("Ohio\r\n", g_CustomDictionaryText);
    EXPECT_EQ(1, AddToCustomDictionary("ohio"));
    EXPECT_STREQ("Ohio\r\nohio\r\n", g_CustomDictionaryText);
}

// The comma is stored as part of the word and not trimmed, so the bare word is still unknown and
// can be added as a second entry.
TEST_F(CustomDictionary, WordWithTrailingCommaDoesNotCoverTheBareWord)
{
    WriteWholeFile(path, "");
    ASSERT_EQ(1, LoadCustomDictionary());
    EXPECT_EQ(1, AddToCustomDictionary("Zorbex,"));
    EXPECT_EQ(1, IsNotCustomWord("Zorbex"));
    EXPECT_EQ(0, IsNotCustomWord("Zorbex,"));
    EXPECT_EQ(1, AddToCustomDictionary("Zorbex"));
}

// One word must stay one line: an empty word or one with CR LF inside would alter the line
// structure. The length limit is 255 characters, tested from both sides.
TEST_F(CustomDictionary, RefusesWordsThatWouldBreakTheLines)
{
    WriteWholeFile(path, "");
    ASSERT_EQ(1, LoadCustomDictionary());
    EXPECT_EQ(0, AddToCustomDictionary(""));
    EXPECT_EQ(0, AddToCustomDictionary("two\r\nlines"));
    EXPECT_EQ(0, AddToCustomDictionary(std::string(256, 'q').c_str()));
    EXPECT_EQ(1, AddToCustomDictionary(std::string(255, 'q').c_str()));
}

TEST_F(CustomDictionary, RunWithoutAddsDoesNotRewriteTheFile)
{
    WriteWholeFile(path, "kept\r\n");
    // Opened for writing just to set the time stamp. With share mode 0 it has to be closed again
    // before StartSpelling can open the file.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, 0, OPEN_EXISTING, 0, 0);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    FILETIME old = { 0x12345600, 0x01BF0000 };
    // Null for the creation and access times leaves those two as they are. A later write would
    // move the last-write time to the present, so finding the old value again proves that none
    // took place.
    SetFileTime(file, 0, 0, &old);
    CloseHandle(file);

    ASSERT_EQ(1, StartSpelling());
    // The word is already listed, so this add is refused and the run still counts as unchanged.
    EXPECT_EQ(0, AddToCustomDictionary("kept"));
    ShutdownSpelling();

    WIN32_FILE_ATTRIBUTE_DATA info;
    ASSERT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &info));
    EXPECT_EQ(old.dwLowDateTime, info.ftLastWriteTime.dwLowDateTime);
    EXPECT_EQ(old.dwHighDateTime, info.ftLastWriteTime.dwHighDateTime);
}

// 8000 lines of 8 bytes fill the block to its last byte, with no room for a NUL behind them.
// Search and save must therefore go by the text's length: the last word, "w07999", ends directly
// before the guard bytes.
TEST_F(CustomDictionary, FullBlockOfExactly64000BytesIsSearchedAndSavedWhole)
{
    std::string text = NumberedLines(8000);
    ASSERT_EQ(kCustomDictionarySize, text.size());
    WriteWholeFile(path, text);
    ASSERT_EQ(1, LoadCustomDictionary());
    EXPECT_EQ(1, g_CustomDictionaryWhole);
    EXPECT_EQ(0, IsNotCustomWord("w00000"));
    EXPECT_EQ(0, IsNotCustomWord("w07999"));
    EXPECT_EQ(0, AddToCustomDictionary("x"));   // no room: refused
    EXPECT_EQ(0, g_CustomDictionaryChanged);
    EXPECT_TRUE(GuardIntact());
    EXPECT_EQ(1, SaveCustomDictionary());
    EXPECT_EQ(text, ReadWholeFile(path));
}

// An add has to leave room for a NUL, although a loaded file need not. "abcdef" would bring the
// text to exactly 64000 bytes and is refused; "abcde" brings it to 63999 plus the NUL. After that
// a single "b" needs 4 bytes and finds 1.
TEST_F(CustomDictionary, AddThatDoesNotFitIsRefused)
{
    std::string text = NumberedLines(7999);   // 63992 bytes, 8 free
    WriteWholeFile(path, text);
    ASSERT_EQ(1, LoadCustomDictionary());
    EXPECT_EQ(0, AddToCustomDictionary("abcdef"));   // 6 + CR LF + NUL = 9
    EXPECT_EQ(0, g_CustomDictionaryChanged);
    EXPECT_EQ(1, AddToCustomDictionary("abcde"));    // exactly 8
    EXPECT_EQ(0, AddToCustomDictionary("b"));
    EXPECT_TRUE(GuardIntact());
    EXPECT_EQ(0, IsNotCustomWord("abcde"));
    ShutdownSpelling();
    EXPECT_EQ(text + "abcde\r\n", ReadWholeFile(path));
}

TEST_F(CustomDictionary, OversizedFileIsNeverRewritten)
{
    std::string text = NumberedLines(8750);   // 70000 bytes
    WriteWholeFile(path, text);
    ASSERT_EQ(1, StartSpelling());
    // The block took the first 64000 bytes, which is lines w00000 to w07999. The flag at 0 records
    // that 750 lines are missing from memory; saving the block would cut them from the file.
    EXPECT_EQ(0, g_CustomDictionaryWhole);
    EXPECT_EQ(0, IsNotCustomWord("w07999"));
    EXPECT_EQ(0, AddToCustomDictionary("new"));
    EXPECT_TRUE(GuardIntact());
    EXPECT_EQ(0, SaveCustomDictionary());
    ShutdownSpelling();
    EXPECT_EQ(text, ReadWholeFile(path));
}

TEST_F(CustomDictionary, FileWithANulByteIsNeverRewritten)
{
    std::string text = std::string("one\r\n") + '\0' + "two\r\n";
    WriteWholeFile(path, text);
    ASSERT_EQ(1, LoadCustomDictionary());
    EXPECT_EQ(0, IsNotCustomWord("one"));
    EXPECT_EQ(0, g_CustomDictionaryWhole);
    // The block has room, so the add itself succeeds, but the save below refuses because the text
    // behind the NUL would be lost. An answer of 1 from an add is thus no promise that the word
    // reaches the disk.
    EXPECT_EQ(1, AddToCustomDictionary("three"));
    EXPECT_EQ(0, SaveCustomDictionary());
    EXPECT_EQ(text, ReadWholeFile(path));
}

// The add completes the last line before it appends. "beta" gets CR LF, "beta\r" just the missing
// LF. A lone LF does not end a line, so "beta\n" gets a full CR LF and keeps its LF inside the
// line.
TEST_F(CustomDictionary, LastLineWithoutLineEndKeepsItsWord)
{
    const struct { const char* file; const char* saved; } cases[] = {
        { "alpha\r\nbeta", "alpha\r\nbeta\r\ngamma\r\n" },
        { "alpha\r\nbeta\r", "alpha\r\nbeta\r\ngamma\r\n" },
        { "alpha\r\nbeta\n", "alpha\r\nbeta\n\r\ngamma\r\n" },
    };
    for (auto& c : cases) {
        WriteWholeFile(path, c.file);
        ASSERT_EQ(1, LoadCustomDictionary());
        EXPECT_EQ(1, AddToCustomDictionary("gamma")) << c.file;
        EXPECT_EQ(0, IsNotCustomWord("alpha")) << c.file;
        EXPECT_EQ(0, IsNotCustomWord("gamma")) << c.file;
        EXPECT_EQ(1, SaveCustomDictionary()) << c.file;
        EXPECT_EQ(c.saved, ReadWholeFile(path)) << c.file;
    }
}

TEST_F(CustomDictionary, FailedReplaceLeavesTheOldFileWhole)
{
    WriteWholeFile(path, "keep\r\n");
    ASSERT_EQ(1, LoadCustomDictionary());
    ASSERT_EQ(1, AddToCustomDictionary("lost"));
    // Another program holds the file open without sharing: it cannot be replaced.
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, 0, OPEN_EXISTING, 0, 0);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    EXPECT_EQ(0, SaveCustomDictionary());
    // The handle shares nothing, so it must be closed before the test itself can read the file.
    CloseHandle(held);
    EXPECT_EQ("keep\r\n", ReadWholeFile(path));
    EXPECT_EQ(1, CountFilesIn(folder));   // the new text was not left beside it
    // The second save succeeds without a new add: a failed save has to keep both the added words
    // and the mark that they are unsaved.
    EXPECT_EQ(1, SaveCustomDictionary());
    EXPECT_EQ("keep\r\nlost\r\n", ReadWholeFile(path));
}

TEST_F(CustomDictionary, FolderThatCannotBeWrittenLosesTheAdds)
{
    WriteWholeFile(path, "keep\r\n");
    ASSERT_EQ(1, LoadCustomDictionary());
    ASSERT_EQ(1, AddToCustomDictionary("lost"));
    // The folder changes after the load, so the save has to build its path from g_ProgramFolder at
    // that moment. "gone" was not created, and the write fails.
    CopyText(g_ProgramFolder, (folder + "\\gone").c_str(), sizeof g_ProgramFolder);
    EXPECT_EQ(0, SaveCustomDictionary());
    EXPECT_EQ("keep\r\n", ReadWholeFile(path));
}

// A program folder of any length the system takes: read at start, written
// back at exit, no temporary file left.
TEST_F(CustomDictionary, LongProgramFolderReadsAndWritesTheFile)
{
    // "\\rcustom.dic" adds 12 characters, so a folder of 246 gives a path of 258, which with its
    // NUL still fits MAX_PATH (260).
    for (size_t length : {127, 128, 200, 246}) {
        SCOPED_TRACE(length);
        std::string deep = folder;
        std::vector<std::string> made;
        while (deep.size() < length) {
            // Adds a backslash and up to 100 'p' at a time. From 60 characters to 246 it adds 101,
            // giving 161, then 85. With a single character missing it would overshoot by one,
            // which the ASSERT after the loop reports.
            deep += "\\" + std::string(std::min<size_t>(100, std::max<size_t>(length - deep.size() - 1, 1)), 'p');
            CreateDirectoryA(deep.c_str(), 0);
            made.push_back(deep);
        }
        ASSERT_EQ(length, deep.size());
        CopyText(g_ProgramFolder, deep.c_str(), sizeof g_ProgramFolder);
        std::string file = deep + "\\rcustom.dic";
        WriteWholeFile(file, "Ohio\r\n");
        ASSERT_EQ(1, LoadCustomDictionary());
        EXPECT_EQ(0, IsNotCustomWord("Ohio"));
        EXPECT_EQ(1, AddToCustomDictionary("Zorbex"));
        EXPECT_EQ(1, SaveCustomDictionary());
        EXPECT_EQ("Ohio\r\nZorbex\r\n", ReadWholeFile(file));
        EXPECT_EQ(1, CountFilesIn(deep));
        DeleteFileA(file.c_str());
        // Innermost first, because RemoveDirectoryA takes empty folders and RemoveTestFolder does
        // not go into subfolders.
        for (size_t i = made.size(); i-- > 0;)
            RemoveDirectoryA(made[i].c_str());
    }
}

// g_CustomDictionaryName must be set before the start, and it governs reading and writing alike:
// the other program's file stays unread and unchanged.
TEST_F(CustomDictionary, LetterProgramUsesItsOwnFile)
{
    WriteWholeFile(path, "resume\r\n");
    WriteWholeFile(folder + "\\qcustom.dic", "letter\r\n");
    g_CustomDictionaryName = "qcustom.dic";
    ASSERT_EQ(1, StartSpelling());
    EXPECT_EQ(1, IsNotCustomWord("resume"));
    EXPECT_EQ(0, IsNotCustomWord("letter"));
    EXPECT_EQ(1, AddToCustomDictionary("Quillon"));
    ShutdownSpelling();
    EXPECT_EQ("letter\r\nQuillon\r\n", ReadWholeFile(folder + "\\qcustom.dic"));
    EXPECT_EQ("resume\r\n", ReadWholeFile(path));
}

}  // namespace

namespace {

// Another run wrote the file after this one read it: the save keeps what it
// wrote and adds this run's words that it lacks.
TEST_F(CustomDictionary, SaveMergesWithWhatAnotherRunWrote)
{
    const struct {
        const char* atStart;
        const char* meanwhile;   // 0: the file was removed
        std::vector<const char*> adds;
        const char* saved;       // 0: not written
    } cases[] = {
        {"old\r\n", "old\r\nbeta\r\n", {"alpha"}, "old\r\nbeta\r\nalpha\r\n"},
        {"old\r\n", "old\r\nalpha\r\n", {"alpha", "gamma"}, "old\r\nalpha\r\ngamma\r\n"},
        // Words read at start that the other run left out stay out.
        {"old\r\ngone\r\n", "old\r\n", {"alpha"}, "old\r\nalpha\r\n"},
        {"old\r\n", "old\r\nbeta", {"alpha"}, "old\r\nbeta\r\nalpha\r\n"},
        {"old", "old\r\n", {"alpha"}, "old\r\nalpha\r\n"},
        {"old\r\n", 0, {"alpha"}, "old\r\nalpha\r\n"},
        // A file that cannot be read whole now is never rewritten.
        {"old\r\n", "old\r\n\0x", {"alpha"}, 0},
    };
    // Each row loads, adds, then changes the file behind the program's back, so the save meets a
    // text it did not read at the start. In the second row "alpha" is already in the new file and
    // just "gamma" is appended.
    for (const auto& c : cases) {
        WriteWholeFile(path, c.atStart);
        ASSERT_EQ(1, LoadCustomDictionary());
        for (const char* word : c.adds)
            ASSERT_EQ(1, AddToCustomDictionary(word)) << word;
        std::string meanwhile;
        if (c.meanwhile) {
            // strlen stops at the NUL inside the last row's text, so 5 + 2 takes in the NUL and
            // the 'x' behind it.
            meanwhile = c.saved ? std::string(c.meanwhile) : std::string(c.meanwhile, strlen(c.meanwhile) + 2);
            WriteWholeFile(path, meanwhile);
        } else {
            // With the file gone there is nothing to merge with, and the words read at the start
            // are written again together with the add.
            DeleteFileA(path.c_str());
        }
        EXPECT_EQ(c.saved ? 1 : 0, SaveCustomDictionary()) << c.atStart;
        EXPECT_EQ(c.saved ? std::string(c.saved) : meanwhile, ReadWholeFile(path)) << c.atStart;
    }
    // A file grown past the block since the start is left as it is.
    std::string big = NumberedLines(8750);
    WriteWholeFile(path, "old\r\n");
    ASSERT_EQ(1, LoadCustomDictionary());
    ASSERT_EQ(1, AddToCustomDictionary("alpha"));
    // The load found a whole file, so the refusal can come just from looking at the file again
    // during the save.
    WriteWholeFile(path, big);
    EXPECT_EQ(0, SaveCustomDictionary());
    EXPECT_EQ(big, ReadWholeFile(path));
}

}  // namespace
