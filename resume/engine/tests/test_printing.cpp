// Printing: the page range, and real print jobs through the Print dialog.
// The jobs need a printer; print_check.sh sets up a PDF queue, runs the
// PrintToPdf tests one at a time with BRIVANT_PRINT_TESTS=1 and checks each
// PDF against the ".expected" file the test leaves in testbin\printed.
#include "file_fixture.h"
#include "test_printer.h"
#include "file_commands.h"
#include "layout_state.h"
#include "printing.h"
#include "screen_metrics.h"
#include <stdlib.h>
#include <set>

namespace {

TEST(PrintRange, ChosenPagesAreCutToThePrinterPages)
{
    struct Case {
        i16 from, to, printerPages;
        i16 first, last;
    } cases[] = {
        {1, 3, 3, 1, 3},  // all of a three-page resume
        {2, 3, 3, 2, 3},
        {0, 0, 3, 1, 3},  // open ends: every page
        {0, 2, 3, 1, 2},  // a from page of 0 prints from page 1
        {1, 5, 3, 1, 3},  // beyond the page count
        {1, 0, 4, 1, 4},  // the printer makes more pages than the screen showed
        {1, 2, 4, 1, 2},
        {3, 3, 2, 2, 2},  // fewer: the last printer page, printed once
        {5, 9, 3, 3, 3},
    };
    for (const Case& c : cases) {
        i16 first = -1, last = -1;
        ASSERT_EQ(1, ClampPrintRange(c.from, c.to, c.printerPages, &first, &last));
        EXPECT_EQ(c.first, first) << c.from << "-" << c.to << " of " << c.printerPages;
        EXPECT_EQ(c.last, last) << c.from << "-" << c.to << " of " << c.printerPages;
    }
    i16 first, last;
    EXPECT_EQ(0, ClampPrintRange(1, 1, 0, &first, &last));
}

const char SpellQuestion[] = "Do you want to spell check your document before printing?";

// Everything printing changes for a page and must put back.
struct PrintState {
    i16 zoom, left, right, top, bottom, currentPage, pageWidth, pageHeight, printing;
    int logX, logY, globalWidth, globalHeight;
    HDC output;
};

PrintState StateOf(ResumeDocument* doc)
{
    ResumeHeader* h = doc->header;
    return {h->zoomMode, h->leftMargin, h->rightMargin, h->topMargin, h->bottomMargin,
            h->currentPage, doc->pageWidth, doc->pageHeight, g_PrintingFlag,
            g_LogPixelsX, g_LogPixelsY, g_PageWidth, g_PageHeight, g_OutputDC};
}

void ExpectSameState(const PrintState& a, const PrintState& b)
{
    EXPECT_EQ(a.zoom, b.zoom);
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.right, b.right);
    EXPECT_EQ(a.top, b.top);
    EXPECT_EQ(a.bottom, b.bottom);
    EXPECT_EQ(a.currentPage, b.currentPage);
    EXPECT_EQ(a.pageWidth, b.pageWidth);
    EXPECT_EQ(a.pageHeight, b.pageHeight);
    EXPECT_EQ(a.printing, b.printing);
    EXPECT_EQ(a.logX, b.logX);
    EXPECT_EQ(a.logY, b.logY);
    EXPECT_EQ(a.globalWidth, b.globalWidth);
    EXPECT_EQ(a.globalHeight, b.globalHeight);
    EXPECT_EQ(a.output, b.output);
}

std::string Title(int n)
{
    char text[32];
    snprintf(text, sizeof text, "Position %02d", n);
    return text;
}

// What the layout drew on the printer: each line of text and each Underline
// Bar, with its page, element font and position.
struct DrawnItem {
    i16 page, font;
    int x, y, right;  // right: a bar's right end; 0 for a line of text
    std::string text;
    bool operator==(const DrawnItem& o) const
    {
        return page == o.page && font == o.font && x == o.x && y == o.y && right == o.right && text == o.text;
    }
};

std::ostream& operator<<(std::ostream& out, const DrawnItem& item)
{
    return out << "page " << item.page << " font " << item.font << " at (" << item.x << ", " << item.y << ")"
               << (item.right ? " bar to " + std::to_string(item.right) : " \"" + item.text + "\"");
}

