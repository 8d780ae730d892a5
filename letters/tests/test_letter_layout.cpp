// The layout of a letter at 96 dpi: the two styles line by line, empty
// sections, the contact block and the phones, whole blocks moved to the next
// page, the closing phrase and the sender block on the last page, the same
// breaks at every zoom.
#include "test_letter_layout_fixture.h"

namespace {

// Checks where the letter layout puts lines, regions and page breaks. A test sets up the fixture's
// new letter, changes sections or header settings, and renders a page; the fixture's hooks record
// each drawn line and rule, and Rows reads the region table the layout leaves in the header. In
// that table a row's y is where the region of its type ends, so a region's height is the distance
// from the row before. Pages count from 0 in RenderPage but from 1 in the rows. The recorded lines
// are one shared list that the next render clears, so tests that compare two renders copy the
// first.
enum Place { LEFT, CENTRED };

// One line as it should be drawn: y is in full-scale pixels from the top of the page, and font is
// the index of the letter's font.
struct ExpectedLine {
    const char* text;
    int y;
    Place place;
    i16 font;
};

void ExpectLines(const std::vector<LetterLine>& lines, const std::vector<ExpectedLine>& expected)
{
    // The sizes must agree before the loop indexes both lists. A failure returns from this helper
    // only, not from the test that called it.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); i++) {
        const LetterLine& line = lines[i];
        const ExpectedLine& want = expected[i];
        SCOPED_TRACE("line " + std::to_string(i) + " \"" + want.text + "\"");
        EXPECT_EQ(line.text, want.text);
        EXPECT_EQ(line.y, want.y);
        EXPECT_EQ(line.font, want.font);
        int x = want.place == CENTRED ? LetterLayoutFixture::CentredX(line.width) : LETTER_LEFT;
        EXPECT_EQ(line.x, x);
    }
}

using LetterLayout = LetterLayoutFixture;

TEST_F(LetterLayout, NewLetterInLetterheadStyleLineByLine)
{
    MakeNewLetter(LETTER_STYLE_LETTERHEAD);
    const std::vector<LetterLine>& lines = Render();
    // Lines are 17 apart within a block. The four lines of the letterhead end at 164, half a line
    // (8) leads to the rule at 172, and one line more to the date at 189. The salutation stands
    // three lines below the city, and the name five lines below the closing phrase.
    ExpectLines(lines, {
        {"Name", 96, CENTRED, LETTER_FONT_NAME},
        {"Address", 113, CENTRED, LETTER_FONT_BODY},
        {"City, State ,Zip", 130, CENTRED, LETTER_FONT_BODY},
        {"Phone     Fax", 147, CENTRED, LETTER_FONT_BODY},
        // half a line, the rule, one line
        {"March 7, 1996", 189, LEFT, LETTER_FONT_BODY},
        {"Contact's Name", 223, LEFT, LETTER_FONT_BODY},
        {"Contact's Position", 240, LEFT, LETTER_FONT_BODY},
        {"Contact's Company Name", 257, LEFT, LETTER_FONT_BODY},
        {"Contact's Address", 274, LEFT, LETTER_FONT_BODY},
        {"Contact's City, State Zip", 291, LEFT, LETTER_FONT_BODY},
        {"Dear ________ :", 342, LEFT, LETTER_FONT_BODY},
        {"Opening paragraph.", 376, LEFT, LETTER_FONT_BODY},
        {"Body paragraph.", 410, LEFT, LETTER_FONT_BODY},
        {"Closing paragraph.", 444, LEFT, LETTER_FONT_BODY},
        {"Sincerely,", 478, LEFT, LETTER_FONT_BODY},
        {"Name", 563, LEFT, LETTER_FONT_NAME},
    });
    ASSERT_EQ(LetterRules().size(), 1u);
    EXPECT_EQ(LetterRules()[0].left, LETTER_LEFT);
    EXPECT_EQ(LetterRules()[0].right, LETTER_RIGHT);
    EXPECT_EQ(LetterRules()[0].y, 172);

    // The first row marks the top of the page. The next says that the sender's letterhead ends at
    // 189, and the date, which starts there, ends at 223. Row compares y, type and page but not
    // the entry, so the third number in each row is not checked.
    std::vector<Row> rows = {{96, 0, 0, 1},  {189, 1, 0, 1}, {223, 2, 0, 1}, {376, 3, 0, 1}, {410, 4, 0, 1},
                             {444, 7, 0, 1}, {478, 6, 0, 1}, {563, 5, 0, 1}, {580, 1, 0, 1}, {597, 0, 0, 1}};
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(Header()->pageCount, 1);
}

