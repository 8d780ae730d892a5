// File > Print and Printer Setup: contacts as blocks of bold labels and
// their values, the Log below, on letter pages with one-inch margins.
#include "contact_program.h"
#include "print_job.h"
#include "text_measure.h"
#include <stdio.h>
#include <string.h>

// PrintTextLine draws through this pointer, so replacing it captures the text of a print.
ContactTextOut g_ContactTextOut = TextOutA;

static const char PrintDocumentName[] = "brivant Huntlog";
static const char* const PrintLabels[CONTACT_VISIBLE_FIELDS] = {
    "Company:", "Contact Name:", "Position:", "Street:", "City, State, Zip:",
    "Phone:", "Fax:", "Contact Source:", "Log:",
};

// What one print works with.
struct ContactPrint {
    PrintJob job;
    HDC dc;
    // Contact numbers counting from 1; PrintContactPages reads 0 as the first or the last contact.
    i16 first, last;
    HFONT valueFont, labelFont, currentFont;
    int lineHeight;
    int labelX, valueX, rightEdge, top, bottom;
};
// Shared by the helpers below, so one print runs at a time; PrintContactRange clears it at the
// start.
static ContactPrint g_Print;

static int PrintLineHeight()
{
    return g_Print.lineHeight;
}

static void SelectPrintFont(HFONT font)
{
    // NextPage selects this font again on the new page, so fonts have to be chosen through this
    // function to last across a page break.
    g_Print.currentFont = font;
    SelectObject(g_Print.dc, font);
}

