// The two layout passes of a letter and its region table: pass 0 paginates
// the whole letter at full scale, pass 1 lays out and draws the current page.
// The painters, the wrap and the screen and printer output are the resume
// layout's, with the letter's properties set on the output.
#include "letter_layout.h"
#include "layout_state.h"
#include "page_scroll.h"
#include "letter_document.h"
#include "screen_metrics.h"
#include <string.h>

i16 g_LetterPageStart[PAGE_START_ENTRIES];
i16 g_LetterKeptRowCount;

// The slot the closing phrase and the sender block after the scan are
// recorded with: the end of the scan range.
#define AFTER_SCAN_SLOT LETTER_SECTION_SLOTS

static i16 RowCount;
static i16 Rendering;
static i16 PaginateOnly;  // set by PaginateLetter: pass 0 alone
// Full-scale y of every row written in pass 0, from which heights are taken
// so that the breaks are the same at every zoom.
static int FullY[REGION_ROWS];
// Slot of the closing phrase met in pass 0 (-1: none).
static i16 ClosingSlot;
// Slots pass 0 recorded before the page-start table or the rows ran out, and
// whether the closing phrase and the sender block after the scan were; once
// they have run out, pass 1 draws only these.
static unsigned char SlotKept[LETTER_SECTION_SLOTS + 1];
enum { CLOSING_KEPT, SENDER_KEPT };
static unsigned char AfterScanKept[2];

static i16 Letterhead(LetterDocument* doc)
{
    return doc->header->style == LETTER_STYLE_LETTERHEAD;
}

static RegionTable LetterRows(LetterHeader* header)
{
    return {header->regionY, header->regionType, header->regionEntry, header->regionPage, FullY, &RowCount};
}

static void WriteRow(LetterHeader* header, int row, int y, int fullY, i16 type, i16 entry, i16 page)
{
    WriteRegionRow(LetterRows(header), row, y, fullY, type, entry, page);
}

int RecordLetterRegion(LetterDocument* doc, int y, int limit, i16 type, i16 slot)
{
    LetterHeader* header = doc->header;
    if (slot < 0 || slot > AFTER_SCAN_SLOT)
        slot = 0;
    if (g_Layout.pass == 1)
        return RewriteZoomedRow(LetterRows(header), y);
    if (g_Layout.full)
        return y;
    int rows = RowCount;
    int lastRow = rows - 1;
    // A block that added no height gets no row.
    if (y == FullY[lastRow] && !g_Layout.forceBreak)
        return y;
    // A page break takes two rows, and the closing row one more.
    if (rows + 3 > REGION_ROWS)
        return LeaveOutOfLayout(slot, y);

    int breaks = y > limit || g_Layout.forceBreak;
    // A block already at the top of its page would fit on no page: it stays
    // rather than leave an empty page behind.
    if (header->regionType[lastRow] == LETTER_FREE)
        breaks = 0;
    if (!breaks) {
        WriteRow(header, rows, y, y, type, g_Layout.entryCounter, g_Layout.pageCounter);
        RowCount = (i16)(rows + 1);
        g_Layout.entryCounter++;
        g_Layout.forceBreak = 0;
        SlotKept[slot] = 1;
        return y;
    }
    if (slot != 0 && g_Layout.pageCounter >= MAX_RESUME_PAGES)
        return LeaveOutOfLayout(slot, y);

    g_LetterPageStart[g_Layout.pageCounter] = slot;
    if (slot != 0)
        g_Layout.pageCounter++;
    i16 page = g_Layout.pageCounter;
    i16 entry = g_Layout.entryCounter;
    int top = g_Layout.top;
    int bottom = top + (y - FullY[lastRow]);
    WriteRow(header, rows, ScaleForZoom(top, g_Layout.viewZoom), top, LETTER_FREE, entry, page);
    WriteRow(header, rows + 1, bottom, bottom, type, entry, page);
    RowCount = (i16)(rows + 2);
    g_Layout.pageFirstRow[page - 1] = (i16)(rows + 1);
    g_Layout.entryCounter++;
    g_Layout.forceBreak = 0;
    SlotKept[slot] = 1;
    return bottom;
}

// ---- fonts ----

static const i16 LetterFontRules = FONT_RULE_DRAFT_MEASURING | FONT_RULE_ARIAL_FOR_RASTER;

void CreateLetterFonts(LetterDocument* doc)
{
    SetMapperFlags(g_OutputDC, 1);
    CreateDcFonts(doc->header->fonts, LETTER_FONTS, LETTER_FONT_BODY, 0, LetterFontRules);
}

void CreateLetterPrinterFonts(LetterDocument* doc)
{
    SetMapperFlags(g_OutputDC, 1);
    CreateDcFonts(doc->header->fonts, LETTER_FONTS, LETTER_FONT_BODY, 1, LetterFontRules);
}

// ---- the output ----

void DrawLetterMarkedText(i16 align, int left, int right, int y, const char* text)
{
    DrawMarkedText(align, left, right, y, text);
}

