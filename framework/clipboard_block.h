// The editors' private clipboard block: placing, reading and releasing it,
// and the one-level undo both editors keep over their document slots.
#pragma once
#include "framework.h"
#include "document_table.h"

// Opens the clipboard, waiting a little while another program reads it.
int OpenClipboardFor(HWND owner);
// Places a copy of `block` under `format`; the clipboard is emptied only once
// the copy is ready to take its place. 1 when placed.
int PlaceClipboardBlock(HWND owner, UINT format, const void* block, u32 size);
// 1 when a clipboard block's size is that of a block of `expected` bytes
// (the allocator may round a block up a little).
int ClipBlockSizeFits(SIZE_T size, u32 expected);
// Hands the clipboard's block of `format` to `take`; 0 without one or when
// `take` refuses it.
int ReadClipboardBlock(HWND owner, UINT format, int (*take)(const void* data, u32 size, void* out), void* out);
// Empties the clipboard when it still holds exactly `block`, keeping a text
// that is there with it.
void ReleaseClipboardBlock(HWND owner, UINT format, const void* block, u32 size);
// Ends a text within its width.
void EndClipField(char* field, u32 width);
// Ends the text and the eight fields of a section record read from a block.
template <typename Section> void EndSectionFields(Section* r)
{
    EndClipField(r->text, sizeof r->text);
    EndClipField(r->field1, sizeof r->field1);
    EndClipField(r->field2, sizeof r->field2);
    EndClipField(r->field3, sizeof r->field3);
    EndClipField(r->field4, sizeof r->field4);
    EndClipField(r->field5, sizeof r->field5);
    EndClipField(r->field6, sizeof r->field6);
    EndClipField(r->field7, sizeof r->field7);
    EndClipField(r->field8, sizeof r->field8);
}

// Only one document holds an undo: the flag is cleared in every slot first.
void RecordDocumentUndo(DocumentSlot* doc, i16 kind);
// The size of the type's group of records in a slot table whose records
// begin with their type word, as the paste's limit counts it.
i16 CountTypeGroup(DocumentSlot* doc, int slots, i16 type);
