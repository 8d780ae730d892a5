// The main window of class JobcontactClass: its messages, the menu commands,
// the menu state, the start choice and About.
#include "contact_program.h"
#include "start_program.h"
#include <stdio.h>

// Handles the contact program's main window by turning window messages into commands and carrying
// each one out on the one open document and its form. Menu choices, closing the window and
// Backspace all go through ContactCommand, which answers 1 for a command it knows and 0 otherwise.
// Edits live in the form's controls until StoreContactRecord copies them into the current record,
// so saving, printing, finding and closing store first. UpdateContactMenuState then greys the menu
// from the document, the record number, the remembered edit and the clipboard.
static const ProgramRow GoRows[] = {
    {CMD_GO_RESUME, "RBFRAME", "Cvkit32.exe", 0, "Error Finding Brivant Resume Application", 1},
    {CMD_GO_LETTERS, "BRFRAME", "Lettrix32.exe", 0, "Error Finding Quillon Letters Application", 1},
    {CMD_GO_WORDPAD, "WordPadClass", "wordpad", "C:\\Progra~1\\Access~1\\WORDPAD",
     "Error Finding Microsoft WordPad Application.", 0},
};

// The latch is cleared only at an idle message that finds F1 up. Holding the key through five idle
// messages opens help once, and the next press after a release opens it again.
void HelpOnIdleF1(HWND owner)
{
    if (GetKeyState(VK_F1) & 0x8000) {
        if (!g_F1Latch) {
            g_F1Latch = 1;
            SelectHelpDrive();
            WinHelpA(owner, g_HelpFilePath, HELP_CONTEXT, (DWORD)g_HelpContextId);
        }
    } else {
        g_F1Latch = 0;
    }
}

static void EnableItem(int id, int enabled)
{
    EnableMenuItem(g_ContactMenu, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

// Returns 0 when there is no form or no edit has had the focus yet (-1), so callers must test the
// result before sending to it.
static HWND RememberedFieldWindow()
{
    return g_FormWindow && g_RememberedField > 0 ? GetDlgItem(g_FormWindow, g_RememberedField) : 0;
}

static int ClipboardHasText()
{
    // The formats can be listed only while the clipboard is open. If another program holds it, the
    // answer is no text and Paste is greyed.
    if (!OpenClipboard(g_FrameWindow))
        return 0;
    int text = 0;
    // The loop stops at the first CF_TEXT, otherwise the next format would overwrite the answer.
    for (UINT format = EnumClipboardFormats(0); format && !text; format = EnumClipboardFormats(format))
        text = format == CF_TEXT;
    CloseClipboard();
    return text;
}

void UpdateContactMenuState()
{
    if (!g_ContactMenu)
        return;
    // Both the form and the document must be there, because the header and the current record are
    // read below.
    int open = g_FormOpen != 0 && ContactDocumentOpen(&g_ContactDocument);
    static const int documentItems[] = {CMD_CLOSE, CMD_SAVE, CMD_SAVE_AS, CMD_PRINT, CMD_PRINTER_SETUP,
                                        CMD_FIND, CMD_CONTACT_NEW, CMD_CONTACT_DELETE, CMD_CONTACT_DUPLICATE};
    for (int id : documentItems)
        EnableItem(id, open);
    i16 count = open ? g_ContactDocument.header->count : 0;
    // At record 1 of 1 both Next and Previous are grey; at 2 of 2 only Next is.
    EnableItem(CMD_CONTACT_NEXT, open && g_CurrentRecord != count);
    EnableItem(CMD_CONTACT_PREVIOUS, open && g_CurrentRecord != 1);
    HWND field = open ? RememberedFieldWindow() : 0;
    EnableItem(CMD_UNDO, field && SendMessageA(field, EM_CANUNDO, 0, 0));
    DWORD start = 0, end = 0;
    if (field)
        SendMessageA(field, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    // Equal start and end mean a bare caret with nothing selected, which is also the result when
    // there is no field.
    EnableItem(CMD_CUT, field && start != end);
    EnableItem(CMD_COPY, field && start != end);
    EnableItem(CMD_PASTE, open && ClipboardHasText());
}

// The start choice: 1 for a new database, -1 for an existing file, 0 for cancel. It outlives the
// dialog so that RunContactFileNewDialog can return it.
static i16 g_FileNewChoice;

static INT_PTR CALLBACK ContactFileNewDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        // The ids run downward, so the pair is checked one by one.
        CheckDlgButton(dialog, IDC_NEW_DATABASE, BST_CHECKED);
        CheckDlgButton(dialog, IDC_OPEN_EXISTING, BST_UNCHECKED);
        SetFocus(GetDlgItem(dialog, IDC_NEW_DATABASE));
        g_FileNewChoice = 1;
        // FALSE keeps the focus set just above; TRUE would let Windows move it to the default
        // control.
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_NEW_DATABASE: g_FileNewChoice = 1; return TRUE;
        case IDC_OPEN_EXISTING: g_FileNewChoice = -1; return TRUE;
        case IDC_CHOICE_OK:
        case IDOK:
            EndDialog(dialog, g_FileNewChoice);
            UpdateContactMenuState();
            return TRUE;
        case IDC_CHOICE_CANCEL:
        case IDCANCEL:
            g_FileNewChoice = 0;
            EndDialog(dialog, 0);
            UpdateContactMenuState();
            return TRUE;
        }
        break;
    }
    return FALSE;
}

