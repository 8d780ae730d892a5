// Cut, copy and paste of sections and entries through the clipboard's private
// format, and the one-level undo of the last cut or paste.
#include "clipboard_sections.h"
#include "app_state.h"
#include "frame.h"
#include "edit_buffer.h"
#include "type_dialogs.h"
#include "section_list.h"
#include "resume_document.h"
#include "layout.h"
#include "page_view.h"
#include "layout_output.h"
#include "clipboard_block.h"
#include <string.h>

// What the selected region stands for.
enum { SELECTION_NONE = 0, SELECTION_ENTRY = 1, SELECTION_SECTION = 2 };

// The undo's own record of the last cut or paste: what the cut removed, or
// the slots the pasted records hold after the regroup; the headings before.
struct UndoRecord {
    // One record serves all documents, and UndoLastEdit refuses any document but this one.
    ResumeDocument* doc;
    ClipSections removed;
    i16 pastedSlot[CLIP_RECORDS];
    i16 pastedCount;
    char headings[SECTION_TYPES][50];
};
static UndoRecord Undo;
static ClipSections PasteBlock;  // the block a paste works from
static ClipSections CutBlock;    // the block a cut placed, kept once the cut is made

static void Warn(ResumeDocument* doc, const char* text)
{
    ShowMessage(doc->view, MB_ICONEXCLAMATION, text);
}

static i16 RegionType(ResumeHeader* header, int region)
{
    // Row 0 belongs to region -1, so region 3 is in row 4. A region outside the table reads as
    // SECTION_FREE, which lets SelectionKind ask for neighbours without a range check.
    int row = region + 1;
    return row >= 0 && row < REGION_ROWS ? header->regionType[row] : (i16)SECTION_FREE;
}

static int SelectionKind(ResumeDocument* doc, i16* type)
{
    ResumeHeader* header = doc->header;
    int s = header->selectedRegion;
    *type = 0;
    if (s < 0 || s + 1 >= REGION_ROWS)
        return SELECTION_NONE;
    i16 t = RegionType(header, s);
    if (t <= SECTION_NAME || t > SECTION_FREEFORM_3)
        return SELECTION_NONE;
    *type = t;
    // The first of several consecutive regions of one type stands for the whole section. With a
    // type in regions 3 to 5, selecting 3 takes the section, and 4 or 5 a single entry. A type
    // with just one region counts as an entry.
    if (RegionType(header, s - 1) != t && RegionType(header, s + 1) == t)
        return SELECTION_SECTION;
    return SELECTION_ENTRY;
}

i16 RegionToSectionIndex(ResumeDocument* doc, i16 region)
{
    if (region == -1)
        return 0;
    return SlotForRegion(doc, region);
}

i16 SelectedSectionIndex(ResumeDocument* doc)
{
    i16 slot = SlotForRegion(doc, doc->header->selectedRegion);
    return slot < 0 ? 0 : slot;
}

i16 CountSubsections(i16 type, ResumeDocument* doc)
{
    return CountTypeGroup((DocumentSlot*)doc, SECTION_SLOTS, type);
}

void ResetSectionHeading(ResumeDocument* doc, i16 type)
{
    if (type < SECTION_JOB_TARGET || type > SECTION_FREEFORM_3)
        return;
    char* heading = doc->header->heading[type];
    // Clearing the whole field first keeps the tail of a longer old heading from staying behind
    // the new text.
    memset(heading, 0, sizeof doc->header->heading[type]);
    CopyText(heading, DefaultHeading(type), sizeof doc->header->heading[type]);
}

void RecordUndo(ResumeDocument* doc, i16 kind)
{
    RecordDocumentUndo((DocumentSlot*)doc, kind);
    Undo.doc = doc;
}

static void FreeSlot(ResumeSection* section)
{
    section->type = SECTION_FREE;
    section->markToUse = 0;
    ClearSectionText(section);
}

static int UsedSlots(ResumeDocument* doc)
{
    // Counts up to the first free slot, so the used slots must stand together from slot 0; a gap
    // would hide those behind it.
    int used = 0;
    while (used < SECTION_SLOTS && doc->section[used]->type != SECTION_FREE)
        used++;
    return used;
}

// ---- copy and cut ----

