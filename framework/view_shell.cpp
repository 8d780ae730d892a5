#include "view_shell.h"

void ActivateViewOnTop()
{
    HWND view = g_MdiClient ? (HWND)SendMessageA(g_MdiClient, WM_MDIGETACTIVE, 0, 0) : NULL;
    int index = DocumentIndexFromWindow(view);
    if (index >= 0 && g_DocumentTable.slot[index].header)
        g_DocumentTable.active = (i16)index;
}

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
    g_DocumentTable.count--;
    // Another document stays active when this one was not; when it was, the
    // MDI client activates the view left on top as this one goes.
    if (g_DocumentTable.active == index)
        g_DocumentTable.active = -1;
    DefMDIChildProcA(window, WM_CLOSE, 0, 0);
    if (g_DocumentTable.active < 0)
        ActivateViewOnTop();
    kind->updateMenus();
    return 1;
}
