// Life of a resume document slot.
#pragma once
#include "resume_records.h"

i16 NewResumeDocument(i16 type, ResumeDocument* doc);
i16 QuerySaveDocument(ResumeDocument* doc);
i16 FreeDocumentMemory(ResumeDocument* doc);
void NextUntitledName(char* out);
i16 IsNamedDocument(const char* name);
void SetPageSizeForZoom(ResumeDocument* doc, i16 zoomMode);
i16 AllocateDocumentRecords(ResumeDocument* doc);
void SetNewHeaderDefaults(ResumeHeader* header);

// How document blocks are taken (GlobalAlloc; tests put a failing one in).
extern HGLOBAL(WINAPI* g_AllocateBlock)(UINT, SIZE_T);

// The guided wizard that fills a type-4 resume.
i16 RunResumeExpress(ResumeDocument* doc);
