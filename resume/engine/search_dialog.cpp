// The Find and Replace dialogs and their search loop, over a program's
// search table.
#include "search_dialog.h"
#include "layout.h"
#include "page_scroll.h"

// Runs Find and Replace for either editor, with the program's own parts reached through a
// SearchDialogProgram table. BeginSearchDialog must come first, as it stores the document and the
// scroll offsets that the commands use later. SearchDialogMessage then routes each button to a
// command, which reads the controls into the shared state, searches or replaces through the search
// table, and renders. The found flag ties the steps together: while it is 1, the g_Search globals
// name the shown match, and Find Next, Replace and closing all work from it.
static PageHeaderWords* View(void* doc)
{
    return PageWords((DocumentSlot*)doc);
}

static void Inform(void* doc, const char* text)
{
    ShowMessage(((DocumentSlot*)doc)->view, MB_ICONINFORMATION, text);
}

void ClearSearchHighlight()
{
    g_HighlightMode = 0;
    ClearSearchMark();
}

// The view back where it stood when the dialog opened, the search done.
static void EndSearch(const SearchDialogProgram* program, void* doc)
{
    SearchDialogState* state = program->state;
    PageHeaderWords* view = View(doc);
    ClearSearchHighlight();
    // Only the scroll offsets were saved; the page goes to 0, as BeginSearchDialog set it.
    view->currentPage = 0;
    view->scrollX = state->savedScrollX;
    view->scrollY = state->savedScrollY;
    state->found = 0;
}

i16 FindNextSearchMatch(const SearchDialogProgram* program, void* doc, const char* text, i16 ignoreCase)
{
    SearchDialogState* state = program->state;
    // The saved position is already one past the start of the shown match, so passing it unchanged
    // moves the search on. Overlapping matches count: "aa" in "aaa" is found at 0, then at 1.
    i16 slot = state->found ? g_SearchSlot : 0;
    i16 field = state->found ? g_SearchField : 0;
    i16 start = state->found ? g_SearchPosition : 0;
    if (!SearchTableFrom(program->table(), doc, text, ignoreCase, slot, field, start, program->inField))
        return 0;
    state->found = 1;
    state->replaced = 0;
    return 1;
}

i16 ReplaceShownMatch(const SearchDialogProgram* program)
{
    return ReplaceTableMatch(program->table(), program->state->doc, program->state->replacement);
}

int ReplaceEveryMatch(const SearchDialogProgram* program)
{
    SearchDialogState* state = program->state;
    void* doc = state->doc;
    state->found = 0;
    g_EntryCounter = 0;
    g_LastSearchedType = 0;
    int replaced = 0, found = 0;
    // A replacement that would not fit is passed over, so the walk ends.
    while (FindNextSearchMatch(program, doc, state->text, state->ignoreCase[1])) {
        found = 1;
        // Each round moves forward. A replacement sets the position behind the inserted text, so
        // "a" replaced by "aa" is not found again inside itself; a refused one leaves it one past
        // the match start.
        replaced += ReplaceShownMatch(program);
    }
    if (found) {
        ClearSearchHighlight();
        program->render(doc, RENDER_MARKED);
        Inform(doc, "Replace All complete.");
    } else {
        Inform(doc, "No instances found to replace.");
    }
    EndSearch(program, doc);
    return replaced;
}

// ---- the dialogs ----

static void ReadIgnoreCase(const SearchDialogProgram* program, HWND dialog, int replace)
{
    program->state->ignoreCase[replace] = IsDlgButtonChecked(dialog, program->id.ignoreCase) == BST_CHECKED ? 1 : 0;
}

static void ReadTexts(const SearchDialogProgram* program, HWND dialog, int replace)
{
    SearchDialogState* state = program->state;
    GetDlgItemTextA(dialog, program->id.what, state->text, SEARCH_TEXT_SIZE);
    if (replace)
        GetDlgItemTextA(dialog, program->id.with, state->replacement, SEARCH_TEXT_SIZE);
    ReadIgnoreCase(program, dialog, replace);
}

// Measures the document for the match's place, then draws the page holding it.
static void ShowMatch(const SearchDialogProgram* program, void* doc)
{
    PageHeaderWords* view = View(doc);
    ScrollToMark(doc, program->render);
    i16 page = program->matchPage(doc);
    // Falls back to the page noted with the mark, then to page 1. Pages here count from 1 and
    // currentPage from 0, so page 3 is stored as 2.
    if (page < 0)
        page = g_MarkPage;
    if (page <= 0)
        page = 1;
    view->currentPage = (i16)(page - 1);
    program->render(doc, RENDER_MARKED);
}

