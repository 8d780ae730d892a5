// Edit > Find and Edit > Replace over the active letter.
#pragma once
#include "letter_records.h"
#include "framework.h"

struct SearchTable;
// The letter's records and fields as the search, and the spelling walk, see them.
extern const SearchTable g_LetterSearchTable;

void ShowLetterFindDialog(LetterDocument* doc);
void ShowLetterReplaceDialog(LetterDocument* doc);
// What the two Show functions do before their dialog: remember the letter and
// the view's scroll offsets, page 0.
void BeginLetterSearch(LetterDocument* doc);
EXPORTED_PROC INT_PTR CALLBACK LetterFindDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
EXPORTED_PROC INT_PTR CALLBACK LetterReplaceDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// 1 when a match was found (its place saved and marked), 0 at the end.
i16 FindNextMatch(LetterDocument* doc, const char* text, i16 ignoreCase);
// 1 when field `field` of section `slot` holds the text at or after `start`; *next its offset.
i16 FindInLetterField(LetterDocument* doc, const char* text, i16 field, i16 slot, i16 start, i16* next,
                      i16 ignoreCase);
// Clears the mark and the highlight mode.
void ClearLetterHighlightMarks(LetterDocument* doc);
// The replacement's length when the current match was replaced; 0 when the
// result would not fit the field (the search then goes on past the match).
i16 ReplaceCurrentLetterMatch();
// Replaces every match and reports; the number replaced.
int ReplaceAll();
