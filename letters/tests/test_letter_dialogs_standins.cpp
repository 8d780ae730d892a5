// Stand-in for the letter routine the dialogs call that is not built yet:
// no selection frame.
#include "letter_app.h"

void DrawLetterSelectionFrame(LetterDocument*, i16) {}
