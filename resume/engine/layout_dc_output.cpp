// The screen and printer output of the resume layout: element fonts, line
// heights, text output with zoom and scrolling, find marks in red, the
// Underline Bar and the page frame.
#include "layout_state.h"
#include "screen_metrics.h"
#include "text_measure.h"
#include <string.h>

// A line never holds more than the word wrap's buffer.
#define OUTPUT_BUFFER_SIZE WRAP_BUFFER_SIZE

static char OutputBuffer[OUTPUT_BUFFER_SIZE];

static int ZoomedPointSize(int points, i16 zoom)
{
    switch (zoom) {
    case ZOOM_75: return points * 7 / 11;
    case ZOOM_50: return points * 2 / 4;
    case ZOOM_25: return points * 10 / 38;
    }
    return points;
}

// An element of exactly 8 points is one pixel taller on the screen.
static int ScreenAdjustment(const FontEntry* entry)
{
    return entry->pointSize == 8 ? -1 : 0;
}

void BuildElementFont(const FontEntry* entry, int dpiY, i16 zoom, i16 printer, LOGFONTA* font, i16 rules)
{
    memset(font, 0, sizeof *font);
    int points = entry->pointSize;
    if (printer) {
        font->lfHeight = -(points * dpiY / 72);
        font->lfOutPrecision = OUT_CHARACTER_PRECIS;
    } else {
        font->lfHeight = -(ZoomedPointSize(points, zoom) * dpiY / 72) + ScreenAdjustment(entry);
        font->lfOutPrecision = OUT_DEFAULT_PRECIS;
    }
    font->lfWeight = entry->bold ? FW_BOLD : FW_NORMAL;
    font->lfItalic = entry->italic ? 1 : 0;
    font->lfUnderline = entry->underline ? 1 : 0;
    font->lfStrikeOut = 0;
    font->lfCharSet = ANSI_CHARSET;
    font->lfClipPrecision = CLIP_DEFAULT_PRECIS;
    int measuring = !printer && zoom == ZOOM_FULL_PAGE;
    font->lfQuality = measuring && (rules & FONT_RULE_DRAFT_MEASURING) ? DRAFT_QUALITY : DEFAULT_QUALITY;
    font->lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    int arial = (rules & FONT_RULE_ARIAL_FOR_RASTER) ? (entry->fontType & RASTER_FONTTYPE) != 0
                                                     : !(entry->fontType & TRUETYPE_FONTTYPE);
    if (!printer && zoom != ZOOM_FULL_PAGE && arial)
        CopyText(font->lfFaceName, "Arial", sizeof font->lfFaceName);
    else
        CopyField(font->lfFaceName, sizeof font->lfFaceName, entry->faceName, sizeof entry->faceName);
}

int ElementLineHeight(const FontEntry* entry, int dpiY, i16 printer)
{
    int adjustment = printer ? 0 : ScreenAdjustment(entry);
    return dpiY / 20 + (entry->pointSize * dpiY / 72 - adjustment);
}

// Element fonts are kept across layouts and made again only when what they
// are made from changes, so their width tables are read once. A font of an
// earlier call gives its place up when the pool is full.
#define KEPT_FONTS 24

struct KeptFont {
    LOGFONTA logFont;
    HFONT font;
    u32 lastCall;
};

static KeptFont KeptFonts[KEPT_FONTS];
static u32 LayoutCall;

// A call takes at most two fonts per element (the font and its zoomed twin),
// so an entry of an earlier call is always there to give its place up.
static_assert(KEPT_FONTS >= 2 * FONT_ELEMENTS, "the fonts of one call are kept");

static HFONT KeptFontFor(const LOGFONTA* logFont)
{
    for (int i = 0; i < KEPT_FONTS; i++) {
        KeptFont* k = &KeptFonts[i];
        if (k->font && memcmp(&k->logFont, logFont, sizeof *logFont) == 0) {
            k->lastCall = LayoutCall;
            return k->font;
        }
    }
    // A free entry, else the one used longest ago (never one of this call).
    KeptFont* place = 0;
    for (int i = 0; i < KEPT_FONTS && !(place && !place->font); i++) {
        KeptFont* k = &KeptFonts[i];
        if (!k->font || (k->lastCall != LayoutCall && (!place || k->lastCall < place->lastCall)))
            place = k;
    }
    DeleteMeasuredFont(place->font);
    place->logFont = *logFont;
    place->font = CreateFontIndirectA(logFont);
    place->lastCall = LayoutCall;
    return place->font;
}

static void ResetFontSelection()
{
    g_Layout.selectedFont = 0;
    g_Layout.previousFont = 0;
    g_Layout.currentFont = 0;
}

