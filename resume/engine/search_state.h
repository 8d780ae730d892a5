// The search state shared by Find, Replace and the spelling walk, and the
// mark they show: a place in the document (record slot, field, offset and
// length) kept beside the text, never in it.
#pragma once
#include "resume_records.h"

#define SEARCH_FIELDS 10  // 0 the type's heading, 1 the main text, 2 to 9 the eight fields

extern i16 g_SearchSlot;        // where the last match was found: slot,
extern i16 g_SearchField;       //   field,
extern i16 g_SearchPosition;    //   and the position after the match's first character
extern i16 g_EntryCounter;      // the matched record among the visited records of its type, from 0
extern i16 g_LastSearchedType;  // SectionType of the record searched last
extern i16 g_HighlightMode;     // 2 while a mark is shown, else 0
extern i16 g_MatchLength;       // characters drawn red from the mark's first one
extern int g_MarkX;             // the mark as a measuring layout met it: full-scale page x,
extern int g_MarkY;             //   y,
extern i16 g_MarkPage;          //   and 1-based page

// The mark's place.
extern const void* g_MarkDocument;  // a resume or a letter; 0: no mark
extern i16 g_MarkSlot;
extern i16 g_MarkField;
extern i16 g_MarkOffset;

// The fields a program searches: the text of field `field` of record `slot`,
// the characters searched in it and the bytes it holds; 0 for other fields.
typedef char* (*SearchFieldFunction)(const void* doc, i16 slot, i16 field, u32* searched, u32* stored);

// What a search walks over: the records of a document and their fields.
struct SearchTable {
    i16 slots;
    SearchFieldFunction field;
    i16 (*typeOf)(const void* doc, i16 slot);   // the record's type, 0 when the slot is free
    i16 (*searched)(const void* doc, i16 slot); // 1 when the record takes part (marked to use)
    // 1 when the record's type leaves the field out; 0 (no function): none is.
    i16 (*skipped)(const void* doc, i16 slot, i16 field);
};

// Measures the document for the mark from the page's top left (highlight on),
// then scrolls its view so that the mark stands 58 across and 158 down.
void ScrollToMark(void* doc, void (*render)(void* doc, i16 mode));

void SetSearchMark(ResumeDocument* doc, i16 slot, i16 field, i16 offset, i16 length);
void SetTableSearchMark(const SearchTable* table, const void* doc, i16 slot, i16 field, i16 offset, i16 length);
// The search state at a word the spelling walk stopped on, and its mark.
void MarkWalkedWord(const SearchTable* table, const void* doc, i16 slot, i16 field, i16 offset, i16 length);
void ClearSearchMark();
// The text of a record's search field and its width; 0 for other fields.
char* SearchFieldText(ResumeDocument* doc, i16 slot, i16 field, u32* width);
// The marked field of `doc`, 0 when it holds no mark.
const char* MarkedField(const void* doc);
// The resume's search table.
extern const SearchTable g_ResumeSearchTable;

// One field searched from `start` for `text` (exactly, or folding A to Z):
// a type's heading (field 0) only with the first record of the type, the
// entry counter and the remembered type kept. 1 with the match marked and
// its offset in *position.
i16 SearchTableField(const SearchTable* table, const void* doc, const char* text, i16 field, i16 slot, i16 start,
                     i16* position, i16 ignoreCase);
// The next match from (slot, field, start) on through `inField` (the
// program's field search); 1 with g_SearchSlot, g_SearchField and
// g_SearchPosition (the offset after the match's first character) saved.
typedef i16 (*FieldSearch)(const void* doc, const char* text, i16 field, i16 slot, i16 start, i16* position,
                           i16 ignoreCase);
i16 SearchTableFrom(const SearchTable* table, const void* doc, const char* text, i16 ignoreCase, i16 slot,
                    i16 field, i16 start, FieldSearch inField);
// Replaces the current match (g_MatchLength characters before
// g_SearchPosition) with `replacement`; the search goes on after it. A
// result that would not fit the field is not made: 0, and the search goes
// on past the match.
i16 ReplaceTableMatch(const SearchTable* table, const void* doc, const char* replacement);
