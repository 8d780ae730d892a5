// Printing a document: the Print and Print Setup dialogs and the page loop.
// A job lays the document out at the printer's resolution, with the margins
// shifted toward the printable area's corner, and prints the pages of that
// pagination that lie in the chosen range.
#include "document_printing.h"
#include "busy_cursor.h"
#include "document_records.h"
#include "layout.h"
#include "screen_metrics.h"
#include <commdlg.h>
#include <stddef.h>
#include <stdlib.h>
#include <string.h>

static i16 ShiftedMargin(i16 margin, int by)
{
    int value = margin + by;
    return (i16)(value < 0 ? 0 : value);
}

void BeginPrinterPageOf(const PrintedKind* kind, DocumentSlot* doc, HDC printer, i16 page, PrinterPageState* saved)
{
    PrintedHeader* header = PrintedHeaderOf(doc);
    header->currentPage = page;
    saved->printing = g_PrintingFlag;
    g_PrintingFlag = 1;
    saved->outputDC = g_OutputDC;
    g_OutputDC = printer;
    saved->zoomMode = header->zoomMode;
    header->zoomMode = ZOOM_FULL_PAGE;
    saved->leftMargin = header->leftMargin;
    saved->rightMargin = header->rightMargin;
    saved->topMargin = header->topMargin;
    saved->bottomMargin = header->bottomMargin;
    header->topMargin = ShiftedMargin(header->topMargin, kind->topShift);
    header->leftMargin = ShiftedMargin(header->leftMargin, kind->leftShift);
    header->rightMargin = ShiftedMargin(header->rightMargin, kind->rightShift);
    header->bottomMargin = ShiftedMargin(header->bottomMargin, kind->bottomShift);
    SetSlotPageSizeForZoom(doc, ZOOM_FULL_PAGE);
    saved->logPixelsX = g_LogPixelsX;
    saved->logPixelsY = g_LogPixelsY;
    saved->pageWidth = g_PageWidth;
    saved->pageHeight = g_PageHeight;
    SetGlobalPageSize(GetDeviceCaps(printer, LOGPIXELSX), GetDeviceCaps(printer, LOGPIXELSY));
}

void EndPrinterPageOf(const PrintedKind* kind, DocumentSlot* doc, const PrinterPageState* saved)
{
    PrintedHeader* header = PrintedHeaderOf(doc);
    g_PageWidth = saved->pageWidth;
    g_PageHeight = saved->pageHeight;
    g_LogPixelsX = saved->logPixelsX;
    g_LogPixelsY = saved->logPixelsY;
    g_OutputDC = saved->outputDC;
    g_PrintingFlag = saved->printing;
    header->zoomMode = saved->zoomMode;
    header->leftMargin = saved->leftMargin;
    header->rightMargin = saved->rightMargin;
    header->topMargin = saved->topMargin;
    header->bottomMargin = saved->bottomMargin;
    SetSlotPageSizeForZoom(doc, header->zoomMode);
}

i16 PaginateForPrinterOf(const PrintedKind* kind, DocumentSlot* doc, HDC printer)
{
    PrinterPageState saved;
    BeginPrinterPageOf(kind, doc, printer, 0, &saved);
    kind->paginate(doc);
    EndPrinterPageOf(kind, doc, &saved);
    i16 pages = PrintedHeaderOf(doc)->pageCount;
    return pages < 1 ? 1 : pages;
}

void DrawPrinterPageOf(const PrintedKind* kind, DocumentSlot* doc, HDC printer, i16 page)
{
    PrinterPageState saved;
    BeginPrinterPageOf(kind, doc, printer, page, &saved);
    kind->drawPage(doc);
    EndPrinterPageOf(kind, doc, &saved);
}