void CreateDcFonts(const FontEntry* entries, int count, i16 fallback, i16 printer, i16 rules)
{
    if (count < 1 || count > FONT_ELEMENTS)
        count = FONT_ELEMENTS;
    if (fallback < 0 || fallback >= count)
        fallback = 0;
    int dpiY = GetDeviceCaps(g_OutputDC, LOGPIXELSY);
    u32 kind = TextWidthDcKind(g_OutputDC);
    LayoutCall++;
    ResetFontSelection();
    g_Layout.fontCount = (i16)count;
    g_Layout.fallbackFont = fallback;
    for (int i = 0; i < count; i++) {
        const FontEntry* entry = &entries[i];
        LOGFONTA font;
        BuildElementFont(entry, dpiY, ZOOM_FULL_PAGE, printer, &font, rules);
        g_Layout.font[i] = KeptFontFor(&font);
        g_Layout.widthTable[i] = TextWidthTableFor(g_OutputDC, kind, g_Layout.font[i]);
        g_Layout.zoomedFont[i] = 0;
        if (!printer && g_Layout.viewZoom != ZOOM_FULL_PAGE) {
            BuildElementFont(entry, dpiY, g_Layout.viewZoom, 0, &font, rules);
            g_Layout.zoomedFont[i] = KeptFontFor(&font);
        }
        g_Layout.lineHeight[i] = ElementLineHeight(entry, dpiY, printer);
    }
}

void CreateScreenFonts(ResumeDocument* doc)
{
    SetMapMode(g_OutputDC, MM_TEXT);
    CreateDcFonts(doc->header->fonts, FONT_ELEMENTS, FONT_BODY_TEXT, 0, 0);
}

void CreatePrinterFonts(ResumeDocument* doc)
{
    SetMapperFlags(g_OutputDC, 1);
    CreateDcFonts(doc->header->fonts, FONT_ELEMENTS, FONT_BODY_TEXT, 1, 0);
}

// Measuring goes by the width tables: the current font reaches the DC only
// when a line is drawn (or a font without an exact table is measured).
void SelectElementFont(i16 element)
{
    // Before any fonts were made, the resume's seven.
    i16 count = g_Layout.fontCount ? g_Layout.fontCount : (i16)FONT_ELEMENTS;
    if (element < 0 || element >= count)
        element = g_Layout.fontCount ? g_Layout.fallbackFont : (i16)FONT_BODY_TEXT;
    g_Layout.currentFont = element;
}

static void SelectIntoOutput(HFONT font)
{
    if (!font || font == g_Layout.selectedFont)
        return;
    HGDIOBJ before = SelectObject(g_OutputDC, font);
    if (!g_Layout.selectedFont)
        g_Layout.previousFont = (HFONT)before;
    g_Layout.selectedFont = font;
}

int LineHeight()
{
    int height = g_Layout.lineHeight[g_Layout.currentFont];
    if (g_Layout.pass == 1 && !g_PrintingFlag)
        height = ScaleForZoom(height, g_Layout.viewZoom);
    return height;
}

void ReleaseElementFonts()
{
    if (g_Layout.selectedFont)
        SelectObject(g_OutputDC, g_Layout.previousFont);
    for (int i = 0; i < FONT_ELEMENTS; i++) {
        g_Layout.font[i] = 0;
        g_Layout.zoomedFont[i] = 0;
        g_Layout.widthTable[i] = 0;
    }
    ResetFontSelection();
}

void OutputText(HDC dc, int x, int y, const char* text, int length)
{
    if (length > OUTPUT_BUFFER_SIZE - 1)
        length = OUTPUT_BUFFER_SIZE - 1;
    int blank = !(g_LayoutOutput && g_LayoutOutput->keepsLineBreaks);
    for (int i = 0; i < length; i++) {
        char c = text[i];
        OutputBuffer[i] = blank && (c == '\r' || c == '\n') ? ' ' : c;
    }
    OutputBuffer[length] = 0;
    int zoomed = !g_PrintingFlag && g_Layout.viewZoom != ZOOM_FULL_PAGE;
    SelectIntoOutput(zoomed ? g_Layout.zoomedFont[g_Layout.currentFont] : g_Layout.font[g_Layout.currentFont]);
    if (!g_PrintingFlag) {
        if (zoomed)
            x = ScaleForZoom(x, g_Layout.viewZoom);
        x += 50 - g_Layout.scrollX;
        y += 50 - g_Layout.scrollY;
    }
    TextOutA(dc, x, y, OutputBuffer, length);
}

