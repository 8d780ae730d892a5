// Time of print jobs of resumes that fill 1, 5, 10 and 25 printed pages: the
// layout work of the job (its pagination and the drawing of every page) and
// the whole job (StartDoc to EndDoc, through the spooler), against N times
// those of a one-page resume. For comparison, the layout work when every page
// is laid out afresh (a whole pagination per page and one more before them).
// Prints one line per figure; run by tools/benchmark-print.
// Usage: bench_print PRINTER [RUNS]
#include "layout_sample.h"
#include "printing.h"
#include <stdlib.h>
#include <vector>

static const int PageCounts[] = {1, 5, 10, 25};

static double NowMs()
{
    static LARGE_INTEGER frequency;
    if (!frequency.QuadPart)
        QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return (double)now.QuadPart * 1000.0 / (double)frequency.QuadPart;
}

static i16 AddPosition(ResumeDocument* doc, int n)
{
    char text[1000];
    SampleText(text, sizeof text, 700, n);
    i16 s = AddTextSection(doc, SECTION_WORK_HISTORY, text);
    char title[64];
    snprintf(title, sizeof title, "Position %02d", n);
    SET_FIELD(doc->section[s]->field1, title);
    SET_FIELD(doc->section[s]->field2, "Northwind Utilities");
    SET_FIELD(doc->section[s]->field3, "Portland, OR");
    SET_FIELD(doc->section[s]->field4, "1988");
    SET_FIELD(doc->section[s]->field5, "1994");
    NormalizeSectionOrder(doc);
    return s;
}

// Fills the empty resume `doc` with a name block and work history entries
// until the printer lays it out on `pages` full pages; 0 when the slots run
// out first.
static int BuildResumeOfPages(ResumeDocument* doc, HDC printer, int pages)
{
    i16 s = AddTextSection(doc, SECTION_NAME, "Jordan Avery Quill");
    SET_FIELD(doc->section[s]->field1, "1458 Larkspur Avenue");
    SET_FIELD(doc->section[s]->field3, "Fairhaven, OR 97403");
    for (int n = 1;; n++) {
        if (doc->section[SECTION_SLOTS - 1]->type != SECTION_FREE)
            return 0;
        i16 added = AddPosition(doc, n);
        if (CountPrinterPages(doc, printer) > pages) {
            doc->section[added]->type = SECTION_FREE;
            NormalizeSectionOrder(doc);
            return CountPrinterPages(doc, printer) == pages;
        }
    }
}

// Layout work of a job: one pagination, then every page drawn from it. It
// runs on the printer's DC outside a job, as the page-by-page figure does, so
// the spooler's work is left to the whole job's figure.
static double JobLayoutMs(ResumeDocument* doc, HDC printer)
{
    i16 currentPage = doc->header->currentPage, pageCount = doc->header->pageCount;
    double start = NowMs();
    i16 pages = PaginateForPrinter(doc, printer);
    for (i16 p = 0; p < pages; p++)
        DrawPrinterPage(doc, printer, p);
    double spent = NowMs() - start;
    doc->header->currentPage = currentPage;
    doc->header->pageCount = pageCount;
    return spent;
}

// The same work when each page is laid out afresh, both passes over the
// whole resume, after a first pagination for the page count.
static double PerPageLayoutMs(ResumeDocument* doc, HDC printer)
{
    i16 currentPage = doc->header->currentPage, pageCount = doc->header->pageCount;
    double start = NowMs();
    i16 pages = PaginateForPrinter(doc, printer);
    for (i16 p = 0; p < pages; p++) {
        PrinterPageState saved;
        BeginPrinterPage(doc, printer, p, &saved);
        RenderResume(doc, RENDER_DRAW);
        EndPrinterPage(doc, &saved);
    }
    double spent = NowMs() - start;
    doc->header->currentPage = currentPage;
    doc->header->pageCount = pageCount;
    return spent;
}

static double WholeJobMs(ResumeDocument* doc, HDC printer)
{
    double start = NowMs();
    int printed = PrintResumePages(doc, printer, 1, 0);
    double spent = NowMs() - start;
    return printed ? spent : -1;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: bench_print PRINTER [RUNS]\n");
        return 2;
    }
    int runs = argc > 2 ? atoi(argv[2]) : 3;
    if (runs < 1)
        runs = 1;
    InitScreenMetrics();
    HDC printer = CreateDCA("WINSPOOL", argv[1], NULL, NULL);
    HWND view = CreateSamplePageWindow(400, 300);
    if (!printer || !view) {
        fprintf(stderr, "bench_print: no printer \"%s\" or no page window\n", argv[1]);
        return 1;
    }
    printf("printer_dpi %d\n", GetDeviceCaps(printer, LOGPIXELSY));
    printf("runs %d\n", runs);
    for (int pages : PageCounts) {
        static ResumeDocument doc;
        if (!MakeSampleDocument(&doc, view) || !BuildResumeOfPages(&doc, printer, pages)) {
            fprintf(stderr, "bench_print: no resume of %d pages\n", pages);
            return 1;
        }
        int used = 0;
        for (int s = 0; s < SECTION_SLOTS; s++)
            used += doc.section[s]->type != SECTION_FREE;
        // A first layout warms the printer's fonts up; then the mean of the runs.
        JobLayoutMs(&doc, printer);
        double layout = 0, perPage = 0, whole = 0;
        for (int r = 0; r < runs; r++) {
            layout += JobLayoutMs(&doc, printer);
            perPage += PerPageLayoutMs(&doc, printer);
            whole += WholeJobMs(&doc, printer);
        }
        printf("pages %d sections %d layout_ms %.3f per_page_layout_ms %.3f job_ms %.3f\n", pages, used,
               layout / runs, perPage / runs, whole / runs);
        FreeSampleDocument(&doc);
    }
    DeleteDC(printer);
    DestroySamplePageWindow(view);
    return 0;
}
