// What the document views of both editors share: the view window procedure
// (painting, activation, keys, clicks, scrolling, the close of a view and
// the end of the session), the selection frame and the hand-over of the
// active document, over each editor's own document type.
#pragma once
#include "framework.h"
#include "document_table.h"
#include "page_regions.h"

// The calls a view makes into its editor's documents.
struct ViewKind {
    i16 (*querySave)(int index);   // 0 when the user keeps the document open
    void (*freeDocument)(int index);
    void (*updateMenus)();
    const i16* dialogOpen;         // nonzero while a modal dialog owns the document

    // Lays the document out and draws its current page (mode: the search mark).
    void (*render)(DocumentSlot* doc, i16 mode);
    // Draws (1) or erases (0) the selection frame; see DrawViewSelectionFrame.
    void (*selectionFrame)(DocumentSlot* doc, i16 show);
    // The region table columns of a document's header.
    RegionColumns (*regions)(DocumentSlot* doc);
    int regionTop;                  // REGION_TOP_CARRIED or REGION_TOP_AS_IS
    // Opens the section dialog of a region (the second click, or Enter).
    void (*openRegion)(DocumentSlot* doc, int region);
    // Pastes the clipboard's sections before region table row `row`.
    void (*paste)(DocumentSlot* doc, i16 row);
    // 0 while views must not paint pages; null when they always may.
    int (*showsPages)();
    const i16* highlightMode;       // the search mark's render mode, 0 without one

    // The toolbar strip every window passes its mouse to.
    void (*trackToolbar)(HWND window, int x, int y, int phase, WPARAM keys);
    void (*paintToolbar)(HDC dc);   // with no dc, takes the strip's own
    const HCURSOR* pasteCursor;     // shown while paste is armed (may hold 0)
    HWND* previousView;             // the view activated last
    const int* editCommands;        // frame commands Undo, Cut, Copy, Paste (EditAction order)
    i16 asksAtEndSession;           // WM_QUERYENDSESSION asks the save question
    i16 helpSelectsDrive;           // F1 in the view looks for the help drive first
};

// The active document when it has its header, else 0.
DocumentSlot* ActiveViewDocument();

// The document of the MDI client's active view, if there is one, becomes the
// active document.
void ActivateViewOnTop();
// WM_CLOSE of a view: 1 when the view went, 0 when it stays.
LRESULT CloseDocumentView(const ViewKind* kind, HWND window);

// The region of the active document's current page under a view point, or -1.
int HitTestViewRegion(const ViewKind* kind, int x, int y);
// Draws or erases the selection frame of a document; the menus follow when
// it drew.
void DrawViewSelectionFrame(const ViewKind* kind, DocumentSlot* doc, i16 show);

// The paint work for the frame (the MDI client placed below a shown toolbar
// and the strip painted) and for views (the view's document, then the active
// one again so that clicks and keys read its layout).
void PaintDocumentView(const ViewKind* kind, HWND window);

// The window procedure of a view of `kind`.
LRESULT DocumentViewProc(const ViewKind* kind, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
