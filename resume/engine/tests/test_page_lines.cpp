// Where the lines of whole pages stand: every drawn line inside the right
// margin and clear of every other line, over the four layouts, both kinds of
// dates, a narrow indent, entries of titles only and the Hall of Fame
// samples; and the samples' pages on the screen and on the test printer.
#include "layout_fixture.h"
#include "file_fixture.h"
#include "printing.h"
#include <stdlib.h>
#include <algorithm>

namespace {

// A drawn line with the span its ink can take: from the first to the last
// character that is not blank.
struct PlacedLine {
    int x, y;          // full-scale x, y of the pass
    int inkLeft, inkRight;
    std::string text;
    i16 font;
};

std::vector<PlacedLine>& PlacedLines()
{
    static std::vector<PlacedLine> lines;
    return lines;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\r' || c == '\n';
}

// Records the line; on the printer nothing reaches the DC, which has no job.
void RecordPlacedLine(int x, int y, const char* text, int length)
{
    int first = 0, last = length;
    while (first < length && IsBlank(text[first]))
        first++;
    while (last > first && IsBlank(text[last - 1]))
        last--;
    if (first == last)
        return;
    PlacedLine line;
    line.x = x;
    line.y = y;
    line.inkLeft = x + g_ScreenOutput.textWidth(text, first);
    line.inkRight = x + g_ScreenOutput.textWidth(text, last);
    line.text.assign(text, (size_t)length);
    line.font = g_Layout.currentFont;
    PlacedLines().push_back(line);
}

typedef std::vector<std::vector<PlacedLine>> PageList;

// The printer of the test: BRIVANT_PRINT_QUEUE, else the default one.
std::string PrinterName()
{
    const char* queue = getenv("BRIVANT_PRINT_QUEUE");
    if (queue && *queue)
        return queue;
    char name[256] = "";
    DWORD size = sizeof name;
    return GetDefaultPrinterA(name, &size) ? std::string(name) : std::string();
}

class PageLines : public LayoutFixture {
protected:
    void SetUp() override
    {
        LayoutFixture::SetUp();
        g_ScreenOutput.putText = RecordPlacedLine;
    }

    // Hall of Fame sample n (1 to 10), from the "fame" folder beside the test.
    void LoadSample(int n)
    {
        FreeSampleDocument(&Doc);
        ASSERT_TRUE(MakeSampleDocument(&Doc, View));
        char folder[MAX_PATH];
        DWORD length = GetModuleFileNameA(NULL, folder, sizeof folder);
        while (length > 0 && folder[length - 1] != '\\')
            length--;
        std::string bytes = ReadWholeFile(std::string(folder, length) + "fame\\fame" + std::to_string(n) + ".brr");
        ASSERT_GT(bytes.size(), (size_t)HEADER_STORED_SIZE) << "fame" << n;
        ASSERT_EQ(0u, (bytes.size() - HEADER_STORED_SIZE) % SECTION_RECORD_SIZE);
        memcpy(Doc.header, bytes.data(), HEADER_STORED_SIZE);
        size_t records = (bytes.size() - HEADER_STORED_SIZE) / SECTION_RECORD_SIZE;
        for (size_t r = 0; r < records && r < SECTION_SLOTS; r++)
            memcpy(Doc.section[r], bytes.data() + HEADER_STORED_SIZE + r * SECTION_RECORD_SIZE,
                   SECTION_RECORD_SIZE);
        Header()->scrollX = Header()->scrollY = 0;
        Header()->currentPage = 0;
        Header()->zoomMode = ZOOM_FULL_PAGE;
        NormalizeSectionOrder(&Doc);
    }

    // Every page of the screen's layout.
    PageList ScreenPages()
    {
        PageList pages;
        Header()->currentPage = 0;
        RenderResume(&Doc, RENDER_DRAW);
        int count = Header()->pageCount;
        for (int p = 0; p < count; p++) {
            Header()->currentPage = (i16)p;
            PlacedLines().clear();
            RenderResume(&Doc, RENDER_DRAW);
            pages.push_back(PlacedLines());
        }
        Header()->currentPage = 0;
        return pages;
    }