// Records every item the layout draws on the printer while it lives (what
// it draws on the screen is only drawn); `draw` also passes them on to the
// printer.
class DrawingRecorder {
public:
    DrawingRecorder(ResumeDocument* doc, bool draw)
    {
        Doc = doc;
        Draw = draw;
        Items.clear();
        PutText = g_ScreenOutput.putText;
        DrawBar = g_ScreenOutput.drawBar;
        g_ScreenOutput.putText = RecordText;
        g_ScreenOutput.drawBar = RecordBar;
    }
    ~DrawingRecorder()
    {
        g_ScreenOutput.putText = PutText;
        g_ScreenOutput.drawBar = DrawBar;
    }
    std::vector<DrawnItem> items() const { return Items; }

private:
    static inline ResumeDocument* Doc;
    static inline bool Draw;
    static inline std::vector<DrawnItem> Items;
    static inline void (*PutText)(int, int, const char*, int);
    static inline void (*DrawBar)(int, int, int);

    static void RecordText(int x, int y, const char* text, int length)
    {
        if (!g_PrintingFlag) {
            PutText(x, y, text, length);
            return;
        }
        Items.push_back({Doc->header->currentPage, g_Layout.currentFont, x, y, 0, std::string(text, (size_t)length)});
        if (Draw)
            PutText(x, y, text, length);
    }
    static void RecordBar(int left, int right, int y)
    {
        if (!g_PrintingFlag) {
            DrawBar(left, right, y);
            return;
        }
        Items.push_back({Doc->header->currentPage, g_Layout.currentFont, left, y, right, ""});
        if (Draw)
            DrawBar(left, right, y);
    }
};

class PrintToPdf : public OnTestPrinter<::testing::Test> {
protected:
    ResumeDocument* doc = 0;

    PrintToPdf() : OnTestPrinter("print_check.sh") {}
    void SetUp() override
    {
        OnTestPrinter::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        EnsureFileTestProgram();
        CloseTestDocuments();
    }
    void TearDown() override
    {
        StopAnsweringDialogs();
        CloseTestDocuments();
        OnTestPrinter::TearDown();
    }

    void AddPosition(int n)
    {
        i16 slot = AddSection(SECTION_WORK_HISTORY, 0, 0, doc);
        ResumeSection* s = doc->section[slot];
        CopyText(s->field1, Title(n).c_str(), sizeof s->field1);
        snprintf(s->field2, sizeof s->field2, "Employer Number %02d", n);
        CopyText(s->field3, "Tessaly, WI", sizeof s->field3);
        snprintf(s->field4, sizeof s->field4, "%d", 1980 + n);
        snprintf(s->field5, sizeof s->field5, "%d", 1981 + n);
        snprintf(s->text, sizeof s->text,
                 "Planned the work of position %02d, kept its records and trained the people "
                 "who came after, so that the job ran the same way in every season.",
                 n);
        NormalizeSectionOrder(doc);
    }

    void RemovePosition(int n)
    {
        for (int s = 0; s < SECTION_SLOTS; s++)
            if (doc->section[s]->type == SECTION_WORK_HISTORY && Title(n) == doc->section[s]->field1)
                doc->section[s]->type = SECTION_FREE;
        NormalizeSectionOrder(doc);
    }

    // A chronological resume filled with work history entries until the
    // printer needs exactly three pages for it. Skips the test when the page
    // layout does not paginate yet.
    void MakeThreePageResume()
    {
        doc = ResumeDocumentAt(0);
        CopyText(doc->path, "Resume1.brr", sizeof doc->path);
        CopyText(doc->title, "Resume1.brr", sizeof doc->title);
        ASSERT_EQ(1, NewResumeDocument(RESUME_CHRONOLOGICAL, doc));
        g_DocumentTable.active = 0;
        g_DocumentTable.count = 1;
        ResumeSection* name = doc->section[0];
        CopyText(name->text, "Maren Ellory", sizeof name->text);
        CopyText(name->field1, "48 Cobbler Street", sizeof name->field1);
        CopyText(name->field3, "Tessaly, WI 53711", sizeof name->field3);
        CopyText(name->field5, "(608) 555-0175", sizeof name->field5);
        CopyText(doc->section[1]->text, "Operations manager for a regional printing plant.",
                 sizeof doc->section[1]->text);
        ResumeSection* work = doc->section[2];
        CopyText(work->field1, Title(1).c_str(), sizeof work->field1);
        CopyText(work->field2, "Employer Number 01", sizeof work->field2);
        ResumeSection* school = doc->section[3];
        CopyText(school->field1, "Oskaloo Springs Technical College", sizeof school->field1);
        CopyText(school->field3, "Associate Degree", sizeof school->field3);

        int positions = 1;
        while (CountPrinterPages(doc, printer) < 4) {
            if (positions == 60 && CountPrinterPages(doc, printer) == 1)
                GTEST_SKIP() << "the page layout does not paginate yet";
            ASSERT_LT(positions, 140);
            AddPosition(++positions);
        }
        RemovePosition(positions);
        ASSERT_EQ(3, CountPrinterPages(doc, printer));
        RenderResume(doc, 0);
    }

