// The section edit buffer: the working copy of one section while its dialog
// is open, the operations on it, and the heading suggestions.
#pragma once
#include "app_state.h"
#include "resume_records.h"

#define EDIT_ENTRIES 15

#pragma pack(push, 1)
struct ResumeEditBuffer {
    i16 count;                          // entries in use, 1 to 15 while a dialog is open
    char heading[50];                   // the section heading being edited
    i16 typeWord;                       // the type's per-type word, written back unchanged
    ResumeSection entries[EDIT_ENTRIES];  // the type's records in slot order
    i16 changed;                        // any change, insert and delete included
    i16 contentChanged;                 // a control read back different
};
#pragma pack(pop)

static_assert(sizeof(ResumeEditBuffer) == EDIT_BUFFER_SIZE, "ResumeEditBuffer size");
static_assert(offsetof(ResumeEditBuffer, heading) == 2, "ResumeEditBuffer");
static_assert(offsetof(ResumeEditBuffer, typeWord) == 52, "ResumeEditBuffer");
static_assert(offsetof(ResumeEditBuffer, entries) == 54, "ResumeEditBuffer");
static_assert(offsetof(ResumeEditBuffer, changed) == 24234, "ResumeEditBuffer");
static_assert(offsetof(ResumeEditBuffer, contentChanged) == 24236, "ResumeEditBuffer");

// The buffer lives in the block the start-up allocates.
inline ResumeEditBuffer* EditBuffer()
{
    return (ResumeEditBuffer*)g_EditBufferBlock;
}

void LoadResumeEditBuffer(i16 type);
void FillResumeSectionDialog(HWND dialog, i16 type, i16 entry);
// Returns 1 when the read-back changed the type's New Page flag (already in
// the header, the document marked modified): the page wants a new layout.
i16 ReadResumeSectionDialog(HWND dialog, i16 type, i16 entry);
i16 InsertEditEntry(i16 type);
void DeleteEditEntry(i16 type);
void StoreResumeEditBuffer(i16 type);
void UpdateEntryButtons(HWND dialog, int control);

// The buffer position (1-based) of the record in `slot`, 0 when the last
// load did not take it.
i16 EditEntryForSlot(i16 slot);

// Heading suggestions of a SectionType: rows in table order, the first row
// the type's default heading ("" for types without a table).
int HeadingSuggestionCount(i16 type);
const char* HeadingSuggestion(i16 type, int row);
const char* DefaultHeading(i16 type);
