// Stand-ins for what the section dialogs take from the frame and the view.
#include "letter_app.h"

void UpdateLetterMenuState()
{
}

void DrawLetterSelectionFrame(LetterDocument*, i16)
{
}
