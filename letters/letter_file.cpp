// The letter file (.brl): the whole header, then every used section record,
// each as it lies in memory.
#include "letter_document.h"
#include "document_file.h"
#include "layout.h"  // PAGE_START_ENTRIES
#include <string.h>

DocumentBlockWriter g_LetterBlockWriter = WriteFileBlock;

static int AcceptLetterRecords(DocumentSlot* slot, int count);

static const DocumentFileFormat LetterFileFormat = {
    LETTER_FORMAT_WORD, LETTER_HEADER_SIZE, LETTER_HEADER_SIZE, LETTER_SECTION_SIZE, LETTER_FILE_MAX_SIZE, "brl",
    AcceptLetterRecords,
};

static_assert(LETTER_FILE_MAX_SIZE == 397610, "largest letter file");
static_assert(LETTER_PAGE_LIMIT == PAGE_START_ENTRIES - 1, "the pages the layout makes");

// Only the file name is searched for a dot, and the path never grows past
// its 512 bytes.
void ForceLetterExtension(LetterDocument* doc)
{
    ForcePathExtension(doc->path, sizeof doc->path, "brl");
}

i16 SaveLetterFile(LetterDocument* doc)
{
    return SaveSlotFile((DocumentSlot*)doc, &LetterFileFormat, g_LetterBlockWriter);
}

i16 CheckLetterFileKind(LetterDocument* doc)
{
    return CheckSlotFileKind((DocumentSlot*)doc, LETTER_FORMAT_WORD);
}

// Section types a letter file may hold: 0 to 14, what the header's per-type
// tables have room for.
i16 CheckStoredLetterTypes(LetterSection* const* sections, int count)
{
    for (int s = 0; s < count; s++)
        if (sections[s]->type < 0 || sections[s]->type >= LETTER_SECTION_TYPES)
            return 0;
    return 1;
}

static void EndText(char* field, u32 width)
{
    field[width - 1] = 0;
}

// Every text read from a file ends inside its field, and the page count is
// one the layout can make.
static int AcceptLetterRecords(DocumentSlot* slot, int count)
{
    LetterDocument* doc = (LetterDocument*)slot;
    if (!CheckStoredLetterTypes(doc->section, count))
        return 0;
    LetterHeader* header = doc->header;
    for (int i = 0; i < LETTER_FONTS; i++)
        EndText(header->fonts[i].faceName, sizeof header->fonts[i].faceName);
    for (int t = 0; t < LETTER_SECTION_TYPES; t++)
        EndText(header->heading[t], sizeof header->heading[t]);
    if (header->pageCount < 1 || header->pageCount > LETTER_PAGE_LIMIT)
        header->pageCount = 1;
    for (int s = 0; s < count; s++) {
        LetterSection* section = doc->section[s];
        EndText(section->text, sizeof section->text);
        EndText(section->field1, sizeof section->field1);
        EndText(section->field2, sizeof section->field2);
        EndText(section->field3, sizeof section->field3);
        EndText(section->field4, sizeof section->field4);
        EndText(section->field5, sizeof section->field5);
        EndText(section->field6, sizeof section->field6);
        EndText(section->field7, sizeof section->field7);
        EndText(section->field8, sizeof section->field8);
    }
    return 1;
}

// Everything is read and checked before the view window is made, so a
// refused file leaves no window and no blocks behind. A tail shorter than a
// record is not read.
i16 LoadLetterFile(LetterDocument* doc)
{
    if (!ReadSlotFile((DocumentSlot*)doc, &LetterFileFormat))
        return 0;
    CopyText(doc->title, PathFilePart(doc->path), sizeof doc->title);
    LetterHeader* header = doc->header;
    header->scrollX = 1;
    header->scrollY = 1;
    header->currentPage = 0;
    header->selectedRegion = -1;
    header->zoomMode = ZOOM_FULL_PAGE;
    SetLetterPageSizeForZoom(doc, ZOOM_FULL_PAGE);
    doc->needsSpellCheck = 1;
    doc->undoAvailable = 0;
    NormalizeLetterSectionOrder(doc);
    return (i16)OpenSlotView((DocumentSlot*)doc);
}
