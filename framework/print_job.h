// A print job on a printer DC whose every step is checked: a refused
// StartDoc, StartPage or EndPage aborts the job, and the caller reports it
// once with ShowPrintError. Also the printer settings the print dialogs pass
// from one to the next.
#pragma once
#include "framework.h"
#include <commdlg.h>

// The printer settings the last print or setup dialog returned (0 until then).
extern HGLOBAL g_PrinterDevMode;
// Keeps what a print dialog left as the next dialog's settings and frees the
// device names it returned.
void KeepPrinterSettings(PRINTDLGA* dialog);

struct PrintJob {
    HDC printer;
    int failed;  // 1 once a step was refused; the job is aborted then
    int pageOpen;
};
// StartDoc with the document name and no output file; 0 when refused.
int BeginPrintJob(PrintJob* job, HDC printer, const char* documentName);
// StartPage and EndPage; 0 (and the job aborted) when refused, and nothing
// more happens once a step has failed.
int BeginJobPage(PrintJob* job);
int EndJobPage(PrintJob* job);
// EndDoc of a job that did not fail; 1 when everything printed.
int EndPrintJob(PrintJob* job);
// "Error Printing File" with the stop icon.
void ShowPrintError(HWND owner);
