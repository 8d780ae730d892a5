// The page view window (class BRCHILD): painting, hit testing and the
// selection frame, clicks and keys, scrolling across pages, activation and
// closing with the save question.
#include "page_view.h"
#include "resume_document.h"
#include "layout.h"
#include "frame.h"
#include "toolbar.h"
#include "section_dialogs.h"
#include "resource_ids.h"
#include "clipboard_sections.h"

i16 ExpressState = 5;
HWND g_PreviousView;
i16 g_ShiftDown, g_ControlDown, g_AltDown;

static int ViewHeight(ResumeDocument* doc)
{
    return PageViewHeight(doc->view);
}

static int ViewWidth(ResumeDocument* doc)
{
    return PageViewWidth(doc->view);
}

static int RowCount()
{
    int n = g_KeptRowCount;
    return n < 0 ? 0 : n > REGION_ROWS ? REGION_ROWS : n;
}

// ---- hit testing and the selection frame ----

int HitTestRegion(int x, int y)
{
    ResumeDocument* doc = ActiveResumeDocument();
    if (!doc || !doc->header)
        return -1;
    ResumeHeader* h = doc->header;
    int n = RowCount();
    POINT point = {x, y};
    for (int i = 0; i + 1 < n; i++) {
        if (h->regionPage[i + 1] != h->currentPage + 1)
            continue;
        RECT band;
        band.left = -h->scrollX;
        band.right = 2000 - h->scrollX;
        band.top = (h->regionY[i] > h->regionY[i + 1] ? 0 : h->regionY[i]) + PAGE_GUTTER - h->scrollY;
        band.bottom = h->regionY[i + 1] + PAGE_GUTTER - h->scrollY;
        if (PtInRect(&band, point))
            return i;
    }
    return -1;
}

// The bottom of a whole section when the selection is a section's heading, else -1.
int SelectedSectionBottom(ResumeDocument* doc)
{
    ResumeHeader* h = doc->header;
    int n = RowCount();
    int r = h->selectedRegion + 1;
    if (r < 0 || r + 2 >= REGION_ROWS)
        return -1;
    int t = h->regionType[r];
    if (t == 0) {
        r = h->selectedRegion + 2;
        t = h->regionType[r];
    }
    int p = h->regionPage[r];
    if (r < 2 || h->regionType[r - 1] == t || h->regionType[r + 1] != t || h->regionType[r - 2] == t)
        return -1;
    int k = 0;
    while (k < n && h->regionType[k] != t)
        k++;
    int last = -1;
    while (k < n && h->regionType[k] == t && h->regionPage[k] == p)
        last = k++;
    if (k >= n || last < 0)
        return h->regionY[r + 1];
    return h->regionY[last];
}

void DrawSelectionFrame(ResumeDocument* doc, i16 show)
{
    if (!doc || !doc->header || !doc->view)
        return;
    ResumeHeader* h = doc->header;
    int s = h->selectedRegion;
    if (s < 0 || s + 1 >= REGION_ROWS)
        return;
    if (h->regionPage[s + 1] != h->currentPage + 1 || h->regionType[s + 1] == 0)
        return;
    HDC dc = GetDC(doc->view);
    HPEN pen = CreatePen(PS_SOLID, 1, show ? RGB(0, 170, 0) : RGB(255, 255, 255));
    HGDIOBJ previous = SelectObject(dc, pen);
    int left = 55 - h->scrollX;
    int right = doc->pageWidth + 43 - h->scrollX;
    int top = h->regionY[s] + PAGE_GUTTER - h->scrollY;
    int sectionBottom = SelectedSectionBottom(doc);
    int bottom = (sectionBottom != -1 ? sectionBottom : h->regionY[s + 1] - 2) + PAGE_GUTTER - h->scrollY;
    MoveToEx(dc, left, top, NULL);
    LineTo(dc, right, top);
    LineTo(dc, right, bottom);
    LineTo(dc, left, bottom);
    LineTo(dc, left, top);
    SelectObject(dc, previous);
    DeleteObject(pen);
    ReleaseDC(doc->view, dc);
    UpdateMenuState();
}

// Tab moves to the next region (over the band before a page start), Shift+Tab
// to the previous one; past either end the selection goes.
void MoveSelection(ResumeDocument* doc, int backward)
{
    ResumeHeader* h = doc->header;
    int n = RowCount();
    int s = h->selectedRegion;
    DrawSelectionFrame(doc, 0);
    if (!backward) {
        if (s < n - 3)
            s += (s >= 0 && h->regionPage[s] != h->regionPage[s + 2]) ? 2 : 1;
        else
            s = -1;
    } else if (s == -1) {
        s = n - 3;
    } else if (s > 0) {
        s -= (s > 1 && h->regionPage[s] != h->regionPage[s - 1]) ? 2 : 1;
    } else {
        s = -1;
    }
    h->selectedRegion = (i16)s;
    DrawSelectionFrame(doc, 1);
}

