// The frame's file commands: Open, Open Samples, the Hall of Fame samples,
// Save, Save As and Print.
#include "file_commands.h"
#include "frame.h"
#include "app_state.h"
#include "resume_document.h"
#include "resume_file.h"
#include "printing.h"
#include "spell_check.h"
#include "resource_ids.h"
#include <stdio.h>

// Carries out the commands that read, write and print a document. The ways to open differ in where
// the file name comes from, but they all put it in a free slot's path and meet in OpenIntoSlot,
// which activates the slot only after a successful load. Both ways to save end in WriteDocument,
// so the modified flag is cleared only after a write that worked. Printing may run a spelling walk
// first.
static const char OpenError[] = "Error opening specified file.";
static const char SaveError[] = "Error Saving File";
static const char SpellQuestion[] = "Do you want to spell check your document before printing?";

enum { HELP_MAIN = 5, HELP_PRINT = 29, HELP_SPELLING = 42 };

struct HallOfFameRow {
    int command;
    const char* file;
};

static const HallOfFameRow HallOfFame[10] = {
    {CMD_FAME_1, "fame1.brr"}, {CMD_FAME_2, "fame2.brr"}, {CMD_FAME_3, "fame3.brr"},
    {CMD_FAME_4, "fame4.brr"}, {CMD_FAME_5, "fame5.brr"}, {CMD_FAME_6, "fame6.brr"},
    {CMD_FAME_7, "fame7.brr"}, {CMD_FAME_8, "fame8.brr"}, {CMD_FAME_9, "fame9.brr"},
    {CMD_FAME_10, "fame10.brr"},
};

// Joins the program folder, the suffix and the row's file name, so CMD_FAME_3 gives a path ending
// in fame3.brr. A result longer than `capacity` allows is cut to fit; an unknown command leaves
// `out` untouched.
i16 HallOfFamePath(int command, char* out, u32 capacity)
{
    for (int i = 0; i < 10; i++)
        if (HallOfFame[i].command == command) {
            char folder[1100];
            snprintf(folder, sizeof folder, "%s%s", g_ProgramFolder, g_HallOfFameSuffix);
            snprintf(out, capacity, "%s%s", folder, HallOfFame[i].file);
            return 1;
        }
    return 0;
}

// Reads the file named by the slot's path into it and makes it the active document.
static void OpenIntoSlot(int slot, int asUntitled)
{
    // A failed load returns before the activation, so the document count and the active slot stay
    // as they were.
    if (!LoadResumeFile(ResumeDocumentAt(slot), asUntitled)) {
        ShowMessage(g_FrameWindow, MB_ICONEXCLAMATION, OpenError);
        return;
    }
    ActivateNewDocument(slot);
}

void OpenResumeCommand()
{
    // The slot is needed first because the dialog puts the chosen name straight into its path. A
    // cancel activates nothing.
    int slot = TakeFreeDocumentSlot();
    if (slot >= 0 && ChooseResumeToOpen(ResumeDocumentAt(slot)->path))
        OpenIntoSlot(slot, 0);
}

void OpenSamplesCommand()
{
    int slot = TakeFreeDocumentSlot();
    if (slot >= 0 && ChooseSampleToOpen(ResumeDocumentAt(slot)->path))
        OpenIntoSlot(slot, 1);
}

void OpenHallOfFameCommand(int command)
{
    char path[512];
    if (!HallOfFamePath(command, path, sizeof path))
        return;
    int slot = TakeFreeDocumentSlot();
    if (slot < 0)
        return;
    CopyText(ResumeDocumentAt(slot)->path, path, sizeof path);
    OpenIntoSlot(slot, 1);
}

static void WriteDocument(ResumeDocument* doc)
{
    if (SaveResumeFile(doc)) {
        doc->modified = 0;
        SetWindowTextA(doc->view, doc->title);
    } else {
        ShowMessage(g_FrameWindow, MB_ICONHAND, SaveError);
    }
}

void SaveCommand(ResumeDocument* doc)
{
    if (!doc)
        return;
    // Only a document without a name of its own asks for one; a cancel there skips both the write
    // and the menu update.
    if (!IsNamedDocument(doc->path) && !ChooseSaveAsName(doc))
        return;
    WriteDocument(doc);
    UpdateMenuState();
}

void SaveAsCommand(ResumeDocument* doc)
{
    if (!doc)
        return;
    if (ChooseSaveAsName(doc))
        WriteDocument(doc);
    UpdateMenuState();
}

// The spelling walk offered before printing; the view is repainted after it.
static void CheckSpellingBeforePrinting(ResumeDocument* doc)
{
    RunSpellCheck(doc);
}

void PrintCommand(ResumeDocument* doc)
{
    if (!doc)
        return;
    // Not while a section dialog is open: its OK would write its older copy
    // over the corrections.
    if (doc->needsSpellCheck && !SectionDialogOpen &&
        ShowMessage(g_FrameWindow, MB_YESNO | MB_ICONQUESTION, SpellQuestion) == IDYES) {
        g_HelpContextId = HELP_SPELLING;
        CheckSpellingBeforePrinting(doc);
        g_HelpContextId = HELP_MAIN;
        RepaintView(doc);
    }
    // Printing goes ahead whether the spelling question was answered Yes, answered No or not
    // asked.
    g_HelpContextId = HELP_PRINT;
    PrintResume(doc);
    g_HelpContextId = HELP_MAIN;
}
