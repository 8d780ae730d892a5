// The section edit buffer: loading a section out of the document, showing
// and reading back one entry in a dialog, inserting, deleting and storing.
#include "edit_buffer.h"
#include "section_dialogs.h"
#include "section_list.h"
#include "resource_ids.h"
#include "section_dialog.h"
#include <stdio.h>
#include <string.h>

// ---- heading suggestions ----

static const char JobTargetHeadings[][30] = {"JOB TARGET", "OBJECTIVE", "JOB OBJECTIVE", "GOAL"};
static const char EducationHeadings[][30] = {"EDUCATION", "SCHOOLS", "ACADEMIC RECORD"};
static const char WorkHistoryHeadings[][30] = {
    "WORK HISTORY", "EXPERIENCE", "EMPLOYMENT", "JOB HISTORY", "WORK EXPERIENCE",
    "PROFESSIONAL EXPERIENCE", "EMPLOYERS", "VOLUNTEER WORK HISTORY", "EMPLOYMENT HISTORY"};
static const char CapabilitiesHeadings[][30] = {"CAPABILITIES", "ABILITIES"};
static const char AccomplishmentsHeadings[][30] = {"ACCOMPLISHMENTS", "ACHIEVEMENTS"};
static const char ReferencesHeadings[][30] = {"REFERENCES", "ASSOCIATES", "REFERRALS"};
static const char FreeformHeadings[][30] = {
    "FREEFORM", "AFFILIATIONS", "MEMBERSHIPS", "LANGUAGES", "AWARDS", "HONORS",
    "PUBLICATIONS", "TRAINING", "MILITARY SERVICE", "COURSES", "PROFESSIONAL SOCIETIES",
    "SECURITY", "HOBBIES", "INTERESTS", "ACTIVITIES", "SPECIAL SKILLS", "ADDITIONAL INFORMATION"};
// Cells here are 25 bytes wide where the other tables use 30, which is why a table carries its own
// width. One list serves types 5, 10 and 11.
static const char FunctionsHeadings[][25] = {
    "FUNCTIONS", "ACCOUNTING", "ADMINISTRATIVE", "ADVERTISING", "ARCHITECTURE", "AVIATION",
    "CAREER DEVELOPMENT", "CHEMISTRY", "COMMUNICATION", "COMMUNITY AFFAIRS", "CONSTRUCTION",
    "COUNSELING", "CULINARY", "DATA PROCESSING", "DESIGN", "DRAFTING", "ELECTRONICS",
    "EMPLOYMENT", "ENGINEERING", "FINANCE", "FUND RAISING", "GRAPHIC DESIGN", "HEALTH CARE",
    "INSTRUCTION", "INTERVIEWING", "INVESTIGATION", "INVESTMENT", "LAW ENFORCEMENT", "LAYOUT",
    "LEGAL ", "MANAGEMENT", "MARKET RESEARCH", "MATERIALS HANDLING", "MEDICINE", "ORGANIZATION",
    "PLANNING", "PRESENTATIONS ", "PRINTING ", "PRODUCT DEVELOPMENT", "PRODUCTION",
    "PROGRAM DEVELOPMENT", "PROGRAMMING", "PROMOTION", "PUBLIC RELATIONS", "PUBLIC SPEAKING",
    "REAL ESTATE", "RESEARCH", "RETAILING", "SCHEDULING", "SECRETARIAL", "SELLING",
    "SOCIAL WORK", "SUPERVISION", "SYSTEMS ANALYSIS", "TESTING", "TRAINING", "WRITING/EDITING"};

// Flattens tables of different cell widths into one shape: a row is found at cells + row * width.
struct HeadingTable {
    const char* cells;
    int width;
    int rows;
};
// Takes the array itself, since sizeof on a pointer would give a wrong width and row count.
#define TABLE(t) {t[0], (int)sizeof t[0], (int)(sizeof t / sizeof t[0])}
// Indexed by SectionType, so the order must follow that enumeration. The zero rows (types 0, 1 and
// 14) have no suggestions.
static const HeadingTable HeadingTables[SECTION_TYPES] = {
    {0, 0, 0},           {0, 0, 0},
    TABLE(JobTargetHeadings), TABLE(EducationHeadings), TABLE(WorkHistoryHeadings),
    TABLE(FunctionsHeadings), TABLE(CapabilitiesHeadings), TABLE(AccomplishmentsHeadings),
    TABLE(FreeformHeadings), TABLE(ReferencesHeadings), TABLE(FunctionsHeadings),
    TABLE(FunctionsHeadings), TABLE(FreeformHeadings), TABLE(FreeformHeadings),
    {0, 0, 0}};