// The second click on a region (or Enter) opens the dialog of its section.
void OpenSelectedRegion(ResumeDocument* doc, int region)
{
    ResumeHeader* h = doc->header;
    int row = region + 1;
    if (row < 0 || row >= REGION_ROWS)
        return;
    int t = h->regionType[row];
    int e = h->regionEntry[row];
    if (t >= 1 && t <= 13) {
        static const i16 HelpContext[14] = {0, 7, 8, 9, 10, 11, 12, 13, 14, 15, 11, 11, 14, 14};
        g_HelpContextId = HelpContext[t];
        OpenSectionDialog(doc, (i16)t, (i16)e);
    }
    UpdateMenuState();
}

// ---- scrolling ----

int VerticalScrollPosition(ResumeDocument* doc)
{
    return PageScrollPosition(doc->pageHeight, doc->header->currentPage, doc->header->scrollY);
}

i16 ScrollVertical(ResumeDocument* doc, int code, int position)
{
    if (!doc || !doc->header)
        return 0;
    ResumeHeader* h = doc->header;
    int H = doc->pageHeight, N = h->pageCount, v = ViewHeight(doc);
    int bar = GetScrollPos(doc->view, SB_VERT);
    int P = h->currentPage, Y = h->scrollY;
    switch (code) {
    case SB_THUMBPOSITION:
        SetScrollPos(doc->view, SB_VERT, position, TRUE);
        Y = position;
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
        if (bar == 1)
            return 0;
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
        return 1;
    }
    h->currentPage = (i16)(P < 0 ? 0 : P);
    h->scrollY = (i16)Y;
    SetScrollPos(doc->view, SB_VERT, VerticalScrollPosition(doc), TRUE);
    return 1;
}