TEST_F(LetterLayout, NewLetterInBlockStyleLineByLine)
{
    const std::vector<LetterLine>& lines = Render();
    // Without a letterhead the date starts at the top margin, and the sender's lines follow the
    // closing phrase at the left margin, phone and fax on a line each.
    ExpectLines(lines, {
        {"March 7, 1996", 96, LEFT, LETTER_FONT_BODY},
        {"Contact's Name", 130, LEFT, LETTER_FONT_BODY},
        {"Contact's Position", 147, LEFT, LETTER_FONT_BODY},
        {"Contact's Company Name", 164, LEFT, LETTER_FONT_BODY},
        {"Contact's Address", 181, LEFT, LETTER_FONT_BODY},
        {"Contact's City, State Zip", 198, LEFT, LETTER_FONT_BODY},
        {"Dear ________ :", 249, LEFT, LETTER_FONT_BODY},
        {"Opening paragraph.", 283, LEFT, LETTER_FONT_BODY},
        {"Body paragraph.", 317, LEFT, LETTER_FONT_BODY},
        {"Closing paragraph.", 351, LEFT, LETTER_FONT_BODY},
        {"Sincerely,", 385, LEFT, LETTER_FONT_BODY},
        {"Name", 470, LEFT, LETTER_FONT_NAME},
        {"Address", 487, LEFT, LETTER_FONT_BODY},
        {"City, State ,Zip", 504, LEFT, LETTER_FONT_BODY},
        {"Phone", 521, LEFT, LETTER_FONT_BODY},
        {"Fax", 538, LEFT, LETTER_FONT_BODY},
    });
    EXPECT_TRUE(LetterRules().empty());
    // The sender's region runs from 470 to 580, 110 pixels, though its five lines take only 85;
    // the page-break tests below count on that height.
    std::vector<Row> rows = {{96, 0, 0, 1},  {130, 2, 0, 1}, {283, 3, 0, 1}, {317, 4, 0, 1}, {351, 7, 0, 1},
                             {385, 6, 0, 1}, {470, 5, 0, 1}, {580, 1, 0, 1}, {690, 0, 0, 1}};
    EXPECT_EQ(Rows(), rows);
}

