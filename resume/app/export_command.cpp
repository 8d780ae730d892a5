// File > Export: the user picks an RTF or a plain-text file, and the active
// document goes to Richout32 or Plainout32 with the chosen path in its slot.
#include "export_command.h"
#include "export_entry.h"
#include "app_state.h"
#include "frame.h"
#include "layout.h"
#include "page_view.h"
#include "resume_file.h"
#include <commdlg.h>
#include <stdio.h>
#include <string.h>

static const char ExportTitle[] = "Export Profolio file As:";

enum { FILTER_RTF = 1, FILTER_TEXT = 2 };

// The Export dialog; the chosen path goes to `file`, the filter to *filter.
static int ChooseExportName(char* file, DWORD* filter)
{
    char folder[512];
    CopyText(folder, g_RememberedFolder, sizeof folder);
    CopyText(file, "*.rtf", 512);
    *filter = FILTER_RTF;
    for (;;) {
        OPENFILENAMEA dialog;
        memset(&dialog, 0, sizeof dialog);
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = g_FrameWindow;
        dialog.hInstance = g_Instance;
        dialog.lpstrFilter = g_ExportFilter;
        dialog.nFilterIndex = *filter;
        dialog.lpstrFile = file;
        dialog.nMaxFile = 256;
        dialog.lpstrInitialDir = folder;
        dialog.lpstrTitle = ExportTitle;
        dialog.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
        dialog.lpstrDefExt = "rtf";
        if (!GetSaveFileNameA(&dialog))
            return 0;
        *filter = dialog.nFilterIndex == FILTER_TEXT ? FILTER_TEXT : FILTER_RTF;
        if (ConfirmForcedName(file, *filter == FILTER_TEXT ? "txt" : "rtf"))
            return 1;
        // Choosing again: the dialog comes back in the chosen file's folder.
        const char* part = PathFilePart(file);
        if (part > file) {
            CopyText(folder, file, sizeof folder);
            folder[part - file] = 0;
            memmove(file, part, strlen(part) + 1);
        }
    }
}

i16 ExportResume(ResumeDocument* doc)
{
    char file[512];
    DWORD filter;
    if (!ChooseExportName(file, &filter))
        return 0;
    char kept[sizeof doc->path];
    memcpy(kept, doc->path, sizeof kept);
    CopyText(doc->path, file, sizeof doc->path);
    int written = filter == FILTER_TEXT ? BRIVANTEXPORT2(doc) : BRIVANTEXPORT1(doc);
    memcpy(doc->path, kept, sizeof doc->path);
    RememberFolderOf(file);
    if (!written)
        ShowMessage(g_FrameWindow, MB_ICONHAND, "Error Saving File");
    // The library left the region table of its own layout behind: the view's
    // page is laid out again so that clicks find their regions.
    RenderResume(doc, RENDER_DRAW);
    DrawSelectionFrame(doc, 1);
    return 1;
}
