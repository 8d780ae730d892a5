// CheckWord against the engine's former way of answering, in which every
// check read its part from SPELL.dic again and walked it word by word, and
// the common words were scanned line by line. Both must give the same answer
// for every word: Debian's word list in many forms, a licence text as prose,
// and a dictionary whose bytes reach every corner of the file formats.
#include "spelling_fixture.h"
#include <gtest/gtest.h>
#include <string.h>
#include <algorithm>

namespace {

// A plain second implementation used as the reference. It borrows the word helpers such as
// LowerCaseWord, StripCommas and CompareWord, so it checks how words are looked up; a mistake
// inside a shared helper would show on both sides alike. Open must run before the other methods.
class FormerEngine {
public:
    void Open(const std::string& folder)
    {
        // Without a folder the names stay relative to the current directory; a lone backslash in
        // front would mean the root of the drive.
        std::string prefix = folder.empty() ? std::string() : folder + "\\";
        dictionary = ReadWholeFile(prefix + "SPELL.dic");
        std::string tab = ReadWholeFile(prefix + "spell.tab");
        // Cleared first, so a short spell.tab leaves zero offsets at the end, and a longer one is
        // cut to the table.
        memset(index, 0, sizeof index);
        memcpy(index, tab.data(), tab.size() < sizeof index ? tab.size() : sizeof index);
        std::string ram = ReadWholeFile(prefix + "ram.dic");
        // Bytes beyond the end of ram.dic stay zero and are not unscrambled, so a short file ends
        // the scan below at its own end.
        memset(common, 0, sizeof common);
        for (size_t i = 0; i < ram.size() && i < kCommonWordsRead; i++)
            common[i] = (char)(ram[i] ^ kCommonWordsScramble);
        // The lines as the scan meets them.
        lines.clear();
        // A line ends at CR, and the byte after it is skipped whatever it is. In "foo\rbar\r\n"
        // the 'b' is lost and the second line is "ar". Text after the last CR is not a line, so a
        // closing "with" is left out.
        u32 lineStart = 0;
        for (u32 i = 0; i < kCommonWordsRead && common[i]; i++) {
            if (common[i] != '\r')
                continue;
            lines.push_back(std::string(common + lineStart, i - lineStart));
            lineStart = i + 2;
            i++;
        }
    }

    // The word is lowered but the lines are not, so a line "The" can match nothing. One extra
    // period on the word is allowed: "etc.." finds the line "etc.". For the same reason an empty
    // line matches "" and ".".
    int IsCommon(const char* word) const
    {
        char lower[kSpellWordCopy + 1];
        // Has to come before the strcpy, as the buffer holds kSpellWordCopy characters and a NUL.
        if (strlen(word) > kSpellWordCopy)
            return 0;
        strcpy(lower, word);
        LowerCaseWord(lower);
        std::string folded(lower);
        for (const std::string& line : lines)
            if (folded == line || (folded.size() == line.size() + 1 && folded.back() == '.' &&
                                 folded.compare(0, line.size(), line) == 0))
                return 1;
        return 0;
    }

    // The part a check loaded: its two letters' bytes (the z words: the
    // 1000 bytes from prefix za), as far as SPELL.dic holds them.
    std::string Part(const char* b) const
    {
        size_t offset, size;
        PartRange(b, &offset, &size);
        return dictionary.substr(offset, size);
    }

