// The region table and the page-start table that the two layout passes fill:
// block rows, heading rows, page starts, the heading that moves with its first
// entry, New Page, zoom, the page count, the find modes and the mapping from
// regions to section entries.
#include "layout_fixture.h"

namespace {

const int BodyLine = 17;
const int HeadingLine = 20;
// A work history entry of nine short lines and its blank line.
const int NineLineEntry = 10 * BodyLine;

std::string Lines(int count, const char* first = "Line")
{
    std::string text;
    for (int i = 0; i < count; i++) {
        if (i) text += "\r\n";
        text += i == 0 ? first : "Line";
        text += std::to_string(i + 1);
    }
    return text;
}

class LayoutRegions : public LayoutFixture {
protected:
    i16 AddEntries(i16 type, int count, int lines)
    {
        i16 first = -1;
        for (int i = 0; i < count; i++) {
            std::string tag = "Entry" + std::to_string(i) + "-";
            i16 s = AddTextSection(&Doc, type, Lines(lines, tag.c_str()).c_str());
            if (first < 0)
                first = s;
        }
        return first;
    }
    void ExpectRow(int r, int y, int type, int entry, int page)
    {
        SCOPED_TRACE("row " + std::to_string(r));
        ASSERT_LT(r, g_KeptRowCount);
        EXPECT_EQ(Header()->regionY[r], y);
        EXPECT_EQ(Header()->regionType[r], type);
        if (entry >= 0) {
            EXPECT_EQ(Header()->regionEntry[r], entry);
        }
        EXPECT_EQ(Header()->regionPage[r], page);
    }
};

TEST_F(LayoutRegions, RowsOfANewChronologicalResume)
{
    AddSection(SECTION_NAME, 150, 1, &Doc);
    AddSection(SECTION_JOB_TARGET, 150, 1, &Doc);
    AddSection(SECTION_WORK_HISTORY, 150, 1, &Doc);
    AddSection(SECTION_EDUCATION, 150, 1, &Doc);
    for (int round = 0; round < 2; round++) {  // the second layout comes out the same
        SCOPED_TRACE("layout " + std::to_string(round + 1));
        Render();
        ASSERT_EQ(g_KeptRowCount, 8);
        ExpectRow(0, 96, 0, 0, 1);
        ExpectRow(1, 192, 1, 0, 1);    // name, street, city, phones, 1.5 lines, 1 line
        ExpectRow(2, 246, 2, 1, 1);    // heading, an empty text, one line
        ExpectRow(3, 266, 4, 0, 1);    // heading row
        ExpectRow(4, 283, 4, 1, 1);    // an empty description is one line
        ExpectRow(5, 303, 3, 0, 1);
        ExpectRow(6, 320, 3, 1, 1);
        ExpectRow(7, 337, 0, -1, 1);   // closing row: one more band as high as the last
        EXPECT_EQ(Header()->pageCount, 1);
        EXPECT_EQ(g_PageStart[0], 0);
        EXPECT_EQ(g_PageStart[1], 150);
        EXPECT_EQ(g_RowCount, 8);
    }
}

TEST_F(LayoutRegions, SectionWithoutANameBlockAboveKeepsItsHeading)
{
    AddEntries(SECTION_EDUCATION, 2, 1);
    for (int round = 0; round < 2; round++) {
        Render();
        ExpectRow(1, PAGE_TOP + HeadingLine, SECTION_EDUCATION, 0, 1);
        EXPECT_NE(Line("EDUCATION"), (const DrawnLine*)0);
    }
}

TEST_F(LayoutRegions, EntryThatDoesNotFitStartsTheNextPage)
{
    AddTextSection(&Doc, SECTION_NAME, "Jordan Quill");
    i16 first = AddEntries(SECTION_WORK_HISTORY, 5, 9);
    Render();
    // Page 1: the name block, the heading and four entries of 170 pixels.
    ExpectRow(2, 212, 4, 0, 1);
    for (int e = 1; e <= 4; e++)
        ExpectRow(2 + e, 212 + e * NineLineEntry, 4, e, 1);
    // The fifth moves whole to page 2, at the top margin, without a heading.
    ExpectRow(7, PAGE_TOP, 0, 5, 2);
    ExpectRow(8, PAGE_TOP + NineLineEntry, 4, 5, 2);
    ExpectRow(9, PAGE_TOP + 2 * NineLineEntry, 0, -1, 2);
    EXPECT_EQ(Header()->pageCount, 2);
    EXPECT_EQ(g_PageStart[1], first + 4);
    EXPECT_EQ(g_PageStart[2], 150);

    Header()->currentPage = 1;
    Render();
    EXPECT_EQ(Line("WORK HISTORY"), (const DrawnLine*)0);
    ASSERT_FALSE(DrawnLines().empty());
    EXPECT_EQ(DrawnLines()[0].text, "Entry4-1 ");
    EXPECT_EQ(DrawnLines()[0].y, PAGE_TOP);
    EXPECT_EQ(Line("Entry3-1 "), (const DrawnLine*)0);
}

TEST_F(LayoutRegions, FirstEntryThatDoesNotFitTakesItsHeadingAlong)
{
    AddTextSection(&Doc, SECTION_NAME, "Jordan Quill");
    AddEntries(SECTION_CAPABILITIES, 4, 9);
    i16 work = AddEntries(SECTION_WORK_HISTORY, 1, 9);
    Render();
    // Page 1 ends with the capabilities; its heading row's place is the page start.
    ExpectRow(6, 212 + 4 * NineLineEntry, SECTION_CAPABILITIES, 4, 1);
    ExpectRow(7, PAGE_TOP, 0, 1, 2);
    ExpectRow(8, PAGE_TOP + HeadingLine, SECTION_WORK_HISTORY, 0, 2);
    ExpectRow(9, PAGE_TOP + HeadingLine + NineLineEntry, SECTION_WORK_HISTORY, 1, 2);
    EXPECT_EQ(g_PageStart[1], work);

    Header()->currentPage = 1;
    Render();
    ASSERT_NE(Line("WORK HISTORY"), (const DrawnLine*)0);
    EXPECT_EQ(Line("WORK HISTORY")->y, PAGE_TOP);
    EXPECT_EQ(Line("Entry0-1 ")->y, PAGE_TOP + HeadingLine);
}

TEST_F(LayoutRegions, BlockTallerThanAPageStaysAtItsPageTop)
{
    // An entry taller than a page under a heading that opens page 2 cannot
    // fit anywhere: it stays there, and no page is left empty.
    AddTextSection(&Doc, SECTION_NAME, "Jordan Quill");
    Header()->newPage[SECTION_CAPABILITIES] = 1;
    AddEntries(SECTION_CAPABILITIES, 1, 60);
    AddEntries(SECTION_REFERENCES, 1, 1);
    Render();
    ExpectRow(2, PAGE_TOP, 0, 0, 2);
    ExpectRow(3, PAGE_TOP + HeadingLine, SECTION_CAPABILITIES, 0, 2);
    ExpectRow(4, PAGE_TOP + HeadingLine + 61 * BodyLine, SECTION_CAPABILITIES, 1, 2);
    // The next block moves on as usual.
    ExpectRow(5, PAGE_TOP, 0, 0, 3);
    ExpectRow(6, PAGE_TOP + HeadingLine, SECTION_REFERENCES, 0, 3);
    EXPECT_EQ(Header()->pageCount, 3);

    // New Page on the very first block: it is at the top of page 1 already.
    // Without its own flag the capabilities heading now goes to page 2 with
    // the entry, as any first entry that does not fit.
    Header()->newPage[SECTION_NAME] = 1;
    Header()->newPage[SECTION_CAPABILITIES] = 0;
    Render();
    ExpectRow(1, 192, SECTION_NAME, -1, 1);
    ExpectRow(2, PAGE_TOP, 0, 1, 2);
    ExpectRow(3, PAGE_TOP + HeadingLine, SECTION_CAPABILITIES, 0, 2);
    ExpectRow(4, PAGE_TOP + HeadingLine + 61 * BodyLine, SECTION_CAPABILITIES, 1, 2);
}

TEST_F(LayoutRegions, NewPageFlagStartsTheSectionOnANewPage)
{
    AddTextSection(&Doc, SECTION_NAME, "Jordan Quill");
    AddEntries(SECTION_EDUCATION, 2, 1);
    AddEntries(SECTION_WORK_HISTORY, 1, 1);
    Header()->newPage[SECTION_EDUCATION] = 1;
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE("layout " + std::to_string(round + 1));
        Render();
        ExpectRow(1, 192, SECTION_NAME, -1, 1);
        ExpectRow(2, PAGE_TOP, 0, 0, 2);
        ExpectRow(3, PAGE_TOP + HeadingLine, SECTION_EDUCATION, 0, 2);
        // The flag acts once: both entries and the next section follow on page 2.
        ExpectRow(4, PAGE_TOP + HeadingLine + 2 * BodyLine, SECTION_EDUCATION, 1, 2);
        ExpectRow(5, PAGE_TOP + HeadingLine + 4 * BodyLine, SECTION_EDUCATION, 2, 2);
        ExpectRow(6, PAGE_TOP + 2 * HeadingLine + 4 * BodyLine, SECTION_WORK_HISTORY, 0, 2);
        EXPECT_EQ(Header()->pageCount, 2);
    }
}

