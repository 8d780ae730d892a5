// The Open, Save As and Export dialogs of the editors' document files,
// filled alike.
#pragma once
#include "framework.h"
#include "document_table.h"

struct DocumentFileDialog {
    const char* filter;     // the one file type: name, NUL, pattern, NUL, NUL
    const char* title;
    const char* extension;  // what the writer forces on the chosen name
    u32 maxFile;            // characters the dialog takes for the file name
    i16 helpContext;        // while the dialog is up
    i16 helpAfter;          // afterwards
};

// Sets `remembered` (`capacity` bytes) to the folder of `path`, with its
// trailing separator; left as it was when the folder does not fit.
void RememberFolderIn(char* remembered, u32 capacity, const char* path);

// The Open dialog in `folder`: 1 with the chosen path lower-cased in
// `pathOut` (512 bytes), 0 when cancelled.
i16 RunDocumentOpenDialog(const DocumentFileDialog* kind, const char* folder, char* pathOut);

// The Save As dialog in `folder`, offering `file` (512 bytes), where the
// chosen path is left: 1, or 0 when cancelled. When the writer would force
// the extension onto another existing file, that replacement is asked about.
i16 RunDocumentSaveAsDialog(const DocumentFileDialog* kind, const char* folder, char* file);

// A writer forces `extension` onto the name chosen in a dialog, so the file
// it replaces may not be the one the dialog asked about: when that other file
// exists, the same question is asked about it. 1 to go on, 0 to choose again.
int ConfirmForcedName(const char* chosen, const char* extension);

// An export library's entry: the document slot, its path naming the file to
// write; 1 when the file was written, 0 when nothing was.
typedef int(__stdcall* ExportEntry)(void* documentSlot);

struct DocumentExportDialog {
    const char* filter;         // the export filter list: RTF first, plain text second
    const char* title;
    HWND* owner;                // owns the dialog and the error message
    char* folder;               // remembered: the dialog starts in it, an export moves it
    u32 folderCapacity;
    const ExportEntry* entry;   // the RTF library's, then the plain-text library's
};

// File > Export of `doc`: the dialog, then the library of the chosen filter
// writes the file named in the slot's path. The slot's path and title are
// put back afterwards, and a library that wrote nothing is reported.
// 1 when a file was chosen, 0 when the dialog was cancelled.
i16 ExportDocument(const DocumentExportDialog* kind, DocumentSlot* doc);
