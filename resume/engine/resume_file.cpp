// The resume file: the stored part of the header, then every used section
// record, each exactly as it lies in memory.
#include "resume_file.h"
#include "resume_document.h"
#include "section_list.h"
#include "file_helpers.h"
#include <string.h>

UINT WriteResumeBlock(HFILE file, const void* block, UINT size)
{
    return _lwrite(file, (LPCCH)block, size);
}

ResumeBlockWriter g_ResumeBlockWriter = WriteResumeBlock;

// Only the last path component is searched for a dot; a leading dot of that
// component is part of the name. A path the extension would push past
// `capacity` is left as it is (the writer then refuses it).
void ForceResumeExtensionOf(char* path, u32 capacity)
{
    ForcePathExtension(path, capacity, "brr");
}

void ForceResumeExtension(ResumeDocument* doc)
{
    ForceResumeExtensionOf(doc->path, sizeof doc->path);
}

static int HasResumeExtension(const char* path)
{
    size_t length = strlen(path);
    return length > 4 && _stricmp(path + length - 4, ".brr") == 0 && path + length - 4 > PathFilePart(path);
}

static int WriteResumeRecords(HFILE file, ResumeDocument* doc)
{
    if (g_ResumeBlockWriter(file, doc->header, HEADER_STORED_SIZE) != HEADER_STORED_SIZE)
        return 0;
    for (int s = 0; s < SECTION_SLOTS; s++) {
        if (doc->section[s]->type == SECTION_FREE)
            continue;
        if (g_ResumeBlockWriter(file, doc->section[s], SECTION_RECORD_SIZE) != SECTION_RECORD_SIZE)
            return 0;
    }
    return 1;
}

// The records go to a temporary file in the same folder first, which then
// replaces the old file; a failed save leaves the old file as it was.
i16 SaveResumeFile(ResumeDocument* doc)
{
    ForceResumeExtension(doc);
    CopyText(doc->title, PathFilePart(doc->path), sizeof doc->title);
    CharLowerBuffA(doc->title, (DWORD)strlen(doc->title));
    if (!HasResumeExtension(doc->path))
        return 0;

    char folder[512], temporary[MAX_PATH];
    FolderOfPath(doc->path, folder, sizeof folder);
    HFILE file = CreateTemporaryFile(folder, "brr", temporary);
    if (file == HFILE_ERROR)
        return 0;
    return (i16)FinishTemporaryFile(file, WriteResumeRecords(file, doc), temporary, doc->path);
}

i16 CheckResumeFileKind(ResumeDocument* doc)
{
    HFILE file = (HFILE)doc->fileHandle;
    i16 kind = 0;
    UINT got = _lread(file, &kind, sizeof kind);
    _llseek(file, 0, FILE_BEGIN);
    return (got == sizeof kind && kind == 1) ? 1 : 0;
}

// Section types a file may hold: the visible types 0 to 14 and their hidden
// twins 128 to 142, no more distinct values than the regrouping keeps apart.
i16 CheckStoredSectionTypes(ResumeSection* const* sections, int count)
{
    i16 seen[SECTION_TYPES];
    int distinct = 0;
    for (int s = 0; s < count; s++) {
        i16 type = sections[s]->type;
        int visible = type >= 0 && type < SECTION_TYPES;
        int hidden = type >= SECTION_HIDDEN && type < SECTION_HIDDEN + SECTION_TYPES;
        if (!visible && !hidden)
            return 0;
        if (type == SECTION_FREE)
            continue;
        int known = 0;
        for (int k = 0; k < distinct; k++)
            if (seen[k] == type)
                known = 1;
        if (known)
            continue;
        if (distinct == SECTION_TYPES)
            return 0;
        seen[distinct++] = type;
    }
    return 1;
}

