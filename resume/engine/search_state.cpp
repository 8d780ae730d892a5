// The search state and the mark of Find, Replace and the spelling walk.
#include "search_state.h"
#include "layout.h"
#include "page_scroll.h"
#include <string.h>

// Holds the position of the current search and the mark that drawing code can look up, and does
// the searching and replacing through a SearchTable. SearchTableFrom walks slots and fields, and
// SearchTableField compares text and sets the mark on a hit. ReplaceTableMatch then relies on
// both: the slot, field and position from the walk and the length from the mark. This state is
// global, so there is one search and one mark at a time for all documents.
i16 g_SearchSlot;
i16 g_SearchField;
i16 g_SearchPosition;
i16 g_EntryCounter;
i16 g_LastSearchedType;
i16 g_HighlightMode;
i16 g_MatchLength;
int g_MarkX;
int g_MarkY;
i16 g_MarkPage;

const void* g_MarkDocument;
i16 g_MarkSlot;
i16 g_MarkField;
i16 g_MarkOffset;
static const SearchTable* MarkTable;

void SetTableSearchMark(const SearchTable* table, const void* doc, i16 slot, i16 field, i16 offset, i16 length)
{
    g_MarkDocument = doc;
    MarkTable = table;
    g_MarkSlot = slot;
    g_MarkField = field;
    g_MarkOffset = offset;
    g_MatchLength = length;
}

void SetSearchMark(ResumeDocument* doc, i16 slot, i16 field, i16 offset, i16 length)
{
    SetTableSearchMark(&g_ResumeSearchTable, doc, slot, field, offset, length);
}

void ClearSearchMark()
{
    // The document pointer alone decides whether a mark exists; the other mark variables keep
    // their old values.
    g_MarkDocument = 0;
}

char* SearchFieldText(ResumeDocument* doc, i16 slot, i16 field, u32* width)
{
    *width = 0;
    if (!doc || !doc->header || slot < 0 || slot >= SECTION_SLOTS)
        return 0;
    ResumeSection* r = doc->section[slot];
    char* texts[SEARCH_FIELDS] = {0, r->text, r->field1, r->field2, r->field3, r->field4,
                                  r->field5, r->field6, r->field7, r->field8};
    static const u32 widths[SEARCH_FIELDS] = {50, 1000, 100, 100, 100, 100, 50, 50, 50, 50};
    if (field == 0) {
        // A hidden type, 128 and up, has no entry in the heading array.
        if (r->type < 0 || r->type >= SECTION_TYPES)
            return 0;
        *width = sizeof doc->header->heading[0];
        return doc->header->heading[r->type];
    }
    if (field < 0 || field >= SEARCH_FIELDS)
        return 0;
    *width = widths[field];
    return texts[field];
}

static char* ResumeField(const void* doc, i16 slot, i16 field, u32* searched, u32* stored)
{
    char* text = SearchFieldText((ResumeDocument*)doc, slot, field, searched);
    *stored = *searched;
    return text;
}

static i16 ResumeTypeOf(const void* doc, i16 slot)
{
    return ((const ResumeDocument*)doc)->section[slot]->type;
}

static i16 ResumeSearched(const void* doc, i16 slot)
{
    return ((const ResumeDocument*)doc)->section[slot]->markToUse != 0;
}

const SearchTable g_ResumeSearchTable = {SECTION_SLOTS, ResumeField, ResumeTypeOf, ResumeSearched, 0};

const char* MarkedField(const void* doc)
{
    if (!doc || doc != g_MarkDocument || !MarkTable)
        return 0;
    u32 searched, stored;
    return MarkTable->field(doc, g_MarkSlot, g_MarkField, &searched, &stored);
}

// Only the letters A to Z fold.
static char Folded(char c)
{
    return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c;
}

