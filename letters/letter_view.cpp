// The letter view window (class BRCHILD): painting, hit testing and the
// selection frame, clicks and keys, scrolling across pages, activation and
// closing with the save question.
#include <stddef.h>
#include "letter_app.h"
#include "letter_document.h"
#include "letter_layout.h"
#include "letter_ids.h"
#include "view_shell.h"
#include "search_state.h"

HWND g_LetterPreviousView;

// The shared view code sees a letter's header through PageHeaderWords. Moving one of these fields
// in LetterHeader stops the build here instead of letting scrolling or zoom use the wrong words.
static_assert(REGION_ROWS == REGION_TABLE_ROWS, "region table rows");
static_assert(offsetof(LetterHeader, pageCount) == offsetof(PageHeaderWords, pageCount), "shared header");
static_assert(offsetof(LetterHeader, currentPage) == offsetof(PageHeaderWords, currentPage), "shared header");
static_assert(offsetof(LetterHeader, scrollX) == offsetof(PageHeaderWords, scrollX), "shared header");
static_assert(offsetof(LetterHeader, scrollY) == offsetof(PageHeaderWords, scrollY), "shared header");
static_assert(offsetof(LetterHeader, zoomMode) == offsetof(PageHeaderWords, zoomMode), "shared header");

// The slot must have a header. The selected region is passed by address, so a selection made by
// the shared code lands directly in the letter.
static RegionColumns Regions(DocumentSlot* slot)
{
    LetterHeader* h = ((LetterDocument*)slot)->header;
    RegionColumns r = {h->regionY, h->regionType, h->regionPage, &h->selectedRegion, g_LetterKeptRowCount};
    return r;
}

// ---- the view kind ----

static i16 QuerySaveLetterAt(int index) { return QuerySaveLetter(LetterDocumentAt(index)); }
static void FreeLetterAt(int index) { FreeLetterMemory(LetterDocumentAt(index)); }
static void UpdateLetterMenus() { UpdateLetterMenuState(); }
// These adapters give the shared view code one signature for every kind of document. The casts
// hold only for slots that are letters.
static void Render(DocumentSlot* slot, i16 mode) { RenderLetter((LetterDocument*)slot, mode); }
static void SelectionFrame(DocumentSlot* slot, i16 show) { DrawLetterSelectionFrame((LetterDocument*)slot, show); }
static void OpenRegion(DocumentSlot* slot, int region) { OpenLetterRegion((LetterDocument*)slot, region); }
static void Paste(DocumentSlot* slot, i16 row) { PasteLetterSection((LetterDocument*)slot, row); }
static const int EditCommands[4] = {CMD_UNDO, CMD_CUT, CMD_COPY, CMD_PASTE};

// The initializers go by position, so their order must follow ViewKind's members. Flags such as
// LetterDialogOpen go in by address, so the view code reads their current value.
static const ViewKind LetterViewKind = {
    QuerySaveLetterAt, FreeLetterAt, UpdateLetterMenus, &LetterDialogOpen,
    Render, SelectionFrame, Regions, REGION_TOP_AS_IS, OpenRegion, Paste, NULL, &g_HighlightMode,
    TrackLetterToolbarMouse, PaintLetterToolbar, &g_LetterPasteCursor, &g_LetterPreviousView, EditCommands,
    1, 1};

// ---- hit testing and the selection frame ----

i16 HitTestLetterRegion(int x, int y)
{
    return (i16)HitTestViewRegion(&LetterViewKind, x, y);
}

int SelectedLetterSectionBottom(LetterDocument* doc)
{
    return RegionSectionBottom(Regions((DocumentSlot*)doc));
}

void DrawLetterSelectionFrame(LetterDocument* doc, i16 draw)
{
    DrawViewSelectionFrame(&LetterViewKind, (DocumentSlot*)doc, draw);
}

// SelectionFrame goes along as a callback, so the shared code can redraw the frame without knowing
// about letters.
void MoveLetterSelection(LetterDocument* doc, int backward)
{
    MoveRegionSelection((DocumentSlot*)doc, Regions((DocumentSlot*)doc), backward, SelectionFrame);
}

void OpenLetterRegion(LetterDocument* doc, int region)
{
    // Region numbers are one less than table rows: region 0 is row 1, and -1 is row 0. Both ends
    // are checked before the row is read.
    int row = region + 1;
    if (row < 0 || row >= REGION_ROWS)
        return;
    int t = doc->header->regionType[row];
    // The type indexes HelpContext directly, so a new section type needs an entry there as well as
    // a place in this range. Type 7, for example, selects context 8.
    if (t >= LETTER_SENDER && t <= LETTER_FREEFORM_3) {
        static const i16 HelpContext[14] = {0, 7, 4, 5, 12, 10, 9, 8, 11, 11, 10, 10, 11, 11};
        // The help context is set before the dialog opens, so help asked for from the dialog finds
        // the right topic.
        g_HelpContextId = HelpContext[t];
        OpenLetterSectionDialog(doc, (i16)t, doc->header->regionEntry[row]);
    }
    UpdateLetterMenuState();
}

// ---- scrolling and painting ----

void UpdateScrollBars(LetterDocument* doc)
{
    // Highlight mode leaves the bars as they are, and so does a missing letter or header.
    if (g_HighlightMode || !doc || !doc->header)
        return;
    LetterHeader* h = doc->header;
    // This is the shared overload with five arguments, not a recursion. The scroll positions go by
    // address so that it can change them.
    UpdateScrollBars((DocumentSlot*)doc, h->pageCount, h->currentPage, &h->scrollX, &h->scrollY);
}

// The device context parameter is ignored; the shared painter gets only the window.
void PaintLetterWindow(HWND window, HDC)
{
    PaintDocumentView(&LetterViewKind, window);
}

LRESULT CALLBACK LetterViewWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DocumentViewProc(&LetterViewKind, window, message, wParam, lParam);
}
