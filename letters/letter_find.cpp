// Find and Replace over a letter: the search walks the letter's search table
// (every used, marked section; its type's heading, its text over 1800
// characters and its eight fields), moves the view to each match and draws
// it red. The match is marked beside the text; only a replacement writes
// the letter.
#include "letter_app.h"
#include "letter_find.h"
#include "letter_layout.h"
#include "letter_ids.h"
#include "search_state.h"
#include <string.h>

#define SEARCH_TEXT_SIZE 50
#define LETTER_TEXT_SEARCHED 1800

static char SearchText[SEARCH_TEXT_SIZE];
static char ReplacementText[SEARCH_TEXT_SIZE];
static i16 FindIgnoreCase = 1;
static i16 ReplaceIgnoreCase = 0;
static LetterDocument* FindDocument;
static i16 Found;
static i16 Replaced;
static i16 SavedScrollX, SavedScrollY;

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

i16 FindNextMatch(LetterDocument* doc, const char* text, i16 ignoreCase)
{
    i16 slot = Found ? g_SearchSlot : 0;
    i16 field = Found ? g_SearchField : 0;
    i16 start = Found ? g_SearchPosition : 0;
    if (!SearchTableFrom(&g_LetterSearchTable, doc, text, ignoreCase, slot, field, start, FieldOfLetter))
        return 0;
    Found = 1;
    Replaced = 0;
    return 1;
}

void ClearLetterHighlightMarks(LetterDocument* doc)
{
    (void)doc;
    g_HighlightMode = 0;
    ClearSearchMark();
}

i16 ReplaceCurrentLetterMatch()
{
    if (!ReplaceTableMatch(&g_LetterSearchTable, FindDocument, ReplacementText))
        return 0;
    return (i16)strlen(ReplacementText);
}

static void Inform(LetterDocument* doc, const char* text)
{
    ShowMessage(doc->view, MB_ICONINFORMATION, text);
}

// The view back where it stood when the dialog opened, the search done.
static void EndSearch(LetterDocument* doc)
{
    ClearLetterHighlightMarks(doc);
    doc->header->currentPage = 0;
    doc->header->scrollX = SavedScrollX;
    doc->header->scrollY = SavedScrollY;
    Found = 0;
}

int ReplaceAll()
{
    LetterDocument* doc = FindDocument;
    Found = 0;
    g_EntryCounter = 0;
    g_LastSearchedType = 0;
    int replaced = 0, found = 0;
    // A replacement that would not fit is passed over, so the walk ends.
    while (FindNextMatch(doc, SearchText, ReplaceIgnoreCase)) {
        found = 1;
        replaced += ReplaceTableMatch(&g_LetterSearchTable, doc, ReplacementText);
    }
    if (found) {
        g_HighlightMode = 0;
        ClearSearchMark();
        RenderLetter(doc, RENDER_MARKED);
        Inform(doc, "Replace All complete.");
    } else {
        Inform(doc, "No instances found to replace.");
    }
    EndSearch(doc);
    return replaced;
}

// ---- the dialogs ----

static i16* IgnoreCaseOf(int replace)
{
    return replace ? &ReplaceIgnoreCase : &FindIgnoreCase;
}

