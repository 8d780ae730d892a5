// The Page Setup dialogs of both editors: margin fields as inch texts over
// a document's header, written on OK field by field, with Use Defaults.
#pragma once
#include <stddef.h>
#include "document_table.h"
#include "inches.h"

struct MarginField {
    int control;
    size_t offset;  // of the i16 in the document's header
    i16 standard;   // the value Use Defaults writes
};

// One editor's Page Setup: its fields in the order OK reads them, its Use
// Defaults button and how its page is laid out again.
struct MarginSheet {
    const MarginField* fields;
    int count;
    int okButton;
    int defaultsButton;
    int cancelButton;
    void (*layOut)(DocumentSlot* doc);
};

// The dialog procedure's work for `doc`: the fields shown at WM_INITDIALOG;
// OK writes each valid field at once and stops at the first invalid one
// (reported, the page laid out, the document modified, the field focused);
// Use Defaults writes the standard values at once, laid out and marked
// modified when they change the document; Cancel puts nothing back.
INT_PTR HandleMarginDialog(HWND dialog, UINT message, WPARAM wParam, const MarginSheet* sheet, DocumentSlot* doc);