i16 SearchTableField(const SearchTable* table, const void* doc, const char* text, i16 field, i16 slot, i16 start,
                     i16* position, i16 ignoreCase)
{
    *position = 0;
    i16 type = table->typeOf(doc, slot);
    // Sections of one type share a heading, so it is searched only at the first of a run. With
    // three such sections in a row the counter goes 0, 1, 2. A start above 0 resumes inside the
    // heading and is let through.
    if (field == 0 && type == g_LastSearchedType && start == 0) {
        g_EntryCounter++;
        return 0;
    }
    if (type != g_LastSearchedType)
        g_EntryCounter = 0;
    if (table->skipped && table->skipped(doc, slot, field))
        return 0;
    g_LastSearchedType = type;
    u32 searched, stored;
    const char* f = table->field(doc, slot, field, &searched, &stored);
    if (!f)
        return 0;
    int length = (int)strnlen(text, 100);
    if (length == 0)
        return 0;
    int used = (int)strnlen(f, searched);
    // The last start tried still leaves room for the whole text: 10 characters used and 3 sought
    // give 7.
    for (int p = start < 0 ? 0 : start; p + length <= used; p++) {
        int k = 0;
        while (k < length && (ignoreCase ? Folded(f[p + k]) == Folded(text[k]) : f[p + k] == text[k]))
            k++;
        if (k == length) {
            SetTableSearchMark(table, doc, slot, field, (i16)p, (i16)length);
            *position = (i16)p;
            return 1;
        }
    }
    return 0;
}

i16 SearchTableFrom(const SearchTable* table, const void* doc, const char* text, i16 ignoreCase, i16 slot,
                    i16 field, i16 start, FieldSearch inField)
{
    // The given field and start apply only to the first slot and field visited. Resuming at slot
    // 2, field 1, start 5 goes on with field 2 from 0, then slot 3 from field 0.
    for (; slot < table->slots; slot++, field = 0, start = 0) {
        if (table->typeOf(doc, slot) == 0 || !table->searched(doc, slot))
            continue;
        for (; field < SEARCH_FIELDS; field++, start = 0) {
            i16 position;
            if (inField(doc, text, field, slot, start, &position, ignoreCase)) {
                g_SearchSlot = slot;
                g_SearchField = field;
                g_SearchPosition = (i16)(position + 1);
                return 1;
            }
        }
    }
    return 0;
}

i16 ReplaceTableMatch(const SearchTable* table, const void* doc, const char* replacement)
{
    u32 searched, stored;
    char* f = table->field(doc, g_SearchSlot, g_SearchField, &searched, &stored);
    if (!f || stored == 0)
        return 0;
    int at = g_SearchPosition - 1, length = g_MatchLength;
    int used = (int)strnlen(f, stored);
    int inserted = (int)strnlen(replacement, 100);
    // One byte stays for the closing 0: in a 50-byte field with 48 used, replacing 3 characters by
    // 4 fits (49), by 5 does not.
    if (at < 0 || at + length > used || used - length + inserted > (int)stored - 1)
        return 0;  // the search passes the match
    // The tail moves before the new text is written over it. In "a cat sat", "cat" to "horse"
    // moves 4 characters from 5 to 7, giving length 11.
    memmove(f + at + inserted, f + at + length, used - at - length);
    memcpy(f + at, replacement, inserted);
    int n = used - length + inserted;
    // Ends the text and wipes what a shorter result leaves behind.
    memset(f + n, 0, stored - n);
    g_SearchPosition = (i16)(at + inserted);
    SetTableSearchMark(table, doc, g_SearchSlot, g_SearchField, (i16)at, (i16)inserted);
    return 1;
}

void ScrollToMark(void* doc, void (*render)(void* doc, i16 mode))
{
    PageHeaderWords* view = PageWords((DocumentSlot*)doc);
    g_HighlightMode = 2;
    // Measuring starts from an unscrolled view, so the mark's coordinates can serve directly as
    // offsets: a g_MarkY of 400 gives scrollY 242.
    view->scrollX = 0;
    view->scrollY = 0;
    render(doc, RENDER_MEASURE);
    view->scrollY = (i16)(g_MarkY - 158);
    view->scrollX = (i16)(g_MarkX - 58);
}

void MarkWalkedWord(const SearchTable* table, const void* doc, i16 slot, i16 field, i16 offset, i16 length)
{
    g_SearchSlot = slot;
    g_SearchField = field;
    // Same convention as a found match, so ReplaceTableMatch can replace the walked word.
    g_SearchPosition = (i16)(offset + 1);
    SetTableSearchMark(table, doc, slot, field, offset, length);
}
