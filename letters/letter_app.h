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

// Start-up, frame and commands.
int LettersMain(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int showCommand);
int RegisterLetterWindowClasses(HINSTANCE instance);
int CreateLetterMainWindow(HINSTANCE instance, int showCommand);
int InitLetterResources();
void ShutdownLetterProgram();
EXPORTED_PROC LRESULT CALLBACK LetterFrameWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void UpdateLetterMenuState();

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

// Glossary and About.
extern UINT g_LetterClipboardFormat;  // "VERURUDIREDED"
extern HBITMAP g_LetterAboutPicture;
// Tools > Glossary: the action words, help context 41 while they are up and
// the context before restored; 1 when a word went to the clipboard.
i16 ShowLetterGlossary();
// Adds the list's lines to a list box and selects the first; the number added.
int FillLetterGlossaryList(HWND listBox, const char* text, u32 length);
EXPORTED_PROC INT_PTR CALLBACK LetterGlossaryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Help > About on the frame window.
void RunLetterAboutDialog();
EXPORTED_PROC INT_PTR CALLBACK LetterAboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Contact import.
// File > Import Contact File and the Contact dialog's import button: a
// contact file chosen and read; 1 when one is loaded.
i16 ImportContactFile();
// The Contact dialog's import button, once that dialog is closed: Contact_Data
// over the loaded file (a file asked for first when none is), then the letter
// shown again.
void ImportContactIntoLetter(LetterDocument* doc);
