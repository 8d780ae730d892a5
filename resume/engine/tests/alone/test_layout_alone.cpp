// The layout linked on its own lays the Hall of Fame samples out, measures
// text by width tables that agree with GetTextExtentPoint32 on the screen and
// on the printer, keeps its fonts across calls, and shows the wait cursor only
// for a long layout.
#include "layout_alone_fixture.h"
#include <stdlib.h>

// ---- laying out without a host ----

TEST_F(LayoutAlone, EverySampleIsLaidOutWithoutAPageView)
{
    EXPECT_EQ(g_ViewFitHook, nullptr) << "no page view is linked: nothing fits a view";
    for (int n = 1; n <= SAMPLE_COUNT; n++) {
        SCOPED_TRACE("fame" + std::to_string(n));
        ASSERT_TRUE(ReadSample(n, Doc, View));
        const std::vector<AloneLine>& lines = Render();
        ASSERT_GE(Doc->header->pageCount, 1);
        ASSERT_FALSE(lines.empty());
        // The name block comes first, in the name's font.
        EXPECT_EQ(lines[0].text, std::string(Doc->section[0]->text));
        EXPECT_EQ(lines[0].font, FONT_NAME);
        // The region table: row 0 at the top margin, one row per block, the
        // closing row last, every row on a page of the layout.
        int rows = g_KeptRowCount;
        ASSERT_GT(rows, 3);
        EXPECT_EQ(Doc->header->regionType[0], SECTION_FREE);
        EXPECT_EQ(Doc->header->regionY[0], Doc->header->topMargin * 96 / 100);
        EXPECT_EQ(Doc->header->regionType[rows - 1], SECTION_FREE);
        for (int r = 1; r < rows; r++) {
            EXPECT_GE(Doc->header->regionPage[r], 1);
            EXPECT_LE(Doc->header->regionPage[r], Doc->header->pageCount);
        }
        // Every page draws: the last page's lines too.
        Doc->header->currentPage = (i16)(Doc->header->pageCount - 1);
        EXPECT_FALSE(Render().empty());
    }
}

// ---- widths from tables ----

// Random texts of Windows-1252 characters (the codes the code page leaves
// undefined aside), 1 to 60 characters long.
static std::vector<std::string> RandomTexts(int count, unsigned seed)
{
    srand(seed);
    std::vector<std::string> texts;
    for (int i = 0; i < count; i++) {
        std::string text;
        int length = 1 + rand() % 60;
        while ((int)text.size() < length) {
            int c = 32 + rand() % 224;
            if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
                continue;
            text += (char)c;
        }
        texts.push_back(text);
    }
    return texts;
}

// The texts, their lines and their words.
static std::vector<std::string> TextsAndParts(const std::vector<std::string>& texts)
{
    std::vector<std::string> all;
    for (const std::string& text : texts) {
        all.push_back(text);
        std::string part;
        for (char c : text + "\r") {
            if (c == ' ' || c == '\r' || c == '\n') {
                if (!part.empty())
                    all.push_back(part);
                if (c != ' ')
                    part.clear();
                else
                    part += c;
                continue;
            }
            part += c;
        }
    }
    return all;
}

struct WidthCheck {
    int fonts = 0, inexact = 0, texts = 0;
    std::vector<std::string> differences;
};

