// The resume layout on its own: documents read straight from the Hall of Fame
// sample files into blocks of this test's own, laid out in a plain window. No
// page view, frame or toolbar is linked into this executable.
#pragma once
#include <gtest/gtest.h>
#include <stdio.h>
#include <string>
#include <vector>
#include "layout_state.h"
#include "resume_document.h"
#include "screen_metrics.h"
#include "../../bench/sample_page_window.h"

#define SAMPLE_COUNT 10

// A document whose records live in static blocks.
struct AloneDocument {
    ResumeDocument doc;
    ResumeHeader* header;
    ResumeSection* section[SECTION_SLOTS];
};

inline AloneDocument* AloneDoc()
{
    static char headerBlock[HEADER_BLOCK_SIZE];
    static char sectionBlocks[SECTION_SLOTS][SECTION_RECORD_SIZE];
    static AloneDocument alone;
    alone.doc.header = (ResumeHeader*)headerBlock;
    for (int s = 0; s < SECTION_SLOTS; s++)
        alone.doc.section[s] = (ResumeSection*)sectionBlocks[s];
    return &alone;
}

// Reads fame<n>.brr of the test folder's "fame" folder into the document (the
// samples are stored with their sections grouped by type); 0 on failure.
inline int ReadSample(int n, ResumeDocument* doc, HWND view)
{
    memset(doc->header, 0, HEADER_BLOCK_SIZE);
    for (int s = 0; s < SECTION_SLOTS; s++)
        memset(doc->section[s], 0, SECTION_RECORD_SIZE);
    char path[64];
    snprintf(path, sizeof path, "fame\\fame%d.brr", n);
    FILE* file = fopen(path, "rb");
    if (!file)
        return 0;
    int ok = fread(doc->header, 1, HEADER_STORED_SIZE, file) == HEADER_STORED_SIZE && doc->header->kind == 1;
    for (int s = 0; ok && s < SECTION_SLOTS; s++)
        if (fread(doc->section[s], 1, SECTION_RECORD_SIZE, file) != SECTION_RECORD_SIZE)
            break;
    fclose(file);
    ResumeHeader* h = doc->header;
    h->scrollX = 0;
    h->scrollY = 0;
    h->currentPage = 0;
    h->selectedRegion = -1;
    h->zoomMode = ZOOM_FULL_PAGE;
    doc->view = view;
    SetPageSizeForZoom(doc, ZOOM_FULL_PAGE);
    return ok;
}

// Every text of a document the layout may measure: headings and all fields.
inline std::vector<std::string> DocumentTexts(ResumeDocument* doc)
{
    std::vector<std::string> texts;
    for (int t = 0; t < SECTION_TYPES; t++)
        if (doc->header->heading[t][0])
            texts.push_back(doc->header->heading[t]);
    for (int s = 0; s < SECTION_SLOTS; s++) {
        const ResumeSection* r = doc->section[s];
        if (r->type == SECTION_FREE)
            continue;
        const char* fields[] = {r->text,   r->field1, r->field2, r->field3, r->field4,
                                r->field5, r->field6, r->field7, r->field8};
        for (const char* f : fields)
            if (f[0])
                texts.push_back(f);
    }
    return texts;
}

inline HWND CreateAlonePageWindow()
{
    HINSTANCE instance = GetModuleHandleA(NULL);
    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = SamplePageWindowProc;
    wc.hInstance = instance;
    wc.lpszClassName = "AlonePageWindow";
    RegisterClassA(&wc);
    return CreateWindowExA(0, "AlonePageWindow", "page", WS_POPUP | WS_VISIBLE, 0, 0, 800, 700, NULL, NULL,
                           instance, NULL);
}

// Lines the layout outputs, with the element font they are drawn in.
struct AloneLine {
    int x, y;
    std::string text;
    i16 font;
};

inline std::vector<AloneLine>& AloneLines()
{
    static std::vector<AloneLine> lines;
    return lines;
}

class LayoutAlone : public ::testing::Test {
protected:
    static inline HWND View = 0;
    static inline void (*OriginalPut)(int, int, const char*, int) = 0;
    ResumeDocument* Doc = 0;

    static void RecordingPut(int x, int y, const char* text, int length)
    {
        AloneLines().push_back({x, y, std::string(text, (size_t)length), g_Layout.currentFont});
        OriginalPut(x, y, text, length);
    }
    static void SetUpTestSuite()
    {
        InitScreenMetrics();
        View = CreateAlonePageWindow();
    }
    static void TearDownTestSuite()
    {
        if (View)
            DestroyWindow(View);
        View = 0;
    }
    void SetUp() override
    {
        ASSERT_NE(View, (HWND)0);
        Doc = &AloneDoc()->doc;
        OriginalPut = g_ScreenOutput.putText;
        g_ScreenOutput.putText = RecordingPut;
        AloneLines().clear();
    }
    void TearDown() override { g_ScreenOutput.putText = OriginalPut; }

    const std::vector<AloneLine>& Render(i16 mode = RENDER_DRAW)
    {
        AloneLines().clear();
        RenderResume(Doc, mode);
        return AloneLines();
    }
};
