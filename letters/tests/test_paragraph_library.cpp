// The paragraph library: the shipped lists and their twins, the choice of a
// list by section type and kind, the copying of one line, the load and its
// order, and the paragraphs' wording against the program's speller.
#include "paragraph_library.h"
#include "spelling.h"
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string.h>
#include <string>
#include <vector>

namespace {

// One shipped list as the tests expect it: the resource pair, the section type and kind that
// should select it, and its labels in entry order. Entries are counted from 1 and labels from 0,
// so entry n belongs to labels[n - 1].
struct ListCase {
    const char* plain;       // resource names
    const char* twin;
    int sectionType;
    // With 0 the list must answer to every kind. The tests then either pass kind 1 in its place or
    // try all of 1 to 5.
    int kind;                // 0: any kind
    std::vector<std::string> labels;
};

// The expected contents that most of the tests walk through. The size of each label list also
// serves as the expected number of entries, so adding or removing a paragraph means changing its
// label here and the total of 105 further down.
const std::vector<ListCase>& ShippedLists()
{
    // Built once, on the first call, so the returned reference stays valid for the rest of the
    // run.
    static const std::vector<ListCase> lists = {
        { "app_1", "app_1list", 4, 1,
          { "WANT AD RESPONSE", "JOB POSTING RESPONSE", "NEWS ITEM FOLLOW-UP",
            "MUTUAL FRIEND REFERRAL", "BROADCAST LETTER", "PLACEMENT OFF. REFERRAL",
            "NETWORKING LETTER", "TO A LEADER IN THE FIELD", "YOU ARE RELOCATING",
            "INTERNSHIP REQUEST", "CHANGING CAREERS", "INFORMATION INTERVIEW",
            "FOR PART TIME WORK", "FOR SUMMER WORK", "FOR SECOND JOB" } },
        { "app_2", "app_2list", 7, 1,
          { "EMPHASIZE EDUCATION", "EMPHASIZE EXPERIENCE", "EMPHASIZE CAPABILITIES",
            "YOU CAN SOLVE PROBLEMS", "BENEFITS YOU OFFER", "HIGHLIGHT YOUR RESUME",
            "EMPHASIZE QUALITIES", "YOU ARE IDEAL CANDIDATE", "SHOW ACCOMPLISHMENTS",
            "CAN INCREASE REVENUES", "ABILITY TO LEARN", "SALARY RANGE MENTIONED",
            "PAST WORK WITH FIRM" } },
        { "app_3", "app_3list", 6, 1,
          { "ASK FOR MEETING", "ASK FOR MEETING", "ASK FOR MEETING", "YOU WILL BE IN AREA",
            "YOU WILL BE IN AREA", "THIS A GOOD MATCH" } },
        { "rtr_1", "rtr_1list", 4, 2,
          { "QUALITIES OVERLOOKED", "AFTER NO RESPONSE", "INQUIRE ABOUT REJECTION",
            "AFTER FIRST INTERVIEW", "AFTER SECOND INTERVIEW", "FOR SPECIFIC REASON(S)",
            "COUNTER-PROPOSAL" } },
        { "rtr_2", "rtr_2list", 7, 2,
          { "RESTATE QUALIFICATIONS", "RESTATE CAPABILITIES", "EMPHASIZE EXPERIENCE",
            "REFER TO REFERENCE", "ADDRESS CONCERNS", "EXPAND NETWORK", "ASK FOR ADVICE" } },
        { "rtr_3", "rtr_3list", 6, 2,
          { "REQUEST ANOTHER MEETING", "REQUEST ADVICE", "OTHER OPPORTUNITIES",
            "SEND ANOTHER RESUME", "KEEP RESUME ON FILE" } },
        { "oac_1", "oac_1list", 4, 3,
          { "OFFER BY MAIL", "OFFER BY PHONE", "AFTER CAREFUL THOUGHT", "FORMAL ACCEPTANCE",
            "OFFER MADE AT INTERVIEW", "AFTER RESIGNATION", "ANNOUNCE STARTING DATE" } },
        { "oac_2", "oac_2list", 7, 3,
          { "EXPRESS ENTHUSIASM", "AFTER CONSIDERATION", "TRANSITION TO NEW JOB",
            "INDICATE STARTING DATE", "IMPRESSED WITH PROCESS" } },
        { "oac_3", "oac_3list", 6, 3,
          { "APPRECIATE CONFIDENCE", "EAGER TO START", "CONTACT BEFORE START" } },
        { "tyl_1", "tyl_1list", 4, 4,
          { "INTERVIEW THANK YOU", "INTERVIEW THANK YOU", "DAY-LONG INTERVIEWS",
            "SECOND INTERVIEW", "INFORMATION INTERVIEW", "PHONE CONTACT", "LUNCH INTERVIEW",
            "INTERVIEW AT COMPANY", "INTERVIEWER MET YOU", "CAMPUS INTERVIEW",
            "SHORT NOTICE INTERVIEW" } },
        { "tyl_2", "tyl_2list", 7, 4,
          { "STRESS BEST QUALITIES", "SUMMARIZE INTERVIEW", "STRESS INTEREST IN JOB",
            "YOUR CONTRIBUTIONS", "MEMORABLE COMMENT" } },
        { "tyl_3", "tyl_3list", 6, 4,
          { "NEXT COURSE OF ACTION", "YOU WANT THE JOB", "ARRANGE FOLLOW-UP",
            "RESTATE APPRECIATION" } },
        { "ore_1", "ore_1list", 4, 5,
          { "AFTER INTERVIEWING", "WITHDRAW CONSIDERATION", "CANCEL INTERVIEW",
            "THANK YOU FOR OFFER" } },
        { "ore_2", "ore_2list", 7, 5,
          { "CONTINUING EDUCATION", "NOT READY TO RELOCATE", "WANT TO RELOCATE",
            "EXPLORING OPPORTUNITIES", "SEEKS GREATER CHALLENGE", "CHANGING FIELDS",
            "STARTING OWN BUSINESS", "PERSONAL/FAMILY REASONS", "CURRENT JOB PROMOTION",
            "OFFERED BETTER SALARY" } },
        { "ore_3", "ore_3list", 6, 5,
          { "STAY IN TOUCH", "WILL SEND NEW ADDRESS", "THANKS FOR CONFIDENCE" } },
        { "close", "closelist", 5, 0,
          { "CUSTOMARY CLOSING", "PERSONAL CLOSING", "PERSONAL CLOSING", "PERSONAL CLOSING",
            "THANKS CLOSING", "FORMAL CLOSING", "FORMAL CLOSING", "FORMAL CLOSING" } },
    };
    return lists;
}

// Picks one entry and returns it as a string. The buffer starts empty, so a refused section type
// or kind and an entry past the end both come back as "". Tests that must tell these two apart
// call PickLibraryParagraph directly with a filled buffer.
std::string Pick(int sectionType, int kind, int entry, int list)
{
    char buffer[kLibraryLineSize] = "";
    int found = PickLibraryParagraph(buffer, sectionType, kind, entry, list);
    // Checks on every call that the result is exactly 1 when text was given and 0 when it was not,
    // since the comparison on the right yields 1 or 0.
    EXPECT_EQ(found, buffer[0] != 0) << sectionType << "/" << kind << "/" << entry;
    return buffer;
}

std::string Line(const std::string& text, int line)
{
    char buffer[kLibraryLineSize];
    // Filling the buffer first shows up a copy that writes nothing or leaves out its terminator:
    // the leftover x's would then appear in the result instead of a chance empty string.
    memset(buffer, 'x', sizeof buffer);
    CopyLibraryLine(buffer, line, text.data(), (u32)text.size());
    return buffer;
}

// Reads a resource directly, without going through the loaded library, so that the picker's
// answers can be compared with the source text. A text that can't be loaded gives "<missing>",
// which the load tests compare against.
std::string ResourceText(HMODULE module, const char* name)
{
    GlossaryText text;
    if (!LoadGlossaryText(module, name, &text))
        return "<missing>";
    // Built from the stated length, not up to a terminator, so a zero byte inside the text is kept
    // and the check for one can find it.
    return std::string(text.text, text.length);
}

// Every entry of a plain list, as PickLibraryParagraph gives them.
std::vector<std::string> Paragraphs(const ListCase& list)
{
    std::vector<std::string> entries;
    // The list's end is found by the first empty entry, not by the label count. The limit keeps a
    // picker that never returns an empty entry from looping forever; at most 100 entries are
    // collected.
    for (int n = 1;; n++) {
        std::string entry = Pick(list.sectionType, list.kind ? list.kind : 1, n, 0);
        if (entry.empty() || n > 100)
            break;
        entries.push_back(entry);
    }
    return entries;
}

// Splits at spaces only, so punctuation stays on its word: "the ___ , and" gives "the", "___", ","
// and "and". Runs of spaces produce no empty words.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    size_t at = 0;
    while ((at = text.find_first_not_of(' ', at)) != std::string::npos) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos)
            end = text.size();
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// Counts a '.', '?' or '!' only when a space or the end of the text follows. A point inside a
// number such as 2.5 is not counted, "..." counts once, and an abbreviation followed by a space
// counts as a sentence end.
int CountSentences(const std::string& text)
{
    int sentences = 0;
    for (size_t i = 0; i < text.size(); i++)
        if ((text[i] == '.' || text[i] == '?' || text[i] == '!') &&
            (i + 1 == text.size() || text[i + 1] == ' '))
            sentences++;
    return sentences;
}

