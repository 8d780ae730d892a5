// The contact import: the file read whole through the contact program's
// reader, and the Contact_Data dialog over it.
#include "contact_import.h"
#include "letter_ids.h"
#include <commdlg.h>
#include <stdio.h>
#include <string.h>

ContactImportState g_ContactImport;

// The browsing state while Contact_Data is up.
static i16 g_ContactShown;
static i16 g_ContactFocusedEdit;
// Set only while the dialog runs; the dialog procedure finds the letter here, as it is passed no
// parameter.
static LetterDocument* g_ContactLetter;

i16 FreeJobContactFile(ContactImportState* state)
{
    // With `loaded` back at 0, ContactCount gives 0, and that keeps the dialog code away from the
    // freed records.
    FreeContactFile(&state->contacts);
    state->contacts.fileHandle = 0;
    state->loaded = 0;
    return 1;
}

// The contact reader with any tag, no owner window, the file closed at the
// end; a failure part-way frees every block and closes the file.
i16 LoadJobContactFile(ContactImportState* state)
{
    // Cleared first, so every failure leaves the state unloaded. The path must already be set, and
    // blocks of an earlier file must have been freed by the caller, as this does not free them.
    state->loaded = 0;
    if (!ReadContactFile(&state->contacts, NULL, 0))
        return 0;
    state->contacts.fileHandle = 0;
    state->loaded = 1;
    return 1;
}

i16 ChooseJobContactFile(char* path)
{
    // The dialog expects pairs of strings closed by two NULs; the second is the one the compiler
    // adds to the literal.
    static const char filter[] = "Job Contact  Files (*.brd)\0*.brd\0";
    char fileTitle[256] = "*.brd";
    // The buffer is also the dialog's initial file name, so it must hold a valid string, here an
    // empty one.
    path[0] = 0;
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = g_FrameWindow;
    dialog.lpstrFilter = filter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path;
    // The caller's buffer must be at least this long; ImportContactFile passes one of just this
    // size.
    dialog.nMaxFile = 1024;
    dialog.lpstrFileTitle = fileTitle;
    dialog.nMaxFileTitle = sizeof fileTitle - 1;
    dialog.lpstrInitialDir = "userdata";
    dialog.lpstrTitle = "Select a Job Contact File to import:";
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    dialog.lpstrDefExt = "*";
    if (!GetOpenFileNameA(&dialog))
        return 0;
    CharLowerBuffA(path, (DWORD)strlen(path));
    return 1;
}

i16 LoadChosenContactFile(const char* chosen)
{
    // The old file goes before the new path is even measured, so after a failure nothing is
    // loaded, not the earlier file.
    if (g_ContactImport.loaded)
        FreeJobContactFile(&g_ContactImport);
    ContactDocument* contacts = &g_ContactImport.contacts;
    // A path of 255 characters fits with its NUL; one of 256 is refused, not cut short. The test
    // below then skips the reader and goes straight to the message.
    int fits = strlen(chosen) < CONTACT_IMPORT_PATH_SIZE;
    contacts->path[0] = 0;
    if (fits) {
        CopyText(contacts->path, chosen, CONTACT_IMPORT_PATH_SIZE);
        CharLowerBuffA(contacts->path, (DWORD)strlen(contacts->path));
    }
    if (!fits || !LoadJobContactFile(&g_ContactImport)) {
        ShowMessage(g_FrameWindow, MB_ICONEXCLAMATION, "Error opening specified file.");
        return 0;
    }
    return 1;
}

i16 ImportContactFile()
{
    // Freed before the dialog opens, so Cancel also leaves no file loaded.
    if (g_ContactImport.loaded)
        FreeJobContactFile(&g_ContactImport);
    char chosen[1024];
    if (!ChooseJobContactFile(chosen))
        return 0;
    return LoadChosenContactFile(chosen);
}

// ---- Contact_Data ----

static i16 ContactCount()
{
    // The header may be read only while a file is loaded, so the flag is tested first.
    return g_ContactImport.loaded ? g_ContactImport.contacts.header->count : 0;
}

void FillContactDataFields(HWND dialog, i16 n)
{
    // Contacts count from 1 and the records from 0. A number out of range, as with a file of no
    // contacts, leaves the fields as they are.
    if (n < 1 || n > ContactCount())
        return;
    const JobContactRecord* record = g_ContactImport.contacts.record[n - 1];
    SetDlgItemTextA(dialog, IDC_IMPORT_STREET, record->street);
    SetDlgItemTextA(dialog, IDC_IMPORT_CITY, record->cityStateZip);
    SetDlgItemTextA(dialog, IDC_IMPORT_NAME, record->contactName);
    SetDlgItemTextA(dialog, IDC_IMPORT_POSITION, record->position);
    SetDlgItemTextA(dialog, IDC_IMPORT_COMPANY, record->company);
}