i16 RunContactFileNewDialog()
{
    // Context 3 applies while the dialog is up, so F1 help opened meanwhile shows that topic; 1 is
    // put back afterwards.
    g_HelpContextId = 3;
    DialogBoxParamA(g_Instance, "FILENEW", g_FrameWindow, ContactFileNewDialogProc, 0);
    g_HelpContextId = 1;
    return g_FileNewChoice;
}

void ShowContactAbout()
{
    char text[64];
    // The numbers print in hexadecimal, so 1 and 12 give "Version 1.0c".
    snprintf(text, sizeof text, "%s Version %x.%02x", CONTACT_PROGRAM_TITLE, 1, 12);
    ShowMessage(g_ContactDocument.owner, MB_ICONINFORMATION, text);
}

// Stores the form and closes the document; 1 when it closed, or when none was open.
static int CloseOpenDocument()
{
    if (!g_FormWindow)
        return 1;
    // Storing comes first so that the close sees the latest edits. The form goes only after the
    // close succeeds, so a refusal leaves it on screen.
    StoreContactRecord(g_FormWindow, g_CurrentRecord);
    if (!CloseContactFile(&g_ContactDocument))
        return 0;
    DestroyContactForm();
    return 1;
}

static void OpenedDocument()
{
    CreateContactForm(&g_ContactDocument);
    UpdateContactMenuState();
}

static void SaveCommand(int saveAs)
{
    if (!g_FormWindow)
        return;
    ContactDocument* doc = &g_ContactDocument;
    StoreContactRecord(g_FormWindow, g_CurrentRecord);
    // Plain Save skips the dialog only when the document already has a name of its own. Cancelling
    // the dialog writes nothing and leaves the modified flag as it was.
    int chosen = !saveAs && IsNamedContactFile(doc->title);
    if (!chosen)
        chosen = ChooseContactFileToSave(doc);
    if (chosen) {
        if (!SaveContactFile(doc)) {
            ShowMessage(g_FrameWindow, MB_ICONHAND, "Error Saving File");
        } else {
            doc->modified = 0;
            if (saveAs)
                SetContactWindowTitle(doc->title);
        }
    }
    UpdateContactMenuState();
}

static void EditCommand(int command)
{
    if (!g_FormWindow || !g_FormOpen)
        return;
    HWND field = RememberedFieldWindow();
    if (field) {
        UINT message = command == CMD_UNDO ? EM_UNDO
                       : command == CMD_CUT ? WM_CUT
                       : command == CMD_COPY ? WM_COPY
                                             : WM_PASTE;
        // The field gets the focus back before it is sent the edit message, so the user goes on
        // typing where the change was made.
        SetFocus(field);
        SendMessageA(field, message, 0, 0);
    }
    UpdateContactMenuState();
}

