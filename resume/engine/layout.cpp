// The two layout passes of a resume and its region table: pass 0 paginates the
// whole resume at full scale, pass 1 lays out and draws the current page.
#include "layout_state.h"
#include "resume_document.h"
#include "screen_metrics.h"
#include <string.h>

i16 g_PrintingFlag;
HDC g_OutputDC;
i16 g_PageStart[PAGE_START_ENTRIES];
i16 g_KeptRowCount;
i16 g_RowCount;

LayoutState g_Layout;
void (*g_ViewFitHook)(ResumeDocument* doc);

// Full-scale y of every row written in pass 0. The table's page-start rows
// hold the top scaled for the view zoom; heights are taken from these so that
// the page breaks are the same at every zoom.
static int FullScaleY[REGION_ROWS];
static i16 Rendering;

// Which passes RenderResume runs. Both, except for a print job: it paginates
// once (PaginateResume) and then draws each page from the kept page starts
// (DrawPaginatedPage), so an n-page job lays the resume out once, not n times.
enum { BOTH_PASSES, PAGINATE_ONLY, DRAW_ONLY };
static i16 PassesWanted = BOTH_PASSES;

i16 RegionRowY(int y)
{
    if (y > 32767)
        return 32767;
    if (y < -32768)
        return -32768;
    return (i16)y;
}

void WriteRegionRow(const RegionTable& t, int row, int y, int fullY, i16 type, i16 entry, i16 page)
{
    if (row < 0 || row >= REGION_ROWS)
        return;
    t.y[row] = RegionRowY(y);
    t.type[row] = type;
    t.entry[row] = entry;
    t.page[row] = page;
    t.fullY[row] = fullY;
}

void StartRegionRows(const RegionTable& t, i16 bandType, i16 endSlot)
{
    WriteRegionRow(t, 0, ScaleForZoom(g_Layout.top, g_Layout.viewZoom), g_Layout.top, bandType, 0, 1);
    *t.rowCount = 1;
    g_Layout.rewriteRow = 1;
    g_Layout.forceBreak = 0;
    g_Layout.full = 0;
    g_Layout.endSlot = endSlot;
    g_Layout.markRows = -1;
    for (int p = 0; p < PAGE_START_ENTRIES; p++)
        g_Layout.pageFirstRow[p] = 1;
}

int RewriteZoomedRow(const RegionTable& t, int y)
{
    if (g_Layout.viewZoom != ZOOM_FULL_PAGE && g_Layout.rewriteRow < *t.rowCount) {
        t.y[g_Layout.rewriteRow] = RegionRowY(y);
        g_Layout.rewriteRow++;
    }
    return y;
}

void AppendClosingRow(const RegionTable& t, i16 bandType, i16 entry, i16 page)
{
    int rows = *t.rowCount;
    int height = rows >= 2 ? t.fullY[rows - 1] - t.fullY[rows - 2] : 0;
    if (height == 0 || rows >= REGION_ROWS)
        return;
    int closingY = t.fullY[rows - 1] + height;
    WriteRegionRow(t, rows, closingY, closingY, bandType, entry, page);
    *t.rowCount = (i16)(rows + 1);
}

void RewriteZoomedClosingRow(const RegionTable& t, int y)
{
    // On another page than the last the next row is the following page's
    // start, which stays.
    if (g_Layout.viewZoom == ZOOM_FULL_PAGE || g_Layout.rewriteRow != *t.rowCount - 1)
        return;
    int at = g_Layout.rewriteRow;
    int height = at >= 2 ? t.y[at - 1] - t.y[at - 2] : 0;
    RewriteZoomedRow(t, y + height);
}

void PageSlotRange(const i16* pageStart, int page, i16 slotCount, i16* first, i16* last)
{
    if (page < 0)
        page = 0;
    if (page > MAX_RESUME_PAGES - 1)
        page = MAX_RESUME_PAGES - 1;
    *first = pageStart[page];
    *last = pageStart[page + 1];
    if (*first < 0)
        *first = 0;
    if (*last > slotCount)
        *last = slotCount;
}

