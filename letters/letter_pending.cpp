// Work that comes with the section clipboard; until it is written, an armed
// paste does nothing beyond what the view does around it.
#include "letter_app.h"

void PasteLetterSection(LetterDocument*, i16)
{
}
