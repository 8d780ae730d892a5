// The records of a document slot: taking and freeing its blocks, the
// untitled names, the save question and the page size at a zoom. Each editor
// passes its own sizes and names.
#pragma once
#include "document_table.h"

#define SLOT_SECTIONS 150

// How document blocks are taken (GlobalAlloc; tests put a failing one in).
extern HGLOBAL(WINAPI* g_AllocateBlock)(UINT, SIZE_T);

// Takes a zero-filled header block of `headerSize` bytes and 150 section
// blocks of `recordSize` bytes, all locked; 0 with nothing kept on failure.
i16 AllocateSlotRecords(DocumentSlot* slot, u32 headerSize, u32 recordSize);
// Unlocks and frees whatever header and section blocks the slot holds.
void ReleaseSlotRecords(DocumentSlot* slot);
// Undoes a half-made document: frees its blocks and destroys its view window.
// Returns 0 for the caller to pass on.
i16 AbandonNewSlot(DocumentSlot* slot);

// What the save question needs of an editor.
struct DocumentSaving {
    i16 (*isNamed)(const char* name);
    i16 (*chooseSaveAsName)(DocumentSlot* slot);
    i16 (*save)(DocumentSlot* slot);
};
// The save question when a document closes: 1 when the window may close.
i16 QuerySaveSlot(DocumentSlot* slot, const DocumentSaving* saving);

// `prefix` + the lowest N from 1 to 5 no open document's title uses (the
// title compared without regard to case) + "." + `extension`.
void NextUntitledSlotName(char* out, const char* prefix, const char* extension);
// 0 for an untitled name (`prefix` in this case exactly, then a digit 1 to 9).
i16 IsNamedSlotName(const char* name, const char* prefix);

// The slot's page size in the screen's pixels at a zoom: 0 full page,
// 1 three quarters, 2 half, 3 a quarter.
void SetSlotPageSizeForZoom(DocumentSlot* slot, i16 zoomMode);

// Regroups the 150 records of `recordSize` bytes (type word first) so that
// the records of one type stand together in order of first appearance;
// the freed slots get type 0 and are cleared from `clearFrom` to their end.
// 0 with "ERROR: internal memory error." and the order kept when the
// temporary blocks cannot be had.
i16 NormalizeSlotOrder(DocumentSlot* slot, u32 recordSize, u32 clearFrom);
void ShowInternalMemoryError(HWND owner);