void EndPagination(i16* pageCount, i16* currentPage, i16* pageStart, i16 slotCount)
{
    *pageCount = g_Layout.pageCounter;
    if (*currentPage + 1 > *pageCount)
        *currentPage = (i16)(*pageCount - 1);
    if (*currentPage < 0)
        *currentPage = 0;
    pageStart[*pageCount] = g_Layout.full ? g_Layout.endSlot : slotCount;
}

int LeaveOutOfLayout(i16 slot, int y)
{
    g_Layout.full = 1;
    g_Layout.endSlot = slot;
    g_Layout.forceBreak = 0;
    return y;
}

void ComputeLayoutLimits(int leftMargin, int rightMargin, int topMargin, int bottomMargin)
{
    g_Layout.left = leftMargin * g_LogPixelsX / 100;
    g_Layout.right = g_PageWidth - rightMargin * g_LogPixelsX / 100;
    g_Layout.top = topMargin * g_LogPixelsY / 100;
    g_Layout.bottomLimit = g_PageHeight - bottomMargin * g_LogPixelsY / 100;
}

static RegionTable ResumeRows(ResumeHeader* header)
{
    return {header->regionY, header->regionType, header->regionEntry, header->regionPage, FullScaleY, &g_RowCount};
}

static void WriteRow(ResumeHeader* header, int row, int y, int fullScaleY, i16 type, i16 entry, i16 page)
{
    WriteRegionRow(ResumeRows(header), row, y, fullScaleY, type, entry, page);
}

// Moves a mark recorded inside a block that went to the next page with it.
static void MoveMark(int oldTop, int newTop, i16 page)
{
    g_MarkY += newTop - oldTop;
    g_MarkPage = page;
    g_Layout.markRows = -1;
}

int RecordResumeRegion(ResumeDocument* doc, int y, int limit, i16 type, i16 slot, i16 first)
{
    ResumeHeader* header = doc->header;
    if (slot < 0 || slot >= SECTION_SLOTS)
        slot = 0;
    if (!first && !IsMarkedToUse(doc->section[slot]))
        return y;

    if (g_Layout.pass == 1)
        return RewriteZoomedRow(ResumeRows(header), y);
    if (g_Layout.full)
        return y;

    int rows = g_RowCount;
    if (rows >= REGION_ROWS - 3)
        return y;
    int top = g_Layout.top;
    int scaledTop = ScaleForZoom(top, g_Layout.viewZoom);

    // A block wants a new page when it passes the bottom limit or when its
    // type's New Page flag asks for one. The first entry of a section takes
    // the heading just written above it along.
    int lastRow = rows - 1;
    int headingAbove = first && type >= SECTION_EDUCATION && lastRow >= 1 &&
                       header->regionType[lastRow] == type && header->regionEntry[lastRow] == 0 &&
                       g_Layout.entryCounter != 0;
    int breaks = type != SECTION_FREE && (y > limit || g_Layout.forceBreak);
    // A block that already stands at the top of its page (with its heading)
    // would not fit on any page: it stays and runs past the bottom limit
    // rather than leave an empty page behind. The closing row never breaks.
    if (breaks && header->regionType[headingAbove ? lastRow - 1 : lastRow] == SECTION_FREE)
        breaks = 0;
    if (!breaks) {
        WriteRow(header, rows, y, y, type, g_Layout.entryCounter, g_Layout.pageCounter);
        g_RowCount = (i16)(rows + 1);
        g_Layout.entryCounter++;
        g_Layout.forceBreak = 0;
        return y;
    }
    int withHeading = headingAbove && y > limit;

    if (slot != 0 && g_Layout.pageCounter >= MAX_RESUME_PAGES) {
        // No page is left in the page-start table: this block and everything
        // after it stay out of the layout (a heading goes with its entry).
        if (headingAbove)
            g_RowCount = (i16)lastRow;
        return LeaveOutOfLayout(slot, y);
    }

    g_PageStart[g_Layout.pageCounter] = slot;
    if (slot != 0)
        g_Layout.pageCounter++;
    i16 page = g_Layout.pageCounter;
    i16 entry = g_Layout.entryCounter;
    int markInBlock = g_Layout.markRows == rows;
    int firstNewRow;
    int bottom;
    if (withHeading) {
        int headingTop = FullScaleY[lastRow - 1];
        int headingBottom = FullScaleY[lastRow];
        int headingY = top + (headingBottom - headingTop);
        bottom = headingY + (y - headingBottom);
        int markInHeading = g_Layout.markRows == lastRow;
        WriteRow(header, lastRow, scaledTop, top, SECTION_FREE, entry, page);
        WriteRow(header, lastRow + 1, headingY, headingY, type, 0, page);
        WriteRow(header, lastRow + 2, bottom, bottom, type, entry, page);
        g_RowCount = (i16)(lastRow + 3);
        firstNewRow = lastRow + 1;
        if (markInHeading)
            MoveMark(headingTop, top, page);
        else if (markInBlock)
            MoveMark(headingBottom, headingY, page);
    } else {
        int blockTop = FullScaleY[lastRow];
        bottom = top + (y - blockTop);
        WriteRow(header, rows, scaledTop, top, SECTION_FREE, entry, page);
        WriteRow(header, rows + 1, bottom, bottom, type, entry, page);
        g_RowCount = (i16)(rows + 2);
        firstNewRow = rows + 1;
        if (markInBlock)
            MoveMark(blockTop, top, page);
    }
    g_Layout.entryCounter++;
    g_Layout.forceBreak = 0;
    if (slot != 0)
        g_Layout.pageFirstRow[page - 1] = (i16)firstNewRow;
    return bottom;
}