static void FindNextCommand(const SearchDialogProgram* program, HWND dialog, int replace)
{
    SearchDialogState* state = program->state;
    void* doc = state->doc;
    ReadTexts(program, dialog, replace);
    if (!state->text[0])
        return;
    ClearSearchHighlight();
    if (FindNextSearchMatch(program, doc, state->text, state->ignoreCase[replace])) {
        ShowMatch(program, doc);
    } else {
        Inform(doc, "End of document reached");
        EndSearch(program, doc);
    }
    SetFocus(dialog);
    if (program->reactivates)
        SetActiveWindow(dialog);
}

static void ReplaceCommand(const SearchDialogProgram* program, HWND dialog)
{
    SearchDialogState* state = program->state;
    // A match may be replaced once. ReplaceTableMatch takes the match start as g_SearchPosition -
    // 1, which no longer holds after it has moved the position behind the inserted text.
    if (!state->found || state->replaced)
        return;
    ReadTexts(program, dialog, 1);
    ReplaceShownMatch(program);
    state->doc->modified = 1;
    program->render(state->doc, RENDER_MARKED);
    state->replaced = 1;
    if (program->reactivates)
        SetFocus(dialog);
}

static void ReplaceAllCommand(const SearchDialogProgram* program, HWND dialog)
{
    SearchDialogState* state = program->state;
    ReadTexts(program, dialog, 1);
    if (!state->text[0])
        return;
    ReplaceEveryMatch(program);
    state->doc->modified = 1;
    // Draws again because ReplaceEveryMatch put the page and scroll offsets back after its own
    // render.
    program->render(state->doc, RENDER_MARKED);
    SetFocus(dialog);
}

static void CloseCommand(const SearchDialogProgram* program, HWND dialog, int replace)
{
    SearchDialogState* state = program->state;
    ReadIgnoreCase(program, dialog, replace);
    if (state->found) {
        // Has to run before the highlight is cleared, since clearing drops the mark and
        // MarkedField then returns null.
        program->selectMatch(state->doc);
        ClearSearchHighlight();
    }
    // Only the horizontal offset goes back, so the view stays at the height of the last match
    // shown.
    View(state->doc)->scrollX = state->savedScrollX;
    EndDialog(dialog, program->closeResult);
}

static void InitDialog(const SearchDialogProgram* program, HWND dialog, int replace)
{
    SearchDialogState* state = program->state;
    state->found = 0;
    // Keeps Replace idle until a search has found something and set this to 0.
    state->replaced = 1;
    g_EntryCounter = 0;
    g_LastSearchedType = 0;
    CheckDlgButton(dialog, program->id.ignoreCase, state->ignoreCase[replace] ? BST_CHECKED : BST_UNCHECKED);
    // Leaves room for the closing 0 in the 50-byte buffer.
    SendDlgItemMessageA(dialog, program->id.what, EM_LIMITTEXT, SEARCH_TEXT_SIZE - 1, 0);
    SetDlgItemTextA(dialog, program->id.what, state->text);
    if (replace) {
        SendDlgItemMessageA(dialog, program->id.with, EM_LIMITTEXT, SEARCH_TEXT_SIZE - 1, 0);
        SetDlgItemTextA(dialog, program->id.with, state->replacement);
    }
}

INT_PTR SearchDialogMessage(const SearchDialogProgram* program, HWND dialog, UINT message, WPARAM wParam,
                            int replace)
{
    switch (message) {
    case WM_INITDIALOG:
        InitDialog(program, dialog, replace);
        return TRUE;
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        if (id == program->id.next) {
            FindNextCommand(program, dialog, replace);
        } else if (id == program->id.done || id == IDCANCEL) {
            CloseCommand(program, dialog, replace);
        } else if (id == program->id.replaceOne) {
            if (replace)
                ReplaceCommand(program, dialog);
        } else if (id == program->id.replaceAll) {
            if (replace)
                ReplaceAllCommand(program, dialog);
        } else {
            // Leaves the switch and returns FALSE, so the dialog manager handles the command
            // itself.
            break;
        }
        return TRUE;
    }
    }
    return FALSE;
}

void BeginSearchDialog(const SearchDialogProgram* program, void* doc)
{
    SearchDialogState* state = program->state;
    PageHeaderWords* view = View(doc);
    state->doc = (DocumentSlot*)doc;
    g_MarkPage = 0;
    state->savedScrollX = view->scrollX;
    state->savedScrollY = view->scrollY;
    view->currentPage = 0;
}

void RunSearchDialog(const SearchDialogProgram* program, void* doc, const char* name, DLGPROC procedure)
{
    BeginSearchDialog(program, doc);
    // Modal: returns once CloseCommand ends the dialog. The init parameter is 0, so the procedure
    // must know its program by itself.
    DialogBoxParamA(g_Instance, name, g_FrameWindow, procedure, 0);
}
