// Page layout of a resume: the two passes, the region table, the fonts and the
// section painters.
#pragma once
#include "resume_records.h"
#include "search_state.h"

#define PAGE_START_ENTRIES 51
// The entry after the last page must fit in the page-start table too, so a
// resume has at most 50 pages; blocks that would start page 51 are left out.
#define MAX_RESUME_PAGES (PAGE_START_ENTRIES - 1)

// Render modes.
enum { RENDER_DRAW = 0, RENDER_MEASURE = 1, RENDER_MARKED = 2 };

// Layout state shared with printing, the page view, find and spelling.
extern i16 g_PrintingFlag;                    // set by PrintResume for a whole print job
extern HDC g_OutputDC;                        // the printer's DC while printing
extern i16 g_PageStart[PAGE_START_ENTRIES];   // first slot of each page; after the last, the end
extern i16 g_KeptRowCount;                    // region rows of the last layout (hit-test bound)
extern i16 g_RowCount;                        // rows written by the last layout

// Told before every screen layout, with the page count of the last layout in
// the header: the page view fits its scroll bars to it. 0: no view to fit.
extern void (*g_ViewFitHook)(ResumeDocument* doc);

void RenderResume(ResumeDocument* doc, i16 mode);
// RenderResume(doc, 0) in two halves, for a print job: PaginateResume runs
// only the pagination (page count, page starts, region table; nothing is
// drawn); DrawPaginatedPage only draws the header's current page from the
// page starts the last pagination kept (nothing when it has no such page).
// The document and the output must be as they were for the pagination.
void PaginateResume(ResumeDocument* doc);
void DrawPaginatedPage(ResumeDocument* doc);
int RecordResumeRegion(ResumeDocument* doc, int y, int limit, i16 type, i16 slot, i16 first);

// Fonts of the seven elements, alive during one RenderResume.
void CreateScreenFonts(ResumeDocument* doc);
void CreatePrinterFonts(ResumeDocument* doc);
void SelectElementFont(i16 element);
int LineHeight();
// The LOGFONT of element font `entry`: on the screen (printer 0) at view zoom
// `zoom` (the zoomed twin when zoom is not 0), or on the printer; `dpiY` is
// the output's LOGPIXELSY.
// `rules` are the FONT_RULE_ bits of the program laid out (0 for a resume).
enum {
    FONT_RULE_DRAFT_MEASURING = 1,   // the measuring (full-page screen) font in draft quality
    FONT_RULE_ARIAL_FOR_RASTER = 2,  // the zoomed twin in "Arial" for a raster face only
};
void BuildElementFont(const FontEntry* entry, int dpiY, i16 zoom, i16 printer, LOGFONTA* font, i16 rules = 0);
// The first `count` fonts of `entries` on g_OutputDC with their width tables
// and line heights, and on the screen (printer 0) their zoomed twins; an
// element outside them selects `fallback`.
void CreateDcFonts(const FontEntry* entries, int count, i16 fallback, i16 printer, i16 rules);
// Line height of a font entry: its character height plus a twentieth of an inch.
int ElementLineHeight(const FontEntry* entry, int dpiY, i16 printer);

// Section painters: (doc, slot, left x, right x, y) -> the y below the block.
int DrawNameBlock(ResumeDocument* doc, i16 slot, int left, int right, int y);
int DrawJobTargetSection(ResumeDocument* doc, i16 slot, int left, int right, int y);
int DrawEducationSection(ResumeDocument* doc, i16 slot, int left, int right, int y);
int DrawWorkHistorySection(ResumeDocument* doc, i16 slot, int left, int right, int y);
int DrawFunctionsSection(ResumeDocument* doc, i16 slot, int left, int right, int y, i16 type);
int DrawCapabilitiesSection(ResumeDocument* doc, i16 slot, int left, int right, int y);
int DrawAccomplishmentsSection(ResumeDocument* doc, i16 slot, int left, int right, int y);
int DrawFreeformSection(ResumeDocument* doc, i16 slot, int left, int right, int y, i16 type);
int DrawReferencesSection(ResumeDocument* doc, i16 slot, int left, int right, int y);
// The painter of a SectionType (1 to 13); the y unchanged for other types.
int PaintSection(ResumeDocument* doc, i16 type, i16 slot, int left, int right, int y);

// Screen and printer text primitives.
void DrawMarkedText(i16 align, int x, int right, int y, const char* text);
void OutputText(HDC dc, int x, int y, const char* text, int length);
i16 HasSecondaryAddress(ResumeDocument* doc, i16 slot);
i16 IsMarkedToUse(const ResumeSection* section);

// Regions and section entries. Every reader of the region table (page view,
// section dialogs, clipboard, find, spelling) maps through these, so they all
// mean the same record:
//  - entry 0 is the section's heading and stands for its first record;
//  - entry 1 is the section's first record (the first slot of the type), marked
//    to use or not; its row has height 0 when it is not marked;
//  - entry n >= 2 is the (n-1)-th marked record after the first one, in slot
//    order (unmarked records after the first have no row and no entry);
//  - types 1 and 2 have one record; their entry numbers are not read.
// SlotForRegionEntry gives the slot of (type, entry), -1 when there is none;
// RegionEntryForSlot is its inverse (-1 for a record without a row);
// SlotForRegion maps a region index of the last layout (-1: none);
// RegionForSlot gives the region of the slot's row in the last layout, -1
// when it has none (not laid out, or unmarked after the first).
i16 SlotForRegionEntry(ResumeDocument* doc, i16 type, i16 entry);
i16 RegionEntryForSlot(ResumeDocument* doc, i16 slot);
i16 SlotForRegion(ResumeDocument* doc, i16 region);
i16 RegionForSlot(ResumeDocument* doc, i16 slot);
