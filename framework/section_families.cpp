/*
 * Looks up section types by scanning the document's slots, skipping null ones.
 */
#include "section_families.h"

int DocumentHoldsType(const DocumentSlot* doc, i16 type)
{
    for (int s = 0; s < 150; s++)
        if (doc->section[s] && *(const i16*)doc->section[s] == type)
            return 1;
    return 0;
}

i16 FamilyComplete(const DocumentSlot* doc, const i16* members, int count, i16* missing)
{
    // An empty family returns 1 and leaves *missing unset.
    for (int m = 0; m < count && members[m]; m++) {
        *missing = members[m];
        if (!DocumentHoldsType(doc, members[m]))
            return 0;
    }
    return 1;
}
