/*
 * Runs a print job as a chain of steps that share the job's failed flag. BeginPrintJob comes
 * first, then BeginJobPage and EndJobPage around each page, then EndPrintJob. Once a step fails,
 * the later ones return 0 without touching the printer, so a caller may test just the last result.
 */
#include "print_job.h"
#include <string.h>

HGLOBAL g_PrinterDevMode;

// The dialog frees or replaces the settings it was given, so what it leaves
// in the structure is what the next dialog starts from.
void KeepPrinterSettings(PRINTDLGA* dialog)
{
    // The handle now belongs to g_PrinterDevMode and must not be freed through the dialog
    // structure.
    g_PrinterDevMode = dialog->hDevMode;
    if (dialog->hDevNames)
        GlobalFree(dialog->hDevNames);
    dialog->hDevNames = 0;
}

static int Refused(PrintJob* job)
{
    // The flag is set right after this, so AbortDoc runs at most once per job.
    if (!job->failed)
        AbortDoc(job->printer);
    job->failed = 1;
    job->pageOpen = 0;
    return 0;
}

int BeginPrintJob(PrintJob* job, HDC printer, const char* documentName)
{
    job->printer = printer;
    job->failed = 0;
    job->pageOpen = 0;
    DOCINFOA info;
    memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    info.lpszDocName = documentName;
    info.lpszOutput = NULL;
    // No document was started, so there is nothing to abort.
    if (StartDocA(printer, &info) <= 0) {
        job->failed = 1;
        return 0;
    }
    return 1;
}

int BeginJobPage(PrintJob* job)
{
    if (job->failed)
        return 0;
    if (StartPage(job->printer) <= 0)
        return Refused(job);
    job->pageOpen = 1;
    return 1;
}

int EndJobPage(PrintJob* job)
{
    if (job->failed)
        return 0;
    job->pageOpen = 0;
    if (EndPage(job->printer) <= 0)
        return Refused(job);
    return 1;
}

int EndPrintJob(PrintJob* job)
{
    if (job->failed)
        return 0;
    if (EndDoc(job->printer) <= 0) {
        job->failed = 1;
        return 0;
    }
    return 1;
}

void ShowPrintError(HWND owner)
{
    ShowMessage(owner, MB_ICONHAND, "Error Printing File");
}
