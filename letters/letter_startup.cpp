// Start-up and shut-down of the letter program.
#include "letter_app.h"
#include "letter_document.h"
#include "letter_layout.h"
#include "letter_ids.h"
#include "paragraph_library.h"
#include "startup_shell.h"
#include "screen_metrics.h"
#include "spelling.h"
#include "letter_spelling.h"
#include <string.h>

// LettersMain hands this buffer and its size to RunEditor, and the startup record hands the same
// buffer to the frame creation.
char g_LetterCommandLine[512];
HGLOBAL g_LetterDictionaryHandle;
HGLOBAL g_LetterEditBufferHandle;
void* g_LetterEditBufferBlock;
UINT g_LetterClipboardFormat;
HCURSOR g_LetterPasteCursor;
HBITMAP g_LetterAboutPicture;
// Makes a second call of ShutdownLetterProgram return at once.
int g_LetterShutdownDone;

// The first index is 0 for the normal and 1 for the pressed picture, the second is the button. The
// loader fills g_LetterButtonBitmap at the same indexes, so a new button needs a name at the same
// place in both rows.
const char* const g_LetterButtonBitmapNames[2][LETTER_TOOLBAR_BUTTONS] = {
    {"BUT1X", "BUT1A", "BUT1B", "BUT1C", "BUT1D", "BUT1E", "BUT1F", "BUT1G", "BUT1H", "BUT1J",
     "BUT1K", "QBUT1A", "QBUT2A", "BUT1Q", "BUT1R", "QBUT3A", "BUT1T", "BUT1U", "BUT1V"},
    {"BUT2X", "BUT2A", "BUT2B", "BUT2C", "BUT2D", "BUT2E", "BUT2F", "BUT2G", "BUT2H", "BUT2J",
     "BUT2K", "QBUT1B", "QBUT2B", "BUT2Q", "BUT2R", "QBUT3B", "BUT2T", "BUT2U", "BUT2V"},
};

static const char NoMoreFiles[] = "No more files can be opened.";

int RegisterLetterWindowClasses(HINSTANCE instance)
{
    const WindowClassRow rows[3] = {
        {"BRFRAME", LetterFrameWndProc, MAKEINTRESOURCEA(2), WHITE_BRUSH, "vuzoradivar"},
        {"BRCHILD", LetterViewWndProc, "letter", LTGRAY_BRUSH, NULL},
        {"BRICON", LetterToolbarWndProc, "letter", LTGRAY_BRUSH, NULL},
    };
    return RegisterWindowClassRows(instance, rows, 3);
}

// Returns 0 as soon as the dictionary block, the spelling engine, the edit buffer or the paragraph
// library fails. Pictures are not tested, so a missing one does not stop the start.
int InitLetterResources()
{
    g_HelpContextId = 1;
    CopyText(g_CaptionBuffer, "Quillon Letters", sizeof g_CaptionBuffer);

    g_CustomDictionaryText = (char*)TakeLockedBlock(&g_LetterDictionaryHandle, kCustomDictionarySize);
    if (!g_CustomDictionaryText)
        return 0;
    // Cleared so that the dictionary starts as an empty string. The buffer and the file name are
    // both in place before StartSpelling runs.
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
            g_LetterButtonBitmap[pressed][b] = LoadStoredPicture(g_LetterButtonBitmapNames[pressed][b]);
    g_LetterAboutPicture = LoadStoredPicture("Aboutpic");

    InitScreenMetrics();

    if (!LoadParagraphLibrary())
        return 0;

    EmptyTheClipboard(NULL);
    return 1;
}

// Makes the first letter, of the kind chosen at start; 0 ends the program.
static int CreateFirstLetter(i16 kind)
{
    // A full table skips the search and gives -1, so both ways of having no room end in the same
    // message.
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
    // The letter is made active only after it was created, so a failure above leaves the active
    // document unchanged.
    ActivateLetter(slot);
    RenderLetter(doc, 0);
    return 1;
}

// LoadLetterFile is given nothing but the slot, so the caller must have put the file's path there
// first. A failed load activates nothing.
static int OpenLetterAt(int slot)
{
    if (!LoadLetterFile(LetterDocumentAt(slot)))
        return 0;
    ActivateLetter(slot);
    return 1;
}

static i16 AskFirstLetter()
{
    // The help topic is switched for the time of the dialog and then set back to 1, the value
    // InitLetterResources gave it.
    g_HelpContextId = 3;
    g_ExpertContextId = 35;
    i16 choice = RunNewLetterDialog(1);
    g_HelpContextId = 1;
    return choice;
}

int CreateLetterMainWindow(HINSTANCE instance, int showCommand)
{
    // Static because its address is handed on: the record and its callbacks stay valid however
    // long the frame code keeps them.
    static const EditorStartup startup = {
        "BRFRAME", "Quillon Letters", InitLetterResources, UpdateLetterMenuState, g_LetterCommandLine,
        OpenLetterAt, AskFirstLetter, CreateFirstLetter, CMD_OPEN};
    return CreateEditorFrame(&startup, instance, showCommand);
}

void ShutdownLetterProgram()
{
    if (g_LetterShutdownDone)
        return;
    // Set before anything is released, so that a call arriving during the shutdown also returns.
    g_LetterShutdownDone = 1;
    FreeParagraphLibrary();
    ReleaseFrameServices();
    FreeLockedBlock(&g_LetterEditBufferHandle);
    g_LetterEditBufferBlock = 0;
    // The two rows lie one after the other, so they are passed as one run of 2 * 19 = 38 bitmaps.
    DeleteBitmaps(g_LetterButtonBitmap[0], 2 * LETTER_TOOLBAR_BUTTONS);
    if (g_LetterAboutPicture)
        DeleteObject(g_LetterAboutPicture);
    g_LetterAboutPicture = 0;
    if (g_LetterPasteCursor)
        DestroyCursor(g_LetterPasteCursor);
    g_LetterPasteCursor = 0;
    EmptyTheClipboard(g_FrameWindow);
    // Must come before the dictionary block is freed: it writes the custom dictionary out when a
    // word was added, and that text lives in the block.
    CloseLetterSpelling();
    FreeLockedBlock(&g_LetterDictionaryHandle);
    g_CustomDictionaryText = 0;
}

int LettersMain(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int showCommand)
{
    static const EditorProgram program = {
        "ql", g_LetterCommandLine, sizeof g_LetterCommandLine, RegisterLetterWindowClasses, CreateLetterMainWindow,
        CMD_GO_WORDPAD, {&LetterDialogOpen, &LetterDialogWindow}};
    return RunEditor(&program, instance, previous, commandLine, showCommand);
}
