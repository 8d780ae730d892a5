// The letter's spell check: the shared walk and "Spelling" dialog over the
// letter's search table. Every field of every used, marked section is
// checked; a type's heading never is, but Change rewrites it.
#include "letter_app.h"
#include "letter_spelling.h"
#include "letter_find.h"
#include "letter_layout.h"
#include "search_state.h"
#include "spell_walk.h"

static LetterDocument* CheckDocument;

static int Walked(i16 slot)
{
    const LetterSection* s = CheckDocument->section[slot];
    return s && s->type != LETTER_FREE && s->inUse != 0;
}

static char* FieldText(i16 slot, i16 field, u32* width, int whole)
{
    u32 searched, stored;
    char* text = g_LetterSearchTable.field(CheckDocument, slot, field, &searched, &stored);
    *width = whole ? stored : searched;
    return text && text[0] ? text : 0;
}

static char* CheckedField(i16 slot, i16 field, i16 offset, u32* width)
{
    i16 type = CheckDocument->section[slot]->type;
    if (field == 0 && type == g_LastSearchedType && offset == 0) {
        g_EntryCounter++;
        return 0;
    }
    if (type != g_LastSearchedType)
        g_EntryCounter = 0;
    g_LastSearchedType = type;
    if (field == 0)
        return 0;
    return FieldText(slot, field, width, 0);
}

// The text is changed whole, not only the part the walk checks; a type's
// heading once, with the first walked section of the type.
static char* ChangedField(i16 slot, i16 field, u32* width)
{
    if (field == 0)
        for (i16 s = 0; s < slot; s++)
            if (Walked(s) && CheckDocument->section[s]->type == CheckDocument->section[slot]->type)
                return 0;
    return FieldText(slot, field, width, 1);
}

static void Mark(i16 slot, i16 field, i16 offset, i16 length)
{
    MarkWalkedWord(&g_LetterSearchTable, CheckDocument, slot, field, offset, length);
}

static void ClearMarks()
{
    ClearLetterHighlightMarks(CheckDocument);
}

static void Render(void* doc, i16 mode)
{
    RenderLetter((LetterDocument*)doc, mode);
}

// The page holding the marked word, scrolled to it: the page of the row of
// the word's section when there is one (from the next page's top when the
// section begins there), else the page the measure met the word on.
static void ShowWord()
{
    LetterDocument* doc = CheckDocument;
    LetterHeader* h = doc->header;
    g_MarkPage = 0;
    ScrollToMark(doc, Render);
    i16 type = doc->section[g_SearchSlot]->type;
    i16 page = g_MarkPage;
    for (int i = 1; i <= g_LetterKeptRowCount - 2 && i + 2 < REGION_ROWS; i++) {
        if (h->regionType[i] != type || h->regionEntry[i] != g_EntryCounter)
            continue;
        page = h->regionPage[i];
        if (h->regionPage[i + 1] != h->regionPage[i] && h->regionType[i + 2] == h->regionType[i]) {
            h->scrollY = 0;
            page++;
        }
        break;
    }
    if (page <= 0)
        page = 1;
    h->currentPage = (i16)(page - 1);
    RenderLetter(doc, RENDER_MARKED);
}

int RunLetterSpellCheck(LetterDocument* doc)
{
    if (!doc || !doc->header)
        return 0;
    static SpellWalkSource source = {LETTER_SECTION_SLOTS, SEARCH_FIELDS, 0, 0, Walked, CheckedField,
                                     ChangedField, Mark, ClearMarks, ShowWord, 0};
    source.owner = g_FrameWindow;
    source.messageOwner = doc->view;
    CheckDocument = doc;
    source.document = (DocumentSlot*)doc;
    g_EntryCounter = 0;
    g_LastSearchedType = 0;
    int complete = RunSpellWalk(&source);
    ClearLetterHighlightMarks(doc);
    if (complete)
        doc->needsSpellCheck = 0;
    return complete;
}

void CloseLetterSpelling()
{
    CloseSpelling();
    if (g_CustomDictionaryChanged)
        SaveCustomDictionary();
}
