// The page layout of an export: every page lays the whole resume out again
// (pass 0, pagination) and then lays the current page out once more with the
// output on (pass 1), through the screen's painters over the library's own
// output, so each line reaches the file instead of a DC.
#include "export_writer.h"
#include "text_measure.h"
#include <string.h>

ExportLayout g_Export;

LayoutOutput g_ExportOutput;
// y of every row written in pass 0, unclamped.
int g_ExportFullY[REGION_ROWS];

i16 ExportOutputOn()
{
    return g_ExportOutput.drawing;
}

void InitExportPageMetrics()
{
    HDC dc = GetDC(g_Export.view);
    g_Export.logPixelsX = GetDeviceCaps(dc, LOGPIXELSX);
    g_Export.logPixelsY = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(g_Export.view, dc);
    if (g_Export.logPixelsX <= 0)
        g_Export.logPixelsX = 96;
    if (g_Export.logPixelsY <= 0)
        g_Export.logPixelsY = 96;
}

// ---- measuring fonts ----

static void BuildMeasuringFont(const FontEntry* entry, LOGFONTA* font)
{
    memset(font, 0, sizeof *font);
    font->lfHeight = -(g_Export.logPixelsY * entry->pointSize / 72);
    font->lfWeight = entry->bold ? FW_BOLD : FW_NORMAL;
    font->lfItalic = entry->italic ? 1 : 0;
    font->lfUnderline = entry->underline ? 1 : 0;
    font->lfCharSet = ANSI_CHARSET;
    font->lfOutPrecision = OUT_TT_PRECIS;
    font->lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font->lfQuality = DRAFT_QUALITY;
    font->lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    CopyField(font->lfFaceName, sizeof font->lfFaceName, entry->faceName, sizeof entry->faceName);
}

// Elements of the same font share one (and its width table). No zoomed
// twins: an export is always laid out at full page.
static void CreateMeasuringFonts()
{
    HDC dc = g_Export.dc;
    SetMapperFlags(dc, 1);
    u32 kind = TextWidthDcKind(dc);
    LOGFONTA built[FONT_ELEMENTS];
    for (int i = 0; i < g_Export.fontCount; i++) {
        const FontEntry* entry = &g_Export.fontEntry[i];
        BuildMeasuringFont(entry, &built[i]);
        g_Export.font[i] = 0;
        for (int k = 0; k < i && !g_Export.font[i]; k++)
            if (memcmp(&built[k], &built[i], sizeof built[i]) == 0) {
                g_Export.font[i] = g_Export.font[k];
                g_Export.widthTable[i] = g_Export.widthTable[k];
            }
        if (!g_Export.font[i]) {
            g_Export.font[i] = CreateFontIndirectA(&built[i]);
            g_Export.widthTable[i] = TextWidthTableFor(dc, kind, g_Export.font[i]);
        }
        g_Export.lineHeight[i] = g_Export.logPixelsY * entry->pointSize / 72 + g_Export.logPixelsY / 20;
    }
}

static void DeleteMeasuringFonts()
{
    if (g_Export.selectedFont)
        SelectObject(g_Export.dc, g_Export.previousFont);
    g_Export.selectedFont = 0;
    for (int i = 0; i < g_Export.fontCount; i++) {
        HFONT font = g_Export.font[i];
        for (int k = i; k < g_Export.fontCount; k++)
            if (g_Export.font[k] == font)
                g_Export.font[k] = 0;
        DeleteMeasuredFont(font);
        g_Export.widthTable[i] = 0;
    }
}

// ---- the output primitives ----

void SelectExportFont(i16 element)
{
    if (element < 0 || element >= g_Export.fontCount)
        element = g_Export.fallbackFont;
    g_Export.currentFont = element;
}

int ExportLineHeight()
{
    return g_Export.lineHeight[g_Export.currentFont];
}

