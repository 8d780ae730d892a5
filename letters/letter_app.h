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
// Frame state the views and the toolbar read.
extern i16 g_ToolbarShown;          // 1 while the toolbar is shown
extern i16 PasteArmed;              // the next left click in a view pastes there
extern HCURSOR g_LetterPasteCursor;
extern HWND g_LetterPreviousView;   // the view activated last
// Toolbar buttons and their press state.
extern const i16 LetterButtonX[LETTER_TOOLBAR_BUTTONS];
extern i16 g_LetterPressActive;     // a button went down and is not yet released
extern i16 g_LetterPressedButton;   // 1 to 19
extern i16 g_LetterShownPressed;    // the pressed picture is on the screen
int LetterToolbarHitTest(int x, int y);
// Fits the letter's scroll offsets, ranges and bars to its view; the layout
// calls it before every screen layout.
void UpdateScrollBars(LetterDocument* doc);
// Tab (backward 0) and Shift+Tab: erase the frame, move, draw the frame.
void MoveLetterSelection(LetterDocument* doc, int backward);
// A second click on a region, or Enter: the section dialog of its row.
void OpenLetterRegion(LetterDocument* doc, int region);
// The section dialog of `type` at `entry` of that type, and pasting the
// clipboard's sections before region row `before`.
void OpenLetterSectionDialog(LetterDocument* doc, i16 type, i16 entry);
void PasteLetterSection(LetterDocument* doc, i16 before);

// New Letter, Add Section, Fonts and Page Setup dialogs.
i16 RunNewLetterDialog(i16 allowOpen);
void RunAddLetterSectionDialog(LetterDocument* doc);
i16 LetterSectionTypePresent(i16 type, LetterDocument* doc, i16* outType);
void RunLetterFontsDialog(LetterDocument* doc, i16 element);
void RunLetterPageSetupDialog(LetterDocument* doc);
