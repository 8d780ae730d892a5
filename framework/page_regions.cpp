/*
 * Treats two neighbouring table rows as one region: row i gives the top, row i + 1 the bottom,
 * type and page. Hit testing and frame drawing shift these y values by the same gutter and scroll
 * offset, and moving the selection changes the index that frame drawing reads. Table pages count
 * from 1 and the header's current page from 0, hence the + 1 in the comparisons.
 */
#include "page_regions.h"

static int Rows(const RegionColumns& r)
{
    return r.rows < 0 ? 0 : r.rows > REGION_TABLE_ROWS ? REGION_TABLE_ROWS : r.rows;
}

int HitTestRegionRows(const PageHeaderWords* h, const RegionColumns& r, int x, int y, int topRule)
{
    int n = Rows(r);
    POINT point = {x, y};
    for (int i = 0; i + 1 < n; i++) {
        if (r.page[i + 1] != h->currentPage + 1)
            continue;
        int top = r.y[i];
        // A top y greater than the bottom y means the upper row is on an earlier page; left as it
        // is, the band is empty and PtInRect never matches.
        if (topRule == REGION_TOP_CARRIED && r.y[i] > r.y[i + 1])
            top = 0;
        RECT band;
        band.left = -h->scrollX;
        band.right = 2000 - h->scrollX;
        band.top = top + PAGE_GUTTER - h->scrollY;
        band.bottom = r.y[i + 1] + PAGE_GUTTER - h->scrollY;
        if (PtInRect(&band, point))
            return i;
    }
    return -1;
}

int RegionSectionBottom(const RegionColumns& c)
{
    int n = Rows(c);
    int r = *c.selected + 1;
    // The checks below read up to row r + 2 once a type 0 row has been skipped.
    if (r < 0 || r + 2 >= REGION_TABLE_ROWS)
        return -1;
    int t = c.type[r];
    if (t == 0) {
        r = *c.selected + 2;
        t = c.type[r];
    }
    int p = c.page[r];
    // Only the first row of a run of type t passes, so a selection inside a section returns -1.
    if (r < 2 || c.type[r - 1] == t || c.type[r + 1] != t || c.type[r - 2] == t)
        return -1;
    int k = 0;
    while (k < n && c.type[k] != t)
        k++;
    int last = -1;
    while (k < n && c.type[k] == t && c.page[k] == p)
        last = k++;
    if (k >= n || last < 0)
        return c.y[r + 1];
    return c.y[last];
}

int DrawRegionFrame(DocumentSlot* slot, const RegionColumns& r, i16 show)
{
    if (!slot || !slot->header || !slot->view)
        return 0;
    PageHeaderWords* h = PageWords(slot);
    int s = *r.selected;
    if (s < 0 || s + 1 >= REGION_TABLE_ROWS)
        return 0;
    if (r.page[s + 1] != h->currentPage + 1 || r.type[s + 1] == 0)
        return 0;
    HDC dc = GetDC(slot->view);
    HPEN pen = CreatePen(PS_SOLID, 1, show ? RGB(0, 170, 0) : RGB(255, 255, 255));
    HGDIOBJ previous = SelectObject(dc, pen);
    int left = 55 - h->scrollX;
    int right = slot->pageWidth + 43 - h->scrollX;
    int top = r.y[s] + PAGE_GUTTER - h->scrollY;
    int sectionBottom = RegionSectionBottom(r);
    int bottom = (sectionBottom != -1 ? sectionBottom : r.y[s + 1] - 2) + PAGE_GUTTER - h->scrollY;
    MoveToEx(dc, left, top, NULL);
    LineTo(dc, right, top);
    LineTo(dc, right, bottom);
    LineTo(dc, left, bottom);
    LineTo(dc, left, top);
    SelectObject(dc, previous);
    DeleteObject(pen);
    ReleaseDC(slot->view, dc);
    return 1;
}

void MoveRegionSelection(DocumentSlot* slot, const RegionColumns& r, int backward,
                         void (*frame)(DocumentSlot* slot, i16 show))
{
    int n = Rows(r);
    int s = *r.selected;
    // Erase before the index changes, since the frame is located through *selected.
    frame(slot, 0);
    if (!backward) {
        // The last selectable region is n - 3. A region crossing a page break is skipped: with row
        // 4 on page 1 and row 5 on page 2, selection 3 moves to 5, and backward from 5 to 3.
        if (s < n - 3)
            s += (s >= 0 && r.page[s] != r.page[s + 2]) ? 2 : 1;
        else
            s = -1;
    } else if (s == -1) {
        s = n - 3;
    } else if (s > 0) {
        s -= (s > 1 && r.page[s] != r.page[s - 1]) ? 2 : 1;
    } else {
        s = -1;
    }
    *r.selected = (i16)s;
    frame(slot, 1);
}