// Every text read from a file ends inside its field, whatever the file held.
static void TerminateTexts(ResumeDocument* doc, int count)
{
    ResumeHeader* header = doc->header;
    for (int i = 0; i < FONT_ELEMENTS; i++)
        header->fonts[i].faceName[sizeof header->fonts[i].faceName - 1] = 0;
    for (int t = 0; t < SECTION_TYPES; t++)
        header->heading[t][sizeof header->heading[t] - 1] = 0;
    for (int s = 0; s < count; s++) {
        ResumeSection* section = doc->section[s];
        section->text[sizeof section->text - 1] = 0;
        section->field1[sizeof section->field1 - 1] = 0;
        section->field2[sizeof section->field2 - 1] = 0;
        section->field3[sizeof section->field3 - 1] = 0;
        section->field4[sizeof section->field4 - 1] = 0;
        section->field5[sizeof section->field5 - 1] = 0;
        section->field6[sizeof section->field6 - 1] = 0;
        section->field7[sizeof section->field7 - 1] = 0;
        section->field8[sizeof section->field8 - 1] = 0;
    }
}

// Reads the header and `count` records into freshly taken blocks; 1 when the
// file holds all of them and they pass the checks.
static int ReadResumeRecords(ResumeDocument* doc, HFILE file, int count)
{
    if (!AllocateDocumentRecords(doc))
        return 0;
    if (_lread(file, doc->header, HEADER_STORED_SIZE) != HEADER_STORED_SIZE || doc->header->kind != 1)
        return 0;
    for (int s = 0; s < count; s++)
        if (_lread(file, doc->section[s], SECTION_RECORD_SIZE) != SECTION_RECORD_SIZE)
            return 0;
    if (!CheckStoredSectionTypes(doc->section, count))
        return 0;
    TerminateTexts(doc, count);
    return 1;
}

static_assert(RESUME_FILE_READ_LIMIT == 247980, "largest file the reader takes");

// A tail shorter than a record (a copy cut off) is left unread.
int StoredRecordCount(long size)
{
    if (size < HEADER_STORED_SIZE || size > RESUME_FILE_READ_LIMIT)
        return -1;
    long count = (size - HEADER_STORED_SIZE) / SECTION_RECORD_SIZE;
    return count < SECTION_SLOTS ? (int)count : SECTION_SLOTS;
}

// The whole file is read and checked before the view window is made, so a
// refused file leaves no window and no blocks behind.
int LoadResumeFile(ResumeDocument* doc, int asUntitled)
{
    doc->path[sizeof doc->path - 1] = 0;
    if (!OpenForRead(doc->path, &doc->fileHandle))
        return 0;
    HFILE file = (HFILE)doc->fileHandle;
    if (!CheckResumeFileKind(doc)) {
        _lclose(file);
        return 0;
    }
    LONG size = _llseek(file, 0, FILE_END);
    _llseek(file, 0, FILE_BEGIN);
    int count = StoredRecordCount(size);
    if (count < 0) {
        _lclose(file);
        return 0;
    }

    doc->modified = 0;
    int read = ReadResumeRecords(doc, file, count);
    _lclose(file);
    if (!read) {
        FreeDocumentMemory(doc);
        return 0;
    }

    CopyText(doc->title, PathFilePart(doc->path), sizeof doc->title);
    if (asUntitled) {
        NextUntitledName(doc->title);
        CopyText(doc->path, doc->title, sizeof doc->path);
    }

    ResumeHeader* header = doc->header;
    header->scrollX = 1;
    header->scrollY = 1;
    header->currentPage = 0;
    header->selectedRegion = -1;
    header->zoomMode = ZOOM_FULL_PAGE;
    SetPageSizeForZoom(doc, ZOOM_FULL_PAGE);
    doc->needsSpellCheck = 1;
    doc->undoAvailable = 0;
    NormalizeSectionOrder(doc);

    doc->view = CreateDocumentWindow((DocumentSlot*)doc);
    if (!doc->view) {
        FreeDocumentMemory(doc);
        return 0;
    }
    return 1;
}
