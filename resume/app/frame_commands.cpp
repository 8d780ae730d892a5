// The frame's menu commands: documents, editing, zoom, format, tools, the
// suite's other programs, help and the window menu.
#include "frame.h"
#include "toolbar.h"
#include "type_dialogs.h"
#include "glossary.h"
#include "section_dialogs.h"
#include "format_dialogs.h"
#include "file_commands.h"
#include "document_table.h"
#include "resume_document.h"
#include "section_list.h"
#include "layout.h"
#include "page_view.h"
#include "printing.h"
#include "clipboard_sections.h"
#include "find_replace.h"
#include "export_command.h"
#include "spell_check.h"
#include "resource_ids.h"
#include "start_program.h"
#include <xcmc.h>

// Turns menu commands into work on the active document. FrameCommand looks that document up once
// and passes it to the handler of the command; where a case tests it, having no document makes the
// command do nothing. A new document goes from TakeFreeDocumentSlot through StartNewDocument to
// ActivateNewDocument, where the document count rises. Handlers that show a dialog set
// g_HelpContextId around it, because the context help command opens whatever topic it holds, and
// most put 5 back afterwards.
static void NoMoreFiles()
{
    ShowMessage(g_FrameWindow, MB_ICONEXCLAMATION, "No more files can be opened.");
}

int TakeFreeDocumentSlot()
{
    // A full table is caught by its count before any search. The count rises only later, in
    // ActivateNewDocument, so a caller that gives up after this has no count to undo.
    int slot = g_DocumentTable.count >= DOCUMENT_SLOTS ? -1 : FindFreeDocumentSlot();
    if (slot < 0)
        NoMoreFiles();
    return slot;
}

// Call this once for each document, after its slot is filled, since every call adds one to the
// count. The menu update comes last so that it sees the new active slot.
void ActivateNewDocument(int slot)
{
    g_DocumentTable.active = (i16)slot;
    g_DocumentTable.count++;
    UpdateMenuState();
}

int StartNewDocument(int slot, i16 type)
{
    ResumeDocument* doc = ResumeDocumentAt(slot);
    // On failure the active slot and the count have not been touched yet, so there is nothing to
    // roll back.
    if (!NewResumeDocument(type, doc)) {
        NoMoreFiles();
        return 0;
    }
    ActivateNewDocument(slot);
    RenderResume(doc, 0);
    return 1;
}

i16 AskResumeType(i16 mode, i16 helpContext, i16 expertContext)
{
    g_HelpContextId = helpContext;
    g_ExpertContextId = expertContext;
    i16 type = RunResumeTypeDialog(mode);
    g_HelpContextId = 5;
    return type;
}

void NewResumeCommand()
{
    // The slot is looked for before the type is asked, so with a full table the user is not led
    // through the type dialog for nothing.
    int slot = TakeFreeDocumentSlot();
    if (slot < 0)
        return;
    i16 type = AskResumeType(0, 3, 4);
    // Zero or less means that no type was chosen; leaving here keeps the slot's path and title as
    // they were.
    if (type <= 0)
        return;
    ResumeDocument* doc = ResumeDocumentAt(slot);
    NextUntitledName(doc->path);
    CopyText(doc->title, doc->path, sizeof doc->title);
    StartNewDocument(slot, type);
}

static void SetZoomedPageSize(DocumentSlot* slot, i16 zoomMode)
{
    SetPageSizeForZoom((ResumeDocument*)slot, zoomMode);
}

// Runs as a callback of ZoomCommand. The page is laid out again before the selection frame is
// drawn, so the frame goes over the page at its new size.
static void ShowZoomedResume(DocumentSlot* slot)
{
    ResumeDocument* doc = (ResumeDocument*)slot;
    RenderResume(doc, 0);
    UpdateMenuState();
    DrawSelectionFrame(doc, 1);
}

static void ZoomResume(ResumeDocument* doc, i16 zoomMode)
{
    // The shared zoom code knows only DocumentSlot, so it gets the address of the header's zoom
    // mode and two callbacks that cast the slot back to a resume.
    ZoomCommand((DocumentSlot*)doc, &doc->header->zoomMode, zoomMode, SetZoomedPageSize, ShowZoomedResume);
}

void BulletsCommand(ResumeDocument* doc)
{
    // A toggle: 0 becomes 1 and any other value becomes 0. `doc` must not be null here;
    // FrameCommand tests it before the call.
    doc->header->bullets = doc->header->bullets == 0 ? 1 : 0;
    doc->modified = 1;
    UpdateMenuState();
    RenderResume(doc, 0);
    DrawSelectionFrame(doc, 1);
}

