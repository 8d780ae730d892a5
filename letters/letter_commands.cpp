// The letter frame's menu commands: letters, editing, zoom, format, tools,
// the suite's other programs, help and the window menu.
#include "letter_app.h"
#include "letter_document.h"
#include "letter_layout.h"
#include "letter_find.h"
#include "letter_clipboard.h"
#include "letter_spelling.h"
#include "letter_ids.h"
#include "frame_shell.h"
#include "document_printing.h"
#include "start_program.h"
#include <xcmc.h>

// Carries out the letter frame's menu commands. LetterCommand first offers a command to
// LetterDocumentCommand when there is an active letter with a header, and handles the rest itself,
// so New, Open and Exit also work with no letter open. Commands that open a dialog put its topic
// in g_HelpContextId and set HELP_MAIN again afterwards, which is what context help reads. New and
// Open fill a free slot first and count it through ActivateLetter only once the letter is
// complete.
static const char NoMoreFiles[] = "No more files can be opened.";
static const char OpenError[] = "Error opening specified file.";
static const char SaveError[] = "Error Saving File";
static const char SpellQuestion[] = "Do you want to spell check your document before printing?";

enum {
    HELP_MAIN = 1,
    HELP_NEW_LETTER = 3,
    EXPERT_NEW_LETTER = 35,
    HELP_PRINTER_SETUP = 28,
    HELP_PRINT = 29,
    HELP_FIND = 30,
    HELP_ADD_SECTION = 32,
    HELP_FORMAT = 36,
    HELP_SPELLING = 42
};

// The slot a new or opened letter fills, or -1 once the user was told none is left.
static int TakeFreeLetterSlot()
{
    // The slot is only found here, not claimed. Nothing is counted until ActivateLetter, so a
    // caller can give up in between without handing anything back.
    int slot = g_DocumentTable.count >= DOCUMENT_SLOTS ? -1 : FindFreeDocumentSlot();
    if (slot < 0)
        ShowMessage(g_FrameWindow, MB_ICONEXCLAMATION, NoMoreFiles);
    return slot;
}

// Call this once per slot, after the letter was made or read, because each call raises the count
// that TakeFreeLetterSlot holds against DOCUMENT_SLOTS. The menu update comes last so that it sees
// the new active letter.
void ActivateLetter(int slot)
{
    g_DocumentTable.active = (i16)slot;
    g_DocumentTable.count++;
    UpdateLetterMenuState();
}

// The selection frame is drawn after the layout because it has to match the places the sections
// have just been given.
void ShowLetterAgain(LetterDocument* doc)
{
    RenderLetter(doc, 0);
    UpdateLetterMenuState();
    DrawLetterSelectionFrame(doc, 1);
}

static void NewLetterCommand()
{
    int slot = TakeFreeLetterSlot();
    if (slot < 0)
        return;
    g_HelpContextId = HELP_NEW_LETTER;
    g_ExpertContextId = EXPERT_NEW_LETTER;
    i16 kind = RunNewLetterDialog(0);
    g_HelpContextId = HELP_MAIN;
    // Zero is Cancel. The dialog was opened without Open Existing, so a positive kind is the only
    // result that goes on.
    if (kind <= 0)
        return;
    LetterDocument* doc = LetterDocumentAt(slot);
    // The untitled name goes into the path and is copied to the title, and the title is what
    // SaveCommand later tests to decide whether to ask for a file name.
    NextUntitledLetterName(doc->path);
    CopyText(doc->title, doc->path, sizeof doc->title);
    if (!NewLetterDocument(kind, doc)) {
        ShowMessage(g_FrameWindow, MB_ICONEXCLAMATION, NoMoreFiles);
        return;
    }
    ActivateLetter(slot);
    RenderLetter(doc, 0);
}