// For a font on `dc`: when its table is exact, every text's table sum is the
// width GetTextExtentPoint32 gives.
static void CheckFont(HDC dc, const LOGFONTA& logFont, const std::vector<std::string>& texts, WidthCheck* check)
{
    HFONT font = CreateFontIndirectA(&logFont);
    ASSERT_TRUE(font != NULL);
    TextWidthTable* table = TextWidthTableFor(dc, TextWidthDcKind(dc), font);
    ASSERT_TRUE(table != NULL) << logFont.lfFaceName;
    check->fonts++;
    if (!table->exact) {
        check->inexact++;
        printf("measured by the call: %s %ld weight %ld italic %d underline %d\n", logFont.lfFaceName,
               logFont.lfHeight, logFont.lfWeight, logFont.lfItalic, logFont.lfUnderline);
    } else {
        HGDIOBJ before = SelectObject(dc, font);
        for (const std::string& text : texts) {
            int length = (int)text.size();
            int sum = TableTextWidth(table, text.c_str(), length);
            int called = TextWidth(dc, text.c_str(), length);
            check->texts++;
            if (sum != called && check->differences.size() < 10)
                check->differences.push_back(std::string(logFont.lfFaceName) + " " +
                                             std::to_string(logFont.lfHeight) + ": \"" + text + "\" " +
                                             std::to_string(sum) + " against " + std::to_string(called));
        }
        SelectObject(dc, before);
    }
    DeleteMeasuredFont(font);
}

// The element fonts of every sample, at every zoom on the screen (printer 0)
// or on the printer, and every style of the three faces at the Fonts
// dialog's sizes; each checked on the sample's texts and random ones.
static WidthCheck CheckLayoutFonts(HDC dc, i16 printer, ResumeDocument* doc, HWND view)
{
    WidthCheck check;
    int dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    std::vector<std::string> randomTexts = RandomTexts(200, 9);
    for (int n = 1; n <= SAMPLE_COUNT; n++) {
        EXPECT_TRUE(ReadSample(n, doc, view));
        std::vector<std::string> texts = TextsAndParts(DocumentTexts(doc));
        texts.insert(texts.end(), randomTexts.begin(), randomTexts.end());
        for (i16 zoom = ZOOM_FULL_PAGE; zoom <= (printer ? ZOOM_FULL_PAGE : ZOOM_25); zoom++)
            for (int i = 0; i < FONT_ELEMENTS; i++) {
                LOGFONTA font;
                BuildElementFont(&doc->header->fonts[i], dpiY, zoom, printer, &font);
                CheckFont(dc, font, texts, &check);
            }
    }
    static const char* const faces[] = {"Times New Roman", "Arial", "Courier New"};
    static const i16 sizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28};
    std::vector<std::string> texts = RandomTexts(60, 17);
    for (const char* face : faces)
        for (i16 size : sizes)
            for (int style = 0; style < 8; style++) {
                FontEntry entry;
                memset(&entry, 0, sizeof entry);
                CopyText(entry.faceName, face, sizeof entry.faceName);
                entry.pointSize = size;
                entry.fontType = TRUETYPE_FONTTYPE;
                entry.bold = style & 1;
                entry.italic = (style >> 1) & 1;
                entry.underline = (style >> 2) & 1;
                LOGFONTA font;
                BuildElementFont(&entry, dpiY, ZOOM_FULL_PAGE, printer, &font);
                CheckFont(dc, font, texts, &check);
            }
    return check;
}

TEST_F(LayoutAlone, TableSumsAreTheCallsWidthsOnTheScreen)
{
    HDC dc = GetDC(View);
    WidthCheck check = CheckLayoutFonts(dc, 0, Doc, View);
    ReleaseDC(View, dc);
    printf("screen: %d fonts, %d measured by the call, %d texts compared\n", check.fonts, check.inexact,
           check.texts);
    for (const std::string& d : check.differences)
        ADD_FAILURE() << d;
    EXPECT_GT(check.texts, 10000);
}

// The printer of the test: BRIVANT_PRINT_QUEUE, else the default printer.
static std::string PrinterName()
{
    const char* queue = getenv("BRIVANT_PRINT_QUEUE");
    if (queue && *queue)
        return queue;
    char name[256];
    DWORD size = sizeof name;
    return GetDefaultPrinterA(name, &size) ? std::string(name) : std::string();
}

