// A page window, documents made without the program's start-up, sample
// resumes, and capturing a rendered page as an image. Shared by the layout
// tests, the layout benchmark and the render_page tool.
#pragma once
#include "layout.h"
#include "resume_document.h"
#include "section_list.h"
#include "screen_metrics.h"
#include "sample_page_window.h"
#include "page_image.h"
#include <stdio.h>
#include <string.h>

// ---- documents ----

// A new, empty resume in `doc` (no sections), laid out in `view`; scrolled to
// the page's corner, first page, Full Page. No document is made active, so
// the scroll-bar upkeep leaves the scroll offsets as they are set.
inline int MakeSampleDocument(ResumeDocument* doc, HWND view)
{
    g_DocumentTable.active = -1;
    memset(doc, 0, sizeof *doc);
    CopyText(doc->path, "Resume1.brr", sizeof doc->path);
    CopyText(doc->title, "Resume1.brr", sizeof doc->title);
    if (!AllocateDocumentRecords(doc))
        return 0;
    SetNewHeaderDefaults(doc->header);
    doc->header->kind = 1;
    doc->header->resumeType = RESUME_CHRONOLOGICAL;
    doc->header->selectedRegion = -1;
    doc->header->pageCount = 1;
    doc->header->scrollX = 0;
    doc->header->scrollY = 0;
    doc->view = view;
    SetPageSizeForZoom(doc, ZOOM_FULL_PAGE);
    return 1;
}

inline void FreeSampleDocument(ResumeDocument* doc)
{
    if (doc->header)
        FreeDocumentMemory(doc);
}

inline void SetZoom(ResumeDocument* doc, i16 zoom)
{
    doc->header->zoomMode = zoom;
    SetPageSizeForZoom(doc, zoom);
}

// Adds a section of `type` with its text; returns its slot.
inline i16 AddTextSection(ResumeDocument* doc, i16 type, const char* text)
{
    i16 slot = AddSection(type, 0, 0, doc);
    ResumeSection* s = doc->section[slot];
    ClearSectionText(s);
    CopyText(s->text, text, sizeof s->text);
    return slot;
}

inline void SetField(char* field, u32 width, const char* text)
{
    CopyText(field, text, width);
}
#define SET_FIELD(field, text) SetField(field, sizeof field, text)

// Words of the sample texts; a text of about `length` characters of words.
inline void SampleText(char* out, int capacity, int length, int seed)
{
    static const char* const words[] = {
        "managed", "a", "team", "of", "twelve", "engineers", "delivering", "billing", "systems", "for",
        "regional", "utilities", "and", "reduced", "costs", "by", "eighteen", "percent", "through", "careful",
        "planning", "of", "releases", "while", "training", "new", "staff", "in", "testing", "practice"};
    const int count = sizeof words / sizeof words[0];
    int n = 0;
    out[0] = 0;
    for (int i = 0; n < length && n + 16 < capacity; i++) {
        const char* w = words[(i * 7 + seed * 3) % count];
        if (n) out[n++] = ' ';
        for (; *w; w++) out[n++] = *w;
        if ((i + seed) % 13 == 12) out[n++] = '.';
    }
    out[n] = 0;
}

// A resume of every section kind: name block, job target, work history,
// education, capabilities, accomplishments and references.
inline void BuildSampleResume(ResumeDocument* doc)
{
    char text[1000];
    i16 s = AddTextSection(doc, SECTION_NAME, "Jordan Avery Quill");
    SET_FIELD(doc->section[s]->field1, "1458 Larkspur Avenue");
    SET_FIELD(doc->section[s]->field3, "Fairhaven, OR 97403");
    SET_FIELD(doc->section[s]->field5, "(541) 555-0142");
    SET_FIELD(doc->section[s]->field7, "(541) 555-0199");
    AddTextSection(doc, SECTION_JOB_TARGET, "A senior role leading software teams in the utilities field.");
    for (int i = 0; i < 3; i++) {
        SampleText(text, sizeof text, 260, i);
        s = AddTextSection(doc, SECTION_WORK_HISTORY, text);
        SET_FIELD(doc->section[s]->field1, i == 0 ? "Engineering Manager" : "Senior Developer");
        SET_FIELD(doc->section[s]->field2, i == 2 ? "Cascade Power" : "Northwind Utilities");
        SET_FIELD(doc->section[s]->field3, "Portland, OR");
        SET_FIELD(doc->section[s]->field4, i == 0 ? "1994" : "1988");
        SET_FIELD(doc->section[s]->field5, i == 0 ? "Present" : "1994");
    }
    s = AddTextSection(doc, SECTION_EDUCATION, "Graduated with honours; thesis on load forecasting.");
    SET_FIELD(doc->section[s]->field1, "Oregon State College");
    SET_FIELD(doc->section[s]->field2, "Corvallis, OR");
    SET_FIELD(doc->section[s]->field3, "B.S.");
    SET_FIELD(doc->section[s]->field4, "Computer Science");
    SET_FIELD(doc->section[s]->field5, "1984");
    SET_FIELD(doc->section[s]->field6, "1988");
    AddTextSection(doc, SECTION_CAPABILITIES, "Plan and run releases of large billing systems.");
    AddTextSection(doc, SECTION_CAPABILITIES, "Hire, train and lead engineering teams.");
    AddTextSection(doc, SECTION_ACCOMPLISHMENTS, "Cut the cost of monthly billing runs by eighteen percent.");
    AddTextSection(doc, SECTION_REFERENCES, "Available on request.");
    NormalizeSectionOrder(doc);
}

// A resume of 150 used sections with long texts over many pages.
inline void BuildFullResume(ResumeDocument* doc)
{
    BuildSampleResume(doc);
    static const i16 kinds[] = {SECTION_WORK_HISTORY, SECTION_EDUCATION, SECTION_CAPABILITIES,
                                SECTION_ACCOMPLISHMENTS, SECTION_FUNCTIONS, SECTION_FREEFORM,
                                SECTION_REFERENCES};
    char text[1000];
    for (int i = 0; doc->section[SECTION_SLOTS - 1]->type == SECTION_FREE; i++) {
        SampleText(text, sizeof text, 300 + (i * 37) % 400, i);
        i16 s = AddTextSection(doc, kinds[i % 7], text);
        SET_FIELD(doc->section[s]->field1, "Field one of the entry");
        SET_FIELD(doc->section[s]->field2, "Field two");
        SET_FIELD(doc->section[s]->field4, "1990");
        SET_FIELD(doc->section[s]->field5, "1992");
    }
    NormalizeSectionOrder(doc);
}

// ---- capturing pages ----

static void RenderSampleResume(void* doc, i16 mode)
{
    RenderResume((ResumeDocument*)doc, mode);
}

// Renders the current page with `mode` and captures it whole, gutter and
// frame included ((page width + 100) x (page height + 100) at the zoom).
inline int CapturePage(ResumeDocument* doc, i16 mode, PageImage* image)
{
    return CaptureViewPage(doc->view, doc->pageWidth, doc->pageHeight, &doc->header->scrollX,
                           &doc->header->scrollY, RenderSampleResume, doc, mode, image);
}