// The screen and printer output with a letter's properties: centred lines
// stand exactly in the middle (the room halved by a shift), CR and LF reach
// the DC as they are, the LF of a CR is skipped after a full line too, a word
// wider than the line stays whole, and the whole text is wrapped.
static void PrepareLetterOutput()
{
    PrepareDcOutput();
    LayoutOutput* out = &g_ScreenOutput;
    out->centreShift = 0;
    out->centreRoundsDown = 1;
    out->wrapSkipsLfAfterFullLine = 1;
    out->wrapKeepsLongWords = 1;
    out->keepsLineBreaks = 1;
    out->wrapInputLimit = WRAP_INPUT_MAX;
    out->recordLetterBlock = RecordLetterRegion;
    out->placeMarkedLine = g_Layout.find ? DrawLetterMarkedText : 0;
}

// The output takes the bottom limit from these (PrepareDcOutput).
static void ComputeLimits(LetterHeader* header)
{
    ComputeLayoutLimits(header->leftMargin, header->rightMargin, header->topMargin, header->bottomMargin);
}

// ---- the passes ----

// In pass 1 after pass 0 stopped early, a block pass 0 left out is not drawn.
static int Drawn(i16 slot)
{
    return g_Layout.pass == 0 || !g_Layout.full || SlotKept[slot];
}

static int LayOutBlock(LetterDocument* doc, i16 type, i16 slot, int y)
{
    if (!Drawn(slot))
        return y;
    y = PaintLetterSection(doc, type, slot, g_Layout.left, g_Layout.right, y);
    return RecordLetterRegion(doc, y, g_Layout.bottomLimit, type, slot);
}

static int LayOutScan(LetterDocument* doc, i16 first, i16 last, int y)
{
    LetterHeader* header = doc->header;
    i16 laidOut[LETTER_SECTION_TYPES] = {0};
    for (i16 s = first; s < last; s++) {
        if (g_Layout.pass == 0 && g_Layout.full)
            break;
        CheckBusyCursor(&g_Layout.busy);
        i16 type = doc->section[s]->type;
        if (type <= LETTER_FREE || type >= LETTER_SECTION_TYPES)
            continue;
        if (g_Layout.pass == 0 && header->newPage[type] && !g_Layout.newPageSeen[type]) {
            g_Layout.forceBreak = 1;
            g_Layout.newPageSeen[type] = 1;
        }
        if (type == LETTER_CLOSING_PHRASE) {
            if (g_Layout.pass == 0)
                ClosingSlot = s;
            continue;
        }
        if (type == LETTER_SENDER && !Letterhead(doc))
            continue;
        if (!IsLetterGroupType(type)) {
            y = LayOutBlock(doc, type, s, y);
            continue;
        }
        // A group: every section of the type in the range, at its first.
        if (laidOut[type])
            continue;
        laidOut[type] = 1;
        g_Layout.entryCounter = 0;
        y = LayOutBlock(doc, type, s, y);
        for (i16 k = (i16)(s + 1); k < last; k++) {
            if (g_Layout.pass == 0 && g_Layout.full)
                break;
            if (doc->section[k]->type == type)
                y = LayOutBlock(doc, type, k, y);
        }
    }
    return y;
}

// Pass 0 lays an after-scan block out while there is room; pass 1 draws it
// when pass 0 did.
static int AfterScanShown(int which)
{
    return !g_Layout.full || (g_Layout.pass == 1 && AfterScanKept[which]);
}

// The closing phrase and the sender block after every other section.
static int LayOutAfterScan(LetterDocument* doc, int y)
{
    int left = g_Layout.left, right = g_Layout.right, bottom = g_Layout.bottomLimit;
    int pass0 = g_Layout.pass == 0;
    g_Layout.entryCounter = 0;
    if (ClosingSlot >= 0 && AfterScanShown(CLOSING_KEPT)) {
        y = LayOutSincerelySection(doc, ClosingSlot, left, right, y, LETTER_CLOSING_PHRASE);
        y = RecordLetterRegion(doc, y, bottom, LETTER_CLOSING_PHRASE, AFTER_SCAN_SLOT);
        if (pass0)
            AfterScanKept[CLOSING_KEPT] = !g_Layout.full;
    }
    // The sender's section is the one in slot 0.
    if (doc->section[0]->type == LETTER_SENDER && AfterScanShown(SENDER_KEPT)) {
        y = DrawSenderBlock(doc, 0, left, right, y, Letterhead(doc));
        y = RecordLetterRegion(doc, y, bottom, LETTER_SENDER, AFTER_SCAN_SLOT);
        if (pass0)
            AfterScanKept[SENDER_KEPT] = !g_Layout.full;
    }
    return y;
}

