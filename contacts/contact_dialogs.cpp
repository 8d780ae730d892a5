// The contact file's Open and Save As dialogs, the remembered folder and the
// close question.
#include "contact_program.h"
#include <commdlg.h>
#include <string.h>

// Open starts its dialog in this folder, and RememberFolder overwrites it after a successful Open
// or Save. Until then it is a relative path.
char g_ContactFolder[512] = "userdata";

// A filter is a description and a pattern, and the list ends with an empty string; the literal's
// own terminating NUL supplies that last one.
static const char ContactFilter[] = "Job Contact Files (*.brd)\0*.brd\0";
static char g_OpenFileTitle[256] = "*.brd";
static char g_SaveFileTitle[256] = "*.brd";

i16 LoadContactFile(ContactDocument* doc)
{
    return ReadContactFile(doc, g_FrameWindow, CONTACT_READ_CHECK_TAG);
}

static void FillFileDialog(OPENFILENAMEA* dialog, char* file, char* fileTitle, const char* title)
{
    memset(dialog, 0, sizeof *dialog);
    dialog->lStructSize = sizeof *dialog;
    dialog->hwndOwner = g_FrameWindow;
    dialog->lpstrFilter = ContactFilter;
    dialog->nFilterIndex = 1;
    dialog->lpstrFile = file;
    // Both callers pass a buffer of 256 bytes, which has to stay in step with this limit.
    dialog->nMaxFile = 256;
    dialog->lpstrFileTitle = fileTitle;
    dialog->nMaxFileTitle = 255;
    dialog->lpstrTitle = title;
}

// The chosen path without its file title.
static void RememberFolder(const char* path, WORD fileOffset)
{
    // The offset is the index of the title within the path: for "c:\jobs\a.brd" it is 8, so
    // "c:\jobs\" is kept with its backslash. A longer folder is cut to leave room for the NUL.
    u32 length = fileOffset < sizeof g_ContactFolder ? fileOffset : sizeof g_ContactFolder - 1;
    memcpy(g_ContactFolder, path, length);
    g_ContactFolder[length] = 0;
}

i16 ChooseContactFileToOpen(char* path)
{
    char file[256] = "";
    OPENFILENAMEA dialog;
    FillFileDialog(&dialog, file, g_OpenFileTitle, "Select a Job Contact File:");
    dialog.lpstrInitialDir = g_ContactFolder;
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    dialog.lpstrDefExt = "*";
    g_HelpContextId = 26;
    BOOL chosen = GetOpenFileNameA(&dialog);
    g_HelpContextId = 1;
    if (!chosen)
        return 0;
    CharLowerBuffA(file, (DWORD)strlen(file));
    CopyText(path, file, sizeof g_ContactDocument.path);
    RememberFolder(file, dialog.nFileOffset);
    return 1;
}

i16 ChooseContactFileToSave(ContactDocument* doc)
{
    char file[256];
    CopyText(file, doc->title, sizeof file);
    char folder[300];
    GetProgramDirectory(g_Instance, folder);
    strcat(folder, "userdata");
    OPENFILENAMEA dialog;
    FillFileDialog(&dialog, file, g_SaveFileTitle, "Save Job Contact file As:");
    dialog.lpstrInitialDir = folder;
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    dialog.lpstrDefExt = "brd";
    g_HelpContextId = 27;
    BOOL chosen = GetSaveFileNameA(&dialog);
    g_HelpContextId = 1;
    if (!chosen)
        return 0;
    CopyText(doc->path, file, sizeof doc->path);
    RememberFolder(file, dialog.nFileOffset);
    // doc->title still holds the old title here, as SaveContactFile derives the new one later, so
    // the caption takes the title the dialog returned.
    SetContactWindowTitle(g_SaveFileTitle);
    return 1;
}

// A result of 1 means no document is open any more and the caller may go on; 0 means it stays
// open, after Cancel, a refused name or a failed save.
i16 CloseContactFile(ContactDocument* doc)
{
    if (!doc->header)
        return 1;
    if (!doc->modified)
        return FreeContactFile(doc);
    char question[600];
    CopyText(question, doc->path, sizeof question);
    strcat(question, " has changed. Save before closing?");
    switch (ShowMessage(doc->owner, MB_YESNOCANCEL | MB_ICONQUESTION, question)) {
    case IDYES:
        if (!IsNamedContactFile(doc->path) && !ChooseContactFileToSave(doc))
            return 0;
        if (!SaveContactFile(doc)) {
            ShowMessage(doc->owner, MB_ICONHAND, "Error Saving File");
            return 0;
        }
        return FreeContactFile(doc);
    case IDNO:
        return FreeContactFile(doc);
    default:
        return 0;
    }
}
