// Edit > Find and Edit > Replace over the active resume.
#pragma once
#include "resume_records.h"
#include "framework.h"

void ShowFindDialog(ResumeDocument* doc);
void ShowReplaceDialog(ResumeDocument* doc);
EXPORTED_PROC INT_PTR CALLBACK FINDPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
EXPORTED_PROC INT_PTR CALLBACK REPLACEPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// 1 when a match was found (its place saved and marked), 0 at the end.
i16 FindNextMatch(ResumeDocument* doc, const char* text, i16 ignoreCase);
// 1 when field `field` of record `slot` holds the text at or after `start`.
i16 FindInField(ResumeDocument* doc, const char* text, i16 field, i16 slot, i16 start, i16* position,
                i16 ignoreCase);
// Clears the find or spelling mark and the highlight mode.
void ClearHighlightMarks(ResumeDocument* doc);
// 1 when the current match was replaced; a result that would not fit the
// field is not made and the search goes on past the match.
i16 ReplaceCurrentMatch();
// The number of matches replaced.
int ReplaceAll();
