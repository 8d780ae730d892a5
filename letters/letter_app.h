// Program-wide state of the letter program and the routines its windows
// and dialogs call across files.
#pragma once
#include "framework.h"
#include "letter_records.h"

#define LETTER_TOOLBAR_BUTTONS 19

extern HWND g_LetterToolbar;                       // the "BRICON" strip
extern HBITMAP g_LetterButtonBitmap[2][LETTER_TOOLBAR_BUTTONS];  // normal, pressed

// Section dialog state: set while a modeless section dialog is up.
extern i16 LetterDialogOpen;
extern HWND LetterDialogWindow;
extern i16 LetterFocusedControlId;
// The open section dialog's focused control; 0 without one.
HWND FocusedLetterControl();

// Start-up state.
#define LETTER_EDIT_BUFFER_SIZE 39238
extern char g_LetterCommandLine[512];         // the command line, at most 511 characters
extern HGLOBAL g_LetterDictionaryHandle;      // the custom dictionary text block
extern HGLOBAL g_LetterEditBufferHandle;      // the section edit buffer block
extern void* g_LetterEditBufferBlock;
extern UINT g_LetterClipboardFormat;          // "VERURUDIREDED"
extern HCURSOR g_LetterPasteCursor;
extern HBITMAP g_LetterAboutPicture;
extern int g_LetterShutdownDone;              // the shut-down runs once per run
// Bitmap resource names of the toolbar buttons: normal, pressed.
extern const char* const g_LetterButtonBitmapNames[2][LETTER_TOOLBAR_BUTTONS];

// Start-up, frame and commands.
int LettersMain(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int showCommand);
int RegisterLetterWindowClasses(HINSTANCE instance);
int CreateLetterMainWindow(HINSTANCE instance, int showCommand);
int InitLetterResources();
void ShutdownLetterProgram();
EXPORTED_PROC LRESULT CALLBACK LetterFrameWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void UpdateLetterMenuState();
// The frame's commands; 1 when the frame must return 1 at once (Exit after
// every letter closed).
int LetterCommand(HWND frame, int command);
// The slot's letter, just made or read, becomes the active one.
void ActivateLetter(int slot);
// Lays the letter out again and draws its selection frame.
void ShowLetterAgain(LetterDocument* doc);

// View window and toolbar.
EXPORTED_PROC LRESULT CALLBACK LetterViewWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
EXPORTED_PROC LRESULT CALLBACK LetterToolbarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
i16 HitTestLetterRegion(int x, int y);
int SelectedLetterSectionBottom(LetterDocument* doc);
void DrawLetterSelectionFrame(LetterDocument* doc, i16 draw);
void PaintLetterWindow(HWND window, HDC dc);
void TrackLetterToolbarMouse(HWND window, int x, int y, int kind, WPARAM keys);
void DrawLetterToolbarButton(int button, int down);
void PaintLetterToolbar(HDC dc);

// New Letter, Add Section, Fonts and Page Setup dialogs.
i16 RunNewLetterDialog(i16 allowOpen);
void RunAddLetterSectionDialog(LetterDocument* doc);
i16 LetterSectionTypePresent(i16 type, LetterDocument* doc, i16* outType);
void RunLetterFontsDialog(LetterDocument* doc, i16 element);
void RunLetterPageSetupDialog(LetterDocument* doc);
