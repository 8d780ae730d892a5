// The eight modeless letter section dialogs: their launchers, the shared
// procedure behind them, the paragraph lists and Use, OK, Cancel, Expert and
// the Contact dialog's import button.
#include "letter_edit_buffer.h"
#include "letter_layout.h"
#include "paragraph_library.h"
#include "section_dialog.h"
#include "letter_ids.h"

// The shared section dialog code reaches this program's open flag, dialog window and focused
// control through these pointers, so it keeps no state of its own for them here. Opening, focus
// tracking and closing must all be given this same record.
static const SectionDialogPlumbing Plumbing = {&LetterDialogOpen, &LetterDialogWindow, &LetterFocusedControlId, 1,
                                               UpdateLetterMenuState, 0};

// Where the dialog puts the focus when it comes up.
enum FirstFocus {
    FOCUS_BY_SYSTEM,   // the first control, as the platform chooses it
    FOCUS_NONE,        // nothing
    FOCUS_PARAGRAPH,   // the paragraph edit with its text selected
};

// What tells the eight dialogs apart.
struct LetterDialogKind {
    const char* templateName;
    DLGPROC procedure;
    // With 0 here the type is known only when the dialog is opened, and TypeOf takes it from
    // FamilyType.
    i16 type;  // the LetterSectionType; 0 for the families of three
    FirstFocus focus;
    DWORD expertContext;
};

static const LetterDialogKind NameAddressKind = {"Name_Address", NameAddressDialogProc, LETTER_SENDER,
                                                 FOCUS_BY_SYSTEM, 16};
static const LetterDialogKind DateKind = {"Date", DateDialogProc, LETTER_DATE, FOCUS_BY_SYSTEM, 13};
static const LetterDialogKind ContactKind = {"Contact", ContactSectionDialogProc, LETTER_CONTACT, FOCUS_NONE, 14};
static const LetterDialogKind OpeningKind = {"Opening", OpeningDialogProc, LETTER_OPENING, FOCUS_PARAGRAPH, 39};
static const LetterDialogKind BodyKind = {"Body", BodyDialogProc, LETTER_BODY, FOCUS_PARAGRAPH, 31};
static const LetterDialogKind ClosingKind = {"Closing", ClosingDialogProc, LETTER_CLOSING, FOCUS_PARAGRAPH, 38};
static const LetterDialogKind SincerelyKind = {"Sincerely", SincerelyDialogProc, 0, FOCUS_PARAGRAPH, 34};
static const LetterDialogKind FreeformKind = {"Free_Form", LetterFreeformDialogProc, 0, FOCUS_PARAGRAPH, 23};

// The type of the open Sincerely or Free_Form dialog (5, 10, 11 or 8, 12, 13).
static i16 FamilyType;

// Contact gives its own type, 3, whatever FamilyType holds; Sincerely opened for type 10 has 0 in
// its record and gives 10.
static i16 TypeOf(const LetterDialogKind& kind)
{
    return kind.type ? kind.type : FamilyType;
}

// ---- opening ----

static void OpenLetterDialog(LetterDocument* doc, i16 entry, const LetterDialogKind& kind, i16 type)
{
    // Tested before any state changes, so a refused launch leaves the open flag and the edited
    // letter alone.
    if (!LetterEditBufferBlock())  // the program's resources are down
        return;
    LetterDialogOpen = 1;
    EditLetter = doc;
    // Entries count from 1. The sender and date launchers pass 0, which becomes 1 here.
    LetterCurrentEntry = entry ? entry : 1;
    // Must be set before the window is created, because WM_INITDIALOG already asks TypeOf which
    // type to fill in.
    if (!kind.type)
        FamilyType = type;
    // Only the type is passed, so the letter and the entry have to be in their globals by now. The
    // dialog is then filled from the loaded buffer.
    LoadLetterEditBuffer(type);
    CreateSectionDialogWindow(Plumbing, kind.templateName, kind.procedure);
}

