// Spelling checker: the dictionary engine over SPELL.dic, spell.tab and
// ram.dic, its word helpers, and the custom dictionary of added words.
#pragma once
#include "framework.h"
#include <stddef.h>

// ---- sizes of the engine's files and blocks ----
enum : u32 {
    kSpellPartBufferSize = 100000,   // largest part of SPELL.dic (two-letter or whole-letter)
    kSpellIndexEntries = 676,        // spell.tab: one offset per prefix aa..zz
    kSpellIndexBytes = 2704,
    kSpellZEntry = 650,              // prefix za
    kSpellZWindow = 1000,            // z words are searched in these bytes only
    kCommonWordsRead = 9600,         // bytes of ram.dic read
    kCommonWordsBlock = 9700,
    kSpellMaxWord = 250,             // longest word CheckWord looks at
    kSpellWordCopy = 255,            // working copies of a checked word
    kDictionaryWordMax = 100,        // dictionary words are shorter than this
    kCustomDictionarySize = 64000,   // custom dictionary text block
    kCustomLineMax = 255,            // longest line of the custom dictionary
    kSuggestionSlots = 20,           // words a SuggestionList holds
    kSuggestionPicks = 10,           // picks of the passes that count
    kMostCandidates = 4998,          // candidates a search records
};

// Byte that ram.dic is scrambled with (exclusive-or); data/make_dictionary.py
// writes the file with the same value.
const unsigned char kCommonWordsScramble = 0xA7;

#pragma pack(push, 1)
// Result block of the suggestion search.
struct SuggestionList {
    i16 count;                       // 0 to 9
    char words[20][100];
};
static_assert(offsetof(SuggestionList, count) == 0, "SuggestionList.count");
static_assert(offsetof(SuggestionList, words) == 2, "SuggestionList.words");
static_assert(sizeof(SuggestionList) == 2002, "SuggestionList size");

// Work area of the suggestion search.
struct CandidateTable {
    i32 offsets[5000];               // candidate words inside the part buffer
    i16 scores[5001];
    char scratch[20][100];
};
static_assert(offsetof(CandidateTable, offsets) == 0, "CandidateTable.offsets");
static_assert(offsetof(CandidateTable, scores) == 20000, "CandidateTable.scores");
static_assert(offsetof(CandidateTable, scratch) == 30002, "CandidateTable.scratch");
static_assert(sizeof(CandidateTable) == 32002, "CandidateTable size");
#pragma pack(pop)

// ---- engine state (one set per program; null/0 while the engine is closed) ----
// The part of SPELL.dic loaded last: it points into the kept parts (read
// only; words run to their CR, and no NUL ends the part).
extern const char* g_SpellPartBuffer;
extern i32 g_SpellPartSize;            // bytes of the loaded part
extern i32* g_SpellIndex;              // spell.tab, 676 offsets
extern char* g_CommonWordsText;        // ram.dic unscrambled, zero after the text
extern HFILE g_DictionaryFile;         // SPELL.dic's handle, HFILE_ERROR when not open
extern CandidateTable* g_CandidateTable;
extern SuggestionList* g_SuggestionList;  // the list OpenSpelling returned
// Folder of SPELL.dic, spell.tab and ram.dic, no trailing backslash; empty
// (the default) opens them by bare name through the system's file search.
extern char g_SpellDataFolder[1024];

// ---- engine ----
SuggestionList* OpenSpelling();
void CloseSpelling();
int LoadDictionaryFiles();
i32 LoadDictionaryBucket(const char* prefix, int wholeLetter);
// Shows the wait cursor only while it reads dictionary parts from disk.
int CheckWord(const char* word);
int CheckWordSteps(const char* word);   // CheckWord's decision, without the wait cursor
int FindInBucket(const char* word);
int IsNotCommonWord(const char* word);
HCURSOR ShowWaitCursor();              // returns the cursor it replaced

// ---- suggestions ----
// Fills `list` with at most nine replacements for an unknown word as it
// stands in the text; `count` (may be null) gets their number.
void SuggestWords(const char* word, i16* count, SuggestionList* list);
i16 ScoreSimilarity(const char* input, const char* dictWord);
int RemoveDuplicateSuggestions(SuggestionList* list, int n);
int LetterSumDistance(const char* a, const char* b);
int RankByLetterSum(const char* input, SuggestionList* list, int n);

// ---- word helpers (NUL-terminated 8-bit text) ----
int IsLetter(int c);
int IsDigit(int c);
int IsWordPunctuation(int c);
void LowerCaseWord(char* word);
void StripCommas(char* word);
void FoldPossessive(char* word);
void StripQuotes(char* word);
int IsNumberLike(const char* word);
int CompareWord(const char* a, const char* b);
void CopyDictionaryWord(char* dst, const char* src);
int WordLength(const char* word);
// 1 when `word` equals a CR-ended line of `text` (scanned up to its first NUL
// or `limit` bytes), or such a line followed by one period.
int IsListedLine(const char* text, u32 limit, const char* word);

// ---- custom dictionary and start-up ----
extern char* g_CustomDictionaryText;        // 64000-byte block, allocated by start-up
extern const char* g_CustomDictionaryName;  // "rcustom.dic" unless the program sets another
extern char g_CustomDictionaryChanged;      // 1 once a word was added
extern char g_CustomDictionaryWhole;        // 1 when the file was read whole (it may be rewritten)

int StartSpelling();
void ShutdownSpelling();
int LoadCustomDictionary();
int SaveCustomDictionary();
int IsNotCustomWord(const char* word);
int AddToCustomDictionary(const char* word);
