#include "page_scroll.h"

int PageViewHeight(HWND view)
{
    RECT outer;
    GetWindowRect(view, &outer);
    return outer.bottom - outer.top - VIEW_MARGIN;
}

int PageViewWidth(HWND view)
{
    RECT outer;
    GetWindowRect(view, &outer);
    return outer.right - outer.left - VIEW_MARGIN;
}

int PageScrollPosition(int pageHeight, int currentPage, int scrollY)
{
    int position = pageHeight * currentPage + scrollY;
    return position < 1 ? 1 : position;
}

void UpdateScrollBars(DocumentSlot* slot, i16 pageCount, i16 currentPage, i16* scrollX, i16* scrollY)
{
    if (!slot || !slot->view || g_DocumentTable.active < 0)
        return;
    HWND view = slot->view;
    int H = slot->pageHeight, W = slot->pageWidth, N = pageCount;
    int v = PageViewHeight(view), w = PageViewWidth(view);
    if (*scrollX > W - w)
        *scrollX = (i16)(W - w);
    if (w > W) {
        if (slot->horizontalBarShown) {
            ShowScrollBar(view, SB_HORZ, FALSE);
            slot->horizontalBarShown = 0;
        }
        *scrollX = (i16)-((w - W) / 2);
    } else if (!slot->horizontalBarShown) {
        ShowScrollBar(view, SB_HORZ, TRUE);
        slot->horizontalBarShown = 1;
        *scrollX = 0;
    }
    if (*scrollY > H - v)
        *scrollY = (i16)(H - v);
    if (v > H) {
        slot->verticalScrolling = 0;
        *scrollY = (i16)-((v - H) / 2);
    } else if (!slot->verticalScrolling) {
        slot->verticalScrolling = 1;
        *scrollY = 0;
    }
    SetScrollRange(view, SB_VERT, 0, H * N - v, FALSE);
    SetScrollRange(view, SB_HORZ, 0, W - w, FALSE);
    SetScrollPos(view, SB_VERT, PageScrollPosition(H, currentPage, *scrollY), TRUE);
}
