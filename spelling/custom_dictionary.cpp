// The custom dictionary of words the user added (rcustom.dic or the letter
// program's qcustom.dic in the program folder), and spelling start and stop.
#include "spelling.h"
#include "file_helpers.h"
#include <string.h>

char* g_CustomDictionaryText;
const char* g_CustomDictionaryName = "rcustom.dic";
char g_CustomDictionaryChanged;
char g_CustomDictionaryWhole;

static void BuildCustomDictionaryPath(char* path, u32 capacity)
{
    CopyText(path, g_ProgramFolder, capacity);
    u32 length = (u32)strlen(path);
    const char* name = g_CustomDictionaryName;
    if (length + 1 + strlen(name) + 1 > capacity) {
        path[0] = 0;
        return;
    }
    path[length] = '\\';
    strcpy(path + length + 1, name);
}

// Reads the file into a zero-filled block of kCustomDictionarySize bytes; 1
// when it was opened and read, with *whole 1 when the block holds all of
// it (no NUL inside it either).
static int ReadCustomFile(const char* path, char* block, char* whole)
{
    *whole = 0;
    memset(block, 0, kCustomDictionarySize);
    HFILE file = path[0] ? OpenFileForReading(path) : HFILE_ERROR;
    if (file == HFILE_ERROR)
        return 0;
    LONG size = _llseek(file, 0, 2);
    _llseek(file, 0, 0);
    u32 wanted = size < 0 ? 0 : (u32)size;
    if (wanted > kCustomDictionarySize)
        wanted = kCustomDictionarySize;
    u32 got = 0;
    while (got < wanted) {
        UINT n = _lread(file, block + got, wanted - got);
        if (n == (UINT)HFILE_ERROR) {
            _lclose(file);
            memset(block, 0, kCustomDictionarySize);
            return 0;
        }
        if (n == 0)
            break;
        got += n;
    }
    _lclose(file);
    *whole = size >= 0 && got == (u32)size && memchr(block, 0, got) == 0;
    return 1;
}

// End of a block's text: its first NUL, or the end of the block.
static u32 TextLength(const char* block)
{
    u32 length = 0;
    while (length < kCustomDictionarySize && block[length])
        length++;
    return length;
}

// Where this run's adds begin in the block.
static u32 LoadedLength;

int LoadCustomDictionary()
{
    g_CustomDictionaryChanged = 0;
    g_CustomDictionaryWhole = 0;
    LoadedLength = 0;
    if (!g_CustomDictionaryText)
        return 0;
    char path[1100];
    BuildCustomDictionaryPath(path, sizeof path);
    // Only a file held whole in the block is ever written back; anything
    // else would lose what the block does not hold.
    if (!ReadCustomFile(path, g_CustomDictionaryText, &g_CustomDictionaryWhole))
        return 0;
    LoadedLength = TextLength(g_CustomDictionaryText);
    return 1;
}

// Appends `word` and CR LF to the text of `block`; a last line left without
// its CR LF gets one first, so the word never runs into a stored one.
static int AppendLine(char* block, const char* word, u32 length)
{
    u32 end = TextLength(block);
    const char* lineEnd = "";
    if (end >= 1 && block[end - 1] == '\r')
        lineEnd = "\n";
    else if (end >= 1 && !(end >= 2 && block[end - 2] == '\r' && block[end - 1] == '\n'))
        lineEnd = "\r\n";
    u32 needed = (u32)strlen(lineEnd) + length + 3;   // CR LF and the NUL
    if (end + needed > kCustomDictionarySize)
        return 0;
    char* p = block + end;
    for (const char* s = lineEnd; *s; s++)
        *p++ = *s;
    memcpy(p, word, length);
    p += length;
    *p++ = '\r';
    *p++ = '\n';
    *p = 0;
    return 1;
}

// The file as it stands now with this run's adds that it lacks: another
// program may have written its own adds since this one read the file.
// 0 when the file is there but cannot be read whole.
static int MergeWithFile(const char* path, char* merged)
{
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES && GetLastError() == ERROR_FILE_NOT_FOUND) {
        if (!g_CustomDictionaryWhole)
            return 0;
        memcpy(merged, g_CustomDictionaryText, kCustomDictionarySize);
        return 1;
    }
    char whole;
    if (!ReadCustomFile(path, merged, &whole) || !whole)
        return 0;
    const char* text = g_CustomDictionaryText;
    u32 end = TextLength(text);
    char word[kCustomLineMax + 1];
    for (u32 at = LoadedLength < end ? LoadedLength : end; at < end;) {
        u32 stop = at;
        while (stop < end && text[stop] != '\r' && text[stop] != '\n')
            stop++;
        u32 length = stop - at;
        if (length > 0 && length <= kCustomLineMax) {
            memcpy(word, text + at, length);
            word[length] = 0;
            if (!IsListedLine(merged, kCustomDictionarySize, word))
                AppendLine(merged, word, length);
        }
        at = stop + 1;
    }
    return 1;
}

// Writes the text to a new file beside the old one and then puts it in the
// old one's place, so a failed write leaves the old file as it was.
int SaveCustomDictionary()
{
    if (!g_CustomDictionaryText)
        return 0;
    char path[1100];
    BuildCustomDictionaryPath(path, sizeof path);
    if (!path[0])
        return 0;
    char* merged = (char*)HeapAlloc(GetProcessHeap(), 0, kCustomDictionarySize);
    if (!merged)
        return 0;
    int saved = 0;
    if (MergeWithFile(path, merged)) {
        char temporary[MAX_PATH];
        HFILE file = CreateTemporaryFile(g_ProgramFolder, "dic", temporary);
        if (file != HFILE_ERROR) {
            u32 length = TextLength(merged);
            UINT written = length ? _lwrite(file, merged, length) : 0;
            saved = FinishTemporaryFile(file, written == length, temporary, path);
        }
    }
    HeapFree(GetProcessHeap(), 0, merged);
    return saved;
}

int IsNotCustomWord(const char* word)
{
    if (!g_CustomDictionaryText)
        return 1;
    return IsListedLine(g_CustomDictionaryText, kCustomDictionarySize, word) ? 0 : 1;
}

int AddToCustomDictionary(const char* word)
{
    if (!g_CustomDictionaryText || !word || !word[0])
        return 0;
    u32 length = (u32)WordLength(word);
    if (length > kCustomLineMax || strpbrk(word, "\r\n"))
        return 0;
    if (IsNotCustomWord(word) == 0)
        return 0;
    if (!AppendLine(g_CustomDictionaryText, word, length))
        return 0;
    g_CustomDictionaryChanged = 1;
    return 1;
}

int StartSpelling()
{
    if (!OpenSpelling())
        return 0;
    if (!LoadCustomDictionary())
        return 0;
    return 1;
}

void ShutdownSpelling()
{
    if (g_CustomDictionaryChanged)
        SaveCustomDictionary();
    CloseSpelling();
}