TEST_F(LayoutRegions, ClosingRowNeverStartsAPage)
{
    AddTextSection(&Doc, SECTION_NAME, "Jordan Quill");
    AddEntries(SECTION_WORK_HISTORY, 4, 9);  // ends at 892, closing band to 1062
    Render();
    EXPECT_EQ(Header()->pageCount, 1);
    ASSERT_EQ(g_KeptRowCount, 8);
    ExpectRow(6, 892, SECTION_WORK_HISTORY, 4, 1);
    ExpectRow(7, 892 + NineLineEntry, 0, -1, 1);
}

TEST_F(LayoutRegions, ZoomKeepsThePageBreaks)
{
    AddTextSection(&Doc, SECTION_NAME, "Jordan Quill");
    AddEntries(SECTION_WORK_HISTORY, 12, 9);  // pages of 4, 5 and 3 entries
    Header()->currentPage = 1;
    Render();
    ASSERT_EQ(Header()->pageCount, 3);
    std::vector<Row> full = Rows();
    std::vector<i16> starts(g_PageStart, g_PageStart + 4);

    SetZoom(&Doc, ZOOM_50);
    Render();
    std::vector<Row> half = Rows();
    ASSERT_EQ(half.size(), full.size());
    EXPECT_EQ(std::vector<i16>(g_PageStart, g_PageStart + 4), starts);
    int onPage2 = 0;
    for (size_t r = 0; r < full.size(); r++) {
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(half[r].type, full[r].type);
        EXPECT_EQ(half[r].entry, full[r].entry);
        EXPECT_EQ(half[r].page, full[r].page);
        if (half[r].type == 0 && (r == 0 || half[r].page != half[r - 1].page)) {
            EXPECT_EQ(half[r].y, PAGE_TOP / 2);  // row 0 and the page starts: the top, zoomed
        } else if (half[r].page == 2) {
            // The current page's rows get the zoomed bottoms: ten lines of
            // 8 pixels (17 x 2 / 4) an entry.
            EXPECT_EQ(half[r].y, PAGE_TOP / 2 + (++onPage2) * 10 * (BodyLine * 2 / 4));
        } else {
            EXPECT_EQ(half[r].y, full[r].y);
        }
    }
    EXPECT_EQ(onPage2, 5);
    // Drawing: the current page's first line at the zoomed top.
    ASSERT_FALSE(DrawnLines().empty());
    EXPECT_EQ(DrawnLines()[0].text, "Entry4-1 ");
    EXPECT_EQ(DrawnLines()[0].y, PAGE_TOP / 2);
}

