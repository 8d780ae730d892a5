// Format > Add Section: one button per section family the resume lacks.
#include "type_dialogs.h"
#include "section_dialogs.h"
#include "section_list.h"
#include "layout.h"
#include "page_view.h"
#include "resource_ids.h"
#include "section_families.h"

struct SectionFamily {
    int button;
    i16 members[3];  // the family's SectionTypes; single families have one
};

// FindFreeSectionType looks a family up by its first member only. Members not listed here are
// zero.
static const SectionFamily Families[] = {
    {IDC_ADD_JOB_TARGET, {SECTION_JOB_TARGET}},
    {IDC_ADD_EDUCATION, {SECTION_EDUCATION}},
    {IDC_ADD_WORK_HISTORY, {SECTION_WORK_HISTORY}},
    {IDC_ADD_FUNCTIONS, {SECTION_FUNCTIONS, SECTION_FUNCTIONS_2, SECTION_FUNCTIONS_3}},
    {IDC_ADD_CAPABILITIES, {SECTION_CAPABILITIES}},
    {IDC_ADD_ACCOMPLISHMENTS, {SECTION_ACCOMPLISHMENTS}},
    {IDC_ADD_FREEFORM, {SECTION_FREEFORM, SECTION_FREEFORM_2, SECTION_FREEFORM_3}},
    {IDC_ADD_REFERENCES, {SECTION_REFERENCES}},
};

// 1 when every member of the family of `type` is in the document; otherwise
// 0 with the first missing member in `memberType`.
i16 FindFreeSectionType(i16 type, ResumeDocument* doc, i16* memberType)
{
    *memberType = type;
    // A type that is no family's first member, such as SECTION_FREEFORM_2, falls through the loop
    // and is checked alone.
    for (const SectionFamily& family : Families)
        if (family.members[0] == type)
            return FamilyComplete((DocumentSlot*)doc, family.members, 3, memberType);
    return FamilyComplete((DocumentSlot*)doc, &type, 1, memberType);
}

static int HasFreeSlot(ResumeDocument* doc)
{
    return DocumentHoldsType((DocumentSlot*)doc, SECTION_FREE);
}

// Brings back the hidden sections of the member type, or adds a new one.
// 0 when every slot is in use.
static int AddFamilyMember(ResumeDocument* doc, i16 memberType)
{
    int unhidden = 0;
    // A hidden section keeps its slot and only has SECTION_HIDDEN added to its type, so writing
    // the plain type back restores it. The loop visits every slot because one type can fill
    // several.
    for (int s = 0; s < SECTION_SLOTS; s++)
        if (doc->section[s]->type == memberType + SECTION_HIDDEN) {
            doc->section[s]->type = memberType;
            unhidden = 1;
        }
    // Unhidden sections need no new slot, so this works even when every slot is in use.
    if (unhidden)
        return 1;
    if (!HasFreeSlot(doc)) {
        ShowMessage(doc->view, MB_ICONEXCLAMATION, "Section limit has been reached");
        return 0;
    }
    AddSection(memberType, 0, 0, doc);
    return 1;
}

static void InitAddSection(HWND dialog)
{
    for (const SectionFamily& family : Families) {
        i16 member;
        // A family of three, such as functions, keeps its button enabled until all three members
        // are in the document.
        if (FindFreeSectionType(family.members[0], EditDocument, &member))
            EnableWindow(GetDlgItem(dialog, family.button), FALSE);
    }
}

static void ChooseFamily(HWND dialog, const SectionFamily& family)
{
    ResumeDocument* doc = EditDocument;
    i16 member;
    FindFreeSectionType(family.members[0], doc, &member);
    if (!AddFamilyMember(doc, member))
        return;
    // EndDialog only marks the dialog as finished, so the redraw below still runs before it
    // closes. After a failed add the return above leaves the dialog open.
    EndDialog(dialog, 1);
    doc->modified = 1;
    RenderResume(doc, 0);
    DrawSelectionFrame(doc, 1);
}

INT_PTR CALLBACK SECTIONPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        InitAddSection(dialog);
        return TRUE;
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        for (const SectionFamily& family : Families)
            if (family.button == id) {
                ChooseFamily(dialog, family);
                return TRUE;
            }
        // OK adds nothing and ends the dialog just as Cancel does; IDCANCEL arrives from the Esc
        // key.
        if (id == IDC_DLG_CANCEL || id == IDCANCEL || id == IDC_DLG_OK) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        if (id == IDC_DLG_EXPERT) {
            ShowHelpTopic(dialog, g_ExpertFilePath, 33);
            return TRUE;
        }
        break;
    }
    }
    return FALSE;
}

void RunAddSectionDialog(ResumeDocument* doc)
{
    // The dialog gets no parameter, so its procedure finds the document through EditDocument,
    // which must be set before the dialog starts.
    EditDocument = doc;
    DialogBoxParamA(g_Instance, "Add_Section", GetActiveWindow(), SECTIONPROCESS, 0);
}
