// The contact form: the modeless dialog FORM over the main window's client
// area that shows and edits one record at a time.
#include "contact_program.h"
#include <stdio.h>
#include <string.h>

HWND g_FormWindow;
i16 g_FormOpen;
i16 g_CurrentRecord;
// The control id of the edit last used, or -1 for none.
int g_RememberedField = -1;

const int ContactFieldControls[CONTACT_VISIBLE_FIELDS] = {
    IDC_COMPANY, IDC_CONTACT_NAME, IDC_POSITION, IDC_STREET, IDC_CITY_STATE_ZIP,
    IDC_PHONE, IDC_FAX, IDC_CONTACT_SOURCE, IDC_LOG,
};

void SetContactWindowTitle(const char* title)
{
    char text[400];
    i16 count = g_ContactDocument.header ? g_ContactDocument.header->count : 0;
    snprintf(text, sizeof text, "%s - [%s] - (%2d of %2d)", CONTACT_PROGRAM_TITLE, title, g_CurrentRecord, count);
    SetWindowTextA(g_FrameWindow, text);
}

void CreateContactForm(ContactDocument* doc)
{
    // CreateDialogParamA runs WM_INITDIALOG before it returns, and that shows g_CurrentRecord, so
    // the number has to be set first.
    g_CurrentRecord = 1;
    g_FormOpen = 1;
    g_RememberedField = -1;
    doc->owner = g_FrameWindow;
    g_FormWindow = CreateDialogParamA(g_Instance, "FORM", g_FrameWindow, ContactFormDialogProc, 0);
}

// Without a form the title names no document, also while Open's dialog is up.
void DestroyContactForm()
{
    HWND form = g_FormWindow;
    // Cleared before DestroyWindow, so that code run during the destruction finds no form. Edits
    // are not stored here; a caller that wants them kept calls StoreContactRecord first.
    g_FormWindow = 0;
    g_FormOpen = 0;
    g_RememberedField = -1;
    if (form)
        DestroyWindow(form);
    SetWindowTextA(g_FrameWindow, CONTACT_PROGRAM_TITLE);
}

void ShowContactRecord(HWND form, i16 n)
{
    ContactDocument* doc = &g_ContactDocument;
    SetContactWindowTitle(doc->title);
    JobContactRecord* record = doc->record[n - 1];
    for (int f = 0; f < CONTACT_VISIBLE_FIELDS; f++)
        SetDlgItemTextA(form, ContactFieldControls[f], ContactFieldText(record, f));
}

// Compares before copying, so paging through records without typing leaves modified as it was.
// With no form, no document or a number out of range it does nothing.
void StoreContactRecord(HWND form, i16 n)
{
    ContactDocument* doc = &g_ContactDocument;
    if (!form || !doc->header || n < 1 || n > doc->header->count)
        return;
    JobContactRecord* record = doc->record[n - 1];
    for (int f = 0; f < CONTACT_VISIBLE_FIELDS; f++) {
        // Has to hold the widest field, the log with its 1000 bytes.
        char text[1000];
        u32 stored = ContactFields[f].stored;
        GetDlgItemTextA(form, ContactFieldControls[f], text, (int)stored);
        text[stored - 1] = 0;
        char* field = ContactFieldText(record, f);
        if (strcmp(text, field) != 0) {
            CopyText(field, text, stored);
            doc->modified = 1;
        }
    }
}

void UpdateContactFormButtons(HWND form)
{
    EnableWindow(GetDlgItem(form, IDC_FORM_NEXT), g_CurrentRecord != g_ContactDocument.header->count);
    EnableWindow(GetDlgItem(form, IDC_FORM_PREVIOUS), g_CurrentRecord != 1);
}

// Shows the current record with its buttons and puts the focus on Company.
static void ShowCurrentRecord(HWND form)
{
    ShowContactRecord(form, g_CurrentRecord);
    UpdateContactFormButtons(form);
    SetFocus(GetDlgItem(form, IDC_COMPANY));
}