TEST_F(LayoutRegions, ShrinkingWhileTheLastPageIsShown)
{
    AddSection(SECTION_NAME, 150, 1, &Doc);
    i16 first = AddEntries(SECTION_WORK_HISTORY, 12, 9);
    SetZoom(&Doc, ZOOM_50);
    Header()->currentPage = 2;
    Render();
    ASSERT_EQ(Header()->pageCount, 3);
    EXPECT_EQ(Header()->currentPage, 2);

    for (i16 s = first; s < first + 12; s++) {
        ClearSectionText(Section(s));
        Section(s)->type = SECTION_FREE;
    }
    Render();
    EXPECT_EQ(Header()->pageCount, 1);
    EXPECT_EQ(Header()->currentPage, 0);
    // The shown page is page 1 now: its rows are rewritten at 50%.
    ExpectRow(0, PAGE_TOP / 2, 0, 0, 1);
    ExpectRow(1, 94, SECTION_NAME, -1, 1);
    ASSERT_NE(Line("Name"), (const DrawnLine*)0);
    EXPECT_EQ(Line("Name")->y, PAGE_TOP / 2);
}

TEST_F(LayoutRegions, MeasureModeDrawsNoTextAndFindsTheMark)
{
    AddTextSection(&Doc, SECTION_NAME, "Jordan Quill");
    i16 s = AddTextSection(&Doc, SECTION_WORK_HISTORY, "Plan the releases.");
    SetSearchMark(&Doc, s, 1, 9, 3);  // "rel"

    SetZoom(&Doc, ZOOM_25);
    g_MarkPage = 0;
    Render(RENDER_MEASURE);
    EXPECT_TRUE(DrawnLines().empty());
    EXPECT_EQ(g_MarkPage, 1);
    EXPECT_EQ(g_MarkY, 212);
    int markX = g_MarkX;
    // The zoom and the page size are back; the frame was painted at Full Page.
    EXPECT_EQ(Header()->zoomMode, ZOOM_25);
    EXPECT_EQ(Doc.pageWidth, 204);
    PageImage image;
    ASSERT_TRUE(CreatePageImage(&image, 800, 700));
    CopyViewInto(View, &image, 0, 0);
    EXPECT_EQ(PixelAt(&image, 20, 20), 0xFFFFE8u);
    EXPECT_EQ(PixelAt(&image, 50 + 204 + 49, 300), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(&image, 50, 300), 0u);

    // Mode 2 draws at Full Page with the marked run in red.
    Render(RENDER_MARKED);
    const DrawnLine* before = Line("Plan the ");
    const DrawnLine* red = Line("rel");
    const DrawnLine* after = Line("eases.");
    ASSERT_TRUE(before && red && after);
    EXPECT_EQ(before->colour, RGB(0, 0, 0));
    EXPECT_EQ(red->colour, RGB(255, 0, 0));
    EXPECT_EQ(after->colour, RGB(0, 0, 0));
    EXPECT_EQ(before->x, INDENT_X);
    EXPECT_EQ(red->x, INDENT_X + before->width);
    EXPECT_EQ(red->x, markX);
    EXPECT_EQ(after->x, red->x + red->width);
    EXPECT_EQ(Header()->zoomMode, ZOOM_25);
    CopyViewInto(View, &image, 0, 0);
    int redPixels = 0;
    for (int x = red->x + 50; x < red->x + red->width + 50; x++)
        for (int y = red->y + 50; y < red->y + 50 + BodyLine; y++) {
            unsigned int p = PixelAt(&image, x, y);
            redPixels += (p >> 16) > 0xC0 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) < 0x60;
        }
    EXPECT_GT(redPixels, 10);
    FreePageImage(&image);
    ClearSearchMark();
}

