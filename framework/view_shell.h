// What the document views of both editors share: the close of a view and
// the hand-over of the active document, over each editor's own document type.
#pragma once
#include "framework.h"
#include "document_table.h"

// The calls a view makes into its editor's documents.
struct ViewKind {
    i16 (*querySave)(int index);   // 0 when the user keeps the document open
    void (*freeDocument)(int index);
    void (*updateMenus)();
    const i16* dialogOpen;         // nonzero while a modal dialog owns the document
};

// The document of the MDI client's active view, if there is one, becomes the
// active document.
void ActivateViewOnTop();
// WM_CLOSE of a view: 1 when the view went, 0 when it stays.
LRESULT CloseDocumentView(const ViewKind* kind, HWND window);
