// The resume's records as the spelling walk sees them: the sections in slot
// order, each type's heading with its first walked section, and the mark and
// the page of the search state.
#include "spell_check.h"
#include "spell_walk.h"
#include "find_replace.h"
#include "search_state.h"
#include "layout.h"
#include "app_state.h"

static ResumeDocument* CheckDocument;

static int Walked(i16 slot)
{
    ResumeSection* r = CheckDocument->section[slot];
    return r->type != SECTION_FREE && IsMarkedToUse(r) && r->type < 16;
}

// The name block's second address column, checked only when it is drawn.
static int SecondColumnLeftOut(i16 slot, i16 field)
{
    ResumeDocument* doc = CheckDocument;
    if (doc->section[slot]->type != SECTION_NAME || !(field == 3 || field == 5 || field == 7 || field == 9))
        return 0;
    return !(doc->header->sectionAttribute[ATTR_NAME_SECTION] == 1 && HasSecondaryAddress(doc, 0));
}

static char* ChangedField(i16 slot, i16 field, u32* width)
{
    ResumeDocument* doc = CheckDocument;
    i16 type = doc->section[slot]->type;
    if (type > SECTION_HIDDEN || SecondColumnLeftOut(slot, field))
        return 0;
    if (field == 0)  // a type's heading is changed once
        for (i16 s = 0; s < slot; s++)
            if (doc->section[s]->type == type && Walked(s))
                return 0;
    char* text = SearchFieldText(doc, slot, field, width);
    return text && text[0] ? text : 0;
}

static char* CheckedField(i16 slot, i16 field, i16 offset, u32* width)
{
    i16 type = CheckDocument->section[slot]->type;
    if (field == 0 && type == g_LastSearchedType && offset == 0) {
        g_EntryCounter++;  // a type's heading is checked once
        return 0;
    }
    if (type != g_LastSearchedType)
        g_EntryCounter = 0;
    if (type > SECTION_HIDDEN || SecondColumnLeftOut(slot, field))
        return 0;
    g_LastSearchedType = type;
    char* text = SearchFieldText(CheckDocument, slot, field, width);
    return text && text[0] ? text : 0;
}

static void Mark(i16 slot, i16 field, i16 offset, i16 length)
{
    MarkWalkedWord(&g_ResumeSearchTable, CheckDocument, slot, field, offset, length);
}

static void ClearMarks()
{
    ClearHighlightMarks(CheckDocument);
}

static void Render(void* doc, i16 mode)
{
    RenderResume((ResumeDocument*)doc, mode);
}

// The page that shows the marked word, scrolled to it.
static void ShowWord()
{
    ResumeDocument* doc = CheckDocument;
    ResumeHeader* h = doc->header;
    g_MarkPage = 0;
    ScrollToMark(doc, Render);
    i16 page = g_MarkPage;
    i16 region = RegionForSlot(doc, g_SearchSlot);
    if (region >= 0) {
        int row = region + 1;
        page = h->regionPage[row];
        // A section that begins a page is shown from the page's top.
        if (row >= 2 && h->regionPage[row - 1] != h->regionPage[row])
            h->scrollY = 0;
    }
    if (page <= 0)
        page = 1;
    h->currentPage = (i16)(page - 1);
    RenderResume(doc, RENDER_MARKED);
}

int RunSpellCheck(ResumeDocument* doc)
{
    if (!doc || !doc->header)
        return 0;
    static SpellWalkSource source = {SECTION_SLOTS, SEARCH_FIELDS, 0, 0, Walked, CheckedField, ChangedField,
                                     Mark, ClearMarks, ShowWord, 0};
    source.owner = doc->view;
    source.messageOwner = doc->view;
    CheckDocument = doc;
    source.document = (DocumentSlot*)doc;
    g_EntryCounter = 0;
    g_LastSearchedType = 0;
    int complete = RunSpellWalk(&source);
    ClearHighlightMarks(doc);
    if (complete)
        doc->needsSpellCheck = 0;
    return complete;
}
