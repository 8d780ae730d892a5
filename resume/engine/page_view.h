// The page view window of a resume document (class BRCHILD).
#pragma once
#include "resume_records.h"
#include "page_regions.h"
#include "view_keys.h"
#include "search_state.h"

// View state shared by all views.
extern i16 ExpressState;     // the wizard's step; views paint only while it is 5 or 6
extern HWND g_PreviousView;  // the view activated last

EXPORTED_PROC LRESULT CALLBACK MDIWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PaintWindow(HWND window, HDC dc);
int HitTestRegion(int x, int y);
void DrawSelectionFrame(ResumeDocument* doc, i16 show);
int SelectedSectionBottom(ResumeDocument* doc);
i16 ScrollVertical(ResumeDocument* doc, int code, int position);
i16 ScrollHorizontal(ResumeDocument* doc, int code, int position);
int VerticalScrollPosition(ResumeDocument* doc);
void UpdateScrollBars(ResumeDocument* doc);
void MoveSelection(ResumeDocument* doc, int backward);
void OpenSelectedRegion(ResumeDocument* doc, int region);
