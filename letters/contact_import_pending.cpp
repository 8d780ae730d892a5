// The Contact dialog's import button comes with the contact import; until it
// is written the button closes the dialog and shows the letter again.
#include "letter_app.h"
#include "letter_layout.h"

void ImportContactIntoLetter(LetterDocument* doc)
{
    g_HelpContextId = 1;
    RenderLetter(doc, 0);
    DrawLetterSelectionFrame(doc, 1);
    UpdateLetterMenuState();
}
