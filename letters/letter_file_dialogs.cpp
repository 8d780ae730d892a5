// The Open and Save As dialogs of letter files.
#include "letter_document.h"
#include "file_dialogs.h"
#include <stdio.h>

char g_LetterFolder[256] = "userdata";

static const char LetterFilter[] = "Quillon Letter  Files (*.brl)\0*.brl\0";

enum { HELP_MAIN = 1, HELP_OPEN = 26, HELP_SAVE_AS = 27 };

static const DocumentFileDialog LetterOpenDialog = {LetterFilter, "Select a Quillon Letters file:", "brl", 254,
                                                    HELP_OPEN, HELP_MAIN};
static const DocumentFileDialog LetterSaveAsDialog = {LetterFilter, "Save Quillon Letter file As:", "brl", 255,
                                                      HELP_SAVE_AS, HELP_MAIN};

i16 ChooseLetterToOpen(char* pathOut)
{
    if (!RunDocumentOpenDialog(&LetterOpenDialog, g_LetterFolder, pathOut))
        return 0;
    RememberFolderIn(g_LetterFolder, sizeof g_LetterFolder, pathOut);
    return 1;
}

// The dialog offers the title of the letter being saved, which while letters
// close in turn need not be the active one.
i16 ChooseLetterSaveAsName(LetterDocument* doc)
{
    char file[512];
    CopyText(file, doc->title, sizeof file);
    char folder[1100];
    snprintf(folder, sizeof folder, "%s\\userdata", g_ProgramFolder);
    if (!RunDocumentSaveAsDialog(&LetterSaveAsDialog, folder, file))
        return 0;
    CopyText(doc->path, file, sizeof doc->path);
    RememberFolderIn(g_LetterFolder, sizeof g_LetterFolder, doc->path);
    return 1;
}
