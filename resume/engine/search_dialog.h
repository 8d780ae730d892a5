// The Find and Replace dialogs over either editor's documents (each a
// DocumentSlot in its typed form): one dialog procedure and one search loop,
// with what a program does its own way (its search table, its controls, its
// drawing, the page of a match and the selection on closing) as a table.
#pragma once
#include "search_state.h"
#include "document_table.h"

#define SEARCH_TEXT_SIZE 50

// What a program's dialogs remember; the texts and the two Ignore Case
// boxes last for the program's run.
struct SearchDialogState {
    char text[SEARCH_TEXT_SIZE];
    char replacement[SEARCH_TEXT_SIZE];
    i16 ignoreCase[2];  // Find's box and Replace's, as the dialogs last closed
    DocumentSlot* doc;  // the document of the open dialog
    i16 found;          // 1 while a match is shown: Find Next goes on after it
    i16 replaced;       // 1 once Replace acted on the shown match
    i16 savedScrollX, savedScrollY;
};

struct SearchDialogControls {
    int what, with, ignoreCase, next, done, replaceOne, replaceAll;
};

struct SearchDialogProgram {
    SearchDialogState* state;
    const SearchTable* (*table)();
    FieldSearch inField;  // the program's search of one field
    void (*render)(void* doc, i16 mode);  // RENDER_MEASURE or RENDER_MARKED
    // The 1-based page of the region row that shows the match; -1 when no row does.
    i16 (*matchPage)(void* doc);
    // Selects the region of the shown match as a dialog closes.
    void (*selectMatch)(void* doc);
    SearchDialogControls id;
    INT_PTR closeResult;  // what the dialogs end with
    // 1: Find Next makes its dialog the active window again, and Replace
    // gives its dialog the focus back.
    i16 reactivates;
};

// The highlight mode 0 and no mark.
void ClearSearchHighlight();
// The next match of `text` from the shown one on (from the top when none is
// shown); 1 with the match saved and marked, 0 at the end.
i16 FindNextSearchMatch(const SearchDialogProgram* program, void* doc, const char* text, i16 ignoreCase);
// 1 when the shown match was replaced by the remembered replacement text.
i16 ReplaceShownMatch(const SearchDialogProgram* program);
// Replaces every match with the Replace dialog's setting and reports; the
// number replaced. The view is back where the dialog found it.
int ReplaceEveryMatch(const SearchDialogProgram* program);
// Remembers the document and its view's offsets, page 0, no mark position.
void BeginSearchDialog(const SearchDialogProgram* program, void* doc);
// Begins the search and runs template `name` over the frame.
void RunSearchDialog(const SearchDialogProgram* program, void* doc, const char* name, DLGPROC procedure);
// The body of either dialog procedure; `replace` 1 for Replace.
INT_PTR SearchDialogMessage(const SearchDialogProgram* program, HWND dialog, UINT message, WPARAM wParam,
                            int replace);