// Loads the whole library from the test program's own resources before each test and frees it
// afterwards, so no test depends on what another one loaded.
class Library : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to be set before the load, which takes its texts from this module. If the load
        // fails, the assertion keeps the test body from running, but TearDown still runs.
        g_Instance = GetModuleHandleA(NULL);
        ASSERT_EQ(1, LoadParagraphLibrary());
    }
    void TearDown() override
    {
        FreeParagraphLibrary();
        g_Instance = 0;
    }
};

// ---- the lists as the dialogs show them ----

TEST_F(Library, EveryListHoldsItsEntriesAndTheTwinLabelsThem)
{
    for (const ListCase& list : ShippedLists()) {
        SCOPED_TRACE(list.plain);
        int kind = list.kind ? list.kind : 1;
        int count = (int)list.labels.size();
        for (int n = 1; n <= count; n++) {
            std::string plain = Pick(list.sectionType, kind, n, 0);
            ASSERT_FALSE(plain.empty()) << n;
            // Each twin entry must be the label, a colon, a space and the very text of the plain
            // entry, for example "FORMAL CLOSING: Respectfully yours,". An edit to one resource
            // without the other fails here.
            EXPECT_EQ(list.labels[n - 1] + ": " + plain, Pick(list.sectionType, kind, n, 1)) << n;
        }
        // One past the last entry must be empty, which together with the loop fixes the exact
        // length of both lists. Zero and negative entry numbers must give nothing either.
        EXPECT_EQ("", Pick(list.sectionType, kind, count + 1, 0));
        EXPECT_EQ("", Pick(list.sectionType, kind, count + 1, 1));
        EXPECT_EQ("", Pick(list.sectionType, kind, 0, 0));
        EXPECT_EQ("", Pick(list.sectionType, kind, -1, 1));
    }
}