void UpdateContactDataButtons(HWND dialog)
{
    char number[32];
    // Numbers below ten are padded, so contact 3 of 12 reads " 3 of 12".
    snprintf(number, sizeof number, "%2d of %2d", g_ContactShown, ContactCount());
    SetDlgItemTextA(dialog, IDC_IMPORT_NUMBER, number);
    // Next goes grey at the last contact and Previous at the first; with a single contact both are
    // grey.
    EnableWindow(GetDlgItem(dialog, IDC_IMPORT_NEXT), g_ContactShown < ContactCount());
    EnableWindow(GetDlgItem(dialog, IDC_IMPORT_PREVIOUS), g_ContactShown > 1);
}

static void ShowContact(HWND dialog, i16 n)
{
    // Set before the two calls, because UpdateContactDataButtons reads the number from here.
    g_ContactShown = n;
    FillContactDataFields(dialog, n);
    UpdateContactDataButtons(dialog);
}

// The shown contact into the letter's first contact section; the salutation
// (field 5) stays. A letter without one receives nothing.
static void CopyShownContact(LetterDocument* doc)
{
    // An empty file opens the dialog at contact 1 with a count of 0, so OK copies nothing.
    if (!doc || g_ContactShown < 1 || g_ContactShown > ContactCount())
        return;
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++) {
        // Slots may be empty anywhere in the table, so a gap is passed over and does not end the
        // search.
        LetterSection* section = doc->section[s];
        if (!section || section->type != LETTER_CONTACT)
            continue;
        const JobContactRecord* record = g_ContactImport.contacts.record[g_ContactShown - 1];
        CopyText(section->text, record->contactName, sizeof section->text);
        CopyText(section->field1, record->position, sizeof section->field1);
        CopyText(section->field2, record->company, sizeof section->field2);
        CopyText(section->field3, record->street, sizeof section->field3);
        CopyText(section->field4, record->cityStateZip, sizeof section->field4);
        // The letter counts as changed only when a section was really filled.
        doc->modified = 1;
        return;
    }
}

static int IsContactEdit(int id)
{
    return id == IDC_IMPORT_NAME || id == IDC_IMPORT_POSITION || id == IDC_IMPORT_COMPANY ||
           id == IDC_IMPORT_STREET || id == IDC_IMPORT_CITY;
}

static void ContactDataCommand(HWND dialog, int id, int notification)
{
    if (IsContactEdit(id)) {
        // On losing the focus an edit gets a selection start of -1, which removes its selection.
        if (notification == EN_SETFOCUS)
            g_ContactFocusedEdit = (i16)id;
        else if (notification == EN_KILLFOCUS)
            SendDlgItemMessageA(dialog, id, EM_SETSEL, (WPARAM)-1, 0);
        return;
    }
    switch (id) {
    case IDC_IMPORT_NEXT:
        // The number is checked here as well as by the greyed button, so ShowContact always gets a
        // contact that exists.
        if (g_ContactShown < ContactCount())
            ShowContact(dialog, g_ContactShown + 1);
        break;
    case IDC_IMPORT_PREVIOUS:
        if (g_ContactShown > 1)
            ShowContact(dialog, g_ContactShown - 1);
        break;
    case IDC_IMPORT_OK:
        // The copy must come while the dialog is up, since RunContactDataDialog drops the letter
        // pointer once it ends.
        CopyShownContact(g_ContactLetter);
        EndDialog(dialog, 1);
        break;
    case IDC_IMPORT_CANCEL:
    // Windows sends IDCANCEL for the Esc key, so that leaves the letter as it is, like the Cancel
    // button.
    case IDCANCEL:
        EndDialog(dialog, 0);
        break;
    case IDC_IMPORT_EXPERT:
        ShowHelpTopic(g_FrameWindow, g_ExpertFilePath, 15);
        break;
    }
}

INT_PTR CALLBACK ContactDataDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        ShowContact(dialog, g_ContactShown);
        return TRUE;
    case WM_COMMAND:
        ContactDataCommand(dialog, LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

void RunContactDataDialog(LetterDocument* doc)
{
    if (!g_ContactImport.loaded)
        return;
    // WM_INITDIALOG arrives inside DialogBoxParamA and shows this contact, so the state has to be
    // ready before the call.
    g_ContactShown = 1;
    g_ContactFocusedEdit = 0;
    g_ContactLetter = doc;
    DialogBoxParamA(g_Instance, "Contact_Data", g_FrameWindow, ContactDataDialogProc, 0);
    g_ContactLetter = 0;
}

i16 ShowContactsForLetter(LetterDocument* doc)
{
    // A loaded file is used again without asking. The result tells only that a file was there: it
    // is 1 even when the user then cancels Contact_Data.
    if (!g_ContactImport.loaded && !ImportContactFile())
        return 0;
    RunContactDataDialog(doc);
    return 1;
}
