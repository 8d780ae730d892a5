// Operations on the set and order of a resume's section slots.
#pragma once
#include "resume_records.h"

i16 AddSection(i16 type, i16 wordA, i16 wordB, ResumeDocument* doc);
void ClearSectionText(ResumeSection* section);
i16 NormalizeSectionOrder(ResumeDocument* doc);
void ReportInternalMemoryError(ResumeDocument* doc);
void ChangeResumeType(ResumeDocument* doc, i16 type);
void OrderSectionsForType(ResumeDocument* doc, i16 type);
