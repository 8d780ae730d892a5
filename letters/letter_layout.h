// Page layout of a letter: the two passes, the region table, the two fonts,
// the section painters and printing.
#pragma once
#include "letter_records.h"
#include "layout.h"  // render modes, PAGE_START_ENTRIES, g_PrintingFlag, g_OutputDC

// Layout state the view, printing, find and spelling read.
extern i16 g_LetterPageStart[PAGE_START_ENTRIES];
extern i16 g_LetterKeptRowCount;  // region rows of the last layout (hit-test bound)

// Modes 1 and 2 lay out at full page; for now mode 1 only measures (no text
// is drawn) and mode 2 draws as mode 0 does.
void RenderLetter(LetterDocument* doc, i16 mode);
// RenderLetter(doc, 0) without its drawing pass, for a print job to learn
// the pages of its output (page count, page starts, region rows).
void PaginateLetter(LetterDocument* doc);
int RecordLetterRegion(LetterDocument* doc, int y, int limit, i16 type, i16 slot);

void CreateLetterFonts(LetterDocument* doc);
void CreateLetterPrinterFonts(LetterDocument* doc);

// Section painters: (doc, slot, left x, right x, y) -> the y below the block.
int LayOutDateSection(LetterDocument* doc, i16 slot, int left, int right, int y);
int DrawContactBlock(LetterDocument* doc, i16 slot, int left, int right, int y);
int LayOutOpeningSection(LetterDocument* doc, i16 slot, int left, int right, int y);
int LayOutClosingSection(LetterDocument* doc, i16 slot, int left, int right, int y);
int LayOutBodySection(LetterDocument* doc, i16 slot, int left, int right, int y);
int LayOutSignatureSection(LetterDocument* doc, i16 slot, int left, int right, int y);
int LayOutFreeformSection(LetterDocument* doc, i16 slot, int left, int right, int y, i16 type);
int LayOutSincerelySection(LetterDocument* doc, i16 slot, int left, int right, int y, i16 type);
int DrawSenderBlock(LetterDocument* doc, i16 slot, int left, int right, int y, i16 nameOnly);

// File > Print of a letter (after the spelling question).
void PrintLetter(LetterDocument* doc);
