// Writing and reading a document's file.
#include "document_file.h"
#include <string.h>

UINT WriteFileBlock(HFILE file, const void* block, UINT size)
{
    return _lwrite(file, (LPCCH)block, size);
}

int HasPathExtension(const char* path, const char* extension)
{
    // The tail includes the dot, so "txt" makes it 4.
    size_t length = strlen(path), tail = strlen(extension) + 1;
    if (length <= tail || path[length - tail] != '.' || _stricmp(path + length - tail + 1, extension) != 0)
        return 0;
    // The dot must lie beyond the start of the file name: "C:\a.txt" passes, while "C:\.txt" is
    // all extension and does not.
    return path + length - tail > PathFilePart(path);
}

static int WriteSlotRecords(HFILE file, DocumentSlot* slot, const DocumentFileFormat* format,
                            DocumentBlockWriter writer)
{
    if (writer(file, slot->header, format->headerStored) != format->headerStored)
        return 0;
    // Free slots (type 0) are left out, so the records lie packed in the file and fill the slots
    // from 0 upwards when read back.
    for (int s = 0; s < SLOT_SECTIONS; s++) {
        if (!slot->section[s] || *(const i16*)slot->section[s] == 0)
            continue;
        if (writer(file, slot->section[s], format->recordSize) != format->recordSize)
            return 0;
    }
    return 1;
}

i16 SaveSlotFile(DocumentSlot* slot, const DocumentFileFormat* format, DocumentBlockWriter writer)
{
    ForcePathExtension(slot->path, sizeof slot->path, format->extension);
    CopyText(slot->title, PathFilePart(slot->path), sizeof slot->title);
    CharLowerBuffA(slot->title, (DWORD)strlen(slot->title));
    // Forcing the extension can fail, for instance for want of room in the path; nothing is then
    // written under the wrong name.
    if (!HasPathExtension(slot->path, format->extension))
        return 0;

    // The temporary file is made in the document's own folder, so it shares a volume with the file
    // it is to replace.
    char folder[512], temporary[MAX_PATH];
    FolderOfPath(slot->path, folder, sizeof folder);
    HFILE file = CreateTemporaryFile(folder, format->extension, temporary);
    if (file == HFILE_ERROR)
        return 0;
    // The records are written while the arguments are worked out, so FinishTemporaryFile gets the
    // finished result, 0 for any short write.
    return (i16)FinishTemporaryFile(file, WriteSlotRecords(file, slot, format, writer), temporary, slot->path);
}

i16 CheckSlotFileKind(DocumentSlot* slot, i16 kindWord)
{
    HFILE file = (HFILE)slot->fileHandle;
    i16 kind = 0;
    UINT got = _lread(file, &kind, sizeof kind);
    _llseek(file, 0, FILE_BEGIN);
    return (got == sizeof kind && kind == kindWord) ? 1 : 0;
}

int StoredSlotRecordCount(long size, const DocumentFileFormat* format)
{
    if (size < (long)format->headerStored || size > format->readLimit)
        return -1;
    // With a 100-byte header and 50-byte records, a file of 270 bytes holds 3 records and a tail
    // of 20 bytes.
    long count = (size - (long)format->headerStored) / (long)format->recordSize;
    // The cap keeps the reading loop inside the slot's section array.
    return count < SLOT_SECTIONS ? (int)count : SLOT_SECTIONS;
}

static int ReadSlotRecords(DocumentSlot* slot, HFILE file, int count, const DocumentFileFormat* format)
{
    // The blocks come zero-filled, so slots past `count` have type 0 and count as free. On any
    // failure below the blocks stay in the slot for ReadSlotFile to release.
    if (!AllocateSlotRecords(slot, format->headerBlock, format->recordSize))
        return 0;
    if (_lread(file, slot->header, format->headerStored) != format->headerStored ||
        *(const i16*)slot->header != format->kindWord)
        return 0;
    for (int s = 0; s < count; s++)
        if (_lread(file, slot->section[s], format->recordSize) != format->recordSize)
            return 0;
    return format->acceptRecords(slot, count);
}

int ReadSlotFile(DocumentSlot* slot, const DocumentFileFormat* format)
{
    // The slot must hold no blocks on entry, because their handles are overwritten without being
    // freed.
    slot->headerHandle = 0;
    slot->header = 0;
    slot->path[sizeof slot->path - 1] = 0;
    if (!OpenForRead(slot->path, &slot->fileHandle))
        return 0;
    HFILE file = (HFILE)slot->fileHandle;
    if (!CheckSlotFileKind(slot, format->kindWord)) {
        _lclose(file);
        return 0;
    }
    // The size is the position at the end of the file; the second seek goes back to the start for
    // the header. A failed seek gives -1, which StoredSlotRecordCount refuses.
    LONG size = _llseek(file, 0, FILE_END);
    _llseek(file, 0, FILE_BEGIN);
    int count = StoredSlotRecordCount(size, format);
    if (count < 0) {
        _lclose(file);
        return 0;
    }

    slot->modified = 0;
    int read = ReadSlotRecords(slot, file, count, format);
    _lclose(file);
    if (!read) {
        ReleaseSlotRecords(slot);
        slot->view = 0;
        return 0;
    }
    return 1;
}

int OpenSlotView(DocumentSlot* slot)
{
    slot->view = CreateDocumentWindow(slot);
    if (!slot->view) {
        ReleaseSlotRecords(slot);
        return 0;
    }
    return 1;
}