static void ComputeLimits(ResumeHeader* header)
{
    ComputeLayoutLimits(header->leftMargin, header->rightMargin, header->topMargin, header->bottomMargin);
}

// Lays out slot s and, for a list section, every later entry of its type in
// the range, at the place of its first slot.
static int LayOutSlot(ResumeDocument* doc, i16 s, i16 last, i16* laidOut, int y)
{
    i16 type = doc->section[s]->type;
    int left = g_Layout.left, right = g_Layout.right, bottom = g_Layout.bottomLimit;
    if (type <= SECTION_JOB_TARGET) {
        y = PaintSection(doc, type, s, left, right, y);
        return RecordResumeRegion(doc, y, bottom, type, s, 1);
    }
    if (laidOut[type])
        return y;
    laidOut[type] = 1;
    g_Layout.entryCounter = 0;
    y = PaintSection(doc, type, s, left, right, y);
    y = RecordResumeRegion(doc, y, bottom, type, s, 1);
    for (i16 k = (i16)(s + 1); k < last; k++) {
        if (g_Layout.pass == 0 && g_Layout.full)
            break;
        if (doc->section[k]->type != type)
            continue;
        y = PaintSection(doc, type, k, left, right, y);
        y = RecordResumeRegion(doc, y, bottom, type, k, 0);
    }
    return y;
}

static void RunPass(ResumeDocument* doc, i16 pass, int pageWidth, int pageHeight)
{
    ResumeHeader* header = doc->header;
    g_Layout.pass = pass;
    g_LayoutOutput->drawing = pass;
    i16 first, last;
    if (pass == 0) {
        g_Layout.pageCounter = 1;
        // The name block and the job target take the counter as it stands:
        // from 0 at the start, so their entry numbers do not depend on the
        // document laid out before.
        g_Layout.entryCounter = 0;
        g_PageStart[0] = 0;
        first = 0;
        last = SECTION_SLOTS;
        g_PreviousPainterType = 0;
    } else {
        i16 page = header->currentPage;
        PageSlotRange(g_PageStart, page, SECTION_SLOTS, &first, &last);
        // A section continued from the previous page gets no heading.
        g_PreviousPainterType = first > 0 ? doc->section[first - 1]->type : 0;
        g_Layout.rewriteRow = g_Layout.pageFirstRow[page];
    }

    int y = pass ? ScaleForZoom(g_Layout.top, g_Layout.viewZoom) : g_Layout.top;
    i16 laidOut[SECTION_TYPES] = {0};
    for (i16 s = first; s < last; s++) {
        if (pass == 0 && g_Layout.full)
            break;
        CheckBusyCursor(&g_Layout.busy);
        i16 type = doc->section[s]->type;
        if (type < SECTION_NAME || type > SECTION_FREEFORM_3)
            continue;
        if (pass == 0 && header->newPage[type] && !g_Layout.newPageSeen[type]) {
            g_Layout.forceBreak = 1;
            g_Layout.newPageSeen[type] = 1;
        }
        y = LayOutSlot(doc, s, last, laidOut, y);
    }
    doc->pageWidth = (i16)pageWidth;
    doc->pageHeight = (i16)pageHeight;

    // The closing row: one more band as high as the last row.
    int rows = g_RowCount;
    if (pass == 0) {
        int height = rows >= 2 ? FullScaleY[rows - 1] - FullScaleY[rows - 2] : 0;
        RecordResumeRegion(doc, FullScaleY[rows - 1] + height, g_Layout.bottomLimit, SECTION_FREE, 0, 1);
    } else {
        RewriteZoomedClosingRow(ResumeRows(header), y);
    }
    g_KeptRowCount = g_RowCount;

    if (pass == 0)
        EndPagination(&header->pageCount, &header->currentPage, g_PageStart, SECTION_SLOTS);
}