TEST_F(LetterLayout, EmptySections)
{
    struct Case {
        i16 type;
        int regionHeight;    // -1: no region
        bool emptyLineDrawn;
    };
    // Body, closing and closing phrase vanish when empty. Opening, date and freeform keep the
    // height of a text line and a blank line, and draw an empty line.
    const Case cases[] = {
        {LETTER_BODY, -1, false},
        {LETTER_CLOSING, -1, false},
        {LETTER_CLOSING_PHRASE, -1, false},
        {LETTER_OPENING, 2 * LH, true},
        {LETTER_DATE, 2 * LH, true},
        {LETTER_FREEFORM, 2 * LH, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        MakeNewLetter(LETTER_STYLE_BLOCK);
        // A new letter has no freeform section, so an empty one is inserted before the body; the
        // other types are there and only lose their text.
        if (c.type == LETTER_FREEFORM)
            InsertSection(SlotOfType(LETTER_BODY), LETTER_FREEFORM, "");
        else
            Section(SlotOfType(c.type))->text[0] = 0;
        const std::vector<LetterLine>& lines = Render();
        EXPECT_EQ(RegionHeight(c.type), c.regionHeight);
        bool empty = false;
        for (const LetterLine& line : lines)
            empty = empty || line.text.empty();
        EXPECT_EQ(empty, c.emptyLineDrawn);
    }
}

TEST_F(LetterLayout, ContactBlockSkipsEmptyFieldsAndKeepsTheBlankLines)
{
    struct Case {
        const char* cleared;  // field numbers cleared: '0' the name, '1' to '5'
        int height;
    };
    // A full contact block has six text lines and three blank ones, 9 * 17 = 153 pixels. Each
    // empty field takes away one line, and with no field left the three blank ones remain.
    const Case cases[] = {
        {"", 9 * LH},
        {"12", 7 * LH},
        {"5", 8 * LH},
        {"012345", 3 * LH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("cleared ") + c.cleared);
        MakeNewLetter(LETTER_STYLE_BLOCK);
        LetterSection* contact = Section(SlotOfType(LETTER_CONTACT));
        char* fields[] = {contact->text, contact->field1, contact->field2, contact->field3, contact->field4,
                          contact->field5};
        for (const char* f = c.cleared; *f; f++)
            fields[*f - '0'][0] = 0;
        const std::vector<LetterLine>& lines = Render();
        EXPECT_EQ(RegionHeight(LETTER_CONTACT), c.height);
        // The blank lines are space only; none of them is drawn as an empty text.
        for (const LetterLine& line : lines)
            EXPECT_FALSE(line.text.empty());
    }
}

TEST_F(LetterLayout, LetterheadPhoneLine)
{
    struct Case {
        const char* phone1;
        const char* phone2;
        const char* line;  // 0: no phone line
    };
    // The five spaces belong to the first phone: they stay when the second is empty and are
    // missing when the first is.
    const Case cases[] = {
        {"Phone", "Fax", "Phone     Fax"},
        {"", "Fax", "Fax"},
        {"Phone", "", "Phone     "},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.phone1) + "|" + c.phone2);
        MakeNewLetter(LETTER_STYLE_LETTERHEAD);
        SET_FIELD(Section(0)->field3, c.phone1);
        SET_FIELD(Section(0)->field4, c.phone2);
        std::vector<std::string> texts = Texts(Render());
        // Four lines are there in each case, because without a phone line the date moves up to be
        // the fourth.
        std::vector<std::string> top(texts.begin(), texts.begin() + 4);
        std::vector<std::string> want = {"Name", "Address", "City, State ,Zip"};
        want.push_back(c.line ? c.line : "March 7, 1996");
        EXPECT_EQ(top, want);
        // The rule stands half a line below the block.
        ASSERT_EQ(LetterRules().size(), 1u);
        EXPECT_EQ(LetterRules()[0].y, 96 + (c.line ? 4 : 3) * LH + LH / 2);
    }
}

// The new letter with `count` one-line body paragraphs in place of its one.
void SetBodies(int count, const char* last = 0)
{
    int slot = LetterLayoutFixture::SlotOfType(LETTER_BODY);
    SET_FIELD(LetterLayoutFixture::Section(slot)->text, "Body 1.");
    // Starts at 2 because the letter's own body is number 1, so `last` has an effect only when
    // count is 2 or more. Each insertion takes over the memory of the last slot, which must
    // therefore be free: count bodies and the six other sections have to fit in
    // LETTER_SECTION_SLOTS.
    for (int n = 2; n <= count; n++) {
        std::string text = "Body " + std::to_string(n) + ".";
        if (n == count && last)
            text = last;
        LetterLayoutFixture::InsertSection(slot + n - 1, LETTER_BODY, text.c_str());
    }
}

