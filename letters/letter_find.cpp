// Find and Replace over a letter: the search walks the letter's search table
// (every used, marked section; its type's heading, its text over 1800
// characters and its eight fields), moves the view to each match and draws
// it red. The match is marked beside the text; only a replacement writes
// the letter.
#include "letter_app.h"
#include "letter_find.h"
#include "letter_layout.h"
#include "letter_ids.h"
#include "search_dialog.h"
#include <string.h>

#define LETTER_TEXT_SEARCHED 1800

// Find starts with Ignore Case checked, Replace with it unchecked.
static SearchDialogState LetterSearch = {"", "", {1, 0}, 0, 0, 0, 0, 0};

// ---- the letter's search table ----

static char* LetterField(const void* d, i16 slot, i16 field, u32* searched, u32* stored)
{
    const LetterDocument* doc = (const LetterDocument*)d;
    *searched = *stored = 0;
    if (!doc || !doc->header || slot < 0 || slot >= LETTER_SECTION_SLOTS || !doc->section[slot])
        return 0;
    LetterSection* s = doc->section[slot];
    char* texts[SEARCH_FIELDS] = {0, s->text, s->field1, s->field2, s->field3, s->field4,
                                  s->field5, s->field6, s->field7, s->field8};
    static const u32 widths[SEARCH_FIELDS] = {50, LETTER_TEXT_SEARCHED, 100, 100, 100, 100, 50, 50, 50, 50};
    if (field == 0) {
        if (s->type < 0 || s->type >= LETTER_SECTION_TYPES)
            return 0;
        *searched = *stored = sizeof doc->header->heading[0];
        return doc->header->heading[s->type];
    }
    if (field < 0 || field >= SEARCH_FIELDS)
        return 0;
    *searched = widths[field];
    // The text is searched over its first 1800 characters but kept whole.
    *stored = field == 1 ? (u32)sizeof s->text : widths[field];
    return texts[field];
}

static i16 LetterTypeOf(const void* d, i16 slot)
{
    const LetterSection* s = ((const LetterDocument*)d)->section[slot];
    return s ? s->type : 0;
}

static i16 LetterSearched(const void* d, i16 slot)
{
    const LetterSection* s = ((const LetterDocument*)d)->section[slot];
    return s && s->inUse != 0;
}

const SearchTable g_LetterSearchTable = {LETTER_SECTION_SLOTS, LetterField, LetterTypeOf, LetterSearched, 0};

// ---- the search ----

i16 FindInLetterField(LetterDocument* doc, const char* text, i16 field, i16 slot, i16 start, i16* next,
                      i16 ignoreCase)
{
    return SearchTableField(&g_LetterSearchTable, doc, text, field, slot, start, next, ignoreCase);
}

static i16 FieldOfLetter(const void* doc, const char* text, i16 field, i16 slot, i16 start, i16* next,
                         i16 ignoreCase)
{
    return FindInLetterField((LetterDocument*)doc, text, field, slot, start, next, ignoreCase);
}

static const SearchTable* LetterTable()
{
    return &g_LetterSearchTable;
}

static void Render(void* doc, i16 mode)
{
    RenderLetter((LetterDocument*)doc, mode);
}

// The first region row from 1 whose type is `type` (and, when entry is not
// -1, whose entry number is `entry`) below `end`; `end` when none.
static int FirstRowOfType(LetterHeader* header, i16 type, i16 entry, int end)
{
    for (int i = 1; i < end && i < REGION_ROWS; i++)
        if (header->regionType[i] == type && (entry < 0 || header->regionEntry[i] == entry))
            return i;
    return end;
}

// The page of the matched section's row (the section among its type's by the entry counter).
static i16 MatchPage(void* d)
{
    LetterDocument* doc = (LetterDocument*)d;
    i16 type = doc->section[g_SearchSlot]->type;
    int end = g_LetterKeptRowCount - 1;
    int row = FirstRowOfType(doc->header, type, g_EntryCounter, end);
    return row < end ? doc->header->regionPage[row] : -1;
}

// A letter holds one section of a type: its first row is the block's.
static void SelectMatch(void* d)
{
    LetterDocument* doc = (LetterDocument*)d;
    i16 type = doc->section[g_SearchSlot]->type;
    doc->header->selectedRegion = (i16)(FirstRowOfType(doc->header, type, -1, g_LetterKeptRowCount) - 1);
}

static const SearchDialogProgram LetterDialogs = {
    &LetterSearch, LetterTable, FieldOfLetter, Render, MatchPage, SelectMatch,
    {IDC_LFIND_WHAT, IDC_LREPLACE_WITH, IDC_LFIND_IGNORE_CASE, IDC_LFIND_NEXT, IDC_LFIND_DONE, IDC_LREPLACE_ONE,
     IDC_LREPLACE_ALL},
    1, 1};

i16 FindNextMatch(LetterDocument* doc, const char* text, i16 ignoreCase)
{
    return FindNextSearchMatch(&LetterDialogs, doc, text, ignoreCase);
}

void ClearLetterHighlightMarks(LetterDocument* doc)
{
    (void)doc;
    ClearSearchHighlight();
}

i16 ReplaceCurrentLetterMatch()
{
    if (!ReplaceShownMatch(&LetterDialogs))
        return 0;
    return (i16)strlen(LetterSearch.replacement);
}

int ReplaceAll()
{
    return ReplaceEveryMatch(&LetterDialogs);
}

INT_PTR CALLBACK LetterFindDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    return SearchDialogMessage(&LetterDialogs, dialog, message, wParam, 0);
}

INT_PTR CALLBACK LetterReplaceDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    return SearchDialogMessage(&LetterDialogs, dialog, message, wParam, 1);
}

void BeginLetterSearch(LetterDocument* doc)
{
    BeginSearchDialog(&LetterDialogs, doc);
}

void ShowLetterFindDialog(LetterDocument* doc)
{
    RunSearchDialog(&LetterDialogs, doc, "myFind", LetterFindDialogProc);
}

void ShowLetterReplaceDialog(LetterDocument* doc)
{
    RunSearchDialog(&LetterDialogs, doc, "REPLACE", LetterReplaceDialogProc);
}
