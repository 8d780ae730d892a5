// Printing a resume and the Printer Setup dialog.
#pragma once
#include "resume_records.h"

// The printer settings the last print or setup dialog returned (0 until then).
extern HGLOBAL g_PrinterDevMode;

void PrintResume(ResumeDocument* doc);
i16 RunPrinterSetupDialog(ResumeDocument* doc);

// Lays the document out on the printer `printer` and returns its page count;
// the document's settings are as before afterwards.
i16 CountPrinterPages(ResumeDocument* doc, HDC printer);
// The pages to print of a chosen range `from` to `to` (0 = open end) when the
// printer lays the resume out on `pageCount` pages; 0 when none remains.
i16 ClampPrintRange(i16 from, i16 to, i16 pageCount, i16* first, i16* last);