// Fills `block` with the selection; `slots` gets the slots it took.
static int FillBlock(ResumeDocument* doc, int kind, i16 type, ClipSections* block, i16* slots)
{
    // The caller's block is static and goes to the clipboard whole, so records left from an
    // earlier copy have to be wiped.
    memset(block, 0, sizeof *block);
    block->type = type;
    block->sourceView = (u32)(UINT_PTR)doc->view;
    CopyField(block->heading, 50, doc->header->heading[type], sizeof doc->header->heading[type]);
    if (kind == SELECTION_SECTION) {
        block->wholeSection = 1;
        block->firstSlot = SelectedSectionIndex(doc);
        // The CLIP_RECORDS limit protects both the block's records and the caller's slots array.
        for (i16 s = 0; s < SECTION_SLOTS && block->count < CLIP_RECORDS; s++)
            if (doc->section[s]->type == type) {
                slots[block->count] = s;
                CopyBlock(&block->records[block->count++], doc->section[s], SECTION_RECORD_SIZE);
            }
        return 1;
    }
    i16 slot = SelectedSectionIndex(doc);
    // SelectedSectionIndex also gives 0 when the region has no slot, so slot 0 is not taken as an
    // entry.
    if (slot == 0)
        return 0;
    block->count = 1;
    block->firstSlot = slot;
    slots[0] = slot;
    CopyBlock(&block->records[0], doc->section[slot], SECTION_RECORD_SIZE);
    return 1;
}

// Places the selection on the clipboard; a copy of the block goes to *kept.
static int PlaceSelection(ResumeDocument* doc, int kind, i16 type, ClipSections* kept, i16* slots)
{
    static ClipSections staged;
    // The kept block changes only after the clipboard has accepted the staged one, so a failed cut
    // leaves CutBlock as it was.
    if (!FillBlock(doc, kind, type, &staged, slots) ||
        !PlaceClipboardBlock(g_FrameWindow, g_ClipboardFormat, &staged, CLIP_BLOCK_SIZE))
        return 0;
    if (kept)
        CopyBlock(kept, &staged, CLIP_BLOCK_SIZE);
    return 1;
}

i16 CopySelection(ResumeDocument* doc)
{
    i16 type;
    int kind = SelectionKind(doc, &type);
    i16 slots[CLIP_RECORDS];
    return kind != SELECTION_NONE && PlaceSelection(doc, kind, type, 0, slots) ? 1 : 0;
}

void CutSelection(ResumeDocument* doc)
{
    i16 type;
    int kind = SelectionKind(doc, &type);
    i16 slots[CLIP_RECORDS];
    // The clipboard must hold the sections before any slot is freed; if placing them fails, the
    // document stays unchanged.
    if (kind == SELECTION_NONE || !PlaceSelection(doc, kind, type, &CutBlock, slots))
        return;
    ResumeHeader* header = doc->header;
    CopyBlock(&Undo.removed, &CutBlock, CLIP_BLOCK_SIZE);
    // The headings are saved before the reset below, since the undo restores the complete table.
    memcpy(Undo.headings, header->heading, sizeof Undo.headings);
    Undo.pastedCount = 0;
    ResetSectionHeading(doc, type);
    // The slot numbers from FillBlock count only until NormalizeSectionOrder moves the sections,
    // so the slots are freed first.
    for (int k = 0; k < CutBlock.count; k++)
        FreeSlot(doc->section[slots[k]]);
    i16 s = header->selectedRegion;
    // For a cut this is a region, which the undo passes to PasteBlockAt as its position; a paste
    // stores a slot here.
    doc->undoPosition = s;
    NormalizeSectionOrder(doc);
    doc->modified = 1;
    RecordUndo(doc, UNDO_CUT);
    RenderResume(doc, 0);
    // The selection moves back one region, for example from 5 to 4, or from 0 to -1, where
    // SelectionKind finds nothing selected.
    header->selectedRegion = (i16)(s > 0 ? s - 1 : -1);
    DrawSelectionFrame(doc, 1);
}

// ---- paste ----

i16 TakeClipBlock(const void* data, u32 size, ClipSections* out)
{
    // The allocator may round a block up; a letter's block is far larger.
    if (!data || !ClipBlockSizeFits(size, CLIP_BLOCK_SIZE))
        return 0;
    // The checks run on the copy, so the caller's block may already be overwritten when the result
    // is 0.
    CopyBlock(out, data, CLIP_BLOCK_SIZE);
    if (out->type < SECTION_NAME || out->type > SECTION_FREEFORM_3)
        return 0;
    // A whole section may carry 0 to CLIP_RECORDS records, a single entry exactly 1, and any other
    // wholeSection value is refused. Loops that index the records by count rely on this.
    if (out->wholeSection == 1 ? (out->count < 0 || out->count > CLIP_RECORDS)
                               : (out->wholeSection != 0 || out->count != 1))
        return 0;
    for (int k = 0; k < out->count; k++) {
        ResumeSection* r = &out->records[k];
        // The block's checked type replaces each record's own, so no record can bring in a
        // different one.
        r->type = out->type;
        EndSectionFields(r);
    }
    // Zeroing from index 49 on limits the heading to 49 characters and a terminator.
    memset(out->heading + 49, 0, sizeof out->heading - 49);
    return 1;
}

