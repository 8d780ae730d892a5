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
extern ResumeDocument* g_MarkDocument;  // 0: no mark
extern i16 g_MarkSlot;
extern i16 g_MarkField;
extern i16 g_MarkOffset;

void SetSearchMark(ResumeDocument* doc, i16 slot, i16 field, i16 offset, i16 length);
void ClearSearchMark();
// The text of a record's search field and its width; 0 for other fields.
char* SearchFieldText(ResumeDocument* doc, i16 slot, i16 field, u32* width);
// The marked field of `doc`, 0 when it holds no mark.
const char* MarkedField(ResumeDocument* doc);