i16 CountPrinterPagesOf(const PrintedKind* kind, DocumentSlot* doc, HDC printer)
{
    PrintedHeader* header = PrintedHeaderOf(doc);
    i16 currentPage = header->currentPage;
    i16 pageCount = header->pageCount;
    i16 pages = PaginateForPrinterOf(kind, doc, printer);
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

// A copy of the printer settings that asks for upright paper, whatever
// orientation they name; 0 when there are none. The caller frees it.
static DEVMODEA* UprightSettings(HGLOBAL settings)
{
    if (!settings)
        return 0;
    const DEVMODEA* mode = (const DEVMODEA*)GlobalLock(settings);
    if (!mode)
        return 0;
    SIZE_T size = (SIZE_T)mode->dmSize + mode->dmDriverExtra;
    DEVMODEA* copy = 0;
    if (mode->dmSize >= offsetof(DEVMODEA, dmOrientation) + sizeof mode->dmOrientation &&
        size <= GlobalSize(settings)) {
        copy = (DEVMODEA*)malloc(size);
        if (copy) {
            memcpy(copy, mode, size);
            copy->dmFields |= DM_ORIENTATION;
            copy->dmOrientation = DMORIENT_PORTRAIT;
        }
    }
    GlobalUnlock(settings);
    return copy;
}

// Documents are laid out as upright letter pages: a job on landscape paper
// would lose the lower part of every page, so the job's settings ask for
// upright paper, whatever orientation the dialogs chose. The kept settings
// still name the choice.
static void MakeUpright(HDC printer, HGLOBAL settings)
{
    DEVMODEA* upright = UprightSettings(settings);
    if (upright)
        ResetDCA(printer, upright);
    free(upright);
}

// An information context of the printer the Print dialog starts on: the one
// the kept settings name, else the default printer; 0 when there is none.
static HDC StartingPrinter()
{
    DEVMODEA* upright = UprightSettings(g_PrinterDevMode);
    char name[256] = "";
    if (upright) {
        memcpy(name, upright->dmDeviceName, CCHDEVICENAME);
        name[CCHDEVICENAME] = 0;
    } else {
        DWORD size = sizeof name;
        if (!GetDefaultPrinterA(name, &size))
            name[0] = 0;
    }
    HDC printer = name[0] ? CreateICA("WINSPOOL", name, NULL, upright) : 0;
    free(upright);
    return printer;
}

// The pages the Print dialog offers: those the printer it starts on lays the
// document out on, which are the pages that print; the screen's count when no
// printer can be reached.
static i16 PagesForPrintDialog(const PrintedKind* kind, DocumentSlot* doc)
{
    i16 pages = PrintedHeaderOf(doc)->pageCount;
    if (pages < 1)
        pages = 1;
    HDC printer = StartingPrinter();
    if (printer) {
        pages = CountPrinterPagesOf(kind, doc, printer);
        DeleteDC(printer);
    }
    return pages;
}

// Prints pages first to last of the pagination laid out last; 0 when the
// printer refused the job or a page.
static int PrintPages(const PrintedKind* kind, DocumentSlot* doc, HDC printer, i16 first, i16 last)
{
    PrintJob job;
    if (!BeginPrintJob(&job, printer, kind->jobName))
        return 0;
    for (i16 page = first; page <= last; page++) {
        if (!BeginJobPage(&job))
            return 0;
        DrawPrinterPageOf(kind, doc, printer, (i16)(page - 1));
        if (!EndJobPage(&job))
            return 0;
    }
    return EndPrintJob(&job);
}

int PrintDocumentPages(const PrintedKind* kind, DocumentSlot* doc, HDC printer, i16 from, i16 to)
{
    PrintedHeader* header = PrintedHeaderOf(doc);
    // A print job is long enough to see: the wait cursor shows at once.
    BusyCursor busy;
    BeginBusyCursor(&busy);
    ShowBusyCursor(&busy);
    i16 currentPage = header->currentPage;
    i16 pageCount = header->pageCount;
    i16 printing = g_PrintingFlag;
    g_PrintingFlag = 1;
    // The job paginates for the printer once; the range is cut to its pages.
    i16 first = 1, last = 0;
    i16 printerPages = PaginateForPrinterOf(kind, doc, printer);
    int printed = ClampPrintRange(from, to, printerPages, &first, &last)
                      ? PrintPages(kind, doc, printer, first, last) : 1;
    header->currentPage = currentPage;
    header->pageCount = pageCount;
    g_PrintingFlag = printing;
    EndBusyCursor(&busy);
    return printed;
}

void PrintDocument(const PrintedKind* kind, DocumentSlot* doc)
{
    PRINTDLGA dialog;
    memset(&dialog, 0, sizeof dialog);
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = doc->view;
    dialog.hDevMode = g_PrinterDevMode;
    dialog.Flags = PD_RETURNDC | PD_USEDEVMODECOPIES | PD_NOSELECTION;
    i16 pages = PagesForPrintDialog(kind, doc);
    dialog.nFromPage = 1;
    dialog.nToPage = (WORD)pages;
    dialog.nMinPage = 1;
    dialog.nMaxPage = (WORD)pages;
    BOOL chosen = PrintDlgA(&dialog);
    KeepPrinterSettings(&dialog);
    HDC printer = chosen ? dialog.hDC : 0;
    if (chosen && !printer)
        ShowPrintError(doc->view);
    int printed = 1;
    if (printer) {
        // "All" means every page the printer makes, however many that is.
        i16 from = 1, to = 0;
        if (dialog.Flags & PD_PAGENUMS) {
            from = (i16)dialog.nFromPage;
            to = (i16)dialog.nToPage;
        }
        MakeUpright(printer, g_PrinterDevMode);
        printed = PrintDocumentPages(kind, doc, printer, from, to);
        DeleteDC(printer);
    }
    if (!printed)
        ShowPrintError(doc->view);
    // The region table and page starts describe the printer now; lay the
    // screen page out again before anything hit-tests it.
    if (doc->view)
        kind->renderScreen(doc);
}

i16 RunPrinterSetup(HWND owner)
{
    PRINTDLGA dialog;
    memset(&dialog, 0, sizeof dialog);
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.hDevMode = g_PrinterDevMode;
    dialog.Flags = PD_PRINTSETUP;
    BOOL chosen = PrintDlgA(&dialog);
    KeepPrinterSettings(&dialog);
    if (dialog.hDC)
        DeleteDC(dialog.hDC);
    return chosen ? 1 : 0;
}