#undef TABLE

int HeadingSuggestionCount(i16 type)
{
    return type >= 0 && type < SECTION_TYPES ? HeadingTables[type].rows : 0;
}

// The row test also guards the type: a type out of range has a count of 0, so any row is refused
// before the table is indexed. Row 2 of the education table starts at byte 2 * 30 = 60, "ACADEMIC
// RECORD". The pointer leads into static storage.
const char* HeadingSuggestion(i16 type, int row)
{
    if (row < 0 || row >= HeadingSuggestionCount(type))
        return 0;
    return HeadingTables[type].cells + row * HeadingTables[type].width;
}

const char* DefaultHeading(i16 type)
{
    const char* first = HeadingSuggestion(type, 0);
    return first ? first : "";
}

// ---- control map ----

#define FIELD_HEADING -1
// Expands to two initializers, offset and width, so three written items fill the four members of a
// ControlField.
#define FIELD(f) (i16) offsetof(ResumeSection, f), (i16)sizeof(((ResumeSection*)0)->f)

struct ControlField {
    i16 control;
    i16 offset;  // into the entry's record; FIELD_HEADING for the buffer's heading
    i16 width;
    i16 kept;    // characters a read-back keeps
};

// In read-back order, after the heading, New Page and mark-to-use.
static const ControlField NameFields[] = {
    {IDC_SEC_NAME, FIELD(text), 49},       {IDC_SEC_STREET_1, FIELD(field1), 99},
    {IDC_SEC_STREET_2, FIELD(field2), 99}, {IDC_SEC_CITY_1, FIELD(field3), 49},
    {IDC_SEC_CITY_2, FIELD(field4), 49},   {IDC_SEC_PHONE1_1, FIELD(field5), 49},
    {IDC_SEC_PHONE1_2, FIELD(field6), 49}, {IDC_SEC_PHONE2_1, FIELD(field7), 49},
    {IDC_SEC_PHONE2_2, FIELD(field8), 49}};
// The fallback for every type without a list of its own, so the job target and the capabilities
// share it.
static const ControlField DescriptionField[] = {{IDC_SEC_DESCRIPTION, FIELD(text), 999}};
static const ControlField EducationFields[] = {
    {IDC_SEC_DESCRIPTION, FIELD(text), 999}, {IDC_SEC_SCHOOL, FIELD(field1), 99},
    {IDC_SEC_CITY_STATE, FIELD(field2), 99}, {IDC_SEC_DEGREE, FIELD(field3), 49},
    {IDC_SEC_MAJOR, FIELD(field4), 49},      {IDC_SEC_DATE_FROM, FIELD(field5), 49},
    {IDC_SEC_DATE_TO, FIELD(field6), 49}};
// The same record member serves different controls by type: field3 is the city and state here but
// the degree in an education entry. Changing only a record's type would show its texts under the
// wrong controls.
static const ControlField WorkHistoryFields[] = {
    {IDC_SEC_DESCRIPTION, FIELD(text), 999}, {IDC_SEC_JOB_TITLE, FIELD(field1), 99},
    {IDC_SEC_EMPLOYER, FIELD(field2), 99},   {IDC_SEC_CITY_STATE, FIELD(field3), 49},
    {IDC_SEC_DATE_FROM, FIELD(field4), 49},  {IDC_SEC_DATE_TO, FIELD(field5), 49}};
// Matches the buffer's heading[50]: 49 characters and the terminating zero.
static const ControlField HeadingField = {IDC_SEC_HEADING, FIELD_HEADING, 50, 49};
#undef FIELD

// Points the caller at the type's list and returns its length. Both the fill and the read-back go
// through it, so a control added to a list is shown and read alike.
static int FieldsOfType(i16 type, const ControlField** fields)
{
#define LIST(a) (*fields = a, (int)(sizeof a / sizeof a[0]))
    switch (type) {
    case SECTION_NAME: return LIST(NameFields);
    case SECTION_EDUCATION: return LIST(EducationFields);
    case SECTION_WORK_HISTORY: return LIST(WorkHistoryFields);
    default: return LIST(DescriptionField);
    }
#undef LIST
}

