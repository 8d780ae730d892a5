// Adding, clearing, regrouping and retyping the section slots of a resume.
#include "section_list.h"
#include "document_records.h"
#include <string.h>

// Manages a resume's fixed array of section records by changing their type values and the order of
// their pointers; no record is created or freed here. A slot of type SECTION_FREE is available,
// and adding claims the first such slot. Changing the resume type hides some types by adding
// SECTION_HIDDEN to their value, brings back or adds the wanted ones, then reorders the slots.
i16 AddSection(i16 type, i16 wordA, i16 wordB, ResumeDocument* doc)
{
    for (int s = 0; s < SECTION_SLOTS; s++) {
        ResumeSection* section = doc->section[s];
        if (section->type != SECTION_FREE)
            continue;
        section->type = type;
        section->creationWordA = wordA;
        section->creationWordB = wordB;
        section->markToUse = 1;
        // Must come before the name placeholders, which it would otherwise wipe; fields 2, 4, 6
        // and 8 of a name stay empty.
        ClearSectionText(section);
        if (type == SECTION_NAME) {
            CopyText(section->text, "Name", sizeof section->text);
            CopyText(section->field1, "Address", sizeof section->field1);
            CopyText(section->field3, "City, State Zip", sizeof section->field3);
            CopyText(section->field5, "Phone", sizeof section->field5);
            CopyText(section->field7, "Fax", sizeof section->field7);
        }
        return (i16)s;
    }
    return 0;
}

// Zeroes from `text` to the end of the record; whatever lies before `text` is kept.
void ClearSectionText(ResumeSection* section)
{
    memset(section->text, 0, SECTION_RECORD_SIZE - offsetof(ResumeSection, text));
}

void ReportInternalMemoryError(ResumeDocument* doc)
{
    ShowInternalMemoryError(doc->view);
}

// Regroups the slots so that the records of one type value stand together,
// in order of first appearance, used slots first; values past the first 15
// follow the groups in slot order.
i16 NormalizeSectionOrder(ResumeDocument* doc)
{
    return NormalizeSlotOrder((DocumentSlot*)doc, SECTION_RECORD_SIZE, offsetof(ResumeSection, text));
}

// Both lists end at the first 0, so each array needs one element more than its longest list.
struct TypeChange {
    i16 hidden[6];
    i16 wanted[7];
};

static const TypeChange TypeChanges[3] = {
    {{7, 6, 5, 10, 11}, {2, 4, 3}},
    {{5, 10, 11}, {2, 7, 6, 4, 3}},
    {{7, 6}, {2, 5, 10, 11, 4, 3}},
};

void ChangeResumeType(ResumeDocument* doc, i16 type)
{
    if (type < 1 || type > 3)
        return;
    const TypeChange* change = &TypeChanges[type - 1];
    // Hidden records keep their text, so switching to type 2 and back to 1 returns the same type
    // 2, 4 and 3 records.
    for (int h = 0; change->hidden[h]; h++)
        for (int s = 0; s < SECTION_SLOTS; s++)
            if (doc->section[s]->type == change->hidden[h])
                doc->section[s]->type = (i16)(change->hidden[h] + SECTION_HIDDEN);

    for (int w = 0; change->wanted[w]; w++) {
        i16 wanted = change->wanted[w];
        int present = 0;
        for (int s = 0; s < SECTION_SLOTS; s++) {
            ResumeSection* section = doc->section[s];
            if (section->type == wanted + SECTION_HIDDEN)
                section->type = wanted;
            if (section->type == wanted)
                present = 1;
        }
        // Reached only when no record, shown or hidden, had this type; with no free slot left,
        // nothing is added.
        if (!present)
            AddSection(wanted, 1, 1, doc);
    }
    doc->header->resumeType = type;
    doc->modified = 1;
    OrderSectionsForType(doc, type);
}

// Slot order per resume type, each row closed by the 0 that fills its last element.
static const i16 TypeOrders[3][14] = {
    {1, 2, 4, 3, 8, 12, 13, 9, 135, 134, 133, 138, 139},
    {1, 2, 7, 6, 4, 3, 8, 12, 13, 9, 133, 138, 139},
    {1, 2, 5, 10, 11, 4, 3, 8, 12, 13, 9, 135, 134},
};

void OrderSectionsForType(ResumeDocument* doc, i16 type)
{
    if (type < 1 || type > 3)
        return;
    // Copies are needed because the slots are overwritten while the old order is still being read.
    ResumeSection* old[SECTION_SLOTS];
    for (int s = 0; s < SECTION_SLOTS; s++)
        old[s] = doc->section[s];
    HGLOBAL oldHandle[SECTION_SLOTS];
    for (int s = 0; s < SECTION_SLOTS; s++)
        oldHandle[s] = doc->sectionHandle[s];
    // Records taken into the order, so a record is never placed twice.
    char taken[SECTION_SLOTS] = {0};
    int next = 0;
    for (int v = 0; TypeOrders[type - 1][v]; v++) {
        i16 value = TypeOrders[type - 1][v];
        for (int k = 0; k < SECTION_SLOTS; k++) {
            i16 t = old[k]->type;
            // A listed value also takes its hidden form; several records of one type keep their
            // relative order.
            if (!taken[k] && (t == value || t == value + SECTION_HIDDEN)) {
                taken[k] = 1;
                doc->section[next] = old[k];
                // Pointer and handle move together, so each slot's handle still belongs to its
                // record.
                doc->sectionHandle[next] = oldHandle[k];
                next++;
            }
        }
    }
    // The rest keep their old order after the listed ones.
    for (int k = 0; k < SECTION_SLOTS; k++)
        if (!taken[k]) {
            doc->section[next] = old[k];
            doc->sectionHandle[next] = oldHandle[k];
            next++;
        }
}
