// Start-up and shut-down of the letter program.
#include "letter_app.h"
#include "letter_document.h"
#include "letter_layout.h"
#include "letter_ids.h"
#include "paragraph_library.h"
#include "frame_shell.h"
#include "screen_metrics.h"
#include "spelling.h"
#include "letter_spelling.h"
#include <string.h>

char g_LetterCommandLine[512];
HGLOBAL g_LetterDictionaryHandle;
HGLOBAL g_LetterEditBufferHandle;
void* g_LetterEditBufferBlock;
UINT g_LetterClipboardFormat;
HCURSOR g_LetterPasteCursor;
HBITMAP g_LetterAboutPicture;
int g_LetterShutdownDone;

const char* const g_LetterButtonBitmapNames[2][LETTER_TOOLBAR_BUTTONS] = {
    {"BUT1X", "BUT1A", "BUT1B", "BUT1C", "BUT1D", "BUT1E", "BUT1F", "BUT1G", "BUT1H", "BUT1J",
     "BUT1K", "QBUT1A", "QBUT2A", "BUT1Q", "BUT1R", "QBUT3A", "BUT1T", "BUT1U", "BUT1V"},
    {"BUT2X", "BUT2A", "BUT2B", "BUT2C", "BUT2D", "BUT2E", "BUT2F", "BUT2G", "BUT2H", "BUT2J",
     "BUT2K", "QBUT1B", "QBUT2B", "BUT2Q", "BUT2R", "QBUT3B", "BUT2T", "BUT2U", "BUT2V"},
};

static const char NoMoreFiles[] = "No more files can be opened.";

int RegisterLetterWindowClasses(HINSTANCE instance)
{
    struct ClassRow {
        const char* name;
        WNDPROC procedure;
        LPCSTR icon;
        int brush;
        const char* menu;
    };
    const ClassRow rows[3] = {
        {"BRFRAME", LetterFrameWndProc, MAKEINTRESOURCEA(2), WHITE_BRUSH, "vuzoradivar"},
        {"BRCHILD", LetterViewWndProc, "letter", LTGRAY_BRUSH, NULL},
        {"BRICON", LetterToolbarWndProc, "letter", LTGRAY_BRUSH, NULL},
    };
    for (int i = 0; i < 3; i++) {
        WNDCLASSA wc;
        memset(&wc, 0, sizeof wc);
        wc.lpfnWndProc = rows[i].procedure;
        wc.hInstance = instance;
        wc.hIcon = LoadIconA(instance, rows[i].icon);
        wc.hbrBackground = (HBRUSH)GetStockObject(rows[i].brush);
        wc.lpszMenuName = rows[i].menu;
        wc.lpszClassName = rows[i].name;
        if (!RegisterClassA(&wc))
            return 0;
    }
    return 1;
}

// A bitmap resource kept as it is stored (no round trip to the display).
static HBITMAP LoadPicture(const char* name)
{
    return (HBITMAP)LoadImageA(g_Instance, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
}

// A moveable block of `size` bytes, locked; 0 when either step fails.
static void* TakeLockedBlock(HGLOBAL* handle, u32 size)
{
    *handle = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!*handle)
        return 0;
    return GlobalLock(*handle);
}

static void FreeLockedBlock(HGLOBAL* handle)
{
    if (*handle) {
        GlobalUnlock(*handle);
        GlobalFree(*handle);
    }
    *handle = 0;
}

