// PageSetup: the letter's four margins as inch texts.
#include "letter_app.h"
#include "letter_layout.h"
#include "letter_ids.h"
#include "margin_dialog.h"

// In the order OK reads them.
static const MarginField LetterMarginFields[4] = {
    {IDC_MARGIN_TOP, offsetof(LetterHeader, topMargin), 100},
    {IDC_MARGIN_BOTTOM, offsetof(LetterHeader, bottomMargin), 100},
    {IDC_MARGIN_LEFT, offsetof(LetterHeader, leftMargin), 125},
    {IDC_MARGIN_RIGHT, offsetof(LetterHeader, rightMargin), 125},
};

// Adapts RenderLetter to the callback type of the margin sheet. Mode 0 runs both passes, so
// changed margins move the page breaks before the current page is drawn.
void LayOutLetterSlot(DocumentSlot* doc)
{
    RenderLetter((LetterDocument*)doc, 0);
}

static const MarginSheet LetterMargins = {
    LetterMarginFields, 4, IDC_DLG_OK, IDC_USE_DEFAULTS, IDC_DLG_CANCEL, LayOutLetterSlot};

// The letter being edited. The dialog is opened with parameter 0, so its procedure finds the
// letter only here, and this must be set before DialogBoxParamA.
static LetterDocument* PageSetupLetter;

INT_PTR CALLBACK LetterPageSetupDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    return HandleMarginDialog(dialog, message, wParam, &LetterMargins, (DocumentSlot*)PageSetupLetter);
}

void RunLetterPageSetupDialog(LetterDocument* doc)
{
    PageSetupLetter = doc;
    DialogBoxParamA(g_Instance, "PageSetup", g_FrameWindow, LetterPageSetupDialogProc, 0);
}
