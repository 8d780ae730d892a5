// Regrouping a document's section slots by type.
#include "document_records.h"
#include <string.h>

#define TYPE_LIST_SIZE 15

static int IsListed(const i16* list, int listed, i16 type)
{
    for (int k = 0; k < listed; k++)
        if (list[k] == type)
            return 1;
    return 0;
}

void ShowInternalMemoryError(HWND owner)
{
    ShowMessage(owner, MB_ICONEXCLAMATION, "ERROR: internal memory error.");
}

static i16 RecordType(const void* record)
{
    return *(const i16*)record;
}

// The list keeps 15 values; records of any further value follow the groups
// in slot order, never lost.
i16 NormalizeSlotOrder(DocumentSlot* slot, u32 recordSize, u32 clearFrom)
{
    HGLOBAL copy[SLOT_SECTIONS] = {0};
    // All copies are allocated before any slot is written, so running out of memory leaves the
    // document as it was.
    for (int s = 0; s < SLOT_SECTIONS; s++) {
        copy[s] = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, recordSize);
        if (!copy[s]) {
            for (int k = 0; k < s; k++)
                GlobalFree(copy[k]);
            ShowInternalMemoryError(slot->view);
            return 0;
        }
    }

    i16 typeList[TYPE_LIST_SIZE];
    int listed = 0;
    for (int s = 0; s < SLOT_SECTIONS; s++) {
        i16 type = RecordType(slot->section[s]);
        // An empty slot's copy stays zeroed, so the passes below read type 0 and pass over it.
        if (type == 0)
            continue;
        CopyBlock(copy[s], slot->section[s], recordSize);
        if (!IsListed(typeList, listed, type) && listed < TYPE_LIST_SIZE)
            typeList[listed++] = type;
    }

    int next = 0;
    for (int k = 0; k < listed; k++)
        for (int s = 0; s < SLOT_SECTIONS; s++)
            if (RecordType(copy[s]) == typeList[k])
                CopyBlock(slot->section[next++], copy[s], recordSize);
    // Picks up types that found no room in the list. Each used copy is written once, here or
    // above, so next cannot pass SLOT_SECTIONS.
    for (int s = 0; s < SLOT_SECTIONS; s++) {
        i16 type = RecordType(copy[s]);
        if (type != 0 && !IsListed(typeList, listed, type))
            CopyBlock(slot->section[next++], copy[s], recordSize);
    }
    // The slots left over become empty; bytes between the type word and clearFrom keep their old
    // contents.
    for (int s = next; s < SLOT_SECTIONS; s++) {
        char* record = (char*)slot->section[s];
        *(i16*)record = 0;
        memset(record + clearFrom, 0, recordSize - clearFrom);
    }

    for (int s = 0; s < SLOT_SECTIONS; s++)
        GlobalFree(copy[s]);
    slot->undoAvailable = 0;
    return 1;
}
