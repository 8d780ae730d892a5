// The letter's section edit buffer: loading the sections of a type, showing
// and reading back the first one in a dialog, and storing it.
#include "letter_edit_buffer.h"
#include "letter_document.h"
#include "paragraph_library.h"
#include "section_dialog.h"
#include "letter_ids.h"
#include <string.h>

// Carries a letter's sections of one type into a dialog and back. LoadLetterEditBuffer copies them
// from EditLetter into the shared buffer, FillLetterSectionDialog shows the first copy,
// ReadLetterSectionDialog reads the controls back into it, and StoreLetterEditBuffer writes it
// over the letter's first section of that type. EditLetter must be set before loading, and all
// four calls need the same type, since it chooses the table that ties controls to record fields.
LetterDocument* EditLetter;
i16 LetterCurrentEntry;

// ---- control map ----

#define FIELD(f) (i16) offsetof(LetterSection, f), (i16)sizeof(((LetterSection*)0)->f)

struct LetterControlField {
    i16 control;
    i16 offset;  // into the section record
    i16 width;
    i16 limit;   // the read limit, its NUL counted
};

static const LetterControlField SenderFields[] = {
    {IDC_LSEC_NAME, FIELD(text), 50},      {IDC_LSEC_STREET, FIELD(field1), 100},
    {IDC_LSEC_CITY, FIELD(field2), 100},   {IDC_LSEC_PHONE_1, FIELD(field3), 50},
    {IDC_LSEC_PHONE_2, FIELD(field4), 50}};
// Street and city line read at their width: the contact import fills them
// up to 99 characters.
static const LetterControlField ContactFields[] = {
    {IDC_LSEC_NAME, FIELD(text), 1000},      {IDC_LSEC_POSITION, FIELD(field1), 100},
    {IDC_LSEC_COMPANY, FIELD(field2), 100},  {IDC_LSEC_STREET, FIELD(field3), 100},
    {IDC_LSEC_CITY, FIELD(field4), 100},     {IDC_LSEC_SALUTATION, FIELD(field5), 50}};
// The limit of 1799 leaves 1798 characters after the NUL, which stays within the 1800 that Find
// searches.
static const LetterControlField ParagraphField[] = {{IDC_LSEC_PARAGRAPH, FIELD(text), 1799}};
#undef FIELD

static int FieldsOfType(i16 type, const LetterControlField** fields)
{
// The comma expression sets the out pointer and yields the entry count: 5 for a sender, 6 for a
// contact, 1 for other types.
#define LIST(a) (*fields = a, (int)(sizeof a / sizeof a[0]))
    switch (type) {
    case LETTER_SENDER: return LIST(SenderFields);
    case LETTER_CONTACT: return LIST(ContactFields);
    default: return LIST(ParagraphField);
    }
#undef LIST
}

int LetterLibrarySection(i16 type)
{
    switch (type) {
    case LETTER_OPENING: return kLibraryOpening;
    case LETTER_BODY: return kLibraryBody;
    case LETTER_CLOSING: return kLibraryClosing;
    case LETTER_CLOSING_PHRASE:
    case LETTER_CLOSING_PHRASE_2:
    case LETTER_CLOSING_PHRASE_3: return kLibraryClosingPhrase;
    }
    return 0;
}

int LetterParagraphList(i16 type)
{
    switch (LetterLibrarySection(type)) {
    case kLibraryOpening:
    case kLibraryBody: return IDC_LSEC_LIST;
    case kLibraryClosing: return IDC_LSEC_CLOSING_LIST;
    case kLibraryClosingPhrase: return IDC_LSEC_PHRASE_LIST;
    }
    return 0;
}

// ---- the buffer ----

static int IsSingleSectionType(i16 type)
{
    return type == LETTER_SENDER || type == LETTER_DATE;
}

static int FirstSlotOfType(LetterDocument* doc, i16 type)
{
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        if (doc->section[s]->type == type)
            return s;
    return -1;
}

