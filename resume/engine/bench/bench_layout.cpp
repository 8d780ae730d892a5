// Time of RenderResume for a full resume (150 used sections with long texts,
// many pages) against a plain loop that draws the same lines with TextOut on
// the same window DC. Each figure is the best of several rounds, the rounds of
// the two taken in turn, so that other work on the machine weighs on both
// alike. Prints one line per figure; run by tools/benchmark-layout.
// Usage: bench_layout [calls per round] [rounds]
#include "layout_sample.h"
#include "layout_state.h"
#include <stdlib.h>
#include <algorithm>
#include <string>
#include <vector>

struct Placed {
    int x, y;
    std::string text;
    i16 font;
};

static std::vector<Placed> Recorded;
static long Measurements;
static long MeasuredByCall;
static void (*DrawText_)(int, int, const char*, int);
static int (*Measure_)(const char*, int);

static void RecordingPut(int x, int y, const char* text, int length)
{
    Placed p = {x + 50 - g_Layout.scrollX, y + 50 - g_Layout.scrollY, std::string(text, (size_t)length),
                g_Layout.currentFont};
    Recorded.push_back(p);
    DrawText_(x, y, text, length);
}

static int CountingMeasure(const char* text, int length)
{
    Measurements++;
    const TextWidthTable* table = g_Layout.widthTable[g_Layout.currentFont];
    MeasuredByCall += !table || !table->exact;
    return Measure_(text, length);
}

static double Seconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return (double)(to.QuadPart - from.QuadPart) / (double)frequency.QuadPart;
}

// Draws the lines with TextOut in their element fonts; returns seconds per loop.
static double TimeTextOutLoop(HWND view, ResumeDocument* doc, const std::vector<Placed>& lines, int loops)
{
    HFONT fonts[FONT_ELEMENTS];
    HDC probe = GetDC(view);
    int dpiY = GetDeviceCaps(probe, LOGPIXELSY);
    ReleaseDC(view, probe);
    for (int i = 0; i < FONT_ELEMENTS; i++) {
        LOGFONTA font;
        BuildElementFont(&doc->header->fonts[i], dpiY, ZOOM_FULL_PAGE, 0, &font);
        fonts[i] = CreateFontIndirectA(&font);
    }
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    for (int n = 0; n < loops; n++) {
        HDC dc = GetDC(view);
        HGDIOBJ before = SelectObject(dc, fonts[0]);
        i16 current = 0;
        for (const Placed& line : lines) {
            if (line.font != current) {
                SelectObject(dc, fonts[line.font]);
                current = line.font;
            }
            TextOutA(dc, line.x, line.y, line.text.c_str(), (int)line.text.size());
        }
        SelectObject(dc, before);
        ReleaseDC(view, dc);
    }
    GdiFlush();
    QueryPerformanceCounter(&end);
    for (int i = 0; i < FONT_ELEMENTS; i++)
        DeleteObject(fonts[i]);
    return Seconds(start, end) / loops;
}

static void SilentPut(int, int, const char*, int) {}

// Seconds per call of RenderResume, over `calls` calls.
static double TimeRenders(ResumeDocument* doc, int calls)
{
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    for (int n = 0; n < calls; n++)
        RenderResume(doc, RENDER_DRAW);
    GdiFlush();
    QueryPerformanceCounter(&end);
    return Seconds(start, end) / calls;
}

int main(int argc, char** argv)
{
    int calls = argc > 1 ? atoi(argv[1]) : 20;
    if (calls < 1)
        calls = 1;
    int rounds = argc > 2 ? atoi(argv[2]) : 5;
    if (rounds < 1)
        rounds = 1;
    InitScreenMetrics();
    HWND view = CreateSamplePageWindow(900, 700);
    static ResumeDocument doc;
    if (!view || !MakeSampleDocument(&doc, view)) {
        fprintf(stderr, "bench_layout: no page window or document\n");
        return 1;
    }
    BuildFullResume(&doc);
    int used = 0;
    for (int s = 0; s < SECTION_SLOTS; s++)
        used += doc.section[s]->type != SECTION_FREE;

    DrawText_ = g_ScreenOutput.putText;
    Measure_ = g_ScreenOutput.textWidth;
    g_ScreenOutput.putText = RecordingPut;
    g_ScreenOutput.textWidth = CountingMeasure;

    // Every page once: the lines of the whole resume.
    RenderResume(&doc, RENDER_DRAW);
    int pages = doc.header->pageCount;
    Recorded.clear();
    for (int p = 0; p < pages; p++) {
        doc.header->currentPage = (i16)p;
        RenderResume(&doc, RENDER_DRAW);
    }
    std::vector<Placed> allLines = Recorded;

    // The page drawn in the timed calls: the second one.
    doc.header->currentPage = pages > 1 ? 1 : 0;
    Recorded.clear();
    Measurements = 0;
    MeasuredByCall = 0;
    RenderResume(&doc, RENDER_DRAW);
    std::vector<Placed> pageLines = Recorded;
    long measurementsPerCall = Measurements;
    long measuredByCall = MeasuredByCall;

    g_ScreenOutput.putText = DrawText_;
    g_ScreenOutput.textWidth = Measure_;
    double render = 1e9, silent = 1e9, pageLoop = 1e9, allLoop = 1e9;
    for (int r = 0; r < rounds; r++) {
        render = std::min(render, TimeRenders(&doc, calls));
        pageLoop = std::min(pageLoop, TimeTextOutLoop(view, &doc, pageLines, calls));
        // The same layout with nothing output but the page frame.
        g_ScreenOutput.putText = SilentPut;
        silent = std::min(silent, TimeRenders(&doc, calls));
        g_ScreenOutput.putText = DrawText_;
    }
    allLoop = TimeTextOutLoop(view, &doc, allLines, calls);

    printf("sections %d\n", used);
    printf("pages %d\n", pages);
    printf("lines_on_page %d\n", (int)pageLines.size());
    printf("lines_in_resume %d\n", (int)allLines.size());
    printf("measurements_per_call %ld\n", measurementsPerCall);
    printf("measured_by_call_per_call %ld\n", measuredByCall);
    printf("calls %d\n", calls);
    printf("rounds %d\n", rounds);
    printf("render_ms %.3f\n", render * 1000.0);
    printf("render_without_text_ms %.3f\n", silent * 1000.0);
    printf("textout_page_ms %.3f\n", pageLoop * 1000.0);
    printf("textout_resume_ms %.3f\n", allLoop * 1000.0);
    printf("ratio_to_page_lines %.1f\n", pageLoop > 0 ? render / pageLoop : 0.0);
    printf("ratio_to_resume_lines %.2f\n", allLoop > 0 ? render / allLoop : 0.0);

    FreeSampleDocument(&doc);
    DestroySamplePageWindow(view);
    return 0;
}
