/*
 * Loads, edits and saves a document of fixed-size contact records, held in one header block and a
 * separately locked block per slot. ReadContactFile or NewContactFile takes the blocks, the record
 * operations shift contents between them while the pointers stay put, SaveContactFile writes out
 * the slots in use, and FreeContactFile gives the blocks back. Used slots stay packed at the front
 * with header->count equal to their number, and insertion and deletion index by that count. A
 * document must have its blocks before it is edited or saved.
 */
#include "contact_file.h"
#include "file_helpers.h"
#include <string.h>

const ContactField ContactFields[CONTACT_VISIBLE_FIELDS] = {
    {offsetof(JobContactRecord, company), 50, 50},
    {offsetof(JobContactRecord, contactName), 100, 100},
    {offsetof(JobContactRecord, position), 50, 50},
    {offsetof(JobContactRecord, street), 100, 100},
    {offsetof(JobContactRecord, cityStateZip), 100, 100},
    {offsetof(JobContactRecord, phone), 50, 50},
    {offsetof(JobContactRecord, fax), 50, 50},
    {offsetof(JobContactRecord, contactSource), 50, 50},
    {offsetof(JobContactRecord, log), 1000, 1000},
};

// Width in the record of each visible field, in the order above.
static const u32 FieldWidths[CONTACT_VISIBLE_FIELDS] = {50, 100, 100, 100, 100, 50, 50, 50, 1000};

UINT WriteContactBlock(HFILE file, const void* block, UINT size)
{
    return _lwrite(file, (LPCCH)block, size);
}

ContactBlockAllocator g_ContactBlockAllocator = GlobalAlloc;
ContactBlockWriter g_ContactBlockWriter = WriteContactBlock;

