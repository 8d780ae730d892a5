// The Open and Save As dialogs of the editors' document files, filled alike.
#pragma once
#include "framework.h"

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
