// The nine modeless section dialogs: their openers, the shared procedure
// behind the exported ones, and the focus tracking for the Edit commands.
#include "section_dialogs.h"
#include "edit_buffer.h"
#include "glossary.h"
#include "layout.h"
#include "page_view.h"
#include "resource_ids.h"
#include "section_dialog.h"

// Opens one section of a resume for editing in a modeless dialog that works on the shared edit
// buffer. An opener notes the document, loads the buffer for the section type, picks the current
// entry and creates the window, whose procedure leads to SectionDialogMessage with a constant
// describing that kind of dialog. The entry buttons read the fields back, move CurrentEntry and
// fill the fields again. OK stores a changed buffer and lays the page out. The state is global, so
// it serves one dialog at a time.
ResumeDocument* EditDocument;
i16 CurrentEntry;

// Hands the shared dialog helpers pointers to this program's own state variables, so that they can
// update them, along with the menu refresh to call.
static const SectionDialogPlumbing Plumbing = {&SectionDialogOpen, &SectionDialogWindow, &FocusedControlId, 5,
                                               UpdateMenuState, IDC_SEC_HEADING};

// What tells the nine dialogs apart.
struct SectionDialogKind {
    const char* templateName;
    DLGPROC procedure;
    i16 type;          // the SectionType; 0 for the families of three
    int firstFocus;
    void (*glossary)();  // the List button's glossary, or 0
    DWORD expertContext;
};

static const SectionDialogKind NameKind = {"S_Name", NAMEPROCESS, SECTION_NAME, IDC_SEC_NAME, 0, 16};
static const SectionDialogKind JobTargetKind = {"S_JobTarget", JOBTARGETPROCESS, SECTION_JOB_TARGET,
                                                IDC_SEC_DESCRIPTION, ShowJobTitleGlossary, 17};
static const SectionDialogKind EducationKind = {"S_Education", EDUCPROCESS, SECTION_EDUCATION,
                                                IDC_SEC_SCHOOL, 0, 18};
static const SectionDialogKind WorkHistoryKind = {"S_WorkHistory", WORKPROCESS, SECTION_WORK_HISTORY,
                                                  IDC_SEC_JOB_TITLE, 0, 19};
static const SectionDialogKind FunctionsKind = {"S_Function1", FUNCTPROCESS, 0, IDC_SEC_DESCRIPTION,
                                                ShowFunctionalGlossary, 20};
static const SectionDialogKind CapabilitiesKind = {"S_Capabilities", CAPPROCESS, SECTION_CAPABILITIES,
                                                   IDC_SEC_DESCRIPTION, ShowCapabilityGlossary, 21};
static const SectionDialogKind AccomplishmentsKind = {"S_Accomplishments", ACCOMPPROCESS,
                                                      SECTION_ACCOMPLISHMENTS, IDC_SEC_DESCRIPTION,
                                                      ShowAccomplishmentGlossary, 22};
static const SectionDialogKind FreeformKind = {"S_Freeform", FREEPROCESS, 0, IDC_SEC_DESCRIPTION, 0, 23};
static const SectionDialogKind ReferencesKind = {"S_References", REFPROCESS, SECTION_REFERENCES,
                                                 IDC_SEC_DESCRIPTION, 0, 24};

// The type of the open Functions or Freeform dialog (5, 10, 11 or 8, 12, 13).
static i16 FamilyType;

static i16 TypeOf(const SectionDialogKind& kind)
{
    // A kind with type 0 serves three section types, and the opener's choice decides. For example,
    // FunctionsKind opened with type 10 leaves 10 in FamilyType, and that is returned here;
    // EducationKind gives its own type.
    return kind.type ? kind.type : FamilyType;
}

static int IsListKind(const SectionDialogKind& kind)
{
    // Name and Job Target have a single record, so they get neither entry navigation nor a
    // CurrentEntry from their opener.
    i16 type = TypeOf(kind);
    return type != SECTION_NAME && type != SECTION_JOB_TARGET;
}

// ---- opening ----

static void CreateSectionDialog(const SectionDialogKind& kind)
{
    CreateSectionDialogWindow(Plumbing, kind.templateName, kind.procedure);
}

static void OpenSingle(ResumeDocument* doc, const SectionDialogKind& kind)
{
    if (!EditBuffer())  // the program's resources are down
        return;
    SectionDialogOpen = 1;
    EditDocument = doc;
    // The buffer has to be loaded before the window exists, because WM_INITDIALOG already fills
    // the fields.
    LoadResumeEditBuffer(kind.type);
    CreateSectionDialog(kind);
}