void RenderResume(ResumeDocument* doc, i16 mode)
{
    // On the screen the page is drawn into the document's view window.
    if (!doc || !doc->header || Rendering || (!g_PrintingFlag && !doc->view))
        return;
    Rendering = 1;
    ResumeHeader* header = doc->header;
    g_Layout.measure = mode == RENDER_MEASURE;
    g_Layout.find = mode == RENDER_MEASURE || mode == RENDER_MARKED;
    BeginBusyCursor(&g_Layout.busy);

    i16 savedZoom = header->zoomMode;
    i16 savedWidth = doc->pageWidth, savedHeight = doc->pageHeight;
    if (g_Layout.find) {
        header->zoomMode = ZOOM_FULL_PAGE;
        SetPageSizeForZoom(doc, ZOOM_FULL_PAGE);
    }
    memset(g_Layout.newPageSeen, 0, sizeof g_Layout.newPageSeen);
    int width = doc->pageWidth, height = doc->pageHeight;
    // A call that only draws keeps the rows of the pagination it draws from.
    if (PassesWanted != DRAW_ONLY) {
        memset(header->regionY, 0, sizeof header->regionY);
        memset(header->regionType, 0, sizeof header->regionType);
        memset(header->regionEntry, 0, sizeof header->regionEntry);
        memset(header->regionPage, 0, sizeof header->regionPage);
    }

    HDC previousOutput = g_OutputDC;
    HDC windowDC = 0;
    if (!g_PrintingFlag) {
        if (g_ViewFitHook)
            g_ViewFitHook(doc);
        windowDC = GetDC(doc->view);
        g_OutputDC = windowDC;
        g_Layout.viewZoom = header->zoomMode;
        header->zoomMode = ZOOM_FULL_PAGE;
        SetPageSizeForZoom(doc, ZOOM_FULL_PAGE);
        ComputeLimits(header);
        g_Layout.scrollX = header->scrollX;
        g_Layout.scrollY = header->scrollY;
        CreateScreenFonts(doc);
        PaintPageFrame(doc->view, width, height);
    } else {
        g_Layout.viewZoom = ZOOM_FULL_PAGE;
        SetGlobalPageSize(GetDeviceCaps(g_OutputDC, LOGPIXELSX), GetDeviceCaps(g_OutputDC, LOGPIXELSY));
        ComputeLimits(header);
        g_Layout.scrollX = 0;
        g_Layout.scrollY = 0;
        CreatePrinterFonts(doc);
    }
    PrepareDcOutput();

    if (PassesWanted != DRAW_ONLY)
        StartRegionRows(ResumeRows(header), SECTION_FREE, SECTION_SLOTS);
    SelectElementFont(FONT_NAME);

    if (PassesWanted != DRAW_ONLY)
        RunPass(doc, 0, width, height);
    if (PassesWanted != PAGINATE_ONLY)
        RunPass(doc, 1, width, height);

    ReleaseElementFonts();
    g_OutputDC = previousOutput;
    if (!g_PrintingFlag) {
        header->zoomMode = g_Layout.viewZoom;
        ReleaseDC(doc->view, windowDC);
    }
    if (g_Layout.find) {
        header->zoomMode = savedZoom;
        doc->pageWidth = savedWidth;
        doc->pageHeight = savedHeight;
    }
    EndBusyCursor(&g_Layout.busy);
    Rendering = 0;
}

