// What the two export libraries share: the entry's steps, the page layouts that
// run the resume and the letter painters over a file output, and the buffered
// file writes.
// Each library compiles these sources into itself with its own format.
#pragma once
#include "layout_state.h"
#include "layout_output.h"
#include "text_measure.h"
#include "letter_records.h"

// Header word 0 of a letter; any other value is a resume.
#define LETTER_KIND 2

// What one library writes; the layout is the same for both.
struct ExportFormat {
    int (*forceExtension)(char* path);  // on the slot's path; 0: refused
    const char* temporaryPrefix;   // of the temporary file written first
    const char* pageSeparator;     // after every page
    const char* closing;           // after the last page
    const char* sectionSeparator;  // after the sections, in the output pass
    void (*writeHeader)(ResumeDocument* doc);  // before page 0's layout; 0: none
    // Page writers by the header's kind; 0: the kind is not exported.
    void (*resumePage)(ResumeDocument* doc);
    void (*letterPage)(ResumeDocument* doc);
    // Where the output differs from the other library's.
    i16 compactCityOnlyWhenPresent;
    const char* bullet;
    const char* employerJoiner;
    void (*putText)(int x, int y, const char* text, int length);
    void (*putBullet)(int x, int y);
    void (*drawBar)(int left, int right, int y);
    // A letter's line, centred or not (a right-aligned one is written as a
    // left-aligned one).
    void (*putLetterLine)(i16 centred, const char* text, int length);
};

// Layout state of one export (one set per library; not re-entrant).
struct ExportLayout {
    const ExportFormat* format;
    ResumeDocument* doc;
    HWND view;
    HDC dc;
    int logPixelsX, logPixelsY;
    int left, right, top, bottomLimit;
    const FontEntry* fontEntry;  // the document's font records
    i16 fontCount;               // 7 for a resume, 2 for a letter
    i16 fallbackFont;            // the body text font
    HFONT font[FONT_ELEMENTS];
    TextWidthTable* widthTable[FONT_ELEMENTS];
    int lineHeight[FONT_ELEMENTS];
    i16 currentFont;
    HFONT selectedFont;   // the font in the DC now; 0 while it has its own
    HFONT previousFont;   // the DC's own font
    i16 pass;             // 0 pagination, 1 output
    i16 pageCounter;      // 1-based page being filled in pass 0
    i16 pageStart[PAGE_START_ENTRIES];
    i16 rowCount;
    i16 entryCounter;
    i16 forceBreak;
    i16 newPageApplied[SECTION_TYPES];
    i16 full;             // no page is left in the page-start table
    i16 endSlot;          // first slot left out (150 when none)
    // Letters: what the call for page 0 found, for the later calls.
    i16 closingSlot;      // slot of the closing phrase (-1: none)
    i16 letterPages;      // pages of the export
    i16 letterCut;        // the page-start table ran out: nothing after the scan
};

extern ExportLayout g_Export;

// y of every row written in pass 0, unclamped.
extern int g_ExportFullY[REGION_ROWS];
// The region table of the document being exported, with g_ExportFullY and
// g_Export.rowCount.
inline RegionTable ExportRegionTable(i16* y, i16* type, i16* entry, i16* page)
{
    return {y, type, entry, page, g_ExportFullY, &g_Export.rowCount};
}
// Writes row `row` at the current entry and page, y clamped to 16 bits.
void WriteExportRow(const RegionTable& c, int row, int y, i16 type);
// An empty region table but for row 0, a band at the page top; no block
// left out yet (`endSlot` the slot count).
void StartExportRegions(const RegionTable& c, i16 bandType, i16 endSlot);
// Stops pass 0 at the block of `slot`: it and every later one stay out of the
// export. Returns y.
int LeaveOutOfExport(i16 slot, int y);
// The rows of a block laid out in pass 0 down to `y` from `lastY`: one row,
// or when it breaks, a band row of `bandType` at the next page's top and the
// block's row below it. With no page left in the page-start table the block
// and every later one stay out. `recordsStart`: the page's first slot is kept.
int PlaceExportBlockRows(const RegionTable& c, int y, int lastY, int breaks, i16 type, i16 slot,
                         i16 bandType, i16 recordsStart);

// ---- the entry (export_entry.cpp) ----
// The steps of both entry points over `slot`; 1 when the file was written.
int RunExport(void* slot, const ExportFormat* format);

// ---- the page layout (export_layout.cpp) ----
void InitExportPageMetrics();
// The view's DC and the measuring fonts, for the pages of one export.
void BeginExportLayout(ResumeDocument* doc, const ExportFormat* format);
void EndExportLayout();
// Lays the resume out (pass 0) and writes its current page (pass 1).
void WriteResumeExportPage(ResumeDocument* doc);
int RecordResumeExportRegion(ResumeDocument* doc, int y, int limit, i16 type, i16 slot, i16 first);
// 1 while the output pass writes.
i16 ExportOutputOn();
// The page size of the full page and the margins' limits; the page size of
// before goes into `width` and `height`.
void SetExportPage(ResumeDocument* doc, i16* width, i16* height);
void SelectExportFont(i16 font);
int ExportLineHeight();
// A section separator, in the output pass only.
void WriteSectionSeparator();
extern LayoutOutput g_ExportOutput;

// ---- the letter page layout (export_letter_layout.cpp) ----
// Lays the letter out (pass 0; the call for page 0 counts the pages) and
// writes its current page (pass 1).
void WriteLetterExportPage(ResumeDocument* doc);
int RecordLetterExportRegion(LetterDocument* doc, int y, int limit, i16 type, i16 slot);

// ---- the file (export_file.cpp) ----
// How a buffer reaches the file; tests put a failing one in.
typedef UINT (*ExportBlockWriter)(HFILE file, const void* block, UINT size);
extern ExportBlockWriter g_ExportBlockWriter;
void BeginExportOutput(HFILE file);
void ExportWrite(const char* data, u32 length);
void ExportWriteText(const char* text);
// Writes what is buffered; 1 when every byte reached the file.
int EndExportOutput();
