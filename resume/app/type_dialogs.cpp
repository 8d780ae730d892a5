// The resume type dialog: New Resume (template FILENEW) and Change Resume
// Type (template Resume_Changetype) share one procedure.
#include "type_dialogs.h"
#include "app_state.h"
#include "resume_document.h"
#include "resource_ids.h"

// Runs one modal dialog in three modes and reports the choice as a number. RunResumeTypeDialog
// leaves the mode in TypeDialogMode, InitTypeDialog reads it to set up the buttons, and the answer
// comes back through g_ResumeTypeResult rather than through the value given to EndDialog.
i16 g_ResumeTypeResult;
static i16 TypeDialogMode;

static void InitTypeDialog(HWND dialog)
{
    // Mode 1 leaves both extra choices enabled, mode 0 turns off opening an existing resume, and
    // mode 2 turns off the wizard as well.
    if (TypeDialogMode != 1)
        EnableWindow(GetDlgItem(dialog, IDC_TYPE_OPEN_EXISTING), FALSE);
    if (TypeDialogMode == 2)
        EnableWindow(GetDlgItem(dialog, IDC_TYPE_WIZARD), FALSE);
    ResumeDocument* doc = ActiveResumeDocument();
    // With no active document or header the chronological button is preselected; a type outside
    // the three leaves every button unchecked.
    int type = doc && doc->header ? doc->header->resumeType : RESUME_CHRONOLOGICAL;
    int checked = type == RESUME_CHRONOLOGICAL ? IDC_TYPE_CHRONOLOGICAL
                  : type == RESUME_TARGETED    ? IDC_TYPE_TARGETED
                  : type == RESUME_FUNCTIONAL  ? IDC_TYPE_FUNCTIONAL
                                               : 0;
    if (checked)
        CheckDlgButton(dialog, checked, BST_CHECKED);
}

static void AcceptTypeDialog(HWND dialog)
{
    if (IsDlgButtonChecked(dialog, IDC_TYPE_CHRONOLOGICAL) == BST_CHECKED)
        g_ResumeTypeResult = RESUME_CHRONOLOGICAL;
    else if (IsDlgButtonChecked(dialog, IDC_TYPE_FUNCTIONAL) == BST_CHECKED)
        g_ResumeTypeResult = RESUME_FUNCTIONAL;
    else if (IsDlgButtonChecked(dialog, IDC_TYPE_TARGETED) == BST_CHECKED)
        g_ResumeTypeResult = RESUME_TARGETED;
    else if (IsDlgButtonChecked(dialog, IDC_TYPE_WIZARD) == BST_CHECKED)
        g_ResumeTypeResult = RESUME_WIZARD;
    EndDialog(dialog, 1);
    UpdateMenuState();
}

INT_PTR CALLBACK RESTYPEPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        InitTypeDialog(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        // This only records -1 and leaves the dialog open. On OK the value survives when none of
        // the four buttons AcceptTypeDialog tests is checked.
        case IDC_TYPE_OPEN_EXISTING:
            g_ResumeTypeResult = -1;
            return TRUE;
        case IDC_DLG_OK:
            AcceptTypeDialog(dialog);
            return TRUE;
        case IDC_DLG_CANCEL:
        case IDCANCEL:
            g_ResumeTypeResult = 0;
            EndDialog(dialog, 0);
            UpdateMenuState();
            return TRUE;
        case IDC_DLG_EXPERT:
            ShowHelpTopic(dialog, g_ExpertFilePath, (DWORD)g_ExpertContextId);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

// Mode 1 (start-up) and 0 (File > New) ask with FILENEW, mode 2 with
// Resume_Changetype. Result: a ResumeType 1 to 3, 4 for the wizard, -1 to
// open an existing resume, 0 for Cancel.
i16 RunResumeTypeDialog(i16 mode)
{
    TypeDialogMode = mode;
    const char* resource = mode == 2 ? "Resume_Changetype" : "FILENEW";
    // DialogBoxParamA returns -1 when the dialog could not be created, which callers see as a
    // Cancel.
    if (DialogBoxParamA(g_Instance, resource, GetActiveWindow(), RESTYPEPROCESS, 0) == -1)
        return 0;
    return g_ResumeTypeResult;
}
