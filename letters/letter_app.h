// Program-wide state of the letter program and the routines its windows
// and dialogs call across files.
#pragma once
#include "framework.h"
#include "letter_records.h"
#include "font_lists.h"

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
// A LetterKind 1 to 5, -1 for Open Existing (offered only with `allowOpen`), 0 for Cancel.
i16 RunNewLetterDialog(i16 allowOpen);
EXPORTED_PROC INT_PTR CALLBACK NewLetterDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void RunAddLetterSectionDialog(LetterDocument* doc);
EXPORTED_PROC INT_PTR CALLBACK AddLetterSectionDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// 1 when the letter holds `type` (a freeform type: all three of 8, 12 and
// 13); *outType is the type to add: `type`, or the first freeform type the
// letter lacks.
i16 LetterSectionTypePresent(i16 type, LetterDocument* doc, i16* outType);
// Elements are 1 (Your Name) and 2 (Body Text).
void RunLetterFontsDialog(LetterDocument* doc, i16 element);
EXPORTED_PROC INT_PTR CALLBACK LetterFontsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void FillLetterFontFaces();
EXPORTED_PROC int CALLBACK LetterFontFaceProc(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD fontType,
                                              LPARAM lParam);
// Shows the current element's face, sizes and styles.
void FillLetterFontSizes();
EXPORTED_PROC int CALLBACK LetterFontSizeProc(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD fontType,
                                              LPARAM lParam);
extern FontSizeCollection g_LetterFontSizes;  // of the face the size list shows
// Lists what g_LetterFontSizes holds and selects the entry's size or the
// nearest within 3 points; when none is near the entry takes the face's first size.
void OfferLetterFontSizes(FontEntry* entry);
void RunLetterPageSetupDialog(LetterDocument* doc);
EXPORTED_PROC INT_PTR CALLBACK LetterPageSetupDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
