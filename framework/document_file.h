// A document's file: its header, then every used section record, each as it
// lies in memory. The writer goes through a temporary file; the reader reads
// and checks everything before the view window is made.
#pragma once
#include "document_records.h"
#include "file_helpers.h"

// How the writer puts a block into the file; tests put in one that comes up
// short, as on a full disk.
typedef UINT (*DocumentBlockWriter)(HFILE file, const void* block, UINT size);
UINT WriteFileBlock(HFILE file, const void* block, UINT size);

struct DocumentFileFormat {
    i16 kindWord;          // the file's first word
    u32 headerStored;      // header bytes the file holds
    u32 headerBlock;       // header bytes in memory
    u32 recordSize;        // bytes of one section record
    long readLimit;        // the largest file the reader takes
    const char* extension; // without the dot
    // Checks the header and the `count` records read and ends every text
    // inside its field; 0 refuses the file.
    int (*acceptRecords)(DocumentSlot* slot, int count);
};

// With the slot's file open: 1 when its first word is `kindWord`; the file
// position is back at 0 afterwards.
i16 CheckSlotFileKind(DocumentSlot* slot, i16 kindWord);
// The whole records a file of `size` bytes holds (at most 150; a short tail
// is not read), or -1 for a size the reader refuses.
int StoredSlotRecordCount(long size, const DocumentFileFormat* format);
// 1 when the file name of `path` ends in "." + `extension` (not as its
// leading dot).
int HasPathExtension(const char* path, const char* extension);

// Forces the extension, sets the lower-cased title and writes the file at
// the slot's path through a temporary file; a failed save leaves the old
// file as it was. 1 or 0.
i16 SaveSlotFile(DocumentSlot* slot, const DocumentFileFormat* format, DocumentBlockWriter writer);
// Reads the file at the slot's path into freshly taken blocks and closes it;
// 0 with no blocks kept when it cannot be read or is refused. Makes no window.
int ReadSlotFile(DocumentSlot* slot, const DocumentFileFormat* format);
// Makes the view window of a slot whose records are read; 0 with the blocks
// freed when it cannot be made.
int OpenSlotView(DocumentSlot* slot);
