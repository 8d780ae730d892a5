// Life of a letter: making, filling, storing, reading and closing it.
#pragma once
#include "letter_records.h"
#include "document_file.h"

// The most pages a letter is laid out on.
#define LETTER_PAGE_LIMIT 50

// Folder of the letter last opened, saved or exported, with its trailing
// backslash; "userdata" at first.
extern char g_LetterFolder[256];

// Today's date as the date section shows it; tests set a fixed day.
extern void (*g_LetterToday)(SYSTEMTIME* now);

i16 NewLetterDocument(i16 kind, LetterDocument* doc);
i16 AddLetterSection(i16 type, i16 creationWord, i16 kind, LetterDocument* doc);
void ClearLetterSection(LetterSection* section);
i16 NormalizeLetterSectionOrder(LetterDocument* doc);
void ForceLetterExtension(LetterDocument* doc);
i16 SaveLetterFile(LetterDocument* doc);
i16 CheckLetterFileKind(LetterDocument* doc);
i16 LoadLetterFile(LetterDocument* doc);
i16 QuerySaveLetter(LetterDocument* doc);
i16 FreeLetterMemory(LetterDocument* doc);
i16 ChooseLetterToOpen(char* pathOut);
i16 ChooseLetterSaveAsName(LetterDocument* doc);
void NextUntitledLetterName(char* out);
i16 IsNamedLetter(const char* name);
// 1 when the `count` records' types are within 0 to 14.
i16 CheckStoredLetterTypes(LetterSection* const* sections, int count);

// How the letter writer puts a block into the file (tests make it come up short).
extern DocumentBlockWriter g_LetterBlockWriter;
// The page size of a letter at a zoom, as the zoom commands set it.
void SetLetterPageSizeForZoom(LetterDocument* doc, i16 zoomMode);