// The document's own Undo, Cut and Copy of sections.
static void EditResumeSections(EditAction action)
{
    // The callback receives only the action, so it finds the active document itself. A paste
    // matches no branch below and changes nothing here.
    ResumeDocument* doc = ActiveResumeDocument();
    if (!doc)
        return;
    if (action == EDIT_UNDO)
        UndoLastEdit(doc);
    else if (action == EDIT_CUT)
        CutSelection(doc);
    else if (action == EDIT_COPY)
        CopySelection(doc);
}

void ResumeEditCommand(int command)
{
    // The subtraction needs the edit commands to be numbered in a row, in the order of EditAction:
    // CMD_UNDO gives action 0 and CMD_UNDO + 2 gives action 2.
    EditCommand((EditAction)(command - CMD_UNDO), SectionDialogOpen, FocusedSectionControl(), EditResumeSections);
    UpdateMenuState();
}

void RepaintView(ResumeDocument* doc)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(doc->view, &paint);
    PaintWindow(doc->view, dc);
    EndPaint(doc->view, &paint);
}

static const ProgramRow ProgramRows[] = {
    {CMD_GO_CONTACTS, "JobcontactClass", "Contabs32.exe", 0, "Error Finding Huntlog Application", 1},
    {CMD_GO_LETTERS, "BRFRAME", "Lettrix32.exe", 0, "Error Finding Quillon Letters Application", 1},
    {CMD_GO_WORDPAD, "WordPadClass", "wordpad", "C:\\Progra~1\\Access~1\\WORDPAD",
     "Error Finding Microsoft WordPad Application.", 0},
};
static const ProgramRow WriteRow = {CMD_GO_WORDPAD, "MSWRITE_MENU", "write", 0,
                                    "Error Finding Microsoft Write Application.", 0};

// Brings a running program of the suite to the top, or starts it; on
// Windows NT the WordPad command starts Write.
void StartOrActivateProgram(int command)
{
    const ProgramRow* row = FindProgramRow(ProgramRows, sizeof ProgramRows / sizeof ProgramRows[0], command);
    // The NT row replaces the one just looked up. The call below passes a row instead of a command
    // number, so it reaches the shared overload and is not a recursion.
    if (command == CMD_GO_WORDPAD && g_WindowsNT)
        row = &WriteRow;
    StartOrActivateProgram(row);
}

static void ChangeTypeCommand(ResumeDocument* doc)
{
    i16 type = AskResumeType(2, 34, 35);
    if (type < 1)
        return;
    ChangeResumeType(doc, type);
    RenderResume(doc, 0);
    // A region number from before the change may not fit the new layout, so the selection is
    // dropped, and the menus are updated after that.
    doc->header->selectedRegion = -1;
    UpdateMenuState();
}

// The modal format dialogs, with their help contexts.
static void FormatDialogCommand(ResumeDocument* doc, int command)
{
    switch (command) {
    case CMD_LAYOUT:
        g_HelpContextId = 38;
        RunLayoutDialog(doc, 1);
        break;
    case CMD_FONTS:
        g_HelpContextId = 36;
        RunFontsDialog(doc, 1);
        break;
    case CMD_PAGE_SETUP:
        g_HelpContextId = 40;
        RunPageSetupDialog(doc);
        break;
    }
    // The dialogs are modal, so this runs once the chosen one has closed. The selection frame is
    // drawn again because the dialog may have changed the layout under it.
    g_HelpContextId = 5;
    DrawSelectionFrame(doc, 1);
    UpdateMenuState();
}

static void AddSectionCommand(ResumeDocument* doc)
{
    g_HelpContextId = 32;
    RunAddSectionDialog(doc);
    g_HelpContextId = 5;
    UpdateMenuState();
}

// Exit: returns 1 when every document closed and the program ends.
static int ExitCommand()
{
    // Closing can fail, and then the program stays up with its menus brought in line with the
    // documents that remain. The shutdown must wait until this has succeeded.
    if (!CloseAllDocuments()) {
        UpdateMenuState();
        return 0;
    }
    ShutdownApplication();
    PostQuitMessage(0);
    return 1;
}

