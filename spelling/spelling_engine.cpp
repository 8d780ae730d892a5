// The dictionary engine: SPELL.dic parts read on demand and kept, the
// spell.tab index, the common words of ram.dic, CheckWord, and the word helpers.
#include "spelling.h"
#include <string.h>

const char* g_SpellPartBuffer;
i32 g_SpellPartSize;
i32* g_SpellIndex;
char* g_CommonWordsText;
HFILE g_DictionaryFile = HFILE_ERROR;
CandidateTable* g_CandidateTable;
SuggestionList* g_SuggestionList;
char g_SpellDataFolder[1024];

static HGLOBAL s_KeptTextHandle;
static HGLOBAL s_KeptWordsHandle;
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

// Lines of a list ended by CR LF: each call gives the next CR-ended line of
// `text` (scanned up to its first NUL or `limit` bytes); the next line starts
// two bytes after the CR. `at` starts at 0.
static int NextListedLine(const char* text, u32 limit, u32* at, u32* lineStart, u32* lineLength)
{
    u32 start = *at;
    for (u32 i = start; i < limit && text[i]; i++) {
        if (text[i] != '\r')
            continue;
        *lineStart = start;
        *lineLength = i - start;
        *at = i + 2;
        return 1;
    }
    *at = limit;
    return 0;
}

int IsListedLine(const char* text, u32 limit, const char* word)
{
    u32 length = (u32)WordLength(word);
    u32 at = 0, lineStart, lineLength;
    while (NextListedLine(text, limit, &at, &lineStart, &lineLength)) {
        const char* line = text + lineStart;
        if (length == lineLength && memcmp(word, line, length) == 0)
            return 1;
        if (length == lineLength + 1 && word[lineLength] == '.' &&
            memcmp(word, line, lineLength) == 0)
            return 1;
    }
    return 0;
}

static u32 HashBytes(u32 seed, const char* bytes, u32 length)
{
    u32 h = 2166136261u ^ (seed * 16777619u);
    for (u32 i = 0; i < length; i++) {
        h ^= (unsigned char)bytes[i];
        h *= 16777619u;
    }
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
}

// ---- the common words: a hash set of the lines of ram.dic ----

// Slots hold (line offset + 1) << 16 | line length; 0 is free. ram.dic has
// at most 4800 lines in its 9600 bytes.
enum : u32 { kCommonSlots = 16384 };
static u32 s_CommonSlots[kCommonSlots];

static int IsCommonLine(const char* word, u32 length)
{
    u32 slot = HashBytes(0, word, length) & (kCommonSlots - 1);
    for (; s_CommonSlots[slot]; slot = (slot + 1) & (kCommonSlots - 1)) {
        u32 lineLength = s_CommonSlots[slot] & 0xFFFF;
        const char* line = g_CommonWordsText + (s_CommonSlots[slot] >> 16) - 1;
        if (lineLength == length && memcmp(line, word, length) == 0)
            return 1;
    }
    return 0;
}

static void BuildCommonWordSet()
{
    memset(s_CommonSlots, 0, sizeof s_CommonSlots);
    u32 at = 0, lineStart, lineLength;
    while (NextListedLine(g_CommonWordsText, kCommonWordsRead, &at, &lineStart, &lineLength)) {
        const char* line = g_CommonWordsText + lineStart;
        if (IsCommonLine(line, lineLength))
            continue;
        u32 slot = HashBytes(0, line, lineLength) & (kCommonSlots - 1);
        while (s_CommonSlots[slot])
            slot = (slot + 1) & (kCommonSlots - 1);
        s_CommonSlots[slot] = (lineStart + 1) << 16 | lineLength;
    }
}

int IsNotCommonWord(const char* word)
{
    if (!g_CommonWordsText)
        return 1;
    u32 length = (u32)WordLength(word);
    if (length > kSpellWordCopy)
        return 1;
    char lower[kSpellWordCopy + 1];
    memcpy(lower, word, length + 1);
    LowerCaseWord(lower);
    if (IsCommonLine(lower, length))
        return 0;
    if (length > 0 && lower[length - 1] == '.' && IsCommonLine(lower, length - 1))
        return 0;
    return 1;
}

