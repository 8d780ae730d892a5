// Printing a resume and the Printer Setup dialog.
#pragma once
#include "resume_records.h"
#include "document_printing.h"

void PrintResume(ResumeDocument* doc);
i16 RunPrinterSetupDialog(ResumeDocument* doc);

// How a resume prints: its margin shifts and its layout's two halves.
extern const PrintedKind g_ResumePrinting;

// Prints pages `from` to `to` (1-based; 0 = open end) of the resume as the
// printer `printer` lays it out, as one job; the document's settings are as
// before afterwards. Returns 0 when the printer refused the job or a page.
int PrintResumePages(ResumeDocument* doc, HDC printer, i16 from, i16 to);

// Lays the document out on the printer `printer` and returns its page count;
// the document's settings are as before afterwards.
i16 CountPrinterPages(ResumeDocument* doc, HDC printer);

// The layout of a resume's print job, page by page (see BeginPrinterPageOf).
// A job paginates once (PaginateForPrinter, which leaves the printer's page
// count in the header) and then draws each page from that pagination
// (DrawPrinterPage, `page` 0-based).
void BeginPrinterPage(ResumeDocument* doc, HDC printer, i16 page, PrinterPageState* saved);
void EndPrinterPage(ResumeDocument* doc, const PrinterPageState* saved);
i16 PaginateForPrinter(ResumeDocument* doc, HDC printer);
void DrawPrinterPage(ResumeDocument* doc, HDC printer, i16 page);