// `entry` is a region entry number; the dialog shows that record's place in
// the buffer, the first entry when the buffer does not hold it.
static void OpenList(ResumeDocument* doc, i16 entry, const SectionDialogKind& kind, i16 type)
{
    if (!EditBuffer())
        return;
    SectionDialogOpen = 1;
    EditDocument = doc;
    // Needed before the dialog is created, since TypeOf falls back on FamilyType from the first
    // message on.
    if (!kind.type)
        FamilyType = type;
    LoadResumeEditBuffer(type);
    // Goes from region entry to record slot to buffer position, counted from 1. A result of 0
    // means not found: position 3 gives entry 3, while 0 gives entry 1.
    i16 position = EditEntryForSlot(SlotForRegionEntry(doc, type, entry));
    CurrentEntry = position ? position : 1;
    CreateSectionDialog(kind);
}

void OpenNameDialog(ResumeDocument* doc) { OpenSingle(doc, NameKind); }
void OpenJobTargetDialog(ResumeDocument* doc) { OpenSingle(doc, JobTargetKind); }
void OpenEducationDialog(ResumeDocument* doc, i16 entry) { OpenList(doc, entry, EducationKind, SECTION_EDUCATION); }
void OpenWorkHistoryDialog(ResumeDocument* doc, i16 entry)
{
    OpenList(doc, entry, WorkHistoryKind, SECTION_WORK_HISTORY);
}
void OpenFunctionsDialog(ResumeDocument* doc, i16 entry, i16 type) { OpenList(doc, entry, FunctionsKind, type); }
void OpenCapabilitiesDialog(ResumeDocument* doc, i16 entry)
{
    OpenList(doc, entry, CapabilitiesKind, SECTION_CAPABILITIES);
}
void OpenAccomplishmentsDialog(ResumeDocument* doc, i16 entry)
{
    OpenList(doc, entry, AccomplishmentsKind, SECTION_ACCOMPLISHMENTS);
}
void OpenFreeformDialog(ResumeDocument* doc, i16 entry, i16 type) { OpenList(doc, entry, FreeformKind, type); }
void OpenReferencesDialog(ResumeDocument* doc, i16 entry)
{
    OpenList(doc, entry, ReferencesKind, SECTION_REFERENCES);
}

void OpenSectionDialog(ResumeDocument* doc, i16 type, i16 entry)
{
    // The families of three pass their type on, because their shared dialog can't tell it
    // otherwise. A type not listed opens nothing.
    switch (type) {
    case SECTION_NAME: OpenNameDialog(doc); break;
    case SECTION_JOB_TARGET: OpenJobTargetDialog(doc); break;
    case SECTION_EDUCATION: OpenEducationDialog(doc, entry); break;
    case SECTION_WORK_HISTORY: OpenWorkHistoryDialog(doc, entry); break;
    case SECTION_FUNCTIONS:
    case SECTION_FUNCTIONS_2:
    case SECTION_FUNCTIONS_3: OpenFunctionsDialog(doc, entry, type); break;
    case SECTION_CAPABILITIES: OpenCapabilitiesDialog(doc, entry); break;
    case SECTION_ACCOMPLISHMENTS: OpenAccomplishmentsDialog(doc, entry); break;
    case SECTION_FREEFORM:
    case SECTION_FREEFORM_2:
    case SECTION_FREEFORM_3: OpenFreeformDialog(doc, entry, type); break;
    case SECTION_REFERENCES: OpenReferencesDialog(doc, entry); break;
    }
}

// ---- focus ----

HWND FocusedSectionControl()
{
    return FocusedSectionDialogControl(Plumbing);
}

// ---- commands ----

static void LayOutEditDocument()
{
    // The page is rendered first and the selection frame drawn after it.
    RenderResume(EditDocument, 0);
    DrawSelectionFrame(EditDocument, 1);
}

// Reads the shown entry back; a New Page flag it changed shows at once.
static void ReadBack(HWND dialog, i16 type)
{
    // Uses CurrentEntry as the target, so callers must call this before they move CurrentEntry to
    // another entry.
    if (ReadResumeSectionDialog(dialog, type, CurrentEntry))
        LayOutEditDocument();
}

static void CloseSectionDialog(HWND dialog)
{
    CloseSectionDialogWindow(Plumbing, dialog);
}

static void OnOk(HWND dialog, i16 type)
{
    // The result can be ignored here, unlike in ReadBack, because the page is laid out below in
    // any case.
    ReadResumeSectionDialog(dialog, type, CurrentEntry);
    // Reading the fields comes first so that this test also sees edits made in the entry still on
    // show.
    if (EditBuffer()->changed)
        StoreResumeEditBuffer(type);
    CloseSectionDialog(dialog);
    LayOutEditDocument();
    UpdateMenuState();
}

static void ShowEntry(HWND dialog, const SectionDialogKind& kind)
{
    FillResumeSectionDialog(dialog, TypeOf(kind), CurrentEntry);
    UpdateEntryButtons(dialog, kind.firstFocus);
}

