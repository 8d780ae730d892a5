// The editors' private clipboard block and their one-level undo flag.
#include "clipboard_block.h"
#include "document_records.h"
#include <string.h>

int OpenClipboardFor(HWND owner)
{
    // Twenty tries 10 ms apart wait about a fifth of a second before giving up.
    for (int attempt = 0; attempt < 20; attempt++) {
        if (OpenClipboard(owner))
            return 1;
        Sleep(10);
    }
    return 0;
}

int PlaceClipboardBlock(HWND owner, UINT format, const void* block, u32 size)
{
    HGLOBAL handle = g_AllocateBlock(GMEM_MOVEABLE, size);
    void* to = handle ? GlobalLock(handle) : 0;
    if (!to) {
        if (handle)
            GlobalFree(handle);
        return 0;
    }
    CopyBlock(to, block, size);
    GlobalUnlock(handle);
    if (!OpenClipboardFor(owner)) {
        GlobalFree(handle);
        return 0;
    }
    EmptyClipboard();
    // Once SetClipboardData succeeds the system owns the block, so it is freed here only on
    // failure.
    int placed = SetClipboardData(format, handle) != NULL;
    if (!placed)
        GlobalFree(handle);
    CloseClipboard();
    return placed;
}

int ClipBlockSizeFits(SIZE_T size, u32 expected)
{
    // For an expected 100 bytes, sizes from 100 to 131 pass.
    return size >= expected && size < (SIZE_T)expected + 32;
}

int ReadClipboardBlock(HWND owner, UINT format, int (*take)(const void* data, u32 size, void* out), void* out)
{
    if (!OpenClipboardFor(owner))
        return 0;
    HGLOBAL handle = GetClipboardData(format);
    SIZE_T size = handle ? GlobalSize(handle) : 0;
    const void* data = size ? GlobalLock(handle) : 0;
    // `take` runs while the block is locked and the clipboard open; it must copy what it needs, as
    // the pointer is no good after the unlock.
    int taken = data ? take(data, (u32)size, out) : 0;
    if (data)
        GlobalUnlock(handle);
    CloseClipboard();
    return taken;
}

void ReleaseClipboardBlock(HWND owner, UINT format, const void* block, u32 size)
{
    if (!OpenClipboardFor(owner))
        return;
    HGLOBAL handle = GetClipboardData(format);
    SIZE_T held = handle ? GlobalSize(handle) : 0;
    // The size test keeps memcmp inside the clipboard's block, which may be larger than ours; only
    // the first `size` bytes are compared.
    const void* data = held >= size ? GlobalLock(handle) : 0;
    int same = data && memcmp(data, block, size) == 0;
    if (data)
        GlobalUnlock(handle);
    if (same) {
        // EmptyClipboard frees the text's handle, so the text is copied into a block of our own
        // beforehand.
        HGLOBAL text = GetClipboardData(CF_TEXT);
        SIZE_T length = text ? GlobalSize(text) : 0;
        const void* from = length ? GlobalLock(text) : 0;
        HGLOBAL copy = from ? GlobalAlloc(GMEM_MOVEABLE, length) : 0;
        void* to = copy ? GlobalLock(copy) : 0;
        if (to) {
            CopyBlock(to, from, (u32)length);
            GlobalUnlock(copy);
        }
        if (from)
            GlobalUnlock(text);
        EmptyClipboard();
        // From here `to` tells whether the clipboard took the copy; cleared, it makes the next
        // step free it.
        if (to && !SetClipboardData(CF_TEXT, copy))
            to = 0;
        if (copy && !to)
            GlobalFree(copy);
    }
    CloseClipboard();
}

// The width must be at least 1; a field with no terminator gives up its last byte to one.
void EndClipField(char* field, u32 width)
{
    if (!memchr(field, 0, width))
        field[width - 1] = 0;
}

void RecordDocumentUndo(DocumentSlot* doc, i16 kind)
{
    for (int i = 0; i < DOCUMENT_SLOTS; i++)
        g_DocumentTable.slot[i].undoAvailable = 0;
    doc->undoAvailable = 1;
    doc->undoKind = kind;
}

static i16 SlotType(DocumentSlot* doc, int s)
{
    // The slot's record must be present, since its first word is read without a check.
    return *(const i16*)doc->section[s];
}

// Counts the steps from the first record of the type up to and including the first record of
// another type: types 5, 5, 5, 7 give 3 for type 5. A type that is not there gives 0, and a later
// separate run of the same type is not looked at.
i16 CountTypeGroup(DocumentSlot* doc, int slots, i16 type)
{
    int first = 0;
    while (first < slots && SlotType(doc, first) != type)
        first++;
    if (first == slots)
        return 0;
    i16 count = 0;
    for (int s = first + 1; s < slots; s++) {
        count++;
        if (SlotType(doc, s) != type)
            break;
    }
    return count;
}
