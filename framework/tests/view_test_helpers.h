// Helpers the view and toolbar tests of both editors share: a region table
// laid into a document's header, a window's pixel, and the mouse of a
// toolbar strip.
#pragma once
#include <windows.h>

// One row of a region table as a layout leaves it.
struct RegionTableRow {
    short y, type, entry, page;
};

// Clears the header's region table, then fills its first rows with `rows`;
// the view shows page 1 unscrolled with no selection, of `pageCount` pages.
// Returns the row count, which the test keeps as the layout's row count.
template <class Header>
int LoadRegionRows(Header* h, int tableRows, const RegionTableRow* rows, int count, short pageCount)
{
    for (int r = 0; r < tableRows; r++)
        h->regionY[r] = h->regionType[r] = h->regionEntry[r] = h->regionPage[r] = 0;
    for (int r = 0; r < count; r++) {
        h->regionY[r] = rows[r].y;
        h->regionType[r] = rows[r].type;
        h->regionEntry[r] = rows[r].entry;
        h->regionPage[r] = rows[r].page;
    }
    h->pageCount = pageCount;
    h->currentPage = 0;
    h->scrollX = 0;
    h->scrollY = 0;
    h->selectedRegion = -1;
    return count;
}

inline COLORREF WindowPixel(HWND window, int x, int y)
{
    HDC dc = GetDC(window);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return c;
}

// The mouse over a toolbar strip: `strip` names its window, `buttonX` the
// left edges of its buttons 1 to n.
template <HWND* strip, const short* buttonX>
struct StripMouse {
    static void Down(int x, int y) { SendMessageA(*strip, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
    static void Drag(int x, int y) { SendMessageA(*strip, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y)); }
    static void Hover(int x, int y) { SendMessageA(*strip, WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }
    static void Up(int x, int y) { SendMessageA(*strip, WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
    // A click on button `button` (1-based).
    static void Press(int button)
    {
        int x = buttonX[button - 1] + 5;
        Down(x, 10);
        Up(x, 10);
    }
    static COLORREF Pixel(int x, int y) { return WindowPixel(*strip, x, y); }
};
