// The region table of a page view: hit testing, the frame round the selected
// region and moving the selection, over the table's columns as each editor's
// header holds them.
#pragma once
#include "page_scroll.h"

#define REGION_TABLE_ROWS 600  // rows of a header's region table

// Columns of a region table (rows of a layout pass) and the selected region.
struct RegionColumns {
    const i16* y;
    const i16* type;
    const i16* page;  // 1-based page of the row
    i16* selected;    // -1 = none
    int rows;         // rows of the last layout, within the table
};

enum { REGION_TOP_CARRIED = 1, REGION_TOP_AS_IS = 0 };

// The region of the current page under a view point, or -1. With
// REGION_TOP_CARRIED a region whose upper row lies on an earlier page starts
// at the page's top; with REGION_TOP_AS_IS it cannot be hit.
int HitTestRegionRows(const PageHeaderWords* h, const RegionColumns& r, int x, int y, int topRule);

// The bottom y of a whole section when the selected region is a section's
// heading, else -1.
int RegionSectionBottom(const RegionColumns& r);

// Draws (show 1, green) or erases (show 0, white) the one-pixel frame round
// the selected region when it lies on the current page; 1 when it drew.
int DrawRegionFrame(DocumentSlot* slot, const RegionColumns& r, i16 show);

// Tab moves the selection to the next region (over the band before a page
// start), Shift+Tab to the previous one; past either end it goes. `frame`
// erases and draws the selection frame.
void MoveRegionSelection(DocumentSlot* slot, const RegionColumns& r, int backward,
                         void (*frame)(DocumentSlot* slot, i16 show));
