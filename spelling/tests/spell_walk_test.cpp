// The walk's word rules that need no document: where a changed word may
// stand, how trailing punctuation is cut, and the bounds of a replacement.
#include "spell_walk.h"
#include <gtest/gtest.h>
#include <string.h>
#include <string>

namespace {

void SetUnknown(const char* word)
{
    // Cleared whole first, so nothing of a longer word from an earlier case stays behind the new
    // one.
    memset(g_SpellWalk.unknown, 0, sizeof g_SpellWalk.unknown);
    strcpy(g_SpellWalk.unknown, word);
}

// The unknown word keeps its period, so plain "teh" does not match. Before it may stand the text's
// start, a blank, a CR, a bracket or a double quote, but no letter, digit or apostrophe; the byte
// \xe9 counts as a letter. After it comes a separator or the end. Case is ignored.
TEST(SpellWalk, AChangedWordStandsAtAWordStartBeforeASeparator)
{
    struct Case {
        const char* text;
        int offset;
        int matches;
    } cases[] = {
        {"teh. x", 0, 1},       {"a teh. x", 2, 1},      {"(teh.", 1, 1},         {"\"teh.", 1, 1},
        {"\x93teh.", 1, 1},     {"TEH.", 0, 1},          {"steh.", 1, 0},         {"it's teh.", 5, 1},
        {"x'teh.", 2, 0},       {"3teh.", 1, 0},         {"\xe9teh.", 1, 0},      {"teh.x", 0, 0},
        {"teh", 0, 0},          {"teh.\tx", 0, 1},       {"a\rteh.", 2, 1},
    };
    SetUnknown("teh.");
    for (const Case& c : cases)
        EXPECT_EQ(MatchUnknownWordAt(c.text, (int)strlen(c.text), c.offset), c.matches) << c.text;

    // A word of 120 characters must be compared to its end, not up to some shorter limit.
    std::string longWord(120, 'q');
    SetUnknown(longWord.c_str());
    std::string text = "a " + longWord + " b";
    EXPECT_EQ(MatchUnknownWordAt(text.c_str(), (int)text.size(), 2), 1);
}

// At least one character stays in bare, so "..." splits into "." and "..". Quotes and hyphens are
// not cut. Of 25 exclamation marks 19 are cut and 6 stay.
TEST(SpellWalk, TrailingPunctuationIsCutUpToNineteenCharacters)
{
    struct Case {
        const char* word;
        const char* bare;
        const char* punctuation;
    } cases[] = {
        {"Teh.", "Teh", "."},          {"word", "word", ""},       {"why?!", "why", "?!"},
        {"...", ".", ".."},            {"\"quote\"", "\"quote\"", ""}, {"a-", "a-", ""},
        {"x!!!!!!!!!!!!!!!!!!!!!!!!!", "x!!!!!!", "!!!!!!!!!!!!!!!!!!!"},
    };
    for (const Case& c : cases) {
        SetUnknown(c.word);
        SplitTrailingPunctuation();
        EXPECT_STREQ(g_SpellWalk.bare, c.bare) << c.word;
        EXPECT_STREQ(g_SpellWalk.punctuation, c.punctuation) << c.word;
    }
    // A 49-character replacement takes the 19 characters whole.
    memset(g_SpellWalk.replacement, 'r', kSpellReplacementMax);
    g_SpellWalk.replacement[kSpellReplacementMax] = 0;
    // Appends the punctuation left by the last row above, so the row with 19 marks has to stay
    // last. The buffer must hold 49 + 19 characters and a NUL.
    RestoreTrailingPunctuation();
    EXPECT_EQ(std::string(g_SpellWalk.replacement), std::string(49, 'r') + std::string(19, '!'));
}

TEST(SpellWalk, AReplacementThatWouldNotFitIsNotMade)
{
    char field[12];
    SetUnknown("teh");
    strcpy(g_SpellWalk.replacement, "thereof");
    memcpy(field, "a teh b\0GGGG", 12);
    // Seven characters grow by 4 to 11, and the NUL fills the twelfth byte.
    EXPECT_EQ(ReplaceWordInField(field, 12, 2), 1);
    EXPECT_EQ(std::string(field, 12), std::string("a thereof b\0", 12));
    memcpy(field, "a teh bc\0GGG", 12);
    EXPECT_EQ(ReplaceWordInField(field, 12, 2), 0);  // 12 characters and no room for the NUL
    EXPECT_EQ(std::string(field, 12), std::string("a teh bc\0GGG", 12));
}

}  // namespace
