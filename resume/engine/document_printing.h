// Printing a document of either editor: the Print and Print Setup dialogs,
// the printer's pagination, the chosen range and the checked page loop. What
// differs between a resume and a letter is told by its PrintedKind.
#pragma once
#include "document_table.h"
#include "print_job.h"  // the printer settings kept between the dialogs
#include "resume_records.h"

#pragma pack(push, 1)
// The fields of a document header that printing reads and changes; the
// resume's and the letter's headers both begin with them.
struct PrintedHeader {
    i16 kind;
    i16 reserved0[3];
    i16 pageCount;
    i16 currentPage;
    i16 reserved1[4];
    i16 zoomMode;
    i16 leftMargin;  // 1/100 inch
    i16 rightMargin;
    i16 topMargin;
    i16 bottomMargin;
};
#pragma pack(pop)
static_assert(offsetof(PrintedHeader, pageCount) == offsetof(ResumeHeader, pageCount), "printed header");
static_assert(offsetof(PrintedHeader, currentPage) == offsetof(ResumeHeader, currentPage), "printed header");
static_assert(offsetof(PrintedHeader, zoomMode) == offsetof(ResumeHeader, zoomMode), "printed header");
static_assert(offsetof(PrintedHeader, leftMargin) == offsetof(ResumeHeader, leftMargin), "printed header");
static_assert(offsetof(PrintedHeader, rightMargin) == offsetof(ResumeHeader, rightMargin), "printed header");
static_assert(offsetof(PrintedHeader, topMargin) == offsetof(ResumeHeader, topMargin), "printed header");
static_assert(offsetof(PrintedHeader, bottomMargin) == offsetof(ResumeHeader, bottomMargin), "printed header");

inline PrintedHeader* PrintedHeaderOf(DocumentSlot* doc)
{
    return (PrintedHeader*)doc->header;
}

struct PrintedKind {
    const char* jobName;  // the document name the spooler shows
    // How far the margins move on the printer (1/100 inch; a margin stays >= 0).
    i16 topShift, leftShift, rightShift, bottomShift;
    // Lays the document out on g_OutputDC and draws nothing.
    void (*paginate)(DocumentSlot* doc);
    // Draws the header's current page on g_OutputDC (after a pagination).
    void (*drawPage)(DocumentSlot* doc);
    // Lays the document's screen page out again.
    void (*renderScreen)(DocumentSlot* doc);
};

// Between BeginPrinterPageOf and EndPrinterPageOf the printer is the layout's
// output, at its resolution and at Full Page, with the printing flag set, the
// margins shifted and `page` (0-based) current; EndPrinterPageOf puts
// everything back.
struct PrinterPageState {
    HDC outputDC;
    i16 printing;
    i16 zoomMode;
    i16 leftMargin, rightMargin, topMargin, bottomMargin;
    int logPixelsX, logPixelsY;
    int pageWidth, pageHeight;
};
void BeginPrinterPageOf(const PrintedKind* kind, DocumentSlot* doc, HDC printer, i16 page, PrinterPageState* saved);
void EndPrinterPageOf(const PrintedKind* kind, DocumentSlot* doc, const PrinterPageState* saved);
// The printer's pagination, leaving its page count in the header, which is
// returned (at least 1).
i16 PaginateForPrinterOf(const PrintedKind* kind, DocumentSlot* doc, HDC printer);
void DrawPrinterPageOf(const PrintedKind* kind, DocumentSlot* doc, HDC printer, i16 page);
// The printer's page count; the header's page count and current page are as
// before afterwards.
i16 CountPrinterPagesOf(const PrintedKind* kind, DocumentSlot* doc, HDC printer);

// The pages to print of a chosen range `from` to `to` (0 = open end) when the
// printer lays the document out on `pageCount` pages; 0 when none remains.
i16 ClampPrintRange(i16 from, i16 to, i16 pageCount, i16* first, i16* last);

// Prints pages `from` to `to` (1-based; 0 = open end) of the document as the
// printer lays it out, as one job; the document's settings are as before
// afterwards. Returns 0 when the printer refused the job or a page.
int PrintDocumentPages(const PrintedKind* kind, DocumentSlot* doc, HDC printer, i16 from, i16 to);
// File > Print: the Print dialog offering the pages of the printer it starts
// on, the job, "Error Printing File" when it failed, and the screen page laid
// out again.
void PrintDocument(const PrintedKind* kind, DocumentSlot* doc);
// File > Printer Setup, owned by `owner`; 1 when OK was chosen.
i16 RunPrinterSetup(HWND owner);