void OpenNameAddressDialog(LetterDocument* doc) { OpenLetterDialog(doc, 0, NameAddressKind, LETTER_SENDER); }
void OpenDateDialog(LetterDocument* doc) { OpenLetterDialog(doc, 0, DateKind, LETTER_DATE); }
void OpenContactSectionDialog(LetterDocument* doc, i16 entry)
{
    OpenLetterDialog(doc, entry, ContactKind, LETTER_CONTACT);
}
void OpenOpeningDialog(LetterDocument* doc, i16 entry) { OpenLetterDialog(doc, entry, OpeningKind, LETTER_OPENING); }
void OpenBodyDialog(LetterDocument* doc, i16 entry) { OpenLetterDialog(doc, entry, BodyKind, LETTER_BODY); }
void OpenClosingDialog(LetterDocument* doc, i16 entry) { OpenLetterDialog(doc, entry, ClosingKind, LETTER_CLOSING); }
void OpenSincerelyDialog(LetterDocument* doc, i16 entry, i16 type)
{
    OpenLetterDialog(doc, entry, SincerelyKind, type);
}
void OpenLetterFreeformDialog(LetterDocument* doc, i16 entry, i16 type)
{
    OpenLetterDialog(doc, entry, FreeformKind, type);
}

void OpenLetterSectionDialog(LetterDocument* doc, i16 type, i16 entry)
{
    // Sender and date take no entry and open on the first one. The two families pass the type
    // along, since one dialog serves three types.
    switch (type) {
    case LETTER_SENDER: OpenNameAddressDialog(doc); break;
    case LETTER_DATE: OpenDateDialog(doc); break;
    case LETTER_CONTACT: OpenContactSectionDialog(doc, entry); break;
    case LETTER_OPENING: OpenOpeningDialog(doc, entry); break;
    case LETTER_BODY: OpenBodyDialog(doc, entry); break;
    case LETTER_CLOSING: OpenClosingDialog(doc, entry); break;
    case LETTER_CLOSING_PHRASE:
    case LETTER_CLOSING_PHRASE_2:
    case LETTER_CLOSING_PHRASE_3: OpenSincerelyDialog(doc, entry, type); break;
    case LETTER_FREEFORM:
    case LETTER_FREEFORM_2:
    case LETTER_FREEFORM_3: OpenLetterFreeformDialog(doc, entry, type); break;
    }
    // No dialog edits another type (the signature among them): nothing opens.
}

// ---- commands ----

static void ShowEditLetterAgain()
{
    // The frame comes after the rendering, so that it is drawn for the letter as it stands after
    // the edit.
    RenderLetter(EditLetter, 0);
    DrawLetterSelectionFrame(EditLetter, 1);
}

// Reads the dialog back, stores it when anything changed and closes it.
static void StoreAndClose(HWND dialog, i16 type)
{
    // The controls must be read while the dialog still exists, and before the changed flag is
    // tested, so that the test sees what the user typed. An untouched dialog closes without
    // writing to the letter.
    ReadLetterSectionDialog(dialog, type);
    if (LetterEditBufferBlock()->changed)
        StoreLetterEditBuffer(type);
    CloseSectionDialogWindow(Plumbing, dialog);
}

static void OnOk(HWND dialog, i16 type)
{
    StoreAndClose(dialog, type);
    ShowEditLetterAgain();
    UpdateLetterMenuState();
}

// Use, or a double click in the list: the selected entry's full paragraph
// into the buffer and the paragraph edit. Nothing is stored until OK.
static void OnUse(HWND dialog, i16 type)
{
    // A type without a paragraph list gives 0, and Use does nothing for it.
    int list = LetterParagraphList(type);
    if (!list)
        return;
    LRESULT selected = SendDlgItemMessageA(dialog, list, LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR)
        return;
    char paragraph[kLibraryLineSize] = "";
    // List rows count from 0 and library paragraphs from 1, so the top row asks for paragraph 1.
    // This relies on the list showing the paragraphs of the same library section and letter kind
    // in library order; sorting the list would pick the wrong text.
    if (!PickLibraryParagraph(paragraph, LetterLibrarySection(type), EditLetter->header->letterKind,
                              (int)selected + 1, 0))
        return;
    LetterEditBuffer* buffer = LetterEditBufferBlock();
    LetterSection* entry = &buffer->entries[0];
    CopyText(entry->text, paragraph, sizeof entry->text);
    // Set by hand because StoreAndClose stores nothing without the changed flag.
    buffer->changed = buffer->contentChanged = 1;
    // The edit needs the text as well as the buffer: OK reads the dialog back first, and an edit
    // still showing the old paragraph would bring that back.
    SetDlgItemTextA(dialog, IDC_LSEC_PARAGRAPH, paragraph);
    SetFocus(GetDlgItem(dialog, IDC_LSEC_PARAGRAPH));
}

