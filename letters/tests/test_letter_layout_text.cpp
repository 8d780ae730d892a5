// A letter's texts and fonts on the page: the word wrap's line breaks, whole
// long texts, the page bound, the fonts by zoom, and header values no letter
// program writes.
#include "test_letter_layout_fixture.h"

namespace {

using LetterText = LetterLayoutFixture;

// The lines drawn for the opening paragraph set to `text` (the lines between
// the contact block and the body).
std::vector<std::string> OpeningLines(const char* text)
{
    // The fixture's members are named through the class because this is a free function; that
    // works as long as they stay static.
    LetterLayoutFixture::MakeNewLetter(LETTER_STYLE_BLOCK);
    SET_FIELD(LetterLayoutFixture::Section(LetterLayoutFixture::SlotOfType(LETTER_OPENING))->text, text);
    std::vector<std::string> texts = LetterLayoutFixture::Texts(LetterLayoutFixture::Render());
    std::vector<std::string> lines;
    bool in = false;
    // The stop test stands before the push and the start test after it, so neither the salutation
    // nor the body paragraph lands in the result. If the salutation were not drawn, the result
    // would be empty.
    for (const std::string& t : texts) {
        if (t == "Body paragraph.")
            break;
        if (in)
            lines.push_back(t);
        if (t == "Dear ________ :")
            in = true;
    }
    return lines;
}

TEST_F(LetterText, WrapBreaksAtSpacesAndLineBreaks)
{
    const std::string wide(150, 'W');  // wider than the 576-pixel line
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // A CR becomes a space at the end of its line and an LF right after it is dropped, so
    // "\r\n\r\n" gives two lines of one space and then the empty line after the last break. A
    // break made by the wrap drops its space instead, which is why "a" and "b" stand bare around
    // the wide word. An empty text still takes one line.
    const Case cases[] = {
        {"One\r\nTwo", {"One ", "Two"}},
        // A CR without its LF: the next character is kept.
        {"One\rTwo", {"One ", "Two"}},
        // A CR ending the text ends it there.
        {"One\r", {"One ", ""}},
        // A lone LF is no line break: it stays in its line.
        {"One\nTwo", {"One\nTwo"}},
        {"\r\n\r\n", {" ", " ", ""}},
        {"", {""}},
        // A word wider than the line stands whole on its own line.
        {"a " + wide + " b", {"a", wide, "b"}},
        {wide, {wide}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        EXPECT_EQ(OpeningLines(c.text.c_str()), c.lines);
    }
}

TEST_F(LetterText, ParagraphIsCutAtTheLastSpaceThatFits)
{
    std::string text;
    for (int n = 0; n < 40; n++)
        text += "word" + std::to_string(n) + " ";
    // Without its last space the text ends on "word39", so the last line must bring `at` exactly
    // to the end of the text.
    text.pop_back();
    MakeNewLetter(LETTER_STYLE_BLOCK);
    SET_FIELD(Section(SlotOfType(LETTER_OPENING))->text, text.c_str());
    const std::vector<LetterLine>& lines = Render();
    const int available = LETTER_RIGHT - LETTER_LEFT;
    size_t at = 0;  // where the line stands in the text
    int count = 0;
    // Lines starting with "word" are the paragraph's. A wrapped line starts so too, because the
    // space at the break is not carried over to it.
    for (const LetterLine& line : lines) {
        if (line.text.compare(0, 4, "word") != 0)
            continue;
        // A mismatch ends the test here, since `at` would mean nothing for the lines that follow.
        ASSERT_EQ(text.compare(at, line.text.size(), line.text), 0) << line.text;
        EXPECT_LE(line.width, available);
        at += line.text.size();
        if (at < text.size()) {
            // The line ended at a space, and the next word would not have fitted.
            EXPECT_EQ(text[at], ' ');
            // `at` stands on the space that ended the line, so the search starts one character
            // further and finds the end of the next word. No space found means the next word is
            // the last one.
            size_t nextEnd = text.find(' ', at + 1);
            // The drawn line, the space and the next word together: a line "word0 word1" followed
            // by "word2" gives "word0 word1 word2". If that still fitted, the wrap would have
            // broken too early.
            std::string longer = text.substr(at - line.text.size(), (nextEnd == std::string::npos ? text.size() : nextEnd) -
                                                                        (at - line.text.size()));
            // The recorded width has to agree with BodyTextWidth, or measuring `longer` with it
            // would say nothing about the wrap.
            EXPECT_EQ(BodyTextWidth(line.text), line.width);
            EXPECT_GT(BodyTextWidth(longer), available) << longer;
            // Steps over the space the break swallowed, so the next line is compared from its
            // first letter.
            at++;
        }
        count++;
    }
    EXPECT_EQ(at, text.size());
    // A paragraph drawn as one line would pass the loop without a single break being checked.
    EXPECT_GT(count, 1);
}

TEST_F(LetterText, LongTextsAreLaidOutWhole)
{
    // 1799 characters of words; 1998 of line breaks (each CR gets a space).
    std::string words;
    // The loop stops at 1800 characters, 180 times "paragraph ", and the resize takes off the last
    // space. The text then ends on a whole word, and joining the drawn lines with single spaces
    // can give it back exactly.
    while (words.size() < 1799)
        words += "paragraph ";
    words.resize(1799);
    std::string breaks;
    for (int n = 0; n < 666; n++)
        breaks += "a\r\n";
    struct Case {
        std::string text;
        std::string joinedBy;
    };
    for (const Case& c : {Case{words, " "}, Case{breaks, ""}}) {
        SCOPED_TRACE(c.text.size());
        MakeNewLetter(LETTER_STYLE_BLOCK);
        SET_FIELD(Section(SlotOfType(LETTER_BODY))->text, c.text.c_str());
        // Makes sure the section holds the whole text, so that a shortfall further down comes from
        // the layout and not from the copy.
        ASSERT_EQ(strlen(Section(SlotOfType(LETTER_BODY))->text), c.text.size());
        std::vector<std::string> texts = Texts(RenderPage(0));
        // pageCount is read after page 0 is rendered, because rendering sets it. The pages are
        // added in order, as the paragraph may run over a page end.
        for (int p = 1; p < Header()->pageCount; p++) {
            std::vector<std::string> more = Texts(RenderPage(p));
            texts.insert(texts.end(), more.begin(), more.end());
        }
        std::string joined;
        bool in = false;
        for (const std::string& t : texts) {
            if (t == "Closing paragraph.")
                break;
            // Wrapped words get back the space lost at each break. Lines made by line breaks
            // already end in the space that came from their CR, so nothing is put between them.
            if (in)
                joined += (joined.empty() ? "" : c.joinedBy) + t;
            if (t == "Opening paragraph.")
                in = true;
        }
        std::string want = c.text;
        if (c.joinedBy.empty()) {
            // "a \r\n" lines without their line breaks, and the empty last line.
            want.clear();
            for (int n = 0; n < 666; n++)
                want += "a ";
        }
        EXPECT_EQ(joined, want);
    }
}

TEST_F(LetterText, FiftyPagesAtMostAndTheLetterUntouched)
{
    // 144 body paragraphs of a page each.
    std::string page;
    // Fifty line breaks make 51 lines, counting the empty one after the last LF; the last page is
    // expected to show exactly these.
    for (int n = 0; n < 50; n++)
        page += "line\r\n";
    int slot = SlotOfType(LETTER_BODY);
    SET_FIELD(Section(slot)->text, page.c_str());
    // Each further paragraph goes in right after the first one, until the last slot is taken or an
    // insertion fails.
    while (InsertSection(slot + 1, LETTER_BODY, page.c_str()) && Section(LETTER_SECTION_SLOTS - 1)->type == LETTER_FREE)
        ;
    // Tells the two ends of the loop apart: the letter must be full, not just refused another
    // paragraph.
    ASSERT_NE(Section(LETTER_SECTION_SLOTS - 1)->type, LETTER_FREE);
    // The raw bytes of every slot, so a change that rendering makes anywhere in a section shows up
    // at the end.
    std::vector<std::string> before;
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        before.push_back(std::string((const char*)Section(s), LETTER_SECTION_SIZE));

    RenderPage(0);
    EXPECT_EQ(Header()->pageCount, MAX_RESUME_PAGES);
    EXPECT_LE(g_LetterKeptRowCount, REGION_ROWS);
    // The table holds one start more than there are pages, since the entry after a page's own
    // tells where that page stops.
    for (int p = 0; p < MAX_RESUME_PAGES; p++)
        EXPECT_LE(g_LetterPageStart[p], g_LetterPageStart[p + 1]);
    // The end of the last page lies below the slot count, so there are sections that no page
    // shows.
    int leftOut = g_LetterPageStart[MAX_RESUME_PAGES];
    EXPECT_LT(leftOut, LETTER_SECTION_SLOTS);
    // Equality is allowed: a row may carry the number just past the last page, whose index is one
    // less.
    for (const Row& row : Rows())
        EXPECT_LE(row.page, MAX_RESUME_PAGES);

    // The last page ends with the last paragraph that fitted: no closing, no sender.
    std::vector<std::string> last = Texts(RenderPage(MAX_RESUME_PAGES - 1));
    EXPECT_EQ(last.size(), 51u);
    EXPECT_EQ(last.back(), "");
    EXPECT_EQ(Header()->currentPage, MAX_RESUME_PAGES - 1);
    // A page past the end is pulled back to the last one.
    RenderPage(70);
    EXPECT_EQ(Header()->currentPage, MAX_RESUME_PAGES - 1);
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        EXPECT_EQ(std::string((const char*)Section(s), LETTER_SECTION_SIZE), before[s]) << "slot " << s;
}

TEST_F(LetterText, FontsByZoom)
{
    struct Case {
        const char* face;
        i16 fontType;
        i16 points;
        i16 zoom;
        const char* drawnFace;
        int height;
        BYTE quality;
        int lineHeight;  // at full page
    };
    // The full-page heights fit 96 dots per inch with the fraction cut: 10 * 96 / 72 gives 13, and
    // 8 points give 10, plus the one extra pixel. The line height is four pixels more than the
    // full-page font height: 13 gives 17, 11 gives 15. A negative lfHeight asks for the character
    // height, not the cell height.
    const Case cases[] = {
        // A raster face is drawn in Arial only when zoomed.
        {"MS Sans Serif", RASTER_FONTTYPE, 10, ZOOM_FULL_PAGE, "MS Sans Serif", -13, DRAFT_QUALITY, 17},
        {"MS Sans Serif", RASTER_FONTTYPE, 10, ZOOM_50, "Arial", -6, DEFAULT_QUALITY, 17},
        {"MS Sans Serif", RASTER_FONTTYPE, 10, ZOOM_25, "Arial", -2, DEFAULT_QUALITY, 17},
        // Any other face keeps its own at every zoom.
        {"Times New Roman", 0, 12, ZOOM_75, "Times New Roman", -9, DEFAULT_QUALITY, 20},
        {"Courier New", TRUETYPE_FONTTYPE, 12, ZOOM_50, "Courier New", -8, DEFAULT_QUALITY, 20},
        // Exactly 8 points: one pixel more.
        {"Arial", 0, 8, ZOOM_FULL_PAGE, "Arial", -11, DRAFT_QUALITY, 15},
        {"Arial", 0, 9, ZOOM_FULL_PAGE, "Arial", -12, DRAFT_QUALITY, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " zoom " + std::to_string(c.zoom) + " " + std::to_string(c.points));
        MakeNewLetter(LETTER_STYLE_BLOCK);
        FontEntry* body = &Header()->fonts[LETTER_FONT_BODY];
        SET_FIELD(body->faceName, c.face);
        body->fontType = c.fontType;
        body->pointSize = c.points;
        const std::vector<LetterLine>& lines = RenderPage(0, c.zoom);
        ASSERT_FALSE(lines.empty());
        EXPECT_STREQ(lines[0].drawnWith.lfFaceName, c.drawnFace);
        EXPECT_EQ(lines[0].drawnWith.lfHeight, c.height);
        EXPECT_EQ(lines[0].drawnWith.lfQuality, c.quality);
        // The expected line height belongs to the full page, so a case drawn at another zoom is
        // laid out once more before its region is measured.
        RenderPage(0, ZOOM_FULL_PAGE);
        // The date's region: its line and the blank line after it.
        EXPECT_EQ(RegionHeight(LETTER_DATE), 2 * c.lineHeight);
    }
}

TEST_F(LetterText, PrinterFontsKeepTheirFace)
{
    FontEntry entry = {};
    SET_FIELD(entry.faceName, "MS Sans Serif");
    entry.fontType = RASTER_FONTTYPE;
    entry.pointSize = 8;
    LOGFONTA font;
    // Both font rules are passed on purpose of the check below: at 600 dots per inch neither
    // changes the raster face or brings in draft quality.
    BuildElementFont(&entry, 600, ZOOM_FULL_PAGE, 1, &font, FONT_RULE_DRAFT_MEASURING | FONT_RULE_ARIAL_FOR_RASTER);
    EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
    // 8 * 600 / 72 is 66 in whole numbers, without the extra pixel that 8 points get on the
    // screen.
    EXPECT_EQ(font.lfHeight, -(8 * 600 / 72));
    EXPECT_EQ(font.lfQuality, DEFAULT_QUALITY);
    EXPECT_EQ(font.lfOutPrecision, OUT_CHARACTER_PRECIS);
    // A twentieth of an inch is added to the font height: 30 + 66 = 96 dots.
    EXPECT_EQ(ElementLineHeight(&entry, 600, 1), 600 / 20 + 8 * 600 / 72);
}

TEST_F(LetterText, HeaderValuesNoLetterProgramWritesAreLaidOutSafely)
{
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*spoil)(LetterDocument* doc);
    };
    const Case cases[] = {
        {"huge margins", [](LetterDocument* d) { d->header->leftMargin = d->header->rightMargin = 32767;
                                                 d->header->topMargin = d->header->bottomMargin = 32767; }},
        {"negative margins", [](LetterDocument* d) { d->header->leftMargin = d->header->rightMargin = -32768;
                                                     d->header->topMargin = d->header->bottomMargin = -32768; }},
        {"huge point sizes", [](LetterDocument* d) { d->header->fonts[0].pointSize = d->header->fonts[1].pointSize = 32767; }},
        {"negative point sizes", [](LetterDocument* d) { d->header->fonts[0].pointSize = d->header->fonts[1].pointSize = -300; }},
        {"zero point sizes", [](LetterDocument* d) { d->header->fonts[0].pointSize = d->header->fonts[1].pointSize = 0; }},
        {"style 7", [](LetterDocument* d) { d->header->style = 7; }},
        {"style -1", [](LetterDocument* d) { d->header->style = -1; }},
        {"zoom 9", [](LetterDocument* d) { d->header->zoomMode = 9; }},
        {"current page -5", [](LetterDocument* d) { d->header->currentPage = -5; }},
        {"current page 32767", [](LetterDocument* d) { d->header->currentPage = 32767; d->header->pageCount = 32767; }},
        {"face names without NUL", [](LetterDocument* d) {
             memset(d->header->fonts[0].faceName, 'A', sizeof d->header->fonts[0].faceName);
             memset(d->header->fonts[1].faceName, 'B', sizeof d->header->fonts[1].faceName);
             d->header->fonts[1].fontType = RASTER_FONTTYPE; }},
        {"headings without NUL", [](LetterDocument* d) {
             memset(d->header->heading, 'H', sizeof d->header->heading);
             d->section[3]->type = LETTER_SIGNATURE; }},
        {"New Page on every type", [](LetterDocument* d) {
             for (int t = 0; t < LETTER_SECTION_TYPES; t++) d->header->newPage[t] = 1; }},
        {"texts and fields without NUL", [](LetterDocument* d) {
             // Fills from the text to the end of the record, so neither the text nor a field
             // behind it has a NUL in the first seven slots.
             for (int s = 0; s < 7; s++)
                 memset(d->section[s]->text, 'x', LETTER_SECTION_SIZE - offsetof(LetterSection, text)); }},
        {"section types outside the table", [](LetterDocument* d) {
             d->section[1]->type = 15; d->section[2]->type = -1; d->section[3]->type = 32767; }},
    };
    for (const Case& c : cases) {
        for (i16 style : {LETTER_STYLE_BLOCK, LETTER_STYLE_LETTERHEAD}) {
            SCOPED_TRACE(std::string(c.what) + (style ? " letterhead" : " block"));
            MakeNewLetter(style);
            // The spoiling comes before the copies are taken, so they hold the spoiled bytes, and
            // rendering must leave even those as they are.
            c.spoil(&Doc);
            std::vector<std::string> sections;
            for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
                sections.push_back(std::string((const char*)Section(s), LETTER_SECTION_SIZE));
            const std::vector<LetterLine>& lines = Render();
            // These ranges must hold whatever the header said before: a current page of -5 or
            // 32767 has to end up inside the letter.
            EXPECT_GE(Header()->pageCount, 1);
            EXPECT_LE(Header()->pageCount, MAX_RESUME_PAGES);
            EXPECT_GE(Header()->currentPage, 0);
            EXPECT_LT(Header()->currentPage, Header()->pageCount);
            EXPECT_LE(g_LetterKeptRowCount, REGION_ROWS);
            for (const LetterLine& line : lines)
                EXPECT_LE(line.text.size(), (size_t)WRAP_INPUT_MAX);
            for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
                EXPECT_EQ(std::string((const char*)Section(s), LETTER_SECTION_SIZE), sections[s]);
            // Every page of it lays out too.
            int pages = Header()->pageCount;
            // The loop runs on a copy of the page count, because rendering writes the one in the
            // header.
            for (int p = 0; p < pages; p++)
                RenderPage(p, Header()->zoomMode);
        }
    }
}

}  // namespace
