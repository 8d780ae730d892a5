// The page layout of a letter export: the letter painters over the library's
// output, with the contact and sender blocks written here for their
// separators and rule. The call for page 0 paginates the whole letter as the
// screen does (the closing phrase and the sender block included) and keeps
// its page starts and page count; every call then writes its page, the
// letterhead only on page 0, the closing phrase and the sender block only on
// the last page.
#include "export_writer.h"
#include "letter_layout.h"
#include <string.h>


// The slot the blocks after the scan are recorded with: the end of the scan.
#define AFTER_SCAN_SLOT LETTER_SECTION_SLOTS

static i16 FirstCall;  // the call for page 0

static i16 Letterhead(LetterDocument* doc)
{
    return doc->header->style == LETTER_STYLE_LETTERHEAD;
}

static RegionTable LetterColumns(LetterHeader* h)
{
    return ExportRegionTable(h->regionY, h->regionType, h->regionEntry, h->regionPage);
}

// Bookkeeping after a laid-out block in pass 0: a block that passes the
// bottom limit, or follows a New Page flag, moves whole to a new page. Only
// the call for page 0 writes the page starts.
int RecordLetterExportRegion(LetterDocument* doc, int y, int limit, i16 type, i16 slot)
{
    if (g_Export.pass == 1 || g_Export.full)
        return y;
    LetterHeader* header = doc->header;
    int rows = g_Export.rowCount;
    int lastY = g_ExportFullY[rows - 1];
    // A block that added no height gets no row.
    if (y == lastY && !g_Export.forceBreak)
        return y;
    // A page break takes two rows, and the closing row one more.
    if (rows + 3 > REGION_ROWS)
        return LeaveOutOfExport(slot, y);
    int breaks = y > limit || g_Export.forceBreak;
    // A block already at the top of its page would fit on no page: it stays
    // rather than leave an empty page behind.
    if (header->regionType[rows - 1] == LETTER_FREE)
        breaks = 0;
    return PlaceExportBlockRows(LetterColumns(header), y, lastY, breaks, type, slot, LETTER_FREE, FirstCall);
}

// ---- the contact and sender blocks ----

// A text as wrapped lines from `left` with `align`, when it holds text.
static int TextAsLines(i16 align, int left, int right, int y, const char* text)
{
    if (!HasText(text))
        return y;
    return DrawResumeWrappedText(align, left, left, right, y, text);
}

// The recipient's lines, two line heights (where the two separators go),
// the salutation and one line height.
static int WriteContactBlock(LetterDocument* doc, i16 slot, int left, int right, int y)
{
    const LetterSection* s = doc->section[slot];
    SelectExportFont(LETTER_FONT_BODY);
    int lh = ExportLineHeight();
    ContactLines c;
    TakeContactLines(&c, s);
    const char* lines[] = {c.name, c.position, c.company, c.street, c.city};
    for (const char* line : lines)
        y = TextAsLines(0, left, right, y, line);
    y += 2 * lh;
    WriteSectionSeparator();
    WriteSectionSeparator();
    y = TextAsLines(0, left, right, y, c.salutation);
    g_PreviousPainterType = LETTER_CONTACT;
    return y + lh;
}

// One line placed with `align` (not wrapped), when it holds text; the y
// below it.
static int AlignedLine(i16 align, int left, int right, int y, const char* text, int lh)
{
    if (!HasText(text))
        return y;
    DrawAlignedText(align, left, right, y, text);
    return y + lh;
}

// The sender's block, centred in letterhead style; after the closing phrase
// in letterhead style only the name, left-aligned.
static int WriteSenderBlock(LetterDocument* doc, i16 slot, int left, int right, int y, i16 nameOnly)
{
    const LetterSection* s = doc->section[slot];
    int letterhead = Letterhead(doc);
    i16 align = letterhead ? 2 : 0;
    SenderLines lines;
    TakeSenderLines(&lines, s);
    g_PreviousPainterType = LETTER_SENDER;
    SelectExportFont(LETTER_FONT_NAME);
    if (nameOnly)
        return AlignedLine(0, left, right, y, lines.name, ExportLineHeight());
    y = AlignedLine(align, left, right, y, lines.name, ExportLineHeight());

    SelectExportFont(LETTER_FONT_BODY);
    int lh = ExportLineHeight();
    y = TextAsLines(align, left, right, y, lines.street);
    y = AlignedLine(align, left, right, y, lines.city, lh);
    if (letterhead) {
        y = AlignedLine(align, left, right, y, lines.phones, lh);
    } else {
        y = AlignedLine(align, left, right, y, lines.phone1, lh);
        y = AlignedLine(align, left, right, y, lines.phone2, lh);
    }
    y += lh / 2;
    // The letterhead's rule takes no room (and has no RTF form).
    if (letterhead && g_ExportOutput.drawing && g_Export.format->drawBar)
        g_Export.format->drawBar(left, right, y);
    return y + lh;
}

// ---- the passes ----

static int WriteBlock(LetterDocument* doc, i16 type, i16 slot, int y)
{
    int left = g_Export.left, right = g_Export.right;
    if (type == LETTER_SENDER)
        y = WriteSenderBlock(doc, slot, left, right, y, 0);
    else if (type == LETTER_CONTACT)
        y = WriteContactBlock(doc, slot, left, right, y);
    else
        y = PaintLetterSection(doc, type, slot, left, right, y);
    return RecordLetterExportRegion(doc, y, g_Export.bottomLimit, type, slot);
}