TEST_F(LayoutAlone, TableSumsAreTheCallsWidthsOnThePrinter)
{
    std::string name = PrinterName();
    const char* wanted = getenv("BRIVANT_PRINT_TESTS");
    if (name.empty()) {
        if (wanted && *wanted == '1')
            FAIL() << "no printer: run tools/print-test-setup";
        GTEST_SKIP() << "no printer (the printer_text_widths test sets one up)";
    }
    HDC dc = CreateDCA("WINSPOOL", name.c_str(), NULL, NULL);
    ASSERT_TRUE(dc != NULL) << name;
    SetMapperFlags(dc, 1);
    printf("printer %s: %d dpi\n", name.c_str(), GetDeviceCaps(dc, LOGPIXELSY));
    WidthCheck check = CheckLayoutFonts(dc, 1, Doc, View);
    DeleteDC(dc);
    printf("printer: %d fonts, %d measured by the call, %d texts compared\n", check.fonts, check.inexact,
           check.texts);
    for (const std::string& d : check.differences)
        ADD_FAILURE() << d;
    EXPECT_GT(check.texts, 10000);
}

// Every measurement of a layout, checked against the call in the same font.
static int (*OriginalWidth)(const char*, int);
static int MeasuredWrong;
static long Measured;

static int CheckedWidth(const char* text, int length)
{
    int width = OriginalWidth(text, length);
    HDC dc = CreateCompatibleDC(g_OutputDC);
    HGDIOBJ before = SelectObject(dc, g_Layout.font[g_Layout.currentFont]);
    if (width != TextWidth(dc, text, length))
        MeasuredWrong++;
    Measured++;
    SelectObject(dc, before);
    DeleteDC(dc);
    return width;
}

TEST_F(LayoutAlone, EveryMeasurementOfALayoutIsTheCallsWidth)
{
    OriginalWidth = g_ScreenOutput.textWidth;
    g_ScreenOutput.textWidth = CheckedWidth;
    MeasuredWrong = 0;
    Measured = 0;
    for (int n = 1; n <= SAMPLE_COUNT; n++) {
        ASSERT_TRUE(ReadSample(n, Doc, View));
        for (i16 zoom = ZOOM_FULL_PAGE; zoom <= ZOOM_25; zoom++) {
            Doc->header->zoomMode = zoom;
            SetPageSizeForZoom(Doc, zoom);
            Render();
        }
        Render(RENDER_MARKED);
    }
    g_ScreenOutput.textWidth = OriginalWidth;
    EXPECT_EQ(MeasuredWrong, 0) << "of " << Measured;
    EXPECT_GT(Measured, 1000);
}

// Widths that are not the sum of the advances are found when the table is
// read: spacing added between characters (as a kerning font or an overhang
// would) makes the table inexact.
TEST_F(LayoutAlone, ATableWhoseSumsMissTheCallIsMarkedInexact)
{
    LOGFONTA logFont;
    memset(&logFont, 0, sizeof logFont);
    logFont.lfHeight = -15;
    CopyText(logFont.lfFaceName, "Times New Roman", sizeof logFont.lfFaceName);
    HDC dc = CreateCompatibleDC(NULL);
    for (int extra = 0; extra <= 1; extra++) {
        SetTextCharacterExtra(dc, extra);
        HFONT font = CreateFontIndirectA(&logFont);
        TextWidthTable* table = TextWidthTableFor(dc, TextWidthDcKind(dc), font);
        ASSERT_TRUE(table != NULL);
        EXPECT_EQ(table->exact, extra ? 0 : 1) << extra << " pixel between characters";
        DeleteMeasuredFont(font);
    }
    DeleteDC(dc);
}

// A table found inexact sends the font's texts to the call: here the body
// font's table is spoilt and marked so during a layout, which must still
// measure what GetTextExtentPoint32 measures.
static int SpoilingWidth(const char* text, int length)
{
    TextWidthTable* table = g_Layout.widthTable[g_Layout.currentFont];
    if (table && g_Layout.currentFont == FONT_BODY_TEXT && table->exact) {
        for (int c = 'a'; c <= 'z'; c++)
            table->advance[c] += 3;
        table->exact = 0;
    }
    return CheckedWidth(text, length);
}