TEST_F(LayoutRegions, MarkMovesWithItsBlockToTheNextPage)
{
    AddTextSection(&Doc, SECTION_NAME, "Jordan Quill");
    i16 first = AddEntries(SECTION_WORK_HISTORY, 5, 9);
    SetSearchMark(&Doc, (i16)(first + 4), 1, 0, 5);  // the fifth entry's first letters
    Render(RENDER_MEASURE);
    EXPECT_EQ(g_MarkPage, 2);
    EXPECT_EQ(g_MarkY, PAGE_TOP);
    EXPECT_EQ(g_MarkX, INDENT_X);
    ClearSearchMark();
}

TEST_F(LayoutRegions, LongResumeStopsAtFiftyPages)
{
    // 150 entries, each taller than a page: one page each, but the page-start
    // table holds 50 pages.
    i16 first = AddEntries(SECTION_WORK_HISTORY, 150, 60);
    ASSERT_EQ(first, 0);
    Header()->currentPage = 70;
    Render();
    EXPECT_EQ(Header()->pageCount, MAX_RESUME_PAGES);
    EXPECT_EQ(Header()->currentPage, MAX_RESUME_PAGES - 1);
    EXPECT_EQ(g_PageStart[49], 49);
    EXPECT_EQ(g_PageStart[50], 50);  // the first slot left out
    std::vector<int> blocksOnPage(52, 0);
    for (const Row& row : Rows()) {
        ASSERT_GE(row.page, 1);
        ASSERT_LE(row.page, MAX_RESUME_PAGES);
        blocksOnPage[row.page] += row.type != 0;
    }
    for (int p = 1; p <= MAX_RESUME_PAGES; p++)
        EXPECT_GT(blocksOnPage[p], 0) << "page " << p;
    EXPECT_LT(g_KeptRowCount, REGION_ROWS);
    // The last page draws its own entry and nothing of the entries left out.
    EXPECT_NE(Line("Entry49-1 "), (const DrawnLine*)0);
    EXPECT_EQ(Line("Entry50-1 "), (const DrawnLine*)0);
    EXPECT_EQ(Line("Entry48-1 "), (const DrawnLine*)0);
}