// Widths come from the font's table; a font whose widths are not plain sums
// is measured by the call.
static int MeasuringTextWidth(const char* text, int length)
{
    const TextWidthTable* table = g_Export.widthTable[g_Export.currentFont];
    if (table && table->exact)
        return TableTextWidth(table, text, length);
    HFONT font = g_Export.font[g_Export.currentFont];
    if (font && font != g_Export.selectedFont) {
        HGDIOBJ before = SelectObject(g_Export.dc, font);
        if (!g_Export.selectedFont)
            g_Export.previousFont = (HFONT)before;
        g_Export.selectedFont = font;
    }
    return TextWidth(g_Export.dc, text, length);
}

static void WriteLetterAlignedText(i16 align, int x, int right, int y, const char* text);

void BeginExportLayout(ResumeDocument* doc, const ExportFormat* format)
{
    memset(&g_Export, 0, sizeof g_Export);
    g_Export.format = format;
    g_Export.doc = doc;
    g_Export.view = doc->view;
    InitExportPageMetrics();
    g_Export.dc = GetDC(g_Export.view);
    int letter = doc->header->kind == LETTER_KIND;
    g_Export.fontEntry = letter ? ((LetterDocument*)doc)->header->fonts : doc->header->fonts;
    g_Export.fontCount = letter ? LETTER_FONTS : FONT_ELEMENTS;
    g_Export.fallbackFont = letter ? (int)LETTER_FONT_BODY : (int)FONT_BODY_TEXT;
    CreateMeasuringFonts();

    LayoutOutput* out = &g_ExportOutput;
    memset(out, 0, sizeof *out);
    out->logPixelsX = g_Export.logPixelsX;
    out->logPixelsY = g_Export.logPixelsY;
    // A centred line is centred exactly, the room halved by a shift; after a
    // full line the LF of its CR is skipped; a description under prominent
    // dates drops one line.
    out->centreShift = 0;
    out->centreRoundsDown = 1;
    out->wrapSkipsLfAfterFullLine = 1;
    out->dateDropIsOneLine = 1;
    out->compactCityOnlyWhenPresent = format->compactCityOnlyWhenPresent;
    out->bullet = format->bullet;
    out->employerJoiner = format->employerJoiner;
    out->selectFont = SelectExportFont;
    out->lineHeight = ExportLineHeight;
    out->textWidth = MeasuringTextWidth;
    out->putText = format->putText;
    out->putBullet = format->putBullet;
    out->drawBar = format->drawBar;
    out->recordBlock = RecordResumeExportRegion;
    if (letter) {
        // As on the screen: a word wider than the line stands whole and the
        // whole text is wrapped; the library places the lines.
        out->wrapKeepsLongWords = 1;
        out->wrapInputLimit = WRAP_INPUT_MAX;
        out->recordLetterBlock = RecordLetterExportRegion;
        out->placeMarkedLine = WriteLetterAlignedText;
    }
}

void EndExportLayout()
{
    DeleteMeasuringFonts();
    ReleaseDC(g_Export.view, g_Export.dc);
    g_Export.dc = 0;
}

// The line placement of the letter painters: a right-aligned line is written
// as a left-aligned one, a centred one with the centred flag.
static void WriteLetterAlignedText(i16 align, int x, int right, int y, const char* text)
{
    (void)x;
    (void)right;
    (void)y;
    g_TextMark = NoMarkSpan();
    if (!g_ExportOutput.drawing || align < 0 || align > 2)
        return;
    g_Export.format->putLetterLine(align == 2, text, (int)strlen(text));
}

void SetExportPage(ResumeDocument* doc, i16* width, i16* height)
{
    ResumeHeader* header = doc->header;
    *width = doc->pageWidth;
    *height = doc->pageHeight;
    int lpx = g_Export.logPixelsX, lpy = g_Export.logPixelsY;
    doc->pageWidth = (i16)(lpx * 17 / 2);
    doc->pageHeight = (i16)(lpy * 11);
    g_Export.top = header->topMargin * lpy / 100;
    g_Export.left = header->leftMargin * lpx / 100;
    g_Export.right = doc->pageWidth - header->rightMargin * lpx / 100;
    g_Export.bottomLimit = doc->pageHeight - header->bottomMargin * lpy / 100;
    g_ExportOutput.bottomLimit = g_Export.bottomLimit;
    g_LayoutOutput = &g_ExportOutput;
}