// Regroups the slots by type and gives the slots where `count` records now
// stand: each record carries its old slot in its reserved word through the
// regroup, which then gets its own value back.
static void RegroupTracking(ResumeDocument* doc, i16* slots, int count)
{
    i16 kept[SECTION_SLOTS];
    for (int s = 0; s < SECTION_SLOTS; s++) {
        kept[s] = doc->section[s]->reserved1;
        doc->section[s]->reserved1 = (i16)s;
    }
    int regrouped = NormalizeSectionOrder(doc);
    i16 newSlot[SECTION_SLOTS];
    for (int s = 0; s < SECTION_SLOTS; s++)
        newSlot[s] = (i16)s;
    for (int s = 0; s < SECTION_SLOTS; s++) {
        // If the record from slot 5 now stands in slot 3, then at s = 3 old is 5: kept[5] goes
        // back into the record and newSlot[5] becomes 3, so a caller's 5 turns into 3 below.
        i16 old = doc->section[s]->reserved1;
        // A number outside the slots would index past kept and newSlot, so the slot's own number
        // takes its place.
        if (old < 0 || old >= SECTION_SLOTS)
            old = (i16)s;
        doc->section[s]->reserved1 = kept[old];
        if (regrouped && doc->section[s]->type != SECTION_FREE)
            newSlot[old] = (i16)s;
    }
    for (int k = 0; k < count; k++)
        slots[k] = newSlot[slots[k]];
}

static int PasteSlot(ResumeDocument* doc, i16 position, int used)
{
    i16 at = RegionToSectionIndex(doc, position);
    // Nothing is inserted ahead of slot 0: position -1 gives 0 and becomes 1. A negative slot
    // means the position has none, and the records go behind the last used slot.
    if (at == 0)
        at = 1;
    if (at < 0)
        at = (i16)used;
    return at;
}

static void MakeRoom(ResumeDocument* doc, int at, int count)
{
    // Works from the end down so that no record is overwritten before it has moved. With at 4,
    // count 2 and slots up to 6 in use, 6 goes to 8, 5 to 7 and 4 to 6. Starting at SECTION_SLOTS
    // - 1 - count keeps the destination inside the table.
    for (int j = SECTION_SLOTS - 1 - count; j >= at; j--)
        if (doc->section[j]->type != SECTION_FREE)
            CopyBlock(doc->section[j + count], doc->section[j], SECTION_RECORD_SIZE);
}

static void SetHeading(ResumeDocument* doc, i16 type, const char* heading)
{
    char* to = doc->header->heading[type];
    memset(to, 0, sizeof doc->header->heading[type]);
    CopyText(to, heading, sizeof doc->header->heading[type]);
}