TEST_F(LayoutRegions, EntriesNotMarkedToUseAndTheEntryMapping)
{
    i16 name = AddTextSection(&Doc, SECTION_NAME, "Jordan Quill");
    i16 a = AddTextSection(&Doc, SECTION_CAPABILITIES, "A");
    i16 b = AddTextSection(&Doc, SECTION_CAPABILITIES, "B");
    i16 c = AddTextSection(&Doc, SECTION_CAPABILITIES, "C");
    i16 d = AddTextSection(&Doc, SECTION_CAPABILITIES, "D");
    Section(a)->markToUse = 0;
    Section(c)->markToUse = 0;
    Render();
    // The first entry keeps a row of height 0; the unmarked third has none.
    ExpectRow(2, 212, SECTION_CAPABILITIES, 0, 1);
    ExpectRow(3, 212, SECTION_CAPABILITIES, 1, 1);
    ExpectRow(4, 212 + 2 * BodyLine, SECTION_CAPABILITIES, 2, 1);
    ExpectRow(5, 212 + 4 * BodyLine, SECTION_CAPABILITIES, 3, 1);
    EXPECT_EQ(Line("A"), (const DrawnLine*)0);
    EXPECT_EQ(Line("C"), (const DrawnLine*)0);

    struct Case {
        i16 entry, slot;
    } entries[] = {{0, a}, {1, a}, {2, b}, {3, d}, {4, -1}, {-1, -1}};
    for (const Case& e : entries)
        EXPECT_EQ(SlotForRegionEntry(&Doc, SECTION_CAPABILITIES, e.entry), e.slot) << "entry " << e.entry;
    EXPECT_EQ(RegionEntryForSlot(&Doc, a), 1);
    EXPECT_EQ(RegionEntryForSlot(&Doc, b), 2);
    EXPECT_EQ(RegionEntryForSlot(&Doc, c), -1);
    EXPECT_EQ(RegionEntryForSlot(&Doc, d), 3);
    // Regions end at rows: region i is rows i to i + 1.
    EXPECT_EQ(RegionForSlot(&Doc, d), 4);
    EXPECT_EQ(RegionForSlot(&Doc, c), -1);
    EXPECT_EQ(RegionForSlot(&Doc, name), 0);
    for (i16 slot : {name, a, b, d})
        EXPECT_EQ(SlotForRegion(&Doc, RegionForSlot(&Doc, slot)), slot);
    EXPECT_EQ(SlotForRegion(&Doc, 1), a);   // the heading region: the first record
    EXPECT_EQ(SlotForRegion(&Doc, 5), -1);  // the closing band
    EXPECT_EQ(SlotForRegion(&Doc, -1), -1);
    EXPECT_EQ(SlotForRegionEntry(&Doc, SECTION_EDUCATION, 1), -1);
}

}  // namespace