// Compares the picker's answer with the same line read straight from the named resource. This
// catches two lists being swapped in the selection, even where their labels or lengths look alike.
TEST_F(Library, SectionTypeAndKindChooseTheNamedResource)
{
    HMODULE module = GetModuleHandleA(NULL);
    for (const ListCase& list : ShippedLists()) {
        SCOPED_TRACE(list.plain);
        std::string plain = ResourceText(module, list.plain);
        std::string twin = ResourceText(module, list.twin);
        for (int kind : { 1, 2, 3, 4, 5 }) {
            // A list with a kind of its own is tried with that kind only; the closing phrases,
            // with kind 0, go through all five.
            if (list.kind && list.kind != kind)
                continue;
            for (int n = 1; n <= (int)list.labels.size(); n++) {
                EXPECT_EQ(Line(plain, n), Pick(list.sectionType, kind, n, 0)) << kind << "/" << n;
                EXPECT_EQ(Line(twin, n), Pick(list.sectionType, kind, n, 1)) << kind << "/" << n;
            }
        }
    }
}

TEST_F(Library, ClosingPhrasesWhateverTheKind)
{
    const char* phrases[] = { "Sincerely,", "Sincerely yours,", "Yours truly,", "Best regards,",
                              "Thank you,", "Cordially,", "Cordially yours,", "Respectfully yours," };
    for (int n = 1; n <= 8; n++)
        EXPECT_EQ(phrases[n - 1], Pick(kLibraryClosingPhrase, 1, n, 0)) << n;
    EXPECT_EQ("", Pick(kLibraryClosingPhrase, 1, 9, 0));
    // For closing phrases the kind is ignored altogether, so values outside 1 to 5 still give the
    // first entry.
    for (int kind : { 0, -1, 6, 32767 })
        EXPECT_EQ("Sincerely,", Pick(kLibraryClosingPhrase, kind, 1, 0)) << kind;
    EXPECT_EQ("FORMAL CLOSING: Respectfully yours,", Pick(kLibraryClosingPhrase, 9, 8, 1));
}

