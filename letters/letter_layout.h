// Page layout of a letter: the two passes, the region table, the two fonts,
// the section painters and printing.
#pragma once
#include "letter_records.h"
#include "layout.h"  // render modes, PAGE_START_ENTRIES, g_PrintingFlag, g_OutputDC

// Layout state the view, printing, find and spelling read.
extern i16 g_LetterPageStart[PAGE_START_ENTRIES];
extern i16 g_LetterKeptRowCount;  // region rows of the last layout (hit-test bound)

// Mode 0 draws the current page. Modes 1 and 2 lay out at full page: mode 1
// only measures (no text is drawn) and records the mark position, mode 2
// draws the marked characters red.
//
// The mark is kept beside the text (search_state.h: SetTableSearchMark with
// the letter's search table, g_MarkSlot, g_MarkField, g_MarkOffset and
// g_MatchLength). After a layout in mode 1 the mark position is g_MarkPage
// (1-based page, 0 when no marked line was laid out), g_MarkX and g_MarkY
// (full-scale page pixels of the mark's first character).
void RenderLetter(LetterDocument* doc, i16 mode);
// One line of the find modes: the mark's characters red in mode 2, the mark
// position recorded in mode 1's pagination pass.
void DrawLetterMarkedText(i16 align, int left, int right, int y, const char* text);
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
// The recipient's lines as stored, each ended at its field's end.
struct ContactLines {
    char name[sizeof(((LetterSection*)0)->text) + 1];
    char position[sizeof(((LetterSection*)0)->field1) + 1];
    char company[sizeof(((LetterSection*)0)->field2) + 1];
    char street[sizeof(((LetterSection*)0)->field3) + 1];
    char city[sizeof(((LetterSection*)0)->field4) + 1];
    char salutation[sizeof(((LetterSection*)0)->field5) + 1];
};
void TakeContactLines(ContactLines* into, const LetterSection* s);
// The sender's lines as stored, each ended at its field's end, and both
// phones on one line five spaces apart (the letterhead's).
struct SenderLines {
    char name[sizeof(((LetterSection*)0)->text) + 1];
    char street[sizeof(((LetterSection*)0)->field1) + 1];
    char city[sizeof(((LetterSection*)0)->field2) + 1];
    char phone1[sizeof(((LetterSection*)0)->field3) + 1];
    char phone2[sizeof(((LetterSection*)0)->field4) + 1];
    char phones[sizeof(((LetterSection*)0)->field3) + sizeof(((LetterSection*)0)->field4) + 6];  // five spaces, NUL
};
void TakeSenderLines(SenderLines* into, const LetterSection* s);
int DrawSenderBlock(LetterDocument* doc, i16 slot, int left, int right, int y, i16 nameOnly);
// The painter of a type laid out in the scan (the sender block whole); the y
// unchanged for the closing phrase and other types.
int PaintLetterSection(LetterDocument* doc, i16 type, i16 slot, int left, int right, int y);
// 1 for the types whose sections are laid out together at the first of them.
int IsLetterGroupType(i16 type);

// File > Print of a letter (after the spelling question).
void PrintLetter(LetterDocument* doc);