// The texts from the first one equal to `from` to the end, or an empty list if there is none.
std::vector<std::string> Starting(const std::vector<std::string>& texts, const std::string& from)
{
    for (size_t i = 0; i < texts.size(); i++)
        if (texts[i] == from)
            return std::vector<std::string>(texts.begin() + i, texts.end());
    return {};
}

TEST_F(LetterLayout, ABlockPastTheBottomMovesWholeToTheNextPage)
{
    // 18 one-line bodies end at 929; a three-line 19th would end at 997.
    SetBodies(19, "Line one\r\nLine two\r\nLine three");
    // Texts makes a copy, so these lines survive the rendering of the second page.
    std::vector<std::string> first = Texts(RenderPage(0));
    EXPECT_EQ(Header()->pageCount, 2);
    EXPECT_EQ(first.back(), "Body 18.");
    const std::vector<LetterLine>& second = RenderPage(1);
    ASSERT_GE(second.size(), 3u);
    // The layout leaves a blank at the end of each line that a line break ends; the last line has
    // none.
    EXPECT_EQ(second[0].text, "Line one ");
    EXPECT_EQ(second[0].y, LETTER_TOP);
    EXPECT_EQ(second[1].text, "Line two ");
    EXPECT_EQ(second[2].text, "Line three");
    EXPECT_EQ(second[2].y, LETTER_TOP + 2 * LH);
    // The moved block's region starts the page.
    std::vector<Row> rows = Rows();
    // Looks for the first row of type 0 on page 2, the one that marks the top of that page. The
    // row before it is the end of body 18, the row after it the end of the moved block.
    int at = -1;
    for (size_t r = 0; r < rows.size(); r++)
        if (rows[r].type == 0 && rows[r].page == 2 && at < 0)
            at = (int)r;
    ASSERT_GT(at, 0);
    EXPECT_EQ(rows[at].y, LETTER_TOP);
    EXPECT_EQ(rows[at + 1].y, LETTER_TOP + 4 * LH);
    EXPECT_EQ(rows[at + 1].type, LETTER_BODY);
    EXPECT_EQ(rows[at - 1].y, 929);
}

TEST_F(LetterLayout, ClosingPhraseThatDoesNotFitTakesTheSenderAlong)
{
    // 317 + 16 * 34 = 861 and the closing paragraph's 34 give 895; the phrase needs 85 more, 980
    // against the limit of 960.
    SetBodies(16);  // the closing paragraph ends at 895, the phrase would end at 980
    std::vector<std::string> first = Texts(RenderPage(0));
    EXPECT_EQ(Header()->pageCount, 2);
    EXPECT_EQ(first.back(), "Closing paragraph.");
    std::vector<std::string> second = Texts(RenderPage(1));
    std::vector<std::string> want = {"Sincerely,", "Name", "Address", "City, State ,Zip", "Phone", "Fax"};
    EXPECT_EQ(second, want);
    EXPECT_EQ(RowsOfType(LETTER_CLOSING_PHRASE)[0].page, 2);
    // The phrase's region is five lines high, so on the new page it ends at 96 + 85 = 181.
    EXPECT_EQ(RowsOfType(LETTER_CLOSING_PHRASE)[0].y, LETTER_TOP + 5 * LH);
    EXPECT_EQ(RowsOfType(LETTER_SENDER)[0].page, 2);
}

