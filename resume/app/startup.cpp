// Start-up and shut-down of the resume program.
#include "frame.h"
#include "document_table.h"
#include "screen_metrics.h"
#include "resume_file.h"
#include "page_view.h"
#include "spelling.h"
#include "resource_ids.h"
#include <stdio.h>
#include <string.h>

int RegisterWindowClasses(HINSTANCE instance)
{
    struct ClassRow {
        const char* name;
        WNDPROC procedure;
        LPCSTR icon;
        int brush;
        const char* menu;
    };
    const ClassRow rows[3] = {
        {"RBFRAME", MAINWNDPROC, MAKEINTRESOURCEA(IDI_FRAME), WHITE_BRUSH, "resumemenu"},
        {"BRCHILD", MDIWNDPROC, "resume2", LTGRAY_BRUSH, NULL},
        {"BRICON", ICONWNDPROC, "resume2", LTGRAY_BRUSH, NULL},
    };
    for (int i = 0; i < 3; i++) {
        WNDCLASSA wc;
        memset(&wc, 0, sizeof wc);
        wc.style = 0;
        wc.lpfnWndProc = rows[i].procedure;
        wc.hInstance = instance;
        wc.hIcon = LoadIconA(instance, rows[i].icon);
        wc.hCursor = NULL;
        wc.hbrBackground = (HBRUSH)GetStockObject(rows[i].brush);
        wc.lpszMenuName = rows[i].menu;
        wc.lpszClassName = rows[i].name;
        if (!RegisterClassA(&wc))
            return 0;
    }
    return 1;
}

