// The Fonts dialogs of both editors: an element list, a face list, a size
// list and three style boxes over the document's font entries, each change
// laid out at once; Revert and Cancel put back the entries the dialog found.
#pragma once
#include "document_table.h"
#include "font_entry.h"
#include "font_lists.h"

#define FONT_SHEET_ELEMENTS 7

// What the size filling is to show again besides the sizes.
enum { FONT_REFILL_ALL = 0, FONT_REFILL_ELEMENT = 1, FONT_REFILL_FACE = 2 };

struct FontDialogControls {
    int elementList, faceList, sizeList;
    int bold, underline, italic;
    int ok, cancel, revert, expert;
};

// One editor's Fonts dialog: its rules first, then the state while it is up.
struct FontSheet {
    const char* templateName;
    const FontDialogControls* controls;
    const char* const* elementNames;
    int elementCount;  // at most FONT_SHEET_ELEMENTS
    DWORD helpContext;
    void (*fillFaces)();
    // Fills the size list for the shown entry's face (FONT_REFILL_*).
    void (*fillSizes)(i16 refill);
    void (*layOut)(DocumentSlot* doc);

    DocumentSlot* doc;
    FontEntry* fonts;  // the document's entries
    HWND dialog, elementList, faceList, sizeList;
    i16 element;       // from 1
    FontEntry saved[FONT_SHEET_ELEMENTS];
    HDC dc;            // the frame window's, for the enumerations
};

// The entry of the element shown.
FontEntry* FontSheetEntry(FontSheet* sheet);
// Runs the dialog modally over `fonts` of `doc`, showing `element` (from
// 1; another value shows the first).
void RunFontSheet(FontSheet* sheet, DocumentSlot* doc, FontEntry* fonts, i16 element, HWND owner, DLGPROC proc);
// After the size enumeration of the shown entry's face: the entry takes the
// font type the face reported (a face that reported none leaves it its own)
// and the style boxes show the entry.
void ShowFontSheetEntry(FontSheet* sheet, const FontSizeCollection* sizes);
// The dialog procedure's work.
INT_PTR HandleFontDialog(FontSheet* sheet, HWND dialog, UINT message, WPARAM wParam);
