// The resume file: the stored part of the header, then every used section
// record, each exactly as it lies in memory.
#include "resume_file.h"
#include "resume_document.h"
#include "section_list.h"
#include "file_helpers.h"
#include "document_file.h"
#include <string.h>

UINT WriteResumeBlock(HFILE file, const void* block, UINT size)
{
    return WriteFileBlock(file, block, size);
}

ResumeBlockWriter g_ResumeBlockWriter = WriteResumeBlock;

// Only the last path component is searched for a dot; a leading dot of that
// component is part of the name. A path the extension would push past
// `capacity` is left as it is (the writer then refuses it).
void ForceResumeExtensionOf(char* path, u32 capacity)
{
    ForcePathExtension(path, capacity, "brr");
}

void ForceResumeExtension(ResumeDocument* doc)
{
    ForceResumeExtensionOf(doc->path, sizeof doc->path);
}

static int AcceptResumeRecords(DocumentSlot* slot, int count);

static const DocumentFileFormat ResumeFileFormat = {
    1, HEADER_STORED_SIZE, HEADER_BLOCK_SIZE, SECTION_RECORD_SIZE, RESUME_FILE_READ_LIMIT, "brr",
    AcceptResumeRecords,
};

i16 SaveResumeFile(ResumeDocument* doc)
{
    ForceResumeExtension(doc);
    return SaveSlotFile((DocumentSlot*)doc, &ResumeFileFormat, g_ResumeBlockWriter);
}

i16 CheckResumeFileKind(ResumeDocument* doc)
{
    return CheckSlotFileKind((DocumentSlot*)doc, 1);
}

// Section types a file may hold: the visible types 0 to 14 and their hidden
// twins 128 to 142, no more distinct values than the regrouping keeps apart.
i16 CheckStoredSectionTypes(ResumeSection* const* sections, int count)
{
    i16 seen[SECTION_TYPES];
    int distinct = 0;
    for (int s = 0; s < count; s++) {
        i16 type = sections[s]->type;
        int visible = type >= 0 && type < SECTION_TYPES;
        int hidden = type >= SECTION_HIDDEN && type < SECTION_HIDDEN + SECTION_TYPES;
        if (!visible && !hidden)
            return 0;
        if (type == SECTION_FREE)
            continue;
        int known = 0;
        for (int k = 0; k < distinct; k++)
            if (seen[k] == type)
                known = 1;
        if (known)
            continue;
        if (distinct == SECTION_TYPES)
            return 0;
        seen[distinct++] = type;
    }
    return 1;
}

// Every text read from a file ends inside its field, whatever the file held.
static void TerminateTexts(ResumeDocument* doc, int count)
{
    ResumeHeader* header = doc->header;
    for (int i = 0; i < FONT_ELEMENTS; i++)
        header->fonts[i].faceName[sizeof header->fonts[i].faceName - 1] = 0;
    for (int t = 0; t < SECTION_TYPES; t++)
        header->heading[t][sizeof header->heading[t] - 1] = 0;
    for (int s = 0; s < count; s++) {
        ResumeSection* section = doc->section[s];
        section->text[sizeof section->text - 1] = 0;
        section->field1[sizeof section->field1 - 1] = 0;
        section->field2[sizeof section->field2 - 1] = 0;
        section->field3[sizeof section->field3 - 1] = 0;
        section->field4[sizeof section->field4 - 1] = 0;
        section->field5[sizeof section->field5 - 1] = 0;
        section->field6[sizeof section->field6 - 1] = 0;
        section->field7[sizeof section->field7 - 1] = 0;
        section->field8[sizeof section->field8 - 1] = 0;
    }
}

static int AcceptResumeRecords(DocumentSlot* slot, int count)
{
    ResumeDocument* doc = (ResumeDocument*)slot;
    if (!CheckStoredSectionTypes(doc->section, count))
        return 0;
    TerminateTexts(doc, count);
    return 1;
}

static_assert(RESUME_FILE_READ_LIMIT == 247980, "largest file the reader takes");

// A tail shorter than a record (a copy cut off) is left unread.
int StoredRecordCount(long size)
{
    return StoredSlotRecordCount(size, &ResumeFileFormat);
}

// The whole file is read and checked before the view window is made, so a
// refused file leaves no window and no blocks behind.
int LoadResumeFile(ResumeDocument* doc, int asUntitled)
{
    if (!ReadSlotFile((DocumentSlot*)doc, &ResumeFileFormat))
        return 0;

    CopyText(doc->title, PathFilePart(doc->path), sizeof doc->title);
    if (asUntitled) {
        NextUntitledName(doc->title);
        CopyText(doc->path, doc->title, sizeof doc->path);
    }

    ResumeHeader* header = doc->header;
    header->scrollX = 1;
    header->scrollY = 1;
    header->currentPage = 0;
    header->selectedRegion = -1;
    header->zoomMode = ZOOM_FULL_PAGE;
    SetPageSizeForZoom(doc, ZOOM_FULL_PAGE);
    doc->needsSpellCheck = 1;
    doc->undoAvailable = 0;
    NormalizeSectionOrder(doc);

    return OpenSlotView((DocumentSlot*)doc);
}
