// Printing a resume and the Printer Setup dialog.
#pragma once
#include "resume_records.h"
#include "print_job.h"  // the printer settings kept between the dialogs

void PrintResume(ResumeDocument* doc);
i16 RunPrinterSetupDialog(ResumeDocument* doc);

// Prints pages `from` to `to` (1-based; 0 = open end) of the resume as the
// printer `printer` lays it out, as one job; the document's settings are as
// before afterwards. Returns 0 when the printer refused the job or a page.
int PrintResumePages(ResumeDocument* doc, HDC printer, i16 from, i16 to);

// Lays the document out on the printer `printer` and returns its page count;
// the document's settings are as before afterwards.
i16 CountPrinterPages(ResumeDocument* doc, HDC printer);
// The pages to print of a chosen range `from` to `to` (0 = open end) when the
// printer lays the resume out on `pageCount` pages; 0 when none remains.
i16 ClampPrintRange(i16 from, i16 to, i16 pageCount, i16* first, i16* last);

// The layout of a print job, page by page. Between BeginPrinterPage and
// EndPrinterPage the printer is the layout's output, at its resolution and at
// Full Page, with the printing flag set, the margins shifted toward the
// printable area's corner and `page` (0-based) current; EndPrinterPage puts
// everything back. A job paginates once (PaginateForPrinter, which leaves the
// printer's page count in the header) and then draws each page from that
// pagination (DrawPrinterPage, `page` 0-based).
struct PrinterPageState {
    HDC outputDC;
    i16 printing;
    i16 zoomMode;
    i16 leftMargin, rightMargin, topMargin, bottomMargin;
    int logPixelsX, logPixelsY;
    int pageWidth, pageHeight;
};
void BeginPrinterPage(ResumeDocument* doc, HDC printer, i16 page, PrinterPageState* saved);
void EndPrinterPage(ResumeDocument* doc, const PrinterPageState* saved);
i16 PaginateForPrinter(ResumeDocument* doc, HDC printer);
void DrawPrinterPage(ResumeDocument* doc, HDC printer, i16 page);

