// Printing a letter: the shared print job with the letter's margin shifts.
// A job paginates the letter on the printer once; each printed page is then
// laid out afresh with both passes.
#include "letter_printing.h"
#include "letter_layout.h"
#include "document_printing.h"

static_assert(offsetof(PrintedHeader, pageCount) == offsetof(LetterHeader, pageCount), "printed header");
static_assert(offsetof(PrintedHeader, currentPage) == offsetof(LetterHeader, currentPage), "printed header");
static_assert(offsetof(PrintedHeader, zoomMode) == offsetof(LetterHeader, zoomMode), "printed header");
static_assert(offsetof(PrintedHeader, leftMargin) == offsetof(LetterHeader, leftMargin), "printed header");
static_assert(offsetof(PrintedHeader, rightMargin) == offsetof(LetterHeader, rightMargin), "printed header");
static_assert(offsetof(PrintedHeader, topMargin) == offsetof(LetterHeader, topMargin), "printed header");
static_assert(offsetof(PrintedHeader, bottomMargin) == offsetof(LetterHeader, bottomMargin), "printed header");

static void PaginateLetterSlot(DocumentSlot* doc)
{
    PaginateLetter((LetterDocument*)doc);
}

static void RenderLetterSlot(DocumentSlot* doc)
{
    RenderLetter((LetterDocument*)doc, RENDER_DRAW);
}

// Top, left and bottom lose 0.15 inch on paper, and the right margin gains 0.30 inch.
static const PrintedKind LetterPrinting = {
    "brivant resume", -15, -15, 30, -15, PaginateLetterSlot, RenderLetterSlot, RenderLetterSlot,
};

int PrintLetterPages(LetterDocument* doc, HDC printer, i16 from, i16 to)
{
    return PrintDocumentPages(&LetterPrinting, (DocumentSlot*)doc, printer, from, to);
}

i16 CountLetterPrinterPages(LetterDocument* doc, HDC printer)
{
    return CountPrinterPagesOf(&LetterPrinting, (DocumentSlot*)doc, printer);
}

void PrintLetter(LetterDocument* doc)
{
    PrintDocument(&LetterPrinting, (DocumentSlot*)doc);
}
