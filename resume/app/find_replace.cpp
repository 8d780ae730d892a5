// Find and Replace: the search over the records' fields, the page that shows
// each match, and the replacements. The match is marked beside the text
// (search_state.h); only a replacement writes the document.
#include "find_replace.h"
#include "search_state.h"
#include "layout.h"
#include "page_view.h"
#include "app_state.h"
#include "text_measure.h"
#include "resource_ids.h"
#include <string.h>

#define SEARCH_TEXT_SIZE 50

static char SearchText[SEARCH_TEXT_SIZE];
static char ReplacementText[SEARCH_TEXT_SIZE];
static i16 FindIgnoreCase = 1;
static i16 ReplaceIgnoreCase = 0;
static ResumeDocument* FindDocument;
static i16 Continuing;
static i16 Replaced;
static i16 RememberedScrollX, RememberedScrollY;

static void Inform(ResumeDocument* doc, const char* text)
{
    ShowMessage(doc->view, MB_ICONINFORMATION, text);
}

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

i16 FindNextMatch(ResumeDocument* doc, const char* text, i16 ignoreCase)
{
    i16 slot = Continuing ? g_SearchSlot : 0;
    i16 field = Continuing ? g_SearchField : 0;
    i16 start = Continuing ? g_SearchPosition : 0;
    if (!SearchTableFrom(FindTable(), doc, text, ignoreCase, slot, field, start, FieldOfResume))
        return 0;
    Continuing = 1;
    Replaced = 0;
    return 1;
}

void ClearHighlightMarks(ResumeDocument* doc)
{
    (void)doc;
    g_HighlightMode = 0;
    ClearSearchMark();
}

i16 ReplaceCurrentMatch()
{
    return ReplaceTableMatch(FindTable(), FindDocument, ReplacementText);
}

int ReplaceAll()
{
    ResumeDocument* doc = FindDocument;
    Continuing = 0;
    g_EntryCounter = 0;
    g_LastSearchedType = 0;
    int replaced = 0;
    while (FindNextMatch(doc, SearchText, ReplaceIgnoreCase))
        replaced += ReplaceCurrentMatch();
    int found = Continuing;
    if (found) {
        g_HighlightMode = 0;
        RenderResume(doc, RENDER_MARKED);
        Inform(doc, "Replace All complete.");
    } else {
        Inform(doc, "No instances found to replace.");
    }
    ClearHighlightMarks(doc);
    doc->header->currentPage = 0;
    doc->header->scrollX = RememberedScrollX;
    doc->header->scrollY = RememberedScrollY;
    Continuing = 0;
    return replaced;
}

// ---- the dialogs ----

static i16* IgnoreCaseOf(int replace)
{
    return replace ? &ReplaceIgnoreCase : &FindIgnoreCase;
}

static void ReadTexts(HWND dialog, int replace)
{
    GetDlgItemTextA(dialog, IDC_FIND_WHAT, SearchText, SEARCH_TEXT_SIZE);
    if (replace)
        GetDlgItemTextA(dialog, IDC_REPLACE_WITH, ReplacementText, SEARCH_TEXT_SIZE);
    *IgnoreCaseOf(replace) = IsDlgButtonChecked(dialog, IDC_FIND_IGNORE_CASE) == BST_CHECKED ? 1 : 0;
}

static void ShowMatch(ResumeDocument* doc)
{
    ResumeHeader* header = doc->header;
    g_HighlightMode = 2;
    header->scrollX = 0;
    header->scrollY = 0;
    RenderResume(doc, RENDER_MEASURE);
    header->scrollY = (i16)(g_MarkY - 158);
    header->scrollX = (i16)(g_MarkX - 58);
    i16 region = RegionForSlot(doc, g_SearchSlot);
    i16 page = region >= 0 ? header->regionPage[region + 1] : g_MarkPage;
    if (page <= 0)
        page = 1;
    header->currentPage = (i16)(page - 1);
    RenderResume(doc, RENDER_MARKED);
}