TEST_F(LetterLayout, SenderThatDoesNotFitDrawsTheClosingPhraseAboveItOnTheLastPage)
{
    // 317 + 13 * 34 = 793 - 34 = 759 for the bodies, 793 with the closing paragraph and 878 with
    // the phrase. The sender's 110 would pass 960.
    SetBodies(13);  // the phrase ends at 878, the sender block would end at 988
    std::vector<std::string> first = Texts(RenderPage(0));
    EXPECT_EQ(Header()->pageCount, 2);
    // The phrase would fit here, but it is drawn only on the page that has the sender, so that the
    // two are not parted.
    EXPECT_EQ(first.back(), "Closing paragraph.");
    const std::vector<LetterLine>& second = RenderPage(1);
    std::vector<std::string> want = {"Sincerely,", "Name", "Address", "City, State ,Zip", "Phone", "Fax"};
    EXPECT_EQ(Texts(second), want);
    EXPECT_EQ(second[0].y, LETTER_TOP);
    EXPECT_EQ(second[1].y, LETTER_TOP + 5 * LH);
    // The phrase's row stays on the page before.
    EXPECT_EQ(RowsOfType(LETTER_CLOSING_PHRASE)[0].page, 1);
    EXPECT_EQ(RowsOfType(LETTER_CLOSING_PHRASE)[0].y, 878);
    EXPECT_EQ(RowsOfType(LETTER_SENDER)[0].page, 2);
}

TEST_F(LetterLayout, NoClosingPhraseLetsTheSenderFollowTheOtherSections)
{
    // Marks the slot free and leaves it in place, so the layout has to pass over a gap between
    // used slots.
    Section(SlotOfType(LETTER_CLOSING_PHRASE))->type = LETTER_FREE;
    std::vector<std::string> texts = Texts(Render());
    std::vector<std::string> want = {"Closing paragraph.", "Name", "Address", "City, State ,Zip", "Phone", "Fax"};
    EXPECT_EQ(Starting(texts, "Closing paragraph."), want);
    EXPECT_TRUE(RowsOfType(LETTER_CLOSING_PHRASE).empty());
}

TEST_F(LetterLayout, NewPageFlagStartsThePageAtTheFirstSectionOfItsType)
{
    // The flag is indexed by section type, not by slot. Two bodies show that it breaks before the
    // first only; the second follows on the same page.
    Header()->newPage[LETTER_BODY] = 1;
    SetBodies(2);
    std::vector<std::string> first = Texts(RenderPage(0));
    EXPECT_EQ(Header()->pageCount, 2);
    EXPECT_EQ(first.back(), "Opening paragraph.");
    std::vector<std::string> second = Texts(RenderPage(1));
    ASSERT_GE(second.size(), 2u);
    EXPECT_EQ(second[0], "Body 1.");
    EXPECT_EQ(second[1], "Body 2.");
}

TEST_F(LetterLayout, SamePageBreaksAtEveryZoom)
{
    MakeNewLetter(LETTER_STYLE_LETTERHEAD);
    // Sixty bodies of at least 34 pixels need 2040, more than two pages of 864, so there are
    // several breaks to compare.
    SetBodies(60, "A longer paragraph that runs over more than one line of the page, so that its block is "
                  "taller than the others and the breaks fall between blocks of different heights.");
    struct Layout {
        int pages;
        std::vector<i16> starts;
        std::vector<std::vector<std::string>> pageTexts;
    };
    auto layOut = [&](i16 zoom) {
        Layout layout;
        // The first render is for the page count and the page starts; the loop then renders each
        // page for its texts.
        RenderPage(0, zoom);
        layout.pages = Header()->pageCount;
        // One entry more than there are pages, so the end of the last page is compared too.
        layout.starts.assign(g_LetterPageStart, g_LetterPageStart + layout.pages + 1);
        for (int p = 0; p < layout.pages; p++)
            layout.pageTexts.push_back(Texts(RenderPage(p, zoom)));
        return layout;
    };
    Layout full = layOut(ZOOM_FULL_PAGE);
    EXPECT_GE(full.pages, 3);
    for (i16 zoom : {ZOOM_75, ZOOM_50, ZOOM_25}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        Layout zoomed = layOut(zoom);
        EXPECT_EQ(zoomed.pages, full.pages);
        EXPECT_EQ(zoomed.starts, full.starts);
        EXPECT_EQ(zoomed.pageTexts, full.pageTexts);
        // The layout must leave the header's zoom as it was set.
        EXPECT_EQ(Header()->zoomMode, zoom);
    }
}