static void RunLetterPass(LetterDocument* doc, i16 pass)
{
    LetterHeader* header = doc->header;
    g_Layout.pass = pass;
    g_ScreenOutput.drawing = pass;
    i16 first, last;
    i16 lastPage = 1;
    if (pass == 0) {
        g_Layout.pageCounter = 1;
        // The letterhead and the date take the counter as it stands: from 0
        // at the start, so their rows do not depend on the letter laid out before.
        g_Layout.entryCounter = 0;
        g_LetterPageStart[0] = 0;
        first = 0;
        last = LETTER_SECTION_SLOTS;
        g_PreviousPainterType = 0;
        ClosingSlot = -1;
        memset(SlotKept, 0, sizeof SlotKept);
        memset(AfterScanKept, 0, sizeof AfterScanKept);
    } else {
        i16 page = header->currentPage;
        PageSlotRange(g_LetterPageStart, page, LETTER_SECTION_SLOTS, &first, &last);
        // A group continued from the page before gets no heading.
        g_PreviousPainterType = first > 0 && first < LETTER_SECTION_SLOTS ? doc->section[first - 1]->type : 0;
        g_Layout.rewriteRow = g_Layout.pageFirstRow[page];
        lastPage = page == header->pageCount - 1;
    }

    int y = pass ? ScaleForZoom(g_Layout.top, g_Layout.viewZoom) : g_Layout.top;
    y = LayOutScan(doc, first, last, y);
    if (lastPage)
        y = LayOutAfterScan(doc, y);

    // The closing row; on the last page at a zoom it gets its zoomed y too.
    if (pass == 0)
        AppendClosingRow(LetterRows(header), LETTER_FREE, g_Layout.entryCounter, g_Layout.pageCounter);
    else
        RewriteZoomedClosingRow(LetterRows(header), y);
    g_LetterKeptRowCount = RowCount;

    if (pass == 0)
        EndPagination(&header->pageCount, &header->currentPage, g_LetterPageStart, LETTER_SECTION_SLOTS);
}

static int HasAllRecords(LetterDocument* doc)
{
    if (!doc || !doc->header)
        return 0;
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        if (!doc->section[s])
            return 0;
    return 1;
}

void RenderLetter(LetterDocument* doc, i16 mode)
{
    // On the screen the page is drawn into the letter's view window.
    if (Rendering || !HasAllRecords(doc) || (!g_PrintingFlag && !doc->view))
        return;
    Rendering = 1;
    LetterHeader* header = doc->header;
    g_Layout.measure = mode == RENDER_MEASURE;
    g_Layout.find = mode == RENDER_MEASURE || mode == RENDER_MARKED;
    BeginBusyCursor(&g_Layout.busy);

    i16 savedZoom = header->zoomMode;
    i16 savedWidth = doc->pageWidth, savedHeight = doc->pageHeight;
    if (g_Layout.find) {
        header->zoomMode = ZOOM_FULL_PAGE;
        SetLetterPageSizeForZoom(doc, ZOOM_FULL_PAGE);
    }
    int width = doc->pageWidth, height = doc->pageHeight;
    memset(g_Layout.newPageSeen, 0, sizeof g_Layout.newPageSeen);

    HDC previousOutput = g_OutputDC;
    HDC windowDC = 0;
    i16 viewZoom = header->zoomMode;
    if (!g_PrintingFlag) {
        UpdateScrollBars((DocumentSlot*)doc, header->pageCount, header->currentPage, &header->scrollX,
                         &header->scrollY);
        windowDC = GetDC(doc->view);
        g_OutputDC = windowDC;
        viewZoom = header->zoomMode;
        g_Layout.viewZoom = viewZoom >= ZOOM_FULL_PAGE && viewZoom <= ZOOM_25 ? viewZoom : (i16)ZOOM_FULL_PAGE;
        header->zoomMode = ZOOM_FULL_PAGE;
        CreateLetterFonts(doc);
        SetLetterPageSizeForZoom(doc, ZOOM_FULL_PAGE);
        ComputeLimits(header);
        g_Layout.scrollX = header->scrollX;
        g_Layout.scrollY = header->scrollY;
        PaintPageFrame(doc->view, width, height);
    } else {
        g_Layout.viewZoom = ZOOM_FULL_PAGE;
        CreateLetterPrinterFonts(doc);
        SetGlobalPageSize(GetDeviceCaps(g_OutputDC, LOGPIXELSX), GetDeviceCaps(g_OutputDC, LOGPIXELSY));
        ComputeLimits(header);
        g_Layout.scrollX = 0;
        g_Layout.scrollY = 0;
    }
    PrepareLetterOutput();

    // Rows are written from row 1 on; those past the kept row count are stale.
    StartRegionRows(LetterRows(header), LETTER_FREE, LETTER_SECTION_SLOTS);
    SelectElementFont(LETTER_FONT_NAME);

    RunLetterPass(doc, 0);
    if (!PaginateOnly)
        RunLetterPass(doc, 1);

    ReleaseElementFonts();
    g_OutputDC = previousOutput;
    if (!g_PrintingFlag) {
        header->zoomMode = viewZoom;
        ReleaseDC(doc->view, windowDC);
    }
    doc->pageWidth = (i16)width;
    doc->pageHeight = (i16)height;
    if (g_Layout.find) {
        header->zoomMode = savedZoom;
        doc->pageWidth = savedWidth;
        doc->pageHeight = savedHeight;
    }
    EndBusyCursor(&g_Layout.busy);
    Rendering = 0;
}

void PaginateLetter(LetterDocument* doc)
{
    PaginateOnly = 1;
    RenderLetter(doc, RENDER_DRAW);
    PaginateOnly = 0;
}