    void PartRange(const char* b, size_t* offset, size_t* length) const
    {
        *offset = 0;
        *length = 0;
        // The first character must be a letter, which Check makes sure of before calling; other
        // values would index outside the table.
        char lower[3] = { b[0], b[1], 0 };
        LowerCaseWord(lower);
        int c1 = lower[0], c2 = lower[1];
        i32 entry, size;
        // The z words are not split by second letter: each of them gets the same fixed window.
        if (c1 == 'z') {
            entry = kSpellZEntry;
            size = kSpellZWindow;
        } else {
            // "ca" gives 2 * 26 + 0 = 52. A second character that is no letter counts as 'a', so
            // "e-mail" is looked for in the part of "ea", entry 104.
            entry = (c1 - 'a') * 26 + (c2 >= 'a' && c2 <= 'z' ? c2 - 'a' : 0);
            size = index[entry + 1] - index[entry];
        }
        // Equal or falling offsets, or a start beyond the file, mean an empty part and leave
        // length at 0. Otherwise the length is cut to what the file still holds.
        if (size <= 0 || (size_t)index[entry] >= dictionary.size())
            return;
        *offset = index[entry];
        *length = std::min((size_t)size, dictionary.size() - *offset);
    }

    // The order of the steps decides the answer: cheap acceptances first, then the common words,
    // and SPELL.dic last. 1 means accepted, 0 misspelled.
    int Check(const char* word)
    {
        int length = (int)strlen(word);
        if (length == 1 && !IsLetter(word[0]))
            return 1;
        // Keeps overlong words away from the fixed buffers below.
        if (length > (int)kSpellMaxWord)
            return 0;
        char b[kSpellWordCopy + 1];
        strcpy(b, word);
        // These edit the copy in place, so each later step sees the word as the earlier ones left
        // it.
        StripCommas(b);
        FoldPossessive(b);
        StripQuotes(b);
        if (!IsLetter(b[0]) && IsNumberLike(b))
            return 1;
        // Stands before the letter tests, so a listed word is accepted even if they would judge it
        // otherwise: a line "y" lets "y" pass, though as a single letter it would fail below.
        if (IsCommon(b))
            return 1;
        // A character that is neither a letter nor word punctuation makes this something the
        // dictionary cannot judge, and it is accepted.
        for (const char* p = b; *p; p++)
            if (!IsLetter(*p) && !IsWordPunctuation(*p))
                return 1;
        if (strlen(b) == 1)
            return b[0] == 'a' || b[0] == 'A' || b[0] == 'i' || b[0] == 'I';
        // An empty copy also leaves here, so from this point the word has at least two characters
        // and starts with a letter.
        if (!IsLetter(b[0]))
            return 1;

        size_t offset, size;
        PartRange(b, &offset, &size);
        if (size == 0)
            return 0;
        char key[kSpellWordCopy + 1];
        strcpy(key, b);
        length = (int)strlen(key);
        // One punctuation mark is dropped, no more. "e.g.." becomes "e.g." and finds that entry,
        // while "e.g." becomes "e.g" and does not. "ear;" cannot find the entry "ear;" for the
        // same reason.
        if (IsWordPunctuation(key[length - 1]))
            key[length - 1] = 0;
        LowerCaseWord(key);
        // A member is reused for the working copy so that a million checks need not allocate each
        // time. It has to be a copy because the walk writes NULs into it.
        std::vector<char>& text = scratch;
        text.assign(dictionary.begin() + offset, dictionary.begin() + offset + size);
        text.push_back(0);
        for (size_t p = 0; p < size;) {
            size_t start = p;
            while (p < size && text[p] != '\r')
                p++;
            // Bytes without a closing CR are no word. The part "mail\rmai" yields "mail" alone,
            // even though the next part's bytes follow "mai" in the file.
            if (p == size)
                break;
            // The CR becomes a NUL so that the word can be compared as a C string. A NUL already
            // inside cuts it short: "ab\0out" compares as "ab".
            text[p++] = 0;
            // The first-letter test saves most calls of CompareWord and skips empty words, whose
            // first byte is the NUL.
            if (text[start] == key[0] && CompareWord(&text[start], key) == 0)
                return 1;
        }
        return 0;
    }

