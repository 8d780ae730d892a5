// The search state and the mark of Find, Replace and the spelling walk.
#include "search_state.h"

i16 g_SearchSlot;
i16 g_SearchField;
i16 g_SearchPosition;
i16 g_EntryCounter;
i16 g_LastSearchedType;
i16 g_HighlightMode;
i16 g_MatchLength;
int g_MarkX;
int g_MarkY;
i16 g_MarkPage;

ResumeDocument* g_MarkDocument;
i16 g_MarkSlot;
i16 g_MarkField;
i16 g_MarkOffset;

void SetSearchMark(ResumeDocument* doc, i16 slot, i16 field, i16 offset, i16 length)
{
    g_MarkDocument = doc;
    g_MarkSlot = slot;
    g_MarkField = field;
    g_MarkOffset = offset;
    g_MatchLength = length;
}

void ClearSearchMark()
{
    g_MarkDocument = 0;
}

char* SearchFieldText(ResumeDocument* doc, i16 slot, i16 field, u32* width)
{
    *width = 0;
    if (!doc || !doc->header || slot < 0 || slot >= SECTION_SLOTS)
        return 0;
    ResumeSection* r = doc->section[slot];
    char* texts[SEARCH_FIELDS] = {0, r->text, r->field1, r->field2, r->field3, r->field4,
                                  r->field5, r->field6, r->field7, r->field8};
    static const u32 widths[SEARCH_FIELDS] = {50, 1000, 100, 100, 100, 100, 50, 50, 50, 50};
    if (field == 0) {
        if (r->type < 0 || r->type >= SECTION_TYPES)
            return 0;
        *width = sizeof doc->header->heading[0];
        return doc->header->heading[r->type];
    }
    if (field < 0 || field >= SEARCH_FIELDS)
        return 0;
    *width = widths[field];
    return texts[field];
}

const char* MarkedField(ResumeDocument* doc)
{
    if (!doc || doc != g_MarkDocument)
        return 0;
    u32 width;
    return SearchFieldText(doc, g_MarkSlot, g_MarkField, &width);
}
