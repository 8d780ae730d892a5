// Spelling suggestions: every word of the unknown word's first letter is
// scored against it, five passes of falling strictness pick at most ten of
// the candidates, and the picks are cut down to the list the dialog shows.
#include "spelling.h"
#include <string.h>

// ---- scores and letter sums ----

// The score of `input` against the `length` characters of `word`, which
// reads as NUL at `length` (a word in the part ends at its CR instead).
static int Score(const char* input, const char* word, int length)
{
    int aligned = 0;
    for (int i = 0; i < length && input[i]; i++)
        aligned += input[i] == word[i];
    int shifted = 0;
    if (length > 2) {
        for (int i = 1; i < length && input[i]; i++) {
            char c = input[i];
            char next = i + 1 < length ? word[i + 1] : (char)0;
            shifted += c == word[i - 1] || c == word[i] || c == next;
        }
    }
    return aligned > shifted ? aligned : shifted;
}

i16 ScoreSimilarity(const char* input, const char* dictWord)
{
    return (i16)Score(input, dictWord, WordLength(dictWord));
}

static u16 LetterSum(const char* word)
{
    u16 sum = 0;
    for (const unsigned char* p = (const unsigned char*)word; *p; p++)
        sum = (u16)(sum + *p);
    return sum;
}

int LetterSumDistance(const char* a, const char* b)
{
    int d = (int)LetterSum(a) - (int)LetterSum(b);
    return d < 0 ? -d : d;
}

// ---- the list ----

static int ClampCount(int n)
{
    return n < 0 ? 0 : n > (int)kSuggestionSlots ? (int)kSuggestionSlots : n;
}

int RemoveDuplicateSuggestions(SuggestionList* list, int n)
{
    n = ClampCount(n);
    int kept = 0;
    for (int i = 0; i < n - 1; i++) {
        int seen = 0;
        for (int j = 0; j < kept && !seen; j++)
            seen = strcmp(list->words[j], list->words[i]) == 0;
        if (seen)
            continue;
        if (kept != i)
            memcpy(list->words[kept], list->words[i], sizeof list->words[0]);
        kept++;
    }
    memset(list->words[kept], 0, sizeof list->words[0] * (kSuggestionSlots - kept));
    return kept;
}

int RankByLetterSum(const char* input, SuggestionList* list, int n)
{
    n = ClampCount(n);
    int distance[kSuggestionSlots];
    for (int i = 0; i < n; i++)
        distance[i] = LetterSumDistance(list->words[i], input);
    // Stable: a word moves only past words at a greater distance.
    char moving[sizeof list->words[0]];
    for (int i = 1; i < n; i++) {
        int d = distance[i];
        int j = i;
        while (j > 0 && distance[j - 1] > d)
            j--;
        if (j == i)
            continue;
        memcpy(moving, list->words[i], sizeof moving);
        memmove(list->words[j + 1], list->words[j], sizeof moving * (size_t)(i - j));
        memmove(distance + j + 1, distance + j, sizeof distance[0] * (size_t)(i - j));
        memcpy(list->words[j], moving, sizeof moving);
        distance[j] = d;
    }
    return n;
}

// ---- the search ----

// One search: the lower-cased word, the recorded candidates and the picks.
struct Search {
    const char* input;
    int length;              // L
    const char* part;
    int candidates;
    SuggestionList* list;
    int n;                   // words appended; only the first 20 are kept
    char word[kDictionaryWordMax];   // W: at most 99 characters, as copied
    int wordLength;
};

// Copies candidate i into W; returns its score.
static int TakeCandidate(Search& s, int i)
{
    CopyDictionaryWord(s.word, s.part + g_CandidateTable->offsets[i]);
    s.wordLength = WordLength(s.word);
    return g_CandidateTable->scores[i];
}

static int LengthDifference(const Search& s)
{
    int d = s.length - s.wordLength;
    return d < 0 ? -d : d;
}

static void Append(Search& s)
{
    if (s.n < (int)kSuggestionSlots)
        memcpy(s.list->words[s.n], s.word, (size_t)s.wordLength + 1);
    s.n++;
}

// Records the part's words that score high enough, in dictionary order.
static void RecordCandidates(Search& s, i32 size)
{
    const char* end = s.part + size;
    for (const char* p = s.part; p < end && s.candidates < (int)kMostCandidates;) {
        const char* cr = (const char*)memchr(p, '\r', (size_t)(end - p));
        if (!cr)
            break;   // a word cut off without its CR is not a word
        int length = 0;
        while (length < (int)kDictionaryWordMax - 1 && p + length < cr && p[length])
            length++;
        int score = Score(s.input, p, length);
        if (score > 2 || (score == 2 && s.length <= 3)) {
            g_CandidateTable->offsets[s.candidates] = (i32)(p - s.part);
            g_CandidateTable->scores[s.candidates] = (i16)score;
            s.candidates++;
        }
        p = cr + 1;
    }
}