    std::string dictionary;
    i32 index[kSpellIndexEntries];
    char common[kCommonWordsBlock];
    std::vector<std::string> lines;
    std::vector<char> scratch;
};

// Each word as a walk meets it: at a line's start, shouted, ended by
// punctuation, possessive, quoted, and misspelled by a lost or an extra letter.
static void AddForms(const std::string& word, std::vector<std::string>* out)
{
    // The word must not be empty, or the substr(1) below would throw. Case is changed for ASCII
    // letters alone; other bytes stay as they are.
    std::string upper = word, capital = word;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = (char)(c - 32);
    if (capital[0] >= 'a' && capital[0] <= 'z')
        capital[0] = (char)(capital[0] - 32);
    // The last two are the misspellings: "about" loses its middle letter and becomes "abut", or
    // gains an 'e' and becomes "aebout". A one-letter word leaves nothing in the first case, and
    // the loop below drops it.
    const std::string forms[] = {
        word, capital, upper, word + ".", capital + ",", word + ";", word + "..",
        word + "'s", "'" + word + "'", word.substr(0, word.size() / 2) + word.substr(word.size() / 2 + 1),
        word.substr(0, 1) + "e" + word.substr(1),
    };
    for (const std::string& form : forms)
        if (!form.empty())
            out->push_back(form);
}

static std::vector<std::string> SplitWords(const std::string& text)
{
    std::vector<std::string> words;
    size_t p = 0;
    while (p < text.size()) {
        // strchr also finds the string's own terminator, so a NUL byte in the text separates words
        // like a blank.
        while (p < text.size() && strchr(" \t\r\n\f", text[p]))
            p++;
        size_t start = p;
        while (p < text.size() && !strchr(" \t\r\n\f", text[p]))
            p++;
        if (p > start)
            words.push_back(text.substr(start, p - start));
    }
    return words;
}

// Checks every word with both engines; returns how many were accepted.
static int ExpectSameAnswers(FormerEngine& former, const std::vector<std::string>& words)
{
    int accepted = 0, differing = 0;
    for (const std::string& word : words) {
        int now = CheckWord(word.c_str());
        accepted += now;
        // The counter goes up on each difference but just the first ten are printed, so the total
        // below is right without a flood of messages. Adding up the answers relies on CheckWord
        // returning 0 or 1.
        if (now != former.Check(word.c_str()) && differing++ < 10)
            ADD_FAILURE() << "\"" << word << "\": CheckWord says " << now;
    }
    EXPECT_EQ(0, differing);
    return accepted;
}

class FormerAnswers : public ::testing::Test {
protected:
    FormerEngine former;
    void SetUp() override
    {
        // The empty folder selects the dictionary files in the current directory. It is set before
        // OpenSpelling, and both engines then read the same files.
        UseDictionaryFolder("");
        ASSERT_NE(nullptr, OpenSpelling());
        former.Open("");
    }
    void TearDown() override { CloseSpelling(); }
};

TEST_F(FormerAnswers, SameForEveryWordOfTheDebianListInItsForms)
{
    std::vector<std::string> words;
    for (const std::string& word : SplitWords(ReadWholeFile("american-english.txt")))
        AddForms(word, &words);
    // Eleven forms a word need more than 90000 words to pass this. A missing or cut list would
    // otherwise compare next to nothing and succeed.
    ASSERT_GT(words.size(), 1000000u) << "american-english.txt in testbin";
    int accepted = ExpectSameAnswers(former, words);
    // Two engines that accept everything, or reject everything, would agree too; the bounds rule
    // that out.
    EXPECT_GT(accepted, (int)words.size() / 3);
    EXPECT_LT(accepted, (int)words.size() * 9 / 10);
}

TEST_F(FormerAnswers, SameForProse)
{
    std::vector<std::string> words = SplitWords(ReadWholeFile("prose-sample.txt"));
    ASSERT_GT(words.size(), 3000u) << "prose-sample.txt in testbin";
    // Collected apart, since appending to words inside the loop over it would invalidate the
    // iteration.
    std::vector<std::string> forms;
    for (const std::string& word : words)
        AddForms(word, &forms);
    words.insert(words.end(), forms.begin(), forms.end());
    ExpectSameAnswers(former, words);
}

// ---- a dictionary of every corner ----

struct RawPart {
    const char* prefix;   // two letters, or "za" for the z window
    std::string bytes;
};

static std::string Repeat(char c, int n)
{
    return std::string(n, c);
}

// Parts given byte for byte; every other part is empty.
static void WriteRawDictionary(const std::string& folder, const std::vector<RawPart>& parts,
                               const std::string& commonText)
{
    // One string for each index entry, so a part that is not given is empty and gets the same
    // offset as the next, which makes its size 0.
    std::vector<std::string> bytes(kSpellIndexEntries);
    for (const RawPart& part : parts)
        bytes[(part.prefix[0] - 'a') * 26 + (part.prefix[1] - 'a')] = part.bytes;
    std::string dictionary;
    std::vector<i32> offsets;
    for (const std::string& part : bytes) {
        offsets.push_back((i32)dictionary.size());
        dictionary += part;
    }
    WriteWholeFile(folder + "\\SPELL.dic", dictionary);
    WriteIndexFile(folder, offsets);
    std::string common = commonText;
    // The padding is scrambled along with the text, so unscrambling turns it back into the NULs
    // that end the scan.
    common.resize(kCommonWordsRead, '\0');
    for (char& c : common)
        c = (char)(c ^ kCommonWordsScramble);
    WriteWholeFile(folder + "\\ram.dic", common);
}

class CornerDictionary : public ::testing::Test {
protected:
    std::string folder;
    FormerEngine former;
    std::vector<std::string> probes;

