// Life of a resume document slot.
#pragma once
#include "resume_records.h"
#include "document_records.h"

i16 NewResumeDocument(i16 type, ResumeDocument* doc);
i16 QuerySaveDocument(ResumeDocument* doc);
i16 FreeDocumentMemory(ResumeDocument* doc);
void NextUntitledName(char* out);
i16 IsNamedDocument(const char* name);
void SetPageSizeForZoom(ResumeDocument* doc, i16 zoomMode);
i16 AllocateDocumentRecords(ResumeDocument* doc);
void SetNewHeaderDefaults(ResumeHeader* header);

// The guided wizard that fills a type-4 resume.
i16 RunResumeExpress(ResumeDocument* doc);
