/*
 * Keeps a view's position as a page index plus an offset within that page, and maps the pair onto
 * one vertical bar spanning the whole document. UpdateScrollBars fits offsets and bar ranges to
 * the window; the two scroll functions then change the header's offsets and move the bar, relying
 * on those ranges. Both sides measure the view with the same width and height helpers, so their
 * end positions, page size less view size, agree.
 */
#include "page_scroll.h"

int PageViewHeight(HWND view)
{
    // The outer rectangle includes the scroll bars, so the result does not change when a bar is
    // shown or hidden.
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
    // With a height of 1056, page 2 and offset 100 give 2212. A centred first page has a negative
    // offset, which the minimum of 1 absorbs.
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
    // A view wider than the page gets half the spare width as a negative offset: view 1000 and
    // page 816 give -92. When the page becomes too wide again, the offset restarts at 0, because
    // the centring value no longer applies.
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
    // Only the flag changes here; the vertical bar itself stays, as it also serves to reach the
    // other pages.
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

i16 ScrollPageVertical(DocumentSlot* slot, int code, int position)
{
    if (!slot || !slot->header || !slot->view)
        return 0;
    PageHeaderWords* h = PageWords(slot);
    int H = slot->pageHeight, N = h->pageCount, v = PageViewHeight(slot->view);
    int bar = GetScrollPos(slot->view, SB_VERT);
    int P = h->currentPage, Y = h->scrollY;
    switch (code) {
    case SB_THUMBPOSITION:
        SetScrollPos(slot->view, SB_VERT, position, TRUE);
        Y = position;
        // The ends of the thumb's travel mean the ends of the document: 0 selects the first page,
        // and H - v or more the last.
        if (position == 0) {
            Y = 0;
            P = 0;
        } else if (position >= H - v) {
            Y = H - v;
            P = N - 1;
        }
        break;
    case SB_TOP:
        Y = 0;
        P = 0;
        break;
    case SB_BOTTOM:
        Y = H - v;
        P = N - 1;
        break;
    case SB_PAGEUP:
        // PageScrollPosition never gives less than 1, so 1 is how the bar reads at the document's
        // top.
        if (bar == 1)
            return 0;
        // With H 1056 and v 600 the lowest offset is 456. From there the first page up goes to
        // offset 0, and the next to offset 456 of the previous page. A page that fits the view is
        // passed in one step.
        if (Y - v > 0 && H - v > 0)
            Y -= v;
        else if (Y != 0 && H - v > 0)
            Y = 0;
        else if (P > 0) {
            P--;
            Y = H - v;
        } else
            Y = 0;
        break;
    case SB_PAGEDOWN:
        if (bar == H * N - v && P == N - 1)
            return 0;
        if (Y < H - v) {
            Y += v;
            if (Y > H - v)
                Y = H - v;
        } else if (P + 1 == N)
            Y = H - v;
        else {
            P++;
            Y = 0;
        }
        break;
    case SB_LINEUP:
        // Offsets up to 7 are too small for a full step without going negative, so they go to the
        // bottom of the previous page, if there is one.
        if (Y > 7)
            Y -= LINE_STEP;
        else if (P != 0) {
            P--;
            Y = H - v;
        }
        break;
    case SB_LINEDOWN:
        if (Y < H - v && H - v > 0)
            Y += LINE_STEP;
        else if (P + 1 < N) {
            P++;
            Y = 0;
        }
        break;
    default:
        // Other codes, such as SB_THUMBTRACK or SB_ENDSCROLL, change nothing but still return 1.
        return 1;
    }
    h->currentPage = (i16)(P < 0 ? 0 : P);
    h->scrollY = (i16)Y;
    SetScrollPos(slot->view, SB_VERT, PageScrollPosition(H, h->currentPage, h->scrollY), TRUE);
    return 1;
}

i16 ScrollPageHorizontal(DocumentSlot* slot, int code, int position)
{
    if (!slot || !slot->header || !slot->view)
        return 0;
    PageHeaderWords* h = PageWords(slot);
    int W = slot->pageWidth, w = PageViewWidth(slot->view);
    int bar = GetScrollPos(slot->view, SB_HORZ);
    int X = h->scrollX;
    switch (code) {
    case SB_THUMBPOSITION:
        bar = position;
        X = position;
        if (position == 0)
            bar = X = 0;
        else if (position >= W - w) {
            // SetScrollPos limits the bar to its range, so storing W leaves it at W - w, the value
            // the right-hand end checks compare with.
            bar = W;
            X = W - w;
        }
        break;
    case SB_LEFT:
        bar = X = 0;
        break;
    case SB_RIGHT:
        bar = W;
        X = W - w;
        break;
    case SB_PAGELEFT:
        if (bar == 0)
            return 0;
        X = X - w < 0 ? 0 : X - w;
        bar = bar - w < 0 ? 0 : bar - w;
        break;
    case SB_PAGERIGHT:
        if (bar == W - w)
            return 0;
        X = X + w < W - w ? X + w : W - w;
        bar = bar + w > W ? W : bar + w;
        break;
    case SB_LINELEFT:
        if (bar == 0)
            return 0;
        bar = bar < LINE_STEP ? 0 : bar - LINE_STEP;
        X = X > LINE_STEP ? X - LINE_STEP : 0;
        break;
    case SB_LINERIGHT:
        if (bar == W - w)
            return 0;
        bar = bar + LINE_STEP < W - w + 7 ? bar + LINE_STEP : W;
        X += LINE_STEP;
        break;
    default:
        return 1;
    }
    h->scrollX = (i16)X;
    SetScrollPos(slot->view, SB_HORZ, bar, TRUE);
    return 1;
}