// ---- the engine's blocks ----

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

// ---- kept parts of SPELL.dic ----
//
// The kept text mirrors SPELL.dic from its start to the end of the z window.
// Each part is read once, into its own place there, the first time a word or
// a load needs it, and its words go into a hash set of (part, word). Parts
// that are read together lie one after the other: one seek and one read.
// Parts are the 650 two-letter parts aa to yz and, last, the z window.

enum : u32 { kSpellParts = kSpellZEntry + 1 };
enum : unsigned char { kPartUnread = 0, kPartHashed = 1, kPartWalked = 2 };

struct KeptWord {
    u32 offset;      // in the kept text, plus one; 0 for a free slot
    u32 hash;
};

static char* s_KeptText;
static u32 s_KeptTextSize;
static KeptWord* s_KeptWords;
static u32 s_KeptWordSlots;       // a power of two
static u32 s_KeptWordCount;
static unsigned char s_PartState[kSpellParts];
static i32 s_PartSize[kSpellParts];   // bytes of a read part

static i32 PartStart(u32 part)
{
    return g_SpellIndex[part];
}

// Bytes a part has by the index (the z window: its 1000 bytes).
static i32 PartSizeByIndex(u32 part)
{
    if (part == kSpellZEntry)
        return kSpellZWindow;
    i32 size = g_SpellIndex[part + 1] - g_SpellIndex[part];
    return size > (i32)kSpellPartBufferSize ? (i32)kSpellPartBufferSize : size;
}

// A dictionary word as the search compares it: up to its CR or a NUL, and
// no more than its first 100 characters.
static u32 KeptWordLength(const char* word, const char* end)
{
    u32 length = 0;
    while (word + length < end && word[length] != '\r' && word[length] &&
           length < kDictionaryWordMax)
        length++;
    return length;
}

static int KeptWordEquals(const char* kept, const char* word, u32 length)
{
    for (u32 i = 0; i < length; i++)
        if (kept[i] != word[i])
            return 0;
    return length == kDictionaryWordMax || kept[length] == '\r' || kept[length] == 0;
}

static int FindKeptWord(u32 part, const char* word, u32 length, u32 hash)
{
    u32 mask = s_KeptWordSlots - 1;
    u32 first = (u32)PartStart(part);
    u32 end = first + (u32)s_PartSize[part];
    for (u32 slot = hash & mask; s_KeptWords[slot].offset; slot = (slot + 1) & mask) {
        const KeptWord& kept = s_KeptWords[slot];
        u32 offset = kept.offset - 1;
        if (kept.hash == hash && offset >= first && offset < end &&
            KeptWordEquals(s_KeptText + offset, word, length))
            return 1;
    }
    return 0;
}

// Room for `count` more words at no more than half the slots in use.
static int ReserveKeptWords(u32 count)
{
    u32 slots = s_KeptWordSlots;
    while ((s_KeptWordCount + count) * 2 > slots)
        slots *= 2;
    if (slots == s_KeptWordSlots)
        return 1;
    HGLOBAL handle;
    KeptWord* words = (KeptWord*)AllocateBlock(slots * sizeof(KeptWord), &handle);
    if (!words)
        return 0;
    for (u32 i = 0; i < s_KeptWordSlots; i++) {
        if (!s_KeptWords[i].offset)
            continue;
        u32 slot = s_KeptWords[i].hash & (slots - 1);
        while (words[slot].offset)
            slot = (slot + 1) & (slots - 1);
        words[slot] = s_KeptWords[i];
    }
    FreeBlock(&s_KeptWordsHandle);
    s_KeptWordsHandle = handle;
    s_KeptWords = words;
    s_KeptWordSlots = slots;
    return 1;
}

