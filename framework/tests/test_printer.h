// The printer of the real print jobs that the PDF checks (print_check.sh)
// run one at a time with BRIVANT_PRINT_TESTS=1 and BRIVANT_PRINT_QUEUE.
#pragma once
#include <windows.h>
#include <stdlib.h>
#include <string.h>
#include <string>

inline bool PrinterTestsWanted()
{
    const char* wanted = getenv("BRIVANT_PRINT_TESTS");
    return wanted && strcmp(wanted, "1") == 0;
}

// The printer of the test jobs: BRIVANT_PRINT_QUEUE, else the default one.
inline std::string TestPrinterName()
{
    const char* queue = getenv("BRIVANT_PRINT_QUEUE");
    if (queue && *queue)
        return queue;
    char name[256] = "";
    DWORD size = sizeof name;
    return GetDefaultPrinterA(name, &size) ? std::string(name) : std::string();
}

// Printer settings naming `printer`, as a print dialog would have left them:
// the Print dialog then starts on that printer.
inline HGLOBAL SettingsForPrinter(const std::string& printer)
{
    HANDLE handle;
    if (!OpenPrinterA((char*)printer.c_str(), &handle, NULL))
        return 0;
    LONG size = DocumentPropertiesA(NULL, handle, (char*)printer.c_str(), NULL, NULL, 0);
    HGLOBAL settings = size > 0 ? GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size) : 0;
    if (settings) {
        DEVMODEA* mode = (DEVMODEA*)GlobalLock(settings);
        if (DocumentPropertiesA(NULL, handle, (char*)printer.c_str(), mode, NULL, DM_OUT_BUFFER) != IDOK) {
            GlobalUnlock(settings);
            GlobalFree(settings);
            settings = 0;
        } else {
            GlobalUnlock(settings);
        }
    }
    ClosePrinter(handle);
    return settings;
}
