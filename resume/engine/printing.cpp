// Printing a resume: the shared print job with the resume's margin shifts,
// laid out once by the page layout itself and drawn page by page from the
// page starts of that pagination.
#include "printing.h"
#include "layout.h"

static ResumeDocument* AsResume(DocumentSlot* doc)
{
    return (ResumeDocument*)doc;
}

static DocumentSlot* AsSlot(ResumeDocument* doc)
{
    return (DocumentSlot*)doc;
}

static void PaginateResumeSlot(DocumentSlot* doc)
{
    PaginateResume(AsResume(doc));
}

static void DrawResumePage(DocumentSlot* doc)
{
    DrawPaginatedPage(AsResume(doc));
}

static void RenderResumeScreen(DocumentSlot* doc)
{
    RenderResume(AsResume(doc), 0);
}

// The margins move by 0.15 inch toward the printable area's corner, and the
// bottom limit 0.15 inch lower.
const PrintedKind g_ResumePrinting = {
    "brivant resume", -15, -15, 15, -15, PaginateResumeSlot, DrawResumePage, RenderResumeScreen,
};

void BeginPrinterPage(ResumeDocument* doc, HDC printer, i16 page, PrinterPageState* saved)
{
    BeginPrinterPageOf(&g_ResumePrinting, AsSlot(doc), printer, page, saved);
}

void EndPrinterPage(ResumeDocument* doc, const PrinterPageState* saved)
{
    EndPrinterPageOf(&g_ResumePrinting, AsSlot(doc), saved);
}

i16 PaginateForPrinter(ResumeDocument* doc, HDC printer)
{
    return PaginateForPrinterOf(&g_ResumePrinting, AsSlot(doc), printer);
}

void DrawPrinterPage(ResumeDocument* doc, HDC printer, i16 page)
{
    DrawPrinterPageOf(&g_ResumePrinting, AsSlot(doc), printer, page);
}

i16 CountPrinterPages(ResumeDocument* doc, HDC printer)
{
    return CountPrinterPagesOf(&g_ResumePrinting, AsSlot(doc), printer);
}

int PrintResumePages(ResumeDocument* doc, HDC printer, i16 from, i16 to)
{
    return PrintDocumentPages(&g_ResumePrinting, AsSlot(doc), printer, from, to);
}

void PrintResume(ResumeDocument* doc)
{
    PrintDocument(&g_ResumePrinting, AsSlot(doc));
}

i16 RunPrinterSetupDialog(ResumeDocument*)
{
    return RunPrinterSetup(g_FrameWindow);
}