// A section type or kind that selects no list must return 0 without writing to the buffer. This
// differs from a list that is selected but has no such entry, where the buffer is emptied.
TEST_F(Library, OtherTypesAndKindsLeaveTheBufferAlone)
{
    // The first two rows pair unknown section types with valid kinds; the last row pairs the known
    // types 4, 6 and 7 with kinds outside 1 to 5.
    struct { int sectionType, kind; } cases[] = {
        { 0, 1 }, { 1, 1 }, { 2, 1 }, { 3, 1 }, { 8, 1 }, { 9, 4 }, { 10, 1 }, { 11, 1 },
        { 12, 1 }, { 13, 1 }, { 14, 1 }, { 15, 1 }, { -1, 1 }, { 132, 1 },
        { 4, 0 }, { 4, 6 }, { 6, -1 }, { 7, 0 }, { 7, 6 }, { 6, 32767 },
    };
    for (const auto& c : cases) {
        char buffer[kLibraryLineSize] = "untouched";
        EXPECT_EQ(0, PickLibraryParagraph(buffer, c.sectionType, c.kind, 1, 0));
        EXPECT_STREQ("untouched", buffer) << c.sectionType << "/" << c.kind;
        EXPECT_EQ(0, PickLibraryParagraph(buffer, c.sectionType, c.kind, 1, 1));
        EXPECT_STREQ("untouched", buffer) << c.sectionType << "/" << c.kind;
    }
}

TEST_F(Library, ANewLetterOfKindFourTakesTheFirstThankYouParagraphs)
{
    HMODULE module = GetModuleHandleA(NULL);
    EXPECT_EQ(Line(ResourceText(module, "tyl_1"), 1), Pick(kLibraryOpening, 4, 1, 0));
    EXPECT_EQ(Line(ResourceText(module, "tyl_2"), 1), Pick(kLibraryBody, 4, 1, 0));
    EXPECT_EQ(Line(ResourceText(module, "tyl_3"), 1), Pick(kLibraryClosing, 4, 1, 0));
    // The body dialog of kind 2: the third list line, and Use puts in the
    // same paragraph without its label.
    std::string third = Pick(kLibraryBody, 2, 3, 1);
    // The label "EMPHASIZE EXPERIENCE" also stands second in the cover letter's body list, so
    // finding it as entry 3 shows that kind 2 reached its own list.
    EXPECT_EQ("EMPHASIZE EXPERIENCE: " + Pick(kLibraryBody, 2, 3, 0), third);
}

// ---- the resources as they ship ----

TEST_F(Library, EveryTextIsCrLfLinesEndedByAnAtLine)
{
    HMODULE module = GetModuleHandleA(NULL);
    for (const ListCase& list : ShippedLists()) {
        for (const char* name : { list.plain, list.twin }) {
            SCOPED_TRACE(name);
            std::string text = ResourceText(module, name);
            // Must hold before the next line, because size() - 3 on a shorter text would wrap
            // round to a huge offset and substr would throw.
            ASSERT_GE(text.size(), 3u);
            ASSERT_EQ("@\r\n", text.substr(text.size() - 3));
            // With the closing "@" line cut off, no other "@" may remain: the line walk stops at
            // an "@" on its way, so a stray one would hide every entry after it.
            std::string body = text.substr(0, text.size() - 3);
            EXPECT_EQ(std::string::npos, body.find('@'));
            EXPECT_EQ(std::string::npos, body.find('\0'));
            int lines = 0;
            for (size_t i = 0; i < body.size(); i++) {
                if (body[i] == '\r') {
                    // A CR as the very last byte has nothing after it; the 0 used in its place
                    // makes the check fail as well.
                    EXPECT_EQ('\n', i + 1 < body.size() ? body[i + 1] : 0) << "CR alone at " << i;
                } else if (body[i] == '\n') {
                    EXPECT_EQ('\r', body[i - 1]) << "LF alone at " << i;
                    // A CR straight after an LF means an empty line. Paragraphs and the dialogs'
                    // entries would seem to end there, since an empty entry is taken as the end of
                    // a list.
                    EXPECT_NE('\r', i + 1 < body.size() ? body[i + 1] : 0) << "empty line at " << i;
                    lines++;
                } else {
                    // As an unsigned value, a byte above 0x7F is reported as 128 to 255 and not as
                    // a negative number. Only printable ASCII, 0x20 to 0x7E, passes.
                    unsigned char c = (unsigned char)body[i];
                    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "byte " << (int)c << " at " << i;
                }
            }
            EXPECT_EQ(list.labels.size(), (size_t)lines);
            // The last entry must end its own line, so that the "@" stands at the start of the
            // next.
            EXPECT_EQ('\n', body.empty() ? 0 : body.back());
        }
    }
}

