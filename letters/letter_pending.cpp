// Work that comes with the section dialogs and the section clipboard; until
// they are written, a second click on a region and an armed paste do nothing
// beyond what the view does around them.
#include "letter_app.h"

void OpenLetterSectionDialog(LetterDocument*, i16, i16)
{
}

void PasteLetterSection(LetterDocument*, i16)
{
}
