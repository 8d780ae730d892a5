/*
 * Keeps the table of open documents and creates, finds and closes their MDI view windows. A slot
 * is free while its view is 0, and the searches go by that field alone. CreateDocumentWindow only
 * returns the new window; its caller stores it in the slot, and until then the slot still looks
 * free to FindFreeDocumentSlot.
 */
#include "document_table.h"

DocumentTable g_DocumentTable = {{}, -1, 0};
const char* g_DocumentViewClass = "BRCHILD";
char g_FrameTitle[64];

// Blocks that a slot still holds are not freed here.
void ClearDocumentTable()
{
    for (int i = 0; i < DOCUMENT_SLOTS; i++)
        g_DocumentTable.slot[i].view = 0;
    g_DocumentTable.active = -1;
    g_DocumentTable.count = 0;
}

HWND CreateDocumentWindow(DocumentSlot* slot)
{
    int anyOpen = 0;
    for (int i = 0; i < DOCUMENT_SLOTS; i++)
        if (g_DocumentTable.slot[i].view)
            anyOpen = 1;
    // The first document, and any document opened while the active one is
    // maximised, opens maximised.
    BOOL activeMaximised = FALSE;
    // The client writes the active view's maximised state through lParam.
    if (anyOpen)
        SendMessageA(g_MdiClient, WM_MDIGETACTIVE, 0, (LPARAM)&activeMaximised);

    MDICREATESTRUCTA create;
    create.szClass = g_DocumentViewClass;
    create.szTitle = slot->title;
    create.hOwner = g_Instance;
    create.x = CW_USEDEFAULT;
    create.y = 1;
    create.cx = CW_USEDEFAULT;
    create.cy = CW_USEDEFAULT;
    create.style = WS_VSCROLL | WS_HSCROLL | (!anyOpen || activeMaximised ? WS_MAXIMIZE : 0);
    create.lParam = 0;
    HWND window = (HWND)SendMessageA(g_MdiClient, WM_MDICREATE, 0, (LPARAM)&create);
    if (!window)
        return 0;
    slot->verticalScrolling = 1;
    slot->horizontalBarShown = 1;
    SetFocus(window);
    // A view made maximised is not named in the frame's caption by the MDI
    // client itself.
    if (IsZoomed(window))
        RefreshFrameCaption();
    return window;
}

void RefreshFrameCaption()
{
    // An empty title means none has been set, and the caption is left alone.
    if (g_FrameWindow && g_FrameTitle[0])
        SetWindowTextA(g_FrameWindow, g_FrameTitle);
}

int FindFreeDocumentSlot()
{
    for (int i = 0; i < DOCUMENT_SLOTS; i++)
        if (!g_DocumentTable.slot[i].view)
            return i;
    return -1;
}

int DocumentIndexFromWindow(HWND window)
{
    // Free slots hold a view of 0, so a null window would otherwise match the first of them.
    if (!window)
        return -1;
    for (int i = 0; i < DOCUMENT_SLOTS; i++)
        if (g_DocumentTable.slot[i].view == window)
            return i;
    return -1;
}

// Asks every open document to close; 0 as soon as one stays open.
i16 CloseAllDocuments()
{
    // The active document is asked first, then the rest in slot order. A view must answer WM_CLOSE
    // with a nonzero value when it closes, because 0 stops the round; documents closed by then
    // stay closed.
    if (g_DocumentTable.active >= 0) {
        HWND view = g_DocumentTable.slot[g_DocumentTable.active].view;
        if (view && SendMessageA(view, WM_CLOSE, 1, 1) == 0)
            return 0;
    }
    for (int i = 0; i < DOCUMENT_SLOTS; i++) {
        // The view is read afresh for each slot, since the closes before it may have emptied
        // slots.
        HWND view = g_DocumentTable.slot[i].view;
        if (view && SendMessageA(view, WM_CLOSE, 1, 1) == 0)
            return 0;
    }
    return 1;
}
