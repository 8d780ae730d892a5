// Where the section painters put headings, entries, the name block, bullets,
// dates and employer lines; the fonts of the screen and the printer; the word
// wrap. Pages are laid out at 96 dpi with the Liberation fonts in a real page
// window; the recorded lines are checked, and some against the pixels drawn.
#include "layout_fixture.h"

namespace {

const int BodyLine = 17;      // 10-point line height at 96 dpi: 13 + 4
const int HeadingLine = 20;   // 12-point: 16 + 4

std::string Lines(int count, const char* word = "Line")
{
    std::string text;
    for (int i = 0; i < count; i++) {
        if (i) text += "\r\n";
        text += word;
        text += std::to_string(i + 1);
    }
    return text;
}

class Painters : public LayoutFixture {
protected:
    i16 AddName(const char* secondStreet = "", const char* phone2 = "555-0199")
    {
        i16 s = AddTextSection(&Doc, SECTION_NAME, "Jordan Quill");
        SET_FIELD(Section(s)->field1, "12 Elm Street");
        SET_FIELD(Section(s)->field2, secondStreet);
        SET_FIELD(Section(s)->field3, "Salem, OR 97301");
        SET_FIELD(Section(s)->field4, *secondStreet ? "Bend, OR 97701" : "");
        SET_FIELD(Section(s)->field5, "555-0142");
        SET_FIELD(Section(s)->field7, phone2);
        return s;
    }
    i16 AddWork(const char* text, const char* title, const char* employer, const char* city,
                const char* from = "", const char* to = "")
    {
        i16 s = AddTextSection(&Doc, SECTION_WORK_HISTORY, text);
        SET_FIELD(Section(s)->field1, title);
        SET_FIELD(Section(s)->field2, employer);
        SET_FIELD(Section(s)->field3, city);
        SET_FIELD(Section(s)->field4, from);
        SET_FIELD(Section(s)->field5, to);
        return s;
    }
    i16 AddEducation(const char* text, const char* school, const char* city, const char* degree,
                     const char* major, const char* from, const char* to)
    {
        i16 s = AddTextSection(&Doc, SECTION_EDUCATION, text);
        SET_FIELD(Section(s)->field1, school);
        SET_FIELD(Section(s)->field2, city);
        SET_FIELD(Section(s)->field3, degree);
        SET_FIELD(Section(s)->field4, major);
        SET_FIELD(Section(s)->field5, from);
        SET_FIELD(Section(s)->field6, to);
        return s;
    }
    const DrawnLine& Must(const std::string& text)
    {
        const DrawnLine* line = Line(text);
        static DrawnLine none = {-9999, -9999, "", -1, 0, 0};
        EXPECT_NE(line, (const DrawnLine*)0) << "no line \"" << text << "\" was drawn";
        return line ? *line : none;
    }
};

TEST_F(Painters, HeadingsAndEntriesInTheFourLayouts)
{
    AddTextSection(&Doc, SECTION_CAPABILITIES, "Plan releases.");
    AddWork("Ran the billing team.", "Manager", "Northwind", "Portland");
    struct Case {
        i16 layout;
        int centred;     // heading centred (layouts 2 and 3)
        int entryX;      // the indent, or a quarter inch in
    } cases[] = {
        {0, 0, INDENT_X},
        {1, 0, PAGE_LEFT + QUARTER_INCH},
        {2, 1, INDENT_X},
        {3, 1, PAGE_LEFT + QUARTER_INCH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("layout " + std::to_string(c.layout));
        Header()->layout = c.layout;
        Render();
        const DrawnLine& heading = Must("CAPABILITIES");
        EXPECT_EQ(heading.font, FONT_SECTION_HEADINGS);
        EXPECT_EQ(heading.y, PAGE_TOP);
        EXPECT_EQ(heading.x, c.centred ? Centred(PAGE_LEFT, PAGE_RIGHT, heading.width) : PAGE_LEFT);
        const DrawnLine& entry = Must("Plan releases.");
        EXPECT_EQ(entry.x, c.entryX);
        EXPECT_EQ(entry.font, FONT_BODY_TEXT);
        // A centred heading is followed by a blank line.
        EXPECT_EQ(entry.y, PAGE_TOP + (c.centred ? 2 : 1) * HeadingLine);
        // The employer and job title lines stand at the indent in every layout;
        // only the description follows the layout.
        EXPECT_EQ(Must("Northwind: Portland").x, INDENT_X);
        EXPECT_EQ(Must("Manager").x, INDENT_X);
        EXPECT_EQ(Must("Ran the billing team.").x, c.entryX);
    }
}

TEST_F(Painters, NameBlockInItsForms)
{
    struct Case {
        const char* name;
        i16 centre, compact;
        const char* secondStreet;
        const char* phone2;
    } cases[] = {
        {"left", 0, 0, "", "555-0199"},
        {"left ignores a secondary address", 0, 0, "9 Oak Lane", "555-0199"},
        {"centred, one column", 1, 0, "", "555-0199"},
        {"centred, two columns", 1, 0, "9 Oak Lane", "555-0199"},
        {"compact, one column", 0, 1, "", "555-0199"},
        {"compact, two columns", 1, 1, "9 Oak Lane", "555-0199"},
        {"no second phone, one column", 0, 0, "", ""},
        {"no second phone, two columns", 1, 0, "9 Oak Lane", ""},
    };
    const int mid = PAGE_LEFT + (PAGE_RIGHT - PAGE_LEFT) / 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreeSampleDocument(&Doc);
        ASSERT_TRUE(MakeSampleDocument(&Doc, View));
        i16 slot = AddName(c.secondStreet, c.phone2);
        Header()->sectionAttribute[ATTR_NAME_SECTION] = c.centre;
        Header()->flags = c.compact ? HEADER_COMPACT_ADDRESS : 0;
        Render();
        int twoColumns = c.centre && *c.secondStreet;
        auto x = [&](const DrawnLine& line, int from, int to) {
            return c.centre ? Centred(from, to, line.width) : from;
        };
        const DrawnLine& name = Must("Jordan Quill");
        EXPECT_EQ(name.font, FONT_NAME);
        EXPECT_EQ(name.y, PAGE_TOP);
        EXPECT_EQ(name.x, x(name, PAGE_LEFT, PAGE_RIGHT));
        int streetY = PAGE_TOP + HeadingLine;
        std::string phones = *c.phone2 || twoColumns ? std::string("555-0142     ") + c.phone2 : "555-0142";
        int phoneY;
        if (twoColumns) {
            const DrawnLine& street = Must("12 Elm Street");
            EXPECT_EQ(street.x, Centred(PAGE_LEFT, mid, street.width));
            const DrawnLine& second = Must("9 Oak Lane");
            EXPECT_EQ(second.x, Centred(mid, PAGE_RIGHT, second.width));
            EXPECT_EQ(second.y, streetY);
            EXPECT_EQ(Must("Bend, OR 97701").y, streetY + BodyLine);
            phoneY = streetY + 2 * BodyLine;
            const DrawnLine& phone = Must(phones);
            EXPECT_EQ(phone.x, Centred(PAGE_LEFT, mid, phone.width));
            EXPECT_EQ(phone.y, phoneY);
            // The secondary phones: beside the primary ones, or with the
            // compact address one line lower in the left column.
            const DrawnLine& secondPhones = Must("     ");
            if (c.compact) {
                phoneY += BodyLine;
                EXPECT_EQ(secondPhones.x, Centred(PAGE_LEFT, mid, secondPhones.width));
            } else {
                EXPECT_EQ(secondPhones.x, Centred(mid, PAGE_RIGHT, secondPhones.width));
            }
            EXPECT_EQ(secondPhones.y, phoneY);
        } else if (c.compact) {
            const DrawnLine& address = Must("12 Elm Street     Salem, OR 97301");
            EXPECT_EQ(address.x, x(address, PAGE_LEFT, PAGE_RIGHT));
            EXPECT_EQ(address.y, streetY);
            EXPECT_EQ(Line("Salem, OR 97301"), (const DrawnLine*)0);
            phoneY = streetY + BodyLine;
            EXPECT_EQ(Must(phones).y, phoneY);
        } else {
            const DrawnLine& street = Must("12 Elm Street");
            EXPECT_EQ(street.x, x(street, PAGE_LEFT, PAGE_RIGHT));
            EXPECT_EQ(street.y, streetY);
            const DrawnLine& city = Must("Salem, OR 97301");
            EXPECT_EQ(city.x, x(city, PAGE_LEFT, PAGE_RIGHT));
            EXPECT_EQ(city.y, streetY + BodyLine);
            EXPECT_EQ(Line("9 Oak Lane"), (const DrawnLine*)0);
            phoneY = streetY + 2 * BodyLine;
            const DrawnLine& phone = Must(phones);
            EXPECT_EQ(phone.x, x(phone, PAGE_LEFT, PAGE_RIGHT));
            EXPECT_EQ(phone.y, phoneY);
        }
        // One and a half lines below the phones, then one more line.
        EXPECT_EQ(Header()->regionType[1], SECTION_NAME);
        EXPECT_EQ(Header()->regionY[1], phoneY + BodyLine + BodyLine / 2 + BodyLine);
        EXPECT_EQ(HasSecondaryAddress(&Doc, slot), *c.secondStreet ? 1 : 0);
    }
}

TEST_F(Painters, BulletsJoinTheEntriesOfASection)
{
    AddTextSection(&Doc, SECTION_CAPABILITIES, "First");
    AddTextSection(&Doc, SECTION_CAPABILITIES, "Second");
    AddTextSection(&Doc, SECTION_CAPABILITIES, "Third");
    AddTextSection(&Doc, SECTION_CAPABILITIES, "");
    AddTextSection(&Doc, SECTION_REFERENCES, "Ask me");
    AddTextSection(&Doc, SECTION_REFERENCES, "Or them");
    const int top = PAGE_TOP + HeadingLine;
    for (i16 bullets = 0; bullets <= 1; bullets++) {
        SCOPED_TRACE(bullets ? "bullets" : "no bullets");
        Header()->bullets = bullets;
        Render();
        int step = bullets ? BodyLine : 2 * BodyLine;
        EXPECT_EQ(Must("First").y, top);
        EXPECT_EQ(Must("Second").y, top + step);
        EXPECT_EQ(Must("Third").y, top + 2 * step);
        int bulletCount = 0;
        for (const DrawnLine& line : DrawnLines())
            if (line.text == "\x95") {
                bulletCount++;
                EXPECT_EQ(line.x, INDENT_X);
            }
        // The empty entry gets no bullet; references never do.
        EXPECT_EQ(bulletCount, bullets ? 3 : 0);
        EXPECT_EQ(Must("First").x, INDENT_X + (bullets ? QUARTER_INCH : 0));
        EXPECT_EQ(Must("Ask me").x, INDENT_X);
        // The empty fourth entry is one empty line; with bullets the blank
        // line follows it as the last of the section.
        int referencesY = top + 3 * step + 2 * BodyLine;
        EXPECT_EQ(Must("REFERENCES").y, referencesY);
        EXPECT_EQ(Must("Or them").y, referencesY + HeadingLine + 2 * BodyLine);
    }
}

TEST_F(Painters, EducationDatesSchoolAndDegree)
{
    i16 s = AddEducation("Thesis on load forecasting.", "Oregon State", "Corvallis", "B.S.", "Physics", "1984",
                         "1988");
    const int top = PAGE_TOP + HeadingLine;
    struct Case {
        const char* name;
        i16 schoolProminent, datesProminent;
    } cases[] = {{"low profile", 0, 0}, {"prominent", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Header()->sectionAttribute[ATTR_SCHOOL] = c.schoolProminent;
        Header()->sectionAttribute[ATTR_EDUCATION_DATES] = c.datesProminent;
        Render();
        const DrawnLine& school = Must("Oregon State: Corvallis");
        const DrawnLine& degree = Must("B.S. - Physics");
        EXPECT_EQ(school.font, FONT_SCHOOL_NAMES);
        EXPECT_EQ(degree.font, FONT_DEGREES);
        EXPECT_EQ(school.x, INDENT_X);
        EXPECT_EQ(degree.x, INDENT_X);
        EXPECT_EQ(c.schoolProminent ? school.y : degree.y, top);
        EXPECT_EQ(c.schoolProminent ? degree.y : school.y, top + BodyLine);
        if (c.datesProminent) {
            const DrawnLine& dates = Must("1984 - 1988");
            EXPECT_EQ(dates.x, PAGE_LEFT + QUARTER_INCH);
            EXPECT_EQ(dates.y, top);
            EXPECT_EQ(Must("Thesis on load forecasting.").y, top + 3 * BodyLine);
        } else {
            // Low profile dates end the description after one space.
            EXPECT_EQ(Must("Thesis on load forecasting. 1984 - 1988").y, top + 3 * BodyLine);
        }
    }

    // Only dates and a description: in layout 1 the description goes below
    // the date column, in layout 0 it starts beside the dates at the indent.
    ClearSectionText(Section(s));
    CopyText(Section(s)->text, "Exchange year.", sizeof Section(s)->text);
    SET_FIELD(Section(s)->field5, "1986");
    Header()->sectionAttribute[ATTR_EDUCATION_DATES] = 1;
    Header()->layout = 1;
    Render();
    EXPECT_EQ(Must("1986").y, top);
    EXPECT_EQ(Must("Exchange year.").y, top + BodyLine);
    EXPECT_EQ(Must("Exchange year.").x, PAGE_LEFT + QUARTER_INCH);
    Header()->layout = 0;
    Render();
    EXPECT_EQ(Must("Exchange year.").y, top);
    EXPECT_EQ(Must("Exchange year.").x, INDENT_X);
}

TEST_F(Painters, EmployerLineAboveOrBelowTheJobTitle)
{
    AddWork("Led the team.", "Engineering Manager", "Northwind Utilities", "Portland, OR", "1990", "1994");
    const int top = PAGE_TOP + HeadingLine;
    for (i16 prominent = 0; prominent <= 1; prominent++) {
        SCOPED_TRACE(prominent ? "prominent employer" : "low profile employer");
        Header()->sectionAttribute[ATTR_EMPLOYER_NAME] = prominent;
        Header()->sectionAttribute[ATTR_WORK_DATES] = 0;
        Render();
        const DrawnLine& employer = Must("Northwind Utilities: Portland, OR");
        const DrawnLine& title = Must("Engineering Manager");
        EXPECT_EQ(employer.font, FONT_EMPLOYER_NAMES);
        EXPECT_EQ(title.font, FONT_JOB_TITLES);
        EXPECT_EQ(prominent ? employer.y : title.y, top);
        EXPECT_EQ(prominent ? title.y : employer.y, top + BodyLine);
        EXPECT_EQ(Must("Led the team. 1990 - 1994").y, top + 3 * BodyLine);
    }
    Header()->sectionAttribute[ATTR_WORK_DATES] = 1;
    Render();
    EXPECT_EQ(Must("1990 - 1994").x, PAGE_LEFT + QUARTER_INCH);
    EXPECT_EQ(Must("Led the team.").x, INDENT_X);
}

// Prominent dates taller than their entry: the entry ends below the date
// column, so the next entry starts below the dates; in layouts 1 and 3 a
// description, which starts at the date column's x, starts below them too.
TEST_F(Painters, AnEntryEndsBelowTheLowerOfItsTwoColumns)
{
    struct Case {
        const char* name;
        i16 layout, indent;
        const char *from, *to;
    } cases[] = {
        {"a 1-inch indent", 0, 100, "1990", "1994"},
        {"layout 1", 1, 175, "Autumn term of 2019", "Spring term of 2021"},
        {"layout 3", 3, 175, "Autumn term of 2019", "Spring term of 2021"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreeSampleDocument(&Doc);
        ASSERT_TRUE(MakeSampleDocument(&Doc, View));
        AddWork("", "Intern", "", "", c.from, c.to);
        AddWork("Kept the books.", "Clerk", "", "", c.from, c.to);
        AddEducation("", "Larchmont College", "", "", "", c.from, c.to);
        AddTextSection(&Doc, SECTION_REFERENCES, "Available on request.");
        Header()->layout = c.layout;
        Header()->indent = c.indent;
        Header()->sectionAttribute[ATTR_WORK_DATES] = 1;
        Header()->sectionAttribute[ATTR_EDUCATION_DATES] = 1;
        Render();
        // The date lines in the column a quarter inch in: the three entries'
        // dates, the same lines each.
        std::vector<const DrawnLine*> dateLines;
        const int dateX = PAGE_LEFT + QUARTER_INCH;
        const std::string words = std::string(c.from) + " - " + c.to;
        for (const DrawnLine& line : DrawnLines())
            if (line.x == dateX && line.font == FONT_BODY_TEXT && line.text.find_first_not_of(' ') != std::string::npos &&
                words.find(line.text.substr(0, line.text.find_last_not_of(' ') + 1)) != std::string::npos)
                dateLines.push_back(&line);
        ASSERT_EQ(dateLines.size() % 3, 0u);
        size_t perEntry = dateLines.size() / 3;
        ASSERT_GE(perEntry, 3u) << "the dates should be three lines or more";
        std::vector<std::vector<const DrawnLine*>> columns;
        for (size_t e = 0; e < 3; e++)
            columns.emplace_back(dateLines.begin() + e * perEntry, dateLines.begin() + (e + 1) * perEntry);
        auto bottom = [&](int entry) { return columns[entry].back()->y + BodyLine; };
        const int top = PAGE_TOP + (c.layout >= 2 ? 2 : 1) * HeadingLine;  // centred headings add a line
        EXPECT_EQ(columns[0].front()->y, top);
        EXPECT_EQ(Must("Intern").y, top);
        // The title and an empty description take two lines; the dates more.
        EXPECT_EQ(Header()->regionY[2], bottom(0));
        EXPECT_EQ(Must("Clerk").y, bottom(0));
        EXPECT_EQ(columns[1].front()->y, bottom(0));
        const DrawnLine& description = Must("Kept the books.");
        if (c.layout == 1 || c.layout == 3) {
            EXPECT_EQ(description.x, dateX);
            EXPECT_EQ(description.y, bottom(1));
        } else {
            EXPECT_EQ(description.y, Must("Clerk").y + 2 * BodyLine);
        }
        EXPECT_EQ(Header()->regionY[3], std::max(bottom(1), description.y + 2 * BodyLine));
        // The education entry below: its school line beside its own dates,
        // the references heading below the dates.
        EXPECT_EQ(Must("Larchmont College").y, columns[2].front()->y);
        EXPECT_EQ(Header()->regionY[5], bottom(2));
        EXPECT_EQ(Must("REFERENCES").y, bottom(2));
    }
}

TEST_F(Painters, EightPointFontIsOnePixelTallerOnTheScreenOnly)
{
    FontEntry entry = Header()->fonts[FONT_BODY_TEXT];
    struct Case {
        i16 points, printer;
        int height, lineHeight;
    } cases[] = {
        {8, 0, -11, 15}, {8, 1, -10, 14}, {10, 0, -13, 17}, {10, 1, -13, 17}, {9, 0, -12, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + (c.printer ? " points, printer" : " points, screen"));
        entry.pointSize = c.points;
        LOGFONTA font;
        BuildElementFont(&entry, 96, ZOOM_FULL_PAGE, c.printer, &font);
        EXPECT_EQ(font.lfHeight, c.height);
        EXPECT_EQ(font.lfOutPrecision, c.printer ? OUT_CHARACTER_PRECIS : OUT_DEFAULT_PRECIS);
        EXPECT_EQ(ElementLineHeight(&entry, 96, c.printer), c.lineHeight);
    }
    // The fonts made from them: the 8-point screen font is one pixel taller
    // than the printer's of the same resolution, the 10-point ones are equal.
    auto emHeight = [&](i16 points, i16 printer) {
        entry.pointSize = points;
        LOGFONTA font;
        BuildElementFont(&entry, 96, ZOOM_FULL_PAGE, printer, &font);
        HFONT made = CreateFontIndirectA(&font);
        HDC dc = CreateCompatibleDC(NULL);
        HGDIOBJ before = SelectObject(dc, made);
        TEXTMETRICA metrics;
        GetTextMetricsA(dc, &metrics);
        SelectObject(dc, before);
        DeleteDC(dc);
        DeleteObject(made);
        return metrics.tmHeight - metrics.tmInternalLeading;
    };
    EXPECT_EQ(emHeight(8, 0), emHeight(8, 1) + 1);
    EXPECT_EQ(emHeight(10, 0), emHeight(10, 1));

    // In a layout: the lines of an 8-point body text are 15 pixels apart on
    // the screen, 14 on a printer of the same resolution; the headings keep
    // their own height.
    Header()->fonts[FONT_BODY_TEXT].pointSize = 8;
    AddTextSection(&Doc, SECTION_CAPABILITIES, "One\r\nTwo");
    Render();
    EXPECT_EQ(Must("Two").y - Must("One ").y, 15);
    EXPECT_EQ(Must("One ").y, PAGE_TOP + HeadingLine);

    HDC printer = CreateCompatibleDC(NULL);
    ASSERT_EQ(GetDeviceCaps(printer, LOGPIXELSY), 96);
    g_PrintingFlag = 1;
    g_OutputDC = printer;
    Render();
    g_PrintingFlag = 0;
    g_OutputDC = 0;
    SetGlobalPageSize(g_ScreenLogPixelsX, g_ScreenLogPixelsY);
    DeleteDC(printer);
    EXPECT_EQ(Must("Two").y - Must("One ").y, 14);
    // No gutter, no page frame and no zoom on the printer.
    EXPECT_EQ(Must("One ").y, PAGE_TOP + HeadingLine);
}

TEST_F(Painters, ZoomedTwinsTakeArialForFacesThatAreNotTrueType)
{
    FontEntry entry = Header()->fonts[FONT_NAME];  // "Times New Roman", 12 points, type 0
    struct Case {
        i16 zoom, fontType, printer;
        const char* face;
        int height;
    } cases[] = {
        {ZOOM_FULL_PAGE, 0, 0, "Times New Roman", -16},
        {ZOOM_75, 0, 0, "Arial", -9},
        {ZOOM_50, 0, 0, "Arial", -8},
        {ZOOM_25, 0, 0, "Arial", -4},
        {ZOOM_50, TRUETYPE_FONTTYPE, 0, "Times New Roman", -8},
        {ZOOM_FULL_PAGE, 0, 1, "Times New Roman", -16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.zoom) + " " + c.face);
        entry.fontType = c.fontType;
        LOGFONTA font;
        BuildElementFont(&entry, 96, c.zoom, c.printer, &font);
        EXPECT_STREQ(font.lfFaceName, c.face);
        EXPECT_EQ(font.lfHeight, c.height);
        EXPECT_EQ(font.lfWeight, FW_BOLD);
        EXPECT_EQ(font.lfCharSet, ANSI_CHARSET);
        EXPECT_EQ(font.lfQuality, DEFAULT_QUALITY);
    }
}

// ---- pixels in the page window ----

// Dark ink (any channel below 128) inside the rectangle of the view.
int InkLeft(const PageImage* image, int left, int top, int right, int bottom)
{
    for (int x = left; x < right; x++)
        for (int y = top; y < bottom; y++) {
            unsigned int p = PixelAt(image, x, y);
            if (((p >> 16) & 0xFF) < 128 && ((p >> 8) & 0xFF) < 128 && (p & 0xFF) < 128)
                return x;
        }
    return -1;
}

TEST_F(Painters, PageStandsWhiteOnAPaleYellowGround)
{
    BuildSampleResume(&Doc);
    PageImage image;
    ASSERT_TRUE(CapturePage(&Doc, RENDER_DRAW, &image));
    SaveImageIfAsked("sample_full_page");
    const unsigned int yellow = 0xFFFFE8, white = 0xFFFFFF, black = 0;
    EXPECT_EQ(PixelAt(&image, 20, 20), yellow);
    EXPECT_EQ(PixelAt(&image, 49, 300), yellow);
    EXPECT_EQ(PixelAt(&image, 50, 300), black);      // the border
    EXPECT_EQ(PixelAt(&image, 51, 300), white);
    EXPECT_EQ(PixelAt(&image, 816 + 48, 300), black);
    EXPECT_EQ(PixelAt(&image, 816 + 49, 300), yellow);
    EXPECT_EQ(PixelAt(&image, 400, 1056 + 48), black);
    EXPECT_EQ(PixelAt(&image, 400, 1056 + 49), yellow);
    FreePageImage(&image);

    // Scrolling moves the page and its ground together.
    Header()->scrollX = 30;
    Header()->scrollY = 40;
    RenderResume(&Doc, RENDER_DRAW);
    ASSERT_TRUE(CreatePageImage(&image, 800, 700));
    CopyViewInto(View, &image, 0, 0);
    EXPECT_EQ(PixelAt(&image, 19, 300), yellow);
    EXPECT_EQ(PixelAt(&image, 20, 300), black);
    EXPECT_EQ(PixelAt(&image, 21, 300), white);
    FreePageImage(&image);
}

TEST_F(Painters, TextInkStandsWhereTheLayoutPutIt)
{
    BuildSampleResume(&Doc);
    Header()->flags = HEADER_UNDERLINE_BAR;
    Render();
    std::vector<DrawnLine> lines = DrawnLines();
    PageImage image;
    ASSERT_TRUE(CreatePageImage(&image, 800, 700));
    CopyViewInto(View, &image, 0, 0);
    int checked = 0;
    for (const DrawnLine& line : lines) {
        if (line.y + 70 > 700 || line.x + line.width + 50 > 800 || line.text.find_first_not_of(' ') == std::string::npos)
            continue;
        SCOPED_TRACE(line.text);
        int sx = line.x + 50, sy = line.y + 50;
        int ink = InkLeft(&image, sx - 4, sy, sx + line.width, sy + 17);
        EXPECT_GE(ink, sx - 1);
        EXPECT_LE(ink, sx + 4);
        checked++;
    }
    EXPECT_GT(checked, 10);
    // The Underline Bar: one pixel high at 96 dpi, from margin to margin,
    // half a line below the phone line.
    const DrawnLine* phones = LineStartingWith("(541) 555-0142");
    ASSERT_NE(phones, (const DrawnLine*)0);
    int barY = phones->y + BodyLine + BodyLine / 2 + 50;
    EXPECT_EQ(PixelAt(&image, PAGE_LEFT + 50, barY), 0u);
    EXPECT_EQ(PixelAt(&image, PAGE_RIGHT + 49, barY), 0u);
    EXPECT_EQ(PixelAt(&image, PAGE_LEFT + 50 - 2, barY), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(&image, 400, barY + 1), 0xFFFFFFu);
    FreePageImage(&image);
}

TEST_F(Painters, CentredLinesOfTheFindModesLoseTheQuarterInchShift)
{
    AddTextSection(&Doc, SECTION_CAPABILITIES, "Plan releases.");
    Header()->layout = 2;
    PageImage shown, found;
    ASSERT_TRUE(CreatePageImage(&shown, 800, 700));
    ASSERT_TRUE(CreatePageImage(&found, 800, 700));
    Render(RENDER_DRAW);
    int shiftedX = Must("CAPABILITIES").x;
    CopyViewInto(View, &shown, 0, 0);
    Render(RENDER_MARKED);
    int exactX = Must("CAPABILITIES").x;
    CopyViewInto(View, &found, 0, 0);
    EXPECT_EQ(exactX - shiftedX, QUARTER_INCH);
    int top = PAGE_TOP + 50;
    EXPECT_EQ(InkLeft(&found, 100, top, 800, top + 20) - InkLeft(&shown, 100, top, 800, top + 20), QUARTER_INCH);
    FreePageImage(&shown);
    FreePageImage(&found);
}

TEST_F(Painters, ZoomScalesOnlyTheDrawing)
{
    AddName();
    AddTextSection(&Doc, SECTION_CAPABILITIES, "Plan releases.");
    SetZoom(&Doc, ZOOM_50);
    Header()->flags = HEADER_UNDERLINE_BAR;
    Render();
    // Lines are placed at full-scale x; y is the drawing pass's, zoomed:
    // the name at the top margin's half, then half line heights.
    const DrawnLine& name = Must("Jordan Quill");
    EXPECT_EQ(name.x, PAGE_LEFT);
    EXPECT_EQ(name.y, PAGE_TOP / 2);
    EXPECT_EQ(Must("12 Elm Street").y, PAGE_TOP / 2 + HeadingLine / 2);
    PageImage image;
    ASSERT_TRUE(CreatePageImage(&image, 800, 700));
    CopyViewInto(View, &image, 0, 0);
    int ink = InkLeft(&image, 52, 50 + PAGE_TOP / 2, 400, 50 + PAGE_TOP / 2 + 10);
    EXPECT_GE(ink, 50 + PAGE_LEFT / 2 - 1);
    EXPECT_LE(ink, 50 + PAGE_LEFT / 2 + 3);
    // The Underline Bar: its ends scaled, one pixel high, half a zoomed line
    // below the phone line.
    const int bodyLine = BodyLine * 2 / 4;
    int barY = 50 + Must("555-0142     555-0199").y + bodyLine + bodyLine / 2;
    EXPECT_EQ(PixelAt(&image, 50 + PAGE_LEFT / 2, barY), 0u);
    EXPECT_EQ(PixelAt(&image, 50 + PAGE_RIGHT / 2 - 1, barY), 0u);
    EXPECT_EQ(PixelAt(&image, 50 + PAGE_LEFT / 2 - 1, barY), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(&image, 50 + PAGE_RIGHT / 2, barY), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(&image, 200, barY + 1), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(&image, 200, barY - 1), 0xFFFFFFu);
    // The page frame at half size.
    EXPECT_EQ(PixelAt(&image, 408 + 48, 300), 0u);
    EXPECT_EQ(PixelAt(&image, 408 + 49, 300), 0xFFFFE8u);
    // The zoom is back in the header after the call.
    EXPECT_EQ(Header()->zoomMode, ZOOM_50);
    EXPECT_EQ(Doc.pageWidth, 408);
    FreePageImage(&image);
}

TEST_F(Painters, TextFullOfLineBreaksIsDrawnWhole)
{
    // 332 short lines and a last word: 999 characters, 1331 in the wrap buffer
    // with the spaces put before the CRs.
    std::string text;
    for (int i = 0; i < 332; i++)
        text += "a\r\n";
    text += "end";
    ASSERT_EQ(text.size(), 999u);
    i16 s = AddTextSection(&Doc, SECTION_CAPABILITIES, text.c_str());
    Render();
    int count = 0;
    for (const DrawnLine& line : DrawnLines())
        count += line.text == "a ";
    EXPECT_EQ(count, 332);
    EXPECT_EQ(Must("end").y, PAGE_TOP + HeadingLine + 332 * BodyLine);

    // The same as a work history description, with its dates appended.
    Section(s)->type = SECTION_WORK_HISTORY;
    SET_FIELD(Section(s)->field4, "1990");
    SET_FIELD(Section(s)->field5, "1992");
    Header()->sectionAttribute[ATTR_WORK_DATES] = 0;
    Render();
    Must("end 1990 - 1992");

    // A stored record without its NUL: the text stops at the field's width.
    memset(Section(s)->text, 'x', sizeof Section(s)->text);
    memset(Section(s)->field1, 'y', sizeof Section(s)->field1);
    SET_FIELD(Section(s)->field4, "");
    SET_FIELD(Section(s)->field5, "");
    Render();
    // The one word wider than the line is broken at the right margin.
    std::vector<const DrawnLine*> pieces;
    std::string drawn;
    for (const DrawnLine& line : DrawnLines())
        if (line.text.find_first_not_of('x') == std::string::npos) {
            pieces.push_back(&line);
            drawn += line.text;
        }
    EXPECT_EQ(drawn, std::string(1000, 'x'));
    ASSERT_GT(pieces.size(), 1u);
    for (size_t i = 0; i < pieces.size(); i++) {
        EXPECT_LE(pieces[i]->x + pieces[i]->width, PAGE_RIGHT);
        if (i + 1 < pieces.size()) {  // full up to the margin, but for the last
            EXPECT_GT(pieces[i]->x + pieces[i]->width + 10, PAGE_RIGHT);
        }
    }
}

// ---- the word wrap over an output of fixed-width characters ----

struct FakeLine {
    int x, y;
    std::string text;
};
std::vector<FakeLine> FakeLines;
int MeasuredCharacters;
int FakeWidth(const char*, int length)
{
    MeasuredCharacters += length > 0 ? length : 0;
    return 10 * length;
}
// Characters of 3 to 12 pixels.
int ProportionalWidth(const char* text, int length)
{
    int width = 0;
    for (int i = 0; i < length; i++)
        width += 3 + (unsigned char)text[i] % 10;
    return width;
}
int FakeLineHeight() { return 10; }
void FakeSelect(i16) {}
void FakePut(int x, int y, const char* text, int length) { FakeLines.push_back({x, y, std::string(text, length)}); }

class WordWrap : public ::testing::Test {
protected:
    LayoutOutput Output;
    LayoutOutput* Saved;
    void SetUp() override
    {
        memset(&Output, 0, sizeof Output);
        Output.logPixelsX = Output.logPixelsY = 96;
        Output.drawing = 1;
        Output.selectFont = FakeSelect;
        Output.lineHeight = FakeLineHeight;
        Output.textWidth = FakeWidth;
        Output.putText = FakePut;
        Saved = g_LayoutOutput;
        g_LayoutOutput = &Output;
    }
    void TearDown() override { g_LayoutOutput = Saved; }
    // Wraps `text` 100 pixels (10 characters) wide from x = 0, y = 0.
    std::vector<std::string> Wrap(const char* text, int* bottom = 0, int width = 100)
    {
        FakeLines.clear();
        int y = DrawResumeWrappedText(0, 0, 0, width, 0, text);
        if (bottom)
            *bottom = y;
        std::vector<std::string> lines;
        for (size_t i = 0; i < FakeLines.size(); i++) {
            EXPECT_EQ(FakeLines[i].y, (int)(10 * i));
            lines.push_back(FakeLines[i].text);
        }
        return lines;
    }
};

typedef std::vector<std::string> Texts;

TEST_F(WordWrap, BreaksAtTheLastSpaceThatFits)
{
    int bottom;
    EXPECT_EQ(Wrap("aaaa bbbb cccc dddd", &bottom), (Texts{"aaaa bbbb", "cccc dddd"}));
    EXPECT_EQ(bottom, 20);
    EXPECT_EQ(Wrap("aaaa bbbb cccc dddd eeee ffff"), (Texts{"aaaa bbbb", "cccc dddd", "eeee ffff"}));
    EXPECT_EQ(Wrap("0123456789"), (Texts{"0123456789"}));  // exactly full
    // A word wider than the line is broken where the line ends.
    EXPECT_EQ(Wrap("abcdefghijklmno pq"), (Texts{"abcdefghij", "klmno pq"}));
    EXPECT_EQ(Wrap("ab abcdefghijklmno"), (Texts{"ab", "abcdefghij", "klmno"}));
    EXPECT_EQ(Wrap("see www.example.example/abcdefghijklmnopq now"),
              (Texts{"see", "www.exampl", "e.example/", "abcdefghij", "klmnopq", "now"}));
    // An empty text is one empty line.
    EXPECT_EQ(Wrap("", &bottom), (Texts{""}));
    EXPECT_EQ(bottom, 10);
    // A line with no room takes one character; a word broken just before a
    // space ends its line there.
    EXPECT_EQ(Wrap("ab c", 0, 5), (Texts{"a", "b", "c"}));
    EXPECT_EQ(Wrap("abcdefghijklmnopqrst uv"), (Texts{"abcdefghij", "klmnopqrst", "uv"}));
}

TEST_F(WordWrap, ALineEndsBeforeTheWordThatDoesNotFit)
{
    // The word carried to a new line and the words after it are placed as
    // any others: a second word that does not fit beside it starts a line.
    EXPECT_EQ(Wrap("aaaaaaaa bb cccccccc dd"), (Texts{"aaaaaaaa", "bb", "cccccccc", "dd"}));
    EXPECT_EQ(Wrap("ab abcdefghijklmno pq"), (Texts{"ab", "abcdefghij", "klmno pq"}));
    EXPECT_EQ(Wrap("aaaaaaaa bb cc dd eeee"), (Texts{"aaaaaaaa", "bb cc dd", "eeee"}));
    EXPECT_EQ(Wrap("aaaaaaaaa bbbbbbbb\r\nc"), (Texts{"aaaaaaaaa", "bbbbbbbb ", "c"}));
}

// Random texts of words, spaces and line breaks in characters of differing
// widths and at several line widths: every line fits, takes as many words as
// fit, and the lines give back the text.
TEST_F(WordWrap, EveryLineFitsAndIsFull)
{
    Output.textWidth = ProportionalWidth;
    Output.wrapSkipsLfAfterFullLine = 1;
    unsigned seed = 12345;
    auto next = [&](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    int broken = 0;
    for (int round = 0; round < 400; round++) {
        std::string text;
        int words = 1 + next(40);
        for (int w = 0; w < words; w++) {
            if (w)
                text += next(8) == 0 ? "\r\n" : " ";
            int length = 1 + (next(12) == 0 ? 10 + next(30) : next(9));
            for (int c = 0; c < length; c++)
                text += (char)('a' + next(26));
        }
        int width = 20 + next(150);
        SCOPED_TRACE("\"" + text + "\" in " + std::to_string(width));
        FakeLines.clear();
        DrawResumeWrappedText(0, 0, 0, width, 0, text.c_str());
        // The text as the lines hold it: cuts at a space lose the space; the
        // wrap puts a space before every CR and drops the LF after it.
        std::string expected;
        for (char c : text) {
            if (c == '\r')
                expected += " \r";
            else if (c != '\n')
                expected += c;
        }
        std::string rebuilt;
        for (size_t i = 0; i < FakeLines.size(); i++) {
            const std::string& line = FakeLines[i].text;
            ASSERT_LE(ProportionalWidth(line.c_str(), (int)line.size()), width) << "line " << i;
            ASSERT_EQ(FakeLines[i].y, (int)(10 * i));
            rebuilt += line;
            if (i + 1 == FakeLines.size())
                break;
            size_t at = rebuilt.size();
            char following = at < expected.size() ? expected[at] : 0;
            if (following == ' ' || following == '\r') {
                rebuilt += following;
                if (following == ' ' && at + 1 < expected.size() && expected[at + 1] == '\r')
                    rebuilt += '\r';  // the line filled up to its CR
                // The next word would not have fitted.
                size_t end = expected.find_first_of(" \r", rebuilt.size());
                std::string nextWord = expected.substr(rebuilt.size(), end - rebuilt.size());
                if (following == ' ' && expected[at + 1] != '\r') {
                    std::string longer = line + " " + nextWord;
                    EXPECT_GT(ProportionalWidth(longer.c_str(), (int)longer.size()), width) << "line " << i;
                }
            } else {
                // Cut inside a word: the word's next character did not fit.
                std::string longer = line + following;
                EXPECT_GT(ProportionalWidth(longer.c_str(), (int)longer.size()), width) << "line " << i;
                broken++;
            }
        }
        ASSERT_EQ(rebuilt, expected);
    }
    EXPECT_GT(broken, 20);
}

// The width of a line grows by each word's width: the characters measured
// for a long paragraph are about the paragraph's length, not a multiple of it.
TEST_F(WordWrap, EachWordIsMeasuredOnce)
{
    std::string text;
    for (int i = 0; i < 200; i++)
        text += i ? " word" : "word";
    MeasuredCharacters = 0;
    std::vector<std::string> lines = Wrap(text.c_str(), 0, 300);
    EXPECT_EQ(lines.size(), 34u);  // six words of 29 characters a line
    EXPECT_LT(MeasuredCharacters, (int)text.size() + 2 * (int)lines.size() * 5);
}

TEST_F(WordWrap, LineBreaksEndLines)
{
    // A space goes before every CR; the LF after a CR that ends a line is skipped.
    EXPECT_EQ(Wrap("ab\r\ncd"), (Texts{"ab ", "cd"}));
    EXPECT_EQ(Wrap("ab\r\n\r\ncd"), (Texts{"ab ", " ", "cd"}));
    EXPECT_EQ(Wrap("aaaa bbbb cccc\r\nnext"), (Texts{"aaaa bbbb", "cccc ", "next"}));
    // A line that fills the width before its CR keeps the LF for the next
    // line, which the output draws as a space; an output may skip it.
    EXPECT_EQ(Wrap("abc\r\nde", 0, 30), (Texts{"abc", "\nde"}));
    Output.wrapSkipsLfAfterFullLine = 1;
    EXPECT_EQ(Wrap("abc\r\nde", 0, 30), (Texts{"abc", "de"}));
}

TEST_F(WordWrap, CentredAndRightAlignedLines)
{
    FakeLines.clear();
    DrawAlignedText(1, 0, 100, 0, "abc");
    DrawAlignedText(2, 0, 100, 0, "abc");
    Output.centreShift = 24;
    DrawAlignedText(2, 0, 100, 0, "abc");
    Output.centreShift = 0;
    DrawAlignedText(2, 0, 10, 0, "abc");   // wider than its room: -20 / 2
    Output.centreRoundsDown = 1;
    DrawAlignedText(2, 0, 10, 0, "abc");   // -20 >> 1, and an odd room below
    DrawAlignedText(2, 0, 11, 0, "abcd");
    Output.drawing = 0;
    DrawAlignedText(0, 0, 100, 0, "not drawn");
    ASSERT_EQ(FakeLines.size(), 6u);
    EXPECT_EQ(FakeLines[0].x, 70);
    EXPECT_EQ(FakeLines[1].x, 35);
    EXPECT_EQ(FakeLines[2].x, 11);
    EXPECT_EQ(FakeLines[3].x, -10);
    EXPECT_EQ(FakeLines[4].x, -10);
    EXPECT_EQ(FakeLines[5].x, -15);
}

}  // namespace
