// Tools > Spelling over a resume, and the check offered before printing.
#pragma once
#include "resume_records.h"

// Runs the check of `doc`'s marked sections; a walk that reached the end
// clears the document's needs-spell-check flag. 1 when it did.
int RunSpellCheck(ResumeDocument* doc);