// The words of a read part into the hash set; 0 when there was no room
// (the part is then searched by walking it).
static int HashPartWords(u32 part)
{
    const char* text = s_KeptText + PartStart(part);
    const char* end = text + s_PartSize[part];
    u32 crs = 0;
    for (const char* p = text; p < end; p++)
        crs += *p == '\r';
    if (!ReserveKeptWords(crs))
        return 0;
    for (const char* p = text; p < end;) {
        const char* word = p;
        while (p < end && *p != '\r')
            p++;
        if (p == end)
            break;   // no CR: not a word
        p++;
        u32 length = KeptWordLength(word, end);
        if (length == 0)
            continue;
        u32 hash = HashBytes(part, word, length);
        u32 slot = hash & (s_KeptWordSlots - 1);
        while (s_KeptWords[slot].offset)
            slot = (slot + 1) & (s_KeptWordSlots - 1);
        s_KeptWords[slot].offset = (u32)(word - s_KeptText) + 1;
        s_KeptWords[slot].hash = hash;
        s_KeptWordCount++;
    }
    return 1;
}

HCURSOR ShowWaitCursor()
{
    static HCURSOR waitCursor;
    if (!waitCursor)
        waitCursor = LoadCursor(0, IDC_WAIT);
    return SetCursor(waitCursor);
}

static HANDLE DictionaryHandle()
{
    return (HANDLE)(INT_PTR)g_DictionaryFile;
}

// Reads the run of unread parts first..last (they lie one after the other in
// SPELL.dic) with one seek and one read, and hashes their words. A failed
// seek or read leaves them with what was read.
static void ReadParts(u32 first, u32 last)
{
    i32 start = PartStart(first);
    i32 size = PartStart(last) + PartSizeByIndex(last) - start;
    DWORD got = 0;
    if (size > 0 && SetFilePointer(DictionaryHandle(), start, 0, FILE_BEGIN) !=
                        INVALID_SET_FILE_POINTER) {
        if (!ReadFile(DictionaryHandle(), s_KeptText + start, (DWORD)size, &got, 0))
            got = 0;
    }
    for (u32 part = first; part <= last; part++) {
        i32 left = (i32)got - (PartStart(part) - start);
        i32 wanted = PartSizeByIndex(part);
        s_PartSize[part] = left < 0 ? 0 : left < wanted ? left : wanted;
        s_PartState[part] = HashPartWords(part) ? kPartHashed : kPartWalked;
    }
}

// Makes parts first..last kept, with the wait cursor while any is read.
static void KeepParts(u32 first, u32 last, int showWait)
{
    HCURSOR previous = 0;
    int shown = 0;
    for (u32 part = first; part <= last; part++) {
        if (s_PartState[part] != kPartUnread)
            continue;
        u32 runLast = part;
        while (runLast < last && s_PartState[runLast + 1] == kPartUnread)
            runLast++;
        if (showWait && !shown) {
            previous = ShowWaitCursor();
            shown = 1;
        }
        ReadParts(part, runLast);
        part = runLast;
    }
    if (shown)
        SetCursor(previous);
}

static void ForgetKeptParts()
{
    FreeBlock(&s_KeptTextHandle);
    FreeBlock(&s_KeptWordsHandle);
    s_KeptText = 0;
    s_KeptTextSize = 0;
    s_KeptWords = 0;
    s_KeptWordSlots = 0;
    s_KeptWordCount = 0;
    memset(s_PartState, 0, sizeof s_PartState);
    memset(s_PartSize, 0, sizeof s_PartSize);
}

// The kept text's block and a hash set sized for a dictionary of common
// English (about one word in ten bytes); the set grows when it must.
static int AllocateKeptParts()
{
    s_KeptTextSize = (u32)g_SpellIndex[kSpellZEntry] + kSpellZWindow;
    s_KeptText = (char*)AllocateBlock(s_KeptTextSize + 1, &s_KeptTextHandle);
    u32 slots = 4096;
    while (slots < s_KeptTextSize / 5)
        slots *= 2;
    s_KeptWords = (KeptWord*)AllocateBlock(slots * sizeof(KeptWord), &s_KeptWordsHandle);
    s_KeptWordSlots = s_KeptWords ? slots : 0;
    return s_KeptText && s_KeptWords;
}

