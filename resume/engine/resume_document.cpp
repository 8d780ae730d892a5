// Making, asking to save and freeing a resume document slot.
#include "resume_document.h"
#include "section_list.h"
#include "resume_file.h"
#include "screen_metrics.h"
#include "edit_buffer.h"
#include <string.h>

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

// Releases whatever header and section blocks the slot holds.
static void ReleaseDocumentRecords(ResumeDocument* doc)
{
    if (doc->headerHandle) {
        GlobalUnlock(doc->headerHandle);
        GlobalFree(doc->headerHandle);
    }
    doc->headerHandle = 0;
    doc->header = 0;
    for (int i = 0; i < SECTION_SLOTS; i++) {
        if (doc->sectionHandle[i]) {
            GlobalUnlock(doc->sectionHandle[i]);
            GlobalFree(doc->sectionHandle[i]);
        }
        doc->sectionHandle[i] = 0;
        doc->section[i] = 0;
    }
}

HGLOBAL(WINAPI* g_AllocateBlock)(UINT, SIZE_T) = GlobalAlloc;

// Takes the zero-filled header block and the 150 section blocks, locked.
i16 AllocateDocumentRecords(ResumeDocument* doc)
{
    for (int i = 0; i < SECTION_SLOTS; i++) {
        doc->sectionHandle[i] = 0;
        doc->section[i] = 0;
    }
    doc->headerHandle = g_AllocateBlock(GMEM_MOVEABLE | GMEM_ZEROINIT, HEADER_BLOCK_SIZE);
    if (!doc->headerHandle)
        return 0;
    doc->header = (ResumeHeader*)GlobalLock(doc->headerHandle);
    if (!doc->header) {
        ReleaseDocumentRecords(doc);
        return 0;
    }
    for (int i = 0; i < SECTION_SLOTS; i++) {
        doc->sectionHandle[i] = g_AllocateBlock(GMEM_MOVEABLE | GMEM_ZEROINIT, SECTION_RECORD_SIZE);
        if (doc->sectionHandle[i])
            doc->section[i] = (ResumeSection*)GlobalLock(doc->sectionHandle[i]);
        if (!doc->section[i]) {
            ReleaseDocumentRecords(doc);
            return 0;
        }
    }
    return 1;
}

// A failure after the view window exists takes the window down again and
// frees what was taken, so no half-made document stays on the screen.
static i16 AbandonNewDocument(ResumeDocument* doc)
{
    HWND view = doc->view;
    ReleaseDocumentRecords(doc);
    doc->view = 0;
    if (view)
        SendMessageA(g_MdiClient, WM_MDIDESTROY, (WPARAM)view, 0);
    return 0;
}

i16 NewResumeDocument(i16 type, ResumeDocument* doc)
{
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
    if (!AllocateDocumentRecords(doc))
        return AbandonNewDocument(doc);

    ResumeHeader* header = doc->header;
    SetNewHeaderDefaults(header);
    SetPageSizeForZoom(doc, ZOOM_FULL_PAGE);

    AddSection(SECTION_NAME, 150, 1, doc);
    AddSection(SECTION_JOB_TARGET, 150, 1, doc);
    static const i16 further[4][6] = {
        {SECTION_WORK_HISTORY, SECTION_EDUCATION},
        {SECTION_CAPABILITIES, SECTION_ACCOMPLISHMENTS, SECTION_WORK_HISTORY, SECTION_EDUCATION},
        {SECTION_FUNCTIONS, SECTION_FUNCTIONS_2, SECTION_FUNCTIONS_3, SECTION_WORK_HISTORY, SECTION_EDUCATION},
        {0}};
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
        i16 active = g_DocumentTable.active;
        g_DocumentTable.active = -1;
        RunResumeExpress(doc);
        g_DocumentTable.active = active;
        header->resumeType = RESUME_TARGETED;
    }
    return 1;
}

i16 QuerySaveDocument(ResumeDocument* doc)
{
    if (!doc->modified)
        return 1;
    char question[600];
    CopyText(question, doc->path, sizeof question);
    strncat(question, " has changed. Save before closing?", sizeof question - strlen(question) - 1);
    int answer = ShowMessage(doc->view, MB_YESNOCANCEL | MB_ICONQUESTION, question);
    if (answer == IDNO)
        return 1;
    if (answer != IDYES)
        return 0;
    if (!IsNamedDocument(doc->path) && !ChooseSaveAsName(doc))
        return 0;
    if (!SaveResumeFile(doc)) {
        ShowMessage(doc->view, MB_ICONHAND, "Error Saving File");
        return 0;
    }
    SetWindowTextA(doc->view, doc->title);
    return 1;
}

i16 FreeDocumentMemory(ResumeDocument* doc)
{
    ReleaseDocumentRecords(doc);
    doc->view = 0;
    return 1;
}

void NextUntitledName(char* out)
{
    int used[6] = {0};
    for (int i = 0; i < DOCUMENT_SLOTS; i++) {
        ResumeDocument* other = ResumeDocumentAt(i);
        if (!other->view)
            continue;
        const char* title = other->title;
        if (_strnicmp(title, "resume", 6) == 0 && title[6] >= '1' && title[6] <= '4')
            used[title[6] - '0'] = 1;
    }
    int n = 1;
    while (n < 5 && used[n])
        n++;
    out[0] = 0;
    strcpy(out, "Resume");
    out[6] = (char)('0' + n);
    out[7] = 0;
    strcat(out, ".brr");
}

i16 IsNamedDocument(const char* name)
{
    if (strncmp(name, "Resume", 6) == 0 && name[6] >= '1' && name[6] <= '9')
        return 0;
    return 1;
}
