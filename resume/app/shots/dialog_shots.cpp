// Opens each section dialog, each glossary, each format dialog and each step
// of the wizard on a sample resume and writes an image of it as a BMP file
// into the given folder. Run by tools/dialog-screenshots.
// Usage: dialog_shots OUT_FOLDER
#include "layout_sample.h"
#include "edit_buffer.h"
#include "section_dialogs.h"
#include "glossary.h"
#include "format_dialogs.h"
#include "express_wizard.h"
#include "page_view.h"
#include "resume_document.h"
#include "resource_ids.h"
#include <string>

// Drives the real dialogs one after another and copies each from the screen into a bitmap. A
// section dialog is modeless, so ShootSection opens, captures and cancels it in a straight line. A
// modal dialog blocks its launcher, so a CBT hook notices it and posts to a message-only helper
// window, which captures and closes it from inside the dialog's own loop. The wizard works the
// same way, step by step. Every part relies on the globals and the sample document that main sets
// up first.
static std::string Folder;
// Written counts the bitmaps saved and is also how ShootWizard tells how many steps were shot.
// Missing decides the exit code.
static int Written, Missing;

// Copies the window as the screen shows it into NAME.bmp.
static void Capture(HWND window, const char* name)
{
    // The display maps a new window a moment later; paint it once it shows.
    RedrawWindow(window, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    // Four rounds of 150 ms give the window at least 600 ms, with its messages dispatched and its
    // pending painting forced in each round.
    for (int k = 0; k < 4; k++) {
        Sleep(150);
        MSG msg;
        while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        RedrawWindow(window, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
        GdiFlush();
    }
    RECT r;
    // These are screen coordinates including the frame, which fits the copy from the screen DC. A
    // window from (100, 50) to (500, 350) gives a 400 by 300 image.
    GetWindowRect(window, &r);
    PageImage image;
    if (!CreatePageImage(&image, r.right - r.left, r.bottom - r.top))
        return;
    HDC screen = GetDC(NULL);
    BitBlt(image.dc, 0, 0, image.width, image.height, screen, r.left, r.top, SRCCOPY);
    ReleaseDC(NULL, screen);
    GdiFlush();
    std::string path = Folder + "\\" + name + ".bmp";
    if (WritePageBitmap(&image, path.c_str())) {
        printf("%s.bmp\n", name);
        Written++;
    }
    FreePageImage(&image);
}

// A modal dialog is captured from inside its own loop, then cancelled.
static const char* GlossaryName;
// Lives outside the dialogs, yet its messages are delivered by whichever message loop of this
// thread is running, including a modal dialog's.
static HWND GlossaryHelper;
static int GlossaryShown;

static LRESULT CALLBACK GlossaryHook(int code, WPARAM wParam, LPARAM lParam)
{
    // HCBT_ACTIVATE comes before the window is activated, too early for a picture, so the handle
    // is only posted on. The class #32770 is that of standard dialogs, and GlossaryShown limits
    // this to the first one.
    if (code == HCBT_ACTIVATE && !GlossaryShown) {
        char cls[32] = "";
        GetClassNameA((HWND)wParam, cls, sizeof cls);
        if (!strcmp(cls, "#32770")) {
            GlossaryShown = 1;
            PostMessageA(GlossaryHelper, WM_APP, 0, (LPARAM)wParam);
        }
    }
    return CallNextHookEx(NULL, code, wParam, lParam);
}

static LRESULT CALLBACK HelperProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    static HWND shown;
    if (message == WM_APP) {  // the dialog is up; its loop runs the timer
        shown = (HWND)lParam;
        SetTimer(window, 1, 200, NULL);
        return 0;
    }
    if (message == WM_TIMER) {
        // The timer has to stop before Capture, which dispatches messages for longer than the 200
        // ms interval; a second tick would otherwise start another capture inside the first.
        KillTimer(window, 1);
        Capture(shown, GlossaryName);
        // Cancelling ends the modal loop, which lets the launcher called by ShootModal return.
        PostMessageA(shown, WM_COMMAND, IDCANCEL, 0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

static void ShootModal(void (*launcher)(), const char* name)
{
    GlossaryName = name;
    GlossaryShown = 0;
    // The hook covers this thread only and must be in place before the launcher, which doesn't
    // return until its dialog has closed.
    HHOOK hook = SetWindowsHookExA(WH_CBT, GlossaryHook, NULL, GetCurrentThreadId());
    launcher();
    UnhookWindowsHookEx(hook);
    if (!GlossaryShown) {
        fprintf(stderr, "dialog_shots: %s opened no dialog\n", name);
        Missing++;
    }
}

// The format dialogs work on this document.
static ResumeDocument* FormatDocument;
// These wrappers give the format dialogs the parameterless form ShootModal expects, so
// FormatDocument has to be set before they run.
static void OpenLayout() { RunLayoutDialog(FormatDocument, 1); }
static void OpenFonts() { RunFontsDialog(FormatDocument, 1); }
static void OpenPageSetup() { RunPageSetupDialog(FormatDocument); }

// The wizard's steps: each is shot once it is up, then Continue goes on to
// the next; the last is cancelled, so the document is left as it was.
static HWND WizardHelper;
// Holds the last step posted for capture. Activating the same window again is ignored, while a
// step with a new window is taken.
static HWND WizardStepShown;

static LRESULT CALLBACK WizardHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE && (HWND)wParam != WizardStepShown) {
        char cls[32] = "";
        GetClassNameA((HWND)wParam, cls, sizeof cls);
        if (!strcmp(cls, "#32770")) {
            WizardStepShown = (HWND)wParam;
            PostMessageA(WizardHelper, WM_APP, 0, (LPARAM)wParam);
        }
    }
    return CallNextHookEx(NULL, code, wParam, lParam);
}

static LRESULT CALLBACK WizardHelperProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    static HWND shown;
    if (message == WM_APP) {
        shown = (HWND)lParam;
        SetTimer(window, 1, 200, NULL);
        return 0;
    }
    if (message == WM_TIMER) {
        // Stopped first for the same reason as in HelperProc: Capture dispatches messages while it
        // waits.
        KillTimer(window, 1);
        // Read before Capture, so the text, the file name and the button pressed below all belong
        // to the same step.
        int step = ExpressState;
        static const char* sample[] = {"", "Customer Service Manager", "train new staff to answer calls with confidence",
                                       "cut the waiting time on the help line by half", ""};
        static const int answer[] = {0, IDC_EXPRESS_TARGET, IDC_EXPRESS_CAPABILITY_ANSWER,
                                     IDC_EXPRESS_ACCOMPLISHMENT_ANSWER, 0};
        if (step >= 1 && step <= 4) {
            // Step 4 has no answer field, which the 0 marks. Steps 1 to 3 get a sample text before
            // the picture is taken.
            if (answer[step])
                SetDlgItemTextA(shown, answer[step], sample[step]);
            char name[32];
            // Carries on the numbering after 17-page-setup: step 1 becomes 18-express-1 and step 4
            // becomes 21-express-4.
            sprintf(name, "%d-express-%d", 17 + step, step);
            Capture(shown, name);
        }
        PostMessageA(shown, WM_COMMAND, step == 4 ? IDC_DLG_CANCEL : IDC_EXPRESS_CONTINUE, 0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

static void ShootWizard(ResumeDocument* doc)
{
    WNDCLASSA helperClass = {};
    helperClass.lpfnWndProc = WizardHelperProc;
    helperClass.hInstance = g_Instance;
    helperClass.lpszClassName = "WizardShotsHelper";
    RegisterClassA(&helperClass);
    WizardHelper = CreateWindowExA(0, "WizardShotsHelper", "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, g_Instance, NULL);
    int before = Written;
    HHOOK hook = SetWindowsHookExA(WH_CBT, WizardHook, NULL, GetCurrentThreadId());
    RunResumeExpress(doc);
    UnhookWindowsHookEx(hook);
    if (Written - before != 4) {
        fprintf(stderr, "dialog_shots: the wizard showed %d of its 4 steps\n", Written - before);
        // Each step without an image counts as one missing dialog, so three images out of four add
        // 1.
        Missing += 4 - (Written - before);
    }
}

static void ShootSection(ResumeDocument* doc, i16 type, const char* name)
{
    OpenSectionDialog(doc, type, 1);
    if (!SectionDialogOpen || !IsWindow(SectionDialogWindow)) {
        fprintf(stderr, "dialog_shots: no %s dialog\n", name);
        Missing++;
        // The openers set this flag before they create the window, so it has to be cleared when no
        // window came up.
        SectionDialogOpen = 0;
        return;
    }
    Capture(SectionDialogWindow, name);
    // Sent, not posted, so the cancel has been handled before the next section is opened.
    SendMessageA(SectionDialogWindow, WM_COMMAND, IDC_SEC_CANCEL, 0);
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: dialog_shots OUT_FOLDER\n");
        return 2;
    }
    Folder = argv[1];
    g_Instance = GetModuleHandleA(NULL);
    InitScreenMetrics();
    // Must come before the first section dialog, whose opener returns at once when EditBuffer()
    // gives null.
    g_EditBufferBlock = GlobalAlloc(GPTR, EDIT_BUFFER_SIZE);
    HWND view = CreateSamplePageWindow(800, 700);
    static ResumeDocument doc;
    if (!view || !g_EditBufferBlock || !MakeSampleDocument(&doc, view)) {
        fprintf(stderr, "dialog_shots: no page window or document (%p %p)\n", (void*)view, g_EditBufferBlock);
        return 1;
    }
    ShowWindow(view, SW_HIDE);  // the dialogs are shot on an empty screen
    BuildSampleResume(&doc);
    // Adds an entry for the Functions and Freeform dialogs, which are both shot below.
    AddTextSection(&doc, SECTION_FUNCTIONS, "Planned the yearly maintenance budget of three plants.");
    AddTextSection(&doc, SECTION_FREEFORM, "Fluent in Spanish and Portuguese.");
    NormalizeSectionOrder(&doc);
    WNDCLASSA helperClass = {};
    helperClass.lpfnWndProc = HelperProc;
    helperClass.hInstance = g_Instance;
    helperClass.lpszClassName = "DialogShotsHelper";
    RegisterClassA(&helperClass);
    // A message-only window receives posted messages and timers but is never visible, so it can't
    // appear in a picture.
    GlossaryHelper = CreateWindowExA(0, "DialogShotsHelper", "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, g_Instance, NULL);

    ShootSection(&doc, SECTION_NAME, "01-name");
    ShootSection(&doc, SECTION_JOB_TARGET, "02-job-target");
    ShootSection(&doc, SECTION_EDUCATION, "03-education");
    ShootSection(&doc, SECTION_WORK_HISTORY, "04-work-history");
    ShootSection(&doc, SECTION_FUNCTIONS, "05-functions");
    ShootSection(&doc, SECTION_CAPABILITIES, "06-capabilities");
    ShootSection(&doc, SECTION_ACCOMPLISHMENTS, "07-accomplishments");
    ShootSection(&doc, SECTION_FREEFORM, "08-freeform");
    ShootSection(&doc, SECTION_REFERENCES, "09-references");
    ShootModal(ShowActionWordGlossary, "10-glossary-action-words");
    ShootModal(ShowJobTitleGlossary, "11-glossary-job-titles");
    ShootModal(ShowFunctionalGlossary, "12-glossary-functions");
    ShootModal(ShowCapabilityGlossary, "13-glossary-capabilities");
    ShootModal(ShowAccomplishmentGlossary, "14-glossary-accomplishments");
    FormatDocument = &doc;
    ShootModal(OpenLayout, "15-layout");
    ShootModal(OpenFonts, "16-fonts");
    ShootModal(OpenPageSetup, "17-page-setup");
    ShootWizard(&doc);
    printf("dialog_shots: %d images, %d dialogs missing\n", Written, Missing);
    // The exit code is 0 when nothing is missing and 1 otherwise; a missing folder argument has
    // already ended with 2.
    return Missing ? 1 : 0;
}