// ---- the engine's files ----

// A data file, by bare name through the system's file search (program
// folder, current folder, system folders, PATH) or in g_SpellDataFolder.
static HANDLE OpenDataFile(const char* name)
{
    char path[sizeof g_SpellDataFolder + 32];
    if (g_SpellDataFolder[0]) {
        u32 length = (u32)strlen(g_SpellDataFolder);
        if (length + 1 + strlen(name) + 1 > sizeof path)
            return INVALID_HANDLE_VALUE;
        memcpy(path, g_SpellDataFolder, length);
        path[length] = '\\';
        strcpy(path + length + 1, name);
    } else {
        DWORD length = SearchPathA(0, name, 0, sizeof path, path, 0);
        if (length == 0 || length >= sizeof path)
            return INVALID_HANDLE_VALUE;
    }
    return CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, 0, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, 0);
}

// Reads up to `size` bytes from the start of a data file and closes it;
// returns the bytes read, or -1 when the file cannot be opened.
static i32 ReadDataFile(const char* name, void* buffer, u32 size)
{
    HANDLE file = OpenDataFile(name);
    if (file == INVALID_HANDLE_VALUE)
        return -1;
    DWORD got = 0;
    if (!ReadFile(file, buffer, size, &got, 0))
        got = 0;
    CloseHandle(file);
    return (i32)got;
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
    if (!g_CommonWordsText || !g_SpellIndex)
        return 0;

    HANDLE dictionary = OpenDataFile("SPELL.dic");
    if (dictionary == INVALID_HANDLE_VALUE)
        return 0;
    g_DictionaryFile = (HFILE)(INT_PTR)dictionary;
    DWORD sizeHigh = 0;
    DWORD dictionarySize = GetFileSize(dictionary, &sizeHigh);

    i32 got = ReadDataFile("spell.tab", g_SpellIndex, kSpellIndexBytes);
    if (got != (i32)kSpellIndexBytes || dictionarySize == INVALID_FILE_SIZE || sizeHigh ||
        dictionarySize > 0x7FFFFFFF || !IsIndexSound(g_SpellIndex, (i32)dictionarySize))
        return 0;

    got = ReadDataFile("ram.dic", g_CommonWordsText, kCommonWordsRead);
    if (got < 0)
        return 0;
    for (i32 i = 0; i < got; i++)
        g_CommonWordsText[i] = (char)(g_CommonWordsText[i] ^ kCommonWordsScramble);
    BuildCommonWordSet();

    if (!AllocateKeptParts())
        return 0;
    g_SpellPartBuffer = s_KeptText;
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
    FreeBlock(&s_SuggestionHandle);
    ForgetKeptParts();
    g_CandidateTable = 0;
    g_CommonWordsText = 0;
    g_SpellIndex = 0;
    g_SpellPartBuffer = 0;
    g_SuggestionList = 0;
    g_SpellPartSize = 0;
    if (g_DictionaryFile != HFILE_ERROR) {
        CloseHandle(DictionaryHandle());
        g_DictionaryFile = HFILE_ERROR;
    }
}

// ---- parts of SPELL.dic ----

// The part of a lower-cased first letter c1 and second character c2.
static u32 PartOf(int c1, int c2)
{
    if (c1 == 'z')
        return kSpellZEntry;
    u32 part = (u32)(c1 - 'a') * 26;
    if (c2 >= 'a' && c2 <= 'z')
        part += (u32)(c2 - 'a');
    return part;
}