    // The texts each printed page must show, in order, from the printer's
    // pagination: the name, then the job titles and the school.
    std::vector<std::vector<std::string>> PrinterPageTexts(HDC dc)
    {
        i16 pages = CountPrinterPages(doc, dc);
        std::vector<std::vector<std::string>> texts(pages);
        for (int p = 0; p < pages; p++)
            for (int s = g_PageStart[p]; s < g_PageStart[p + 1] && s < SECTION_SLOTS; s++) {
                ResumeSection* section = doc->section[s];
                if (section->type == SECTION_NAME)
                    texts[p].push_back(section->text);
                else if (section->type == SECTION_WORK_HISTORY || section->type == SECTION_EDUCATION)
                    texts[p].push_back(section->field1);
            }
        RenderResume(doc, 0);
        return texts;
    }

    // Moves the bottom margin until the printer lays the resume out on another
    // number of pages than the screen does; false when no margin does.
    bool FindMarginCountedDifferently(int* screen, int* printed)
    {
        *screen = *printed = 0;
        for (i16 bottom = 40; bottom <= 300 && *screen == *printed; bottom++) {
            doc->header->bottomMargin = bottom;
            RenderResume(doc, 0);
            *screen = doc->header->pageCount;
            *printed = CountPrinterPages(doc, printer);
        }
        if (*screen == *printed)
            return false;
        printf("bottom margin %d: the screen shows %d pages, the printer makes %d\n",
               doc->header->bottomMargin, *screen, *printed);
        return true;
    }

    // The three-page resume with a bottom margin the printer paginates
    // differently from the screen, and the printer's page texts of it. Skips
    // the test when no margin does.
    void MakeResumeCountedDifferently(int* screen, int* printed, std::vector<std::vector<std::string>>* pages)
    {
        MakeThreePageResume();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!FindMarginCountedDifferently(screen, printed))
            GTEST_SKIP() << "no bottom margin paginates this resume differently on the printer";
        *pages = PrinterPageTexts(printer);
        ASSERT_EQ((size_t)*printed, pages->size());
    }

    // What the printer is given of every page when each page is laid out on
    // its own, both passes over the whole resume, as print jobs used to do.
    std::vector<DrawnItem> LaidOutPagePerPage()
    {
        i16 pages = CountPrinterPages(doc, printer);
        i16 currentPage = doc->header->currentPage, pageCount = doc->header->pageCount;
        DrawingRecorder recorder(doc, false);
        for (i16 p = 0; p < pages; p++) {
            PrinterPageState saved;
            BeginPrinterPage(doc, printer, p, &saved);
            RenderResume(doc, RENDER_DRAW);
            EndPrinterPage(doc, &saved);
        }
        doc->header->currentPage = currentPage;
        doc->header->pageCount = pageCount;
        RenderResume(doc, 0);
        return recorder.items();
    }
};

// Job "all": Cancel prints nothing; then File > Print asks the spelling
// question, and "All" prints every page of the printer's pagination, however
// many pages the screen showed.
TEST_F(PrintToPdf, AllPagesAfterTheSpellingQuestion)
{
    MakeThreePageResume();
    if (IsSkipped() || HasFatalFailure())
        return;
    i16 screenPages = doc->header->pageCount;
    printf("the screen lays the resume out on %d pages, the printer on 3\n", screenPages);
    std::string headerBefore((const char*)doc->header, HEADER_BLOCK_SIZE);
    PrintState before = StateOf(doc);

    AnswerDialogs({{IDCANCEL}});
    PrintResume(doc);
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ("Print", g_DialogDriver.seen[0].caption);
    EXPECT_TRUE(headerBefore == std::string((const char*)doc->header, HEADER_BLOCK_SIZE));

    std::vector<std::vector<std::string>> pages = PrinterPageTexts(printer);
    ASSERT_EQ(3u, pages.size());
    WritePrintedExpectation("all", pages, 1, 3);
    // The name stands at the left margin less 0.15 inch (in points).
    char left[64];
    snprintf(left, sizeof left, "left Maren %.1f\n", (doc->header->leftMargin - 15) * 72 / 100.0);
    WriteWholeFile("printed\\all.expected", ReadWholeFile("printed\\all.expected") + left);

    doc->needsSpellCheck = 1;
    // Yes runs the check; printing follows its Cancel.
    AnswerDialogs({{IDYES}, {IDCANCEL}, {IDOK}});
    PrintCommand(doc);
    ASSERT_EQ(3u, g_DialogDriver.seen.size());
    EXPECT_EQ(SpellQuestion, g_DialogDriver.seen[0].text);
    EXPECT_EQ("Spelling", g_DialogDriver.seen[1].caption);
    EXPECT_EQ(42, g_DialogDriver.seen[1].helpContext);
    EXPECT_EQ("Print", g_DialogDriver.seen[2].caption);
    EXPECT_EQ(29, g_DialogDriver.seen[2].helpContext);
    EXPECT_EQ(5, g_HelpContextId);
    ExpectSameState(before, StateOf(doc));
    EXPECT_EQ(screenPages, doc->header->pageCount);
}

