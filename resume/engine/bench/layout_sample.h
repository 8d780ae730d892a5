// A page window, documents made without the program's start-up, sample
// resumes, and capturing a rendered page as an image. Shared by the layout
// tests, the layout benchmark and the render_page tool.
#pragma once
#include "layout.h"
#include "resume_document.h"
#include "section_list.h"
#include "screen_metrics.h"
#include "sample_page_window.h"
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

struct PageImage {
    int width, height;
    unsigned int* pixels;  // 0x00RRGGBB, top row first
    HBITMAP bitmap;
    HDC dc;
};

inline int CreatePageImage(PageImage* image, int width, int height)
{
    BITMAPINFO info;
    memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = 0;
    image->bitmap = CreateDIBSection(NULL, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    if (!image->bitmap)
        return 0;
    image->dc = CreateCompatibleDC(NULL);
    SelectObject(image->dc, image->bitmap);
    image->pixels = (unsigned int*)bits;
    image->width = width;
    image->height = height;
    PatBlt(image->dc, 0, 0, width, height, WHITENESS);
    return 1;
}

inline void FreePageImage(PageImage* image)
{
    if (image->dc)
        DeleteDC(image->dc);
    if (image->bitmap)
        DeleteObject(image->bitmap);
    memset(image, 0, sizeof *image);
}

inline unsigned int PixelAt(const PageImage* image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image->width || y >= image->height)
        return 0xFFFFFFFF;
    return image->pixels[y * image->width + x] & 0xFFFFFF;
}

// Copies the view's client area, as it stands, into the image at (x, y).
inline void CopyViewInto(HWND view, PageImage* image, int x, int y)
{
    RECT client;
    GetClientRect(view, &client);
    HDC dc = GetDC(view);
    BitBlt(image->dc, x, y, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(view, dc);
    GdiFlush();
}

// Renders the current page with `mode` and captures it whole, gutter and
// frame included ((page width + 100) x (page height + 100) at the zoom), by
// rendering it scrolled tile by tile through the view window.
inline int CapturePage(ResumeDocument* doc, i16 mode, PageImage* image)
{
    int width = doc->pageWidth + 100, height = doc->pageHeight + 100;
    if (!CreatePageImage(image, width, height))
        return 0;
    RECT client;
    GetClientRect(doc->view, &client);
    i16 scrollX = doc->header->scrollX, scrollY = doc->header->scrollY;
    for (int y = 0; y < height; y += client.bottom)
        for (int x = 0; x < width; x += client.right) {
            doc->header->scrollX = (i16)x;
            doc->header->scrollY = (i16)y;
            RenderResume(doc, mode);
            CopyViewInto(doc->view, image, x, y);
        }
    doc->header->scrollX = scrollX;
    doc->header->scrollY = scrollY;
    return 1;
}

// Writes the image as a 24-bit BMP file.
inline int WritePageBitmap(const PageImage* image, const char* path)
{
    FILE* file = fopen(path, "wb");
    if (!file)
        return 0;
    int rowBytes = (image->width * 3 + 3) & ~3;
    unsigned int dataSize = (unsigned int)(rowBytes * image->height);
    unsigned char head[54];
    memset(head, 0, sizeof head);
    head[0] = 'B';
    head[1] = 'M';
    unsigned int fileSize = 54 + dataSize;
    memcpy(head + 2, &fileSize, 4);
    unsigned int offset = 54, infoSize = 40;
    memcpy(head + 10, &offset, 4);
    memcpy(head + 14, &infoSize, 4);
    memcpy(head + 18, &image->width, 4);
    memcpy(head + 22, &image->height, 4);
    head[26] = 1;
    head[28] = 24;
    memcpy(head + 34, &dataSize, 4);
    fwrite(head, 1, sizeof head, file);
    unsigned char row[3 * 4096 + 4];
    for (int y = image->height - 1; y >= 0; y--) {
        memset(row, 0, (size_t)rowBytes);
        for (int x = 0; x < image->width && x < 4096; x++) {
            unsigned int p = image->pixels[y * image->width + x];
            row[x * 3] = (unsigned char)(p & 0xFF);
            row[x * 3 + 1] = (unsigned char)((p >> 8) & 0xFF);
            row[x * 3 + 2] = (unsigned char)((p >> 16) & 0xFF);
        }
        fwrite(row, 1, (size_t)rowBytes, file);
    }
    fclose(file);
    return 1;
}