// ---- the buffer ----

// The slots the last load took, so that a store frees those and no others:
// a document read from elsewhere may hold more records of a type than fit.
static i16 LoadedSlot[EDIT_ENTRIES];
// Stays at the number loaded while inserts and deletes change the buffer's count; the two agree
// only right after a load.
static i16 LoadedCount;

static int IsSingleRecordType(i16 type)
{
    return type == SECTION_NAME || type == SECTION_JOB_TARGET;
}

// Entries are numbered from 1, the array from 0. A number outside 1 to 15 falls back to the first
// entry, so the result always points into the buffer.
static ResumeSection* Entry(i16 entry)
{
    if (entry < 1 || entry > EDIT_ENTRIES)
        entry = 1;
    return &EditBuffer()->entries[entry - 1];
}

// The heading belongs to the whole section, not to an entry, so for it the record is ignored.
static char* FieldOf(const ControlField& f, ResumeSection* record)
{
    return f.offset == FIELD_HEADING ? EditBuffer()->heading : (char*)record + f.offset;
}

// The clearing also resets both change flags. A type out of range leaves an empty buffer with a
// count of 0.
void LoadResumeEditBuffer(i16 type)
{
    ResumeEditBuffer* buffer = EditBuffer();
    ResumeDocument* doc = EditDocument;
    memset(buffer, 0, sizeof *buffer);
    LoadedCount = 0;
    if (type < 0 || type >= SECTION_TYPES)
        return;
    buffer->typeWord = doc->header->typeWord[type];
    CopyBoundedField(buffer->heading, doc->header->heading[type], sizeof buffer->heading);
    int limit = IsSingleRecordType(type) ? 1 : EDIT_ENTRIES;
    // Stops at the limit, so further records of the type stay in the document; their slots are not
    // noted and the store leaves them alone.
    for (i16 s = 0; s < SECTION_SLOTS && LoadedCount < limit; s++) {
        if (doc->section[s]->type != type)
            continue;
        CopyBlock(&buffer->entries[LoadedCount], doc->section[s], SECTION_RECORD_SIZE);
        LoadedSlot[LoadedCount++] = s;
    }
    buffer->count = LoadedCount;
}

// With records loaded from slots 4, 7 and 9, slot 7 gives entry 2.
i16 EditEntryForSlot(i16 slot)
{
    for (int k = 0; k < LoadedCount; k++)
        if (LoadedSlot[k] == slot)
            return (i16)(k + 1);
    return 0;
}

// Puts the current heading first and selects it, whether it is a suggestion or the person's own.
// The equal suggestion is left out so that it does not appear twice; the comparison is exact, with
// case and trailing spaces.
static void FillHeadingCombo(HWND dialog, i16 type)
{
    HWND combo = GetDlgItem(dialog, IDC_SEC_HEADING);
    const char* heading = EditBuffer()->heading;
    for (int row = 0; row < HeadingSuggestionCount(type); row++) {
        const char* cell = HeadingSuggestion(type, row);
        if (strcmp(cell, heading) != 0)
            SendMessageA(combo, CB_ADDSTRING, 0, (LPARAM)cell);
    }
    SendMessageA(combo, CB_INSERTSTRING, 0, (LPARAM)heading);
    SendMessageA(combo, CB_SETCURSEL, 0, 0);
}

void FillResumeSectionDialog(HWND dialog, i16 type, i16 entry)
{
    ResumeEditBuffer* buffer = EditBuffer();
    ResumeHeader* header = EditDocument->header;
    if (IsSingleRecordType(type))
        entry = 1;
    ResumeSection* record = Entry(entry);
    if (type != SECTION_NAME) {
        // The flag is kept per type in the header, so all entries of a section share it.
        CheckDlgButton(dialog, IDC_SEC_NEW_PAGE, header->newPage[type] ? BST_CHECKED : BST_UNCHECKED);
        if (type != SECTION_JOB_TARGET) {
            char counter[32];
            snprintf(counter, sizeof counter, "%2d of %2d", entry, buffer->count);
            SetDlgItemTextA(dialog, IDC_SEC_COUNTER, counter);
            CheckDlgButton(dialog, IDC_SEC_MARK, record->markToUse ? BST_CHECKED : BST_UNCHECKED);
            // Emptied first, or each refill of the open dialog would add the suggestions again.
            SendDlgItemMessageA(dialog, IDC_SEC_HEADING, CB_RESETCONTENT, 0, 0);
        }
        FillHeadingCombo(dialog, type);
    }
    const ControlField* fields;
    int n = FieldsOfType(type, &fields);
    for (int k = 0; k < n; k++)
        ShowFieldText(dialog, fields[k].control, FieldOf(fields[k], record), fields[k].width);
}