TEST_F(Library, ParagraphsAreShortPlainAndEachOneOfItsKind)
{
    // Kept across all the lists, so a paragraph shared by two letter kinds fails just like one
    // repeated within a list.
    std::set<std::string> seen;
    int paragraphs = 0;
    for (const ListCase& list : ShippedLists()) {
        for (const std::string& text : Paragraphs(list)) {
            SCOPED_TRACE(text);
            EXPECT_TRUE(seen.insert(text).second) << "given twice";
            EXPECT_LE(text.size(), 420u);
            EXPECT_EQ(std::string::npos, text.find("  "));
            EXPECT_NE(' ', text.front());
            EXPECT_NE(' ', text.back());
            for (const std::string& word : Words(text)) {
                // A gap is a word of its own, three underscores long.
                if (word.find('_') != std::string::npos) {
                    // Punctuation after a gap therefore needs a space before it: "___ ," passes,
                    // while "___," would be one word and fail.
                    EXPECT_EQ("___", word);
                }
            }
            // Closing phrases are no sentences: they must end in a comma, and they are left out of
            // the sentence limits and of the total.
            if (list.sectionType == kLibraryClosingPhrase) {
                EXPECT_EQ(',', text.back());
                continue;
            }
            paragraphs++;
            int sentences = CountSentences(text);
            EXPECT_GE(sentences, 2);
            EXPECT_LE(sentences, 4);
            EXPECT_TRUE(text.back() == '.' || text.back() == '?');
        }
    }
    // By kind, 34 for app, 19 for rtr, 15 for oac, 20 for tyl and 17 for ore. The total also shows
    // that no list was cut short by an early empty entry, which would let the checks above pass on
    // fewer texts.
    EXPECT_EQ(105, paragraphs);
}

TEST_F(Library, RepeatedLabelsOpenWithDifferentWords)
{
    // Keyed by label alone, so paragraphs from different lists that share a label are compared
    // with each other too.
    std::map<std::string, std::set<std::string>> openings;  // label: first sentences
    for (const ListCase& list : ShippedLists()) {
        if (list.sectionType == kLibraryClosingPhrase)
            continue;
        int kind = list.kind;
        for (int n = 1; n <= (int)list.labels.size(); n++) {
            std::string text = Pick(list.sectionType, kind, n, 0);
            // Everything before the first '.' or '?'. If neither is found, the whole text is
            // taken. Two paragraphs under one label fail only when this entire opening is the
            // same.
            std::string first = text.substr(0, text.find_first_of(".?"));
            EXPECT_TRUE(openings[list.labels[n - 1]].insert(first).second)
                << list.labels[n - 1] << ": " << text;
        }
    }
    EXPECT_EQ(3u, openings["ASK FOR MEETING"].size());
    EXPECT_EQ(2u, openings["EMPHASIZE EXPERIENCE"].size());  // a cover letter's and a reply's
}

TEST_F(Library, TheWantAdResponseOpensTheCoverLetters)
{
    const std::string first = "I saw your ad in the ___ , and I would like to apply for the ___ position.";
    std::string entry = Pick(kLibraryOpening, 1, 1, 0);
    EXPECT_EQ(first, entry.substr(0, first.size()));
    EXPECT_EQ(3, CountSentences(entry)) << entry;
    EXPECT_EQ("WANT AD RESPONSE: " + entry, Pick(kLibraryOpening, 1, 1, 1));
}