static void OpenLetterCommand()
{
    int slot = TakeFreeLetterSlot();
    if (slot < 0)
        return;
    LetterDocument* doc = LetterDocumentAt(slot);
    // The chosen path is stored straight in the slot's record, where LoadLetterFile finds it.
    // Cancelling leaves the slot uncounted.
    if (!ChooseLetterToOpen(doc->path))
        return;
    if (!LoadLetterFile(doc)) {
        ShowMessage(g_FrameWindow, MB_ICONEXCLAMATION, OpenError);
        return;
    }
    ActivateLetter(slot);
}

static void WriteLetter(LetterDocument* doc)
{
    // The modified mark is cleared only after a successful write, so a failed save still counts as
    // unsaved. The caption is set here because Save As may have changed the title.
    if (SaveLetterFile(doc)) {
        doc->modified = 0;
        SetWindowTextA(doc->view, doc->title);
    } else {
        ShowMessage(g_FrameWindow, MB_ICONHAND, SaveError);
    }
}

static void SaveCommand(LetterDocument* doc)
{
    // A letter that still has its untitled name must get a real one first, and cancelling that
    // choice abandons the save.
    if (!IsNamedLetter(doc->title) && !ChooseLetterSaveAsName(doc))
        return;
    WriteLetter(doc);
}

static void SaveAsCommand(LetterDocument* doc)
{
    if (ChooseLetterSaveAsName(doc))
        WriteLetter(doc);
}

static void RepaintLetter(LetterDocument* doc)
{
    // Invalidating only queues the repaint; UpdateWindow makes it happen now, so the corrections
    // show before PrintCommand goes on to print.
    InvalidateRect(doc->view, NULL, TRUE);
    UpdateWindow(doc->view);
}

// Tools > Spelling, and the check offered before printing; not while a
// section dialog is open, whose OK would write its older copy over the
// corrections.
static void SpellingCommand(LetterDocument* doc)
{
    if (LetterDialogOpen)
        return;
    g_HelpContextId = HELP_SPELLING;
    RunLetterSpellCheck(doc);
    g_HelpContextId = HELP_MAIN;
    RepaintLetter(doc);
}

static void PrintCommand(LetterDocument* doc)
{
    // The question appears only when the letter needs a check and no section dialog is open.
    // Answering No skips the check but still prints.
    if (doc->needsSpellCheck && !LetterDialogOpen &&
        ShowMessage(g_FrameWindow, MB_YESNO | MB_ICONQUESTION, SpellQuestion) == IDYES)
        SpellingCommand(doc);
    // This is set after the spelling check, which leaves the context at HELP_MAIN.
    g_HelpContextId = HELP_PRINT;
    PrintLetter(doc);
    g_HelpContextId = HELP_MAIN;
}

// Exit: returns 1 when every letter closed and the program ends.
static int ExitCommand()
{
    // A close that was refused keeps the program running, but some letters may already be gone, so
    // the menu is brought up to date.
    if (!CloseAllDocuments()) {
        UpdateLetterMenuState();
        return 0;
    }
    ShutdownLetterProgram();
    PostQuitMessage(0);
    return 1;
}

// ZoomCommand works on the general DocumentSlot, so this and ShowZoomedLetter cast back to the
// letter before calling its own routines. They are valid only for slots that hold letters.
static void SetZoomedPageSize(DocumentSlot* slot, i16 zoomMode)
{
    SetLetterPageSizeForZoom((LetterDocument*)slot, zoomMode);
}

static void ShowZoomedLetter(DocumentSlot* slot)
{
    ShowLetterAgain((LetterDocument*)slot);
}

static void ZoomLetter(LetterDocument* doc, i16 zoomMode)
{
    ZoomCommand((DocumentSlot*)doc, &doc->header->zoomMode, zoomMode, SetZoomedPageSize, ShowZoomedLetter);
}

static void LetterheadStyleCommand(LetterDocument* doc)
{
    // The style switches between 0 and 1: 1 - 0 gives 1 and 1 - 1 gives 0. Another value would not
    // toggle properly.
    doc->header->style = (i16)(1 - doc->header->style);
    doc->modified = 1;
    UpdateLetterMenuState();
    RenderLetter(doc, 0);
    DrawLetterSelectionFrame(doc, 1);
}

