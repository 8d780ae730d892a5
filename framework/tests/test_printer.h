// The printer of the real print jobs that the PDF checks (print_check.sh)
// run one at a time with BRIVANT_PRINT_TESTS=1 and BRIVANT_PRINT_QUEUE.
#pragma once
#include <windows.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>
#include "print_job.h"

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

// Leaves testbin\printed\NAME.expected for the PDF check: the pages
// `first` to `last` (1-based) of `pages`, each a list of its texts, on US
// Letter paper.
inline void WritePrintedExpectation(const char* name, const std::vector<std::vector<std::string>>& pages, int first,
                                    int last)
{
    std::string text = "pages " + std::to_string(last - first + 1) + "\n";
    text += "size 612 x 792\n";
    for (int p = first; p <= last; p++) {
        text += "page " + std::to_string(p) + "\n";
        for (const std::string& line : pages[p - 1])
            text += "text " + line + "\n";
    }
    std::string path = std::string("printed\\") + name + ".expected";
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_TRUE(file != NULL) << path;
    fwrite(text.data(), 1, text.size(), file);
    fclose(file);
}

// A fixture `Frame` whose print jobs go to the test printer, through the
// Print dialog as the user left it on that printer, or straight to
// `printer`, a device context of it; skipped unless `checkScript` runs it
// with BRIVANT_PRINT_TESTS=1.
template <class Frame>
class OnTestPrinter : public Frame {
protected:
    HDC printer = 0;

    explicit OnTestPrinter(const char* checkScript) : script(checkScript) {}
    void SetUp() override
    {
        if (!PrinterTestsWanted())
            GTEST_SKIP() << "real print jobs run from " << script << " (BRIVANT_PRINT_TESTS=1)";
        Frame::SetUp();
        std::string name = TestPrinterName();
        ASSERT_FALSE(name.empty()) << "no printer: run tools/print-test-setup";
        printer = CreateDCA("WINSPOOL", name.c_str(), NULL, NULL);
        ASSERT_TRUE(printer != NULL) << name;
        g_PrinterDevMode = SettingsForPrinter(name);
        ASSERT_TRUE(g_PrinterDevMode != 0) << name;
        CreateDirectoryA("printed", NULL);
    }
    void TearDown() override
    {
        if (printer)
            DeleteDC(printer);
        printer = 0;
        if (g_PrinterDevMode)
            GlobalFree(g_PrinterDevMode);
        g_PrinterDevMode = 0;
        Frame::TearDown();
    }

private:
    const char* script;
};
