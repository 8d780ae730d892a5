// QAdd_Section: one button per section type the letter may still take; the
// freeform family takes its three members one after another.
#include "letter_app.h"
#include "letter_document.h"
#include "letter_layout.h"
#include "letter_ids.h"
#include "section_families.h"

// Offers the section types that a letter can still take and adds the chosen one. Opening the
// dialog greys each button whose type, or whole freeform family, is already present. A click asks
// LetterSectionTypePresent again for the concrete type, adds that section, closes the dialog and
// lays the letter out anew. The letter reaches the dialog procedure through AddSectionDocument, so
// that must be set before the dialog starts.
struct LetterSectionButton {
    int button;
    i16 type;  // for the freeform family, its first member
};

static const LetterSectionButton SectionButtons[] = {
    {IDC_ADD_DATE, LETTER_DATE},
    {IDC_ADD_CONTACT, LETTER_CONTACT},
    {IDC_ADD_OPENING, LETTER_OPENING},
    {IDC_ADD_SINCERELY, LETTER_CLOSING_PHRASE},
    {IDC_ADD_CLOSING, LETTER_CLOSING},
    {IDC_ADD_BODY, LETTER_BODY},
    {IDC_ADD_FREEFORM, LETTER_FREEFORM},
};

static const i16 FreeformFamily[3] = {LETTER_FREEFORM, LETTER_FREEFORM_2, LETTER_FREEFORM_3};

static LetterDocument* AddSectionDocument;

i16 LetterSectionTypePresent(i16 type, LetterDocument* doc, i16* outType)
{
    *outType = type;
    // Any freeform member is answered for the whole family: with 8 and 12 in the letter, asking
    // for 8 gives 0 and sets *outType to 13.
    for (i16 member : FreeformFamily)
        if (member == type)
            return FamilyComplete((DocumentSlot*)doc, FreeformFamily, 3, outType);
    return FamilyComplete((DocumentSlot*)doc, &type, 1, outType);
}

static void InitAddSection(HWND dialog)
{
    for (const LetterSectionButton& entry : SectionButtons) {
        i16 type;
        if (LetterSectionTypePresent(entry.type, AddSectionDocument, &type))
            EnableWindow(GetDlgItem(dialog, entry.button), FALSE);
    }
}

static void AddChosenSection(HWND dialog, const LetterSectionButton& entry)
{
    LetterDocument* doc = AddSectionDocument;
    i16 type;
    LetterSectionTypePresent(entry.type, doc, &type);
    // On failure the dialog stays up, so the user can still cancel.
    if (!AddLetterSection(type, 0, doc->header->letterKind, doc)) {
        ShowMessage(doc->view, MB_ICONEXCLAMATION, "Section limit has been reached");
        return;
    }
    // EndDialog only marks the dialog for closing, so the lines after it still run.
    EndDialog(dialog, 1);
    doc->modified = 1;
    RenderLetter(doc, 0);
    DrawLetterSelectionFrame(doc, 1);
}

INT_PTR CALLBACK AddLetterSectionDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        InitAddSection(dialog);
        return TRUE;
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        for (const LetterSectionButton& entry : SectionButtons)
            if (entry.button == id) {
                // The command is checked against the button's state because WM_COMMAND can arrive
                // without a click.
                if (IsWindowEnabled(GetDlgItem(dialog, id)))
                    AddChosenSection(dialog, entry);
                return TRUE;
            }
        switch (id) {
        case IDC_DLG_CANCEL:
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case IDC_DLG_EXPERT: ShowHelpTopic(dialog, g_ExpertFilePath, 33); return TRUE;
        }
        break;
    }
    }
    return FALSE;
}

void RunAddLetterSectionDialog(LetterDocument* doc)
{
    AddSectionDocument = doc;
    DialogBoxParamA(g_Instance, "QAdd_Section", g_FrameWindow, AddLetterSectionDialogProc, 0);
}