i32 LoadDictionaryBucket(const char* prefix, int wholeLetter)
{
    if (!g_SpellPartBuffer)
        return 0;
    char lower[3] = { prefix[0], prefix[0] ? prefix[1] : (char)0, 0 };
    LowerCaseWord(lower);
    int c1 = (unsigned char)lower[0];
    if (c1 < 'a' || c1 > 'z')
        return 0;

    u32 first = PartOf(c1, wholeLetter ? 0 : (unsigned char)lower[1]);
    u32 last = first;
    if (wholeLetter && c1 != 'z')
        last = first + 25;
    i32 size = first == kSpellZEntry ? (i32)kSpellZWindow
                                     : g_SpellIndex[last + 1] - g_SpellIndex[first];
    if (size <= 0)
        return 0;
    if (size > (i32)kSpellPartBufferSize)
        size = kSpellPartBufferSize;

    KeepParts(first, last, 1);
    if (first == last)
        size = s_PartSize[first];
    g_SpellPartBuffer = s_KeptText + PartStart(first);
    g_SpellPartSize = size;
    return size;
}

// CompareWord of the word from `start` to its CR at `cr` against `key`.
static int SegmentEquals(const char* start, const char* cr, const char* key)
{
    for (u32 i = 0; i < kDictionaryWordMax; i++) {
        char c = start + i < cr ? start[i] : (char)0;
        if (c != key[i])
            return 0;
        if (c == 0)
            return 1;
    }
    return 1;
}

// FindInBucket's search over the `size` bytes of a part's text.
static int FindInPartText(const char* text, i32 size, const char* word)
{
    if (WordLength(word) > (int)kSpellWordCopy)
        return 0;
    char key[kSpellWordCopy + 1];
    strcpy(key, word);
    int length = WordLength(key);
    if (length > 0 && IsWordPunctuation(key[length - 1]))
        key[length - 1] = 0;
    LowerCaseWord(key);

    // Words run to their CR (a NUL inside one ends it early). A last word
    // cut off without its CR (the end of the z window) is not a word.
    const char* p = text;
    const char* end = text + size;
    while (p < end) {
        const char* start = p;
        while (p < end && *p != '\r')
            p++;
        if (p == end)
            break;
        if (SegmentEquals(start, p, key))
            return 1;
        p++;
    }
    return 0;
}

int FindInBucket(const char* word)
{
    if (!g_SpellPartBuffer)
        return 0;
    return FindInPartText(g_SpellPartBuffer, g_SpellPartSize, word);
}

// ---- word check ----

static int DecideWord(const char* word, int showWait)
{
    int length = WordLength(word);
    if (length == 1 && !IsLetter(word[0]))
        return 1;
    if (length > (int)kSpellMaxWord)
        return 0;

    char b[kSpellWordCopy + 1];
    memcpy(b, word, (size_t)length + 1);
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
    length = WordLength(b);
    if (length == 1)
        return b[0] == 'a' || b[0] == 'A' || b[0] == 'i' || b[0] == 'I';
    if (!IsLetter(b[0]))
        return 1;
    if (!g_SpellPartBuffer)
        return 0;

    // b holds letters and word punctuation only, so lower-casing is plain.
    LowerCaseWord(b);
    u32 part = PartOf(b[0], b[1]);
    if (PartSizeByIndex(part) <= 0)
        return 0;
    // The first check of a letter keeps all its parts: one read, and one
    // wait cursor, for the letter.
    if (s_PartState[part] == kPartUnread) {
        u32 first = part == kSpellZEntry ? part : part - part % 26;
        KeepParts(first, part == kSpellZEntry ? part : first + 25, showWait);
    }
    g_SpellPartBuffer = s_KeptText + PartStart(part);
    g_SpellPartSize = s_PartSize[part];
    if (g_SpellPartSize == 0)
        return 0;
    if (s_PartState[part] == kPartWalked)
        return FindInPartText(g_SpellPartBuffer, g_SpellPartSize, b);

    if (IsWordPunctuation(b[length - 1]))
        b[--length] = 0;
    if ((u32)length > kDictionaryWordMax)
        length = kDictionaryWordMax;
    return FindKeptWord(part, b, (u32)length, HashBytes(part, b, (u32)length));
}

int CheckWordSteps(const char* word)
{
    return DecideWord(word, 0);
}

// The wait cursor shows only while a part is read from disk.
int CheckWord(const char* word)
{
    return DecideWord(word, 1);
}
