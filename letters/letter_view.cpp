// The letter view window (class BRCHILD): painting, hit testing and the
// selection frame, clicks and keys, scrolling across pages, activation and
// closing with the save question.
#include <stddef.h>
#include "letter_app.h"
#include "letter_document.h"
#include "letter_layout.h"
#include "letter_ids.h"
#include "frame_shell.h"
#include "view_shell.h"
#include "page_regions.h"
#include "view_keys.h"
#include "toolbar_strip.h"
#include "search_state.h"

HWND g_LetterPreviousView;

static_assert(REGION_ROWS == REGION_TABLE_ROWS, "region table rows");
static_assert(offsetof(LetterHeader, pageCount) == offsetof(PageHeaderWords, pageCount), "shared header");
static_assert(offsetof(LetterHeader, currentPage) == offsetof(PageHeaderWords, currentPage), "shared header");
static_assert(offsetof(LetterHeader, scrollX) == offsetof(PageHeaderWords, scrollX), "shared header");
static_assert(offsetof(LetterHeader, scrollY) == offsetof(PageHeaderWords, scrollY), "shared header");
static_assert(offsetof(LetterHeader, zoomMode) == offsetof(PageHeaderWords, zoomMode), "shared header");

static RegionColumns Regions(LetterDocument* doc)
{
    LetterHeader* h = doc->header;
    RegionColumns r = {h->regionY, h->regionType, h->regionPage, &h->selectedRegion, g_LetterKeptRowCount};
    return r;
}

static LetterDocument* ActiveLetter()
{
    LetterDocument* doc = ActiveLetterDocument();
    return doc && doc->header ? doc : 0;
}

// ---- hit testing and the selection frame ----

i16 HitTestLetterRegion(int x, int y)
{
    LetterDocument* doc = ActiveLetter();
    if (!doc)
        return -1;
    return (i16)HitTestRegionRows(PageWords((DocumentSlot*)doc), Regions(doc), x, y, REGION_TOP_AS_IS);
}

int SelectedLetterSectionBottom(LetterDocument* doc)
{
    return RegionSectionBottom(Regions(doc));
}

void DrawLetterSelectionFrame(LetterDocument* doc, i16 draw)
{
    if (doc && doc->header && DrawRegionFrame((DocumentSlot*)doc, Regions(doc), draw))
        UpdateLetterMenuState();
}

static void SelectionFrame(DocumentSlot* slot, i16 show)
{
    DrawLetterSelectionFrame((LetterDocument*)slot, show);
}

void MoveLetterSelection(LetterDocument* doc, int backward)
{
    MoveRegionSelection((DocumentSlot*)doc, Regions(doc), backward, SelectionFrame);
}

void OpenLetterRegion(LetterDocument* doc, int region)
{
    int row = region + 1;
    if (row < 0 || row >= REGION_ROWS)
        return;
    int t = doc->header->regionType[row];
    if (t >= LETTER_SENDER && t <= LETTER_FREEFORM_3) {
        static const i16 HelpContext[14] = {0, 7, 4, 5, 12, 10, 9, 8, 11, 11, 10, 10, 11, 11};
        g_HelpContextId = HelpContext[t];
        OpenLetterSectionDialog(doc, (i16)t, doc->header->regionEntry[row]);
    }
    UpdateLetterMenuState();
}

// ---- scrolling and painting ----

void UpdateScrollBars(LetterDocument* doc)
{
    if (g_HighlightMode || !doc || !doc->header)
        return;
    LetterHeader* h = doc->header;
    UpdateScrollBars((DocumentSlot*)doc, h->pageCount, h->currentPage, &h->scrollX, &h->scrollY);
}

static void RenderWithFrame(LetterDocument* doc)
{
    RenderLetter(doc, 0);
    DrawLetterSelectionFrame(doc, 1);
}

