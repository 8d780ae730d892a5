// Cut, copy and paste of letter sections through the clipboard's private
// format, and the one-level undo of the last cut or paste.
#include "letter_clipboard.h"
#include "letter_app.h"
#include "letter_document.h"
#include "letter_layout.h"
#include "clipboard_block.h"
#include <string.h>

enum { SELECTION_NONE = 0, SELECTION_ONE = 1, SELECTION_WHOLE = 2 };

// What the undo puts back or removes: its own copy of the cut records, or
// the slot the pasted record holds after the regroup.
struct LetterUndoRecord {
    LetterDocument* doc;
    LetterClipSections removed;
    i16 pastedSlot;
    // The free slot a paste took over, as it was: the undo gives it back.
    LetterSection spare;
    i16 spareSlot;
};
static LetterUndoRecord Undo;
static LetterClipSections Staged;      // the block a copy or cut places
static LetterClipSections PasteBlock;  // the block a paste works from

static i16 RowType(LetterHeader* header, int row)
{
    return row >= 0 && row < REGION_ROWS ? header->regionType[row] : (i16)LETTER_FREE;
}

static int SelectionKind(LetterDocument* doc, i16* type)
{
    LetterHeader* header = doc->header;
    int s = header->selectedRegion;
    *type = 0;
    if (s < 0 || s + 1 >= REGION_ROWS)
        return SELECTION_NONE;
    i16 t = RowType(header, s + 1);
    if (t <= LETTER_SENDER || t > LETTER_FREEFORM_3)
        return SELECTION_NONE;
    *type = t;
    if (RowType(header, s) != t && RowType(header, s + 2) == t)
        return SELECTION_WHOLE;
    return SELECTION_ONE;
}

static i16 FirstSlotOf(LetterDocument* doc, i16 type)
{
    for (i16 s = 0; s < LETTER_SECTION_SLOTS; s++)
        if (doc->section[s]->type == type)
            return s;
    return -1;
}

// The entry-th in-use slot of the type from its first slot on, -1 when fewer.
static i16 InUseSlot(LetterDocument* doc, i16 type, i16 first, int entry)
{
    int n = 0;
    for (i16 s = first; s < LETTER_SECTION_SLOTS; s++)
        if (doc->section[s]->type == type && doc->section[s]->inUse && ++n == entry)
            return s;
    return -1;
}

i16 SelectedLetterSectionIndex(LetterDocument* doc)
{
    int region = doc->header->selectedRegion;
    if (region < 0 || region + 1 >= REGION_ROWS)
        return 0;
    i16 type = doc->header->regionType[region + 1];
    i16 entry = doc->header->regionEntry[region + 1];
    i16 first = FirstSlotOf(doc, type);
    if (first < 0 || type == LETTER_FREE)
        return 0;
    if (type == LETTER_SENDER || type == LETTER_DATE || entry == 0)
        return first;
    return InUseSlot(doc, type, first, entry);
}

i16 RegionToLetterSectionIndex(LetterDocument* doc, i16 region)
{
    if (region == -1)
        return 0;
    if (region < -1 || region + 1 >= REGION_ROWS)
        return -1;
    i16 type = doc->header->regionType[region + 1];
    i16 entry = doc->header->regionEntry[region + 1];
    i16 first = type == LETTER_FREE ? -1 : FirstSlotOf(doc, type);
    if (first < 0)
        return -1;
    if (type == LETTER_SENDER || type == LETTER_DATE || entry <= 1)
        return first;
    return InUseSlot(doc, type, first, entry);
}

static void FreeSlot(LetterSection* section)
{
    section->type = LETTER_FREE;
    section->inUse = 0;
    ClearLetterSection(section);
}

static void RecordLetterUndo(LetterDocument* doc, i16 kind)
{
    RecordDocumentUndo((DocumentSlot*)doc, kind);
    Undo.doc = doc;
}

// ---- copy and cut ----

