// Find and Replace: the search over the records' fields, the page that shows
// each match, and the replacements. The match is marked beside the text
// (search_state.h); only a replacement writes the document.
#include "find_replace.h"
#include "search_dialog.h"
#include "layout.h"
#include "page_view.h"
#include "app_state.h"
#include "text_measure.h"
#include "resource_ids.h"
#include <string.h>

// Find starts with Ignore Case checked, Replace with it unchecked.
static SearchDialogState ResumeSearch = {"", "", {1, 0}, 0, 0, 0, 0, 0};

static int IsEmpty(const char* field)
{
    return !HasText(field);
}

// Fields a record's type leaves out of the search, and the types past 16.
static i16 Skipped(const void* d, i16 slot, i16 field)
{
    ResumeDocument* doc = (ResumeDocument*)d;
    ResumeSection* r = doc->section[slot];
    if (r->type > 16)
        return 1;
    if (r->type == SECTION_NAME && (field == 3 || field == 5 || field == 7 || field == 9))
        return doc->header->sectionAttribute[ATTR_NAME_SECTION] == 0 || !HasSecondaryAddress(doc, slot);
    u32 width;
    if ((r->type == SECTION_EDUCATION && field >= 2 && field <= 7) ||
        (r->type == SECTION_WORK_HISTORY && field >= 2 && field <= 6))
        return IsEmpty(SearchFieldText(doc, slot, field, &width));
    return 0;
}

static const SearchTable* FindTable()
{
    static SearchTable table;
    if (!table.field) {
        table = g_ResumeSearchTable;
        table.skipped = Skipped;
    }
    return &table;
}

i16 FindInField(ResumeDocument* doc, const char* text, i16 field, i16 slot, i16 start, i16* position,
                i16 ignoreCase)
{
    return SearchTableField(FindTable(), doc, text, field, slot, start, position, ignoreCase);
}

static i16 FieldOfResume(const void* doc, const char* text, i16 field, i16 slot, i16 start, i16* position,
                         i16 ignoreCase)
{
    return FindInField((ResumeDocument*)doc, text, field, slot, start, position, ignoreCase);
}

static void Render(void* doc, i16 mode)
{
    RenderResume((ResumeDocument*)doc, mode);
}

static i16 MatchPage(void* d)
{
    ResumeDocument* doc = (ResumeDocument*)d;
    i16 region = RegionForSlot(doc, g_SearchSlot);
    return region >= 0 ? doc->header->regionPage[region + 1] : -1;
}

// The region of the matched entry; the name block's entry counts from 0.
static void SelectMatch(void* d)
{
    ResumeDocument* doc = (ResumeDocument*)d;
    if (doc->section[g_SearchSlot]->type != SECTION_NAME)
        g_EntryCounter++;
    doc->header->selectedRegion = RegionForSlot(doc, g_SearchSlot);
}

static const SearchDialogProgram ResumeDialogs = {
    &ResumeSearch, FindTable, FieldOfResume, Render, MatchPage, SelectMatch,
    {IDC_FIND_WHAT, IDC_REPLACE_WITH, IDC_FIND_IGNORE_CASE, IDC_FIND_NEXT, IDC_FIND_DONE, IDC_REPLACE_ONE,
     IDC_REPLACE_ALL},
    0, 0};

i16 FindNextMatch(ResumeDocument* doc, const char* text, i16 ignoreCase)
{
    return FindNextSearchMatch(&ResumeDialogs, doc, text, ignoreCase);
}

void ClearHighlightMarks(ResumeDocument* doc)
{
    (void)doc;
    ClearSearchHighlight();
}

i16 ReplaceCurrentMatch()
{
    return ReplaceShownMatch(&ResumeDialogs);
}

int ReplaceAll()
{
    return ReplaceEveryMatch(&ResumeDialogs);
}

INT_PTR CALLBACK FINDPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    return SearchDialogMessage(&ResumeDialogs, dialog, message, wParam, 0);
}

INT_PTR CALLBACK REPLACEPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    return SearchDialogMessage(&ResumeDialogs, dialog, message, wParam, 1);
}

void ShowFindDialog(ResumeDocument* doc)
{
    RunSearchDialog(&ResumeDialogs, doc, "myFind", FINDPROCESS);
}

void ShowReplaceDialog(ResumeDocument* doc)
{
    RunSearchDialog(&ResumeDialogs, doc, "Replace", REPLACEPROCESS);
}
