// Stand-ins for the letter routines the dialogs call that are not built yet:
// a layout that only counts the pages, and no selection frame.
#include "letter_app.h"
#include "letter_document.h"
#include "letter_layout.h"

void RenderLetter(LetterDocument* doc, i16)
{
    doc->header->pageCount = 1;
}

void DrawLetterSelectionFrame(LetterDocument*, i16) {}