i16 ScrollHorizontal(ResumeDocument* doc, int code, int position)
{
    if (!doc || !doc->header)
        return 0;
    ResumeHeader* h = doc->header;
    int W = doc->pageWidth, w = ViewWidth(doc);
    int bar = GetScrollPos(doc->view, SB_HORZ);
    int X = h->scrollX;
    switch (code) {
    case SB_THUMBPOSITION:
        bar = position;
        X = position;
        if (position == 0)
            bar = X = 0;
        else if (position >= W - w) {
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
    SetScrollPos(doc->view, SB_HORZ, bar, TRUE);
    return 1;
}

void UpdateScrollBars(ResumeDocument* doc)
{
    if (g_HighlightMode || !doc || !doc->header)
        return;
    ResumeHeader* h = doc->header;
    UpdateScrollBars((DocumentSlot*)doc, h->pageCount, h->currentPage, &h->scrollX, &h->scrollY);
}

// The layout fits the view before every screen layout.
static const int ViewFitHookSet = (g_ViewFitHook = UpdateScrollBars, 1);

// ---- painting ----

static void RenderWithFrame(ResumeDocument* doc)
{
    RenderResume(doc, 0);
    DrawSelectionFrame(doc, 1);
}

void PaintWindow(HWND window, HDC)
{
    if (g_MdiClient && GetParent(g_MdiClient) == window) {
        if (g_ToolbarShown) {
            RECT client;
            GetClientRect(window, &client);
            MoveWindow(g_MdiClient, 0, 30, client.right, client.bottom - 30, TRUE);
            PaintToolbar(NULL);
        }
        return;
    }
    if (ExpressState != 5 && ExpressState != 6)
        return;
    int index = DocumentIndexFromWindow(window);
    if (index < 0)
        return;
    ResumeDocument* doc = ResumeDocumentAt(index);
    if (!doc->header)
        return;
    ResumeDocument* active = ActiveResumeDocument();
    if (active && !active->header)
        active = 0;
    if (doc != active) {
        RenderResume(doc, 0);
        DrawSelectionFrame(doc, 0);
        if (!active)
            return;
        doc = active;
    }
    RenderResume(doc, g_HighlightMode);
    if (!g_HighlightMode)
        DrawSelectionFrame(doc, 1);
}

// ---- messages ----

// The document of the MDI client's active view, if there is one, becomes the
// active document.
static void ActivateViewOnTop()
{
    HWND view = g_MdiClient ? (HWND)SendMessageA(g_MdiClient, WM_MDIGETACTIVE, 0, 0) : NULL;
    int index = DocumentIndexFromWindow(view);
    if (index >= 0 && ResumeDocumentAt(index)->header)
        g_DocumentTable.active = (i16)index;
}

// The Shift, Control and Alt flags follow the views' own key messages, and the
// keyboard's state whenever that has changed since they last did: a release
// while another window has the focus, or while a menu or dialog takes the
// keys, never reaches a view.
struct ModifierKey {
    int key;
    i16* flag;
    SHORT seen;  // GetKeyState's answer when the flag was last set or read
};
static ModifierKey Modifiers[3] = {{VK_SHIFT, &g_ShiftDown, 0}, {VK_CONTROL, &g_ControlDown, 0},
                                   {VK_MENU, &g_AltDown, 0}};

// The key's own message: sets or clears its flag; 0 for another key.
static int NoteModifierKey(WPARAM key, i16 down)
{
    for (ModifierKey& m : Modifiers)
        if (m.key == (int)key) {
            *m.flag = down;
            m.seen = GetKeyState(m.key);
            return 1;
        }
    return 0;
}

static void ReadModifierKeys()
{
    for (ModifierKey& m : Modifiers) {
        SHORT now = GetKeyState(m.key);
        if (now != m.seen) {
            *m.flag = now < 0 ? 1 : 0;
            m.seen = now;
        }
    }
}

static LRESULT OnClose(HWND window)
{
    int index = DocumentIndexFromWindow(window);
    if (index < 0 || SectionDialogOpen)
        return 0;
    ResumeDocument* doc = ResumeDocumentAt(index);
    if (!QuerySaveDocument(doc)) {
        UpdateMenuState();
        return 0;
    }
    FreeDocumentMemory(doc);
    g_DocumentTable.count--;
    // Another document stays active when this one was not; when it was, the
    // MDI client activates the view left on top as this one goes.
    if (g_DocumentTable.active == index)
        g_DocumentTable.active = -1;
    DefMDIChildProcA(window, WM_CLOSE, 0, 0);
    if (g_DocumentTable.active < 0)
        ActivateViewOnTop();
    UpdateMenuState();
    return 1;
}

static void OnActivate(HWND window, WPARAM deactivated, LPARAM activated)
{
    int index = DocumentIndexFromWindow(window);
    if ((HWND)activated == window) {
        if (index < 0)
            return;
        ResumeDocument* doc = ResumeDocumentAt(index);
        ResumeDocument* active = ActiveResumeDocument();
        if (active && active->header)
            DrawSelectionFrame(active, 0);
        g_DocumentTable.active = (i16)index;
        if (doc->header)
            doc->header->selectedRegion = -1;
        g_PreviousView = window;
        SetFocus(window);
        // Clicks and keys read the region table and the row count of the last
        // layout: make it this document's.
        if (doc->header && (ExpressState == 5 || ExpressState == 6))
            RenderResume(doc, g_HighlightMode);
        UpdateMenuState();
    } else if ((HWND)deactivated == window) {
        // The window losing the activation gives up its selection too.
        if (index >= 0 && ResumeDocumentAt(index)->header) {
            ResumeDocument* doc = ResumeDocumentAt(index);
            DrawSelectionFrame(doc, 0);
            doc->header->selectedRegion = -1;
        }
        if (g_DocumentTable.active >= 0)
            UpdateMenuState();
    }
}

static void FrameCommandFromView(int command)
{
    SendMessageA(g_FrameWindow, WM_COMMAND, command, 0);
}

static void OnKeyDown(HWND window, WPARAM key)
{
    if (key == VK_F6 && GetAsyncKeyState(VK_CONTROL) < 0) {
        SendMessageA(window, WM_SYSCOMMAND, SC_NEXTWINDOW, 0);
        return;
    }
    if (GetKeyState(VK_F1) < 0)
        WinHelpA(window, g_HelpFilePath, HELP_CONTEXT, (DWORD)g_HelpContextId);
    ResumeDocument* doc = ActiveResumeDocument();
    if (doc && !doc->header)
        doc = 0;
    if (NoteModifierKey(key, 1))
        return;
    ReadModifierKeys();
    if (!doc)
        return;
    switch (key) {
    case VK_BACK:
        if (g_AltDown)
            FrameCommandFromView(CMD_UNDO);
        break;
    case VK_TAB:
        MoveSelection(doc, g_ShiftDown);
        break;
    case VK_RETURN:
        if (doc->header->selectedRegion >= 0 && !SectionDialogOpen)
            OpenSelectedRegion(doc, doc->header->selectedRegion);
        break;
    case VK_PRIOR:
    case VK_NEXT:
        if (ScrollVertical(doc, key == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN, 0))
            RenderWithFrame(doc);
        break;
    case VK_HOME:
    case VK_END: {
        int moved = ScrollVertical(doc, key == VK_HOME ? SB_TOP : SB_BOTTOM, 0);
        moved |= ScrollHorizontal(doc, key == VK_HOME ? SB_LEFT : SB_RIGHT, 0);
        if (moved)
            RenderWithFrame(doc);
        break;
    }
    case VK_UP:
    case VK_DOWN:
        if (ScrollVertical(doc, key == VK_UP ? SB_LINEUP : SB_LINEDOWN, 0))
            RenderWithFrame(doc);
        break;
    case VK_LEFT:
    case VK_RIGHT:
        if (ScrollHorizontal(doc, key == VK_LEFT ? SB_LINELEFT : SB_LINERIGHT, 0))
            RenderWithFrame(doc);
        break;
    case VK_INSERT:
        if (g_ShiftDown)
            FrameCommandFromView(CMD_PASTE);
        else if (g_ControlDown)
            FrameCommandFromView(CMD_COPY);
        break;
    case VK_DELETE:
        if (g_ShiftDown)
            FrameCommandFromView(CMD_CUT);
        break;
    }
}

static void OnLeftButtonDown(HWND window, WPARAM keys, LPARAM lParam)
{
    int x = LOWORD(lParam), y = HIWORD(lParam);
    TrackToolbarMouse(window, x, y, TRACK_DOWN, (u16)keys);
    ResumeDocument* doc = ActiveResumeDocument();
    if (!doc || !doc->header)
        return;
    int r = HitTestRegion(x, y);
    if (PasteArmed) {
        SetCursor(LoadCursorA(NULL, IDC_ARROW));
        PasteArmed = 0;
        // A section dialog's buffer holds slots of the document: no paste then.
        if (!SectionDialogOpen && window == doc->view)
            PasteSections(doc, (i16)(r + 1));
        UpdateMenuState();
        return;
    }
    if (SectionDialogOpen)
        return;
    if (r != doc->header->selectedRegion) {
        DrawSelectionFrame(doc, 0);
        doc->header->selectedRegion = (i16)r;
        DrawSelectionFrame(doc, 1);
        return;
    }
    OpenSelectedRegion(doc, r);
}

static void OnMouseMove(HWND window, WPARAM keys, LPARAM lParam)
{
    int x = LOWORD(lParam), y = HIWORD(lParam);
    RECT client;
    GetClientRect(window, &client);
    POINT point = {x, y};
    if (PtInRect(&client, point))
        SetCursor(PasteArmed && g_PasteCursor ? g_PasteCursor : LoadCursorA(NULL, IDC_ARROW));
    TrackToolbarMouse(window, x, y, TRACK_MOVE, (u16)keys);
}

LRESULT CALLBACK MDIWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        PaintWindow(window, dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_CLOSE:
        return OnClose(window);
    case WM_MDIACTIVATE:
        OnActivate(window, wParam, lParam);
        break;
    case WM_KEYDOWN:
        OnKeyDown(window, wParam);
        if (wParam == VK_SHIFT || wParam == VK_CONTROL || wParam == VK_MENU)
            break;
        return 0;
    case WM_KEYUP:
        NoteModifierKey(wParam, 0);
        break;
    case WM_VSCROLL: {
        ResumeDocument* doc = ActiveResumeDocument();
        int code = LOWORD(wParam);
        if (doc && ScrollVertical(doc, code, HIWORD(wParam)) && code != SB_THUMBTRACK && code != SB_ENDSCROLL)
            RenderWithFrame(doc);
        return 0;
    }
    case WM_HSCROLL: {
        ResumeDocument* doc = ActiveResumeDocument();
        int code = LOWORD(wParam);
        if (doc && ScrollHorizontal(doc, code, HIWORD(wParam)) && code != SB_THUMBTRACK && code != SB_ENDSCROLL)
            RenderWithFrame(doc);
        return 0;
    }
    case WM_MOUSEMOVE:
        OnMouseMove(window, wParam, lParam);
        return 0;
    case WM_LBUTTONDOWN:
        OnLeftButtonDown(window, wParam, lParam);
        return 0;
    case WM_LBUTTONUP:
        TrackToolbarMouse(window, LOWORD(lParam), HIWORD(lParam), TRACK_UP, (u16)wParam);
        return 0;
    case WM_DESTROY:
    case WM_QUERYNEWPALETTE:
    case WM_PALETTECHANGED:
        return 0;
    }
    return DefMDIChildProcA(window, message, wParam, lParam);
}
