// The Open, Open Samples and Save As dialogs of resume files.
#include "resume_file.h"
#include "file_dialogs.h"
#include <ctype.h>
#include <stdio.h>
#include <string.h>

// Each chooser builds a starting folder, passes it with its constant dialog description to the
// shared dialog runner, and returns 1 for a choice or 0 otherwise. Only a successful choice
// updates the remembered folder, which the choosers do not use as their starting point.
char g_RememberedFolder[512] = "userdata";

// The written \0 at the end plus the literal's own terminator form the double null that closes a
// Windows filter list.
static const char ResumeFilter[] = "Brivant Resume Files (*.brr)\0*.brr\0";

enum { HELP_MAIN = 5, HELP_OPEN = 26, HELP_SAVE_AS = 27 };

static const DocumentFileDialog ResumeOpenDialog = {ResumeFilter, "Select a resume file:", "brr", 256, HELP_OPEN, HELP_MAIN};
static const DocumentFileDialog SampleOpenDialog = {ResumeFilter, "Select a resume file:", "brr", 512, HELP_OPEN, HELP_MAIN};
static const DocumentFileDialog ResumeSaveAsDialog = {ResumeFilter, "Save Brivant Resume file As:", "brr", 512,
                                                      HELP_SAVE_AS, HELP_MAIN};

void RememberFolderOf(const char* path)
{
    RememberFolderIn(g_RememberedFolder, sizeof g_RememberedFolder, path);
}

static void UserDataFolder(char* out, u32 capacity)
{
    snprintf(out, capacity, "%s\\userdata", g_ProgramFolder);
}

void GetSamplesFolder(char* out, u32 capacity)
{
    CopyText(out, "C:\\Samples", capacity);
    // The help folder's drive wins over the program's: "D:\Help" gives "D:\Samples". A path
    // starting with a backslash, such as a network share, fails the letter test and leaves C:.
    char drive = g_CdHelpFolder[0] ? g_CdHelpFolder[0] : g_ProgramFolder[0];
    if (isalpha((unsigned char)drive))
        out[0] = drive;
}

// Runs an Open dialog in `folder`; the chosen path goes lower-cased to pathOut.
static i16 RunOpenDialog(const DocumentFileDialog* kind, char* pathOut, const char* folder)
{
    if (!RunDocumentOpenDialog(kind, folder, pathOut))
        return 0;
    RememberFolderOf(pathOut);
    return 1;
}

i16 ChooseResumeToOpen(char* pathOut)
{
    char folder[1100];
    UserDataFolder(folder, sizeof folder);
    return RunOpenDialog(&ResumeOpenDialog, pathOut, folder);
}

i16 ChooseSampleToOpen(char* pathOut)
{
    char folder[16];
    GetSamplesFolder(folder, sizeof folder);
    return RunOpenDialog(&SampleOpenDialog, pathOut, folder);
}

i16 ChooseSaveAsName(ResumeDocument* doc)
{
    // The dialog edits this copy, seeded with the title, so cancelling leaves the document's path
    // untouched.
    char file[512];
    CopyText(file, doc->title, sizeof file);
    char folder[1100];
    UserDataFolder(folder, sizeof folder);
    if (!RunDocumentSaveAsDialog(&ResumeSaveAsDialog, folder, file))
        return 0;
    CopyText(doc->path, file, sizeof doc->path);
    RememberFolderOf(doc->path);
    return 1;
}
