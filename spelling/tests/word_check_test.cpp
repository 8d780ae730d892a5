// The dictionary engine: opening, parts, CheckWord and the word helpers, on a
// small fixture dictionary and on the generated files of the program folder.
#include "spelling_fixture.h"
#include <gtest/gtest.h>
#include <string.h>

namespace {

// Exercises the engine in three settings: a small dictionary written for the test, index and file
// layouts built to be refused, and the generated files of testbin. Most tests go through
// CheckWord, while the others call the part loader and the in-place word helpers directly. The
// engine keeps its state in globals, so a test sets up its files first, then names the folder,
// then opens. UseDictionaryFolder("") closes the engine and returns to testbin's files, and it
// comes before the folder is removed so that no dictionary file is still open in it.
struct WordCase {
    const char* word;
    int accepted;
};

class FixtureDictionary : public ::testing::Test {
protected:
    std::string folder;
    void SetUp() override
    {
        // The files must exist before the engine opens, as opening reads them. A failed ASSERT
        // here skips the test body, but TearDown still runs and removes the folder.
        folder = MakeTestFolder("words");
        WriteFixtureDictionary(folder,
            { "a", "about", "end", "johns", "quoted", "see", "xylophone", "e-mail",
              "zebra", "zero", "apple" },
            { "thanks", "the", "and", "or" });
        UseDictionaryFolder(folder);
        ASSERT_NE(nullptr, OpenSpelling());
    }
    void TearDown() override
    {
        UseDictionaryFolder("");
        RemoveTestFolder(folder);
    }
};

TEST_F(FixtureDictionary, DecidesWordsInTheOrderOfTheChecks)
{
    // The rows can be traced through the helpers. "John's" folds to "Johns" and is found as
    // "johns"; "b," loses its comma and is then refused as the single letter b, while "a," passes
    // by the same route.
    const WordCase cases[] = {
        // one character
        { "a", 1 }, { "A", 1 }, { "I", 1 }, { "i", 1 }, { "b", 0 }, { "B", 0 },
        { "7", 1 }, { "&", 1 }, { ".", 1 },
        // commas, possessives and quotes are folded before anything else
        { "John's", 1 }, { "johns", 1 }, { "'quoted'", 1 }, { "\"quoted\"", 1 },
        { "'b'", 0 }, { "b,", 0 }, { "a,", 1 },
        // number-like and words decided without the main dictionary
        { "1,000", 1 }, { "12.5", 1 }, { "1995.", 1 }, { "--", 1 }, { "3rd", 1 },
        { "R&D", 1 }, { "and/or", 1 }, { "(see", 1 }, { "-ing", 1 }, { ".com", 1 },
        { "caf\xe9", 1 },
        // common words: as they stand, one period, commas inside; a semicolon
        // sends the word to SPELL.dic, which this fixture lacks it in
        { "thanks", 1 }, { "Thanks", 1 }, { "thanks.", 1 }, { "tha,nks", 1 },
        { "thanks,", 1 }, { "thanks;", 0 }, { "thanks..", 0 },
        // SPELL.dic: one trailing punctuation mark is cut off before the search
        { "end", 1 }, { "End", 1 }, { "end.", 1 }, { "End;", 1 }, { "end..", 0 },
        { "ends", 0 }, { "en", 0 },
        // x words are searched like every other word
        { "xylophone", 1 }, { "Xylophone", 1 }, { "XYLOPHONE", 1 }, { "xylophon", 0 },
        // a hyphen in second place searches the part of prefix ea
        { "e-mail", 1 }, { "E-mail", 1 },
        { "zebra", 1 }, { "Zebra.", 1 }, { "zebras", 0 },
        { "a.", 1 }, { "b.", 0 }, { "qzab", 0 },
    };
    for (const WordCase& c : cases)
        EXPECT_EQ(c.accepted, CheckWord(c.word)) << c.word;
}

TEST_F(FixtureDictionary, CheckWordLeavesTheWordAlone)
{
    // Holds both a possessive and a comma, the two things the helpers would edit in place, so a
    // check that worked on the caller's buffer would show here.
    char word[] = "John's,";
    CheckWord(word);
    EXPECT_STREQ("John's,", word);
}

TEST_F(FixtureDictionary, EmptyPartIsUnknownWithoutARead)
{
    // Loads a part with words in it first, so that the size compared at the end is not zero. No
    // fixture word starts with qz; if an empty part were read or recorded, g_SpellPartSize would
    // change.
    ASSERT_EQ(1, CheckWord("about"));
    i32 loadedSize = g_SpellPartSize;
    ASSERT_GT(loadedSize, 0);
    EXPECT_EQ(0, LoadDictionaryBucket("qz", 0));
    EXPECT_EQ(0, CheckWord("qzab"));
    EXPECT_EQ(loadedSize, g_SpellPartSize);
}

TEST_F(FixtureDictionary, LoadsTwoLetterAndWholeLetterParts)
{
    // With 0 as the second argument the part of the first two letters is loaded, with 1 the whole
    // letter. Just the start of the word matters: "e-mail" and a lone "E" both lead to the part of
    // ea, in either case.
    i32 ea = LoadDictionaryBucket("ea", 0);
    EXPECT_EQ((i32)strlen("e-mail\r"), ea);
    EXPECT_EQ(ea, LoadDictionaryBucket("e-mail", 0));
    EXPECT_EQ(ea, LoadDictionaryBucket("E", 0));
    EXPECT_EQ((i32)strlen("e-mail\rend\r"), LoadDictionaryBucket("Em", 1));
    // The whole letter e is its two parts back to back: 7 bytes of "e-mail\r", then 4 of "end\r",
    // 11 in all.
    EXPECT_EQ(0, memcmp(g_SpellPartBuffer, "e-mail\rend\r", ea + 4));
    // The letter z is not divided by second letter: "zq" returns the same 11 bytes as the whole
    // letter.
    EXPECT_EQ((i32)strlen("zebra\rzero\r"), LoadDictionaryBucket("zq", 0));
    EXPECT_EQ((i32)strlen("zebra\rzero\r"), LoadDictionaryBucket("Z", 1));
}

TEST_F(FixtureDictionary, SecondOpenKeepsTheListAndReadsNothing)
{
    SuggestionList* list = OpenSpelling();
    ASSERT_NE(nullptr, list);
    // With these two files renamed, an open that read them again would fail. The moves are
    // asserted because the next checks would prove nothing if the files were still in place.
    ASSERT_TRUE(MoveFileA((folder + "\\spell.tab").c_str(), (folder + "\\spell.old").c_str()));
    ASSERT_TRUE(MoveFileA((folder + "\\ram.dic").c_str(), (folder + "\\ram.old").c_str()));
    EXPECT_EQ(list, OpenSpelling());
    EXPECT_EQ(1, CheckWord("zebra"));
    CloseSpelling();
    EXPECT_EQ(nullptr, g_SuggestionList);
    EXPECT_EQ(nullptr, g_SpellPartBuffer);
    CloseSpelling();   // a closed engine: nothing happens
    EXPECT_EQ(nullptr, OpenSpelling());   // a fresh open does read the files
}

TEST_F(FixtureDictionary, WordsLongerThanTheLimitAreUnknownAndOverrunNothing)
{
    // No word of 250 or 251 a's is listed, so these two rows check for overruns on both sides of
    // the limit. The 400 digits say more: a short run of digits counts as a number and is
    // accepted, so a 0 shows that length is judged first.
    std::string letters250(250, 'a');
    std::string letters251(251, 'a');
    std::string digits(400, '7');
    std::string commas(300, ',');
    EXPECT_EQ(0, CheckWord(letters250.c_str()));
    EXPECT_EQ(0, CheckWord(letters251.c_str()));
    EXPECT_EQ(0, CheckWord(digits.c_str()));
    EXPECT_EQ(0, CheckWord((std::string(2000, 'X') + "ylophone").c_str()));
    EXPECT_EQ(1, IsNotCommonWord(std::string(1000, 't').c_str()));
    EXPECT_EQ(0, FindInBucket(std::string(1000, 'e').c_str()));
    // StripCommas edits its argument, hence the writable copy. It would empty a short string of
    // commas; 300 of them come back unchanged because a word past the limit is left alone.
    std::string copy = commas;
    StripCommas(&copy[0]);
    EXPECT_EQ(commas, copy);
}

TEST_F(FixtureDictionary, CommonWordsMatchLowerCasedWithOnePeriod)
{
    // "th" and "then" lie on either side of "the" in length, so a match on a mere prefix, in
    // either direction, would fail here.
    const WordCase cases[] = {
        { "the", 1 }, { "The", 1 }, { "THE", 1 }, { "the.", 1 }, { "the..", 0 },
        { "th", 0 }, { "then", 0 }, { "", 0 }, { "or", 1 },
    };
    // IsNotCommonWord returns 1 for a word that is not in the list, so the result is turned round
    // to fit the table's accepted column.
    for (const WordCase& c : cases)
        EXPECT_EQ(c.accepted, 1 - IsNotCommonWord(c.word)) << c.word;
}

TEST_F(FixtureDictionary, CheckWordRestoresTheCursor)
{
    // Sets a known cursor to compare with. "about" goes as far as the dictionary search and "b" is
    // decided by the one-character rule, so both a long and a short way out of CheckWord are
    // covered.
    HCURSOR arrow = LoadCursor(0, IDC_ARROW);
    SetCursor(arrow);
    CheckWord("about");
    EXPECT_EQ(arrow, GetCursor());
    CheckWord("b");
    EXPECT_EQ(arrow, GetCursor());
}

TEST(ZWords, OnlyWholeWordsInsideTheirThousandBytesAreFound)
{
    // 110 words of 9 bytes fill 990 bytes; "zymurgists" then runs to byte
    // 999 and its CR falls outside the window, like everything after it.
    std::vector<std::string> words;
    // Writes i as three base-26 letters, which keeps the words distinct and equally long. For i =
    // 109 these are a, e and f, giving "zetaaefs": 8 letters and a CR.
    for (int i = 0; i < 110; i++)
        words.push_back(std::string("zeta") + (char)('a' + i / 26 / 26 % 26) +
                        (char)('a' + i / 26 % 26) + (char)('a' + i % 26) + "s");
    words.push_back("zymurgists");
    words.push_back("zebra");
    std::string folder = MakeTestFolder("z");
    WriteFixtureDictionary(folder, words, {});
    UseDictionaryFolder(folder);
    ASSERT_NE(nullptr, OpenSpelling());
    // The z words take 990 + 11 + 6 = 1007 bytes, but both kinds of load stop at the window's
    // size.
    EXPECT_EQ((i32)kSpellZWindow, LoadDictionaryBucket("za", 0));
    EXPECT_EQ((i32)kSpellZWindow, LoadDictionaryBucket("z", 1));
    EXPECT_EQ(1, CheckWord("zetaaaas"));
    EXPECT_EQ(1, CheckWord(words[109].c_str()));
    // Neither the word cut off at the window's edge nor a shorter beginning of it may match, since
    // a match needs the CR after the word.
    EXPECT_EQ(0, CheckWord("zymurgist"));
    EXPECT_EQ(0, CheckWord("zymurgists"));
    EXPECT_EQ(0, CheckWord("zebra"));
    UseDictionaryFolder("");
    RemoveTestFolder(folder);
}

TEST(DictionaryFiles, OpenInALongFolder)
{
    // Folders nested below the temporary folder, past the 128 characters of
    // the old file opening and up to nearly the 260 of a whole path.
    for (int depth : { 3, 5 }) {
        // Each level adds 41 characters, a backslash and 40 d's: 123 for depth 3 and 205 for depth
        // 5, on top of the test folder's own path.
        std::string top = MakeTestFolder("long");
        std::vector<std::string> made = { top };
        for (int i = 0; i < depth; i++) {
            made.push_back(made.back() + "\\" + std::string(40, 'd'));
            // A folder left over from an interrupted run is accepted, so it does not fail the next
            // one.
            ASSERT_TRUE(CreateDirectoryA(made.back().c_str(), 0) ||
                        GetLastError() == ERROR_ALREADY_EXISTS) << made.back();
        }
        // The reference stays valid because nothing is added to the vector after this point.
        const std::string& folder = made.back();
        ASSERT_GT(folder.size(), 150u);
        WriteFixtureDictionary(folder, { "about" }, { "the" });
        UseDictionaryFolder(folder);
        EXPECT_NE(nullptr, OpenSpelling()) << folder;
        EXPECT_EQ(1, CheckWord("about")) << folder;
        EXPECT_EQ(0, CheckWord("abut")) << folder;
        UseDictionaryFolder("");
        // Goes from the innermost folder outwards, as Windows removes a directory only once it is
        // empty. Counting i down to 1 and using i - 1 keeps the unsigned index from wrapping below
        // zero.
        for (size_t i = made.size(); i > 0; i--)
            RemoveTestFolder(made[i - 1]);
    }
}

// One SPELL.dic size and index, with the outcome expected from OpenSpelling: opens is 1 when it
// must return a list and 0 when it must refuse.
struct BrokenIndex {
    const char* what;
    i32 dictionaryBytes;
    std::vector<i32> offsets;
    int opens;
};

// Offsets that are `low` up to entry `at` and `high` after it.
static std::vector<i32> StepIndex(int at, i32 low, i32 high)
{
    // A part's size is the next entry's offset minus its own, so a single step makes part `at` the
    // only one with bytes, high - low of them.
    std::vector<i32> offsets(kSpellIndexEntries, low);
    for (int e = at + 1; e < (int)kSpellIndexEntries; e++)
        offsets[e] = high;
    return offsets;
}

TEST(DictionaryIndex, BadIndexOpensLikeAMissingFile)
{
    // Entries go by first letter, then second, 26 to a letter: s is 18 counting from a = 0, so sa
    // is entry 468 and sb is 469.
    const int sa = 18 * 26;
    std::vector<i32> split = StepIndex(sa, 0, 60000);
    for (int e = sa + 2; e < (int)kSpellIndexEntries; e++)
        split[e] = 120000;           // sa and sb 60000 bytes each, s 120000
    // Here sa keeps its 60000 bytes and sb shrinks to 40000, so the letter s fills the part buffer
    // exactly and must still be accepted.
    std::vector<i32> fits = split;
    for (int e = sa + 2; e < (int)kSpellIndexEntries; e++)
        fits[e] = 100000;            // s exactly 100000
    // Entry 300 falls from 500 to 10 and the next goes back to 500, so the offsets run backwards
    // at one place.
    std::vector<i32> descending = StepIndex(sa, 500, 700);
    descending[300] = 10;
    // From -4 the offsets rise to 0 and stay there, so the order is right and the sign alone is at
    // fault.
    std::vector<i32> negative(kSpellIndexEntries, 0);
    negative[0] = -4;
    // Sizes are chosen so that one rule decides each refusal. 150000 bytes leave room for every
    // offset used with them, so the part sizes decide; 699 bytes fall one short of the last
    // offset, 700.
    const BrokenIndex cases[] = {
        { "sound index", 150000, fits, 1 },
        { "all parts empty", 10, std::vector<i32>(kSpellIndexEntries, 0), 1 },
        { "two-letter part over the buffer", 150000, StepIndex(sa, 0, 100001), 0 },
        { "whole-letter part over the buffer", 150000, split, 0 },
        { "descending offsets", 1000, descending, 0 },
        { "negative offset", 1000, negative, 0 },
        { "offsets past SPELL.dic", 699, StepIndex(sa, 500, 700), 0 },
        { "short spell.tab", 1000, std::vector<i32>(100, 0), 0 },
    };
    for (const BrokenIndex& c : cases) {
        std::string folder = MakeTestFolder("index");
        // Writes a sound set first and then replaces SPELL.dic and the index, so ram.dic cannot be
        // the reason for a refusal.
        WriteFixtureDictionary(folder, {}, { "the" });
        WriteWholeFile(folder + "\\SPELL.dic", std::string(c.dictionaryBytes, '\r'));
        WriteIndexFile(folder, c.offsets);
        UseDictionaryFolder(folder);
        SuggestionList* list = OpenSpelling();
        EXPECT_EQ(c.opens, list != nullptr) << c.what;
        if (!list) {
            // A refused open must leave nothing behind, neither the part buffer nor an open
            // dictionary file.
            EXPECT_EQ(nullptr, g_SpellPartBuffer) << c.what;
            EXPECT_EQ(HFILE_ERROR, g_DictionaryFile) << c.what;
        } else {
            // The dictionary is all CRs, so no word can be found, but in the sound case this
            // search does load the 60000 bytes of sa.
            EXPECT_EQ(0, CheckWord("sample")) << c.what;
            EXPECT_LE(LoadDictionaryBucket("s", 1), (i32)kSpellPartBufferSize) << c.what;
        }
        UseDictionaryFolder("");
        RemoveTestFolder(folder);
    }
}

TEST(DictionaryFiles, EachMissingFileStopsTheOpen)
{
    const char* names[] = { "SPELL.dic", "spell.tab", "ram.dic" };
    for (const char* name : names) {
        std::string folder = MakeTestFolder("missing");
        WriteFixtureDictionary(folder, { "about" }, { "the" });
        // Deletes one file from a complete set, so the other two are sound and the missing one
        // alone must stop the open.
        DeleteFileA((folder + "\\" + name).c_str());
        UseDictionaryFolder(folder);
        EXPECT_EQ(nullptr, OpenSpelling()) << name;
        EXPECT_EQ(nullptr, g_CommonWordsText) << name;
        UseDictionaryFolder("");
        RemoveTestFolder(folder);
    }
}

TEST(WordHelpers, FoldAndCompareAsTheChecksNeed)
{
    char lower[] = "AbZ-1!q";
    // Adds 32 to digits as well as capitals: '1' is 49 and becomes 81, 'Q'.
    LowerCaseWord(lower);
    EXPECT_STREQ("abz-Q!q", lower);   // digits shift too; punctuation stays

    // The last three columns are independent results, not a chain: the word is copied afresh from
    // `in` before each helper. FoldPossessive acts on a final 's alone, so "dogs'" and the quoted
    // "it's" pass through it unchanged, while StripQuotes removes every mark in them.
    struct { const char* in; const char* commas; const char* possessive; const char* quotes; } cases[] = {
        { "John's", "John's", "Johns", "Johns" },
        { "'s", "'s", "s", "s" },
        { "s", "s", "s", "s" },
        { "1,000,000", "1000000", "1,000,000", "1,000,000" },
        { "\"it's\"", "\"it's\"", "\"it's\"", "its" },
        { "dogs'", "dogs'", "dogs'", "dogs" },
    };
    for (auto& c : cases) {
        char word[64];
        strcpy(word, c.in);
        StripCommas(word);
        EXPECT_STREQ(c.commas, word) << c.in;
        strcpy(word, c.in);
        FoldPossessive(word);
        EXPECT_STREQ(c.possessive, word) << c.in;
        strcpy(word, c.in);
        StripQuotes(word);
        EXPECT_STREQ(c.quotes, word) << c.in;
    }

    EXPECT_EQ(1, IsNumberLike(""));
    EXPECT_EQ(1, IsNumberLike("12.5"));
    EXPECT_EQ(0, IsNumberLike("12a"));
    EXPECT_EQ(1, IsWordPunctuation(0));
    EXPECT_EQ(1, IsWordPunctuation('_'));
    EXPECT_EQ(0, IsWordPunctuation('/'));
    EXPECT_EQ(0, IsWordPunctuation(0xA0));

    // The two words differ first at their 101st character, beyond what CompareWord looks at, so
    // they count as equal. 0 means a match.
    std::string long1 = std::string(100, 'k') + "one";
    std::string long2 = std::string(100, 'k') + "two";
    EXPECT_EQ(0, CompareWord(long1.c_str(), long2.c_str()));
    EXPECT_EQ(1, CompareWord("abc", "abcd"));
    EXPECT_EQ(0, CompareWord("abc", "abc"));

    char copy[100];
    CopyDictionaryWord(copy, "word\rnext\r");
    EXPECT_STREQ("word", copy);
    // Without a CR to stop at, the copy ends at 99 characters and the NUL, which fills the
    // 100-byte buffer exactly.
    CopyDictionaryWord(copy, std::string(150, 'w').c_str());
    EXPECT_EQ(99, WordLength(copy));
}

// ---- the generated files in the program folder ----

class GeneratedDictionary : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseDictionaryFolder("");
        ASSERT_NE(nullptr, OpenSpelling()) << "SPELL.dic, spell.tab or ram.dic in testbin";
    }
    void TearDown() override { CloseSpelling(); }
};

