// Printing a resume: the Print and Print Setup dialogs and the page loop.
// Each page is laid out by the page layout itself, at the printer's
// resolution and with the margins shifted toward the printable area's corner.
#include "printing.h"
#include "layout.h"
#include "resume_document.h"
#include "screen_metrics.h"
#include <commdlg.h>
#include <string.h>

HGLOBAL g_PrinterDevMode;

static const char PrintJobName[] = "brivant resume";
static const char PrintError[] = "Error Printing File";

// The margins move by this much (1/100 inch) on the printer.
#define PRINTER_MARGIN_SHIFT 15

// What one printed page changes and puts back.
struct PrinterPageState {
    HDC outputDC;
    i16 zoomMode;
    i16 leftMargin, rightMargin, topMargin, bottomMargin;
    int logPixelsX, logPixelsY;
    int pageWidth, pageHeight;
};

static i16 ShiftedMargin(i16 margin, int by)
{
    int value = margin + by;
    return (i16)(value < 0 ? 0 : value);
}

static void EnterPrinterPage(ResumeDocument* doc, HDC printer, i16 page, PrinterPageState* saved)
{
    ResumeHeader* header = doc->header;
    header->currentPage = page;
    saved->outputDC = g_OutputDC;
    g_OutputDC = printer;
    saved->zoomMode = header->zoomMode;
    header->zoomMode = ZOOM_FULL_PAGE;
    saved->leftMargin = header->leftMargin;
    saved->rightMargin = header->rightMargin;
    saved->topMargin = header->topMargin;
    saved->bottomMargin = header->bottomMargin;
    header->topMargin = ShiftedMargin(header->topMargin, -PRINTER_MARGIN_SHIFT);
    header->leftMargin = ShiftedMargin(header->leftMargin, -PRINTER_MARGIN_SHIFT);
    header->rightMargin = ShiftedMargin(header->rightMargin, PRINTER_MARGIN_SHIFT);
    header->bottomMargin = ShiftedMargin(header->bottomMargin, -PRINTER_MARGIN_SHIFT);
    SetPageSizeForZoom(doc, ZOOM_FULL_PAGE);
    saved->logPixelsX = g_LogPixelsX;
    saved->logPixelsY = g_LogPixelsY;
    saved->pageWidth = g_PageWidth;
    saved->pageHeight = g_PageHeight;
    SetGlobalPageSize(GetDeviceCaps(printer, LOGPIXELSX), GetDeviceCaps(printer, LOGPIXELSY));
}

static void LeavePrinterPage(ResumeDocument* doc, const PrinterPageState* saved)
{
    ResumeHeader* header = doc->header;
    g_PageWidth = saved->pageWidth;
    g_PageHeight = saved->pageHeight;
    g_LogPixelsX = saved->logPixelsX;
    g_LogPixelsY = saved->logPixelsY;
    g_OutputDC = saved->outputDC;
    header->zoomMode = saved->zoomMode;
    header->leftMargin = saved->leftMargin;
    header->rightMargin = saved->rightMargin;
    header->topMargin = saved->topMargin;
    header->bottomMargin = saved->bottomMargin;
    SetPageSizeForZoom(doc, header->zoomMode);
}

// A measuring layout with the printer as output paginates the whole resume
// the way the printed pages will be laid out, without drawing anything.
static i16 PaginateForPrinter(ResumeDocument* doc, HDC printer)
{
    PrinterPageState saved;
    EnterPrinterPage(doc, printer, 0, &saved);
    RenderResume(doc, 1);
    LeavePrinterPage(doc, &saved);
    return doc->header->pageCount < 1 ? 1 : doc->header->pageCount;
}

i16 CountPrinterPages(ResumeDocument* doc, HDC printer)
{
    ResumeHeader* header = doc->header;
    i16 printing = g_PrintingFlag;
    i16 currentPage = header->currentPage;
    i16 pageCount = header->pageCount;
    g_PrintingFlag = 1;
    i16 pages = PaginateForPrinter(doc, printer);
    g_PrintingFlag = printing;
    header->currentPage = currentPage;
    header->pageCount = pageCount;
    return pages;
}