static void FormButton(HWND form, int id)
{
    ContactDocument* doc = &g_ContactDocument;
    switch (id) {
    case IDC_FORM_NEXT:
        // The buttons are disabled at the ends, yet ContactFormDialogProc also passes on commands
        // that have no control behind them, so the limit is tested again.
        if (g_CurrentRecord >= doc->header->count)
            return;
        StoreContactRecord(form, g_CurrentRecord);
        g_CurrentRecord++;
        break;
    case IDC_FORM_PREVIOUS:
        if (g_CurrentRecord <= 1)
            return;
        StoreContactRecord(form, g_CurrentRecord);
        g_CurrentRecord--;
        break;
    case IDC_FORM_NEW:
    case IDC_FORM_DUPLICATE:
        // The new record goes in behind the current one, whose index does not change, so storing
        // afterwards still reaches the right record. The store has to precede the copy, or a
        // duplicate would lack the form's latest edits.
        if (!InsertContactRecord(doc, g_CurrentRecord))
            return;
        StoreContactRecord(form, g_CurrentRecord);
        if (id == IDC_FORM_DUPLICATE)
            CopyContactToNext(doc, g_CurrentRecord);
        g_CurrentRecord++;
        break;
    case IDC_FORM_DELETE:
        // The form's text goes with the record, so it is not stored. Deleting record 3 of 5 shows
        // record 2; deleting record 1 shows the one that moved up into its place, or the emptied
        // record if there was no other.
        DeleteContactRecord(doc, g_CurrentRecord);
        if (g_CurrentRecord != 1)
            g_CurrentRecord--;
        break;
    case IDC_FORM_EXPERT:
        ShowHelpTopic(g_FrameWindow, g_ExpertFilePath, 2);
        return;
    default:
        return;
    }
    ShowCurrentRecord(form);
    UpdateContactMenuState();
}

// The form's edits take no more than is stored.
static void LimitFields(HWND form)
{
    // A field of 50 bytes accepts 49 characters, which leaves room for the NUL.
    for (int f = 0; f < CONTACT_VISIBLE_FIELDS; f++)
        SendDlgItemMessageA(form, ContactFieldControls[f], EM_LIMITTEXT, ContactFields[f].stored - 1, 0);
}

INT_PTR CALLBACK ContactFormDialogProc(HWND form, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        g_FormWindow = form;
        RECT client;
        GetClientRect(form, &client);
        int width = client.right + 8;
        int height = client.bottom + GetSystemMetrics(SM_CYMENU) + GetSystemMetrics(SM_CYCAPTION) + 8;
        // The frame is fitted around the form, allowing for menu and caption; SWP_NOMOVE keeps its
        // position, so the two zeros are ignored.
        SetWindowPos(g_FrameWindow, NULL, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        LimitFields(form);
        ShowContactRecord(form, g_CurrentRecord);
        UpdateContactFormButtons(form);
        g_RememberedField = IDC_COMPANY;
        SetFocus(GetDlgItem(form, IDC_COMPANY));
        UpdateContactMenuState();
        // FALSE tells the dialog manager that the focus has been set here; TRUE would let it
        // choose a control itself.
        return FALSE;
    }
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        int code = HIWORD(wParam);
        // When the focus moves between edits, EN_KILLFOCUS arrives before the other edit's
        // EN_SETFOCUS, so g_RememberedField still names the edit being left and its selection is
        // removed.
        if (code == EN_SETFOCUS && id != g_RememberedField)
            g_RememberedField = id;
        else if (code == EN_KILLFOCUS && g_RememberedField > 0)
            SendDlgItemMessageA(form, g_RememberedField, EM_SETSEL, (WPARAM)-1, 0);
        UpdateContactMenuState();
        // BN_CLICKED is 0, the code a menu command carries too, with lParam 0. Otherwise lParam
        // must be the window of the control itself.
        if (code == BN_CLICKED && (lParam == 0 || GetDlgItem(form, id) == (HWND)lParam))
            FormButton(form, id);
        return TRUE;
    }
    case WM_ENTERIDLE:
        HelpOnIdleF1(form);
        return TRUE;
    }
    return FALSE;
}
