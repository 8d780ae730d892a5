// Stand-ins for the letter routines the dialogs call that are not built yet:
// a layout that only counts the pages and a section added to the first free slot.
#include "letter_app.h"
#include "letter_document.h"
#include "letter_layout.h"

void RenderLetter(LetterDocument* doc, i16)
{
    doc->header->pageCount = 1;
}

void DrawLetterSelectionFrame(LetterDocument*, i16) {}

i16 AddLetterSection(i16 type, i16 creationWord, i16 kind, LetterDocument* doc)
{
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        if (doc->section[s]->type == 0) {
            doc->section[s]->type = type;
            doc->section[s]->creationWord = creationWord;
            doc->section[s]->letterKind = kind;
            return (i16)s;
        }
    return 0;
}