// Job "range": pages 2 to 3 at 75% zoom; the view keeps its zoom, page size
// and current page.
TEST_F(PrintToPdf, PagesTwoToThreeKeepTheZoomAndTheCurrentPage)
{
    MakeThreePageResume();
    if (IsSkipped() || HasFatalFailure())
        return;
    std::vector<std::vector<std::string>> pages = PrinterPageTexts(printer);
    WritePrintedExpectation("range", pages, 2, 3);

    doc->header->zoomMode = ZOOM_75;
    SetPageSizeForZoom(doc, ZOOM_75);
    doc->header->currentPage = 1;
    doc->needsSpellCheck = 0;
    RenderResume(doc, 0);
    PrintState before = StateOf(doc);

    AnswerDialogs({{IDOK, "", 2, 3}});
    PrintCommand(doc);
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    ExpectSameState(before, StateOf(doc));
    EXPECT_EQ(ZOOM_75, doc->header->zoomMode);
    EXPECT_EQ(g_ScreenLogPixelsX * 51 / 8, doc->pageWidth);
    EXPECT_EQ(g_ScreenLogPixelsY * 33 / 4, doc->pageHeight);
    EXPECT_EQ(1, doc->header->currentPage);
}

// Job "setup": landscape chosen in Printer Setup is where the Print dialog
// starts; the resume is laid out as upright pages, so every page prints
// upright and whole, and the settings keep the choice.
TEST_F(PrintToPdf, PrinterSetupChoicesCarryIntoPrint)
{
    MakeThreePageResume();
    if (IsSkipped() || HasFatalFailure())
        return;
    AnswerDialogs({{IDOK, "", 0, 0, true}});
    EXPECT_EQ(1, RunPrinterSetupDialog(doc));
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    ASSERT_TRUE(g_PrinterDevMode != 0);
    DEVMODEA* settings = (DEVMODEA*)GlobalLock(g_PrinterDevMode);
    ASSERT_TRUE(settings != NULL);
    EXPECT_EQ(DMORIENT_LANDSCAPE, settings->dmOrientation);
    HDC landscape = CreateDCA("WINSPOOL", (const char*)settings->dmDeviceName, NULL, settings);
    GlobalUnlock(g_PrinterDevMode);
    ASSERT_TRUE(landscape != NULL);
    EXPECT_GT(GetDeviceCaps(landscape, HORZRES), GetDeviceCaps(landscape, VERTRES));
    std::vector<std::vector<std::string>> pages = PrinterPageTexts(landscape);
    DeleteDC(landscape);
    ASSERT_EQ(3u, pages.size());
    WritePrintedExpectation("setup", pages, 1, 3);

    AnswerDialogs({{IDOK}});
    PrintResume(doc);
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ(3, g_DialogDriver.seen[0].shownToPage);
    settings = (DEVMODEA*)GlobalLock(g_PrinterDevMode);
    ASSERT_TRUE(settings != NULL);
    EXPECT_EQ(DMORIENT_LANDSCAPE, settings->dmOrientation);
    GlobalUnlock(g_PrinterDevMode);
}

// Job "printer": the printer's fonts and shifted margins may paginate the
// resume differently from the screen; "All" prints the printer's pages, each
// once, not the screen's count of them.
TEST_F(PrintToPdf, EveryPrinterPageWhenTheScreenCountsDifferently)
{
    int screen = 0, printed = 0;
    std::vector<std::vector<std::string>> pages;
    MakeResumeCountedDifferently(&screen, &printed, &pages);
    if (IsSkipped() || HasFatalFailure())
        return;
    WritePrintedExpectation("printer", pages, 1, printed);

    doc->needsSpellCheck = 0;
    AnswerDialogs({{IDOK}});
    PrintCommand(doc);
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ(screen, doc->header->pageCount);
}