static void OnCommand(HWND dialog, const LetterDialogKind& kind, int id, int code)
{
    UpdateLetterMenuState();
    TrackSectionDialogFocus(Plumbing, dialog, id, code);
    // Resolved once here, so that the handlers below need not know whether the dialog belongs to a
    // family.
    i16 type = TypeOf(kind);
    switch (id) {
    case IDC_LSEC_OK: OnOk(dialog, type); return;
    // Esc arrives as IDCANCEL and takes the same path as the button. The dialog is neither read
    // back nor stored, so the letter keeps its earlier contents, even after Use.
    case IDC_LSEC_CANCEL:
    case IDCANCEL:
        CloseSectionDialogWindow(Plumbing, dialog);
        UpdateLetterMenuState();
        return;
    case IDC_LSEC_EXPERT: ShowHelpTopic(g_FrameWindow, g_ExpertFilePath, kind.expertContext); return;
    case IDC_LSEC_USE: OnUse(dialog, type); return;
    case IDC_LSEC_IMPORT:
        if (type == LETTER_CONTACT) {
            // Held in a local so that the import works on this letter whatever storing and closing
            // do to EditLetter. What the user typed is stored first, and the import starts with
            // the dialog gone.
            LetterDocument* letter = EditLetter;
            StoreAndClose(dialog, type);
            ImportContactIntoLetter(letter);
        }
        return;
    }
    // Notification codes are numbered separately for each control class, so the code alone does
    // not prove a double click in the list; the id has to match too.
    if (code == LBN_DBLCLK && id == LetterParagraphList(type))
        OnUse(dialog, type);
}

static INT_PTR LetterDialogMessage(const LetterDialogKind& kind, HWND dialog, UINT message, WPARAM wParam,
                                   LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        // The focus notifications of the creation already look for the dialog.
        LetterDialogWindow = dialog;
        FillLetterSectionDialog(dialog, TypeOf(kind));
        // TRUE lets the dialog manager put the focus on the first control. FALSE leaves the focus
        // as it is, which the paragraph dialogs need so that their own choice is not overridden.
        switch (kind.focus) {
        case FOCUS_BY_SYSTEM: return TRUE;
        case FOCUS_NONE: return FALSE;
        case FOCUS_PARAGRAPH: UpdateLetterEntryButtons(dialog, IDC_LSEC_PARAGRAPH); return FALSE;
        }
        return TRUE;
    case WM_COMMAND:
        OnCommand(dialog, kind, LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

// A dialog procedure is not told which record it serves, so each dialog gets a thin procedure of
// its own that binds its kind. The names must match those in the kind records above.
#define LETTER_PROCEDURE(name, kind)                                                  \
    INT_PTR CALLBACK name(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)    \
    {                                                                                 \
        return LetterDialogMessage(kind, dialog, message, wParam, lParam);            \
    }
LETTER_PROCEDURE(NameAddressDialogProc, NameAddressKind)
LETTER_PROCEDURE(DateDialogProc, DateKind)
LETTER_PROCEDURE(ContactSectionDialogProc, ContactKind)
LETTER_PROCEDURE(OpeningDialogProc, OpeningKind)
LETTER_PROCEDURE(BodyDialogProc, BodyKind)
LETTER_PROCEDURE(ClosingDialogProc, ClosingKind)
LETTER_PROCEDURE(SincerelyDialogProc, SincerelyKind)
LETTER_PROCEDURE(LetterFreeformDialogProc, FreeformKind)
#undef LETTER_PROCEDURE