// A line of the find modes: the characters of the mark's span (g_TextMark)
// are drawn red, every other byte as itself; pass 0 records where the mark's
// first character stands.
void DrawMarkedText(i16 align, int x, int right, int y, const char* text)
{
    LayoutOutput* out = g_LayoutOutput;
    int length = (int)strlen(text);
    int outX;
    switch (align) {
    case 0: outX = x; break;
    case 1: outX = right - out->textWidth(text, length); break;
    case 2: outX = x + (right - x - out->textWidth(text, length)) / 2; break;
    default: return;
    }
    int output = g_Layout.pass == 1 && !g_Layout.measure;
    TextMarkSpan mark = g_TextMark;
    if (mark.end > length)
        mark.end = length;
    if (mark.start < 0 || mark.start >= mark.end) {
        if (output)
            out->putText(outX, y, text, length);
        return;
    }
    const int bounds[4] = {0, mark.start, mark.end, length};
    for (int run = 0; run < 3; run++) {
        int from = bounds[run], n = bounds[run + 1] - from;
        if (n <= 0)
            continue;
        int red = run == 1;
        if (output) {
            SetMarkColor(g_OutputDC, (i16)red);
            out->putText(outX, y, text + from, n);
        } else if (red && mark.head && g_Layout.pass == 0) {
            g_MarkX = outX;
            g_MarkY = y;
            g_MarkPage = g_Layout.pageCounter;
            g_Layout.markRows = g_RowCount;
        }
        outX += out->textWidth(text + from, n);
    }
    SetMarkColor(g_OutputDC, 0);
}

static int DcTextWidth(const char* text, int length)
{
    const TextWidthTable* table = g_Layout.widthTable[g_Layout.currentFont];
    if (table && table->exact)
        return TableTextWidth(table, text, length);
    SelectIntoOutput(g_Layout.font[g_Layout.currentFont]);
    return TextWidth(g_OutputDC, text, length);
}

static void DcPutText(int x, int y, const char* text, int length)
{
    OutputText(g_OutputDC, x, y, text, length);
}

static void DcDrawBar(int left, int right, int y)
{
    int height = g_LogPixelsY / 60;
    if (!g_PrintingFlag) {
        if (g_Layout.viewZoom != ZOOM_FULL_PAGE) {
            left = ScaleForZoom(left, g_Layout.viewZoom);
            right = ScaleForZoom(right, g_Layout.viewZoom);
            height = 1;
        }
        left += 50 - g_Layout.scrollX;
        right += 50 - g_Layout.scrollX;
        y += 50 - g_Layout.scrollY;
    }
    HGDIOBJ before = SelectObject(g_OutputDC, GetStockObject(BLACK_BRUSH));
    Rectangle(g_OutputDC, left, y, right, y + height);
    SelectObject(g_OutputDC, before);
}

LayoutOutput g_ScreenOutput = {
    96, 96, 0, 0,
    24, 0, 0, 0, 0, "\x95", ": ",
    SelectElementFont, LineHeight, DcTextWidth, DcPutText, 0, DcDrawBar, RecordResumeRegion,
};

void PrepareDcOutput()
{
    LayoutOutput* out = &g_ScreenOutput;
    out->logPixelsX = g_LogPixelsX;
    out->logPixelsY = g_LogPixelsY;
    out->bottomLimit = g_Layout.bottomLimit;
    out->drawing = 0;
    // Centred lines stand a quarter inch left of the centre, except in the
    // find modes, whose marked-text placement centres them exactly.
    out->centreShift = g_LogPixelsX / 4;
    out->centreRoundsDown = 0;
    out->wrapSkipsLfAfterFullLine = 0;
    out->compactCityOnlyWhenPresent = 0;
    out->dateDropIsOneLine = 0;
    out->bullet = "\x95";
    out->employerJoiner = ": ";
    out->placeMarkedLine = g_Layout.find ? DrawMarkedText : 0;
    out->recordLetterBlock = 0;
    out->wrapKeepsLongWords = 0;
    out->keepsLineBreaks = 0;
    out->wrapInputLimit = WRAP_INPUT_LIMIT;
    g_LayoutOutput = out;
}

// The page stands white with a one-pixel border on a pale yellow ground,
// 50 pixels in from the window's corner before scrolling.
void PaintPageFrame(HWND view, int width, int height)
{
    HDC dc = g_OutputDC;
    int sx = g_Layout.scrollX, sy = g_Layout.scrollY;
    RECT client;
    GetClientRect(view, &client);
    HBRUSH ground = CreateSolidBrush(RGB(255, 255, 232));
    int saved = SaveDC(dc);
    ExcludeClipRect(dc, 50 - sx, 50 - sy, width - 100 - sx, height - 100 - sy);
    FillRect(dc, &client, ground);
    RestoreDC(dc, saved);
    DeleteObject(ground);
    HGDIOBJ before = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    Rectangle(dc, 50 - sx, 50 - sy, width + 49 - sx, height + 49 - sy);
    SelectObject(dc, before);
}
