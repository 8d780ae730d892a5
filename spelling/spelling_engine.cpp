// The dictionary engine: SPELL.dic parts on demand, the spell.tab index, the
// common words of ram.dic, CheckWord, and the word helpers.
#include "spelling.h"
#include <string.h>

char* g_SpellPartBuffer;
i32 g_SpellPartSize;
i32* g_SpellIndex;
char* g_CommonWordsText;
HFILE g_DictionaryFile = HFILE_ERROR;
CandidateTable* g_CandidateTable;
SuggestionList* g_SuggestionList;
char g_SpellDataFolder[260];

static HGLOBAL s_PartBufferHandle;
static HGLOBAL s_IndexHandle;
static HGLOBAL s_CommonWordsHandle;
static HGLOBAL s_CandidateHandle;
static HGLOBAL s_SuggestionHandle;

// ---- word helpers ----

int IsLetter(int c)
{
    c &= 255;
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

int IsDigit(int c)
{
    c &= 255;
    return c >= '0' && c <= '9';
}

int IsWordPunctuation(int c)
{
    switch (c & 255) {
    case 0: case '!': case '"': case '\'': case ',': case '-': case '.':
    case ':': case ';': case '?': case '_':
        return 1;
    }
    return 0;
}

void LowerCaseWord(char* word)
{
    for (unsigned char* p = (unsigned char*)word; *p; p++)
        if (*p < 97 && !IsWordPunctuation(*p))
            *p = (unsigned char)(*p + 32);
}

int WordLength(const char* word)
{
    int length = 0;
    while (word[length])
        length++;
    return length;
}

void StripCommas(char* word)
{
    if (WordLength(word) > (int)kSpellMaxWord)
        return;
    char* out = word;
    for (const char* p = word; *p; p++)
        if (*p != ',')
            *out++ = *p;
    *out = 0;
}

void FoldPossessive(char* word)
{
    int length = WordLength(word);
    if (length >= 2 && word[length - 2] == '\'' && word[length - 1] == 's') {
        word[length - 2] = 's';
        word[length - 1] = 0;
    }
}

void StripQuotes(char* word)
{
    char* out = word;
    for (const char* p = word; *p; p++)
        if (*p != '"' && *p != '\'')
            *out++ = *p;
    *out = 0;
}

int IsNumberLike(const char* word)
{
    for (const char* p = word; *p; p++)
        if (!IsDigit(*p) && !IsWordPunctuation(*p))
            return 0;
    return 1;
}

int CompareWord(const char* a, const char* b)
{
    for (int i = 0; i < (int)kDictionaryWordMax; i++) {
        if (a[i] != b[i])
            return 1;
        if (a[i] == 0)
            return 0;
    }
    return 0;
}

// Copies at most 99 characters and the NUL: a SuggestionList entry holds it.
void CopyDictionaryWord(char* dst, const char* src)
{
    int i = 0;
    for (; i < (int)kDictionaryWordMax - 1 && src[i] && src[i] != '\r'; i++)
        dst[i] = src[i];
    dst[i] = 0;
}

int IsListedLine(const char* text, u32 limit, const char* word)
{
    u32 length = (u32)WordLength(word);
    u32 lineStart = 0;
    for (u32 i = 0; i < limit && text[i]; i++) {
        if (text[i] != '\r')
            continue;
        u32 lineLength = i - lineStart;
        const char* line = text + lineStart;
        if (length == lineLength && memcmp(word, line, length) == 0)
            return 1;
        if (length == lineLength + 1 && word[lineLength] == '.' &&
            memcmp(word, line, lineLength) == 0)
            return 1;
        lineStart = i + 2;
        i++;   // the LF
    }
    return 0;
}

int IsNotCommonWord(const char* word)
{
    if (!g_CommonWordsText || WordLength(word) > (int)kSpellWordCopy)
        return 1;
    char lower[kSpellWordCopy + 1];
    strcpy(lower, word);
    LowerCaseWord(lower);
    return IsListedLine(g_CommonWordsText, kCommonWordsRead, lower) ? 0 : 1;
}

// ---- the engine's blocks and files ----

static void* AllocateBlock(u32 size, HGLOBAL* handle)
{
    *handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (!*handle)
        return 0;
    void* block = GlobalLock(*handle);
    if (!block) {
        GlobalFree(*handle);
        *handle = 0;
    }
    return block;
}

static void FreeBlock(HGLOBAL* handle)
{
    if (*handle) {
        GlobalUnlock(*handle);
        GlobalFree(*handle);
        *handle = 0;
    }
}

static HFILE OpenDataFile(const char* name)
{
    char path[400];
    OFSTRUCT of;
    if (g_SpellDataFolder[0]) {
        CopyText(path, g_SpellDataFolder, sizeof path - 20);
        strcat(path, "\\");
        strcat(path, name);
    } else {
        CopyText(path, name, sizeof path);
    }
    return OpenFile(path, &of, OF_READ);
}

// A sound index ascends from offset 0, stays inside SPELL.dic, and every part
// the engine can load (two-letter and whole-letter) fits the part buffer.
static int IsIndexSound(const i32* index, i32 dictionarySize)
{
    if (index[0] < 0)
        return 0;
    for (u32 e = 1; e < kSpellIndexEntries; e++)
        if (index[e] < index[e - 1])
            return 0;
    if (index[kSpellIndexEntries - 1] > dictionarySize)
        return 0;
    for (u32 e = 0; e < kSpellZEntry; e++)
        if (index[e + 1] - index[e] > (i32)kSpellPartBufferSize)
            return 0;
    for (u32 letter = 0; letter < 25; letter++)
        if (index[letter * 26 + 26] - index[letter * 26] > (i32)kSpellPartBufferSize)
            return 0;
    return 1;
}

int LoadDictionaryFiles()
{
    g_CommonWordsText = (char*)AllocateBlock(kCommonWordsBlock, &s_CommonWordsHandle);
    g_SpellIndex = (i32*)AllocateBlock(kSpellIndexBytes, &s_IndexHandle);
    // One byte more than a part, so a loaded part is always NUL-ended.
    g_SpellPartBuffer = (char*)AllocateBlock(kSpellPartBufferSize + 1, &s_PartBufferHandle);
    if (!g_CommonWordsText || !g_SpellIndex || !g_SpellPartBuffer)
        return 0;

    g_DictionaryFile = OpenDataFile("SPELL.dic");
    if (g_DictionaryFile == HFILE_ERROR)
        return 0;
    LONG dictionarySize = _llseek(g_DictionaryFile, 0, 2);
    _llseek(g_DictionaryFile, 0, 0);

    HFILE file = OpenDataFile("spell.tab");
    if (file == HFILE_ERROR)
        return 0;
    UINT got = _lread(file, g_SpellIndex, kSpellIndexBytes);
    _lclose(file);
    if (got != kSpellIndexBytes || dictionarySize < 0 ||
        !IsIndexSound(g_SpellIndex, dictionarySize))
        return 0;

    file = OpenDataFile("ram.dic");
    if (file == HFILE_ERROR)
        return 0;
    got = _lread(file, g_CommonWordsText, kCommonWordsRead);
    _lclose(file);
    if (got == (UINT)HFILE_ERROR)
        got = 0;
    for (UINT i = 0; i < got; i++)
        g_CommonWordsText[i] = (char)(g_CommonWordsText[i] ^ kCommonWordsScramble);
    return 1;
}

SuggestionList* OpenSpelling()
{
    if (g_SpellPartBuffer)
        return g_SuggestionList;
    g_CandidateTable = (CandidateTable*)AllocateBlock(sizeof(CandidateTable), &s_CandidateHandle);
    if (!g_CandidateTable)
        return 0;
    if (!LoadDictionaryFiles()) {
        CloseSpelling();
        return 0;
    }
    g_SuggestionList = (SuggestionList*)AllocateBlock(sizeof(SuggestionList), &s_SuggestionHandle);
    if (!g_SuggestionList) {
        CloseSpelling();
        return 0;
    }
    return g_SuggestionList;
}

void CloseSpelling()
{
    FreeBlock(&s_CandidateHandle);
    FreeBlock(&s_CommonWordsHandle);
    FreeBlock(&s_IndexHandle);
    FreeBlock(&s_PartBufferHandle);
    FreeBlock(&s_SuggestionHandle);
    g_CandidateTable = 0;
    g_CommonWordsText = 0;
    g_SpellIndex = 0;
    g_SpellPartBuffer = 0;
    g_SuggestionList = 0;
    g_SpellPartSize = 0;
    if (g_DictionaryFile != HFILE_ERROR) {
        _lclose(g_DictionaryFile);
        g_DictionaryFile = HFILE_ERROR;
    }
}

// ---- parts of SPELL.dic ----

i32 LoadDictionaryBucket(const char* prefix, int wholeLetter)
{
    if (!g_SpellPartBuffer)
        return 0;
    char lower[3] = { prefix[0], prefix[0] ? prefix[1] : (char)0, 0 };
    LowerCaseWord(lower);
    int c1 = (unsigned char)lower[0];
    int c2 = (unsigned char)lower[1];
    if (c1 < 'a' || c1 > 'z')
        return 0;

    i32 entry, size;
    if (c1 == 'z') {
        entry = kSpellZEntry;
        size = kSpellZWindow;
    } else {
        entry = (c1 - 'a') * 26;
        if (!wholeLetter && c2 >= 'a' && c2 <= 'z')
            entry += c2 - 'a';
        size = g_SpellIndex[entry + (wholeLetter ? 26 : 1)] - g_SpellIndex[entry];
    }
    if (size <= 0)
        return 0;
    if (size > (i32)kSpellPartBufferSize)
        size = kSpellPartBufferSize;

    _llseek(g_DictionaryFile, g_SpellIndex[entry], 0);
    UINT got = _lread(g_DictionaryFile, g_SpellPartBuffer, (UINT)size);
    if (got == (UINT)HFILE_ERROR)
        got = 0;
    g_SpellPartSize = (i32)got;
    g_SpellPartBuffer[got] = 0;
    return g_SpellPartSize;
}

int FindInBucket(const char* word)
{
    if (!g_SpellPartBuffer || WordLength(word) > (int)kSpellWordCopy)
        return 0;
    char key[kSpellWordCopy + 1];
    strcpy(key, word);
    int length = WordLength(key);
    if (length > 0 && IsWordPunctuation(key[length - 1]))
        key[length - 1] = 0;
    LowerCaseWord(key);

    // Words run to their CR, which becomes NUL as the walk passes. A last
    // word cut off without its CR (the end of the z window) is not a word.
    char* p = g_SpellPartBuffer;
    char* end = p + g_SpellPartSize;
    while (p < end) {
        char* start = p;
        while (p < end && *p != '\r')
            p++;
        if (p == end)
            break;
        *p++ = 0;
        if (start[0] == key[0] && CompareWord(start, key) == 0)
            return 1;
    }
    return 0;
}

// ---- word check ----

int CheckWordSteps(const char* word)
{
    int length = WordLength(word);
    if (length == 1 && !IsLetter(word[0]))
        return 1;
    if (length > (int)kSpellMaxWord)
        return 0;

    char b[kSpellWordCopy + 1];
    strcpy(b, word);
    StripCommas(b);
    FoldPossessive(b);
    StripQuotes(b);

    if (!IsLetter(b[0]) && IsNumberLike(b))
        return 1;
    if (IsNotCommonWord(b) == 0)
        return 1;
    for (const char* p = b; *p; p++)
        if (!IsLetter(*p) && !IsWordPunctuation(*p))
            return 1;
    if (WordLength(b) == 1)
        return b[0] == 'a' || b[0] == 'A' || b[0] == 'i' || b[0] == 'I';
    if (!IsLetter(b[0]))
        return 1;
    if (LoadDictionaryBucket(b, 0) == 0)
        return 0;
    return FindInBucket(b);
}

int CheckWord(const char* word)
{
    static HCURSOR waitCursor;
    if (!waitCursor)
        waitCursor = LoadCursor(0, IDC_WAIT);
    HCURSOR previous = SetCursor(waitCursor);
    int result = CheckWordSteps(word);
    SetCursor(previous);
    return result;
}
