// Filling and running the Open, Save As and Export dialogs of document files.
#include "file_dialogs.h"
#include "file_helpers.h"
#include <commdlg.h>
#include <stdio.h>
#include <string.h>

// The copied length includes the trailing separator: "C:\docs\a.rtf" gives 8, so "C:\docs\" needs
// a capacity of at least 9 with its terminator. A bare file name gives 0 and empties `remembered`.
void RememberFolderIn(char* remembered, u32 capacity, const char* path)
{
    u32 length = (u32)(PathFilePart(path) - path);
    if (length >= capacity)
        return;
    memcpy(remembered, path, length);
    remembered[length] = 0;
}

// Fills what Open and Save As share. The structure is zeroed first, so callers must set Flags and
// lpstrDefExt after this call. It keeps the pointers `file` and `folder`, which must stay valid
// until the dialog returns.
static void FillDocumentDialog(OPENFILENAMEA* dialog, const DocumentFileDialog* kind, char* file,
                               const char* folder)
{
    memset(dialog, 0, sizeof *dialog);
    dialog->lStructSize = sizeof *dialog;
    dialog->hwndOwner = g_FrameWindow;
    dialog->hInstance = g_Instance;
    dialog->lpstrFilter = kind->filter;
    dialog->nFilterIndex = 1;
    dialog->lpstrFile = file;
    // The dialog writes up to this many characters into `file`, so the kind's limit must not
    // exceed the caller's 512 bytes.
    dialog->nMaxFile = kind->maxFile;
    dialog->lpstrInitialDir = folder;
    dialog->lpstrTitle = kind->title;
}

i16 RunDocumentOpenDialog(const DocumentFileDialog* kind, const char* folder, char* pathOut)
{
    char file[512] = "";
    OPENFILENAMEA dialog;
    FillDocumentDialog(&dialog, kind, file, folder);
    dialog.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    dialog.lpstrDefExt = "*";
    // HelpOnIdle reads this id when F1 is held while a modal dialog is up. It is switched back
    // before the result is tested, so cancelling resets it as well.
    g_HelpContextId = kind->helpContext;
    BOOL chosen = GetOpenFileNameA(&dialog);
    g_HelpContextId = kind->helpAfter;
    if (!chosen)
        return 0;
    CopyText(pathOut, file, 512);
    CharLowerBuffA(pathOut, (DWORD)strlen(pathOut));
    return 1;
}

int ConfirmForcedName(const char* chosen, const char* extension)
{
    char written[512];
    CopyText(written, chosen, sizeof written);
    // Nothing more is asked when the extension could not be forced or the name stays the same
    // apart from case. With "rtf", "a.doc" becomes "a.rtf", a file the dialog's own overwrite
    // prompt never looked at.
    if (!ForcePathExtension(written, sizeof written, extension) || _stricmp(written, chosen) == 0)
        return 1;
    DWORD attributes = GetFileAttributesA(written);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return 1;
    char question[600];
    // A path of at most 511 characters plus 43 of wording fits the 600 bytes.
    snprintf(question, sizeof question, "%s already exists.\nDo you want to replace it?", written);
    return ShowMessage(g_FrameWindow, MB_YESNO | MB_ICONQUESTION, question) == IDYES;
}

// Choosing again after a replacement was declined: the dialog comes back in
// the chosen file's folder, offering its name.
static void ChooseAgainInFolderOf(char* file, char* folder, u32 capacity)
{
    const char* part = PathFilePart(file);
    // A bare name, or a folder too long for the buffer, leaves both strings alone. Otherwise
    // "C:\docs\a.rtf" splits into the folder "C:\docs\" and the name "a.rtf".
    if (part > file && (u32)(part - file) < capacity) {
        memcpy(folder, file, (size_t)(part - file));
        folder[part - file] = 0;
        // Source and target overlap within one buffer, hence memmove; the extra byte is the
        // terminator.
        memmove(file, part, strlen(part) + 1);
    }
}

i16 RunDocumentSaveAsDialog(const DocumentFileDialog* kind, const char* startFolder, char* file)
{
    // A private copy, so that a declined replacement can move the next round to another folder
    // without touching the caller's string.
    char folder[1100];
    CopyText(folder, startFolder, sizeof folder);
    // An offered name too long for the dialog's limit is cut to maxFile - 1 characters.
    if (strlen(file) >= kind->maxFile)
        file[kind->maxFile - 1] = 0;
    for (;;) {
        OPENFILENAMEA dialog;
        FillDocumentDialog(&dialog, kind, file, folder);
        dialog.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
        dialog.lpstrDefExt = kind->extension;
        g_HelpContextId = kind->helpContext;
        BOOL chosen = GetSaveFileNameA(&dialog);
        g_HelpContextId = kind->helpAfter;
        if (!chosen)
            return 0;
        if (ConfirmForcedName(file, kind->extension))
            return 1;
        ChooseAgainInFolderOf(file, folder, sizeof folder);
    }
}

// These match nFilterIndex, which counts the filter pairs from 1.
enum { FILTER_RTF = 1, FILTER_TEXT = 2 };

// The Export dialog in the remembered folder; the chosen path goes to `file`
// (512 bytes), the filter to *filter.
static i16 RunExportDialog(const DocumentExportDialog* kind, char* file, DWORD* filter)
{
    char folder[512];
    CopyText(folder, kind->folder, sizeof folder);
    CopyText(file, "*.rtf", 512);
    *filter = FILTER_RTF;
    for (;;) {
        OPENFILENAMEA dialog;
        memset(&dialog, 0, sizeof dialog);
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = *kind->owner;
        dialog.hInstance = g_Instance;
        dialog.lpstrFilter = kind->filter;
        // The filter of the previous round is offered again, so declining a replacement does not
        // reset the chosen type.
        dialog.nFilterIndex = *filter;
        dialog.lpstrFile = file;
        dialog.nMaxFile = 256;
        dialog.lpstrInitialDir = folder;
        dialog.lpstrTitle = kind->title;
        dialog.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
        dialog.lpstrDefExt = "rtf";
        if (!GetSaveFileNameA(&dialog))
            return 0;
        *filter = dialog.nFilterIndex == FILTER_TEXT ? FILTER_TEXT : FILTER_RTF;
        // The extension follows the filter, not the typed name: "a.rtf" under the text filter is
        // checked as "a.txt".
        if (ConfirmForcedName(file, *filter == FILTER_TEXT ? "txt" : "rtf"))
            return 1;
        ChooseAgainInFolderOf(file, folder, sizeof folder);
    }
}

i16 ExportDocument(const DocumentExportDialog* kind, DocumentSlot* doc)
{
    char file[512];
    DWORD filter;
    if (!RunExportDialog(kind, file, &filter))
        return 0;
    // The library forces the extension onto the path and names the title
    // after the file it writes; the document keeps its own.
    char keptPath[sizeof doc->path], keptTitle[sizeof doc->title];
    memcpy(keptPath, doc->path, sizeof keptPath);
    memcpy(keptTitle, doc->title, sizeof keptTitle);
    // The library receives only the slot, so the target has to travel in the document's own path
    // field until the call is over.
    CopyText(doc->path, file, sizeof doc->path);
    int written = kind->entry[filter == FILTER_TEXT ? 1 : 0](doc);
    memcpy(doc->path, keptPath, sizeof doc->path);
    memcpy(doc->title, keptTitle, sizeof doc->title);
    // The folder is remembered even when writing failed, since the user did choose it.
    RememberFolderIn(kind->folder, kind->folderCapacity, file);
    if (!written)
        ShowMessage(*kind->owner, MB_ICONHAND, "Error Saving File");
    return 1;
}