// Handle and pointer end up both set or both 0: a block that cannot be locked is freed at once, so
// FreeContactFile can take a non-zero handle as allocated and locked.
static void* TakeBlock(HGLOBAL* handle, SIZE_T size)
{
    *handle = g_ContactBlockAllocator(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (!*handle)
        return 0;
    void* block = GlobalLock(*handle);
    if (!block) {
        GlobalFree(*handle);
        *handle = 0;
    }
    return block;
}

// Tests the handles one by one, so it also clears a half-taken document, and a second call finds
// zeros and frees nothing. The path, title and modified flag are left alone.
i16 FreeContactFile(ContactDocument* doc)
{
    for (int s = 0; s < CONTACT_SLOTS; s++) {
        if (doc->recordMemory[s]) {
            GlobalUnlock(doc->recordMemory[s]);
            GlobalFree(doc->recordMemory[s]);
        }
        doc->recordMemory[s] = 0;
        doc->record[s] = 0;
    }
    if (doc->headerMemory) {
        GlobalUnlock(doc->headerMemory);
        GlobalFree(doc->headerMemory);
    }
    doc->headerMemory = 0;
    doc->header = 0;
    return 1;
}

// The header and all 99 record blocks, zero-filled; 0 with none kept.
static int TakeContactBlocks(ContactDocument* doc, HWND owner)
{
    doc->owner = owner;
    doc->modified = 0;
    // The handles are cleared before the first allocation so that FreeContactFile, called when a
    // later one fails, meets zeros or real blocks. The document must hold no blocks on entry, as
    // their handles are overwritten here.
    doc->headerMemory = 0;
    for (int s = 0; s < CONTACT_SLOTS; s++) {
        doc->recordMemory[s] = 0;
        doc->record[s] = 0;
    }
    doc->header = (JobContactHeader*)TakeBlock(&doc->headerMemory, CONTACT_HEADER_SIZE);
    for (int s = 0; doc->header && s < CONTACT_SLOTS; s++) {
        doc->record[s] = (JobContactRecord*)TakeBlock(&doc->recordMemory[s], CONTACT_RECORD_SIZE);
        if (!doc->record[s]) {
            FreeContactFile(doc);
            return 0;
        }
    }
    return doc->header != 0;
}

i16 NewContactFile(ContactDocument* doc, HWND owner)
{
    if (!TakeContactBlocks(doc, owner))
        return 0;
    // The slots are zero-filled at this point, so this claims slot 0, the one that a count of 1
    // stands for.
    ClaimFreeContactSlot(doc);
    doc->header->count = 1;
    doc->header->tag = CONTACT_FORMAT_TAG;
    return 1;
}

void ContactTitleFromPath(const char* path, char* title, u32 capacity)
{
    const char* backslash = strrchr(path, '\\');
    // For "c:\jobs\a.brd" this copies "a.brd"; for "\a.brd" the last backslash is the first
    // character and the whole path is copied.
    CopyText(title, backslash && backslash != path ? backslash + 1 : path, capacity);
}

// Reads the header and every whole record that follows it; the first record
// is read whatever the length, so a short file gives one partly empty record.
static int ReadContactRecords(ContactDocument* doc, HFILE file, int options)
{
    LONG length = _llseek(file, 0, FILE_END);
    _llseek(file, 0, FILE_BEGIN);
    if (length < CONTACT_HEADER_SIZE || length > CONTACT_FILE_MAX_SIZE)
        return 0;
    if (_lread(file, doc->header, CONTACT_HEADER_SIZE) != CONTACT_HEADER_SIZE)
        return 0;
    if ((options & CONTACT_READ_CHECK_TAG) && doc->header->tag != CONTACT_FORMAT_TAG)
        return 0;
    LONG remaining = length - CONTACT_HEADER_SIZE;
    // A whole record is requested but `first` bytes are expected: with 100 bytes after the header
    // the read returns 100, and the rest of the record keeps the zeros it was allocated with.
    UINT first = remaining < CONTACT_RECORD_SIZE ? (UINT)remaining : CONTACT_RECORD_SIZE;
    if (_lread(file, doc->record[0], CONTACT_RECORD_SIZE) != first)
        return 0;
    remaining -= first;
    int count = 1;
    // Bytes at the end that do not fill a record are ignored: two and a half records load as two.
    for (; remaining >= CONTACT_RECORD_SIZE && count < CONTACT_SLOTS; count++) {
        if (_lread(file, doc->record[count], CONTACT_RECORD_SIZE) != CONTACT_RECORD_SIZE)
            return 0;
        remaining -= CONTACT_RECORD_SIZE;
    }
    // The records read are the document, whatever the header counted or
    // flagged; every field ends within its width.
    doc->header->count = (i16)count;
    // Runs over the free slots as well, since SaveContactFile and ClaimFreeContactSlot go by inUse
    // rather than by the count. A field 50 wide gets its NUL at index 49.
    for (int s = 0; s < CONTACT_SLOTS; s++) {
        JobContactRecord* record = doc->record[s];
        record->inUse = s < count ? 1 : 0;
        for (int f = 0; f < CONTACT_VISIBLE_FIELDS; f++)
            ((char*)record + ContactFields[f].offset)[FieldWidths[f] - 1] = 0;
    }
    return 1;
}

i16 ReadContactFile(ContactDocument* doc, HWND owner, int options)
{
    doc->path[sizeof doc->path - 1] = 0;
    if (!OpenForRead(doc->path, &doc->fileHandle))
        return 0;
    HFILE file = (HFILE)doc->fileHandle;
    ContactTitleFromPath(doc->path, doc->title, sizeof doc->title);
    if (!TakeContactBlocks(doc, owner) || !ReadContactRecords(doc, file, options)) {
        _lclose(file);
        FreeContactFile(doc);
        return 0;
    }
    if (!(options & CONTACT_READ_KEEP_OPEN))
        _lclose(file);
    return 1;
}

static int WriteContactRecords(HFILE file, ContactDocument* doc)
{
    if (g_ContactBlockWriter(file, doc->header, CONTACT_HEADER_SIZE) != CONTACT_HEADER_SIZE)
        return 0;
    for (int s = 0; s < CONTACT_SLOTS; s++)
        if (doc->record[s]->inUse != 0 &&
            g_ContactBlockWriter(file, doc->record[s], CONTACT_RECORD_SIZE) != CONTACT_RECORD_SIZE)
            return 0;
    return 1;
}

i16 SaveContactFile(ContactDocument* doc)
{
    doc->path[sizeof doc->path - 1] = 0;
    ContactTitleFromPath(doc->path, doc->title, sizeof doc->title);
    char folder[512], temporary[MAX_PATH];
    FolderOfPath(doc->path, folder, sizeof folder);
    HFILE file = CreateTemporaryFile(folder, "brd", temporary);
    if (file == HFILE_ERROR)
        return 0;
    return (i16)FinishTemporaryFile(file, WriteContactRecords(file, doc), temporary, doc->path);
}

static void EmptyVisibleFields(JobContactRecord* record)
{
    for (int f = 0; f < CONTACT_VISIBLE_FIELDS; f++)
        ContactFieldText(record, f)[0] = 0;
}

// Callers set inUse to 1 just before this, so they rely on inUse lying ahead of log in the record,
// outside the cleared range.
void ClearContactRecord(JobContactRecord* record)
{
    memset((char*)record + offsetof(JobContactRecord, log), 0,
           CONTACT_RECORD_SIZE - offsetof(JobContactRecord, log));
}

i16 InsertContactRecord(ContactDocument* doc, i16 current)
{
    JobContactHeader* header = doc->header;
    if (header->count >= CONTACT_SLOTS) {
        ShowMessage(doc->owner, MB_ICONEXCLAMATION, "Job Contact limit has been reached");
        return 0;
    }
    doc->modified = 1;
    // Works from the top down so that no record is overwritten before it has moved. With count 3
    // and current 1, record[2] goes to record[3] and record[1] to record[2], which leaves
    // record[1] for the new one. The copy takes inUse along, so the slot at the old count becomes
    // used.
    for (int s = header->count; s > current; s--)
        CopyBlock(doc->record[s], doc->record[s - 1], CONTACT_RECORD_SIZE);
    header->count++;
    JobContactRecord* record = doc->record[current];
    record->inUse = 1;
    ClearContactRecord(record);
    return 1;
}

void DeleteContactRecord(ContactDocument* doc, i16 current)
{
    JobContactHeader* header = doc->header;
    doc->modified = 1;
    if (header->count == 1) {
        EmptyVisibleFields(doc->record[current - 1]);
    } else {
        // Closes the gap from the bottom up: with count 3 and current 1, record[1] goes to
        // record[0] and record[2] to record[1]. The count drops to 2, which is then the index of
        // the leftover slot that is freed and emptied below.
        for (int s = current - 1; s < header->count - 1; s++)
            CopyBlock(doc->record[s], doc->record[s + 1], CONTACT_RECORD_SIZE);
        header->count--;
    }
    if (header->count < CONTACT_SLOTS) {
        JobContactRecord* behind = doc->record[header->count];
        behind->inUse = 0;
        EmptyVisibleFields(behind);
    }
}

// Slot n must exist, so n has to be below CONTACT_SLOTS. The count and inUse are not touched:
// InsertContactRecord has to make record n + 1 beforehand.
void CopyContactToNext(ContactDocument* doc, i16 n)
{
    JobContactRecord* from = doc->record[n - 1];
    JobContactRecord* to = doc->record[n];
    for (int f = 0; f < CONTACT_VISIBLE_FIELDS; f++)
        CopyBlock(ContactFieldText(to, f), ContactFieldText(from, f), FieldWidths[f]);
}

i16 ClaimFreeContactSlot(ContactDocument* doc)
{
    for (int s = 0; s < CONTACT_SLOTS; s++) {
        JobContactRecord* record = doc->record[s];
        if (record && record->inUse == 0) {
            record->inUse = 1;
            ClearContactRecord(record);
            return (i16)s;
        }
    }
    return 0;
}

i16 IsNamedContactFile(const char* name)
{
    return _strnicmp(name, "untitled", 8) == 0 ? 0 : 1;
}
