/*
 * Runs the window messages of document views over the shared document table, reaching each
 * editor's own documents through the ViewKind calls. The table's active index is the state that
 * ties the handlers together: activation sets it, closing clears it, and keys, clicks and
 * scrolling act on the document it names. Rendering also leaves behind the layout that hit tests
 * read, so painting ends with the active document. A document is freed only after its save
 * question is accepted, and is forgotten by the table before its window goes.
 */
#include "view_shell.h"
#include "frame_shell.h"
#include "view_keys.h"
#include "toolbar_strip.h"

DocumentSlot* ActiveViewDocument()
{
    // A negative index means that no document is active.
    if (g_DocumentTable.active < 0)
        return 0;
    DocumentSlot* doc = &g_DocumentTable.slot[g_DocumentTable.active];
    return doc->header ? doc : 0;
}

void ActivateViewOnTop()
{
    HWND view = g_MdiClient ? (HWND)SendMessageA(g_MdiClient, WM_MDIGETACTIVE, 0, 0) : NULL;
    int index = DocumentIndexFromWindow(view);
    // When the top window has no document with a header, the active index stays as it was.
    if (index >= 0 && g_DocumentTable.slot[index].header)
        g_DocumentTable.active = (i16)index;
}

// The document of a view with its header, or 0.
static DocumentSlot* ViewDocument(HWND window)
{
    int index = DocumentIndexFromWindow(window);
    if (index < 0 || !g_DocumentTable.slot[index].header)
        return 0;
    return &g_DocumentTable.slot[index];
}

// A document stops being counted open once its memory was freed; when it was
// the active one, none is.
static void ForgetDocument(int index)
{
    g_DocumentTable.count--;
    if (g_DocumentTable.active == index)
        g_DocumentTable.active = -1;
}

// The order matters: the question may still refuse, so it comes before the freeing, and the table
// forgets the document before the window is destroyed. Destroying it can activate another view,
// and OnActivate would otherwise erase a frame in the freed document.
LRESULT CloseDocumentView(const ViewKind* kind, HWND window)
{
    int index = DocumentIndexFromWindow(window);
    if (index < 0 || *kind->dialogOpen)
        return 0;
    if (!kind->querySave(index)) {
        kind->updateMenus();
        return 0;
    }
    kind->freeDocument(index);
    // Another document stays active when this one was not; when it was, the
    // MDI client activates the view left on top as this one goes.
    ForgetDocument(index);
    DefMDIChildProcA(window, WM_CLOSE, 0, 0);
    // Still negative when no WM_MDIACTIVATE chose a new document while the window went.
    if (g_DocumentTable.active < 0)
        ActivateViewOnTop();
    kind->updateMenus();
    return 1;
}

// The end of the session: the document is freed only once its question is
// accepted; a refusal keeps it and answers FALSE.
static LRESULT OnQueryEndSession(const ViewKind* kind, HWND window, WPARAM wParam, LPARAM lParam)
{
    int index = DocumentIndexFromWindow(window);
    if (index < 0)
        return DefMDIChildProcA(window, WM_QUERYENDSESSION, wParam, lParam);
    // FALSE tells Windows that the session may not end now; an open dialog still works on the
    // document.
    if (*kind->dialogOpen)
        return FALSE;
    if (!kind->querySave(index)) {
        kind->updateMenus();
        return FALSE;
    }
    kind->freeDocument(index);
    ForgetDocument(index);
    kind->updateMenus();
    return DefMDIChildProcA(window, WM_QUERYENDSESSION, wParam, lParam);
}

int HitTestViewRegion(const ViewKind* kind, int x, int y)
{
    DocumentSlot* doc = ActiveViewDocument();
    if (!doc)
        return -1;
    return HitTestRegionRows(PageWords(doc), kind->regions(doc), x, y, kind->regionTop);
}

void DrawViewSelectionFrame(const ViewKind* kind, DocumentSlot* doc, i16 show)
{
    if (doc && doc->header && DrawRegionFrame(doc, kind->regions(doc), show))
        kind->updateMenus();
}

static int ShowsPages(const ViewKind* kind)
{
    return !kind->showsPages || kind->showsPages();
}

static void RenderWithFrame(const ViewKind* kind, DocumentSlot* doc)
{
    // Mode 0 leaves the search mark out, which is the state in which PaintDocumentView shows the
    // selection frame too.
    kind->render(doc, 0);
    kind->selectionFrame(doc, 1);
}

