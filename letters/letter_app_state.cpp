// Program-wide state of the letter program.
#include "letter_app.h"

HWND g_LetterToolbar;
HBITMAP g_LetterButtonBitmap[2][LETTER_TOOLBAR_BUTTONS];
i16 LetterDialogOpen;
HWND LetterDialogWindow;
i16 LetterFocusedControlId;

UINT g_LetterClipboardFormat;
HBITMAP g_LetterAboutPicture;
