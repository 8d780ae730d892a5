// Format > Page Setup: the four margins and the indent as inch texts.
#include "format_dialogs.h"
#include "margin_dialog.h"
#include "layout.h"
#include "resource_ids.h"

// In the order OK reads them.
static const MarginField MarginFields[5] = {
    {IDC_MARGIN_TOP, offsetof(ResumeHeader, topMargin), 100},
    {IDC_MARGIN_INDENT, offsetof(ResumeHeader, indent), 175},
    {IDC_MARGIN_BOTTOM, offsetof(ResumeHeader, bottomMargin), 100},
    {IDC_MARGIN_LEFT, offsetof(ResumeHeader, leftMargin), 125},
    {IDC_MARGIN_RIGHT, offsetof(ResumeHeader, rightMargin), 125},
};

// MarginSheet's callback takes a DocumentSlot, so the pointer PAGEPROCESS cast on the way in is
// cast back here before rendering.
void LayOutResumeSlot(DocumentSlot* doc)
{
    RenderResume((ResumeDocument*)doc, 0);
}

static const MarginSheet ResumeMargins = {
    MarginFields, 5, IDC_DLG_OK, IDC_USE_DEFAULTS, IDC_DLG_CANCEL, LayOutResumeSlot};

static ResumeDocument* PageSetupDocument;

INT_PTR CALLBACK PAGEPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    return HandleMarginDialog(dialog, message, wParam, &ResumeMargins, (DocumentSlot*)PageSetupDocument);
}

void RunPageSetupDialog(ResumeDocument* doc)
{
    // Must be set before the dialog starts: PAGEPROCESS passes this static on with each message,
    // and the dialog's start parameter is 0, so it carries no document.
    PageSetupDocument = doc;
    DialogBoxParamA(g_Instance, "rPageSetup", GetActiveWindow(), PAGEPROCESS, 0);
}
