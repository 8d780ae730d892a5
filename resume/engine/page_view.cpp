// The page view window (class BRCHILD): painting, hit testing and the
// selection frame, clicks and keys, scrolling across pages, activation and
// closing with the save question.
#include "page_view.h"
#include "view_shell.h"
#include "resume_document.h"
#include "layout.h"
#include "frame.h"
#include "toolbar.h"
#include "section_dialogs.h"
#include "resource_ids.h"
#include "clipboard_sections.h"

i16 ExpressState = 5;
HWND g_PreviousView;

static_assert(REGION_ROWS == REGION_TABLE_ROWS, "region table rows");
static_assert(offsetof(ResumeHeader, pageCount) == offsetof(PageHeaderWords, pageCount), "shared header");
static_assert(offsetof(ResumeHeader, currentPage) == offsetof(PageHeaderWords, currentPage), "shared header");
static_assert(offsetof(ResumeHeader, scrollX) == offsetof(PageHeaderWords, scrollX), "shared header");
static_assert(offsetof(ResumeHeader, scrollY) == offsetof(PageHeaderWords, scrollY), "shared header");
static_assert(offsetof(ResumeHeader, zoomMode) == offsetof(PageHeaderWords, zoomMode), "shared header");

static RegionColumns Regions(ResumeDocument* doc)
{
    ResumeHeader* h = doc->header;
    RegionColumns r = {h->regionY, h->regionType, h->regionPage, &h->selectedRegion, g_KeptRowCount};
    return r;
}

// ---- hit testing and the selection frame ----

int HitTestRegion(int x, int y)
{
    ResumeDocument* doc = ActiveResumeDocument();
    if (!doc || !doc->header)
        return -1;
    return HitTestRegionRows(PageWords((DocumentSlot*)doc), Regions(doc), x, y, REGION_TOP_CARRIED);
}

int SelectedSectionBottom(ResumeDocument* doc)
{
    return RegionSectionBottom(Regions(doc));
}

void DrawSelectionFrame(ResumeDocument* doc, i16 show)
{
    if (doc && doc->header && DrawRegionFrame((DocumentSlot*)doc, Regions(doc), show))
        UpdateMenuState();
}

static void SelectionFrame(DocumentSlot* slot, i16 show)
{
    DrawSelectionFrame((ResumeDocument*)slot, show);
}

void MoveSelection(ResumeDocument* doc, int backward)
{
    MoveRegionSelection((DocumentSlot*)doc, Regions(doc), backward, SelectionFrame);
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
    return ScrollPageVertical((DocumentSlot*)doc, code, position);
}

i16 ScrollHorizontal(ResumeDocument* doc, int code, int position)
{
    return ScrollPageHorizontal((DocumentSlot*)doc, code, position);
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

static i16 QuerySaveDocumentAt(int index) { return QuerySaveDocument(ResumeDocumentAt(index)); }
static void FreeDocumentAt(int index) { FreeDocumentMemory(ResumeDocumentAt(index)); }
static void UpdateResumeMenus() { UpdateMenuState(); }

static const ViewKind ResumeViewKind = {
    QuerySaveDocumentAt, FreeDocumentAt, UpdateResumeMenus, &SectionDialogOpen};

static LRESULT OnClose(HWND window)
{
    return CloseDocumentView(&ResumeViewKind, window);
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