    // Page p as the printer lays it out: its resolution, and the margins
    // moved 0.15 inch toward the printable area's corner.
    void LayOutPrinterPage(HDC printer, i16 p)
    {
        ResumeHeader* h = Header();
        i16 left = h->leftMargin, right = h->rightMargin, top = h->topMargin, bottom = h->bottomMargin;
        h->leftMargin = (i16)(left > 15 ? left - 15 : 0);
        h->topMargin = (i16)(top > 15 ? top - 15 : 0);
        h->bottomMargin = (i16)(bottom > 15 ? bottom - 15 : 0);
        h->rightMargin = (i16)(right + 15);
        h->currentPage = p;
        g_PrintingFlag = 1;
        g_OutputDC = printer;
        PlacedLines().clear();
        RenderResume(&Doc, RENDER_DRAW);
        g_PrintingFlag = 0;
        g_OutputDC = 0;
        SetGlobalPageSize(g_ScreenLogPixelsX, g_ScreenLogPixelsY);
        h->leftMargin = left;
        h->rightMargin = right;
        h->topMargin = top;
        h->bottomMargin = bottom;
        h->currentPage = 0;
    }

    // Every page of the printer's layout; the pagination is checked against
    // the one printing uses.
    PageList PrinterPages(HDC printer)
    {
        PageList pages;
        i16 count = CountPrinterPages(&Doc, printer);
        std::vector<i16> starts(g_PageStart, g_PageStart + count + 1);
        for (i16 p = 0; p < count; p++) {
            LayOutPrinterPage(printer, p);
            EXPECT_EQ(Header()->pageCount, count);
            EXPECT_EQ(std::vector<i16>(g_PageStart, g_PageStart + count + 1), starts)
                << "the printer pages here are not the ones printing makes";
            pages.push_back(PlacedLines());
        }
        RenderResume(&Doc, RENDER_DRAW);
        return pages;
    }

    // The right margin and the line heights of the layout at `dpi`.
    int RightMargin(int dpi, i16 printer)
    {
        int margin = Header()->rightMargin + (printer ? 15 : 0);
        return dpi * 17 / 2 - margin * dpi / 100;
    }