// Job "once": a job lays the resume out once and draws every page from that
// pagination; each page shows the same lines and bars at the same places in
// the same fonts as when every page was laid out afresh. The view shows page
// 2 at 75%, so nothing of its own layout may leak into the job's pages; a
// section continues over the pages, another starts on a new page of its own,
// and the Underline Bar is drawn.
TEST_F(PrintToPdf, OnePaginationDrawsThePagesAsLayingOutEachPageDid)
{
    MakeThreePageResume();
    if (IsSkipped() || HasFatalFailure())
        return;
    doc->header->newPage[SECTION_EDUCATION] = 1;
    doc->header->flags |= 1;
    doc->header->zoomMode = ZOOM_75;
    SetPageSizeForZoom(doc, ZOOM_75);
    doc->header->currentPage = 1;
    RenderResume(doc, 0);
    std::vector<std::vector<std::string>> pages = PrinterPageTexts(printer);
    ASSERT_GE(pages.size(), 3u);
    WritePrintedExpectation("once", pages, 1, (int)pages.size());
    std::vector<DrawnItem> perPage = LaidOutPagePerPage();
    std::set<i16> drawnPages;
    int bars = 0;
    for (const DrawnItem& item : perPage) {
        drawnPages.insert(item.page);
        bars += item.right != 0;
    }
    EXPECT_EQ(pages.size(), drawnPages.size());
    EXPECT_GT(bars, 0);

    doc->needsSpellCheck = 0;
    PrintState before = StateOf(doc);
    std::vector<DrawnItem> printed;
    {
        DrawingRecorder recorder(doc, true);
        AnswerDialogs({{IDOK}});
        PrintCommand(doc);
        printed = recorder.items();
    }
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    ExpectSameState(before, StateOf(doc));
    ASSERT_EQ(perPage.size(), printed.size());
    for (size_t i = 0; i < perPage.size(); i++)
        ASSERT_EQ(perPage[i], printed[i]) << "item " << i;
}

// Job "offered": the Print dialog offers the pages the printer makes, not
// the screen's count of them, and the last of them can be chosen and prints.
TEST_F(PrintToPdf, ThePrintDialogOffersThePrinterPages)
{
    int screen = 0, printed = 0;
    std::vector<std::vector<std::string>> pages;
    MakeResumeCountedDifferently(&screen, &printed, &pages);
    if (IsSkipped() || HasFatalFailure())
        return;
    WritePrintedExpectation("offered", pages, printed, printed);

    doc->needsSpellCheck = 0;
    AnswerDialogs({{IDOK, "", printed, printed}});
    PrintCommand(doc);
    ASSERT_LE(1u, g_DialogDriver.seen.size());
    EXPECT_EQ(1, g_DialogDriver.seen[0].shownFromPage);
    EXPECT_EQ(printed, g_DialogDriver.seen[0].shownToPage);
    EXPECT_EQ(1u, g_DialogDriver.seen.size()) << "the Print dialog refused page " << printed;
    EXPECT_EQ(screen, doc->header->pageCount);
}

// Job "refused": the queue turns jobs away (print_check.sh makes it reject
// them for this test), so StartDoc fails; the failure is told and the
// document is as before.
TEST_F(PrintToPdf, ARefusedJobIsReported)
{
    const char* refusing = getenv("BRIVANT_PRINT_REFUSING");
    if (!refusing || strcmp(refusing, "1") != 0)
        GTEST_SKIP() << "needs a queue that refuses jobs (BRIVANT_PRINT_REFUSING=1)";
    doc = ResumeDocumentAt(0);
    CopyText(doc->path, "Resume1.brr", sizeof doc->path);
    CopyText(doc->title, "Resume1.brr", sizeof doc->title);
    ASSERT_EQ(1, NewResumeDocument(RESUME_TARGETED, doc));
    RenderResume(doc, 0);
    PrintState before = StateOf(doc);

    AnswerDialogs({{IDOK}, {IDOK}});
    PrintResume(doc);
    ASSERT_EQ(2u, g_DialogDriver.seen.size());
    EXPECT_EQ("Print", g_DialogDriver.seen[0].caption);
    EXPECT_EQ("Error Printing File", g_DialogDriver.seen[1].text);
    ExpectSameState(before, StateOf(doc));
}

}  // namespace
