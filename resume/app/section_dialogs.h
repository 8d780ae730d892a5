// The modeless section dialogs opened from the page view.
#pragma once
#include "resume_records.h"

extern ResumeDocument* EditDocument;  // the document a dialog edits
extern i16 CurrentEntry;              // the entry a section dialog shows, from 1

// Opens the dialog of SectionType `type` at entry `entry` (0 = the heading,
// taken as the first entry).
void OpenSectionDialog(ResumeDocument* doc, i16 type, i16 entry);