TEST_F(Library, EveryWordButTheGapsIsKnownToTheSpeller)
{
    // Closes a speller that an earlier test may have left open, before the folder it is opened
    // from is changed.
    CloseSpelling();
    g_SpellDataFolder[0] = 0;  // the dictionaries of the test folder
    ASSERT_NE(nullptr, OpenSpelling());
    int words = 0;
    for (const ListCase& list : ShippedLists()) {
        for (const std::string& text : Paragraphs(list)) {
            for (const std::string& word : Words(text)) {
                if (word == "___")
                    continue;
                words++;
                // Words arrive with their punctuation still attached, and a comma after a gap
                // arrives alone, so CheckWord has to accept both forms.
                EXPECT_EQ(1, CheckWord(word.c_str())) << word << " in: " << text;
            }
        }
    }
    CloseSpelling();
    // Guards against an empty pass: if the lists gave no paragraphs, the loops would check nothing
    // and still succeed.
    EXPECT_GT(words, 4000);
}

// After freeing, a valid type and kind still select a list, but one without text, so the buffer is
// emptied and not left alone. TearDown then frees the library a second time, so freeing twice in a
// row has to work.
TEST_F(Library, FreedLibraryGivesEmptyEntries)
{
    FreeParagraphLibrary();
    char buffer[kLibraryLineSize] = "untouched";
    EXPECT_EQ(0, PickLibraryParagraph(buffer, kLibraryOpening, 1, 1, 0));
    EXPECT_STREQ("", buffer);
    strcpy(buffer, "untouched");
    EXPECT_EQ(0, PickLibraryParagraph(buffer, kLibraryClosingPhrase, 1, 1, 1));
    EXPECT_STREQ("", buffer);
}

// ---- copying one line ----