// Fills the staged block with the selection; `slots` gets the slots it took.
static int StageSelection(LetterDocument* doc, int kind, i16 type, i16* slots)
{
    LetterClipSections* block = &Staged;
    memset(block, 0, sizeof *block);
    block->type = type;
    block->sourceView = (u32)(UINT_PTR)doc->view;
    block->selectedSlot = SelectedLetterSectionIndex(doc);
    if (kind == SELECTION_WHOLE) {
        block->wholeSection = 1;
        for (i16 s = 0; s < LETTER_SECTION_SLOTS && block->count < LETTER_CLIP_RECORDS; s++)
            if (doc->section[s]->type == type) {
                slots[block->count] = s;
                CopyBlock(&block->records[block->count++], doc->section[s], LETTER_SECTION_SIZE);
            }
        return block->count > 0;
    }
    if (block->selectedSlot < 0)
        return 0;
    block->count = 1;
    slots[0] = block->selectedSlot;
    CopyBlock(&block->records[0], doc->section[block->selectedSlot], LETTER_SECTION_SIZE);
    return 1;
}

static int PlaceSelection(LetterDocument* doc, int kind, i16 type, i16* slots)
{
    return StageSelection(doc, kind, type, slots) &&
           PlaceClipboardBlock(g_FrameWindow, g_LetterClipboardFormat, &Staged, LETTER_CLIP_BLOCK_SIZE);
}

i16 CopyLetterSection(LetterDocument* doc)
{
    i16 type;
    i16 slots[LETTER_CLIP_RECORDS];
    int kind = SelectionKind(doc, &type);
    return kind != SELECTION_NONE && PlaceSelection(doc, kind, type, slots) ? 1 : 0;
}

void CutLetterSection(LetterDocument* doc)
{
    i16 type;
    i16 slots[LETTER_CLIP_RECORDS];
    int kind = SelectionKind(doc, &type);
    if (kind == SELECTION_NONE || type == LETTER_CLOSING_PHRASE || !PlaceSelection(doc, kind, type, slots))
        return;
    // Only what was placed leaves the letter.
    CopyBlock(&Undo.removed, &Staged, LETTER_CLIP_BLOCK_SIZE);
    for (int k = 0; k < Staged.count; k++)
        FreeSlot(doc->section[slots[k]]);
    LetterHeader* header = doc->header;
    i16 s = header->selectedRegion;
    doc->undoPosition = s;
    NormalizeLetterSectionOrder(doc);
    doc->modified = 1;
    RecordLetterUndo(doc, LETTER_UNDO_CUT);
    RenderLetter(doc, 0);
    header->selectedRegion = (i16)(s > 0 ? s - 1 : -1);
    DrawLetterSelectionFrame(doc, 1);
}

// ---- paste ----

i16 TakeLetterClipBlock(const void* data, u32 size, LetterClipSections* out)
{
    if (!data || !ClipBlockSizeFits(size, LETTER_CLIP_BLOCK_SIZE))
        return 0;
    CopyBlock(out, data, LETTER_CLIP_BLOCK_SIZE);
    if (out->type < LETTER_SENDER || out->type > LETTER_FREEFORM_3)
        return 0;
    if (out->wholeSection == 1 ? (out->count < 1 || out->count > LETTER_CLIP_RECORDS)
                               : (out->wholeSection != 0 || out->count != 1))
        return 0;
    LetterSection* r = &out->records[0];
    r->type = out->type;
    EndSectionFields(r);
    return 1;
}

static int TakeBlock(const void* data, u32 size, void* out)
{
    return TakeLetterClipBlock(data, size, (LetterClipSections*)out);
}

static int FirstFreeSlot(LetterDocument* doc)
{
    int free = 0;
    while (free < LETTER_SECTION_SLOTS && doc->section[free]->type != LETTER_FREE)
        free++;
    return free;
}

// Regroups the slots by type and gives where the record of `slot` now
// stands: each record carries its old slot in its reserved word through the
// regroup, which then gets its own value back.
static i16 RegroupTracking(LetterDocument* doc, i16 slot)
{
    char kept[LETTER_SECTION_SLOTS][2];
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++) {
        memcpy(kept[s], doc->section[s]->reserved0, 2);
        i16 mark = (i16)s;
        memcpy(doc->section[s]->reserved0, &mark, 2);
    }
    int regrouped = NormalizeLetterSectionOrder(doc);
    i16 found = slot;
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++) {
        i16 old;
        memcpy(&old, doc->section[s]->reserved0, 2);
        if (old < 0 || old >= LETTER_SECTION_SLOTS || doc->section[s]->type == LETTER_FREE)
            old = (i16)s;
        memcpy(doc->section[s]->reserved0, kept[old], 2);
        if (regrouped && old == slot && doc->section[s]->type != LETTER_FREE)
            found = (i16)s;
    }
    return found;
}