    // Lines past the right margin and lines whose ink boxes (their span and
    // line height) overlap, as messages.
    std::vector<std::string> Problems(const PageList& pages, int dpi, i16 printer)
    {
        std::vector<std::string> problems;
        int right = RightMargin(dpi, printer);
        for (size_t p = 0; p < pages.size(); p++) {
            const std::vector<PlacedLine>& lines = pages[p];
            std::string page = "page " + std::to_string(p + 1) + ": ";
            for (size_t i = 0; i < lines.size(); i++) {
                const PlacedLine& a = lines[i];
                if (a.inkRight > right)
                    problems.push_back(page + "\"" + a.text + "\" ends at " + std::to_string(a.inkRight) +
                                       ", past the margin at " + std::to_string(right));
                int aHeight = ElementLineHeight(&Header()->fonts[a.font], dpi, printer);
                for (size_t j = i + 1; j < lines.size(); j++) {
                    const PlacedLine& b = lines[j];
                    int bHeight = ElementLineHeight(&Header()->fonts[b.font], dpi, printer);
                    if (a.inkLeft < b.inkRight && b.inkLeft < a.inkRight && a.y < b.y + bHeight &&
                        b.y < a.y + aHeight)
                        problems.push_back(page + "\"" + a.text + "\" at (" + std::to_string(a.x) + ", " +
                                           std::to_string(a.y) + ") overlaps \"" + b.text + "\" at (" +
                                           std::to_string(b.x) + ", " + std::to_string(b.y) + ")");
                }
            }
        }
        return problems;
    }
};

std::string Joined(const std::vector<std::string>& texts)
{
    std::string all;
    for (const std::string& text : texts)
        all += text + "\n";
    return all;
}

// A resume of awkward entries: dates longer than their column, entries of a
// title only, entries of dates and a description only, and web addresses
// wider than any column.
void BuildAwkwardResume(ResumeDocument* doc)
{
    i16 s = AddTextSection(doc, SECTION_NAME, "Wilhelmina Ostrander-Castellanos");
    SET_FIELD(doc->section[s]->field1, "4471 Bramblewood Terrace, Suite 1200");
    SET_FIELD(doc->section[s]->field3, "Quarrytown Heights, NM 87123");
    SET_FIELD(doc->section[s]->field5, "(505) 555-0148");
    SET_FIELD(doc->section[s]->field7, "ostrander-castellanos.example");
    AddTextSection(doc, SECTION_JOB_TARGET,
                   "Lead a studio team at www.quarrytown-heights-community-arts-partnership.example/jobs");
    struct Work {
        const char *text, *title, *employer, *city, *from, *to;
    } work[] = {
        {"", "Studio Assistant", "", "", "September 2019", "Present"},
        {"Ran the print shop and the frame shop for a gallery of local painters.", "Shop Manager",
         "Larchmont Gallery", "Quarrytown, NM", "March 2015", "August 2019"},
        {"Taught evening classes in letterpress and bookbinding.", "", "", "", "January 2012",
         "December 2014"},
        {"Kept the catalogue at www.larchmont-gallery-of-fine-and-applied-arts.example/catalogue/current online.",
         "Cataloguer", "", "", "Spring 2010", "Autumn 2011"},
        {"", "", "Bellweather Framing Cooperative", "", "2008", "2010"},
        {"", "Intern", "", "", "", ""},
    };
    for (const Work& w : work) {
        s = AddTextSection(doc, SECTION_WORK_HISTORY, w.text);
        SET_FIELD(doc->section[s]->field1, w.title);
        SET_FIELD(doc->section[s]->field2, w.employer);
        SET_FIELD(doc->section[s]->field3, w.city);
        SET_FIELD(doc->section[s]->field4, w.from);
        SET_FIELD(doc->section[s]->field5, w.to);
    }
    struct School {
        const char *text, *school, *degree, *from, *to;
    } schools[] = {
        {"", "Quarrytown Institute of Arts and Crafts", "", "Autumn 2004", "Spring 2008"},
        {"Studied conservation of paper and of photographs.", "", "Certificate", "Summer 2009", ""},
        {"Exchange term abroad.", "", "", "Winter 2006", "Spring 2006"},
    };
    for (const School& e : schools) {
        s = AddTextSection(doc, SECTION_EDUCATION, e.text);
        SET_FIELD(doc->section[s]->field1, e.school);
        SET_FIELD(doc->section[s]->field3, e.degree);
        SET_FIELD(doc->section[s]->field5, e.from);
        SET_FIELD(doc->section[s]->field6, e.to);
    }
    AddTextSection(doc, SECTION_CAPABILITIES,
                   "Print editions of 500 on hand presses; every proof at "
                   "www.quarrytown-letterpress-proofs-and-editions.example/archive/2019-2023");
    AddTextSection(doc, SECTION_CAPABILITIES, "Bind books by hand.");
    AddTextSection(doc, SECTION_REFERENCES, "Available on request.");
    NormalizeSectionOrder(doc);
}

TEST_F(PageLines, NoLinePassesTheRightMarginOrRunsIntoAnother)
{
    for (int document = 0; document <= 10; document++) {
        for (i16 layout = 0; layout <= 3; layout++)
            for (i16 prominent = 0; prominent <= 1; prominent++)
                for (i16 indent : {175, 100}) {
                    std::string name = document ? "fame" + std::to_string(document) : "awkward entries";
                    SCOPED_TRACE(name + ", layout " + std::to_string(layout) +
                                 (prominent ? ", prominent dates" : ", low profile dates") + ", indent " +
                                 std::to_string(indent));
                    if (document) {
                        LoadSample(document);
                        if (HasFatalFailure())
                            return;
                    } else {
                        FreeSampleDocument(&Doc);
                        ASSERT_TRUE(MakeSampleDocument(&Doc, View));
                        BuildAwkwardResume(&Doc);
                        Header()->bullets = 1;
                    }
                    Header()->layout = layout;
                    Header()->sectionAttribute[ATTR_EDUCATION_DATES] = prominent;
                    Header()->sectionAttribute[ATTR_WORK_DATES] = prominent;
                    Header()->indent = indent;
                    PageList pages = ScreenPages();
                    size_t lines = 0;
                    for (const auto& page : pages)
                        lines += page.size();
                    ASSERT_GT(lines, 15u);
                    EXPECT_EQ(Joined(Problems(pages, 96, 0)), "");
                }
    }
}

}  // namespace

