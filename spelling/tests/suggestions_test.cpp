// Spelling suggestions: scores, the five passes, the list's cuts and order,
// on small dictionaries written for each behaviour.
#include "spelling_fixture.h"
#include <gtest/gtest.h>
#include <string.h>

namespace {

struct ScoreCase {
    const char* input;
    const char* word;
    int score;
};

TEST(SuggestionScores, LargerOfAlignedAndShiftedMatches)
{
    const ScoreCase cases[] = {
        { "abc", "abc", 3 },
        { "teh", "the", 2 },      // aligned 1; shifted: e and h
        { "acb", "abc", 2 },
        { "abcd", "bacd", 3 },    // shifted 3: position 0 never counts
        { "ab", "abc", 2 },       // counting stops at the end of the input
        { "ab", "abab", 2 },
        { "abc", "ab", 2 },       // two-letter words: aligned matches only
        { "ba", "ab", 0 },
        { "abcx", "abc", 3 },     // the word's NUL is its last neighbour
        { "abxc", "abc", 2 },
        { "", "abc", 0 },
        { "abc", "", 0 },
        { "ten,", "tent", 3 },
    };
    for (const ScoreCase& c : cases)
        EXPECT_EQ(c.score, ScoreSimilarity(c.input, c.word)) << c.input << " " << c.word;
}

SuggestionList ListOf(const std::vector<const char*>& words)
{
    SuggestionList list;
    memset(&list, 0, sizeof list);
    for (size_t i = 0; i < words.size(); i++)
        strcpy(list.words[i], words[i]);
    list.count = (i16)words.size();
    return list;
}

std::vector<std::string> WordsOf(const SuggestionList& list, int n)
{
    std::vector<std::string> words;
    for (int i = 0; i < n; i++)
        words.push_back(list.words[i]);
    return words;
}

TEST(SuggestionList, DuplicateRemovalAlwaysDropsTheLastWord)
{
    SuggestionList list = ListOf({ "one", "two", "one", "three" });
    EXPECT_EQ(2, RemoveDuplicateSuggestions(&list, 4));
    EXPECT_EQ((std::vector<std::string>{ "one", "two" }), WordsOf(list, 2));
    EXPECT_STREQ("", list.words[2]);
    EXPECT_STREQ("", list.words[3]);

    list = ListOf({ "one", "two", "one" });   // the last is a repeat: nothing lost
    EXPECT_EQ(2, RemoveDuplicateSuggestions(&list, 3));

    std::vector<const char*> ten = { "a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9" };
    list = ListOf(ten);
    EXPECT_EQ(9, RemoveDuplicateSuggestions(&list, 10));
    EXPECT_STREQ("a8", list.words[8]);
    EXPECT_STREQ("", list.words[9]);
}

TEST(SuggestionList, LetterSumOrderIsStable)
{
    EXPECT_EQ(0, LetterSumDistance("abc", "cab"));
    EXPECT_EQ(1, LetterSumDistance("abc", "abd"));
    EXPECT_EQ(97, LetterSumDistance("", "a"));
    EXPECT_EQ(0, LetterSumDistance("\xff", "\xff"));
    EXPECT_EQ(255 - 97, LetterSumDistance("\xff", "a"));   // bytes count unsigned
    // Sums are 16-bit: 600 z's sum to 73200, kept as 7664.
    EXPECT_EQ(7664, LetterSumDistance(std::string(600, 'z').c_str(), ""));

    // Distances from "cat": cot 14, act 0, cut 20, tac 0, cab 18, bat 1.
    SuggestionList list = ListOf({ "cot", "act", "cut", "tac", "cab", "bat" });
    EXPECT_EQ(6, RankByLetterSum("cat", &list, 6));
    EXPECT_EQ((std::vector<std::string>{ "act", "tac", "bat", "cot", "cab", "cut" }),
              WordsOf(list, 6));
    list = ListOf({ "tac", "act" });
    RankByLetterSum("cat", &list, 2);
    EXPECT_EQ((std::vector<std::string>{ "tac", "act" }), WordsOf(list, 2));
}

// ---- SuggestWords on a dictionary of one group of words per first letter ----

struct SuggestCase {
    const char* word;
    std::vector<std::string> suggestions;
};

class SmallDictionary : public ::testing::Test {
protected:
    std::string folder;
    SuggestionList* list = 0;