// ---- one pagination, many pages drawn (printing) ----

void PaginateResume(ResumeDocument* doc)
{
    PassesWanted = PAGINATE_ONLY;
    RenderResume(doc, RENDER_DRAW);
    PassesWanted = BOTH_PASSES;
}

void DrawPaginatedPage(ResumeDocument* doc)
{
    if (!doc || !doc->header)
        return;
    i16 page = doc->header->currentPage;
    if (page < 0 || page >= doc->header->pageCount || page >= MAX_RESUME_PAGES)
        return;
    PassesWanted = DRAW_ONLY;
    RenderResume(doc, RENDER_DRAW);
    PassesWanted = BOTH_PASSES;
}

// ---- regions and section entries (see layout.h for the mapping) ----

static i16 FirstSlotOfType(ResumeDocument* doc, i16 type)
{
    for (i16 s = 0; s < SECTION_SLOTS; s++)
        if (doc->section[s]->type == type)
            return s;
    return -1;
}

static int IsListType(i16 type)
{
    return type >= SECTION_EDUCATION && type <= SECTION_FREEFORM_3;
}

i16 SlotForRegionEntry(ResumeDocument* doc, i16 type, i16 entry)
{
    if (type < SECTION_NAME || type > SECTION_FREEFORM_3 || entry < 0)
        return -1;
    i16 first = FirstSlotOfType(doc, type);
    if (first < 0 || !IsListType(type) || entry <= 1)
        return first;
    i16 n = 1;
    for (i16 s = (i16)(first + 1); s < SECTION_SLOTS; s++) {
        if (doc->section[s]->type != type || !IsMarkedToUse(doc->section[s]))
            continue;
        if (++n == entry)
            return s;
    }
    return -1;
}

i16 RegionEntryForSlot(ResumeDocument* doc, i16 slot)
{
    if (slot < 0 || slot >= SECTION_SLOTS)
        return -1;
    i16 type = doc->section[slot]->type;
    if (type < SECTION_NAME || type > SECTION_FREEFORM_3)
        return -1;
    i16 first = FirstSlotOfType(doc, type);
    if (slot == first || !IsListType(type))
        return 1;
    if (!IsMarkedToUse(doc->section[slot]))
        return -1;
    i16 n = 1;
    for (i16 s = (i16)(first + 1); s <= slot; s++)
        if (doc->section[s]->type == type && IsMarkedToUse(doc->section[s]))
            n++;
    return n;
}

// Name and job target sections are not grouped: the k-th slot of the type
// has the k-th row of the type.
static i16 OrdinalOfSlot(ResumeDocument* doc, i16 slot)
{
    i16 n = 0;
    for (i16 s = 0; s <= slot; s++)
        if (doc->section[s]->type == doc->section[slot]->type)
            n++;
    return n;
}

i16 SlotForRegion(ResumeDocument* doc, i16 region)
{
    int row = region + 1;
    if (region < 0 || row >= g_KeptRowCount)
        return -1;
    ResumeHeader* header = doc->header;
    i16 type = header->regionType[row];
    if (IsListType(type))
        return SlotForRegionEntry(doc, type, header->regionEntry[row]);
    if (type != SECTION_NAME && type != SECTION_JOB_TARGET)
        return -1;
    i16 ordinal = 0;
    for (int r = 1; r <= row; r++)
        if (header->regionType[r] == type)
            ordinal++;
    for (i16 s = 0; s < SECTION_SLOTS; s++)
        if (doc->section[s]->type == type && --ordinal == 0)
            return s;
    return -1;
}

i16 RegionForSlot(ResumeDocument* doc, i16 slot)
{
    i16 entry = RegionEntryForSlot(doc, slot);
    if (entry < 0)
        return -1;
    ResumeHeader* header = doc->header;
    i16 type = doc->section[slot]->type;
    i16 ordinal = IsListType(type) ? 0 : OrdinalOfSlot(doc, slot);
    for (int r = 1; r < g_KeptRowCount; r++) {
        if (header->regionType[r] != type)
            continue;
        if (IsListType(type) ? header->regionEntry[r] == entry : --ordinal == 0)
            return (i16)(r - 1);
    }
    return -1;
}
