// Taking and freeing a document's blocks, untitled names, the save question
// and the page size at a zoom.
#include "document_records.h"
#include "screen_metrics.h"
#include <string.h>

HGLOBAL(WINAPI* g_AllocateBlock)(UINT, SIZE_T) = GlobalAlloc;

// Copes with a partly filled slot, as long as each handle is either valid or 0. Everything is
// zeroed as it goes, so a second call does nothing.
void ReleaseSlotRecords(DocumentSlot* slot)
{
    if (slot->headerHandle) {
        GlobalUnlock(slot->headerHandle);
        GlobalFree(slot->headerHandle);
    }
    slot->headerHandle = 0;
    slot->header = 0;
    for (int i = 0; i < SLOT_SECTIONS; i++) {
        if (slot->sectionHandle[i]) {
            GlobalUnlock(slot->sectionHandle[i]);
            GlobalFree(slot->sectionHandle[i]);
        }
        slot->sectionHandle[i] = 0;
        slot->section[i] = 0;
    }
}

i16 AllocateSlotRecords(DocumentSlot* slot, u32 headerSize, u32 recordSize)
{
    // Old handles are cleared before the first allocation; otherwise a failure halfway would make
    // ReleaseSlotRecords free blocks that are not this document's.
    for (int i = 0; i < SLOT_SECTIONS; i++) {
        slot->sectionHandle[i] = 0;
        slot->section[i] = 0;
    }
    slot->headerHandle = g_AllocateBlock(GMEM_MOVEABLE | GMEM_ZEROINIT, headerSize);
    if (!slot->headerHandle)
        return 0;
    slot->header = GlobalLock(slot->headerHandle);
    if (!slot->header) {
        ReleaseSlotRecords(slot);
        return 0;
    }
    for (int i = 0; i < SLOT_SECTIONS; i++) {
        slot->sectionHandle[i] = g_AllocateBlock(GMEM_MOVEABLE | GMEM_ZEROINIT, recordSize);
        if (slot->sectionHandle[i])
            slot->section[i] = GlobalLock(slot->sectionHandle[i]);
        // The pointer is still 0 from the first loop when the allocation failed, so this one test
        // covers both a failed allocation and a failed lock.
        if (!slot->section[i]) {
            ReleaseSlotRecords(slot);
            return 0;
        }
    }
    return 1;
}

// No half-made document stays on the screen.
i16 AbandonNewSlot(DocumentSlot* slot)
{
    // The slot forgets its view before WM_MDIDESTROY is sent, so DocumentIndexFromWindow no longer
    // leads from the dying window to a slot whose records are gone.
    HWND view = slot->view;
    ReleaseSlotRecords(slot);
    slot->view = 0;
    if (view)
        SendMessageA(g_MdiClient, WM_MDIDESTROY, (WPARAM)view, 0);
    return 0;
}

i16 QuerySaveSlot(DocumentSlot* slot, const DocumentSaving* saving)
{
    if (!slot->modified)
        return 1;
    char question[600];
    CopyText(question, slot->path, sizeof question);
    // The count given to strncat leaves out the terminator, hence the extra 1.
    strncat(question, " has changed. Save before closing?", sizeof question - strlen(question) - 1);
    int answer = ShowMessage(slot->view, MB_YESNOCANCEL | MB_ICONQUESTION, question);
    if (answer == IDNO)
        return 1;
    // Cancel, or a message box that could not be shown, keeps the document open.
    if (answer != IDYES)
        return 0;
    if (!saving->isNamed(slot->path) && !saving->chooseSaveAsName(slot))
        return 0;
    if (!saving->save(slot)) {
        ShowMessage(slot->view, MB_ICONHAND, "Error Saving File");
        return 0;
    }
    // Saving may have changed the title, as SaveSlotFile does, so the caption is set again.
    SetWindowTextA(slot->view, slot->title);
    return 1;
}

void NextUntitledSlotName(char* out, const char* prefix, const char* extension)
{
    size_t length = strlen(prefix);
    // Only 1 to 4 are marked. With five slots and one of them free for the new document, at most
    // four others are open, so 5 can be taken unchecked. With prefix "Doc" and the titles "doc1.x"
    // and "DOC3.x" open, the result is number 2.
    int used[6] = {0};
    for (int i = 0; i < DOCUMENT_SLOTS; i++) {
        DocumentSlot* other = &g_DocumentTable.slot[i];
        if (!other->view)
            continue;
        const char* title = other->title;
        if (_strnicmp(title, prefix, length) == 0 && title[length] >= '1' && title[length] <= '4')
            used[title[length] - '0'] = 1;
    }
    int n = 1;
    while (n < 5 && used[n])
        n++;
    // No size is passed: `out` must have room for the prefix, a digit, the dot, the extension and
    // the terminator.
    strcpy(out, prefix);
    out[length] = (char)('0' + n);
    out[length + 1] = '.';
    strcpy(out + length + 2, extension);
}

i16 IsNamedSlotName(const char* name, const char* prefix)
{
    size_t length = strlen(prefix);
    // The comparison starts at the first character, so an untitled name with a folder before it
    // counts as named.
    if (strncmp(name, prefix, length) == 0 && name[length] >= '1' && name[length] <= '9')
        return 0;
    return 1;
}

void SetSlotPageSizeForZoom(DocumentSlot* slot, i16 zoomMode)
{
    // The full page is 8.5 by 11 inches: at 96 pixels an inch 816 x 1056, and 612 x 792 at three
    // quarters. Multiplying before dividing keeps the fractions until the last step.
    int x = g_ScreenLogPixelsX, y = g_ScreenLogPixelsY;
    switch (zoomMode) {
    case 1: slot->pageWidth = (i16)(x * 51 / 8); slot->pageHeight = (i16)(y * 33 / 4); break;
    case 2: slot->pageWidth = (i16)(x * 17 / 4); slot->pageHeight = (i16)(y * 11 / 2); break;
    case 3: slot->pageWidth = (i16)(x * 17 / 8); slot->pageHeight = (i16)(y * 11 / 4); break;
    default: slot->pageWidth = (i16)(x * 17 / 2); slot->pageHeight = (i16)(y * 11); break;
    }
}