    void SetUp() override
    {
        folder = MakeTestFolder("suggest");
        WriteFixtureDictionary(folder, {
            "axcdef", "abxdef", "abcxef",
            "bared", "board", "borax",
            "conceptualization", "condemns", "contraction",
            "dzrstuxw", "dzqrstuv", "dzqrstuvw", "dzrstuvw", "dzrstuvwxy", "dzrstuvwx",
            "dzqrstuvx", "dzrstuvwy",
            "educatis", "educator", "educasir", "educetir", "edmcatir", "eduoatir",
            "fairest", "flybys", "flyers",
            "haggard", "haggle", "haranguing", "harridan", "hating", "hying",
            "kaqrstuv", "karstuvw", "kbqrstuv", "kbrstuvw", "kcqrstuv", "kcrstuvw",
            "kdqrstuv", "kdrstuvw", "keqrstuv", "kerstuvw",
            "lambskins", "liaison", "lilts", "limb", "limeade", "limed", "limelight",
            "limpid", "liras", "litmus", "littorals",
            "mat", "mats",
            "name", "nameless", "namely", "names", "namesake",
            "pediments", "pessimistic", "procurer", "published",
            "salvages", "spacecraft", "synthesizing",
            "tea", "ten", "the", "then", "tie", "toe",
            "vanes", "vetoes", "videocassette", "viewfinders", "vised", "vivas", "vixenish",
            "wonkiest", "workdays", "workmen", "workplaces",
            "zapped", "zipped", "zipping", "zippy",
        }, { "the" });
        UseDictionaryFolder(folder);
        list = OpenSpelling();
        ASSERT_NE(nullptr, list);
    }
    void TearDown() override
    {
        UseDictionaryFolder("");
        RemoveTestFolder(folder);
    }
    std::vector<std::string> Suggest(const char* word)
    {
        i16 count = -1;
        SuggestWords(word, &count, list);
        EXPECT_EQ(count, list->count) << word;
        return WordsOf(*list, count);
    }
};

typedef std::vector<std::string> Words;

TEST_F(SmallDictionary, EachPassAndThreshold)
{
    const SuggestCase cases[] = {
        // Pass 1 needs the third letter from six letters on: abcxef comes
        // ahead of abxdef, which lies before it in the part.
        { "abcdef", { "abcxef", "abxdef" } },
        // ... but not at five: bared (score 3) is not picked at all.
        { "borad", { "board", "borax" } },
        // Pass 1 ends after its fourth pick: edmcatir, picked by pass 2
        // before eduoatir, is the fifth suggestion.
        { "educatir", { "educatis", "educator", "educasir", "educetir", "edmcatir" } },
        // Pass 1 takes scores above L - 2 only; pass 2 scores from 2 * (L - r).
        { "workign", { "wonkiest", "workdays", "workmen" } },
        { "ziped", { "zipped", "zippy" } },
        { "contianed", { "condemns", "contraction" } },
        // Pass 2 wants the second letter from five letters on: hying comes
        // from a later pass, after hating.
        { "hting", { "hating", "hying" } },
        // Pass 2's length difference: 0 below six letters, at most 2 from six.
        { "limts", { "lilts", "liras", "limed", "limpid", "litmus", "limb" } },
        { "spsaces", {} },
        // Pass 3's length difference of at most 1 below six letters.
        { "nmae", { "name", "names" } },
        // Pass 4: scores above L - 2, lengths within 2, and no two picks in a
        // row with the same third letter (dzqrstuvw and dzrstuvwx are passed).
        { "dqrstuv", { "dzqrstuv", "dzrstuvw", "dzqrstuvx" } },
        // Ten different picks of pass 4: nine suggestions, the tenth dropped.
        { "kqrstuv", { "kaqrstuv", "karstuvw", "kbqrstuv", "kbrstuvw", "kcqrstuv",
                       "kcrstuvw", "kdqrstuv", "kdrstuvw", "keqrstuv" } },
        // Pass 5: same length, scores above L - r.
        { "faymus", { "fairest", "flybys" } },
        // Only the first ten picks count.
        { "pubishers", { "published" } },
        // Letter-sum order below six letters (vised and vanes tie at 1, in
        // the order picked), none at six.
        { "viees", { "vised", "vanes", "vivas" } },
        { "hangig", { "haggard", "haggle", "harridan", "hating" } },
        // The natural "the" is the fifth pick and dropped.
        { "teh", { "tea", "ten" } },
        { "Teh", { "Tea", "Ten" } },
        { "TEH", { "Tea", "Ten" } },
    };
    for (const SuggestCase& c : cases)
        EXPECT_EQ(c.suggestions, Suggest(c.word)) << c.word;
}

TEST_F(SmallDictionary, ShortWordsAndPunctuation)
{
    const SuggestCase cases[] = {
        { "mut", { "mat" } },       // score 2 counts at three letters
        { "muts", { "mats" } },
        { "mut,", {} },             // the comma counts: four characters
        { "mut.", {} }, { "mut:", {} }, { "mut;", {} }, { "mut?", {} }, { "mut!", {} },
        { "ma", {} }, { "m", {} }, { "'mut", {} }, { "", {} }, { "-mut", {} },
        { "teh.", {} },
    };
    for (const SuggestCase& c : cases) {
        ASSERT_EQ(Words({ "tea", "ten" }), Suggest("teh"));
        EXPECT_EQ(c.suggestions, Suggest(c.word)) << c.word;   // never the last word's
    }
}

TEST_F(SmallDictionary, ScoreTwoCandidatesAtThreeLettersOnly)
{
    const CandidateTable& table = *g_CandidateTable;
    Suggest("mut");
    EXPECT_EQ(2, table.scores[0]);   // mat
    EXPECT_EQ(2, table.scores[1]);   // mats
    EXPECT_EQ(4, table.offsets[1]);
    EXPECT_EQ(0, table.scores[2]);
    Suggest("muts");
    EXPECT_EQ(3, table.scores[0]);   // mats alone
    EXPECT_EQ(4, table.offsets[0]);
    EXPECT_EQ(0, table.scores[1]);
    Suggest("ma");                   // recorded, but two letters get none
    EXPECT_EQ(2, table.scores[0]);
    EXPECT_EQ(0, list->count);
}

TEST_F(SmallDictionary, TheCursorComesBack)
{
    HCURSOR arrow = LoadCursor(0, IDC_ARROW);
    for (const char* word : { "teh", "'teh", "teh.", "ma", "qqq", "zzzzzz" }) {
        SetCursor(arrow);
        Suggest(word);
        EXPECT_EQ(arrow, GetCursor()) << word;
    }
}

TEST_F(SmallDictionary, ClosedEngineGivesNone)
{
    Suggest("teh");
    CloseSpelling();
    SuggestionList own;
    memset(&own, 0x55, sizeof own);
    i16 count = -1;
    SuggestWords("teh", &count, &own);
    EXPECT_EQ(0, count);
    EXPECT_EQ(0, own.count);
}

// ---- limits ----

const int kGuardBytes = 256;

// A SuggestionList followed by guard bytes that no search may touch.
struct GuardedList {
    std::vector<char> block = std::vector<char>(sizeof(SuggestionList) + kGuardBytes, 'G');
    SuggestionList* list() { return (SuggestionList*)block.data(); }
    int GuardIntact() const
    {
        for (int i = 0; i < kGuardBytes; i++)
            if (block[sizeof(SuggestionList) + i] != 'G')
                return 0;
        return 1;
    }
};

TEST(SuggestionLimits, LongWordsOverrunNothing)
{
    // A 30-letter word and 27 words that each change one of its letters from
    // the fourth on: all score 29, pass 1 takes four, and pass 2 appends 17
    // more in its later rounds, past the list's 20 words.
    const std::string word = "abcdefghijklmnopqrstuvwxyzabcd";
    std::vector<std::string> words;
    for (int k = 29; k >= 3; k--) {
        std::string variant = word;
        for (char c : { 'x', 'y', 'q' }) {
            if (c != word[k - 1] && c != word[k] && (k == 29 || c != word[k + 1])) {
                variant[k] = c;
                break;
            }
        }
        ASSERT_EQ(29, ScoreSimilarity(word.c_str(), variant.c_str())) << variant;
        words.push_back(variant);
    }
    std::string folder = MakeTestFolder("long");
    WriteFixtureDictionary(folder, words, { "the" });
    UseDictionaryFolder(folder);
    ASSERT_NE(nullptr, OpenSpelling());

    GuardedList guarded;
    i16 count = -1;
    SuggestWords(word.c_str(), &count, guarded.list());
    EXPECT_TRUE(guarded.GuardIntact());
    // The first ten picks: four from pass 1, then pass 2 repeats them and
    // adds the fifth.
    ASSERT_EQ(5, count);
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(words[i], guarded.list()->words[i]) << i;

    // Past 250 characters a word is unknown and gets none.
    std::string longest = word + std::string(220, 'a');
    SuggestWords(longest.c_str(), &count, guarded.list());
    EXPECT_EQ(29, g_CandidateTable->scores[0]);   // searched (too long for any pick)
    SuggestWords((longest + "a").c_str(), &count, guarded.list());
    EXPECT_EQ(0, count);
    EXPECT_EQ(0, g_CandidateTable->scores[0]);
    EXPECT_EQ(0, guarded.list()->count);
    EXPECT_TRUE(guarded.GuardIntact());
    UseDictionaryFolder("");
    RemoveTestFolder(folder);
}

TEST(SuggestionLimits, AtMost4998CandidatesAreRecorded)
{
    // 5100 words "abq" + three letters other than q, each scoring 3 against
    // "abqqqq"; "abqqqr" scores 5 and is the first pick, if it is recorded.
    const char* letters = "abcdefghijklmnoprstuvwxyz";
    std::vector<std::string> filler;
    for (int i = 0; i < 5100; i++)
        filler.push_back(std::string("abq") + letters[i / 625 % 25] + letters[i / 25 % 25] +
                         letters[i % 25]);
    for (int place : { 4997, 4998 }) {
        std::vector<std::string> words(filler.begin(), filler.begin() + place);
        words.push_back("abqqqr");
        words.insert(words.end(), filler.begin() + place, filler.end());
        std::string folder = MakeTestFolder("cap");
        WriteFixtureDictionary(folder, words, { "the" });
        UseDictionaryFolder(folder);
        SuggestionList* list = OpenSpelling();
        ASSERT_NE(nullptr, list);
        i16 count = -1;
        SuggestWords("abqqqq", &count, list);
        if (place < 4998) {
            ASSERT_LT(0, count);
            EXPECT_STREQ("abqqqr", list->words[0]);
        } else {
            for (int i = 0; i < count; i++)
                EXPECT_STRNE("abqqqr", list->words[i]);
        }
        EXPECT_NE(0, g_CandidateTable->scores[4997]);
        EXPECT_EQ(0, g_CandidateTable->scores[4998]);
        UseDictionaryFolder("");
        RemoveTestFolder(folder);
    }
}

// ---- the generated dictionary ----

TEST(GeneratedSuggestions, CommonMisspellingsGetTheirWord)
{
    UseDictionaryFolder("");
    SuggestionList* list = OpenSpelling();
    ASSERT_NE(nullptr, list);
    const SuggestCase cases[] = {
        { "recieve", { "receive" } }, { "Managment", { "Management" } },
        { "beleive", { "believe" } }, { "occured", { "occurred" } },
    };
    for (const SuggestCase& c : cases) {
        i16 count = 0;
        SuggestWords(c.word, &count, list);
        ASSERT_GT(count, 0) << c.word;
        EXPECT_EQ(c.suggestions[0], list->words[0]) << c.word;
    }
    CloseSpelling();
}

}  // namespace