void PaintDocumentView(const ViewKind* kind, HWND window)
{
    // The MDI client's parent is the frame, so this branch is the frame's own paint and draws no
    // document.
    if (g_MdiClient && GetParent(g_MdiClient) == window) {
        if (g_ToolbarShown) {
            RECT client;
            GetClientRect(window, &client);
            // The strip keeps the top 30 pixels: a client area 400 high leaves 370 for the MDI
            // client.
            MoveWindow(g_MdiClient, 0, 30, client.right, client.bottom - 30, TRUE);
            kind->paintToolbar(NULL);
        }
        return;
    }
    if (!ShowsPages(kind))
        return;
    DocumentSlot* doc = ViewDocument(window);
    if (!doc)
        return;
    DocumentSlot* active = ActiveViewDocument();
    // A view in the background is drawn without search mark or frame. Its layout has then replaced
    // the active document's, which the second render below restores.
    if (doc != active) {
        kind->render(doc, 0);
        kind->selectionFrame(doc, 0);
        if (!active)
            return;
    }
    i16 mode = *kind->highlightMode;
    kind->render(active, mode);
    // The selection frame and the search mark are not drawn together; a nonzero mode leaves the
    // frame out.
    if (!mode)
        kind->selectionFrame(active, 1);
}

// Both windows of a switch receive the message: the one activated takes the
// active document, the one left gives up its selection.
static void OnActivate(const ViewKind* kind, HWND window, WPARAM deactivated, LPARAM activated)
{
    DocumentSlot* doc = ViewDocument(window);
    if ((HWND)activated == window) {
        if (!doc)
            return;
        DocumentSlot* active = ActiveViewDocument();
        // The index still names the document being left, so its frame is erased before the index
        // moves on.
        if (active)
            kind->selectionFrame(active, 0);
        // Subtracting the table's start from the slot pointer gives the index: the address of
        // slot[2] gives 2.
        g_DocumentTable.active = (i16)(doc - g_DocumentTable.slot);
        *kind->regions(doc).selected = -1;
        *kind->previousView = window;
        SetFocus(window);
        // Clicks and keys read the region table and the row count of the last
        // layout: make it this document's.
        if (ShowsPages(kind))
            kind->render(doc, *kind->highlightMode);
        kind->updateMenus();
    } else if ((HWND)deactivated == window) {
        if (doc) {
            kind->selectionFrame(doc, 0);
            *kind->regions(doc).selected = -1;
        }
        // While the active view is closing there may be no active document; CloseDocumentView then
        // updates the menus itself once the window has gone.
        if (g_DocumentTable.active >= 0)
            kind->updateMenus();
    }
}

static void FrameEditCommand(const ViewKind* kind, EditAction action)
{
    SendMessageA(g_FrameWindow, WM_COMMAND, kind->editCommands[action], 0);
}

static void OnKeyDown(const ViewKind* kind, HWND window, WPARAM key)
{
    // The view procedure answers this key without calling DefMDIChildProcA, so the switch to the
    // next window has to be asked for here.
    if (key == VK_F6 && GetAsyncKeyState(VK_CONTROL) < 0) {
        SendMessageA(window, WM_SYSCOMMAND, SC_NEXTWINDOW, 0);
        return;
    }
    if (F1Held()) {
        if (kind->helpSelectsDrive)
            SelectHelpDrive();
        WinHelpA(window, g_HelpFilePath, HELP_CONTEXT, (DWORD)g_HelpContextId);
    }
    // A modifier key only changes its flag; the flags are read when another key arrives.
    if (NoteModifierKey(key, 1))
        return;
    ReadModifierKeys();
    DocumentSlot* doc = ActiveViewDocument();
    if (!doc)
        return;
    i16* selected = kind->regions(doc).selected;
    // Scrolling keys break out of the switch to the redraw at the end, and only an actual move
    // draws again. The other cases return, and a key without a case leaves this at 0.
    int moved = 0;
    switch (key) {
    case VK_BACK:
        if (g_AltDown)
            FrameEditCommand(kind, EDIT_UNDO);
        return;
    case VK_TAB:
        MoveRegionSelection(doc, kind->regions(doc), g_ShiftDown, kind->selectionFrame);
        return;
    case VK_RETURN:
        if (*selected >= 0 && !*kind->dialogOpen)
            kind->openRegion(doc, *selected);
        return;
    case VK_PRIOR:
    case VK_NEXT:
        moved = ScrollPageVertical(doc, key == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN, 0);
        break;
    case VK_HOME:
    case VK_END:
        moved = ScrollPageVertical(doc, key == VK_HOME ? SB_TOP : SB_BOTTOM, 0);
        // Combined with |= so that a move in either direction is enough for the redraw.
        moved |= ScrollPageHorizontal(doc, key == VK_HOME ? SB_LEFT : SB_RIGHT, 0);
        break;
    case VK_UP:
    case VK_DOWN:
        moved = ScrollPageVertical(doc, key == VK_UP ? SB_LINEUP : SB_LINEDOWN, 0);
        break;
    case VK_LEFT:
    case VK_RIGHT:
        moved = ScrollPageHorizontal(doc, key == VK_LEFT ? SB_LINELEFT : SB_LINERIGHT, 0);
        break;
    case VK_INSERT:
        if (g_ShiftDown)
            FrameEditCommand(kind, EDIT_PASTE);
        else if (g_ControlDown)
            FrameEditCommand(kind, EDIT_COPY);
        return;
    case VK_DELETE:
        if (g_ShiftDown)
            FrameEditCommand(kind, EDIT_CUT);
        return;
    }
    if (moved)
        RenderWithFrame(kind, doc);
}

