// Format > Page Setup: the four margins and the indent as inch texts.
#include "format_dialogs.h"
#include "inches.h"
#include "layout.h"
#include "resource_ids.h"

struct MarginField {
    int control;
    size_t offset;   // of the i16 in the ResumeHeader
    i16 standard;    // the value Use Defaults writes
};

// In the order OK reads them.
static const MarginField MarginFields[5] = {
    {IDC_MARGIN_TOP, offsetof(ResumeHeader, topMargin), 100},
    {IDC_MARGIN_INDENT, offsetof(ResumeHeader, indent), 175},
    {IDC_MARGIN_BOTTOM, offsetof(ResumeHeader, bottomMargin), 100},
    {IDC_MARGIN_LEFT, offsetof(ResumeHeader, leftMargin), 125},
    {IDC_MARGIN_RIGHT, offsetof(ResumeHeader, rightMargin), 125},
};

static ResumeDocument* PageSetupDocument;

static i16* MarginOf(ResumeDocument* doc, const MarginField& field)
{
    return (i16*)((char*)doc->header + field.offset);
}

static void ShowMargins(HWND dialog)
{
    for (const MarginField& field : MarginFields) {
        char text[INCH_TEXT_SIZE];
        FormatInches(*MarginOf(PageSetupDocument, field), text);
        SetDlgItemTextA(dialog, field.control, text);
    }
}

static void ChangedPage(ResumeDocument* doc)
{
    RenderResume(doc, 0);
    doc->modified = 1;
}

// Writes each valid field at once; stops at the first invalid one, which
// takes the focus.
static void AcceptMargins(HWND dialog)
{
    ResumeDocument* doc = PageSetupDocument;
    for (const MarginField& field : MarginFields) {
        char text[100];
        GetDlgItemTextA(dialog, field.control, text, sizeof text);
        i16 value = *MarginOf(doc, field);
        if (!ParseInches(text, &value)) {
            ReportBadMargin(doc->view);
            ChangedPage(doc);
            HWND control = GetDlgItem(dialog, field.control);
            SendMessageA(dialog, WM_NEXTDLGCTL, (WPARAM)control, TRUE);
            return;
        }
        *MarginOf(doc, field) = value;
    }
    ChangedPage(doc);
    EndDialog(dialog, 1);
}

// The standard margins go into the document at once, laid out and marked
// modified when they change it.
static void UseDefaultMargins(HWND dialog)
{
    ResumeDocument* doc = PageSetupDocument;
    int changed = 0;
    for (const MarginField& field : MarginFields) {
        i16* margin = MarginOf(doc, field);
        changed |= *margin != field.standard;
        *margin = field.standard;
    }
    ShowMargins(dialog);
    if (changed)
        ChangedPage(doc);
}

INT_PTR CALLBACK PAGEPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        ShowMargins(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_DLG_OK: AcceptMargins(dialog); return TRUE;
        case IDC_USE_DEFAULTS: UseDefaultMargins(dialog); return TRUE;
        case IDC_DLG_CANCEL:
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        }
        break;
    }
    return FALSE;
}

void RunPageSetupDialog(ResumeDocument* doc)
{
    PageSetupDocument = doc;
    DialogBoxParamA(g_Instance, "rPageSetup", GetActiveWindow(), PAGEPROCESS, 0);
}
