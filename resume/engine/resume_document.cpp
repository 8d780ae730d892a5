// Making, asking to save and freeing a resume document slot.
#include "resume_document.h"
#include "section_list.h"
#include "resume_file.h"
#include "screen_metrics.h"
#include "edit_buffer.h"
#include <string.h>

// Builds, saves and releases resume slots on top of the shared slot functions. A new document gets
// its window first, then its records, then header defaults and page size, and only then its
// starting sections, because these later steps work on the allocated records. The wizard, when
// asked for, runs last on the finished document. Saving hands the shared question a small table of
// resume callbacks.
void SetNewHeaderDefaults(ResumeHeader* header)
{
    header->leftMargin = 125;
    header->rightMargin = 125;
    header->topMargin = 100;
    header->bottomMargin = 100;
    header->indent = 175;
    header->scrollX = 1;
    header->scrollY = 1;
    static const i16 sizes[FONT_ELEMENTS] = {12, 12, 10, 10, 10, 10, 10};
    for (int i = 0; i < FONT_ELEMENTS; i++) {
        FontEntry* font = &header->fonts[i];
        CopyText(font->faceName, "Times New Roman", sizeof font->faceName);
        font->pointSize = sizes[i];
        font->fontType = 0;
        font->bold = (i <= 1) ? 1 : 0;
        font->underline = 0;
        font->italic = 0;
    }
    for (int t = 0; t < SECTION_TYPES; t++)
        CopyText(header->heading[t], DefaultHeading((i16)t), sizeof header->heading[t]);
    header->sectionAttribute[ATTR_NAME_SECTION] = 0;
    header->sectionAttribute[ATTR_SCHOOL] = 1;
    header->sectionAttribute[ATTR_EDUCATION_DATES] = 1;
    header->sectionAttribute[ATTR_EMPLOYER_NAME] = 0;
    header->sectionAttribute[ATTR_WORK_DATES] = 1;
}

// Takes the zero-filled header block and the 150 section blocks, locked.
i16 AllocateDocumentRecords(ResumeDocument* doc)
{
    return AllocateSlotRecords((DocumentSlot*)doc, HEADER_BLOCK_SIZE, SECTION_RECORD_SIZE);
}

static i16 AbandonNewDocument(ResumeDocument* doc)
{
    return AbandonNewSlot((DocumentSlot*)doc);
}

i16 NewResumeDocument(i16 type, ResumeDocument* doc)
{
    // Cleared before the window is created, because creation can already send messages to the view
    // while the document has no records; code such as UpdateScrollBars tests for this null.
    doc->headerHandle = 0;
    doc->header = 0;
    doc->view = CreateDocumentWindow((DocumentSlot*)doc);
    if (!doc->view) {
        MessageBeep(0);
        return 0;
    }
    doc->modified = 0;
    doc->needsSpellCheck = 0;
    doc->undoAvailable = 0;
    // The window already exists at this point, so a failure goes through the abandon step instead
    // of a plain return of 0.
    if (!AllocateDocumentRecords(doc))
        return AbandonNewDocument(doc);

    ResumeHeader* header = doc->header;
    SetNewHeaderDefaults(header);
    SetPageSizeForZoom(doc, ZOOM_FULL_PAGE);

    AddSection(SECTION_NAME, 150, 1, doc);
    AddSection(SECTION_JOB_TARGET, 150, 1, doc);
    // A row ends at its first 0, and the unfilled places are 0 by initialization. Type 2 thus adds
    // four sections and type 4 none.
    static const i16 further[4][6] = {
        {SECTION_WORK_HISTORY, SECTION_EDUCATION},
        {SECTION_CAPABILITIES, SECTION_ACCOMPLISHMENTS, SECTION_WORK_HISTORY, SECTION_EDUCATION},
        {SECTION_FUNCTIONS, SECTION_FUNCTIONS_2, SECTION_FUNCTIONS_3, SECTION_WORK_HISTORY, SECTION_EDUCATION},
        {0}};
    // Types count from 1 and rows from 0, hence the - 1. A type outside 1 to 4 keeps just the name
    // and job target sections added above.
    if (type >= 1 && type <= 4)
        for (int i = 0; i < 6 && further[type - 1][i]; i++)
            AddSection(further[type - 1][i], 150, 1, doc);

    if (type == RESUME_CHRONOLOGICAL || type == RESUME_FUNCTIONAL)
        header->creationWord = 4;
    else if (type == RESUME_TARGETED)
        header->creationWord = 6;
    header->kind = 1;
    header->resumeType = type;
    header->selectedRegion = -1;
    header->currentPage = 0;
    header->pageCount = 1;

    NormalizeSectionOrder(doc);

    if (type == RESUME_WIZARD) {
        // No document counts as active while the wizard runs; the earlier index is put back
        // afterwards. The type changes to targeted only after the wizard returns, so during its
        // run the header still holds the wizard type.
        i16 active = g_DocumentTable.active;
        g_DocumentTable.active = -1;
        RunResumeExpress(doc);
        g_DocumentTable.active = active;
        header->resumeType = RESUME_TARGETED;
    }
    return 1;
}

static i16 ChooseSlotSaveAsName(DocumentSlot* slot)
{
    return ChooseSaveAsName((ResumeDocument*)slot);
}

static i16 SaveSlot(DocumentSlot* slot)
{
    return SaveResumeFile((ResumeDocument*)slot);
}

i16 QuerySaveDocument(ResumeDocument* doc)
{
    static const DocumentSaving saving = {IsNamedDocument, ChooseSlotSaveAsName, SaveSlot};
    return QuerySaveSlot((DocumentSlot*)doc, &saving);
}

// Clears the view handle without destroying the window here, and returns 1 in every case.
i16 FreeDocumentMemory(ResumeDocument* doc)
{
    ReleaseSlotRecords((DocumentSlot*)doc);
    doc->view = 0;
    return 1;
}

void NextUntitledName(char* out)
{
    NextUntitledSlotName(out, "Resume", "brr");
}

i16 IsNamedDocument(const char* name)
{
    return IsNamedSlotName(name, "Resume");
}