static void EmptyTheClipboard(HWND owner)
{
    if (OpenClipboard(owner)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

int InitLetterResources()
{
    g_HelpContextId = 1;
    CopyText(g_CaptionBuffer, "Quillon Letters", sizeof g_CaptionBuffer);

    g_CustomDictionaryText = (char*)TakeLockedBlock(&g_LetterDictionaryHandle, kCustomDictionarySize);
    if (!g_CustomDictionaryText)
        return 0;
    memset(g_CustomDictionaryText, 0, kCustomDictionarySize);
    g_CustomDictionaryName = "qcustom.dic";
    if (!StartSpelling())
        return 0;

    g_LetterClipboardFormat = RegisterClipboardFormatA("VERURUDIREDED");
    g_LetterPasteCursor = LoadCursorA(g_Instance, MAKEINTRESOURCEA(14967));

    g_LetterEditBufferBlock = TakeLockedBlock(&g_LetterEditBufferHandle, LETTER_EDIT_BUFFER_SIZE);
    if (!g_LetterEditBufferBlock)
        return 0;

    ClearDocumentTable();

    for (int pressed = 0; pressed < 2; pressed++)
        for (int b = 0; b < LETTER_TOOLBAR_BUTTONS; b++)
            g_LetterButtonBitmap[pressed][b] = LoadPicture(g_LetterButtonBitmapNames[pressed][b]);
    g_LetterAboutPicture = LoadPicture("Aboutpic");

    InitScreenMetrics();

    if (!LoadParagraphLibrary())
        return 0;

    EmptyTheClipboard(NULL);
    return 1;
}

// Makes the first letter, of the kind chosen at start; 0 ends the program.
static int CreateFirstLetter(i16 kind)
{
    int slot = g_DocumentTable.count >= DOCUMENT_SLOTS ? -1 : FindFreeDocumentSlot();
    if (slot < 0) {
        ShowMessage(g_FrameWindow, MB_ICONEXCLAMATION, NoMoreFiles);
        return 0;
    }
    LetterDocument* doc = LetterDocumentAt(slot);
    CopyText(doc->path, "Letter1.brl", sizeof doc->path);
    CopyText(doc->title, "Letter1.brl", sizeof doc->title);
    if (!NewLetterDocument(kind, doc)) {
        ShowMessage(g_FrameWindow, MB_ICONEXCLAMATION, NoMoreFiles);
        return 0;
    }
    ActivateLetter(slot);
    RenderLetter(doc, 0);
    return 1;
}

int CreateLetterMainWindow(HINSTANCE instance, int showCommand)
{
    g_Instance = instance;
    int screenWidth = (i16)GetSystemMetrics(SM_CXSCREEN);
    int screenHeight = (i16)GetSystemMetrics(SM_CYSCREEN);
    if (!InitLetterResources())
        return 0;

    HWND frame = CreateWindowExA(0, "BRFRAME", "Quillon Letters", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                 screenWidth / 2 - 320, screenHeight / 2 - 240, 640, 480, NULL, NULL,
                                 instance, NULL);
    if (!frame)
        return 0;
    g_FrameWindow = frame;
    ProbeMail();
    UpdateLetterMenuState();

    ShowWindow(frame, screenWidth <= 640 ? SW_SHOWMAXIMIZED : showCommand);
    UpdateWindow(frame);

    int slot = FindFreeDocumentSlot();
    if (slot >= 0 && g_LetterCommandLine[0]) {
        LetterDocument* doc = LetterDocumentAt(slot);
        CopyText(doc->path, g_LetterCommandLine, sizeof doc->path);
        if (LoadLetterFile(doc)) {
            ActivateLetter(slot);
            return 1;
        }
    }

    g_HelpContextId = 3;
    g_ExpertContextId = 35;
    i16 choice = RunNewLetterDialog(1);
    g_HelpContextId = 1;
    if (choice == -1) {
        SendMessageA(frame, WM_COMMAND, CMD_OPEN, 0);
        return 1;
    }
    if (choice == 0)
        return 1;
    return CreateFirstLetter(choice);
}

void ShutdownLetterProgram()
{
    if (g_LetterShutdownDone)
        return;
    g_LetterShutdownDone = 1;
    FreeParagraphLibrary();
    WinHelpA(g_FrameWindow, g_HelpFilePath, HELP_QUIT, 0);
    WinHelpA(g_FrameWindow, g_ExpertFilePath, HELP_QUIT, 0);
    if (g_MailLibrary)
        FreeLibrary(g_MailLibrary);
    g_MailLibrary = 0;
    Disable3dControls(g_Ctl3dLibrary, g_Instance);
    g_Ctl3dLibrary = 0;
    FreeLockedBlock(&g_LetterEditBufferHandle);
    g_LetterEditBufferBlock = 0;
    for (int pressed = 0; pressed < 2; pressed++)
        for (int b = 0; b < LETTER_TOOLBAR_BUTTONS; b++) {
            if (g_LetterButtonBitmap[pressed][b])
                DeleteObject(g_LetterButtonBitmap[pressed][b]);
            g_LetterButtonBitmap[pressed][b] = 0;
        }
    if (g_LetterAboutPicture)
        DeleteObject(g_LetterAboutPicture);
    g_LetterAboutPicture = 0;
    if (g_LetterPasteCursor)
        DestroyCursor(g_LetterPasteCursor);
    g_LetterPasteCursor = 0;
    EmptyTheClipboard(g_FrameWindow);
    CloseLetterSpelling();
    FreeLockedBlock(&g_LetterDictionaryHandle);
    g_CustomDictionaryText = 0;
}

int LettersMain(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int showCommand)
{
    g_Instance = instance;
    DecideWindowsNT();
    SetProgramFolder(instance);
    BuildExportFilter();
    BuildHelpFileSet("ql", !g_WindowsNT);
    CdHelpScan("ql", !g_WindowsNT);
    if (g_WindowsNT)
        g_Ctl3dLibrary = Enable3dControls(instance);
    CopyText(g_LetterCommandLine, commandLine ? commandLine : "", sizeof g_LetterCommandLine);

    if (!previous && !RegisterLetterWindowClasses(instance))
        return 0;
    if (!CreateLetterMainWindow(instance, showCommand))
        return 0;
    if (g_WindowsNT)
        ModifyMenuA(GetMenu(g_FrameWindow), CMD_GO_WORDPAD, MF_BYCOMMAND | MF_STRING, CMD_GO_WORDPAD, "&Write");

    HACCEL accelerators = LoadAcceleratorsA(instance, "acc");
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        if (TranslateAcceleratorA(g_FrameWindow, accelerators, &msg))
            continue;
        if (LetterDialogOpen && IsDialogMessageA(LetterDialogWindow, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    ActivateLauncher();
    return (int)msg.wParam;
}