// The paste of `block` at `position` with every rule (without them, for
// the undo of a cut: the records go back as they were); the pasted slots go
// to *slots and the slot they went in at to *at. 0 after a warning.
static int PasteBlockAt(ResumeDocument* doc, i16 position, const ClipSections* block, int rules, i16* slots,
                        int* pasted, int* at)
{
    ResumeHeader* header = doc->header;
    int used = UsedSlots(doc);
    i16 type = block->type, target = type;
    int count = block->wholeSection ? block->count : 1;
    *pasted = 0;
    if (rules && block->wholeSection) {
        // A whole section needs a family member that is still missing. If SECTION_FREEFORM is
        // present but SECTION_FREEFORM_2 is not, a pasted SECTION_FREEFORM becomes
        // SECTION_FREEFORM_2.
        if (FindFreeSectionType(type, doc, &target)) {
            Warn(doc, "Warning: Cannot paste whole sections that already exist.");
            return 0;
        }
        if (used + count > SECTION_SLOTS) {
            Warn(doc, "Warning: Unable to complete paste command because sub section limit has been reached");
            return 0;
        }
        // The heading changes only after the last refusal, so a refused paste leaves it alone.
        SetHeading(doc, target, block->heading);
    } else if (rules) {
        // Stopping at CLIP_RECORDS entries keeps a type within what one clipboard block can carry
        // as a whole section.
        if (CountSubsections(type, doc) >= CLIP_RECORDS || used >= SECTION_SLOTS) {
            Warn(doc, "Warning: Unable to complete paste command because sub section limit has been reached");
            return 0;
        }
        int holds = FindFreeSectionType(type, doc, &target);
        // Name and job target may occur once. Another type whose family is complete must land
        // beside its own kind, either the region before the position or the one at it.
        if (type == SECTION_NAME || type == SECTION_JOB_TARGET) {
            for (int s = 0; s < SECTION_SLOTS; s++)
                if (doc->section[s]->type == type) {
                    Warn(doc, "Warning: Cannot paste additional job targets.");
                    return 0;
                }
        } else if (holds && type != RegionType(header, position - 1) && type != RegionType(header, position)) {
            Warn(doc, "Warning: Cannot paste sections into sections of different types.");
            return 0;
        }
        // Here the type itself is missing from the document, so the entry brings its heading
        // along. Otherwise it joins an existing section and that heading stays.
        if (!holds && target == type)
            SetHeading(doc, type, block->heading);
        // An entry keeps its own type, even when the search above found another free family
        // member.
        target = type;
    }
    // Both rule branches have already made sure the records fit, so this can lower the count only
    // in the undo of a cut.
    if (used + count > SECTION_SLOTS)
        count = SECTION_SLOTS - used;
    *at = PasteSlot(doc, position, used);
    MakeRoom(doc, *at, count);
    for (int k = 0; k < count; k++) {
        ResumeSection* section = doc->section[*at + k];
        FreeSlot(section);
        CopyBlock(section, &block->records[k], SECTION_RECORD_SIZE);
        if (rules)
            section->type = target;
        slots[(*pasted)++] = (i16)(*at + k);
    }
    doc->modified = 1;
    doc->needsSpellCheck = 1;
    // Runs once all records are in place and turns the slots into their final numbers, which the
    // undo of a paste needs. The value in *at remains the slot before the regroup.
    RegroupTracking(doc, slots, *pasted);
    RenderResume(doc, 0);
    DrawSelectionFrame(doc, 1);
    return 1;
}

static int TakeBlock(const void* data, u32 size, void* out)
{
    return TakeClipBlock(data, size, (ClipSections*)out);
}

i16 PasteSections(ResumeDocument* doc, i16 position)
{
    // UsedSlots and PasteSlot work on slot positions, so the sections are put in order before the
    // paste looks at them.
    NormalizeSectionOrder(doc);
    if (!ReadClipboardBlock(g_FrameWindow, g_ClipboardFormat, TakeBlock, &PasteBlock))
        return 0;
    // The old headings wait in a local copy because PasteBlockAt may change them or refuse the
    // paste. Undo is written only after success, so a refused paste leaves the earlier record in
    // place.
    char headings[SECTION_TYPES][50];
    memcpy(headings, doc->header->heading, sizeof headings);
    i16 slots[CLIP_RECORDS];
    int pasted, at;
    if (!PasteBlockAt(doc, position, &PasteBlock, 1, slots, &pasted, &at))
        return 0;
    doc->undoPosition = (i16)at;
    RecordUndo(doc, UNDO_PASTE);
    memcpy(Undo.headings, headings, sizeof Undo.headings);
    memcpy(Undo.pastedSlot, slots, sizeof slots);
    Undo.pastedCount = (i16)pasted;
    return 1;
}

// ---- undo ----

void UndoLastEdit(ResumeDocument* doc)
{
    if (!doc->undoAvailable || Undo.doc != doc)
        return;
    if (doc->undoKind == UNDO_CUT) {
        i16 slots[CLIP_RECORDS];
        int pasted, at;
        // The headings go back first because PasteBlockAt redraws the resume, and without the
        // rules it sets no heading itself.
        memcpy(doc->header->heading, Undo.headings, sizeof Undo.headings);
        PasteBlockAt(doc, doc->undoPosition, &Undo.removed, 0, slots, &pasted, &at);
        doc->undoAvailable = 0;
        // A glossary Use puts an identical copy back: that one goes too.
        ReleaseClipboardBlock(doc->view, g_ClipboardFormat, &Undo.removed, CLIP_BLOCK_SIZE);
    } else if (doc->undoKind == UNDO_PASTE) {
        // The recorded slots are those after the paste's regroup, so they must be freed before
        // NormalizeSectionOrder moves anything again.
        for (int k = 0; k < Undo.pastedCount; k++)
            FreeSlot(doc->section[Undo.pastedSlot[k]]);
        memcpy(doc->header->heading, Undo.headings, sizeof Undo.headings);
        doc->undoAvailable = 0;
        NormalizeSectionOrder(doc);
        RenderResume(doc, 0);
        DrawSelectionFrame(doc, 1);
    } else {
        return;
    }
    doc->modified = 1;
}
