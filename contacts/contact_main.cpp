// The contact program's start-up, main window creation and shut-down.
#include "contact_program.h"
#include <string.h>

// Zero at start-up, so its header is null and no document counts as open until a load or a new
// document succeeds.
ContactDocument g_ContactDocument;
HMENU g_ContactMenu;
char g_ContactCommandLine[256];
i16 g_F1Latch;
static int g_ShutdownDone;  // shut-down runs once per run

void KeepContactCommandLine(const char* commandLine)
{
    g_ContactCommandLine[0] = 0;
    // A command line of 256 characters or more is dropped rather than cut, since a shortened path
    // would name another file.
    if (commandLine && strlen(commandLine) < sizeof g_ContactCommandLine)
        CopyText(g_ContactCommandLine, commandLine, sizeof g_ContactCommandLine);
}

SIZE ContactWindowSize(int fullScreenHeight)
{
    SIZE size = {447, 372};
    // Matches this one height exactly; 739 or 741 keeps the smaller size. The size lasts until a
    // form opens, as its WM_INITDIALOG resizes the frame.
    if (fullScreenHeight == 740) {
        size.cx = 570;
        size.cy = 460;
    }
    return size;
}

int RegisterContactWindowClass(HINSTANCE instance)
{
    WNDCLASSA windowClass;
    memset(&windowClass, 0, sizeof windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_BYTEALIGNWINDOW;
    windowClass.lpfnWndProc = ContactWndProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, "huntlog");
    windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    windowClass.lpszMenuName = "DBMENU";
    // CreateContactMainWindow and the check for a running instance use the same name, so the three
    // must change together.
    windowClass.lpszClassName = "JobcontactClass";
    return RegisterClassA(&windowClass) != 0;
}

int InitContactResources()
{
    CopyText(g_CaptionBuffer, CONTACT_PROGRAM_TITLE, sizeof g_CaptionBuffer);
    // What was on the clipboard is discarded at start-up; if it cannot be opened, start-up goes on
    // regardless.
    if (OpenClipboard(NULL)) {
        EmptyClipboard();
        CloseClipboard();
    }
    return 1;
}

// A new document of one empty record, its form and the menu; 0 when the
// blocks cannot be taken.
static int StartNewContactDocument()
{
    ContactDocument* doc = &g_ContactDocument;
    // CloseContactFile knows an unnamed document by how this path begins, and asks for a name
    // before saving it.
    CopyText(doc->path, "untitled.brd", sizeof doc->path);
    CopyText(doc->title, "untitled.brd", sizeof doc->title);
    if (!NewContactFile(doc, g_FrameWindow))
        return 0;
    CreateContactForm(doc);
    UpdateContactMenuState();
    return 1;
}

int CreateContactMainWindow(HINSTANCE instance, int show)
{
    g_Instance = instance;
    SIZE size = ContactWindowSize(GetSystemMetrics(SM_CYFULLSCREEN));
    // Centres the window: on a screen 1024 wide, 512 - 223 puts a window of 447 at x 289.
    int x = GetSystemMetrics(SM_CXSCREEN) / 2 - size.cx / 2;
    int y = GetSystemMetrics(SM_CYSCREEN) / 2 - size.cy / 2;
    HWND window = CreateWindowExA(0, "JobcontactClass", CONTACT_PROGRAM_TITLE,
                                  WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, x, y, size.cx,
                                  size.cy, NULL, NULL, instance, NULL);
    if (!window)
        return 0;
    if (!InitContactResources())
        return 0;
    // Has to be set before the code below, as LoadContactFile and the form both use g_FrameWindow
    // as owner.
    g_FrameWindow = window;
    g_ContactDocument.owner = window;
    ShowWindow(window, show);
    UpdateWindow(window);

    ContactDocument* doc = &g_ContactDocument;
    CopyText(doc->path, g_ContactCommandLine, sizeof doc->path);
    // A file that cannot be loaded is treated like none given: the dialog below then decides what
    // to open.
    if (doc->path[0] && LoadContactFile(doc)) {
        CreateContactForm(doc);
        UpdateContactMenuState();
        return 1;
    }
    switch (RunContactFileNewDialog()) {
    case -1:
        SendMessageA(window, WM_COMMAND, CMD_OPEN, 0);
        break;
    case 1:
        if (!StartNewContactDocument()) {
            ShowMessage(window, MB_ICONEXCLAMATION, "No more files can be opened.");
            return 0;
        }
        break;
    default:
        break;
    }
    return 1;
}

void ShutdownContactProgram()
{
    if (g_ShutdownDone)
        return;
    // Set before the work, so a call made while shut-down is still running returns at once.
    g_ShutdownDone = 1;
    Disable3dControls(g_Ctl3dLibrary, g_Instance);
    g_Ctl3dLibrary = 0;
    WinHelpA(g_FrameWindow, g_HelpFilePath, HELP_QUIT, 0);
    WinHelpA(g_FrameWindow, g_ExpertFilePath, HELP_QUIT, 0);
    if (OpenClipboard(g_FrameWindow)) {
        EmptyClipboard();
        CloseClipboard();
    }
    BringLauncherToTop();
}

int ContactsMain(HINSTANCE instance, HINSTANCE, const char* commandLine, int show)
{
    g_Instance = instance;
    // A second run ends here with 1, before the help files, controls or window class are set up.
    if (BringRunningInstanceForward("JobcontactClass"))
        return 1;
    g_ShutdownDone = 0;
    DecideWindowsNT();
    SetProgramFolder(instance);
    g_HelpContextId = 0;
    BuildHelpFileSet("hg", !g_WindowsNT);
    CdHelpScan("cda", "chg", "dhg", !g_WindowsNT);
    if (g_WindowsNT)
        g_Ctl3dLibrary = Enable3dControls(instance);
    // Must precede CreateContactMainWindow, which takes the path of the first document from the
    // stored copy.
    KeepContactCommandLine(commandLine);
    if (!RegisterContactWindowClass(instance))
        return 0;
    if (!CreateContactMainWindow(instance, show))
        return 0;
    HACCEL accelerators = LoadAcceleratorsA(instance, "ACC");
    // The old id is passed as the new one too, so the item changes its text but not its command.
    if (g_WindowsNT)
        ModifyMenuA(g_ContactMenu, CMD_GO_WORDPAD, MF_BYCOMMAND | MF_STRING, CMD_GO_WORDPAD, "&Write");

    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        // Accelerators go first, then the form's own keys such as Tab; a message that either has
        // used must not be dispatched again.
        if (TranslateAcceleratorA(g_FrameWindow, accelerators, &msg))
            continue;
        if (g_FormOpen && g_FormWindow && IsDialogMessageA(g_FormWindow, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    // The end of the session ends the loop without Exit or the window's
    // destruction; shut-down still runs, once.
    ShutdownContactProgram();
    ActivateLauncher();
    // The loop ended on WM_QUIT, whose wParam is the exit code.
    return (int)msg.wParam;
}
