/*
 * Drives a margin dialog from a table that pairs each control with a byte offset into the
 * document's header. Values go from header to text when the dialog opens and from text to header
 * on OK. The header is edited in place with no copy kept, so code that changes it must follow with
 * a new layout and the modified mark.
 */
#include "margin_dialog.h"

static i16* MarginOf(DocumentSlot* doc, const MarginField& field)
{
    // The offset counts bytes, hence the char pointer. It must belong to the header type this
    // document really has, as nothing checks it.
    return (i16*)((char*)doc->header + field.offset);
}

static void ShowMargins(HWND dialog, const MarginSheet* sheet, DocumentSlot* doc)
{
    for (int i = 0; i < sheet->count; i++) {
        char text[INCH_TEXT_SIZE];
        FormatInches(*MarginOf(doc, sheet->fields[i]), text);
        SetDlgItemTextA(dialog, sheet->fields[i].control, text);
    }
}

static void ChangedPage(const MarginSheet* sheet, DocumentSlot* doc)
{
    sheet->layOut(doc);
    doc->modified = 1;
}

static void AcceptMargins(HWND dialog, const MarginSheet* sheet, DocumentSlot* doc)
{
    for (int i = 0; i < sheet->count; i++) {
        const MarginField& field = sheet->fields[i];
        char text[100];
        GetDlgItemTextA(dialog, field.control, text, sizeof text);
        // Parsing works on a local because it can store an out-of-range number before returning 0;
        // the header receives the value only after the test.
        i16 value = *MarginOf(doc, field);
        if (!ParseInches(text, &value)) {
            ReportBadMargin(doc->view);
            // Fields before the bad one are already in the header, so the page must be laid out
            // although the dialog stays open.
            ChangedPage(sheet, doc);
            HWND control = GetDlgItem(dialog, field.control);
            // TRUE says that wParam is a control handle. Going through the dialog manager keeps
            // the default button in step with the focus.
            SendMessageA(dialog, WM_NEXTDLGCTL, (WPARAM)control, TRUE);
            return;
        }
        *MarginOf(doc, field) = value;
    }
    ChangedPage(sheet, doc);
    EndDialog(dialog, 1);
}

static void UseDefaultMargins(HWND dialog, const MarginSheet* sheet, DocumentSlot* doc)
{
    int changed = 0;
    for (int i = 0; i < sheet->count; i++) {
        i16* margin = MarginOf(doc, sheet->fields[i]);
        changed |= *margin != sheet->fields[i].standard;
        *margin = sheet->fields[i].standard;
    }
    // Done even when no margin changed, since the controls may hold typed text that never reached
    // the header.
    ShowMargins(dialog, sheet, doc);
    if (changed)
        ChangedPage(sheet, doc);
}

INT_PTR HandleMarginDialog(HWND dialog, UINT message, WPARAM wParam, const MarginSheet* sheet, DocumentSlot* doc)
{
    switch (message) {
    case WM_INITDIALOG:
        ShowMargins(dialog, sheet, doc);
        return TRUE;
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        if (id == sheet->okButton)
            AcceptMargins(dialog, sheet, doc);
        else if (id == sheet->defaultsButton)
            UseDefaultMargins(dialog, sheet, doc);
        else if (id == sheet->cancelButton || id == IDCANCEL)
            EndDialog(dialog, 0);
        else
            break;
        return TRUE;
    }
    }
    return FALSE;
}