static int EntryCommand(HWND dialog, const SectionDialogKind& kind, int id)
{
    i16 type = TypeOf(kind);
    switch (id) {
    case IDC_SEC_NEXT:
        // At the last entry nothing happens: with a count of 3, Next moves from 2 to 3 and then
        // stays, without reading the fields back.
        if (CurrentEntry < EditBuffer()->count) {
            ReadBack(dialog, type);
            CurrentEntry++;
            ShowEntry(dialog, kind);
        }
        return 1;
    case IDC_SEC_PREVIOUS:
        if (CurrentEntry > 1) {
            ReadBack(dialog, type);
            CurrentEntry--;
            ShowEntry(dialog, kind);
        }
        return 1;
    case IDC_SEC_NEW:
        // The insertion runs while CurrentEntry still names the shown entry. The fields are then
        // read back into that entry, and the step to CurrentEntry + 1 shows the new one. If the
        // insertion fails, the dialog stays as it is.
        if (InsertEditEntry(type)) {
            ReadBack(dialog, type);
            CurrentEntry++;
            ShowEntry(dialog, kind);
        }
        return 1;
    case IDC_SEC_DELETE:
        // Set by hand because no fields are read back here; OnOk would otherwise skip storing a
        // buffer whose only change is a deletion.
        EditBuffer()->changed = 1;
        DeleteEditEntry(type);
        // Shows the entry before the deleted one, so deleting entry 3 shows 2. Deleting entry 1
        // stays at 1, which is then the next entry's place.
        if (CurrentEntry > 1)
            CurrentEntry--;
        ShowEntry(dialog, kind);
        return 1;
    }
    return 0;
}

static void OnCommand(HWND dialog, const SectionDialogKind& kind, int id, int code)
{
    UpdateMenuState();
    TrackSectionDialogFocus(Plumbing, dialog, id, code);
    i16 type = TypeOf(kind);
    switch (id) {
    case IDC_SEC_OK: OnOk(dialog, type); return;
    case IDC_SEC_CANCEL:
    case IDCANCEL:
        // Neither reads the fields nor stores the buffer, so edits still in them are dropped.
        CloseSectionDialog(dialog);
        UpdateMenuState();
        return;
    case IDC_SEC_EXPERT: ShowHelpTopic(g_FrameWindow, g_ExpertFilePath, kind.expertContext); return;
    case IDC_SEC_LIST:
        if (kind.glossary) {
            // The glossary returns once it is closed. GlossaryUsed then tells whether there is
            // text to take over, and WM_PASTE brings it from the clipboard to the caret or
            // selection of the description.
            kind.glossary();
            if (GlossaryUsed)
                SendDlgItemMessageA(dialog, IDC_SEC_DESCRIPTION, WM_PASTE, 0, 0);
        }
        return;
    }
    // Other ids, among them plain control notifications, match no case in EntryCommand and have no
    // further effect.
    if (IsListKind(kind))
        EntryCommand(dialog, kind, id);
}

static INT_PTR SectionDialogMessage(const SectionDialogKind& kind, HWND dialog, UINT message, WPARAM wParam,
                                    LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        // The focus notifications of the creation already look for the dialog.
        SectionDialogWindow = dialog;
        if (!IsListKind(kind)) {
            FillResumeSectionDialog(dialog, kind.type, 0);
            return TRUE;
        }
        // The FALSE returned below tells Windows not to set the default focus, which leaves the
        // choice to the firstFocus that ShowEntry passes on.
        ShowEntry(dialog, kind);
        return FALSE;
    case WM_COMMAND:
        OnCommand(dialog, kind, LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    case WM_ENTERIDLE:
        // A glossary owned by the dialog idles here: F1 held there opens
        // help once per press, as the frame does for its own dialogs.
        if (g_FrameWindow)
            SendMessageA(g_FrameWindow, WM_ENTERIDLE, wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

// A dialog procedure has no argument for the kind, so each exported name gets a small function of
// its own that binds one. The kind constants above can name these functions because the header
// declares them.
#define SECTION_PROCEDURE(name, kind)                                                 \
    INT_PTR CALLBACK name(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)    \
    {                                                                                 \
        return SectionDialogMessage(kind, dialog, message, wParam, lParam);           \
    }
SECTION_PROCEDURE(NAMEPROCESS, NameKind)
SECTION_PROCEDURE(JOBTARGETPROCESS, JobTargetKind)
SECTION_PROCEDURE(EDUCPROCESS, EducationKind)
SECTION_PROCEDURE(WORKPROCESS, WorkHistoryKind)
SECTION_PROCEDURE(FUNCTPROCESS, FunctionsKind)
SECTION_PROCEDURE(CAPPROCESS, CapabilitiesKind)
SECTION_PROCEDURE(ACCOMPPROCESS, AccomplishmentsKind)
SECTION_PROCEDURE(FREEPROCESS, FreeformKind)
SECTION_PROCEDURE(REFPROCESS, ReferencesKind)
#undef SECTION_PROCEDURE