// Reads one control with its limit; when it differs, the field takes it.
static void ReadField(HWND dialog, const ControlField& f, ResumeSection* record)
{
    if (ReadFieldText(dialog, f.control, FieldOf(f, record), f.width, f.kept + 1))
        EditBuffer()->changed = EditBuffer()->contentChanged = 1;
}

// Texts, heading and mark go into the buffer and reach the document only with a store, but New
// Page goes straight into the header. The entry must be the one on display, since the controls
// overwrite its record.
i16 ReadResumeSectionDialog(HWND dialog, i16 type, i16 entry)
{
    ResumeEditBuffer* buffer = EditBuffer();
    ResumeHeader* header = EditDocument->header;
    if (IsSingleRecordType(type))
        entry = 1;
    ResumeSection* record = Entry(entry);
    i16 newPageChanged = 0;
    if (type != SECTION_NAME) {
        i16 box = IsDlgButtonChecked(dialog, IDC_SEC_NEW_PAGE) == BST_CHECKED ? 1 : 0;
        if (box != header->newPage[type]) {
            header->newPage[type] = box;
            buffer->changed = buffer->contentChanged = 1;
            // The flag is in the document now, whatever the dialog ends with.
            EditDocument->modified = 1;
            newPageChanged = 1;
        }
        ReadField(dialog, HeadingField, record);
        if (type != SECTION_JOB_TARGET) {
            i16 mark = IsDlgButtonChecked(dialog, IDC_SEC_MARK) == BST_CHECKED ? 1 : 0;
            // Any nonzero mark counts as ticked, so a stored 5 under a ticked box is no change and
            // stays 5.
            if (mark != (record->markToUse ? 1 : 0)) {
                record->markToUse = mark;
                buffer->changed = buffer->contentChanged = 1;
            }
        }
    }
    const ControlField* fields;
    int n = FieldsOfType(type, &fields);
    for (int k = 0; k < n; k++)
        ReadField(dialog, fields[k], record);
    return newPageChanged;
}

static int FreeSlotCount(ResumeDocument* doc)
{
    int free = 0;
    for (int s = 0; s < SECTION_SLOTS; s++)
        if (doc->section[s]->type == SECTION_FREE)
            free++;
    return free;
}

// Puts an empty entry after the current one and returns 1, or reports a limit and returns 0 with
// the buffer unchanged. CurrentEntry is not moved.
i16 InsertEditEntry(i16 type)
{
    ResumeEditBuffer* buffer = EditBuffer();
    if (buffer->count >= EDIT_ENTRIES) {
        ShowMessage(EditDocument->view, MB_ICONEXCLAMATION, "Sub section limit has been reached");
        return 0;
    }
    // The store writes the entries into the slots it loaded and the free ones.
    if (buffer->count >= LoadedCount + FreeSlotCount(EditDocument)) {
        // With 3 records loaded and 2 slots free, the buffer may grow to 5 entries and a sixth is
        // refused. Deleting an entry makes room for another.
        ShowMessage(EditDocument->view, MB_ICONEXCLAMATION, "Section limit has been reached");
        return 0;
    }
    buffer->changed = 1;
    buffer->count++;
    // The 1-based number of the current entry, used as a 0-based index, names the place just after
    // it. With 3 entries and the second current, the third moves to index 3 and the new one takes
    // index 2.
    int current = CurrentEntry < 1 ? 1 : CurrentEntry;
    // In an empty buffer the count is now 1, so this brings the index down to 0.
    if (current > buffer->count - 1)
        current = buffer->count - 1;
    // Runs from the end down, so that each entry is copied before it is overwritten.
    for (int k = buffer->count - 1; k > current; k--)
        buffer->entries[k] = buffer->entries[k - 1];
    ResumeSection* fresh = &buffer->entries[current];
    // After the shift this place still holds the old record, so its type, mark and texts are set
    // anew.
    fresh->type = type;
    fresh->markToUse = 1;
    ClearSectionText(fresh);
    return 1;
}

