// The letter's section block on the clipboard's private format, and the
// cut, copy, paste and one-level undo of letter sections.
#pragma once
#include "letter_records.h"

#define LETTER_CLIP_RECORDS 15
#define LETTER_CLIP_BLOCK_SIZE 39192

// Undo kinds: the commands they undo.
enum { LETTER_UNDO_CUT = 202, LETTER_UNDO_PASTE = 204 };

#pragma pack(push, 1)
struct LetterClipSections {
    i16 wholeSection;  // 1: every record of one type; 0: one record
    i16 type;          // LetterSectionType of the records
    i16 count;         // records used
    i16 selectedSlot;  // the source slot (no reader)
    u32 sourceView;    // the source letter's view window (no reader)
    LetterSection records[LETTER_CLIP_RECORDS];
};
#pragma pack(pop)

static_assert(sizeof(LetterClipSections) == LETTER_CLIP_BLOCK_SIZE, "LetterClipSections size");
static_assert(offsetof(LetterClipSections, type) == 2, "LetterClipSections");
static_assert(offsetof(LetterClipSections, count) == 4, "LetterClipSections");
static_assert(offsetof(LetterClipSections, selectedSlot) == 6, "LetterClipSections");
static_assert(offsetof(LetterClipSections, sourceView) == 8, "LetterClipSections");
static_assert(offsetof(LetterClipSections, records) == 12, "LetterClipSections");

// The slot of the record in the selected region: 0 without a selection,
// -1 when the region's record is not there.
i16 SelectedLetterSectionIndex(LetterDocument* doc);
// The slot of the record shown in a region, -1 when none (0 for region -1).
i16 RegionToLetterSectionIndex(LetterDocument* doc, i16 region);
// 1 when a block was placed on the clipboard.
i16 CopyLetterSection(LetterDocument* doc);
void CutLetterSection(LetterDocument* doc);
// PasteLetterSection (letter_app.h) gives 1 after a paste through this.
i16 PasteLetterSectionAt(LetterDocument* doc, i16 region);
void UndoLastLetterEdit(LetterDocument* doc);

// Reads a block of the private format as the paste takes it: 0 unless it has
// the letter block's size, a type of 1 to 13 and a record count the kind
// allows; its first record gets the block's type and every text ends within
// its width.
i16 TakeLetterClipBlock(const void* data, u32 size, LetterClipSections* out);