    void SetUp() override
    {
        // A NUL ends a word early, an empty word, a word twice, capitals.
        static const char kAbWords[] = "about\rab\0out\r\rabc\rabout\rABBEY\rabbey\r";
        folder = MakeTestFolder("corners");
        std::string longWord = "lo" + Repeat('n', 98);   // 100 characters
        std::string zWords;
        // Words of 6 bytes, 184 of them, 1104 bytes in all. The z window of 1000 bytes ends 4
        // bytes into the 167th, so that word and the ones after it lie outside the reach of a
        // check.
        for (int i = 0; zWords.size() < 1100; i++)
            zWords += std::string("zed") + (char)('a' + i % 26) + (char)('a' + i / 26) + "\r";
        // Each part holds a different oddity: "dog" filed where no lookup for it goes, punctuation
        // inside and behind words, words around 100 characters, and a last word without CR.
        const std::vector<RawPart> parts = {
            { "ab", std::string(kAbWords, sizeof kAbWords - 1) },
            { "ca", "cat\rdog\rcan't\rcant\r" },
            { "ea", "e-mail\re.g.\rear;\r" },
            { "lo", longWord + "\r" + longWord + "ger\r" + longWord.substr(0, 99) + "\rlo\r" },
            { "ma", "mail\rmai" },        // no CR: runs into the next part
            { "mb", "mbox\r" },
            { "xy", "xylophone\r" },
            { "yz", "yzzy\r" },
            { "za", zWords },
        };
        std::string commonText = "the\r\nand\r\nThe\r\n\r\nfoo\rbar\r\nx\r\ry\r\netc.\r\n" +
                                 Repeat('q', 300) + "\r\nwith";
        // The files have to exist before OpenSpelling, and former reads the same ones.
        WriteRawDictionary(folder, parts, commonText);
        UseDictionaryFolder(folder);
        ASSERT_NE(nullptr, OpenSpelling());
        former.Open(folder);

        // Every word of the files, cut and grown, and words around them.
        std::vector<std::string> seeds = { "ab", "abou", "abouts", "ar", "foo", "bar", "y",
                                           "etc", "etc..", "with", "maimbox", "mai",
                                           "zedaa", "zz", "yzz", "longer", "ma", "mb", "e.g" };
        for (const RawPart& part : parts) {
            size_t start = 0;
            // Runs one step past the end, so a last word without CR, like "mai", becomes a seed
            // too.
            for (size_t p = 0; p <= part.bytes.size(); p++) {
                if (p < part.bytes.size() && part.bytes[p] != '\r' && part.bytes[p] != 0)
                    continue;
                std::string word = part.bytes.substr(start, p - start);
                start = p + 1;
                if (word.empty())
                    continue;
                seeds.push_back(word);
                seeds.push_back(word.substr(0, word.size() - 1));
                seeds.push_back(word + "s");
            }
        }
        seeds.push_back(Repeat('q', 300));
        seeds.push_back(Repeat('q', 250));
        for (const std::string& seed : seeds)
            AddForms(seed, &probes);
    }
    void TearDown() override
    {
        // Lets go of the folder before it is deleted, and sends the next test back to the current
        // directory.
        UseDictionaryFolder("");
        RemoveTestFolder(folder);
    }
};

TEST_F(CornerDictionary, SameAnswersAsTheFormerWalk)
{
    ExpectSameAnswers(former, probes);
    // A sample of what the formats make of these bytes.
    const struct { const char* word; int accepted; } cases[] = {
        { "ab", 1 }, { "about", 1 }, { "abbey", 1 }, { "ABBEY", 1 }, { "dog", 0 },
        { "mail", 1 }, { "mai", 0 }, { "maimbox", 0 }, { "mbox", 1 }, { "e.g..", 1 },
        { "e.g.", 0 }, { "ear;", 0 }, { "ar", 1 }, { "bar", 0 }, { "y", 1 }, { "etc..", 1 },
        { "zedaa", 1 }, { "yzzy", 1 },
    };
    // Fixed answers, because two engines could also agree on a wrong one. "bar" fails as its 'b'
    // was swallowed after "foo\r", while "ar" passes.
    for (const auto& c : cases)
        EXPECT_EQ(c.accepted, CheckWord(c.word)) << c.word;
}

TEST_F(CornerDictionary, CommonWordsAsTheFormerScan)
{
    for (const std::string& probe : probes)
        EXPECT_EQ(former.IsCommon(probe.c_str()), 1 - IsNotCommonWord(probe.c_str())) << probe;
    EXPECT_EQ(0, IsNotCommonWord(""));   // the empty line
    EXPECT_EQ(1, IsNotCommonWord("with"));   // no CR: not a line
}

TEST_F(CornerDictionary, KeptPartsHoldTheBytesOfTheFile)
{
    // Checks in between read parts into the kept text; each load must still
    // give the part's bytes as SPELL.dic holds them.
    for (size_t i = 0; i < probes.size(); i += 3)
        CheckWord(probes[i].c_str());
    // Tries each pair of letters, including the many empty parts, where just the size of 0 is
    // compared. For z the second letter makes no difference: the same window is expected 26 times.
    for (char c1 = 'a'; c1 <= 'z'; c1++) {
        for (char c2 = 'a'; c2 <= 'z'; c2++) {
            char prefix[3] = { c1, c2, 0 };
            std::string expected = former.Part(prefix);
            ASSERT_EQ((i32)expected.size(), LoadDictionaryBucket(prefix, 0)) << prefix;
            if (!expected.empty()) {
                EXPECT_EQ(expected, std::string(g_SpellPartBuffer, g_SpellPartSize)) << prefix;
            }
        }
        // With 1 as second argument the load covers a whole letter, whose 26 parts lie next to
        // each other: for 'm' from entry 312 up to entry 338. z again stands for its window.
        char letter[2] = { c1, 0 };
        i32 size = LoadDictionaryBucket(letter, 1);
        i32 entry = (c1 - 'a') * 26;
        std::string expected = c1 == 'z' ? former.Part("za")
                                         : former.dictionary.substr(former.index[entry],
                                               former.index[entry + 26] - former.index[entry]);
        ASSERT_EQ((i32)expected.size(), size) << letter;
        if (size > 0) {
            EXPECT_EQ(expected, std::string(g_SpellPartBuffer, g_SpellPartSize)) << letter;
        }
    }
}

}  // namespace
