// The letter's section edit buffer: the working copy of the sections of one
// type while a section dialog is open (the dialogs edit the first only), and
// the operations between it, the letter and the dialog's controls.
#pragma once
#include "letter_app.h"

#define LETTER_EDIT_ENTRIES 15

#pragma pack(push, 1)
struct LetterEditBuffer {
    i16 count;                                // entries loaded, 0 to 15
    char heading[50];                         // the type's heading, loaded only
    i16 typeWord;                             // the type's header word, loaded only
    LetterSection entries[LETTER_EDIT_ENTRIES];  // the type's sections in slot order
    i16 changed;                              // a control read back different, or Use
    i16 contentChanged;                       // makes the store ask for a spell check
};
#pragma pack(pop)

static_assert(sizeof(LetterEditBuffer) == LETTER_EDIT_BUFFER_SIZE, "LetterEditBuffer size");
static_assert(offsetof(LetterEditBuffer, heading) == 2, "LetterEditBuffer");
static_assert(offsetof(LetterEditBuffer, typeWord) == 52, "LetterEditBuffer");
static_assert(offsetof(LetterEditBuffer, entries) == 54, "LetterEditBuffer");
static_assert(offsetof(LetterEditBuffer, changed) == 39234, "LetterEditBuffer");
static_assert(offsetof(LetterEditBuffer, contentChanged) == 39236, "LetterEditBuffer");

// The buffer lives in the block the start-up allocates.
inline LetterEditBuffer* LetterEditBufferBlock()
{
    return (LetterEditBuffer*)g_LetterEditBufferBlock;
}

// The letter the open section dialog edits, and the entry it was opened at.
extern LetterDocument* EditLetter;
extern i16 LetterCurrentEntry;

void LoadLetterEditBuffer(i16 type);
void StoreLetterEditBuffer(i16 type);
void FillLetterSectionDialog(HWND dialog, i16 type);
void ReadLetterSectionDialog(HWND dialog, i16 type);
void UpdateLetterEntryButtons(HWND dialog, int control);

// The paragraph list of a dialog of `type` and the library section it shows
// (4, 5, 6 or 7); 0 for a type without a list.
int LetterParagraphList(i16 type);
int LetterLibrarySection(i16 type);