// Same length, the first two letters (three from six letters on).
static void PassExactLength(Search& s)
{
    const char* in = s.input;
    int added = 0;
    for (int i = 0; i < s.candidates; i++) {
        if (g_CandidateTable->scores[i] <= s.length - 2)
            continue;
        TakeCandidate(s, i);
        const char* w = s.word;
        if (s.wordLength != s.length || s.wordLength >= (int)kDictionaryWordMax - 1)
            continue;
        if (w[0] != in[0] || w[1] != in[1] || (s.length >= 6 && w[2] != in[2]))
            continue;
        Append(s);
        if (++added == 4)
            return;
    }
}

// Rounds of falling scores; the first letter, and the second from five
// letters on. A round of pass 2 ends at 9 picks, but the next round runs;
// pass 3 ends at 9.
static void PassRounds(Search& s, int pass)
{
    const char* in = s.input;
    int L = s.length;
    for (int r = 0; r <= L - 2; r++) {
        for (int i = 0; i < s.candidates; i++) {
            int score = g_CandidateTable->scores[i];
            if (pass == 2 ? score < 2 * (L - r) : score <= L - r)
                continue;
            TakeCandidate(s, i);
            const char* w = s.word;
            if (w[0] != in[0] || (L >= 5 && w[1] != in[1]))
                continue;
            int d = LengthDifference(s);
            if (d > 2 || (L < 6 && d > (pass == 2 ? 0 : 1)))
                continue;
            Append(s);
            if (s.n >= 9) {
                if (pass == 3)
                    return;
                break;
            }
        }
    }
}

// Any letters; no two picks in a row with the aligned third character.
static void PassThirdLetter(Search& s)
{
    int first = 1;
    char lastThird = 0;
    for (int i = 0; i < s.candidates; i++) {
        if (g_CandidateTable->scores[i] <= s.length - 2)
            continue;
        TakeCandidate(s, i);
        if (LengthDifference(s) > 2)
            continue;
        char third = s.wordLength >= 2 ? s.word[2] : (char)0;
        if (!first && third == lastThird)
            continue;
        Append(s);
        first = 0;
        lastThird = third;
        if (s.n >= 10)
            return;
    }
}

// Any letters, the aligned length, rounds of falling scores from L - 1.
static void PassSameLength(Search& s)
{
    int L = s.length;
    for (int r = 1; r <= L - 2 && s.n <= 10; r++) {
        for (int i = 0; i < s.candidates; i++) {
            if (g_CandidateTable->scores[i] <= L - r)
                continue;
            TakeCandidate(s, i);
            if (s.wordLength != L)
                continue;
            Append(s);
            if (s.n >= 11)
                break;
        }
    }
}

static void NoSuggestions(i16* count, SuggestionList* list)
{
    if (count)
        *count = 0;
    if (list)
        list->count = 0;
}

void SuggestWords(const char* word, i16* count, SuggestionList* list)
{
    if (count)
        *count = 0;
    if (!word || !list || !g_CandidateTable || !IsLetter(word[0])) {
        NoSuggestions(count, list);
        return;
    }
    int capital = word[0] >= 'A' && word[0] <= 'Z';
    memset(list->words, 0, sizeof list->words);
    memset(g_CandidateTable->scratch, 0, sizeof g_CandidateTable->scratch);
    memset(g_CandidateTable->offsets, 0, sizeof(i32) * (kMostCandidates + 1));
    memset(g_CandidateTable->scores, 0, sizeof(i16) * (kMostCandidates + 1));

    // A word past the checked length is unknown and gets no suggestions.
    int length = 0;
    while (length <= (int)kSpellMaxWord && word[length])
        length++;
    if (length > (int)kSpellMaxWord) {
        NoSuggestions(count, list);
        return;
    }
    char input[kSpellWordCopy + 1];
    memcpy(input, word, (size_t)length + 1);
    LowerCaseWord(input);
    for (int i = 0; i < length; i++) {
        if (!IsLetter(input[i]) && input[i] != '\'' && input[i] != ',') {
            NoSuggestions(count, list);
            return;
        }
    }

    HCURSOR previous = ShowWaitCursor();
    Search s;
    s.input = input;
    s.length = length;
    s.candidates = 0;
    s.list = list;
    s.n = 0;
    i32 size = LoadDictionaryBucket(input, 1);
    s.part = g_SpellPartBuffer;
    if (size > 0)
        RecordCandidates(s, size);

    if (s.candidates > 0 && length > 2) {
        PassExactLength(s);
        if (s.n < 10)
            PassRounds(s, 2);
        if (s.n < 10)
            PassRounds(s, 3);
        if (s.n < 10)
            PassThirdLetter(s);
        if (s.n < 10)
            PassSameLength(s);
    }

    int n = s.n > (int)kSuggestionPicks ? (int)kSuggestionPicks : s.n;
    if (n > 1)
        n = RemoveDuplicateSuggestions(list, n);
    if (length < 6 && n > 2)
        n = RankByLetterSum(input, list, n);
    if (n > 15)
        n = 15;
    if (count)
        *count = (i16)n;
    list->count = (i16)n;
    if (capital) {
        for (int i = 0; i < n; i++) {
            unsigned char c = (unsigned char)list->words[i][0];
            if (c >= 97 && c <= 127)
                list->words[i][0] = (char)(c - 32);
        }
    }
    SetCursor(previous);
}
