// The modal dialogs of the Format and Help menus: Add Section, the resume
// type (New Resume, Change Resume Type) and About.
#pragma once
#include "resume_records.h"

void RunAddSectionDialog(ResumeDocument* doc);
EXPORTED_PROC INT_PTR CALLBACK SECTIONPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
i16 FindFreeSectionType(i16 type, ResumeDocument* doc, i16* memberType);

EXPORTED_PROC INT_PTR CALLBACK RESTYPEPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
extern i16 g_ResumeTypeResult;  // the dialog's result, kept between calls

void RunAboutDialog();
EXPORTED_PROC INT_PTR CALLBACK ABOUTPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
