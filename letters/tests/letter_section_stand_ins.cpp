// Stand-ins for what the section dialogs take from the frame, the view and
// the contact import.
#include "letter_app.h"

void UpdateLetterMenuState()
{
}

void DrawLetterSelectionFrame(LetterDocument*, i16)
{
}

void ImportContactIntoLetter(LetterDocument*)
{
}
