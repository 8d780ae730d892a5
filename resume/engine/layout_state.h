// State of one RenderResume call, shared by the passes (layout.cpp) and the
// screen and printer output (layout_dc_output.cpp). One set for the program:
// the renderer is not re-entered.
#pragma once
#include "layout.h"
#include "layout_output.h"
#include "busy_cursor.h"
#include "text_measure.h"

struct LayoutState {
    i16 measure;        // mode 1: nothing is drawn, the mark position is recorded
    i16 find;           // modes 1 and 2: lines go through DrawMarkedText
    i16 pass;           // 0 pagination, 1 drawing
    i16 viewZoom;       // ZoomMode the drawing is scaled for
    int scrollX, scrollY;
    int left, right, top, bottomLimit;
    HFONT font[FONT_ELEMENTS];         // kept across calls (layout_dc_output.cpp)
    HFONT zoomedFont[FONT_ELEMENTS];
    TextWidthTable* widthTable[FONT_ELEMENTS];  // advances of font[] on the output DC
    int lineHeight[FONT_ELEMENTS];
    i16 fontCount;       // fonts of the program laid out (seven, two for a letter)
    i16 fallbackFont;    // selected for an element outside them
    i16 currentFont;
    HFONT selectedFont;  // the font in the output DC now; 0 while the DC has its own
    HFONT previousFont;  // the DC's own font, put back at the end of the call
    i16 pageCounter;     // 1-based page being filled in pass 0
    i16 entryCounter;    // entry number of the next row
    i16 rewriteRow;      // next row whose y pass 1 rewrites at a zoom other than Full Page
    i16 forceBreak;      // a New Page flag asks the next recorded block to start a page
    i16 newPageSeen[SECTION_TYPES];
    i16 full;            // no page is left in the page-start table: later blocks are left out
    i16 endSlot;         // the first slot left out of the layout (150 when none)
    i16 pageFirstRow[PAGE_START_ENTRIES];  // first row after each page's page-start row
    i16 markRows;        // row count when pass 0 recorded the mark, -1 when it has none
    BusyCursor busy;     // the wait cursor of a long layout
};

extern LayoutState g_Layout;
extern LayoutOutput g_ScreenOutput;

// A value scaled for the view zoom.
inline int ScaleForZoom(int value, i16 zoom)
{
    switch (zoom) {
    case ZOOM_75: return value * 3 / 4;
    case ZOOM_50: return value * 2 / 4;
    case ZOOM_25: return value / 4;
    }
    return value;
}

// A y as a region row holds it (clamped to the i16 range).
i16 RegionRowY(int y);

// The region table of the document laid out, the full-scale y of its rows
// written in pass 0 and the count of rows written. Both layouts and both
// exports keep their rows through these (layout.cpp).
struct RegionTable {
    i16* y;
    i16* type;
    i16* entry;
    i16* page;
    int* fullY;
    i16* rowCount;
};
void WriteRegionRow(const RegionTable& t, int row, int y, int fullY, i16 type, i16 entry, i16 page);
// Row 0, a band of `bandType` at the page top, and nothing left out yet
// (`endSlot` the slot count): the rows a layout starts from.
void StartRegionRows(const RegionTable& t, i16 bandType, i16 endSlot);
// Pass 1: the blocks of the current page come in the order pass 0 recorded
// them; at a zoom their rows get the zoomed bottoms. Returns y.
int RewriteZoomedRow(const RegionTable& t, int y);
// Pass 0 of a letter: the closing row, one more band as high as the last
// row; none after a row that added no height or when the table is full.
void AppendClosingRow(const RegionTable& t, i16 bandType, i16 entry, i16 page);
// Pass 1 on the last page at a zoom: the closing row below `y`, as high as
// the row above it.
void RewriteZoomedClosingRow(const RegionTable& t, int y);
// Stops pass 0 at the block of `slot`: it and every later one stay out of
// the layout. Returns y.
int LeaveOutOfLayout(i16 slot, int y);
// Slots [first, last) of `page` (0-based) by the page starts, within the
// page-start table and the `slotCount` slots.
void PageSlotRange(const i16* pageStart, int page, i16 slotCount, i16* first, i16* last);
// The page count pass 0 found, the current page kept within it, and the
// page start after the last page.
void EndPagination(i16* pageCount, i16* currentPage, i16* pageStart, i16 slotCount);
// Margins (hundredths of an inch) as the limits of g_Layout on the page.
void ComputeLayoutLimits(int leftMargin, int rightMargin, int topMargin, int bottomMargin);

// Screen and printer output (layout_dc_output.cpp).
void PrepareDcOutput();
// Puts the DC's own font back; the element fonts stay for the next call.
void ReleaseElementFonts();
void PaintPageFrame(HWND view, int width, int height);
