// The steps of both entry points: the extension forced, the title set, the
// pages written to a temporary file that replaces the target only when every
// byte was written, and the slot's zoom and current page put back.
#include "export_writer.h"
#include "file_helpers.h"
#include <string.h>

// The lower-cased file name (letters A to Z only) becomes the slot's title.
static void SetExportTitle(ResumeDocument* doc)
{
    CopyText(doc->title, PathFilePart(doc->path), sizeof doc->title);
    for (char* c = doc->title; *c; c++)
        if (*c >= 'A' && *c <= 'Z')
            *c = (char)(*c - 'A' + 'a');
}

static int WritePages(ResumeDocument* doc, const ExportFormat* format, void (*writePage)(ResumeDocument*))
{
    char folder[512], temporary[MAX_PATH];
    FolderOfPath(doc->path, folder, sizeof folder);
    HFILE file = CreateTemporaryFile(folder, format->temporaryPrefix, temporary);
    if (file == HFILE_ERROR)
        return 0;
    ResumeHeader* header = doc->header;
    BeginExportOutput(file);
    BeginExportLayout(doc, format);
    i16 savedPage = header->currentPage;
    // A letter's page writer counts the pages of the export on page 0; the
    // host's count is put back.
    i16 savedCount = header->pageCount;
    // The page writers count the pages on page 0, so page 0 is always
    // written; the count is read again before every further page.
    for (i16 page = 0; page < MAX_RESUME_PAGES; page++) {
        if (page > 0 && page >= header->pageCount)
            break;
        header->currentPage = page;
        writePage(doc);
        ExportWriteText(format->pageSeparator);
    }
    ExportWriteText(format->closing);
    header->currentPage = savedPage;
    if (header->kind == LETTER_KIND)
        header->pageCount = savedCount;
    EndExportLayout();
    return FinishTemporaryFile(file, EndExportOutput(), temporary, doc->path);
}

int RunExport(void* slot, const ExportFormat* format)
{
    ResumeDocument* doc = (ResumeDocument*)slot;
    if (!doc || !doc->header)
        return 0;
    ResumeHeader* header = doc->header;
    void (*writePage)(ResumeDocument*) = header->kind == LETTER_KIND ? format->letterPage : format->resumePage;
    if (!writePage)
        return 0;
    i16 savedZoom = header->zoomMode;
    header->zoomMode = ZOOM_FULL_PAGE;
    int written = 0;
    if (format->forceExtension(doc->path)) {
        SetExportTitle(doc);
        written = WritePages(doc, format, writePage);
    }
    header->zoomMode = savedZoom;
    return written;
}
