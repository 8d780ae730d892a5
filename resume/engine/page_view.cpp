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

// Connects resume documents to the shared page view code. ResumeViewKind gathers the callbacks and
// addresses of shared state which that code needs, and the window procedure, painting, hit testing
// and selection frame all hand it on. The shared code calls back with a DocumentSlot, which small
// static adapters cast to ResumeDocument. Scrolling and moving the selection pass slot and header
// values directly, while choosing the dialog for a region is decided here. Static initialization
// also installs UpdateScrollBars as the layout's fit hook.
i16 ExpressState = 5;
HWND g_PreviousView;

// The shared view code reaches the resume header through its own struct of page words, so the
// offsets must agree. Moving one of these fields in only one of the two structs stops the build
// here instead of misreading the header at run time.
static_assert(REGION_ROWS == REGION_TABLE_ROWS, "region table rows");
static_assert(offsetof(ResumeHeader, pageCount) == offsetof(PageHeaderWords, pageCount), "shared header");
static_assert(offsetof(ResumeHeader, currentPage) == offsetof(PageHeaderWords, currentPage), "shared header");
static_assert(offsetof(ResumeHeader, scrollX) == offsetof(PageHeaderWords, scrollX), "shared header");
static_assert(offsetof(ResumeHeader, scrollY) == offsetof(PageHeaderWords, scrollY), "shared header");
static_assert(offsetof(ResumeHeader, zoomMode) == offsetof(PageHeaderWords, zoomMode), "shared header");

// Builds a fresh set of pointers into this document's header on each call. The selected region is
// passed by address, so the shared code can change it in place; the header must exist and outlive
// the use of the result.
static RegionColumns Regions(DocumentSlot* slot)
{
    ResumeHeader* h = ((ResumeDocument*)slot)->header;
    RegionColumns r = {h->regionY, h->regionType, h->regionPage, &h->selectedRegion, g_KeptRowCount};
    return r;
}

// ---- the view kind ----

static i16 QuerySaveDocumentAt(int index) { return QuerySaveDocument(ResumeDocumentAt(index)); }
static void FreeDocumentAt(int index) { FreeDocumentMemory(ResumeDocumentAt(index)); }
static void UpdateResumeMenus() { UpdateMenuState(); }
static void Render(DocumentSlot* slot, i16 mode) { RenderResume((ResumeDocument*)slot, mode); }
static void SelectionFrame(DocumentSlot* slot, i16 show) { DrawSelectionFrame((ResumeDocument*)slot, show); }
static void OpenRegion(DocumentSlot* slot, int region) { OpenSelectedRegion((ResumeDocument*)slot, region); }
static void Paste(DocumentSlot* slot, i16 row) { PasteSections((ResumeDocument*)slot, row); }
// Views paint only while the wizard is not in front of them.
static int ShowsPages() { return ExpressState == 5 || ExpressState == 6; }
static void TrackToolbar(HWND window, int x, int y, int phase, WPARAM keys)
{
    TrackToolbarMouse(window, x, y, phase, (u16)keys);
}
static const int EditCommands[4] = {CMD_UNDO, CMD_CUT, CMD_COPY, CMD_PASTE};

static const ViewKind ResumeViewKind = {
    QuerySaveDocumentAt, FreeDocumentAt, UpdateResumeMenus, &SectionDialogOpen,
    Render, SelectionFrame, Regions, REGION_TOP_CARRIED, OpenRegion, Paste, ShowsPages, &g_HighlightMode,
    TrackToolbar, PaintToolbar, &g_PasteCursor, &g_PreviousView, EditCommands,
    0, 0};

// ---- hit testing and the selection frame ----

int HitTestRegion(int x, int y)
{
    return HitTestViewRegion(&ResumeViewKind, x, y);
}

int SelectedSectionBottom(ResumeDocument* doc)
{
    return RegionSectionBottom(Regions((DocumentSlot*)doc));
}

void DrawSelectionFrame(ResumeDocument* doc, i16 show)
{
    DrawViewSelectionFrame(&ResumeViewKind, (DocumentSlot*)doc, show);
}

void MoveSelection(ResumeDocument* doc, int backward)
{
    MoveRegionSelection((DocumentSlot*)doc, Regions((DocumentSlot*)doc), backward, SelectionFrame);
}

// The second click on a region (or Enter) opens the dialog of its section.
void OpenSelectedRegion(ResumeDocument* doc, int region)
{
    // Regions count from -1 here: region -1 reads table row 0 and region 4 reads row 5. The range
    // test is made on the row, before either table is indexed.
    ResumeHeader* h = doc->header;
    int row = region + 1;
    if (row < 0 || row >= REGION_ROWS)
        return;
    int t = h->regionType[row];
    int e = h->regionEntry[row];
    // Types outside 1 to 13 open no dialog but still refresh the menus. The help table is indexed
    // by type and several types share an entry: type 10 and type 11 both give 11, the same as type
    // 5.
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
    // As the layout's hook this can run when there is no document or its records are not there
    // yet, so both pointers are tested. In highlight mode the scroll bars stay as they are.
    if (g_HighlightMode || !doc || !doc->header)
        return;
    ResumeHeader* h = doc->header;
    UpdateScrollBars((DocumentSlot*)doc, h->pageCount, h->currentPage, &h->scrollX, &h->scrollY);
}

// The layout fits the view before every screen layout.
static const int ViewFitHookSet = (g_ViewFitHook = UpdateScrollBars, 1);

// ---- painting and messages ----

void PaintWindow(HWND window, HDC)
{
    PaintDocumentView(&ResumeViewKind, window);
}

LRESULT CALLBACK MDIWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DocumentViewProc(&ResumeViewKind, window, message, wParam, lParam);
}
