// Program-wide state of the letter program.
#include "letter_app.h"

HWND g_LetterToolbar;
HBITMAP g_LetterButtonBitmap[2][LETTER_TOOLBAR_BUTTONS];
i16 LetterDialogOpen;
HWND LetterDialogWindow;
i16 LetterFocusedControlId;

char g_LetterCommandLine[512];
HGLOBAL g_LetterDictionaryHandle;
HGLOBAL g_LetterEditBufferHandle;
void* g_LetterEditBufferBlock;
UINT g_LetterClipboardFormat;
HCURSOR g_LetterPasteCursor;
HBITMAP g_LetterAboutPicture;
int g_LetterShutdownDone;