TEST_F(LayoutAlone, AFontWithoutAnExactTableIsMeasuredByTheCall)
{
    ASSERT_TRUE(ReadSample(2, Doc, View));
    std::vector<AloneLine> before = Render();
    OriginalWidth = g_ScreenOutput.textWidth;
    g_ScreenOutput.textWidth = SpoilingWidth;
    MeasuredWrong = 0;
    Measured = 0;
    std::vector<AloneLine> spoilt = Render();
    g_ScreenOutput.textWidth = OriginalWidth;
    EXPECT_EQ(MeasuredWrong, 0) << "of " << Measured;
    // The same lines at the same places as with the exact table.
    ASSERT_EQ(spoilt.size(), before.size());
    for (size_t i = 0; i < before.size(); i++) {
        EXPECT_EQ(spoilt[i].text, before[i].text);
        EXPECT_EQ(spoilt[i].x, before[i].x) << before[i].text;
        EXPECT_EQ(spoilt[i].y, before[i].y) << before[i].text;
    }
    // Give the font a fresh table for the tests after this one.
    ASSERT_TRUE(ReadSample(2, Doc, View));
    OriginalWidth = g_ScreenOutput.textWidth;
    static HFONT body;
    g_ScreenOutput.textWidth = [](const char* text, int length) {
        body = g_Layout.font[FONT_BODY_TEXT];
        return OriginalWidth(text, length);
    };
    Render();
    g_ScreenOutput.textWidth = OriginalWidth;
    DropTextWidthTables(body);
}

// Fonts and their tables stay from one layout to the next; a font that is
// made again gets a table of its own, and a deleted font's table is gone.
static HFONT SeenFonts[FONT_ELEMENTS];
static TextWidthTable* SeenTables[FONT_ELEMENTS];

static int NotingWidth(const char* text, int length)
{
    SeenFonts[g_Layout.currentFont] = g_Layout.font[g_Layout.currentFont];
    SeenTables[g_Layout.currentFont] = g_Layout.widthTable[g_Layout.currentFont];
    return CheckedWidth(text, length);
}

static int TableCount()
{
    int n = 0;
    for (int i = 0; i < WIDTH_TABLE_SLOTS; i++)
        n += TextWidthTableSlots()[i].font != 0;
    return n;
}

TEST_F(LayoutAlone, FontsAndTablesAreKeptAcrossCallsAndDroppedWithTheFont)
{
    ASSERT_TRUE(ReadSample(1, Doc, View));
    OriginalWidth = g_ScreenOutput.textWidth;
    g_ScreenOutput.textWidth = NotingWidth;
    MeasuredWrong = 0;
    Measured = 0;
    Render();
    HFONT font = SeenFonts[FONT_BODY_TEXT];
    TextWidthTable* table = SeenTables[FONT_BODY_TEXT];
    ASSERT_TRUE(font && table);
    int tables = TableCount();
    Render();
    EXPECT_EQ(SeenFonts[FONT_BODY_TEXT], font);
    EXPECT_EQ(SeenTables[FONT_BODY_TEXT], table);
    EXPECT_EQ(TableCount(), tables);
    // Other sizes, many more than the layout keeps fonts of: older fonts are
    // deleted and made again, every measurement stays the call's width (no
    // table of a deleted font is taken for a new font of the same handle),
    // and every table left belongs to a live font.
    i16 size = Doc->header->fonts[FONT_BODY_TEXT].pointSize;
    for (int round = 0; round < 2; round++)
        for (i16 points = 6; points < 40; points++) {
            Doc->header->fonts[FONT_BODY_TEXT].pointSize = points;
            Render();
            ASSERT_EQ(SeenTables[FONT_BODY_TEXT]->font, SeenFonts[FONT_BODY_TEXT]);
        }
    Doc->header->fonts[FONT_BODY_TEXT].pointSize = size;
    Render();
    g_ScreenOutput.textWidth = OriginalWidth;
    EXPECT_EQ(MeasuredWrong, 0) << "of " << Measured;
    EXPECT_EQ(SeenTables[FONT_BODY_TEXT]->font, SeenFonts[FONT_BODY_TEXT]);
    for (int i = 0; i < WIDTH_TABLE_SLOTS; i++) {
        HFONT held = TextWidthTableSlots()[i].font;
        if (held) {
            EXPECT_EQ(GetObjectType(held), (DWORD)OBJ_FONT) << "slot " << i;
        }
    }

    // A font deleted with its tables leaves none behind.
    LOGFONTA logFont;
    memset(&logFont, 0, sizeof logFont);
    logFont.lfHeight = -13;
    CopyText(logFont.lfFaceName, "Arial", sizeof logFont.lfFaceName);
    HFONT own = CreateFontIndirectA(&logFont);
    HDC dc = GetDC(View);
    int before = TableCount();
    TextWidthTable* made = TextWidthTableFor(dc, TextWidthDcKind(dc), own);
    ASSERT_TRUE(made != NULL);
    EXPECT_EQ(TextWidthTableFor(dc, TextWidthDcKind(dc), own), made) << "read once";
    EXPECT_EQ(TableCount(), before + 1);
    DeleteMeasuredFont(own);
    EXPECT_EQ(TableCount(), before);
    ReleaseDC(View, dc);
}