i16 ClampPrintRange(i16 from, i16 to, i16 pageCount, i16* first, i16* last)
{
    if (pageCount < 1)
        return 0;
    if (to <= 0 || to > pageCount)
        to = pageCount;
    if (from > pageCount)
        from = pageCount;
    if (from < 1)
        from = 1;
    if (from > to)
        from = to;
    *first = from;
    *last = to;
    return 1;
}

// The dialog frees or replaces the settings it was given, so what it leaves
// in the structure is what the next dialog starts from.
static void KeepPrinterSettings(PRINTDLGA* dialog)
{
    g_PrinterDevMode = dialog->hDevMode;
    if (dialog->hDevNames)
        GlobalFree(dialog->hDevNames);
    dialog->hDevNames = 0;
}

// Prints pages first to last; 0 when the printer refused the job or a page.
static int PrintPages(ResumeDocument* doc, HDC printer, i16 first, i16 last)
{
    DOCINFOA job;
    memset(&job, 0, sizeof job);
    job.cbSize = sizeof job;
    job.lpszDocName = PrintJobName;
    job.lpszOutput = NULL;
    if (StartDocA(printer, &job) <= 0)
        return 0;
    for (i16 page = first; page <= last; page++) {
        PrinterPageState saved;
        EnterPrinterPage(doc, printer, (i16)(page - 1), &saved);
        int printed = 0;
        if (StartPage(printer) > 0) {
            RenderResume(doc, 0);
            printed = EndPage(printer) > 0;
        }
        LeavePrinterPage(doc, &saved);
        if (!printed) {
            AbortDoc(printer);
            return 0;
        }
    }
    return EndDoc(printer) > 0;
}

void PrintResume(ResumeDocument* doc)
{
    ResumeHeader* header = doc->header;
    i16 screenPages = header->pageCount < 1 ? 1 : header->pageCount;

    PRINTDLGA dialog;
    memset(&dialog, 0, sizeof dialog);
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = doc->view;
    dialog.hDevMode = g_PrinterDevMode;
    dialog.Flags = PD_RETURNDC | PD_USEDEVMODECOPIES | PD_NOSELECTION;
    dialog.nFromPage = 1;
    dialog.nToPage = (WORD)screenPages;
    dialog.nMinPage = 1;
    dialog.nMaxPage = (WORD)screenPages;
    BOOL chosen = PrintDlgA(&dialog);
    KeepPrinterSettings(&dialog);
    if (!chosen)
        return;
    HDC printer = dialog.hDC;
    if (!printer) {
        ShowMessage(doc->view, MB_ICONHAND, PrintError);
        return;
    }

    // "All" means every page the printer makes, however many that is.
    i16 from = 1, to = 0;
    if (dialog.Flags & PD_PAGENUMS) {
        from = (i16)dialog.nFromPage;
        to = (i16)dialog.nToPage;
    }

    i16 currentPage = header->currentPage;
    i16 pageCount = header->pageCount;
    g_PrintingFlag = 1;
    i16 first = 1, last = 0;
    i16 printerPages = PaginateForPrinter(doc, printer);
    int printed = ClampPrintRange(from, to, printerPages, &first, &last)
                      ? PrintPages(doc, printer, first, last) : 1;
    header->currentPage = currentPage;
    header->pageCount = pageCount;
    g_PrintingFlag = 0;
    DeleteDC(printer);

    if (!printed)
        ShowMessage(doc->view, MB_ICONHAND, PrintError);
    // The region table and page starts describe the printer now; lay the
    // screen page out again before anything hit-tests it.
    if (doc->view)
        RenderResume(doc, 0);
}

i16 RunPrinterSetupDialog(ResumeDocument*)
{
    PRINTDLGA dialog;
    memset(&dialog, 0, sizeof dialog);
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = g_FrameWindow;
    dialog.hDevMode = g_PrinterDevMode;
    dialog.Flags = PD_PRINTSETUP;
    BOOL chosen = PrintDlgA(&dialog);
    KeepPrinterSettings(&dialog);
    if (dialog.hDC)
        DeleteDC(dialog.hDC);
    return chosen ? 1 : 0;
}
