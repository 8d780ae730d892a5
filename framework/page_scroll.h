// Scroll-bar upkeep of a page view: a document's pages stand one below the
// other, each of the slot's page size at the view's zoom, and the view shows
// the current page scrolled by an offset within it.
#pragma once
#include "document_table.h"

#define VIEW_MARGIN 164     // outer size less this is the height and width paged by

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
