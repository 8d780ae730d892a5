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

// End of the text: its first NUL, or the end of the block.
static u32 CustomTextLength()
{
    u32 length = 0;
    while (length < kCustomDictionarySize && g_CustomDictionaryText[length])
        length++;
    return length;
}

int LoadCustomDictionary()
{
    g_CustomDictionaryChanged = 0;
    g_CustomDictionaryWhole = 0;
    if (!g_CustomDictionaryText)
        return 0;
    memset(g_CustomDictionaryText, 0, kCustomDictionarySize);

    char path[1100];
    BuildCustomDictionaryPath(path, sizeof path);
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
        UINT n = _lread(file, g_CustomDictionaryText + got, wanted - got);
        if (n == (UINT)HFILE_ERROR) {
            _lclose(file);
            memset(g_CustomDictionaryText, 0, kCustomDictionarySize);
            return 0;
        }
        if (n == 0)
            break;
        got += n;
    }
    _lclose(file);
    // Only a file held whole in the block (no NUL inside it either) is ever
    // written back; anything else would lose what the block does not hold.
    g_CustomDictionaryWhole = size >= 0 && got == (u32)size &&
                              memchr(g_CustomDictionaryText, 0, got) == 0;
    return 1;
}

// Writes the text to a new file beside the old one and then puts it in the
// old one's place, so a failed write leaves the old file as it was.
int SaveCustomDictionary()
{
    if (!g_CustomDictionaryText || !g_CustomDictionaryWhole)
        return 0;
    char path[1100];
    BuildCustomDictionaryPath(path, sizeof path);
    if (!path[0])
        return 0;
    char temporary[MAX_PATH];
    HFILE file = CreateTemporaryFile(g_ProgramFolder, "dic", temporary);
    if (file == HFILE_ERROR)
        return 0;
    u32 length = CustomTextLength();
    UINT written = length ? _lwrite(file, g_CustomDictionaryText, length) : 0;
    return FinishTemporaryFile(file, written == length, temporary, path);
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

    // A last line the file left without its CR LF gets one first, so the
    // new word never runs into a stored one.
    u32 end = CustomTextLength();
    const char* lineEnd = "";
    if (end >= 1 && g_CustomDictionaryText[end - 1] == '\r')
        lineEnd = "\n";
    else if (end >= 1 && !(end >= 2 && g_CustomDictionaryText[end - 2] == '\r' &&
                           g_CustomDictionaryText[end - 1] == '\n'))
        lineEnd = "\r\n";
    u32 needed = (u32)strlen(lineEnd) + length + 3;   // CR LF and the NUL
    if (end + needed > kCustomDictionarySize)
        return 0;

    char* p = g_CustomDictionaryText + end;
    for (const char* s = lineEnd; *s; s++)
        *p++ = *s;
    memcpy(p, word, length);
    p += length;
    *p++ = '\r';
    *p++ = '\n';
    *p = 0;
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
