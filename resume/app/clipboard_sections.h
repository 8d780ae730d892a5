// Cut, copy and paste of whole sections and single entries through the
// clipboard's private format, and the one-level undo of a cut or paste.
#pragma once
#include "resume_records.h"

#define CLIP_RECORDS 15
#define CLIP_BLOCK_SIZE 24292
#define CLIP_HEADING_SIZE 100

// Undo kinds: the commands they undo.
enum { UNDO_CUT = 202, UNDO_PASTE = 204 };

#pragma pack(push, 1)
// The block placed on the clipboard under "VERURUDIREDED".
struct ClipSections {
    i16 wholeSection;   // 1: every record of one type; 0: one entry
    i16 type;           // SectionType of the records
    i16 count;          // records used: 1 for an entry, 0 to 15 for a section
    i16 firstSlot;      // the source slot (no reader)
    u32 sourceView;     // the source document's view window (no reader)
    ResumeSection records[CLIP_RECORDS];
    char heading[CLIP_HEADING_SIZE];  // the type's heading, at most 49 characters
};
#pragma pack(pop)

static_assert(sizeof(ClipSections) == CLIP_BLOCK_SIZE, "ClipSections size");
static_assert(offsetof(ClipSections, type) == 2, "ClipSections");
static_assert(offsetof(ClipSections, count) == 4, "ClipSections");
static_assert(offsetof(ClipSections, firstSlot) == 6, "ClipSections");
static_assert(offsetof(ClipSections, sourceView) == 8, "ClipSections");
static_assert(offsetof(ClipSections, records) == 12, "ClipSections");
static_assert(offsetof(ClipSections, heading) == 24192, "ClipSections");

// 1 when a block was placed on the clipboard.
i16 CopySelection(ResumeDocument* doc);
void CutSelection(ResumeDocument* doc);
// Position: the clicked region + 1 (0: no region). 1 after a paste.
i16 PasteSections(ResumeDocument* doc, i16 position);
void UndoLastEdit(ResumeDocument* doc);
void RecordUndo(ResumeDocument* doc, i16 kind);

// The slot of the record shown in the selected region, 0 when none.
i16 SelectedSectionIndex(ResumeDocument* doc);
// The slot of the record shown in a region, -1 when none (0 for region -1).
i16 RegionToSectionIndex(ResumeDocument* doc, i16 region);
// The size of the type's group of records.
i16 CountSubsections(i16 type, ResumeDocument* doc);
// Gives the type its default heading (types without one keep theirs).
void ResetSectionHeading(ResumeDocument* doc, i16 type);

// Reads a block of the private format as the paste takes it: 0 unless it has
// the block's size, a type of 1 to 13 and a record count the kind allows;
// the records get the block's type and every text ends within its width.
i16 TakeClipBlock(const void* data, u32 size, ClipSections* out);