int FrameCommand(HWND frame, int command)
{
    ResumeDocument* doc = ActiveResumeDocument();
    switch (command) {
    case CMD_NEW: NewResumeCommand(); break;
    case CMD_OPEN: OpenResumeCommand(); break;
    case CMD_CLOSE:
        if (doc) {
            // SendMessageA returns only after the view has handled WM_CLOSE, so the menu update
            // sees the outcome. `doc` is not used after this, since its document may be closed by
            // then.
            SendMessageA(doc->view, WM_CLOSE, 0, 0);
            UpdateMenuState();
        }
        break;
    case CMD_SAVE: if (doc) SaveCommand(doc); break;
    case CMD_SAVE_AS: if (doc) SaveAsCommand(doc); break;
    case CMD_PRINT: if (doc) PrintCommand(doc); break;
    case CMD_EXPORT:
        if (doc && ExportResume(doc))
            UpdateMenuState();
        break;
    case CMD_PRINTER_SETUP:
        if (doc) {
            g_HelpContextId = 28;
            RunPrinterSetupDialog(doc);
            g_HelpContextId = 5;
        }
        break;
    case CMD_SEND:
        SendCommand(frame, (DocumentSlot*)doc, CMD_SAVE, "Brivant Resume - Resume",
                    CMC_LOGON_UI_ALLOWED | CMC_SEND_UI_REQUESTED);
        break;
    // The one case that can return 1; the others leave the switch and return 0.
    case CMD_EXIT: return ExitCommand();

    case CMD_UNDO:
    case CMD_CUT:
    case CMD_COPY:
    case CMD_PASTE:
        if (doc)
            ResumeEditCommand(command);
        break;

    case CMD_FIND:
    case CMD_REPLACE:
        // An open section dialog holds its own copy of the text, and its OK would write that copy
        // over any replacement made here. The spelling command has the same guard.
        if (doc && !SectionDialogOpen) {
            g_HelpContextId = 30;
            if (command == CMD_FIND)
                ShowFindDialog(doc);
            else
                ShowReplaceDialog(doc);
            g_HelpContextId = 5;
            RepaintView(doc);
        }
        break;

    case CMD_SPELLING:
        if (doc && !SectionDialogOpen) {
            g_HelpContextId = 42;
            RunSpellCheck(doc);
            g_HelpContextId = 5;
            RepaintView(doc);
        }
        break;

    case CMD_ZOOM_FULL: if (doc) ZoomResume(doc, ZOOM_FULL_PAGE); break;
    case CMD_ZOOM_75: if (doc) ZoomResume(doc, ZOOM_75); break;
    case CMD_ZOOM_50: if (doc) ZoomResume(doc, ZOOM_50); break;
    case CMD_ZOOM_25: if (doc) ZoomResume(doc, ZOOM_25); break;

    case CMD_ADD_SECTION: if (doc) AddSectionCommand(doc); break;
    case CMD_CHANGE_TYPE: if (doc) ChangeTypeCommand(doc); break;
    case CMD_BULLETS: if (doc) BulletsCommand(doc); break;
    case CMD_LAYOUT:
    case CMD_FONTS:
    case CMD_PAGE_SETUP:
        if (doc)
            FormatDialogCommand(doc, command);
        break;
    case CMD_TOOLBAR:
        ToolbarCommand(g_ToolbarWindow, CMD_TOOLBAR, "Hide &Toolbar", "Show &Toolbar", PaintToolbar);
        UpdateMenuState();
        break;
    case CMD_GLOSSARY: if (doc) GlossaryCommand(); break;

    case CMD_GO_CONTACTS:
    case CMD_GO_LETTERS:
    case CMD_GO_WORDPAD:
        StartOrActivateProgram(command);
        break;

    case CMD_HELP_CONTENTS: ShowHelpTopic(frame, g_HelpFilePath, 1); break;
    case CMD_EXPERT_CONTENTS: ShowHelpTopic(frame, g_ExpertFilePath, 2); break;
    // Opens the topic that the handlers last set, so the help follows the dialog that is up.
    case CMD_HELP_CONTEXT: ShowHelpTopic(frame, g_HelpFilePath, (DWORD)g_HelpContextId); break;
    case CMD_FAME_1: case CMD_FAME_2: case CMD_FAME_3: case CMD_FAME_4: case CMD_FAME_5:
    case CMD_FAME_6: case CMD_FAME_7: case CMD_FAME_8: case CMD_FAME_9: case CMD_FAME_10:
        OpenHallOfFameCommand(command);
        break;
    case CMD_OPEN_SAMPLES: OpenSamplesCommand(); break;
    case CMD_ABOUT:
        RunAboutDialog();
        UpdateMenuState();
        break;

    case CMD_CASCADE: SendMessageA(g_MdiClient, WM_MDICASCADE, 0, 0); break;
    case CMD_TILE: SendMessageA(g_MdiClient, WM_MDITILE, 0, 0); break;
    case CMD_ARRANGE_ICONS: SendMessageA(g_MdiClient, WM_MDIICONARRANGE, 0, 0); break;
    case CMD_CLOSE_ALL:
        // The result is not needed: unlike Exit, this keeps the program running whether or not
        // every document closed.
        CloseAllDocuments();
        UpdateMenuState();
        break;

    default: break;
    }
    return 0;
}