int ContactCommand(HWND window, int command)
{
    ContactDocument* doc = &g_ContactDocument;
    switch (command) {
    case CMD_NEW:
        // The old document must be closed before its path and title are overwritten. A refused
        // close still counts as a handled command.
        if (!CloseOpenDocument())
            break;
        CopyText(doc->path, "untitled.brd", sizeof doc->path);
        CopyText(doc->title, "untitled.brd", sizeof doc->title);
        if (!NewContactFile(doc, window))
            ShowMessage(window, MB_ICONEXCLAMATION, "Cannot create file.");
        else
            OpenedDocument();
        break;
    case CMD_OPEN:
        if (!CloseOpenDocument())
            break;
        // The old document is already gone here, so cancelling the Open dialog leaves the window
        // empty; the menu has to show that beforehand.
        UpdateContactMenuState();
        if (!ChooseContactFileToOpen(doc->path))
            break;
        if (!LoadContactFile(doc))
            ShowMessage(window, MB_ICONEXCLAMATION, "Error opening specified file.");
        else
            OpenedDocument();
        break;
    case CMD_CLOSE:
        // CloseOpenDocument also answers 1 when nothing is open, hence the separate test for a
        // form.
        if (g_FormWindow && CloseOpenDocument())
            SetWindowTextA(window, CONTACT_PROGRAM_TITLE);
        UpdateContactMenuState();
        break;
    case CMD_SAVE: SaveCommand(0); break;
    case CMD_SAVE_AS: SaveCommand(1); break;
    case CMD_PRINT:
        if (g_FormWindow) {
            StoreContactRecord(g_FormWindow, g_CurrentRecord);
            PrintContacts(doc);
        }
        break;
    case CMD_PRINTER_SETUP: ContactPrinterSetup(); break;
    case CMD_EXIT:
        if (g_FormOpen && !CloseOpenDocument())
            break;
        ShutdownContactProgram();
        PostQuitMessage(0);
        break;
    case CMD_UNDO:
    case CMD_CUT:
    case CMD_COPY:
    case CMD_PASTE:
        EditCommand(command);
        break;
    case CMD_FIND:
        if (g_FormWindow) {
            StoreContactRecord(g_FormWindow, g_CurrentRecord);
            RunContactFindDialog();
            UpdateContactMenuState();
        }
        break;
    case CMD_CONTACT_NEW:
    case CMD_CONTACT_DELETE:
    case CMD_CONTACT_DUPLICATE:
    case CMD_CONTACT_NEXT:
    case CMD_CONTACT_PREVIOUS:
        if (g_FormWindow) {
            // The table is indexed by distance from CMD_CONTACT_NEW, so the five menu ids must be
            // consecutive and in this order: New, Delete, Duplicate, Next, Previous.
            static const int formCommands[] = {IDC_FORM_NEW, IDC_FORM_DELETE, IDC_FORM_DUPLICATE,
                                               IDC_FORM_NEXT, IDC_FORM_PREVIOUS};
            SendMessageA(g_FormWindow, WM_COMMAND, formCommands[command - CMD_CONTACT_NEW], 0);
        }
        break;
    case CMD_GO_RESUME:
    case CMD_GO_LETTERS:
    case CMD_GO_WORDPAD:
        // The command id picks the row in GoRows, so a new program needs both a row there and a
        // case here.
        StartOrActivateProgram(FindProgramRow(GoRows, sizeof GoRows / sizeof GoRows[0], command));
        break;
    case CMD_HELP_CONTENTS: ShowHelpTopic(window, g_HelpFilePath, 1); break;
    case CMD_EXPERT_CONTENTS: ShowHelpTopic(window, g_ExpertFilePath, 2); break;
    case CMD_HELP_CONTEXT: ShowHelpTopic(window, g_HelpFilePath, (DWORD)g_HelpContextId); break;
    case CMD_ABOUT:
        ShowContactAbout();
        UpdateContactMenuState();
        break;
    default:
        return 0;
    }
    return 1;
}

// The end of the session: the form is stored and the document closed; Cancel
// or a failed save answers that the session may not end, and nothing changes.
static LRESULT QueryEndSession()
{
    if (g_FormOpen && !CloseOpenDocument()) {
        UpdateContactMenuState();
        return FALSE;
    }
    PostQuitMessage(0);
    return TRUE;
}

LRESULT CALLBACK ContactWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        g_ContactMenu = GetMenu(window);
        DrawMenuBar(window);
        return 0;
    case WM_MOVE:
        // Moves the form back to the client area's top left corner; the zero sizes are ignored
        // because of SWP_NOSIZE.
        if (g_FormWindow && window == g_FrameWindow)
            SetWindowPos(g_FormWindow, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    case WM_SETFOCUS:
        if (g_FormWindow) {
            HWND field = RememberedFieldWindow();
            if (field)
                SetFocus(field);
        }
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // The empty paint marks the area as drawn; without it Windows would keep sending WM_PAINT.
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_CLOSE:
        // Returning 0 without the default handling keeps the window alive when the user cancels
        // the close question.
        ContactCommand(window, CMD_EXIT);
        return 0;
    case WM_QUERYENDSESSION:
        return QueryEndSession();
    case WM_DESTROY:
        PostQuitMessage(0);
        ShutdownContactProgram();
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_BACK)
            SendMessageA(window, WM_COMMAND, CMD_UNDO, 0);
        return 0;
    case WM_ENTERIDLE:
        HelpOnIdleF1(window);
        return 0;
    case WM_COMMAND:
        // The high word is 0 for a menu choice and 1 for an accelerator key. Larger values are
        // control notifications and, like unknown commands, go to the default handling.
        if (HIWORD(wParam) <= 1 && ContactCommand(window, LOWORD(wParam)))
            return 0;
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
