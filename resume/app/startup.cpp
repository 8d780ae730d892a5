// Start-up and shut-down of the resume program.
#include "frame.h"
#include "startup_shell.h"
#include "screen_metrics.h"
#include "resume_file.h"
#include "page_view.h"
#include "spelling.h"
#include "resource_ids.h"
#include <stdio.h>
#include <string.h>

// Start-up runs through two static tables of callbacks. ResumeMain gives RunEditor one that names
// class registration and CreateMainWindow, which in turn gives CreateEditorFrame one with the
// resource loader and the ways to open or create a first document. The callbacks report failure as
// 0. ShutdownApplication gives back what InitApplicationResources took and clears those globals.
int RegisterWindowClasses(HINSTANCE instance)
{
    const WindowClassRow rows[3] = {
        {"RBFRAME", MAINWNDPROC, MAKEINTRESOURCEA(IDI_FRAME), WHITE_BRUSH, "resumemenu"},
        {"BRCHILD", MDIWNDPROC, "resume2", LTGRAY_BRUSH, NULL},
        {"BRICON", ICONWNDPROC, "resume2", LTGRAY_BRUSH, NULL},
    };
    return RegisterWindowClassRows(instance, rows, 3);
}

int InitApplicationResources()
{
    g_HelpContextId = 5;
    CopyText(g_CaptionBuffer, "The Brivant Resume", sizeof g_CaptionBuffer);

    // Taken before StartSpelling and freed after ShutdownSpelling, so the text block exists for as
    // long as the spelling service runs.
    g_CustomDictionaryText = (char*)TakeLockedBlock(&g_CustomDictionaryHandle, kCustomDictionarySize);
    if (!g_CustomDictionaryText)
        return 0;
    memset(g_CustomDictionaryText, 0, kCustomDictionarySize);

    if (!StartSpelling())
        return 0;

    // Windows returns the same id to every program that registers this name, so two programs can
    // exchange the private format.
    g_ClipboardFormat = RegisterClipboardFormatA("VERURUDIREDED");
    g_PasteCursor = LoadCursorA(g_Instance, MAKEINTRESOURCEA(IDC_PASTE_CURSOR));

    g_EditBufferBlock = TakeLockedBlock(&g_EditBufferHandle, EDIT_BUFFER_SIZE);
    if (!g_EditBufferBlock)
        return 0;

    ClearDocumentTable();

    for (int pressed = 0; pressed < 2; pressed++)
        for (int b = 0; b < TOOLBAR_BUTTONS; b++) {
            char name[8];
            // The first digit is the button state and the letter its position: pressed 0 with b 0
            // gives BUT1X, pressed 1 with b 3 gives BUT2C.
            snprintf(name, sizeof name, "BUT%d%c", pressed + 1, b == 0 ? 'X' : 'A' + b - 1);
            g_ButtonBitmap[pressed][b] = LoadStoredPicture(name);
        }
    g_AboutPicture = LoadStoredPicture("Aboutpic");

    InitScreenMetrics();

    EmptyTheClipboard(NULL);
    return 1;
}

// Makes the start-up document: a new resume of the chosen type.
static int CreateStartupDocument(i16 type)
{
    int slot = TakeFreeDocumentSlot();
    if (slot < 0)
        return 0;
    ResumeDocument* doc = ResumeDocumentAt(slot);
    // Path and title go into the record first, because StartNewDocument is handed just the slot
    // and the type.
    CopyText(doc->path, "Resume1.brr", sizeof doc->path);
    CopyText(doc->title, "Resume1.brr", sizeof doc->title);
    return StartNewDocument(slot, type);
}

static int OpenResumeAt(int slot)
{
    // Loading comes before activation, so a file that fails to load never becomes the active
    // document.
    if (!LoadResumeFile(ResumeDocumentAt(slot), 0))
        return 0;
    ActivateNewDocument(slot);
    return 1;
}

static i16 AskFirstResume() { return AskResumeType(1, 3, 4); }

int CreateMainWindow(HINSTANCE instance, int showCommand)
{
    static const EditorStartup startup = {
        "RBFRAME", "Profolio", InitApplicationResources, NULL, g_CommandLineCopy,
        OpenResumeAt, AskFirstResume, CreateStartupDocument, CMD_OPEN};
    return CreateEditorFrame(&startup, instance, showCommand);
}

void ShutdownApplication()
{
    // The flag is set before anything is released, so a second or nested call returns at once.
    if (g_ShutdownDone)
        return;
    g_ShutdownDone = 1;
    ReleaseFrameServices();
    FreeLockedBlock(&g_EditBufferHandle);
    g_EditBufferBlock = 0;
    // Both rows of the table, normal and pressed, lie one after the other and are passed as one
    // flat array.
    DeleteBitmaps(g_ButtonBitmap[0], 2 * TOOLBAR_BUTTONS);
    // Still null if InitApplicationResources returned early, hence the test.
    if (g_AboutPicture)
        DeleteObject(g_AboutPicture);
    g_AboutPicture = 0;
    if (g_PasteCursor)
        DestroyCursor(g_PasteCursor);
    g_PasteCursor = 0;
    EmptyTheClipboard(g_FrameWindow);
    ShutdownSpelling();
    FreeLockedBlock(&g_CustomDictionaryHandle);
    g_CustomDictionaryText = 0;
    BringLauncherToTop();
}

int ResumeMain(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int showCommand)
{
    // Set first because InitApplicationResources loads the paste cursor from this instance.
    g_Instance = instance;
    if (BringRunningInstanceForward("RBFRAME"))
        return 1;
    CopyText(g_HallOfFameSuffix, "\\fame\\", sizeof g_HallOfFameSuffix);
    static const EditorProgram program = {
        "pf", g_CommandLineCopy, sizeof g_CommandLineCopy, RegisterWindowClasses, CreateMainWindow,
        CMD_GO_WORDPAD, {&SectionDialogOpen, &SectionDialogWindow}};
    return RunEditor(&program, instance, previous, commandLine, showCommand);
}