void DeleteEditEntry(i16 type)
{
    (void)type;
    ResumeEditBuffer* buffer = EditBuffer();
    buffer->changed = 1;
    // The last entry is emptied rather than removed, so the count never ends below 1.
    if (buffer->count <= 1) {
        buffer->entries[0].markToUse = 0;
        ClearSectionText(&buffer->entries[0]);
        buffer->count = 1;
    } else {
        int current = CurrentEntry < 1 ? 1 : (CurrentEntry > buffer->count ? buffer->count : CurrentEntry);
        // With 4 entries and the second current, entries 3 and 4 move down one place and the count
        // becomes 3.
        for (int k = current - 1; k < buffer->count - 1; k++)
            buffer->entries[k] = buffer->entries[k + 1];
        buffer->count--;
    }
    // The place past the end still holds a copy of the last entry after the shift.
    if (buffer->count < EDIT_ENTRIES) {
        ResumeSection* after = &buffer->entries[buffer->count];
        after->type = SECTION_FREE;
        after->markToUse = 0;
        ClearSectionText(after);
    }
}

// Frees the loaded slots first, so that the entries find room there, then fills free slots from
// the lowest up. The slots noted by the load may no longer match: entries loaded from 5 and 8 go
// to 2 and 5 when slot 2 was free. Load again before using EditEntryForSlot or storing once more.
void StoreResumeEditBuffer(i16 type)
{
    ResumeEditBuffer* buffer = EditBuffer();
    ResumeDocument* doc = EditDocument;
    if (type < 0 || type >= SECTION_TYPES)
        return;
    doc->modified = 1;
    // Inserting or deleting alone sets only the other flag and asks for no spell check.
    if (buffer->contentChanged)
        doc->needsSpellCheck = 1;
    doc->header->typeWord[type] = buffer->typeWord;
    memset(doc->header->heading[type], 0, sizeof doc->header->heading[type]);
    CopyText(doc->header->heading[type], buffer->heading, sizeof doc->header->heading[type]);
    for (int k = 0; k < LoadedCount; k++) {
        ResumeSection* old = doc->section[LoadedSlot[k]];
        // A slot that has changed its type since the load is not this section's to free.
        if (old->type == type) {
            old->type = SECTION_FREE;
            ClearSectionText(old);
        }
    }
    int written = 0;
    // Ends when the entries or the slots run out; the limit in InsertEditEntry keeps the entries
    // within the slots available. After a delete, the spare slot simply stays free.
    for (int s = 0; s < SECTION_SLOTS && written < buffer->count; s++)
        if (doc->section[s]->type == SECTION_FREE)
            CopyBlock(doc->section[s], &buffer->entries[written++], SECTION_RECORD_SIZE);
    NormalizeSectionOrder(doc);
}

static void SelectWholeText(HWND control)
{
    char cls[16] = "";
    GetClassNameA(control, cls, sizeof cls);
    // A combo box takes the selection for its inner edit through its own message, with start and
    // end packed in one parameter; -1 means to the end of the text.
    if (_stricmp(cls, "ComboBox") == 0)
        SendMessageA(control, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    else
        SendMessageA(control, EM_SETSEL, 0, -1);
}

// With a single entry both buttons are disabled. A control the dialog does not have leaves the
// focus where it is.
void UpdateEntryButtons(HWND dialog, int control)
{
    i16 count = EditBuffer()->count;
    EnableWindow(GetDlgItem(dialog, IDC_SEC_NEXT), CurrentEntry != count);
    EnableWindow(GetDlgItem(dialog, IDC_SEC_PREVIOUS), CurrentEntry != 1);
    HWND target = GetDlgItem(dialog, control);
    if (target) {
        // Comes after the buttons are set, since a button that is disabled while it has the focus
        // would leave the keyboard without a working control.
        SetFocus(target);
        SelectWholeText(target);
    }
}
