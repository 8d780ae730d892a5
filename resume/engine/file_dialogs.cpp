// The Open, Open Samples and Save As dialogs of resume files.
#include "resume_file.h"
#include <commdlg.h>
#include <ctype.h>
#include <stdio.h>
#include <string.h>

char g_RememberedFolder[512] = "userdata";

static const char ResumeFilter[] = "Brivant Resume Files (*.brr)\0*.brr\0";
static const char OpenTitle[] = "Select a resume file:";
static const char SaveAsTitle[] = "Save Brivant Resume file As:";

enum { HELP_MAIN = 5, HELP_OPEN = 26, HELP_SAVE_AS = 27 };

void RememberFolderOf(const char* path)
{
    u32 length = (u32)(PathFilePart(path) - path);
    if (length >= sizeof g_RememberedFolder)
        return;
    memcpy(g_RememberedFolder, path, length);
    g_RememberedFolder[length] = 0;
}

static void UserDataFolder(char* out, u32 capacity)
{
    snprintf(out, capacity, "%s\\userdata", g_ProgramFolder);
}

void GetSamplesFolder(char* out, u32 capacity)
{
    CopyText(out, "C:\\Samples", capacity);
    char drive = g_CdHelpFolder[0] ? g_CdHelpFolder[0] : g_ProgramFolder[0];
    if (isalpha((unsigned char)drive))
        out[0] = drive;
}

static void FillResumeDialog(OPENFILENAMEA* dialog, char* file, u32 maxFile, const char* folder,
                             const char* title)
{
    memset(dialog, 0, sizeof *dialog);
    dialog->lStructSize = sizeof *dialog;
    dialog->hwndOwner = g_FrameWindow;
    dialog->hInstance = g_Instance;
    dialog->lpstrFilter = ResumeFilter;
    dialog->nFilterIndex = 1;
    dialog->lpstrFile = file;
    dialog->nMaxFile = maxFile;
    dialog->lpstrInitialDir = folder;
    dialog->lpstrTitle = title;
}

// Runs the Open dialog in `folder`; the chosen path goes lower-cased to pathOut.
static i16 RunOpenDialog(char* pathOut, u32 maxFile, const char* folder)
{
    char file[512] = "";
    OPENFILENAMEA dialog;
    FillResumeDialog(&dialog, file, maxFile, folder, OpenTitle);
    dialog.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    dialog.lpstrDefExt = "*";
    g_HelpContextId = HELP_OPEN;
    BOOL chosen = GetOpenFileNameA(&dialog);
    g_HelpContextId = HELP_MAIN;
    if (!chosen)
        return 0;
    CopyText(pathOut, file, 512);
    CharLowerBuffA(pathOut, (DWORD)strlen(pathOut));
    RememberFolderOf(pathOut);
    return 1;
}

i16 ChooseResumeToOpen(char* pathOut)
{
    char folder[1100];
    UserDataFolder(folder, sizeof folder);
    return RunOpenDialog(pathOut, 256, folder);
}

i16 ChooseSampleToOpen(char* pathOut)
{
    char folder[16];
    GetSamplesFolder(folder, sizeof folder);
    return RunOpenDialog(pathOut, 512, folder);
}

int ConfirmForcedName(const char* chosen, const char* extension)
{
    char written[512];
    CopyText(written, chosen, sizeof written);
    if (!ForcePathExtension(written, sizeof written, extension) || _stricmp(written, chosen) == 0)
        return 1;
    DWORD attributes = GetFileAttributesA(written);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return 1;
    char question[600];
    snprintf(question, sizeof question, "%s already exists.\nDo you want to replace it?", written);
    return ShowMessage(g_FrameWindow, MB_YESNO | MB_ICONQUESTION, question) == IDYES;
}

i16 ChooseSaveAsName(ResumeDocument* doc)
{
    char file[512];
    CopyText(file, doc->title, sizeof file);
    char folder[1100];
    UserDataFolder(folder, sizeof folder);
    for (;;) {
        OPENFILENAMEA dialog;
        FillResumeDialog(&dialog, file, sizeof file, folder, SaveAsTitle);
        dialog.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
        dialog.lpstrDefExt = "brr";
        g_HelpContextId = HELP_SAVE_AS;
        BOOL chosen = GetSaveFileNameA(&dialog);
        g_HelpContextId = HELP_MAIN;
        if (!chosen)
            return 0;
        if (ConfirmForcedName(file, "brr"))
            break;
        // Choosing again: the dialog comes back in the chosen file's folder.
        const char* part = PathFilePart(file);
        if (part > file) {
            CopyText(folder, file, sizeof folder);
            folder[part - file] = 0;
            memmove(file, part, strlen(part) + 1);
        }
    }
    CopyText(doc->path, file, sizeof doc->path);
    RememberFolderOf(doc->path);
    return 1;
}