void PaintLetterWindow(HWND window, HDC)
{
    if (g_MdiClient && GetParent(g_MdiClient) == window) {
        if (g_ToolbarShown) {
            RECT client;
            GetClientRect(window, &client);
            MoveWindow(g_MdiClient, 0, 30, client.right, client.bottom - 30, TRUE);
            PaintLetterToolbar(NULL);
        }
        return;
    }
    int index = DocumentIndexFromWindow(window);
    if (index < 0 || !LetterDocumentAt(index)->header)
        return;
    LetterDocument* doc = LetterDocumentAt(index);
    LetterDocument* active = ActiveLetter();
    if (doc != active) {
        RenderLetter(doc, 0);
        if (!active)
            return;
        // Clicks and keys read the layout state of the letter laid out last:
        // make it the active letter's again.
    }
    RenderLetter(active, g_HighlightMode);
    if (!g_HighlightMode)
        DrawLetterSelectionFrame(active, 1);
}

// ---- messages ----

static i16 QuerySaveLetterAt(int index) { return QuerySaveLetter(LetterDocumentAt(index)); }
static void FreeLetterAt(int index) { FreeLetterMemory(LetterDocumentAt(index)); }
static void UpdateLetterMenus() { UpdateLetterMenuState(); }

static const ViewKind LetterViewKind = {
    QuerySaveLetterAt, FreeLetterAt, UpdateLetterMenus, &LetterDialogOpen};

static LRESULT OnClose(HWND window)
{
    return CloseDocumentView(&LetterViewKind, window);
}

// The end of the session: the letter is freed only once its question is
// accepted; a refusal keeps it and answers FALSE.
static LRESULT OnQueryEndSession(HWND window, WPARAM wParam, LPARAM lParam)
{
    int index = DocumentIndexFromWindow(window);
    if (index < 0)
        return DefMDIChildProcA(window, WM_QUERYENDSESSION, wParam, lParam);
    if (LetterDialogOpen)
        return FALSE;
    LetterDocument* doc = LetterDocumentAt(index);
    if (!QuerySaveLetter(doc)) {
        UpdateLetterMenuState();
        return FALSE;
    }
    FreeLetterMemory(doc);
    g_DocumentTable.count--;
    if (g_DocumentTable.active == index)
        g_DocumentTable.active = -1;
    UpdateLetterMenuState();
    return DefMDIChildProcA(window, WM_QUERYENDSESSION, wParam, lParam);
}

// Both windows of a switch receive the message: the one activated takes the
// active letter, the one left gives up its selection.
static void OnActivate(HWND window, WPARAM deactivated, LPARAM activated)
{
    int index = DocumentIndexFromWindow(window);
    if (index < 0 || !LetterDocumentAt(index)->header)
        return;
    LetterDocument* doc = LetterDocumentAt(index);
    if ((HWND)activated == window) {
        LetterDocument* active = ActiveLetter();
        if (active)
            DrawLetterSelectionFrame(active, 0);
        g_DocumentTable.active = (i16)index;
        doc->header->selectedRegion = -1;
        g_LetterPreviousView = window;
        SetFocus(window);
        // Clicks and keys read the region rows of the last layout: make them this letter's.
        RenderLetter(doc, g_HighlightMode);
        UpdateLetterMenuState();
    } else if ((HWND)deactivated == window) {
        DrawLetterSelectionFrame(doc, 0);
        doc->header->selectedRegion = -1;
        if (g_DocumentTable.active >= 0)
            UpdateLetterMenuState();
    }
}

