/*
 * Defines the resume program's shared variables, which start as zero or null because none has an
 * initializer.
 */
#include "app_state.h"

char g_HallOfFameSuffix[8];
char g_CommandLineCopy[512];
HGLOBAL g_CustomDictionaryHandle;
HGLOBAL g_EditBufferHandle;
void* g_EditBufferBlock;
UINT g_ClipboardFormat;
HCURSOR g_PasteCursor;
HBITMAP g_ButtonBitmap[2][TOOLBAR_BUTTONS];
HBITMAP g_AboutPicture;
int g_ShutdownDone;

i16 SectionDialogOpen;
HWND SectionDialogWindow;
i16 FocusedControlId;