static void FindNextCommand(HWND dialog, int replace)
{
    ResumeDocument* doc = FindDocument;
    ReadTexts(dialog, replace);
    if (!SearchText[0])
        return;
    ClearHighlightMarks(doc);
    if (!FindNextMatch(doc, SearchText, *IgnoreCaseOf(replace))) {
        Inform(doc, "End of document reached");
        ClearHighlightMarks(doc);
        doc->header->currentPage = 0;
        doc->header->scrollX = RememberedScrollX;
        doc->header->scrollY = RememberedScrollY;
        Continuing = 0;
        SetFocus(dialog);
        return;
    }
    ShowMatch(doc);
    SetFocus(dialog);
}

static void CloseCommand(HWND dialog, int replace)
{
    ResumeDocument* doc = FindDocument;
    *IgnoreCaseOf(replace) = IsDlgButtonChecked(dialog, IDC_FIND_IGNORE_CASE) == BST_CHECKED ? 1 : 0;
    if (Continuing) {
        if (doc->section[g_SearchSlot]->type != SECTION_NAME)
            g_EntryCounter++;
        doc->header->selectedRegion = RegionForSlot(doc, g_SearchSlot);
        ClearHighlightMarks(doc);
    }
    doc->header->scrollX = RememberedScrollX;
    EndDialog(dialog, 0);
}

static INT_PTR SearchDialog(HWND dialog, UINT message, WPARAM wParam, int replace)
{
    ResumeDocument* doc = FindDocument;
    switch (message) {
    case WM_INITDIALOG:
        Continuing = 0;
        Replaced = 1;
        g_EntryCounter = 0;
        g_LastSearchedType = 0;
        CheckDlgButton(dialog, IDC_FIND_IGNORE_CASE, *IgnoreCaseOf(replace) ? BST_CHECKED : BST_UNCHECKED);
        SendDlgItemMessageA(dialog, IDC_FIND_WHAT, EM_LIMITTEXT, SEARCH_TEXT_SIZE - 1, 0);
        SetDlgItemTextA(dialog, IDC_FIND_WHAT, SearchText);
        if (replace) {
            SendDlgItemMessageA(dialog, IDC_REPLACE_WITH, EM_LIMITTEXT, SEARCH_TEXT_SIZE - 1, 0);
            SetDlgItemTextA(dialog, IDC_REPLACE_WITH, ReplacementText);
        }
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_FIND_NEXT: FindNextCommand(dialog, replace); return TRUE;
        case IDC_FIND_DONE:
        case IDCANCEL: CloseCommand(dialog, replace); return TRUE;
        case IDC_REPLACE_ONE:
            if (!replace || Replaced || !Continuing)
                return TRUE;
            ReadTexts(dialog, replace);
            ReplaceCurrentMatch();
            doc->modified = 1;
            RenderResume(doc, RENDER_MARKED);
            Replaced = 1;
            return TRUE;
        case IDC_REPLACE_ALL:
            if (!replace)
                return TRUE;
            ReadTexts(dialog, replace);
            if (!SearchText[0])
                return TRUE;
            ReplaceAll();
            doc->modified = 1;
            RenderResume(doc, RENDER_MARKED);
            SetFocus(dialog);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

INT_PTR CALLBACK FINDPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    return SearchDialog(dialog, message, wParam, 0);
}

INT_PTR CALLBACK REPLACEPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    return SearchDialog(dialog, message, wParam, 1);
}

static void RunSearchDialog(ResumeDocument* doc, const char* name, DLGPROC procedure)
{
    FindDocument = doc;
    g_MarkPage = 0;
    RememberedScrollX = doc->header->scrollX;
    RememberedScrollY = doc->header->scrollY;
    doc->header->currentPage = 0;
    DialogBoxParamA(g_Instance, name, g_FrameWindow, procedure, 0);
}

void ShowFindDialog(ResumeDocument* doc)
{
    RunSearchDialog(doc, "myFind", FINDPROCESS);
}

void ShowReplaceDialog(ResumeDocument* doc)
{
    RunSearchDialog(doc, "Replace", REPLACEPROCESS);
}
