// The contact program: its state, its main window, the form, Find and printing.
#pragma once
#include "contact_file.h"
#include "contact_ids.h"

#define CONTACT_PROGRAM_TITLE "Huntlog Manager"

// ---- program state ----
extern ContactDocument g_ContactDocument;  // the one open document
extern HMENU g_ContactMenu;
extern char g_ContactCommandLine[256];     // a longer command line is left empty
extern i16 g_F1Latch;                      // set while F1 stays down after opening help
extern char g_ContactFolder[512];          // where the Open dialog starts

// ---- form state ----
extern HWND g_FormWindow;       // 0 while there is none
extern i16 g_FormOpen;
extern i16 g_CurrentRecord;     // 1 to count
extern int g_RememberedField;   // the edit that last had the focus, -1 before the first

// ---- start-up and the main window ----
int ContactsMain(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int show);
int RegisterContactWindowClass(HINSTANCE instance);
int CreateContactMainWindow(HINSTANCE instance, int show);
int InitContactResources();
void ShutdownContactProgram();
// The main window's size before the form sets it, from SM_CYFULLSCREEN.
SIZE ContactWindowSize(int fullScreenHeight);
// Keeps the first 255 characters of a command line; a longer one counts as
// unreadable and leaves the copy empty.
void KeepContactCommandLine(const char* commandLine);
LRESULT CALLBACK ContactWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
int ContactCommand(HWND window, int command);
void UpdateContactMenuState();
i16 RunContactFileNewDialog();
void ShowContactAbout();
// F1 held at an idle message opens help once per press.
void HelpOnIdleF1(HWND owner);

// ---- files (the dialogs, the close question) ----
i16 LoadContactFile(ContactDocument* doc);
i16 CloseContactFile(ContactDocument* doc);
i16 ChooseContactFileToOpen(char* path);
i16 ChooseContactFileToSave(ContactDocument* doc);
void SetContactWindowTitle(const char* title);

// ---- the form ----
void CreateContactForm(ContactDocument* doc);
void DestroyContactForm();
INT_PTR CALLBACK ContactFormDialogProc(HWND form, UINT message, WPARAM wParam, LPARAM lParam);
void ShowContactRecord(HWND form, i16 n);
void StoreContactRecord(HWND form, i16 n);
void UpdateContactFormButtons(HWND form);
// The form control of each visible field, in the form's order.
extern const int ContactFieldControls[CONTACT_VISIBLE_FIELDS];

// ---- find ----
struct ContactSearchState {
    char text[50];
    i16 ignoreCase;
    i16 continuing;
    i16 matchLength;
    i16 matchSlot;
    i16 matchField;    // 1 to 9
    i16 nextPosition;  // the match's position + 1
};
extern ContactSearchState g_ContactSearch;
int RunContactFindDialog();
INT_PTR CALLBACK ContactFindDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
i16 FindNextContactMatch(const char* text, i16 ignoreCase);
i16 MatchContactField(const char* text, i16 field, JobContactRecord* record, i16 start, i16* position,
                      i16 ignoreCase);

// ---- printing ----
void PrintContacts(ContactDocument* doc);
void ContactPrinterSetup();
// Prints contacts first to last (cut to the count) on the printer as one
// job; 0 when the printer refused a step.
int PrintContactRange(ContactDocument* doc, HDC printer, i16 first, i16 last);
// The text output of contact printing; tests record the calls.
typedef BOOL(WINAPI* ContactTextOut)(HDC dc, int x, int y, LPCSTR text, int length);
extern ContactTextOut g_ContactTextOut;
