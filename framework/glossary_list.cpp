// Reading the phrase lists of type 20000.
#include "glossary_list.h"

int LoadGlossaryText(HMODULE module, const char* name, GlossaryText* out)
{
    out->text = 0;
    out->length = 0;
    HRSRC found = FindResourceA(module, name, MAKEINTRESOURCEA(GLOSSARY_RESOURCE_TYPE));
    if (!found)
        return 0;
    HGLOBAL loaded = LoadResource(module, found);
    const char* text = loaded ? (const char*)LockResource(loaded) : 0;
    if (!text)
        return 0;
    out->text = text;
    out->length = SizeofResource(module, found);
    return 1;
}

int NextGlossaryItem(const char* text, u32 length, u32* position, char line[GLOSSARY_LINE_SIZE])
{
    u32 at = *position;
    // The bound is tested before the byte is read because nothing here relies on a NUL after the
    // resource text. An "@" further inside a line is ordinary text; only the line's first
    // character is tested.
    if (at >= length || (at > 0 && text[at] == '@'))
        return 0;
    u32 end = at;
    while (end < length && text[end] != '\n')
        end++;
    u32 count = end - at;
    // The count test keeps an empty line from looking at the byte before it. A bare CR LF
    // therefore yields an empty item and does not end the list.
    if (count > 0 && text[end - 1] == '\r')
        count--;
    // Only the copy is cut: the next position comes from `end`, so the tail of a long line is
    // skipped and does not turn up as another item.
    if (count > GLOSSARY_LINE_SIZE - 1)
        count = GLOSSARY_LINE_SIZE - 1;
    CopyBlock(line, text + at, count);
    line[count] = 0;
    *position = end < length ? end + 1 : length;
    return 1;
}

int FillGlossaryList(HWND listBox, const char* text, u32 length)
{
    char line[GLOSSARY_LINE_SIZE];
    u32 position = 0;
    int items = 0;
    while (NextGlossaryItem(text, length, &position, line)) {
        SendMessageA(listBox, LB_ADDSTRING, 0, (LPARAM)line);
        items++;
    }
    SendMessageA(listBox, LB_SETCURSEL, 0, 0);
    return items;
}
