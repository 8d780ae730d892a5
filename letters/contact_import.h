// The contact import: a contact file of the contact program read whole into
// the program's one import state, and Contact_Data, which shows one contact
// at a time and copies it into the letter's contact section.
#pragma once
#include "letter_app.h"
#include "contact_file.h"

#define CONTACT_IMPORT_PATH_SIZE 256  // the longest path taken, with its NUL

struct ContactImportState {
    ContactDocument contacts;  // path (lower-cased), title, header and 99 record blocks
    i16 loaded;                // 1 while a file is read and kept
};
extern ContactImportState g_ContactImport;

// The Open dialog for contact files; 1 with the chosen path, lower-cased, in
// `path` (1024 bytes), 0 on Cancel.
i16 ChooseJobContactFile(char* path);
// Takes `chosen` as the state's path and reads it; a path too long for the
// state, or a file that cannot be read, shows "Error opening specified file."
// on the frame and leaves none loaded. 1 when loaded.
i16 LoadChosenContactFile(const char* chosen);
// Reads the file named by the state's path whole and closes it; any tag is
// taken and the count is the records read. 1 on success; on failure nothing
// is kept.
i16 LoadJobContactFile(ContactImportState* state);
// Frees the loaded file's blocks; returns 1.
i16 FreeJobContactFile(ContactImportState* state);

// The import button's choice: Contact_Data over the loaded file, or over a
// file asked for first when none is loaded; 0 when none could be loaded.
i16 ShowContactsForLetter(LetterDocument* doc);
// Contact_Data modally on the frame from contact 1 of the loaded file.
void RunContactDataDialog(LetterDocument* doc);
EXPORTED_PROC INT_PTR CALLBACK ContactDataDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Shows contact n (1-based) of the loaded file.
void FillContactDataFields(HWND dialog, i16 n);
// The contact number "%2d of %2d" and the Next and Previous buttons.
void UpdateContactDataButtons(HWND dialog);