static void CreateContactPrintFonts()
{
    HDC dc = g_Print.dc;
    SetMapperFlags(dc, 1);
    int dy = GetDeviceCaps(dc, LOGPIXELSY);
    g_Print.valueFont = CreateFontA(-(dy * 12 / 72), 0, 0, 0, 0, 0, 0, 0, ANSI_CHARSET, OUT_CHARACTER_PRECIS,
                                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
    // At 600 dots per inch the 12-point font is 100 high and 600 / 25 adds 24 of spacing, so lines
    // are 124 apart.
    g_Print.lineHeight = dy * 12 / 72 + dy / 25;
    g_Print.labelFont = CreateFontA(-(dy * 10 / 72), 0, 0, 0, 700, 0, 0, 0, ANSI_CHARSET, OUT_CHARACTER_PRECIS,
                                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
}

// A page ends and the next begins, with the font that was in use.
static int NextPage()
{
    EndJobPage(&g_Print.job);
    BeginJobPage(&g_Print.job);
    SelectObject(g_Print.dc, g_Print.currentFont);
    return g_Print.top;
}

static int BreakPageBeyondBottom(int y)
{
    // A line starting exactly at bottom still prints on this page; one beyond it goes to the top
    // of the next.
    return y > g_Print.bottom ? NextPage() : y;
}

// One line at (x, y), line breaks drawn as blanks.
static void PrintTextLine(int x, int y, const char* text, int length)
{
    char line[1001];
    if (length > 1000)
        length = 1000;
    for (int i = 0; i < length; i++)
        line[i] = text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    g_ContactTextOut(g_Print.dc, x, y, line, length);
}

// Word-wraps `text` from firstX, later lines at continuationX, breaking
// only at spaces; returns the y below it.
static int PrintWrappedText(int continuationX, int firstX, int rightEdge, int y, const char* text)
{
    char copy[1001];
    CopyText(copy, text, sizeof copy);
    // Later lines are held to this width too, so it suits calls where both x values are equal, as
    // they are below.
    int available = rightEdge - firstX;
    int lineStart = 0, x = firstX, lastBreak = -1;
    for (int i = 0;; i++) {
        char c = copy[i];
        if (c != ' ' && c != '\r' && c != 0)
            continue;
        int width = TextWidth(g_Print.dc, copy + lineStart, i - lineStart);
        if (width <= available && c == ' ') {
            lastBreak = i;
            continue;
        }
        // Take "aaa bbb ccc ddd" with room for seven characters: the spaces at 3 and 7 fit and the
        // one at 11 does not, so "aaa bbb" is printed and the next line starts at 8. At a CR, at
        // the end, or with no earlier space that fitted, the line runs up to i.
        int brokenAtSpace = c == ' ' && lastBreak >= 0;
        int end = brokenAtSpace ? lastBreak : i;
        PrintTextLine(x, y, copy + lineStart, end - lineStart);
        // Done for the last line as well, so an empty text still takes up one line.
        y = BreakPageBeyondBottom(y + PrintLineHeight());
        if (c == 0)
            return y;
        if (brokenAtSpace) {
            lineStart = lastBreak + 1;
        } else {
            // For "a\r\nb" the CR is at 1 and the LF at 2: i becomes 2 and lineStart 3, and the
            // loop goes on at 3.
            lineStart = i + 1;
            // The LF of a CR LF belongs to the break; a CR at the end of the
            // text has only the NUL after it.
            if (c == '\r' && copy[lineStart] == '\n')
                i = lineStart++;
        }
        x = continuationX;
        lastBreak = -1;
    }
}

static void PrintContactPages(ContactDocument* doc)
{
    HDC dc = g_Print.dc;
    int dx = GetDeviceCaps(dc, LOGPIXELSX);
    int dy = GetDeviceCaps(dc, LOGPIXELSY);
    // Labels start at 1 inch and values at 4; the right edge is at 7.5, the top at 1 and the
    // bottom at 10. At 600 dots per inch that is 600, 2400, 4500, 600 and 6000.
    g_Print.labelX = dx;
    g_Print.valueX = 4 * dx;
    g_Print.rightEdge = 15 * dx / 2;
    g_Print.top = dy;
    g_Print.bottom = 10 * dy;
    CreateContactPrintFonts();
    BeginJobPage(&g_Print.job);
    HGDIOBJ kept = SelectObject(dc, g_Print.valueFont);
    g_Print.currentFont = g_Print.valueFont;
    int y = g_Print.top;

    i16 count = doc->header->count;
    // With 5 contacts, a range of 0 to 0 becomes 1 to 5, and so does 7 to 9. A first above last,
    // such as 4 to 2, prints no contact.
    if (count < g_Print.first)
        g_Print.first = 1;
    if (count < g_Print.last)
        g_Print.last = count;
    if (g_Print.first == 0)
        g_Print.first = 1;
    if (g_Print.last == 0)
        g_Print.last = count;

    int lineHeight = PrintLineHeight();
    for (int n = g_Print.first; n <= g_Print.last && !g_Print.job.failed; n++) {
        // The heading, the eight fields before the Log and the Log label take ten lines when no
        // value wraps, so such a contact is not split ahead of its Log text.
        if (y + 10 * lineHeight > g_Print.bottom)
            y = NextPage();
        JobContactRecord* record = doc->record[n - 1];
        char heading[40];
        snprintf(heading, sizeof heading, "Huntlog Contact %2d of %2d", n, count);
        SelectPrintFont(g_Print.labelFont);
        PrintTextLine(g_Print.labelX, y, heading, (int)strlen(heading));
        y += lineHeight;
        for (int f = 0; f < CONTACT_VISIBLE_FIELDS - 1; f++) {
            SelectPrintFont(g_Print.labelFont);
            PrintTextLine(g_Print.labelX, y, PrintLabels[f], (int)strlen(PrintLabels[f]));
            SelectPrintFont(g_Print.valueFont);
            // The value starts on the label's line, and y then moves below its last line, which
            // may already be on a new page.
            y = PrintWrappedText(g_Print.valueX, g_Print.valueX, g_Print.rightEdge, y, ContactFieldText(record, f));
        }
        SelectPrintFont(g_Print.labelFont);
        PrintTextLine(g_Print.labelX, y, "Log:", 4);
        y += lineHeight;
        SelectPrintFont(g_Print.valueFont);
        y = PrintWrappedText(g_Print.labelX, g_Print.labelX, g_Print.rightEdge, y,
                             ContactFieldText(record, CONTACT_VISIBLE_FIELDS - 1));
        y = BreakPageBeyondBottom(y + lineHeight);
    }

    // A font must not be deleted while it is selected into a DC, so the earlier one goes back
    // first.
    SelectObject(dc, kept);
    DeleteMeasuredFont(g_Print.valueFont);
    DeleteMeasuredFont(g_Print.labelFont);
    EndJobPage(&g_Print.job);
}

int PrintContactRange(ContactDocument* doc, HDC printer, i16 first, i16 last)
{
    memset(&g_Print, 0, sizeof g_Print);
    g_Print.dc = printer;
    g_Print.first = first;
    g_Print.last = last;
    if (!BeginPrintJob(&g_Print.job, printer, PrintDocumentName))
        return 0;
    PrintContactPages(doc);
    return EndPrintJob(&g_Print.job);
}

void PrintContacts(ContactDocument* doc)
{
    i16 count = doc->header->count;
    PRINTDLGA dialog;
    memset(&dialog, 0, sizeof dialog);
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = doc->owner;
    dialog.Flags = PD_RETURNDC | PD_NOSELECTION | PD_USEDEVMODECOPIES;
    // The dialog's page range carries contact numbers, not sheets of paper.
    dialog.nFromPage = 1;
    dialog.nToPage = (WORD)count;
    dialog.nMinPage = 1;
    dialog.nMaxPage = (WORD)count;
    dialog.hDevMode = g_PrinterDevMode;
    g_HelpContextId = 29;
    BOOL chosen = PrintDlgA(&dialog);
    KeepPrinterSettings(&dialog);
    if (!chosen) {
        g_HelpContextId = 1;
        return;
    }
    // Stays 0 when the dialog returned no DC, so that case too ends in the print error message.
    int printed = 0;
    if (dialog.hDC) {
        printed = PrintContactRange(doc, dialog.hDC, (i16)dialog.nFromPage, (i16)dialog.nToPage);
        // PD_RETURNDC hands the DC over to the caller, who has to delete it.
        DeleteDC(dialog.hDC);
    }
    g_HelpContextId = 1;
    if (!printed)
        ShowPrintError(doc->owner);
}

void ContactPrinterSetup()
{
    PRINTDLGA dialog;
    memset(&dialog, 0, sizeof dialog);
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = g_FrameWindow;
    dialog.hDevMode = g_PrinterDevMode;
    dialog.Flags = PD_PRINTSETUP;
    g_HelpContextId = 28;
    PrintDlgA(&dialog);
    KeepPrinterSettings(&dialog);
    if (dialog.hDC)
        DeleteDC(dialog.hDC);
    g_HelpContextId = 1;
}
