// The modeless section dialogs opened from the page view.
#pragma once
#include "resume_records.h"

extern ResumeDocument* EditDocument;  // the document a dialog edits
extern i16 CurrentEntry;              // the entry a section dialog shows, from 1

// Opens the dialog of SectionType `type` at entry `entry` (0 = the heading,
// taken as the first entry), the entry numbered as the region table numbers it.
void OpenSectionDialog(ResumeDocument* doc, i16 type, i16 entry);

void OpenNameDialog(ResumeDocument* doc);
void OpenJobTargetDialog(ResumeDocument* doc);
void OpenEducationDialog(ResumeDocument* doc, i16 entry);
void OpenWorkHistoryDialog(ResumeDocument* doc, i16 entry);
void OpenFunctionsDialog(ResumeDocument* doc, i16 entry, i16 type);
void OpenCapabilitiesDialog(ResumeDocument* doc, i16 entry);
void OpenAccomplishmentsDialog(ResumeDocument* doc, i16 entry);
void OpenFreeformDialog(ResumeDocument* doc, i16 entry, i16 type);
void OpenReferencesDialog(ResumeDocument* doc, i16 entry);

// The open dialog's focused control as the Edit commands use it: for the
// heading combo box its edit field. NULL when there is none.
HWND FocusedSectionControl();

EXPORTED_PROC INT_PTR CALLBACK NAMEPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
EXPORTED_PROC INT_PTR CALLBACK JOBTARGETPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
EXPORTED_PROC INT_PTR CALLBACK EDUCPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
EXPORTED_PROC INT_PTR CALLBACK WORKPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
EXPORTED_PROC INT_PTR CALLBACK FUNCTPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
EXPORTED_PROC INT_PTR CALLBACK CAPPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
EXPORTED_PROC INT_PTR CALLBACK ACCOMPPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
EXPORTED_PROC INT_PTR CALLBACK FREEPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
EXPORTED_PROC INT_PTR CALLBACK REFPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