TEST(CopyLibraryLine, WalksCrLfLinesUpToTheAt)
{
    const std::string list = "one\r\ntwo\r\nthree\r\n@\r\nafter\r\n";
    const std::string atInside = "first @ line\r\nsecond\r\n@\r\n";
    const std::string atStart = "first\r\n@second\r\nthird\r\n";
    const std::string noAt = "one\r\ntwo\r\n";
    // The last line has no line end; it is still copied, up to the end of the text.
    const std::string noLastCr = "one\r\ntwo";
    struct { const std::string* text; int line; const char* expected; } cases[] = {
        { &list, 1, "one" }, { &list, 2, "two" }, { &list, 3, "three" },
        { &list, 4, "" },          // the "@" line
        { &list, 5, "" },          // past the "@"
        { &list, 0, "" }, { &list, -1, "" }, { &list, 1000, "" },
        { &atInside, 1, "first @ line" },   // line 1 is copied whatever it holds
        { &atInside, 2, "" },               // an "@" on the way ends the walk
        { &atStart, 2, "" }, { &atStart, 3, "" },
        { &noAt, 2, "two" }, { &noAt, 3, "" }, { &noAt, 0, "" },
        { &noLastCr, 2, "two" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Line(*c.text, c.line)) << *c.text << " line " << c.line;
}

TEST(CopyLibraryLine, StaysInsideTheText)
{
    // Bytes past the text's length are never read, whether or not they look
    // like more lines.
    const std::string text = "one\r\ntwo\r\n@\r\n";
    char buffer[kLibraryLineSize];
    CopyLibraryLine(buffer, 2, text.data(), 5);
    EXPECT_STREQ("", buffer);
    // Seven bytes end in the middle of "two", and the part inside the length is what gets copied.
    CopyLibraryLine(buffer, 2, text.data(), 7);
    EXPECT_STREQ("tw", buffer);
    CopyLibraryLine(buffer, 1, text.data(), 2);
    EXPECT_STREQ("on", buffer);
    CopyLibraryLine(buffer, 1, text.data(), 0);
    EXPECT_STREQ("", buffer);
    strcpy(buffer, "untouched");
    // A null text of length 0 must still empty the buffer, so old contents don't pass for an
    // entry.
    CopyLibraryLine(buffer, 1, 0, 0);
    EXPECT_STREQ("", buffer);
}

// A line keeps at most 999 characters, with the terminator after them. The sizes sit on both sides
// of that limit: 998 and 999 come back whole, 1000 and more are cut to 999.
TEST(CopyLibraryLine, CutsLongLinesAtNineHundredNinetyNine)
{
    for (size_t size : { 998u, 999u, 1000u, 1200u, 5000u }) {
        std::string line(size, 'w');
        // Spaces at every seventh place, the first included, put the cut inside a word: they fall
        // at 994 and 1001, and the last character kept is at 998. The cut must therefore go by
        // length, not back up to a space, and the leading space must be kept.
        for (size_t i = 0; i < size; i += 7)
            line[i] = ' ';
        std::string text = "short\r\n" + line + "\r\nnext\r\n@\r\n";
        std::string expected = line.substr(0, size < 999 ? size : 999);
        EXPECT_EQ(expected, Line(text, 2)) << size;
        EXPECT_EQ(expected, Line(line + "\r\n@\r\n", 1)) << size;
        // The limit applies to the copy only. The walk still passes over the full 5000 characters
        // to find the next line.
        EXPECT_EQ("next", Line(text, 3)) << size;
    }
}

// ---- loading ----

TEST(LoadParagraphLibrary, StopsAtTheFirstMissingTextInItsOrder)
{
    HMODULE partial = LoadLibraryA("test_partial_library.dll");
    ASSERT_NE(nullptr, partial);
    // No fixture is used here, so the test points the loader at the partial module itself and
    // resets the instance at the end.
    g_Instance = partial;
    // A failed load doesn't undo its work: the texts read before the missing one stay usable, as
    // the picks below show. A caller that gets 0 still has to free the library.
    EXPECT_EQ(0, LoadParagraphLibrary());
    // Loaded before tyl_2: every OAC, ORE and RTR text, then TYL_1 and its twin.
    for (int kind : { 3, 5, 2 })
        for (int type : { kLibraryOpening, kLibraryBody, kLibraryClosing })
            for (int list : { 0, 1 })
                EXPECT_NE("", Pick(type, kind, 1, list)) << kind << "/" << type << "/" << list;
    EXPECT_NE("", Pick(kLibraryOpening, 4, 1, 0));
    EXPECT_NE("", Pick(kLibraryOpening, 4, 1, 1));
    // tyl_2 is missing; the module's later texts stay unloaded.
    EXPECT_NE("<missing>", ResourceText(partial, "tyl_2list"));
    EXPECT_NE("<missing>", ResourceText(partial, "close"));
    // Both forms are empty although the twin exists in the module, because loading stopped at the
    // plain text before reaching it.
    EXPECT_EQ("", Pick(kLibraryBody, 4, 1, 0));
    EXPECT_EQ("", Pick(kLibraryBody, 4, 1, 1));
    EXPECT_EQ("", Pick(kLibraryClosing, 4, 1, 0));
    // Kind 1 comes after the thank-you texts in the load order, so none of its three lists were
    // reached.
    for (int type : { kLibraryOpening, kLibraryBody, kLibraryClosing })
        EXPECT_EQ("", Pick(type, 1, 1, 0)) << type;
    EXPECT_EQ("", Pick(kLibraryClosingPhrase, 1, 1, 0));
    EXPECT_EQ("", Pick(kLibraryClosingPhrase, 1, 1, 1));

    FreeParagraphLibrary();
    EXPECT_EQ("", Pick(kLibraryOpening, 3, 1, 0));
    g_Instance = 0;
    FreeLibrary(partial);
}

TEST(LoadParagraphLibrary, AModuleWithoutTheTextsFails)
{
    // kernel32.dll is loaded in every Windows program, so its handle can be had without loading
    // anything, and there is none to release afterwards. It serves as a valid module that lacks
    // these texts.
    g_Instance = GetModuleHandleA("kernel32.dll");
    EXPECT_EQ(0, LoadParagraphLibrary());
    EXPECT_EQ("", Pick(kLibraryOpening, 3, 1, 0));
    FreeParagraphLibrary();
    g_Instance = GetModuleHandleA(NULL);
    // The earlier failure must leave nothing behind that keeps a later load from the right module
    // from succeeding.
    EXPECT_EQ(1, LoadParagraphLibrary());
    EXPECT_EQ(1, LoadParagraphLibrary());  // a second load finds the same texts
    EXPECT_EQ("Sincerely,", Pick(kLibraryClosingPhrase, 3, 1, 0));
    FreeParagraphLibrary();
    g_Instance = 0;
}

}  // namespace
