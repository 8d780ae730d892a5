/*
 * Carries an editor from process entry to exit, with the program's own parts supplied as
 * callbacks. RunEditor fills the shared globals, calls registerClasses and createFrame, then pumps
 * messages until WM_QUIT. CreateEditorFrame sets g_FrameWindow, which the message loop and
 * ReleaseFrameServices read later. The small helpers own bitmaps and global memory through handles
 * that are zeroed on release.
 */
#include "startup_shell.h"
#include <string.h>

int RegisterWindowClassRows(HINSTANCE instance, const WindowClassRow* rows, int count)
{
    for (int i = 0; i < count; i++) {
        WNDCLASSA wc;
        // Fields not set below stay zero, among them the cursor, so Windows sets none for these
        // classes.
        memset(&wc, 0, sizeof wc);
        wc.lpfnWndProc = rows[i].procedure;
        wc.hInstance = instance;
        wc.hIcon = LoadIconA(instance, rows[i].icon);
        wc.hbrBackground = (HBRUSH)GetStockObject(rows[i].brush);
        wc.lpszMenuName = rows[i].menu;
        wc.lpszClassName = rows[i].name;
        // Rows registered before a failing one stay registered.
        if (!RegisterClassA(&wc))
            return 0;
    }
    return 1;
}

HBITMAP LoadStoredPicture(const char* name)
{
    // Zero sizes without LR_DEFAULTSIZE keep the picture's own width and height.
    return (HBITMAP)LoadImageA(g_Instance, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
}

void* TakeLockedBlock(HGLOBAL* handle, u32 size)
{
    *handle = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!*handle)
        return 0;
    // If locking fails the result is 0 but *handle still owns the block, so the caller must still
    // free it. The bytes are not cleared.
    return GlobalLock(*handle);
}

void FreeLockedBlock(HGLOBAL* handle)
{
    // A zero handle is skipped, so a second call does nothing.
    if (*handle) {
        GlobalUnlock(*handle);
        GlobalFree(*handle);
    }
    *handle = 0;
}

void EmptyTheClipboard(HWND owner)
{
    if (OpenClipboard(owner)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

void DeleteBitmaps(HBITMAP* bitmaps, int count)
{
    for (int i = 0; i < count; i++) {
        if (bitmaps[i])
            DeleteObject(bitmaps[i]);
        bitmaps[i] = 0;
    }
}

void ReleaseFrameServices()
{
    WinHelpA(g_FrameWindow, g_HelpFilePath, HELP_QUIT, 0);
    WinHelpA(g_FrameWindow, g_ExpertFilePath, HELP_QUIT, 0);
    if (g_MailLibrary)
        FreeLibrary(g_MailLibrary);
    g_MailLibrary = 0;
    Disable3dControls(g_Ctl3dLibrary, g_Instance);
    g_Ctl3dLibrary = 0;
}

int CreateEditorFrame(const EditorStartup* startup, HINSTANCE instance, int showCommand)
{
    g_Instance = instance;
    int screenWidth = (i16)GetSystemMetrics(SM_CXSCREEN);
    int screenHeight = (i16)GetSystemMetrics(SM_CYSCREEN);
    if (!startup->initResources())
        return 0;

    // On a 1024 by 768 screen the corner is 1024/2 - 320 = 192, 768/2 - 240 = 144.
    HWND frame = CreateWindowExA(0, startup->frameClass, startup->frameTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                 screenWidth / 2 - 320, screenHeight / 2 - 240, 640, 480, NULL, NULL, instance,
                                 NULL);
    if (!frame)
        return 0;
    g_FrameWindow = frame;
    ProbeMail();
    if (startup->updateMenus)
        startup->updateMenus();

    ShowWindow(frame, screenWidth <= 640 ? SW_SHOWMAXIMIZED : showCommand);
    UpdateWindow(frame);

    int slot = FindFreeDocumentSlot();
    // With no free slot, no name or a failed open, control falls through to the start dialog.
    if (slot >= 0 && startup->commandLine[0]) {
        DocumentSlot* doc = &g_DocumentTable.slot[slot];
        CopyText(doc->path, startup->commandLine, sizeof doc->path);
        if (startup->openDocument(slot))
            return 1;
    }

    i16 choice = startup->askFirstDocument();
    if (choice == -1) {
        // The command is sent, not posted, and its result is ignored: the program goes on even if
        // no document was opened.
        SendMessageA(frame, WM_COMMAND, startup->openCommand, 0);
        return 1;
    }
    if (choice == 0)
        return 1;
    return startup->createFirstDocument(choice);
}

// Accelerators first, then the keys of an open section dialog.
static int RunMessageLoop(HINSTANCE instance, SectionDialogState dialog)
{
    HACCEL accelerators = LoadAcceleratorsA(instance, "acc");
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0)) {
        if (TranslateAcceleratorA(g_FrameWindow, accelerators, &msg))
            continue;
        // The state is reached through pointers and read afresh for each message, so a dialog
        // opened after the loop began is noticed.
        if (*dialog.open && IsDialogMessageA(*dialog.window, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return (int)msg.wParam;
}

int RunEditor(const EditorProgram* program, HINSTANCE instance, HINSTANCE previous, const char* commandLine,
              int showCommand)
{
    g_Instance = instance;
    DecideWindowsNT();
    SetProgramFolder(instance);
    BuildExportFilter();
    BuildHelpFileSet(program->helpCode, !g_WindowsNT);
    CdHelpScan(program->helpCode, !g_WindowsNT);
    if (g_WindowsNT)
        g_Ctl3dLibrary = Enable3dControls(instance);
    // Copied before createFrame runs, so the frame's start-up can read it; a null command line
    // becomes empty.
    CopyText(program->commandLine, commandLine ? commandLine : "", program->commandLineSize);

    // Win32 always passes a null previous instance, so there the classes are registered on every
    // start.
    if (!previous && !program->registerClasses(instance))
        return 0;
    if (!program->createFrame(instance, showCommand))
        return 0;
    if (g_WindowsNT) {
        int command = program->wordPadCommand;
        // The command is given twice, to find the item and as its new id, so only the text
        // changes.
        ModifyMenuA(GetMenu(g_FrameWindow), command, MF_BYCOMMAND | MF_STRING, command, "&Write");
    }

    int result = RunMessageLoop(instance, program->dialog);
    ActivateLauncher();
    return result;
}
