// Edit > Find: the dialog MYFIND, the search through the records in the
// form's field order, and the match shown selected in the form.
#include "contact_program.h"
#include <string.h>

// The text and the case choice outlive the dialog and fill it in again next time, while continuing
// is reset at each opening, so a new search begins at the first record.
ContactSearchState g_ContactSearch = {"", 1, 0, 0, 0, 0, 0};

// Folds a to z alone; other letters, accented ones among them, must match exactly.
static char FoldCase(char c, i16 ignoreCase)
{
    return ignoreCase && c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c;
}

// Fields count from 1, so the 0 that FindNextContactMatch starts from finds nothing and the search
// moves on. A match also sets matchLength in the shared state, which FindNext needs for the
// selection.
i16 MatchContactField(const char* text, i16 field, JobContactRecord* record, i16 start, i16* position,
                      i16 ignoreCase)
{
    *position = 0;
    if (field < 1 || field > CONTACT_VISIBLE_FIELDS)
        return 0;
    const char* value = ContactFieldText(record, field - 1);
    int width = (int)ContactFields[field - 1].searched;
    char pattern[101];
    CopyText(pattern, text, sizeof pattern);
    int length = (int)strlen(pattern);
    for (int p = start; p < width; p++) {
        int i = 0;
        for (; i < length; i++) {
            // The value ended before the pattern did. A later start would leave even fewer
            // characters, so the field is given up: "cd" in "abc" stops here with p at 2 and i at
            // 1.
            if (p + i >= width || value[p + i] == 0)
                return 0;
            if (FoldCase(value[p + i], ignoreCase) != FoldCase(pattern[i], ignoreCase))
                break;
        }
        if (i == length) {
            *position = (i16)p;
            g_ContactSearch.matchLength = (i16)length;
            return 1;
        }
    }
    return 0;
}

i16 FindNextContactMatch(const char* text, i16 ignoreCase)
{
    ContactSearchState* state = &g_ContactSearch;
    ContactDocument* doc = &g_ContactDocument;
    int slot = 0, field = 0, position = 0;
    // A continued search starts one character past the start of the last match, so overlapping
    // matches count: "aa" in "aaa" is found at 0, then at 1.
    if (state->continuing) {
        slot = state->matchSlot;
        field = state->matchField;
        position = state->nextPosition;
    }
    for (; slot < CONTACT_SLOTS; slot++) {
        JobContactRecord* record = doc->record[slot];
        if (!record || record->inUse == 0)
            continue;
        for (; field <= CONTACT_VISIBLE_FIELDS; field++) {
            i16 found;
            if (MatchContactField(text, (i16)field, record, (i16)position, &found, ignoreCase)) {
                state->continuing = 1;
                state->matchSlot = (i16)slot;
                state->matchField = (i16)field;
                state->nextPosition = (i16)(found + 1);
                return 1;
            }
            // The saved position belongs to the first field looked at; later fields are searched
            // from their beginning.
            position = 0;
        }
        field = 0;
    }
    return 0;
}

static void FindNext(HWND dialog)
{
    ContactSearchState* state = &g_ContactSearch;
    GetDlgItemTextA(dialog, IDC_FIND_TEXT, state->text, sizeof state->text);
    if (!state->text[0])
        return;
    state->ignoreCase = IsDlgButtonChecked(dialog, IDC_IGNORE_CASE) == BST_CHECKED ? 1 : 0;
    if (!FindNextContactMatch(state->text, state->ignoreCase)) {
        ShowMessage(g_FrameWindow, MB_ICONINFORMATION, "End of document reached");
        // The next press starts again from the first record.
        state->continuing = 0;
        SetFocus(dialog);
        SetActiveWindow(dialog);
        return;
    }
    HWND form = g_FormWindow;
    // Must come before g_CurrentRecord changes, or the form's text would be written into the
    // record that was found.
    StoreContactRecord(form, g_CurrentRecord);
    g_CurrentRecord = (i16)(state->matchSlot + 1);
    ShowContactRecord(form, g_CurrentRecord);
    UpdateContactFormButtons(form);
    int control = ContactFieldControls[state->matchField - 1];
    // nextPosition is one past the start of the match: a match at 5 of length 3 has left 6 there,
    // and 5 to 8 is selected.
    i16 start = (i16)(state->nextPosition - 1);
    SendDlgItemMessageA(form, control, EM_SETSEL, start, start + state->matchLength);
    // Tells the form's focus handling that this edit was the last one used, though the focus may
    // not have entered it.
    g_RememberedField = control;
}

INT_PTR CALLBACK ContactFindDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        g_ContactSearch.continuing = 0;
        CheckDlgButton(dialog, IDC_IGNORE_CASE, g_ContactSearch.ignoreCase ? BST_CHECKED : BST_UNCHECKED);
        SendDlgItemMessageA(dialog, IDC_FIND_TEXT, EM_LIMITTEXT, sizeof g_ContactSearch.text - 1, 0);
        SetDlgItemTextA(dialog, IDC_FIND_TEXT, g_ContactSearch.text);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_FIND_NEXT:
        case IDOK:
            FindNext(dialog);
            return TRUE;
        case IDC_FIND_DONE:
        case IDCANCEL:
            g_ContactSearch.ignoreCase = IsDlgButtonChecked(dialog, IDC_IGNORE_CASE) == BST_CHECKED ? 1 : 0;
            EndDialog(dialog, 0);
            UpdateContactMenuState();
            return TRUE;
        }
        break;
    }
    return FALSE;
}

int RunContactFindDialog()
{
    g_HelpContextId = 30;
    int result = (int)DialogBoxParamA(g_Instance, "MYFIND", g_FrameWindow, ContactFindDialogProc, 0);
    g_HelpContextId = 1;
    return result;
}