static void ReadTexts(HWND dialog, int replace)
{
    GetDlgItemTextA(dialog, IDC_LFIND_WHAT, SearchText, SEARCH_TEXT_SIZE);
    if (replace)
        GetDlgItemTextA(dialog, IDC_LREPLACE_WITH, ReplacementText, SEARCH_TEXT_SIZE);
    *IgnoreCaseOf(replace) = IsDlgButtonChecked(dialog, IDC_LFIND_IGNORE_CASE) == BST_CHECKED ? 1 : 0;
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

// Measures the letter for the match's place, then draws the page holding it.
static void ShowMatch(LetterDocument* doc)
{
    LetterHeader* header = doc->header;
    g_HighlightMode = 2;
    header->scrollX = 0;
    header->scrollY = 0;
    RenderLetter(doc, RENDER_MEASURE);
    header->scrollY = (i16)(g_MarkY - 158);
    header->scrollX = (i16)(g_MarkX - 58);
    i16 type = doc->section[g_SearchSlot]->type;
    int end = g_LetterKeptRowCount - 1;
    int row = FirstRowOfType(header, type, g_EntryCounter, end);
    i16 page = row < end ? header->regionPage[row] : g_MarkPage;
    if (page <= 0)
        page = 1;
    header->currentPage = (i16)(page - 1);
    RenderLetter(doc, RENDER_MARKED);
}

static void FindNextCommand(HWND dialog, int replace)
{
    LetterDocument* doc = FindDocument;
    ReadTexts(dialog, replace);
    if (!SearchText[0])
        return;
    ClearLetterHighlightMarks(doc);
    if (FindNextMatch(doc, SearchText, *IgnoreCaseOf(replace))) {
        ShowMatch(doc);
    } else {
        Inform(doc, "End of document reached");
        EndSearch(doc);
    }
    SetFocus(dialog);
    SetActiveWindow(dialog);
}

static void ReplaceCommand(HWND dialog)
{
    LetterDocument* doc = FindDocument;
    if (!Found || Replaced)
        return;
    ReadTexts(dialog, 1);
    ReplaceCurrentLetterMatch();
    doc->modified = 1;
    RenderLetter(doc, RENDER_MARKED);
    Replaced = 1;
    SetFocus(dialog);
}

static void ReplaceAllCommand(HWND dialog)
{
    LetterDocument* doc = FindDocument;
    ReadTexts(dialog, 1);
    if (!SearchText[0])
        return;
    ReplaceAll();
    doc->modified = 1;
    RenderLetter(doc, RENDER_MARKED);
    SetFocus(dialog);
}

static void CloseCommand(HWND dialog, int replace)
{
    LetterDocument* doc = FindDocument;
    LetterHeader* header = doc->header;
    *IgnoreCaseOf(replace) = IsDlgButtonChecked(dialog, IDC_LFIND_IGNORE_CASE) == BST_CHECKED ? 1 : 0;
    if (Found) {
        // A letter holds one section of a type: its first row is the block's.
        i16 type = doc->section[g_SearchSlot]->type;
        header->selectedRegion = (i16)(FirstRowOfType(header, type, -1, g_LetterKeptRowCount) - 1);
        ClearLetterHighlightMarks(doc);
    }
    header->scrollX = SavedScrollX;
    EndDialog(dialog, 1);
}

static INT_PTR SearchDialog(HWND dialog, UINT message, WPARAM wParam, int replace)
{
    switch (message) {
    case WM_INITDIALOG:
        Found = 0;
        Replaced = 1;
        g_EntryCounter = 0;
        g_LastSearchedType = 0;
        CheckDlgButton(dialog, IDC_LFIND_IGNORE_CASE, *IgnoreCaseOf(replace) ? BST_CHECKED : BST_UNCHECKED);
        SendDlgItemMessageA(dialog, IDC_LFIND_WHAT, EM_LIMITTEXT, SEARCH_TEXT_SIZE - 1, 0);
        SetDlgItemTextA(dialog, IDC_LFIND_WHAT, SearchText);
        if (replace) {
            SendDlgItemMessageA(dialog, IDC_LREPLACE_WITH, EM_LIMITTEXT, SEARCH_TEXT_SIZE - 1, 0);
            SetDlgItemTextA(dialog, IDC_LREPLACE_WITH, ReplacementText);
        }
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_LFIND_NEXT: FindNextCommand(dialog, replace); return TRUE;
        case IDC_LFIND_DONE:
        case IDCANCEL: CloseCommand(dialog, replace); return TRUE;
        case IDC_LREPLACE_ONE:
            if (replace)
                ReplaceCommand(dialog);
            return TRUE;
        case IDC_LREPLACE_ALL:
            if (replace)
                ReplaceAllCommand(dialog);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

INT_PTR CALLBACK LetterFindDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    return SearchDialog(dialog, message, wParam, 0);
}

INT_PTR CALLBACK LetterReplaceDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    return SearchDialog(dialog, message, wParam, 1);
}

void BeginLetterSearch(LetterDocument* doc)
{
    FindDocument = doc;
    g_MarkPage = 0;
    SavedScrollX = doc->header->scrollX;
    SavedScrollY = doc->header->scrollY;
    doc->header->currentPage = 0;
}

static void RunSearchDialog(LetterDocument* doc, const char* name, DLGPROC procedure)
{
    BeginLetterSearch(doc);
    DialogBoxParamA(g_Instance, name, g_FrameWindow, procedure, 0);
}

void ShowLetterFindDialog(LetterDocument* doc)
{
    RunSearchDialog(doc, "myFind", LetterFindDialogProc);
}

void ShowLetterReplaceDialog(LetterDocument* doc)
{
    RunSearchDialog(doc, "REPLACE", LetterReplaceDialogProc);
}
