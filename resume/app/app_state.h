// Program-wide state of the resume program.
#pragma once
#include "framework.h"
#include "frame_shell.h"

#define TOOLBAR_BUTTONS 23
#define EDIT_BUFFER_SIZE 24238

extern char g_HallOfFameSuffix[8];        // "\fame\"
extern char g_CommandLineCopy[512];       // the command line, at most 511 characters
extern HGLOBAL g_CustomDictionaryHandle;  // the custom dictionary text block
extern HGLOBAL g_EditBufferHandle;        // the section edit buffer block
extern void* g_EditBufferBlock;
extern UINT g_ClipboardFormat;            // "VERURUDIREDED"
extern HCURSOR g_PasteCursor;
extern HBITMAP g_ButtonBitmap[2][TOOLBAR_BUTTONS];  // normal, pressed
extern HBITMAP g_AboutPicture;
extern int g_ShutdownDone;                // the shut-down runs once per run

// Section dialog state: set while a modeless section dialog (or the wizard) is up.
extern i16 SectionDialogOpen;
extern HWND SectionDialogWindow;
extern i16 FocusedControlId;

int ResumeMain(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int showCommand);
int RegisterWindowClasses(HINSTANCE instance);
int CreateMainWindow(HINSTANCE instance, int showCommand);
int InitApplicationResources();
void ShutdownApplication();

// The frame (resume/app/frame_window.cpp) and its menu state (menu_state.cpp).
EXPORTED_PROC LRESULT CALLBACK MAINWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void UpdateMenuState();
// The toolbar (resume/app/toolbar.cpp).
EXPORTED_PROC LRESULT CALLBACK ICONWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The resume type dialog (resume/app/type_dialogs.cpp).
i16 RunResumeTypeDialog(i16 mode);
