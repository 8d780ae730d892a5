// New_Letter: the kind of a new letter, or an existing letter to open.
#include "letter_app.h"
#include "letter_ids.h"

struct KindChoice {
    int button;
    i16 result;  // a LetterKind, or -1 for Open Existing
};

static const KindChoice KindChoices[] = {
    {IDC_KIND_APPLICATION, LETTER_KIND_APPLICATION},
    {IDC_KIND_FOLLOW_UP, LETTER_KIND_FOLLOW_UP},
    {IDC_KIND_ACCEPT_OFFER, LETTER_KIND_ACCEPT_OFFER},
    {IDC_KIND_DECLINE_OFFER, LETTER_KIND_DECLINE_OFFER},
    {IDC_KIND_REJECTION_RESPONSE, LETTER_KIND_REJECTION_RESPONSE},
    {IDC_KIND_OPEN_EXISTING, -1},
};

static struct {
    i16 result;     // what the dialog answers, set by each click
    i16 allowOpen;  // Open Existing is offered
} NewLetter;

static void InitNewLetterDialog(HWND dialog)
{
    CheckRadioButton(dialog, IDC_KIND_APPLICATION, IDC_KIND_REJECTION_RESPONSE, IDC_KIND_APPLICATION);
    if (!NewLetter.allowOpen)
        EnableWindow(GetDlgItem(dialog, IDC_KIND_OPEN_EXISTING), FALSE);
}

static void EndNewLetterDialog(HWND dialog, i16 result)
{
    NewLetter.result = result;
    EndDialog(dialog, 1);
}

INT_PTR CALLBACK NewLetterDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        InitNewLetterDialog(dialog);
        return TRUE;
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        for (const KindChoice& choice : KindChoices)
            if (choice.button == id) {
                // A disabled choice sends nothing when clicked; a stray
                // command for it is ignored all the same.
                if (choice.result >= 0 || NewLetter.allowOpen)
                    NewLetter.result = choice.result;
                return TRUE;
            }
        switch (id) {
        case IDC_DLG_OK: EndNewLetterDialog(dialog, NewLetter.result); return TRUE;
        case IDC_DLG_CANCEL:
        case IDCANCEL: EndNewLetterDialog(dialog, 0); return TRUE;
        case IDC_DLG_EXPERT: ShowHelpTopic(dialog, g_ExpertFilePath, (DWORD)g_ExpertContextId); return TRUE;
        }
        break;
    }
    }
    return FALSE;
}

i16 RunNewLetterDialog(i16 allowOpen)
{
    NewLetter.result = LETTER_KIND_APPLICATION;
    NewLetter.allowOpen = allowOpen;
    if (DialogBoxParamA(g_Instance, "New_Letter", g_FrameWindow, NewLetterDialogProc, 0) <= 0)
        return 0;
    return NewLetter.result;
}