// The sections of slots [first, last) with their separators.
static int WriteScan(LetterDocument* doc, int first, int last, int y)
{
    LetterHeader* header = doc->header;
    i16 laidOut[LETTER_SECTION_TYPES] = {0};
    for (int s = first; s < last; s++) {
        if (g_Export.pass == 0 && g_Export.full)
            break;
        i16 type = doc->section[s]->type;
        if (type < LETTER_SENDER || type > LETTER_FREEFORM_3)
            continue;
        if (g_Export.pass == 0 && header->newPage[type] && !g_Export.newPageApplied[type]) {
            g_Export.newPageApplied[type] = 1;
            g_Export.forceBreak = 1;
        }
        if (type == LETTER_CLOSING_PHRASE) {
            if (g_Export.pass == 0 && FirstCall)
                g_Export.closingSlot = (i16)s;
            continue;
        }
        if (type == LETTER_SENDER) {
            // The letterhead opens page 0 only.
            if (!Letterhead(doc) || header->currentPage != 0)
                continue;
            y = WriteBlock(doc, type, (i16)s, y);
            WriteSectionSeparator();
            WriteSectionSeparator();
            continue;
        }
        if (type == LETTER_DATE) {
            y = WriteBlock(doc, type, (i16)s, y);
            WriteSectionSeparator();
            if (Letterhead(doc))
                WriteSectionSeparator();
            continue;
        }
        // A group: every section of the type in the range, at its first; one
        // separator after the first.
        if (laidOut[type])
            continue;
        laidOut[type] = 1;
        g_Export.entryCounter = 0;
        y = WriteBlock(doc, type, (i16)s, y);
        WriteSectionSeparator();
        for (int k = s + 1; k < last; k++) {
            if (g_Export.pass == 0 && g_Export.full)
                break;
            if (doc->section[k]->type == type)
                y = WriteBlock(doc, type, (i16)k, y);
        }
    }
    return y;
}

// The closing phrase and the sender block after every other section.
static int WriteAfterScan(LetterDocument* doc, int y)
{
    int left = g_Export.left, right = g_Export.right, bottom = g_Export.bottomLimit;
    g_Export.entryCounter = 0;
    // Pass 0 lays them out while the page-start table lasts; pass 1 runs
    // this only when the call for page 0 did not run out of it.
    if (g_Export.closingSlot >= 0 && (g_Export.pass == 1 || !g_Export.full)) {
        y = LayOutSincerelySection(doc, g_Export.closingSlot, left, right, y, LETTER_CLOSING_PHRASE);
        y = RecordLetterExportRegion(doc, y, bottom, LETTER_CLOSING_PHRASE, AFTER_SCAN_SLOT);
    }
    // The sender's section is the one in slot 0.
    if (doc->section[0]->type == LETTER_SENDER && (g_Export.pass == 1 || !g_Export.full)) {
        y = WriteSenderBlock(doc, 0, left, right, y, Letterhead(doc));
        y = RecordLetterExportRegion(doc, y, bottom, LETTER_SENDER, AFTER_SCAN_SLOT);
    }
    return y;
}

static void RunLetterExportPass(LetterDocument* doc, i16 pass)
{
    LetterHeader* header = doc->header;
    g_Export.pass = pass;
    g_ExportOutput.drawing = pass;
    int page = header->currentPage;
    i16 first = 0, last = LETTER_SECTION_SLOTS;
    if (pass == 0) {
        g_Export.pageCounter = 1;
        g_Export.entryCounter = 0;
        if (FirstCall) {
            g_Export.pageStart[0] = 0;
            g_Export.closingSlot = -1;
        }
        g_PreviousPainterType = 0;
    } else {
        PageSlotRange(g_Export.pageStart, page, LETTER_SECTION_SLOTS, &first, &last);
        // A group continued from the page before gets no heading.
        g_PreviousPainterType = first > 0 && first < LETTER_SECTION_SLOTS ? doc->section[first - 1]->type : 0;
    }

    int y = WriteScan(doc, first, last, g_Export.top);
    // The call for page 0 counts the pages with the blocks after the scan,
    // as the screen lays them out; then only the last page has them.
    int lastPage = page == g_Export.letterPages - 1;
    if ((pass == 0 && FirstCall) || (lastPage && !g_Export.letterCut))
        y = WriteAfterScan(doc, y);

    if (pass == 1)
        return;
    // The closing row.
    AppendClosingRow(LetterColumns(header), LETTER_FREE, g_Export.entryCounter, g_Export.pageCounter);
    if (FirstCall) {
        g_Export.letterPages = g_Export.pageCounter;
        g_Export.letterCut = g_Export.full;
        g_Export.pageStart[g_Export.pageCounter] = g_Export.full ? g_Export.endSlot : (i16)LETTER_SECTION_SLOTS;
        // The entry writes exactly these pages.
        header->pageCount = g_Export.letterPages;
    }
}

void WriteLetterExportPage(ResumeDocument* slot)
{
    LetterDocument* doc = (LetterDocument*)slot;
    LetterHeader* header = doc->header;
    memset(g_Export.newPageApplied, 0, sizeof g_Export.newPageApplied);
    i16 savedZoom = header->zoomMode;
    header->zoomMode = ZOOM_FULL_PAGE;
    i16 savedWidth, savedHeight;
    SetExportPage(slot, &savedWidth, &savedHeight);
    FirstCall = header->currentPage == 0;

    StartExportRegions(LetterColumns(header), LETTER_FREE, LETTER_SECTION_SLOTS);
    SelectExportFont(LETTER_FONT_NAME);

    if (g_Export.format->writeHeader && FirstCall)
        g_Export.format->writeHeader(slot);
    RunLetterExportPass(doc, 0);
    RunLetterExportPass(doc, 1);

    header->zoomMode = savedZoom;
    doc->pageWidth = savedWidth;
    doc->pageHeight = savedHeight;
}