static void FrameCommand(int command)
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
    if (NoteModifierKey(key, 1))
        return;
    ReadModifierKeys();
    LetterDocument* doc = ActiveLetter();
    if (!doc)
        return;
    int moved = 0;
    switch (key) {
    case VK_BACK:
        if (g_AltDown)
            FrameCommand(CMD_UNDO);
        return;
    case VK_TAB:
        MoveLetterSelection(doc, g_ShiftDown);
        return;
    case VK_RETURN:
        if (doc->header->selectedRegion >= 0 && !LetterDialogOpen)
            OpenLetterRegion(doc, doc->header->selectedRegion);
        return;
    case VK_PRIOR:
    case VK_NEXT:
        moved = ScrollPageVertical((DocumentSlot*)doc, key == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN, 0);
        break;
    case VK_HOME:
    case VK_END:
        moved = ScrollPageVertical((DocumentSlot*)doc, key == VK_HOME ? SB_TOP : SB_BOTTOM, 0);
        moved |= ScrollPageHorizontal((DocumentSlot*)doc, key == VK_HOME ? SB_LEFT : SB_RIGHT, 0);
        break;
    case VK_UP:
    case VK_DOWN:
        moved = ScrollPageVertical((DocumentSlot*)doc, key == VK_UP ? SB_LINEUP : SB_LINEDOWN, 0);
        break;
    case VK_LEFT:
    case VK_RIGHT:
        moved = ScrollPageHorizontal((DocumentSlot*)doc, key == VK_LEFT ? SB_LINELEFT : SB_LINERIGHT, 0);
        break;
    case VK_INSERT:
        if (g_ShiftDown)
            FrameCommand(CMD_PASTE);
        else if (g_ControlDown)
            FrameCommand(CMD_COPY);
        return;
    case VK_DELETE:
        if (g_ShiftDown)
            FrameCommand(CMD_CUT);
        return;
    }
    if (moved)
        RenderWithFrame(doc);
}

static void OnLeftButtonDown(HWND window, WPARAM keys, LPARAM lParam)
{
    int x = LOWORD(lParam), y = HIWORD(lParam);
    TrackLetterToolbarMouse(window, x, y, TRACK_DOWN, keys);
    LetterDocument* doc = ActiveLetter();
    if (!doc)
        return;
    int r = HitTestLetterRegion(x, y);
    if (PasteArmed) {
        SetCursor(LoadCursorA(NULL, IDC_ARROW));
        PasteArmed = 0;
        // A section dialog's buffer holds sections of the letter: no paste then.
        if (!LetterDialogOpen && window == doc->view)
            PasteLetterSection(doc, (i16)(r + 1));
        UpdateLetterMenuState();
        return;
    }
    if (LetterDialogOpen)
        return;
    if (r != doc->header->selectedRegion) {
        DrawLetterSelectionFrame(doc, 0);
        doc->header->selectedRegion = (i16)r;
        DrawLetterSelectionFrame(doc, 1);
        return;
    }
    OpenLetterRegion(doc, r);
}

static void OnMouseMove(HWND window, WPARAM keys, LPARAM lParam)
{
    int x = LOWORD(lParam), y = HIWORD(lParam);
    RECT client;
    GetClientRect(window, &client);
    POINT point = {x, y};
    if (PtInRect(&client, point))
        SetCursor(PasteArmed && g_LetterPasteCursor ? g_LetterPasteCursor : LoadCursorA(NULL, IDC_ARROW));
    TrackLetterToolbarMouse(window, x, y, TRACK_MOVE, keys);
}

static void OnScroll(int vertical, WPARAM wParam)
{
    LetterDocument* doc = ActiveLetter();
    if (!doc)
        return;
    int code = LOWORD(wParam), position = HIWORD(wParam);
    i16 moved = vertical ? ScrollPageVertical((DocumentSlot*)doc, code, position)
                         : ScrollPageHorizontal((DocumentSlot*)doc, code, position);
    if (moved && code != SB_THUMBTRACK && code != SB_ENDSCROLL)
        RenderWithFrame(doc);
}

LRESULT CALLBACK LetterViewWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        PaintLetterWindow(window, dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_CLOSE:
        return OnClose(window);
    case WM_QUERYENDSESSION:
        return OnQueryEndSession(window, wParam, lParam);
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
    case WM_VSCROLL:
    case WM_HSCROLL:
        OnScroll(message == WM_VSCROLL, wParam);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(window, wParam, lParam);
        return 0;
    case WM_LBUTTONDOWN:
        OnLeftButtonDown(window, wParam, lParam);
        return 0;
    case WM_LBUTTONUP:
        TrackLetterToolbarMouse(window, LOWORD(lParam), HIWORD(lParam), TRACK_UP, wParam);
        break;
    case WM_DESTROY:
    case WM_COMMAND:
    case WM_QUERYNEWPALETTE:
    case WM_PALETTECHANGED:
        return 0;
    }
    return DefMDIChildProcA(window, message, wParam, lParam);
}
