// Scroll-bar upkeep of a page view: a document's pages stand one below the
// other, each of the slot's page size at the view's zoom, and the view shows
// the current page scrolled by an offset within it.
#pragma once
#include "document_table.h"

#define VIEW_MARGIN 164     // outer size less this is the height and width paged by
#define PAGE_GUTTER 50      // the page's corner in the view before scrolling
#define LINE_STEP 8         // pixels of a line scroll

#pragma pack(push, 1)
// The words both editors' headers begin with, at the same offsets.
struct PageHeaderWords {
    i16 kind;
    i16 word1, word2, word3;
    i16 pageCount;
    i16 currentPage;
    i16 scrollX;
    i16 scrollY;
    i16 word8, word9;
    i16 zoomMode;
    i16 leftMargin, rightMargin, topMargin, bottomMargin;
};
#pragma pack(pop)
static_assert(sizeof(PageHeaderWords) == 30, "PageHeaderWords size");

inline PageHeaderWords* PageWords(DocumentSlot* slot)
{
    return (PageHeaderWords*)slot->header;
}

// The height and width a view pages by.
int PageViewHeight(HWND view);
int PageViewWidth(HWND view);

// The vertical bar's position: page height x current page + offset, at least 1.
int PageScrollPosition(int pageHeight, int currentPage, int scrollY);

// Fits the offsets, ranges and bars of the slot's view to its window for a
// document of `pageCount` pages shown at `currentPage`: a page narrower or
// lower than the window is centred (negative offset) and loses its horizontal
// bar. Does nothing when no document is active or the slot has no view.
void UpdateScrollBars(DocumentSlot* slot, i16 pageCount, i16 currentPage, i16* scrollX, i16* scrollY);

// Apply a scroll request (an SB_ code of the scroll-bar messages) to the
// slot's view: 1 when the view may have moved, 0 when it stood at the end
// already. Vertical scrolling runs across page boundaries; the thumb
// position is a position within the current page.
i16 ScrollPageVertical(DocumentSlot* slot, int code, int position);
i16 ScrollPageHorizontal(DocumentSlot* slot, int code, int position);