// ---- the region table ----

void WriteExportRow(const RegionTable& c, int row, int y, i16 type)
{
    WriteRegionRow(c, row, y, y, type, g_Export.entryCounter, g_Export.pageCounter);
}

void StartExportRegions(const RegionTable& c, i16 bandType, i16 endSlot)
{
    memset(c.y, 0, REGION_ROWS * sizeof(i16));
    memset(c.type, 0, REGION_ROWS * sizeof(i16));
    memset(c.entry, 0, REGION_ROWS * sizeof(i16));
    memset(c.page, 0, REGION_ROWS * sizeof(i16));
    WriteRegionRow(c, 0, g_Export.top, g_Export.top, bandType, 0, 1);
    g_Export.rowCount = 1;
    g_Export.forceBreak = 0;
    g_Export.full = 0;
    g_Export.endSlot = endSlot;
}

int LeaveOutOfExport(i16 slot, int y)
{
    g_Export.full = 1;
    g_Export.endSlot = slot;
    g_Export.forceBreak = 0;
    return y;
}

int PlaceExportBlockRows(const RegionTable& c, int y, int lastY, int breaks, i16 type, i16 slot,
                         i16 bandType, i16 recordsStart)
{
    int rows = g_Export.rowCount;
    if (!breaks) {
        WriteExportRow(c, rows, y, type);
        g_Export.rowCount = (i16)(rows + 1);
        g_Export.entryCounter++;
        g_Export.forceBreak = 0;
        return y;
    }
    if (slot != 0 && g_Export.pageCounter >= MAX_RESUME_PAGES)
        return LeaveOutOfExport(slot, y);
    if (recordsStart)
        g_Export.pageStart[g_Export.pageCounter] = slot;
    if (slot != 0)
        g_Export.pageCounter++;
    int bottom = g_Export.top + (y - lastY);
    WriteExportRow(c, rows, g_Export.top, bandType);
    WriteExportRow(c, rows + 1, bottom, type);
    g_Export.rowCount = (i16)(rows + 2);
    g_Export.entryCounter++;
    g_Export.forceBreak = 0;
    return bottom;
}

static RegionTable ResumeColumns(ResumeHeader* h)
{
    return ExportRegionTable(h->regionY, h->regionType, h->regionEntry, h->regionPage);
}

// Bookkeeping after a laid-out block in pass 0: a block that passes the
// bottom limit, or follows a New Page flag, moves whole to a new page.
int RecordResumeExportRegion(ResumeDocument* doc, int y, int limit, i16 type, i16 slot, i16 first)
{
    (void)first;
    if (g_Export.pass == 1 || g_Export.full)
        return y;
    ResumeHeader* header = doc->header;
    int rows = g_Export.rowCount;
    if (rows < 1 || rows > REGION_ROWS - 2)
        return y;
    int lastY = g_ExportFullY[rows - 1];
    // A block that added no height gets no row.
    if (y == lastY && !g_Export.forceBreak)
        return y;
    int breaks = type != SECTION_FREE && (y > limit || g_Export.forceBreak);
    // A page that starts at this very slot already: the block would stand on
    // a page of its own anywhere, so it stays rather than leave this page empty.
    if (breaks && g_Export.pageCounter > 1 && g_Export.pageStart[g_Export.pageCounter - 1] == slot)
        breaks = 0;
    return PlaceExportBlockRows(ResumeColumns(header), y, lastY, breaks, type, slot, SECTION_FREE, 1);
}

// ---- the passes ----