TEST_F(LetterLayout, ZoomedPageHasScaledLinesAndRows)
{
    MakeNewLetter(LETTER_STYLE_LETTERHEAD);
    const std::vector<LetterLine>& lines = RenderPage(0, ZOOM_50);
    ASSERT_FALSE(lines.empty());
    // Half scale: the first line goes from 96 to 48, the second from 113 to 56, with the odd half
    // pixel dropped.
    EXPECT_EQ(lines[0].y, LETTER_TOP / 2);
    EXPECT_EQ(lines[1].y, LETTER_TOP / 2 + LH / 2);
    // A rule one pixel high, its x scaled when drawn: it is handed full-scale x.
    ASSERT_EQ(LetterRules().size(), 1u);
    EXPECT_EQ(LetterRules()[0].left, LETTER_LEFT);
    std::vector<Row> rows = Rows();
    EXPECT_EQ(rows[0].y, LETTER_TOP / 2);
    EXPECT_EQ(rows.back().type, 0);
    // 597 is the last row of the same letter at full scale.
    EXPECT_LT(rows.back().y, 597);
}

TEST_F(LetterLayout, MeasuringLayoutDrawsNoTextButTheRule)
{
    MakeNewLetter(LETTER_STYLE_LETTERHEAD);
    Header()->zoomMode = ZOOM_50;
    // Half of the full page's 816 pixels, to match the 50 percent zoom; the layout must put this
    // value back.
    Doc.pageWidth = 408;
    EXPECT_TRUE(Render(RENDER_MEASURE).empty());
    EXPECT_EQ(LetterRules().size(), 1u);
    // Laid out at full page, then the zoom and the page size are back.
    EXPECT_EQ(Header()->regionY[1], 189);
    EXPECT_EQ(Header()->zoomMode, ZOOM_50);
    EXPECT_EQ(Doc.pageWidth, 408);
}

TEST_F(LetterLayout, PageFrameAndRuleReachTheWindow)
{
    MakeNewLetter(LETTER_STYLE_LETTERHEAD);
    // With no scrolling the page's corner lies at 50, 50 in the window, so a probe is the page
    // position plus 50.
    Header()->scrollX = 0;
    Header()->scrollY = 0;
    Render();
    HDC dc = GetDC(Doc.view);
    struct Probe {
        int x, y;
        COLORREF colour;
    };
    // The pixels beside the rule matter as much as the one on it: two below and two left of it
    // must be white, which fixes its thickness and its start at the margin.
    const Probe probes[] = {
        {20, 20, RGB(255, 255, 232)},                      // the ground round the page
        {50, 50, RGB(0, 0, 0)},                            // the page's border
        {80, 80, RGB(255, 255, 255)},                      // the page
        {50 + 400, 50 + 172, RGB(0, 0, 0)},                // the rule
        {50 + 400, 50 + 174, RGB(255, 255, 255)},          // below it
        {50 + LETTER_LEFT - 2, 50 + 172, RGB(255, 255, 255)},  // left of it
    };
    for (const Probe& p : probes)
        EXPECT_EQ(GetPixel(dc, p.x, p.y), p.colour) << p.x << "," << p.y;
    ReleaseDC(Doc.view, dc);
}