TEST_F(GeneratedDictionary, AcceptsEnglishAndRejectsMisspellings)
{
    // "e-mail" is refused here but accepted with the fixture: the word list decides, not the
    // hyphen.
    const WordCase cases[] = {
        { "resume", 1 }, { "Experience,", 1 }, { "experience;", 1 }, { "managed", 1 },
        { "xylophone", 1 }, { "Xylophone", 1 }, { "zebra", 1 }, { "Zebra.", 1 },
        { "zero", 1 }, { "John's", 1 }, { "email", 1 }, { "e-mail", 0 },
        { "I", 1 }, { "a", 1 }, { "b", 0 },
        { "teh", 0 }, { "recieve", 0 }, { "managment", 0 }, { "zzzzz", 0 },
        { "Xylophne", 0 }, { "end..", 0 },
    };
    for (const WordCase& c : cases)
        EXPECT_EQ(c.accepted, CheckWord(c.word)) << c.word;
}

TEST_F(GeneratedDictionary, EveryCommonWordIsAlsoInTheMainDictionary)
{
    int lines = 0;
    const char* text = g_CommonWordsText;
    std::vector<std::string> words;
    // Stops at the NUL or at the end of the bytes read, whichever comes first. Each line ends in a
    // CR and one more byte, hence the step of 2 past the word.
    for (const char* p = text; *p && p < text + kCommonWordsRead;) {
        const char* cr = strchr(p, '\r');
        ASSERT_NE(nullptr, cr);
        words.push_back(std::string(p, cr - p));
        p = cr + 2;
    }
    for (const std::string& word : words) {
        lines++;
        EXPECT_EQ(1, CheckWord(word.c_str())) << word;
        EXPECT_EQ(1, CheckWord((word + ";").c_str())) << word;   // searched in SPELL.dic
    }
    // Guards against a short or empty list, with which the loop above would pass without testing
    // much.
    EXPECT_GT(lines, 900);
}

TEST_F(GeneratedDictionary, EveryListedWordIsFoundWhereTheEngineLooks)
{
    std::string dictionary = ReadWholeFile("SPELL.dic");
    ASSERT_GT(dictionary.size(), 100000u);
    size_t start = 0;
    int words = 0;
    int missed = 0;
    while (start < dictionary.size()) {
        size_t cr = dictionary.find('\r', start);
        ASSERT_NE(std::string::npos, cr);
        std::string word = dictionary.substr(start, cr - start);
        start = cr + 1;
        words++;
        // The count goes up for a missed word only, as && skips it otherwise. The first ten are
        // named and the rest just counted, so a badly placed part does not flood the output.
        if (!CheckWordSteps(word.c_str()) && missed++ < 10)
            ADD_FAILURE() << word;
    }
    EXPECT_EQ(0, missed);
    EXPECT_GT(words, 50000);
}

}  // namespace