// The modal format dialogs, with their help contexts.
static void FormatDialogCommand(LetterDocument* doc, int command)
{
    if (command == CMD_ADD_SECTION) {
        g_HelpContextId = HELP_ADD_SECTION;
        RunAddLetterSectionDialog(doc);
    } else if (command == CMD_PAGE_SETUP) {
        g_HelpContextId = HELP_FORMAT;
        RunLetterPageSetupDialog(doc);
    } else {
        // Both font commands end up here and open the dialog on the name element.
        g_HelpContextId = HELP_FORMAT;
        RunLetterFontsDialog(doc, LETTER_FONT_NAME);
    }
    g_HelpContextId = HELP_MAIN;
    // The frame is drawn again even after Cancel, since the dialog may have covered it.
    DrawLetterSelectionFrame(doc, 1);
}

// Edit > Find and Edit > Replace, then the view redrawn.
static void FindCommand(LetterDocument* doc, int command)
{
    g_HelpContextId = HELP_FIND;
    if (command == CMD_FIND)
        ShowLetterFindDialog(doc);
    else
        ShowLetterReplaceDialog(doc);
    g_HelpContextId = HELP_MAIN;
    InvalidateRect(doc->view, 0, TRUE);
}

static void PrinterSetupCommand()
{
    g_HelpContextId = HELP_PRINTER_SETUP;
    RunPrinterSetup(g_FrameWindow);
    g_HelpContextId = HELP_MAIN;
}

static const ProgramRow ProgramRows[] = {
    {CMD_GO_CONTACTS, "JobcontactClass", "Contabs32.exe", 0, "Error Finding Huntlog Application", 1},
    {CMD_GO_RESUME, "RBFRAME", "Cvkit32.exe", 0, "Error Finding Brivant Resume Application", 1},
    {CMD_GO_WORDPAD, "WordPadClass", "wordpad", "C:\\Progra~1\\Access~1\\WORDPAD",
     "Error Finding Microsoft WordPad Application.", 0},
};
static const ProgramRow WriteRow = {CMD_GO_WORDPAD, "MSWRITE_MENU", "write", 0,
                                    "Error Finding Microsoft Write Application.", 0};

static void GoCommand(int command)
{
    // LetterCommand passes on only the three commands that have a row in the table. A new command
    // sent here needs a row too.
    const ProgramRow* row = FindProgramRow(ProgramRows, sizeof ProgramRows / sizeof ProgramRows[0], command);
    // Windows NT gets the Write row in place of the WordPad row found above.
    if (command == CMD_GO_WORDPAD && g_WindowsNT)
        row = &WriteRow;
    StartOrActivateProgram(row);
}

// Commands that need an active letter; 1 when `command` is one of them.
static void EditLetterSections(EditAction action)
{
    // EditCommand's callback receives only the action, so the letter is looked up again here.
    LetterDocument* doc = ActiveLetterDocument();
    if (!doc || !doc->header)
        return;
    if (action == EDIT_UNDO)
        UndoLastLetterEdit(doc);
    else if (action == EDIT_CUT)
        CutLetterSection(doc);
    else if (action == EDIT_COPY)
        CopyLetterSection(doc);
}