// The element font reaches the DC only to draw: a measuring layout leaves
// the DC's own font in it from start to end.
static HDC DcSeen;
static int FontChanges;
static int WatchingWidth(const char* text, int length)
{
    HGDIOBJ now = GetCurrentObject(g_OutputDC, OBJ_FONT);
    if (now != GetStockObject(SYSTEM_FONT))
        FontChanges++;
    DcSeen = g_OutputDC;
    return OriginalWidth(text, length);
}

TEST_F(LayoutAlone, MeasuringLeavesTheDcFontAlone)
{
    ASSERT_TRUE(ReadSample(3, Doc, View));
    OriginalWidth = g_ScreenOutput.textWidth;
    g_ScreenOutput.textWidth = WatchingWidth;
    FontChanges = 0;
    Render(RENDER_MEASURE);
    g_ScreenOutput.textWidth = OriginalWidth;
    EXPECT_TRUE(DcSeen != NULL);
    EXPECT_EQ(FontChanges, 0);
}

// ---- the wait cursor ----

static DWORD FakeNow;
static DWORD WINAPI FakeClock() { return FakeNow; }
static DWORD WINAPI JumpingClock() { return FakeNow += 60; }

static std::vector<HCURSOR> CursorsSeen;
static void CursorNotingPut(int, int, const char*, int) { CursorsSeen.push_back(GetCursor()); }

TEST_F(LayoutAlone, TheWaitCursorShowsOnlyForALongLayout)
{
    ASSERT_TRUE(ReadSample(4, Doc, View));
    HCURSOR arrow = LoadCursorA(NULL, (LPCSTR)IDC_ARROW);
    HCURSOR wait = LoadCursorA(NULL, (LPCSTR)IDC_WAIT);
    g_ScreenOutput.putText = CursorNotingPut;
    struct Case {
        DWORD(WINAPI* clock)();
        const char* what;
        int waitShown;
    } cases[] = {
        {FakeClock, "a layout that takes no time", 0},
        {JumpingClock, "a layout past a tenth of a second", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_BusyClock = c.clock;
        SetCursor(arrow);
        CursorsSeen.clear();
        RenderResume(Doc, RENDER_DRAW);
        ASSERT_FALSE(CursorsSeen.empty());
        // Drawing comes after pass 0, by when the long layout shows the wait.
        EXPECT_EQ(CursorsSeen.back(), c.waitShown ? wait : arrow);
        EXPECT_EQ(GetCursor(), arrow) << "the cursor of before comes back";
    }
    g_BusyClock = GetTickCount;
}