void LoadLetterEditBuffer(i16 type)
{
    LetterEditBuffer* buffer = LetterEditBufferBlock();
    LetterDocument* doc = EditLetter;
    // Also resets count and both change flags, so a type refused below leaves a buffer from which
    // StoreLetterEditBuffer writes no section.
    memset(buffer, 0, sizeof *buffer);
    if (type <= LETTER_FREE || type >= LETTER_SECTION_TYPES)
        return;
    buffer->typeWord = doc->header->typeWord[type];
    CopyBoundedField(buffer->heading, doc->header->heading[type], sizeof buffer->heading);
    // Three body sections load as three entries, but a sender or date stops at one even if more
    // slots hold the type.
    int limit = IsSingleSectionType(type) ? 1 : LETTER_EDIT_ENTRIES;
    for (int s = 0; s < LETTER_SECTION_SLOTS && buffer->count < limit; s++)
        if (doc->section[s]->type == type)
            CopyBlock(&buffer->entries[buffer->count++], doc->section[s], LETTER_SECTION_SIZE);
}

// Marks the letter modified on each call, without looking at changed. Only entry 0 goes back;
// further entries, the heading and the type word are not written to the letter.
void StoreLetterEditBuffer(i16 type)
{
    LetterEditBuffer* buffer = LetterEditBufferBlock();
    LetterDocument* doc = EditLetter;
    doc->modified = 1;
    if (buffer->contentChanged)
        doc->needsSpellCheck = 1;
    int slot = FirstSlotOfType(doc, type);
    // Nothing was loaded, or the letter has no such section: nothing is written.
    if (slot < 0 || buffer->count < 1)
        return;
    LetterSection* section = doc->section[slot];
    section->type = LETTER_FREE;
    ClearLetterSection(section);
    // Copies the whole record, so it also replaces the LETTER_FREE just set with the entry's own
    // type.
    CopyBlock(section, &buffer->entries[0], LETTER_SECTION_SIZE);
}

static char* FieldOf(const LetterControlField& f)
{
    return (char*)&LetterEditBufferBlock()->entries[0] + f.offset;
}

static void FillParagraphList(HWND dialog, i16 type)
{
    HWND list = GetDlgItem(dialog, LetterParagraphList(type));
    int section = LetterLibrarySection(type);
    int kind = EditLetter->header->letterKind;
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    char item[kLibraryLineSize];
    // Paragraph numbers start at 1, and the first one the library cannot supply ends the list, so
    // a gap in the numbers would hide whatever follows it.
    for (int n = 1;; n++) {
        item[0] = 0;
        if (!PickLibraryParagraph(item, section, kind, n, 1))
            break;
        SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)item);
    }
    SendMessageA(list, LB_SETCURSEL, 0, 0);
}

void FillLetterSectionDialog(HWND dialog, i16 type)
{
    const LetterControlField* fields;
    int n = FieldsOfType(type, &fields);
    for (int k = 0; k < n; k++)
        ShowFieldText(dialog, fields[k].control, FieldOf(fields[k]), fields[k].width);
    if (LetterParagraphList(type))
        FillParagraphList(dialog, type);
}

void ReadLetterSectionDialog(HWND dialog, i16 type)
{
    LetterEditBuffer* buffer = LetterEditBufferBlock();
    const LetterControlField* fields;
    int n = FieldsOfType(type, &fields);
    // Each field is read even after one has changed. The flags are only raised here; the next load
    // clears them.
    for (int k = 0; k < n; k++)
        if (ReadFieldText(dialog, fields[k].control, FieldOf(fields[k]), fields[k].width, fields[k].limit))
            buffer->changed = buffer->contentChanged = 1;
}

// Changes no button: it moves the focus to the control and selects its whole text, which is what 0
// to -1 means to an edit control. Control 0, or one the dialog lacks, leaves the focus alone.
void UpdateLetterEntryButtons(HWND dialog, int control)
{
    HWND target = control ? GetDlgItem(dialog, control) : NULL;
    if (!target)
        return;
    SetFocus(target);
    SendMessageA(target, EM_SETSEL, 0, -1);
}