void WriteSectionSeparator()
{
    if (g_ExportOutput.drawing)
        ExportWriteText(g_Export.format->sectionSeparator);
}

static int LayOutBlock(ResumeDocument* doc, i16 type, i16 slot, int y)
{
    y = PaintSection(doc, type, slot, g_Export.left, g_Export.right, y);
    y = RecordResumeExportRegion(doc, y, g_Export.bottomLimit, type, slot, 1);
    WriteSectionSeparator();
    return y;
}

static void RunExportPass(ResumeDocument* doc, i16 pass)
{
    ResumeHeader* header = doc->header;
    g_Export.pass = pass;
    g_ExportOutput.drawing = pass;
    i16 first, last;
    if (pass == 0) {
        // Nothing of the page laid out before carries over into pagination.
        g_Export.pageCounter = 1;
        g_Export.entryCounter = 0;
        g_Export.pageStart[0] = 0;
        g_PreviousPainterType = 0;
        first = 0;
        last = SECTION_SLOTS;
    } else {
        PageSlotRange(g_Export.pageStart, header->currentPage, SECTION_SLOTS, &first, &last);
        // A section continued from the page before gets no heading.
        g_PreviousPainterType = first > 0 ? doc->section[first - 1]->type : 0;
    }

    int y = g_Export.top;
    i16 laidOut[SECTION_TYPES] = {0};
    for (int s = first; s < last; s++) {
        if (pass == 0 && g_Export.full)
            break;
        i16 type = doc->section[s]->type;
        if (type < SECTION_NAME || type > SECTION_FREEFORM_3)
            continue;
        if (pass == 0 && header->newPage[type] && !g_Export.newPageApplied[type]) {
            g_Export.newPageApplied[type] = 1;
            g_Export.forceBreak = 1;
        }
        if (type <= SECTION_JOB_TARGET) {
            y = LayOutBlock(doc, type, (i16)s, y);
            continue;
        }
        // A group: every section of the type in the range, at its first.
        if (laidOut[type])
            continue;
        laidOut[type] = 1;
        g_Export.entryCounter = 0;
        y = LayOutBlock(doc, type, (i16)s, y);
        for (int k = s + 1; k < last; k++) {
            if (pass == 0 && g_Export.full)
                break;
            if (doc->section[k]->type == type)
                y = LayOutBlock(doc, type, (i16)k, y);
        }
    }

    if (pass == 0) {
        // The closing row: one more band as high as the last row.
        int rows = g_Export.rowCount;
        int height = rows >= 2 ? g_ExportFullY[rows - 1] - g_ExportFullY[rows - 2] : 0;
        RecordResumeExportRegion(doc, y + height, g_Export.bottomLimit, SECTION_FREE, 0, 1);
        header->pageCount = g_Export.pageCounter;
        if (header->currentPage + 1 > header->pageCount)
            header->currentPage = (i16)(header->pageCount - 1);
        g_Export.pageStart[header->pageCount] = g_Export.full ? g_Export.endSlot : (i16)SECTION_SLOTS;
    }
}

void WriteResumeExportPage(ResumeDocument* doc)
{
    ResumeHeader* header = doc->header;
    memset(g_Export.newPageApplied, 0, sizeof g_Export.newPageApplied);
    i16 savedWidth, savedHeight;
    i16 savedZoom = header->zoomMode;
    header->zoomMode = ZOOM_FULL_PAGE;
    SetExportPage(doc, &savedWidth, &savedHeight);

    StartExportRegions(ResumeColumns(header), SECTION_FREE, SECTION_SLOTS);
    SelectExportFont(FONT_NAME);

    if (g_Export.format->writeHeader && header->currentPage == 0)
        g_Export.format->writeHeader(doc);
    RunExportPass(doc, 0);
    RunExportPass(doc, 1);

    header->zoomMode = savedZoom;
    doc->pageWidth = savedWidth;
    doc->pageHeight = savedHeight;
}
