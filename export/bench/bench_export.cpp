// Export benchmark (run by tools/benchmark-export; not a test): the time of
// exporting resumes of 1, 10 and 40 pages through both libraries, against N
// exports of a one-page resume and against RenderResume of the same resume.
// Prints "key value" lines; times are the best of ROUNDS rounds, in ms.
#include "../../resume/engine/bench/layout_sample.h"
#include "export_entry.h"
#include <stdlib.h>
#include <string>

// Times whole exports and whole renders of sample resumes built in memory, and keeps the smallest
// of the repeated timings. The one-page resume is exported through both entry points first,
// because its times are the yardstick for the larger ones. Each larger resume is then built,
// rendered, exported through both and freed before the next size.
static double Now()
{
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    // The product is taken in double, so fractions of a millisecond survive: a count of 25000 at
    // 10000000 ticks per second gives 2.5.
    return 1000.0 * (double)counter.QuadPart / (double)frequency.QuadPart;
}

// A name block, a job target and as many long freeform entries as fill
// `pages` pages on the screen.
static void BuildResumeOfPages(ResumeDocument* doc, int pages)
{
    i16 s = AddTextSection(doc, SECTION_NAME, "Jordan Avery Quill");
    SET_FIELD(doc->section[s]->field1, "1458 Larkspur Avenue");
    SET_FIELD(doc->section[s]->field3, "Fairhaven, OR 97403");
    AddTextSection(doc, SECTION_JOB_TARGET, "A senior role leading software teams in the utilities field.");
    char text[1000];
    // Growth also ends once the last slot is taken, so a resume can come out shorter than asked.
    for (int i = 0; doc->section[SECTION_SLOTS - 1]->type == SECTION_FREE; i++) {
        SampleText(text, sizeof text, 900, i);
        s = AddTextSection(doc, SECTION_FREEFORM, text);
        RenderResume(doc, RENDER_DRAW);
        // The page count is fresh only because the resume was just laid out. For 10 pages, the
        // entry that brings the count to 11 is taken out again by freeing its slot.
        if (doc->header->pageCount > pages) {
            doc->section[s]->type = SECTION_FREE;
            break;
        }
    }
    // Until this second layout, the page count still includes the entry just removed.
    RenderResume(doc, RENDER_DRAW);
}

typedef int(__stdcall* Entry)(void*);

static double BestExport(ResumeDocument* doc, Entry entry, const char* path, int rounds, int* pagesOut)
{
    double best = 1e30;
    char kept[512];
    memcpy(kept, doc->path, sizeof kept);
    for (int r = 0; r < rounds; r++) {
        // Set again for every round, since an export may change the extension in place; done
        // before the clock starts, so the copy is not timed.
        CopyText(doc->path, path, sizeof doc->path);
        double start = Now();
        int written = entry(doc);
        double took = Now() - start;
        if (!written)
            printf("error export_failed %s\n", path);
        if (took < best)
            best = took;
    }
    *pagesOut = doc->header->pageCount;
    // Later renders and exports see the document's own path again.
    memcpy(doc->path, kept, sizeof kept);
    return best;
}

static double BestRender(ResumeDocument* doc, int rounds)
{
    double best = 1e30;
    for (int r = 0; r < rounds; r++) {
        double start = Now();
        RenderResume(doc, RENDER_DRAW);
        double took = Now() - start;
        if (took < best)
            best = took;
    }
    return best;
}

int main(int argc, char** argv)
{
    int rounds = argc > 1 ? atoi(argv[1]) : 5;
    InitScreenMetrics();
    HWND view = CreateSamplePageWindow(700, 600);
    ResumeDocument one, many;
    MakeSampleDocument(&one, view);
    BuildResumeOfPages(&one, 1);
    printf("rounds %d\n", rounds);
    struct { const char* kind; Entry entry; const char* path; } kinds[] = {
        {"rtf", BRIVANTEXPORT1, "bench_export.rtf"},
        {"text", BRIVANTEXPORT2, "bench_export.txt"},
    };
    int onePages = 0;
    double oneTime[2];
    for (int k = 0; k < 2; k++)
        oneTime[k] = BestExport(&one, kinds[k].entry, kinds[k].path, rounds, &onePages);
    printf("one_page_pages %d\n", onePages);
    for (int pages : {1, 10, 40}) {
        MakeSampleDocument(&many, view);
        BuildResumeOfPages(&many, pages);
        double render = BestRender(&many, rounds);
        int sections = 0;
        for (int s = 0; s < SECTION_SLOTS; s++)
            sections += many.section[s]->type != SECTION_FREE;
        printf("resume_%d_sections %d\n", pages, sections);
        printf("resume_%d_render_ms %.3f\n", pages, render);
        for (int k = 0; k < 2; k++) {
            int written = 0;
            double took = BestExport(&many, kinds[k].entry, kinds[k].path, rounds, &written);
            printf("resume_%d_%s_pages %d\n", pages, kinds[k].kind, written);
            printf("resume_%d_%s_ms %.3f\n", pages, kinds[k].kind, took);
            // The multiplier is the page count left by the export, not the size asked for: 4 ms
            // for one page and 10 pages written print 40.000.
            printf("resume_%d_%s_one_page_times_n_ms %.3f\n", pages, kinds[k].kind, oneTime[k] * written);
        }
        FreeSampleDocument(&many);
    }
    FreeSampleDocument(&one);
    // Both documents were made with this window, so it goes after them.
    DestroySamplePageWindow(view);
    DeleteFileA("bench_export.rtf");
    DeleteFileA("bench_export.txt");
    return 0;
}