namespace {

// Rows of a page's text other than section headings (a bullet and its text,
// or dates and a title beside each other, are one row).
size_t BodyRows(const std::vector<PlacedLine>& page)
{
    std::vector<int> rows;
    for (const PlacedLine& line : page)
        if (line.font != FONT_SECTION_HEADINGS && std::find(rows.begin(), rows.end(), line.y) == rows.end())
            rows.push_back(line.y);
    return rows.size();
}

// The date texts of the dated education and work entries ("from - to").
std::vector<std::string> DateTexts(ResumeDocument* doc)
{
    std::vector<std::string> texts;
    for (int s = 0; s < SECTION_SLOTS; s++) {
        const ResumeSection* section = doc->section[s];
        const char *from, *to;
        if (section->type == SECTION_EDUCATION) {
            from = section->field5;
            to = section->field6;
        } else if (section->type == SECTION_WORK_HISTORY) {
            from = section->field4;
            to = section->field5;
        } else {
            continue;
        }
        std::string text = from;
        if (*from && *to)
            text += " - ";
        text += to;
        if (!text.empty())
            texts.push_back(text);
    }
    return texts;
}

// Each Hall of Fame sample, laid out on the screen and for the test printer
// (US Letter at 300 dpi): as many pages on paper as on the screen, no page
// holding only a heading or a single line, every date in the date column
// rather than run into a description, and the lines inside the margins and
// apart.
TEST_F(PageLines, SamplesFillTheirPagesOnTheScreenAndOnPaper)
{
    std::string printerName = PrinterName();
    if (printerName.empty())
        GTEST_SKIP() << "no printer: run tools/print-test-setup";
    HDC printer = CreateDCA("WINSPOOL", printerName.c_str(), NULL, NULL);
    ASSERT_TRUE(printer != NULL) << printerName;
    int dpi = GetDeviceCaps(printer, LOGPIXELSY);
    if (dpi != 300 || GetDeviceCaps(printer, LOGPIXELSX) != 300) {
        DeleteDC(printer);
        GTEST_SKIP() << printerName << " is not a 300 dpi printer";
    }
    for (int n = 1; n <= 10; n++) {
        SCOPED_TRACE("fame" + std::to_string(n));
        LoadSample(n);
        if (HasFatalFailure())
            break;
        std::vector<std::string> dates = DateTexts(&Doc);
        PageList screen = ScreenPages();
        PageList paper = PrinterPages(printer);
        EXPECT_EQ(paper.size(), screen.size()) << "pages on paper and on the screen";
        for (i16 onPaper = 0; onPaper <= 1; onPaper++) {
            SCOPED_TRACE(onPaper ? "on paper" : "on the screen");
            const PageList& pages = onPaper ? paper : screen;
            int resolution = onPaper ? dpi : 96;
            int left = (Header()->leftMargin - (onPaper ? 15 : 0)) * resolution / 100;
            int dateX = left + resolution / 4;
            for (size_t p = 0; p < pages.size(); p++) {
                SCOPED_TRACE("page " + std::to_string(p + 1));
                EXPECT_GE(BodyRows(pages[p]), 2u) << "a page holds a heading or a line alone";
                // A date stands alone in the date column, and not as the
                // last line of a description.
                const std::vector<PlacedLine>& lines = pages[p];
                for (size_t i = 0; i < lines.size(); i++)
                    for (const std::string& date : dates) {
                        if (lines[i].text.find(date) == std::string::npos)
                            continue;
                        EXPECT_EQ(lines[i].text, date);
                        EXPECT_EQ(lines[i].x, dateX) << date;
                        if (i > 0) {
                            const PlacedLine& above = lines[i - 1];
                            int height = ElementLineHeight(&Header()->fonts[above.font], resolution, onPaper);
                            EXPECT_FALSE(above.x == lines[i].x && above.y + height == lines[i].y)
                                << date << " follows \"" << above.text << "\"";
                        }
                    }
            }
            EXPECT_EQ(Joined(Problems(pages, resolution, onPaper)), "");
        }
    }
    DeleteDC(printer);
}

}  // namespace