static void OnLeftButtonDown(const ViewKind* kind, HWND window, WPARAM keys, LPARAM lParam)
{
    int x = LOWORD(lParam), y = HIWORD(lParam);
    kind->trackToolbar(window, x, y, TRACK_DOWN, keys);
    DocumentSlot* doc = ActiveViewDocument();
    if (!doc)
        return;
    int r = HitTestViewRegion(kind, x, y);
    // An armed paste uses up this click and is disarmed even when nothing can be pasted. The row
    // passed on is one more than the region hit: region 2 gives row 3, and a miss, -1, gives row
    // 0.
    if (PasteArmed) {
        SetCursor(LoadCursorA(NULL, IDC_ARROW));
        PasteArmed = 0;
        // A section dialog's buffer holds sections of the document: no paste then.
        if (!*kind->dialogOpen && window == doc->view)
            kind->paste(doc, (i16)(r + 1));
        kind->updateMenus();
        return;
    }
    if (*kind->dialogOpen)
        return;
    i16* selected = kind->regions(doc).selected;
    if (r != *selected) {
        // The frame is erased while the index still names the old region, then drawn for the new
        // one. A click beside the regions stores -1. Only a click on the region already selected
        // gets past this block to open it.
        kind->selectionFrame(doc, 0);
        *selected = (i16)r;
        kind->selectionFrame(doc, 1);
        return;
    }
    kind->openRegion(doc, r);
}

static void OnMouseMove(const ViewKind* kind, HWND window, WPARAM keys, LPARAM lParam)
{
    int x = LOWORD(lParam), y = HIWORD(lParam);
    RECT client;
    GetClientRect(window, &client);
    POINT point = {x, y};
    // A position left of or above the client area reads as a large number, -1 as 65535, and so
    // fails this test as well.
    if (PtInRect(&client, point)) {
        HCURSOR paste = *kind->pasteCursor;
        // Without a loaded paste cursor the arrow stays, even while paste is armed.
        SetCursor(PasteArmed && paste ? paste : LoadCursorA(NULL, IDC_ARROW));
    }
    kind->trackToolbar(window, x, y, TRACK_MOVE, keys);
}

static void OnScroll(const ViewKind* kind, int vertical, WPARAM wParam)
{
    DocumentSlot* doc = ActiveViewDocument();
    if (!doc)
        return;
    int code = LOWORD(wParam), position = HIWORD(wParam);
    i16 moved = vertical ? ScrollPageVertical(doc, code, position) : ScrollPageHorizontal(doc, code, position);
    // The steps of a thumb drag do not redraw the page; the SB_THUMBPOSITION sent on release does
    // if the page moved. SB_ENDSCROLL only marks the end of scrolling.
    if (moved && code != SB_THUMBTRACK && code != SB_ENDSCROLL)
        RenderWithFrame(kind, doc);
}

LRESULT DocumentViewProc(const ViewKind* kind, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // The pair of calls validates the window, without which WM_PAINT would keep coming. The
        // device context is not handed on to the painting.
        BeginPaint(window, &paint);
        PaintDocumentView(kind, window);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_CLOSE:
        return CloseDocumentView(kind, window);
    case WM_QUERYENDSESSION:
        if (kind->asksAtEndSession)
            return OnQueryEndSession(kind, window, wParam, lParam);
        break;
    case WM_MDIACTIVATE:
        OnActivate(kind, window, wParam, lParam);
        break;
    case WM_KEYDOWN:
        OnKeyDown(kind, window, wParam);
        // Modifier keys go on to DefMDIChildProcA after their flag is set; other keys end here.
        if (wParam == VK_SHIFT || wParam == VK_CONTROL || wParam == VK_MENU)
            break;
        return 0;
    case WM_KEYUP:
        NoteModifierKey(wParam, 0);
        break;
    case WM_VSCROLL:
    case WM_HSCROLL:
        OnScroll(kind, message == WM_VSCROLL, wParam);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(kind, window, wParam, lParam);
        return 0;
    case WM_LBUTTONDOWN:
        OnLeftButtonDown(kind, window, wParam, lParam);
        return 0;
    case WM_LBUTTONUP:
        kind->trackToolbar(window, LOWORD(lParam), HIWORD(lParam), TRACK_UP, wParam);
        return 0;
    // Answered here so that DefMDIChildProcA does not act on them.
    case WM_DESTROY:
    case WM_COMMAND:
    case WM_QUERYNEWPALETTE:
    case WM_PALETTECHANGED:
        return 0;
    }
    return DefMDIChildProcA(window, message, wParam, lParam);
}