static int LetterDocumentCommand(HWND frame, LetterDocument* doc, int command)
{
    switch (command) {
    case CMD_CLOSE: SendMessageA(doc->view, WM_CLOSE, 0, 0); break;
    case CMD_SAVE: SaveCommand(doc); break;
    case CMD_SAVE_AS: SaveAsCommand(doc); break;
    case CMD_PRINT: PrintCommand(doc); break;
    case CMD_PRINTER_SETUP: PrinterSetupCommand(); break;
    case CMD_EXPORT: ExportLetter(doc); break;
    case CMD_SEND:
        SendCommand(frame, (DocumentSlot*)doc, CMD_SAVE, "Brivant Resume - Letter",
                    CMC_LOGON_UI_ALLOWED | CMC_ERROR_UI_ALLOWED | CMC_SEND_UI_REQUESTED);
        break;
    case CMD_UNDO:
    case CMD_CUT:
    case CMD_COPY:
    case CMD_PASTE:
        // The subtraction turns the command into an EditAction, which requires the four command
        // ids to follow one another in the order of that enum. The focused control is passed along
        // for the case of an open section dialog.
        EditCommand((EditAction)(command - CMD_UNDO), LetterDialogOpen, FocusedLetterControl(), EditLetterSections);
        break;
    case CMD_ZOOM_FULL: ZoomLetter(doc, ZOOM_FULL_PAGE); break;
    case CMD_ZOOM_75: ZoomLetter(doc, ZOOM_75); break;
    case CMD_ZOOM_50: ZoomLetter(doc, ZOOM_50); break;
    case CMD_ZOOM_25: ZoomLetter(doc, ZOOM_25); break;
    case CMD_ADD_SECTION:
    case CMD_FONTS:
    case CMD_FONTS_TOO:
    case CMD_PAGE_SETUP:
        FormatDialogCommand(doc, command);
        break;
    case CMD_LETTERHEAD_STYLE: LetterheadStyleCommand(doc); break;
    case CMD_GLOSSARY: ShowLetterGlossary(); break;
    case CMD_FIND:
    case CMD_REPLACE:
        FindCommand(doc, command);
        break;
    case CMD_SPELLING: SpellingCommand(doc); break;
    // Zero sends the command on to LetterCommand's own switch.
    default: return 0;
    }
    return 1;
}

int LetterCommand(HWND frame, int command)
{
    LetterDocument* doc = ActiveLetterDocument();
    // A slot without a header is treated as no letter, because the document commands read the
    // header without checking it.
    if (doc && !doc->header)
        doc = 0;
    if (doc && LetterDocumentCommand(frame, doc, command)) {
        UpdateLetterMenuState();
        return 0;
    }
    switch (command) {
    case CMD_NEW: NewLetterCommand(); break;
    case CMD_OPEN: OpenLetterCommand(); break;
    // Exit is the only command that can return 1, which tells the frame to return at once because
    // the program has been shut down.
    case CMD_EXIT: return ExitCommand();
    case CMD_TOOLBAR: ToolbarCommand(g_LetterToolbar, CMD_TOOLBAR, "Hide Tool Bar", "Show Tool Bar", PaintLetterToolbar); break;
    case CMD_GO_CONTACTS:
    case CMD_GO_RESUME:
    case CMD_GO_WORDPAD:
        GoCommand(command);
        // Starting or activating another program changes nothing in the letters, so the menu
        // update is skipped.
        return 0;
    case CMD_HELP_CONTENTS: ShowHelpTopic(frame, g_HelpFilePath, 1); break;
    case CMD_EXPERT_CONTENTS: ShowHelpTopic(frame, g_ExpertFilePath, 2); break;
    case CMD_HELP_CONTEXT: ShowHelpTopic(frame, g_HelpFilePath, (DWORD)g_HelpContextId); break;
    case CMD_CASCADE: SendMessageA(g_MdiClient, WM_MDICASCADE, 0, 0); break;
    case CMD_TILE: SendMessageA(g_MdiClient, WM_MDITILE, 0, 0); break;
    case CMD_ARRANGE_ICONS: SendMessageA(g_MdiClient, WM_MDIICONARRANGE, 0, 0); break;
    case CMD_CLOSE_ALL: CloseAllDocuments(); break;
    case CMD_IMPORT_CONTACT: ImportContactFile(); break;
    case CMD_ABOUT: RunLetterAboutDialog(); break;
    default: return 0;
    }
    UpdateLetterMenuState();
    return 0;
}
