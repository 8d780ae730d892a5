// Program-wide state of the letter program and the routines its windows
// and dialogs call across files.
#pragma once
#include "framework.h"
#include "letter_records.h"
#include "font_lists.h"
#include "file_dialogs.h"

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
// RenderLetter(doc, 0) for the dialogs that lay out a DocumentSlot.
void LayOutLetterSlot(DocumentSlot* doc);
EXPORTED_PROC INT_PTR CALLBACK LetterPageSetupDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Section dialogs: the launchers the view calls, and their procedures.
// The section dialog of `type` at `entry` of that type; a type without a
// dialog opens nothing.
void OpenNameAddressDialog(LetterDocument* doc);
void OpenDateDialog(LetterDocument* doc);
void OpenContactSectionDialog(LetterDocument* doc, i16 entry);
void OpenOpeningDialog(LetterDocument* doc, i16 entry);
void OpenBodyDialog(LetterDocument* doc, i16 entry);
void OpenClosingDialog(LetterDocument* doc, i16 entry);
void OpenSincerelyDialog(LetterDocument* doc, i16 entry, i16 type);
void OpenLetterFreeformDialog(LetterDocument* doc, i16 entry, i16 type);
EXPORTED_PROC INT_PTR CALLBACK NameAddressDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
EXPORTED_PROC INT_PTR CALLBACK DateDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
EXPORTED_PROC INT_PTR CALLBACK ContactSectionDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
EXPORTED_PROC INT_PTR CALLBACK OpeningDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
EXPORTED_PROC INT_PTR CALLBACK BodyDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
EXPORTED_PROC INT_PTR CALLBACK ClosingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
EXPORTED_PROC INT_PTR CALLBACK SincerelyDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
EXPORTED_PROC INT_PTR CALLBACK LetterFreeformDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Export.
// File > Export: the letter written by the library of the chosen filter;
// 1 when a file was chosen (a library that wrote nothing was reported), 0
// when the dialog was cancelled.
i16 ExportLetter(LetterDocument* doc);
// The entries it calls: Richout32's, then Plainout32's.
extern ExportEntry g_LetterExportEntries[2];

// Glossary and About.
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