TEST_F(LetterLayout, PrintingLaysOutOnTheOutputDcAtFullScale)
{
    MakeNewLetter(LETTER_STYLE_LETTERHEAD);
    // Copied, because the second Render clears the list that the first one returned.
    std::vector<LetterLine> screen = Render();
    // A metafile stands in for the printer: its resolution is the screen's.
    HDC output = CreateEnhMetaFileA(NULL, NULL, NULL, NULL);
    ASSERT_NE(output, (HDC)0);
    // Set so that a printout that followed the zoom would show: its lines would stand at half the
    // height of the screen's.
    Header()->zoomMode = ZOOM_50;
    HWND view = Doc.view;
    // With no view window the layout has only g_OutputDC to draw on.
    Doc.view = 0;
    g_PrintingFlag = 1;
    g_OutputDC = output;
    std::vector<LetterLine> printed = Render();
    std::vector<LetterRule> rules = LetterRules();
    // The printing state and the page size are put back before the first assertion, since a fatal
    // failure would otherwise leave them set for the following tests.
    g_PrintingFlag = 0;
    g_OutputDC = 0;
    Doc.view = view;
    SetGlobalPageSize(g_ScreenLogPixelsX, g_ScreenLogPixelsY);
    DeleteEnhMetaFile(CloseEnhMetaFile(output));

    ASSERT_EQ(printed.size(), screen.size());
    for (size_t i = 0; i < printed.size(); i++) {
        SCOPED_TRACE(printed[i].text);
        EXPECT_EQ(printed[i].text, screen[i].text);
        EXPECT_EQ(printed[i].y, screen[i].y);
        // Checks the font the DC really held when the line was drawn, not the one used for
        // measuring.
        EXPECT_EQ(printed[i].drawnWith.lfOutPrecision, OUT_CHARACTER_PRECIS);
        EXPECT_EQ(printed[i].drawnWith.lfQuality, DEFAULT_QUALITY);
    }
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].y, 172);
    EXPECT_EQ(Header()->zoomMode, ZOOM_50);
}

TEST_F(LetterLayout, PaginationAloneDrawsNothing)
{
    // The same letter as above, with the closing phrase and the sender on page 2.
    SetBodies(16);
    Header()->currentPage = 1;
    LetterLines().clear();
    PaginateLetter(&Doc);
    EXPECT_TRUE(LetterLines().empty());
    EXPECT_EQ(Header()->pageCount, 2);
    // No section in slot order is left for page 2, so its start is one past the last slot; the
    // closing phrase and the sender are placed apart from that order.
    EXPECT_EQ(g_LetterPageStart[1], LETTER_SECTION_SLOTS);
    EXPECT_EQ(Texts(RenderPage(1))[0], "Sincerely,");
}

TEST_F(LetterLayout, SignatureGroupHasOneHeadingRegion)
{
    struct Case {
        i16 style;
        int textX;
    };
    for (Case c : {Case{LETTER_STYLE_BLOCK, LETTER_LEFT + 168}, Case{LETTER_STYLE_LETTERHEAD, LETTER_LEFT + 24}}) {
        MakeNewLetter(c.style);
        SET_FIELD(Header()->heading[LETTER_SIGNATURE], "References");
        // Each section goes in before the closing paragraph, which moves down, so the three stand
        // together with the unused one in the middle.
        int slot = SlotOfType(LETTER_CLOSING);
        InsertSection(slot, LETTER_SIGNATURE, "First reference");
        InsertSection(slot + 1, LETTER_SIGNATURE, "Not in use")->inUse = 0;
        InsertSection(slot + 2, LETTER_SIGNATURE, "Second reference");
        const std::vector<LetterLine>& lines = Render();
        std::vector<std::string> want = {"References", "First reference", "Second reference", "Closing paragraph.",
                                         "Sincerely,"};
        std::vector<std::string> from = Starting(Texts(lines), "References");
        // Cuts off the sender's lines. If too few lines were drawn it fills up with empty texts,
        // and the comparison fails.
        from.resize(want.size());
        EXPECT_EQ(from, want);
        for (const LetterLine& line : lines)
            if (line.text == "First reference" || line.text == "Second reference") {
                EXPECT_EQ(line.x, c.textX);
            }
        std::vector<Row> rows = RowsOfType(LETTER_SIGNATURE);
        // The heading and the sections in use; the one not in use adds no height.
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].entry, 0);
        EXPECT_EQ(rows[1].entry, 1);
        // From the end of the heading to the end of the first reference: its text line and a blank
        // line.
        EXPECT_EQ(rows[1].y - rows[0].y, 2 * LH);
    }
}

}  // namespace
