// The Contact dialog's import button, once that dialog has closed.
#include "contact_import.h"
#include "letter_layout.h"

void ImportContactIntoLetter(LetterDocument* doc)
{
    ShowContactsForLetter(doc);
    g_HelpContextId = 1;
    RenderLetter(doc, 0);
    DrawLetterSelectionFrame(doc, 1);
    UpdateLetterMenuState();
}
