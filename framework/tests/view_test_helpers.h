// Helpers the view and toolbar tests of both editors share: a region table
// laid into a document's header, a window's pixel, and the mouse of a
// toolbar strip.
#pragma once
#include <windows.h>
#include <gtest/gtest.h>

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

// Tab and Shift+Tab in `view` over a two-page table whose region 5 is the
// band before page 2's first row: Tab walks 0 to 8 past that band, then to
// no selection and round again; Shift+Tab walks back. `h` is the
// view's document header.
template <class Header>
void ExpectTabWalksBothPages(HWND view, Header* h)
{
    const int forward[] = {0, 1, 2, 3, 4, 6, 7, 8, -1, 0};
    for (int expected : forward) {
        SendMessageA(view, WM_KEYDOWN, VK_TAB, 0);
        EXPECT_EQ(expected, h->selectedRegion) << "Tab";
    }
    h->selectedRegion = -1;
    SendMessageA(view, WM_KEYDOWN, VK_SHIFT, 0);
    const int backward[] = {8, 7, 6, 4, 3, 2, 1, 0, -1};
    for (int expected : backward) {
        SendMessageA(view, WM_KEYDOWN, VK_TAB, 0);
        EXPECT_EQ(expected, h->selectedRegion) << "Shift+Tab";
    }
    SendMessageA(view, WM_KEYUP, VK_SHIFT, 0);
    SendMessageA(view, WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(0, h->selectedRegion) << "Tab after Shift is let go";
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
