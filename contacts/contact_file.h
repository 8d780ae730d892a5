// The contact file: the document's blocks, the reader and writer, and the
// record operations. A library of its own: the contact program and the
// letter program's contact import both link it.
#pragma once
#include "contact_records.h"

// Reader options.
#define CONTACT_READ_CHECK_TAG 1  // refuse a file whose tag is not 3
#define CONTACT_READ_KEEP_OPEN 2  // leave the file open, its handle in fileHandle

// The nine visible fields in the form's order (Find's field numbers 1 to 9
// and the printed order): where each lies, the width Find searches and the
// most the form stores (bytes with the NUL).
struct ContactField {
    u32 offset;
    u32 searched;
    u32 stored;
};
extern const ContactField ContactFields[CONTACT_VISIBLE_FIELDS];
inline char* ContactFieldText(JobContactRecord* record, int index)
{
    return (char*)record + ContactFields[index].offset;
}

// Where the blocks come from and where the writer's blocks go; tests put
// failing ones in their place.
typedef HGLOBAL(WINAPI* ContactBlockAllocator)(UINT flags, SIZE_T size);
typedef UINT (*ContactBlockWriter)(HFILE file, const void* block, UINT size);
extern ContactBlockAllocator g_ContactBlockAllocator;
extern ContactBlockWriter g_ContactBlockWriter;
UINT WriteContactBlock(HFILE file, const void* block, UINT size);  // the usual writer

// An empty document of one cleared record; the caller has put its path and
// title in place. 0 (and no block kept) when a block cannot be taken.
i16 NewContactFile(ContactDocument* doc, HWND owner);
// Reads the file named by the document's path. A file shorter than the
// header, longer than 99 records or (with CONTACT_READ_CHECK_TAG) of another
// tag is refused. The count becomes the number of records read, those slots
// in use and the others free; every field ends within its width. On any
// failure it returns 0 with no block kept and the file closed.
i16 ReadContactFile(ContactDocument* doc, HWND owner, int options);
// Writes the header and the records in use to a temporary file beside the
// path, which then replaces the file; a failed save leaves the old file.
i16 SaveContactFile(ContactDocument* doc);
// Unlocks and frees every block and clears the handles and pointers.
i16 FreeContactFile(ContactDocument* doc);
inline int ContactDocumentOpen(const ContactDocument* doc) { return doc->header != 0; }

// An empty record after record `current` (1-based); 0 at 99 records, after
// "Job Contact limit has been reached" on the owner.
i16 InsertContactRecord(ContactDocument* doc, i16 current);
// Removes record `current`; the only record is emptied instead.
void DeleteContactRecord(ContactDocument* doc, i16 current);
// Copies the visible fields of record n into record n + 1.
void CopyContactToNext(ContactDocument* doc, i16 n);
// Takes the first free slot and returns its index (0 also when none is free).
i16 ClaimFreeContactSlot(ContactDocument* doc);
// Zeroes every text field, the reserved one too.
void ClearContactRecord(JobContactRecord* record);

// 0 when the name begins with "untitled" in any case, else 1.
i16 IsNamedContactFile(const char* name);
// The part of the path after its last backslash; the whole path when it has
// none or only a leading one.
void ContactTitleFromPath(const char* path, char* title, u32 capacity);