// Puts `count` records in at the slot of `region` (after every section when
// it maps to none or to slot 0); *placed gets where the first one went.
static void InsertRecords(LetterDocument* doc, i16 region, const LetterSection* records, int count, i16 type,
                          i16* placed)
{
    int free = FirstFreeSlot(doc);
    if (count > LETTER_SECTION_SLOTS - free)
        count = LETTER_SECTION_SLOTS - free;
    i16 at = RegionToLetterSectionIndex(doc, region);
    if (at <= 0 || at > free)
        at = (i16)free;
    for (int j = free - 1; j >= at; j--)
        CopyBlock(doc->section[j + count], doc->section[j], LETTER_SECTION_SIZE);
    for (int k = 0; k < count; k++) {
        LetterSection* section = doc->section[at + k];
        FreeSlot(section);
        CopyBlock(section, &records[k], LETTER_SECTION_SIZE);
        if (type)
            section->type = type;
    }
    *placed = at;
}

static void Warn(LetterDocument* doc, const char* text)
{
    ShowMessage(doc->view, MB_ICONEXCLAMATION, text);
}

i16 PasteLetterSectionAt(LetterDocument* doc, i16 region)
{
    NormalizeLetterSectionOrder(doc);
    if (!ReadClipboardBlock(g_FrameWindow, g_LetterClipboardFormat, TakeBlock, &PasteBlock))
        return 0;
    i16 type = PasteBlock.type, target = type;
    int free = FirstFreeSlot(doc);
    if (CountTypeGroup((DocumentSlot*)doc, LETTER_SECTION_SLOTS, type) >= LETTER_CLIP_RECORDS ||
        free >= LETTER_SECTION_SLOTS) {
        Warn(doc, "Warning: Unable to complete paste command because sub section limit has been reached");
        return 0;
    }
    if (LetterSectionTypePresent(type, doc, &target)) {
        Warn(doc, "Warning: Cannot paste additional sections of that type.");
        return 0;
    }
    Undo.spareSlot = (i16)free;
    CopyBlock(&Undo.spare, doc->section[free], LETTER_SECTION_SIZE);
    // A block of several records pastes its first one only.
    i16 at;
    InsertRecords(doc, region, PasteBlock.records, 1, target, &at);
    doc->modified = 1;
    doc->needsSpellCheck = 1;
    Undo.pastedSlot = RegroupTracking(doc, at);
    RenderLetter(doc, 0);
    DrawLetterSelectionFrame(doc, 1);
    doc->undoPosition = Undo.pastedSlot;
    RecordLetterUndo(doc, LETTER_UNDO_PASTE);
    return 1;
}

void PasteLetterSection(LetterDocument* doc, i16 region)
{
    PasteLetterSectionAt(doc, region);
}

// ---- undo ----

void UndoLastLetterEdit(LetterDocument* doc)
{
    if (!doc->undoAvailable || Undo.doc != doc)
        return;
    if (doc->undoKind == LETTER_UNDO_CUT) {
        // The cut's own records go back before the record now in the cut region.
        i16 at;
        NormalizeLetterSectionOrder(doc);
        InsertRecords(doc, doc->undoPosition, Undo.removed.records, Undo.removed.count, 0, &at);
        doc->undoAvailable = 0;
        NormalizeLetterSectionOrder(doc);
        RenderLetter(doc, 0);
        DrawLetterSelectionFrame(doc, 1);
        ReleaseClipboardBlock(doc->view, g_LetterClipboardFormat, &Undo.removed, LETTER_CLIP_BLOCK_SIZE);
    } else if (doc->undoKind == LETTER_UNDO_PASTE) {
        i16 slot = Undo.pastedSlot;
        if (slot >= 0 && slot < LETTER_SECTION_SLOTS)
            FreeSlot(doc->section[slot]);
        doc->undoAvailable = 0;
        NormalizeLetterSectionOrder(doc);
        if (FirstFreeSlot(doc) == Undo.spareSlot)
            CopyBlock(doc->section[Undo.spareSlot], &Undo.spare, LETTER_SECTION_SIZE);
        RenderLetter(doc, 0);
        DrawLetterSelectionFrame(doc, 1);
    } else {
        return;
    }
    doc->modified = 1;
}
