// Program-wide state of the letter program.
#include "letter_app.h"

HWND g_LetterToolbar;
HBITMAP g_LetterButtonBitmap[2][LETTER_TOOLBAR_BUTTONS];
i16 LetterDialogOpen;
HWND LetterDialogWindow;
i16 LetterFocusedControlId;

HWND FocusedLetterControl()
{
    if (!LetterDialogOpen || !LetterDialogWindow)
        return NULL;
    return GetDlgItem(LetterDialogWindow, LetterFocusedControlId);
}