// A bitmap resource kept as it is stored: turning it into a bitmap of the
// screen's format on loading costs a round trip to the display every time.
static HBITMAP LoadPicture(const char* name)
{
    return (HBITMAP)LoadImageA(g_Instance, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
}

int InitApplicationResources()
{
    g_HelpContextId = 5;
    CopyText(g_CaptionBuffer, "The Brivant Resume", sizeof g_CaptionBuffer);

    g_CustomDictionaryHandle = GlobalAlloc(GMEM_MOVEABLE, kCustomDictionarySize);
    if (!g_CustomDictionaryHandle)
        return 0;
    g_CustomDictionaryText = (char*)GlobalLock(g_CustomDictionaryHandle);
    if (!g_CustomDictionaryText)
        return 0;
    memset(g_CustomDictionaryText, 0, kCustomDictionarySize);

    if (!StartSpelling())
        return 0;

    g_ClipboardFormat = RegisterClipboardFormatA("VERURUDIREDED");
    g_PasteCursor = LoadCursorA(g_Instance, MAKEINTRESOURCEA(IDC_PASTE_CURSOR));

    g_EditBufferHandle = GlobalAlloc(GMEM_MOVEABLE, EDIT_BUFFER_SIZE);
    if (!g_EditBufferHandle)
        return 0;
    g_EditBufferBlock = GlobalLock(g_EditBufferHandle);
    if (!g_EditBufferBlock)
        return 0;

    ClearDocumentTable();

    for (int pressed = 0; pressed < 2; pressed++)
        for (int b = 0; b < TOOLBAR_BUTTONS; b++) {
            char name[8];
            snprintf(name, sizeof name, "BUT%d%c", pressed + 1, b == 0 ? 'X' : 'A' + b - 1);
            g_ButtonBitmap[pressed][b] = LoadPicture(name);
        }
    g_AboutPicture = LoadPicture("Aboutpic");

    InitScreenMetrics();

    if (OpenClipboard(NULL)) {
        EmptyClipboard();
        CloseClipboard();
    }
    return 1;
}

// Makes the start-up document: a new resume of the chosen type.
static int CreateStartupDocument(i16 type)
{
    int slot = TakeFreeDocumentSlot();
    if (slot < 0)
        return 0;
    ResumeDocument* doc = ResumeDocumentAt(slot);
    CopyText(doc->path, "Resume1.brr", sizeof doc->path);
    CopyText(doc->title, "Resume1.brr", sizeof doc->title);
    return StartNewDocument(slot, type);
}

int CreateMainWindow(HINSTANCE instance, int showCommand)
{
    int screenWidth = (i16)GetSystemMetrics(SM_CXSCREEN);
    int screenHeight = (i16)GetSystemMetrics(SM_CYSCREEN);
    if (!InitApplicationResources())
        return 0;

    HWND frame = CreateWindowExA(0, "RBFRAME", "Profolio", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                 screenWidth / 2 - 320, screenHeight / 2 - 240, 640, 480, NULL, NULL,
                                 instance, NULL);
    if (!frame)
        return 0;
    ProbeMail();
    g_FrameWindow = frame;

    ShowWindow(frame, screenWidth <= 640 ? SW_SHOWMAXIMIZED : showCommand);
    UpdateWindow(frame);

    int slot = FindFreeDocumentSlot();
    if (slot >= 0 && g_CommandLineCopy[0]) {
        ResumeDocument* doc = ResumeDocumentAt(slot);
        CopyText(doc->path, g_CommandLineCopy, sizeof doc->path);
        if (LoadResumeFile(doc, 0)) {
            ActivateNewDocument(slot);
            return 1;
        }
    }

    i16 choice = AskResumeType(1, 3, 4);
    if (choice == -1) {
        SendMessageA(frame, WM_COMMAND, CMD_OPEN, 0);
        return 1;
    }
    if (choice == 0)
        return 1;
    return CreateStartupDocument(choice);
}

static void FreeLockedBlock(HGLOBAL* handle)
{
    if (*handle) {
        GlobalUnlock(*handle);
        GlobalFree(*handle);
    }
    *handle = 0;
}

void ShutdownApplication()
{
    if (g_ShutdownDone)
        return;
    g_ShutdownDone = 1;
    WinHelpA(g_FrameWindow, g_HelpFilePath, HELP_QUIT, 0);
    WinHelpA(g_FrameWindow, g_ExpertFilePath, HELP_QUIT, 0);
    if (g_MailLibrary)
        FreeLibrary(g_MailLibrary);
    g_MailLibrary = 0;
    Disable3dControls(g_Ctl3dLibrary, g_Instance);
    g_Ctl3dLibrary = 0;
    FreeLockedBlock(&g_EditBufferHandle);
    g_EditBufferBlock = 0;
    for (int pressed = 0; pressed < 2; pressed++)
        for (int b = 0; b < TOOLBAR_BUTTONS; b++) {
            if (g_ButtonBitmap[pressed][b])
                DeleteObject(g_ButtonBitmap[pressed][b]);
            g_ButtonBitmap[pressed][b] = 0;
        }
    if (g_AboutPicture)
        DeleteObject(g_AboutPicture);
    g_AboutPicture = 0;
    if (g_PasteCursor)
        DestroyCursor(g_PasteCursor);
    g_PasteCursor = 0;
    if (OpenClipboard(g_FrameWindow)) {
        EmptyClipboard();
        CloseClipboard();
    }
    ShutdownSpelling();
    FreeLockedBlock(&g_CustomDictionaryHandle);
    g_CustomDictionaryText = 0;
    BringLauncherToTop();
}

int ResumeMain(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int showCommand)
{
    g_Instance = instance;
    if (BringRunningInstanceForward("RBFRAME"))
        return 1;
    DecideWindowsNT();
    SetProgramFolder(instance);
    BuildExportFilter();
    CopyText(g_HallOfFameSuffix, "\\fame\\", sizeof g_HallOfFameSuffix);
    BuildHelpFileSet("pf", !g_WindowsNT);
    CdHelpScan("pf", !g_WindowsNT);
    if (g_WindowsNT)
        g_Ctl3dLibrary = Enable3dControls(instance);
    CopyText(g_CommandLineCopy, commandLine ? commandLine : "", sizeof g_CommandLineCopy);

    if (!previous && !RegisterWindowClasses(instance))
        return 0;
    if (!CreateMainWindow(instance, showCommand))
        return 0;
    if (g_WindowsNT)
        ModifyMenuA(GetMenu(g_FrameWindow), CMD_GO_WORDPAD, MF_BYCOMMAND | MF_STRING, CMD_GO_WORDPAD, "&Write");

    HACCEL accelerators = LoadAcceleratorsA(instance, "acc");
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        if (TranslateAcceleratorA(g_FrameWindow, accelerators, &msg))
            continue;
        if (SectionDialogOpen && IsDialogMessageA(SectionDialogWindow, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    ActivateLauncher();
    return (int)msg.wParam;
}
