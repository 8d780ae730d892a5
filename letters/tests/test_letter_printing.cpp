// Printing letters: real print jobs on a printer. letters/tests/print_check.sh
// sets up a PDF queue, runs the LetterPrintToPdf tests one at a time with
// BRIVANT_PRINT_TESTS=1 and checks each PDF against the ".expected" file the
// test leaves in testbin\printed.
#include "letter_layout.h"
#include "letter_printing.h"
#include "dialog_driver.h"
#include "print_job.h"
#include "screen_metrics.h"
#include "test_printer.h"
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

namespace {

void SetField(char* field, size_t size, const char* text)
{
    memset(field, 0, size);
    strncpy(field, text, size - 1);
}
#define SET_FIELD(field, text) SetField(field, sizeof field, text)

std::string BodyMark(int n)
{
    char text[32];
    snprintf(text, sizeof text, "Paragraph %02d", n);
    return text;
}

// A letter held in memory as the program holds one: a header block and 150
// section blocks.
class PrintedLetter {
public:
    LetterDocument doc;

    PrintedLetter()
    {
        memset(&doc, 0, sizeof doc);
        doc.headerHandle = GlobalAlloc(GHND, LETTER_HEADER_SIZE);
        doc.header = (LetterHeader*)GlobalLock(doc.headerHandle);
        for (int s = 0; s < LETTER_SECTION_SLOTS; s++) {
            doc.sectionHandle[s] = GlobalAlloc(GHND, LETTER_SECTION_SIZE);
            doc.section[s] = (LetterSection*)GlobalLock(doc.sectionHandle[s]);
        }
        CopyText(doc.path, "Letter1.brl", sizeof doc.path);
        CopyText(doc.title, "Letter1.brl", sizeof doc.title);
        LetterHeader* h = doc.header;
        h->kind = LETTER_FORMAT_WORD;
        h->letterKind = LETTER_KIND_APPLICATION;
        h->leftMargin = 125;
        h->rightMargin = 125;
        h->topMargin = 100;
        h->bottomMargin = 100;
        h->style = LETTER_STYLE_LETTERHEAD;
        h->selectedRegion = -1;
        h->pageCount = 1;
        SetFont(&h->fonts[LETTER_FONT_NAME], 16, 1);
        SetFont(&h->fonts[LETTER_FONT_BODY], 12, 0);
        doc.pageWidth = (i16)(g_ScreenLogPixelsX * 17 / 2);
        doc.pageHeight = (i16)(g_ScreenLogPixelsY * 11);

        LetterSection* sender = Add(LETTER_SENDER, "Maren Ellory");
        SET_FIELD(sender->field1, "48 Cobbler Street");
        SET_FIELD(sender->field2, "Tessaly, WI 53711");
        SET_FIELD(sender->field3, "(608) 555-0175");
        Add(LETTER_DATE, "March 3, 1997");
        LetterSection* contact = Add(LETTER_CONTACT, "Dorran Pell");
        SET_FIELD(contact->field1, "Plant Manager");
        SET_FIELD(contact->field2, "Oskaloo Press");
        SET_FIELD(contact->field3, "12 Quarry Road");
        SET_FIELD(contact->field4, "Oskaloo Springs, WI 53704");
        SET_FIELD(contact->field5, "Dear Mr. Pell:");
        Add(LETTER_OPENING, "Opening: I would like to apply for the position of press supervisor.");
    }
    ~PrintedLetter()
    {
        for (int s = 0; s < LETTER_SECTION_SLOTS; s++) {
            GlobalUnlock(doc.sectionHandle[s]);
            GlobalFree(doc.sectionHandle[s]);
        }
        GlobalUnlock(doc.headerHandle);
        GlobalFree(doc.headerHandle);
    }

    static void SetFont(FontEntry* font, i16 points, unsigned char bold)
    {
        memset(font, 0, sizeof *font);
        SET_FIELD(font->faceName, "Times New Roman");
        font->pointSize = points;
        font->fontType = 4;
        font->bold = bold;
    }

    LetterSection* Add(i16 type, const char* text)
    {
        for (int s = 0; s < LETTER_SECTION_SLOTS; s++) {
            LetterSection* section = doc.section[s];
            if (section->type != LETTER_FREE)
                continue;
            section->type = type;
            section->letterKind = LETTER_KIND_APPLICATION;
            section->inUse = 1;
            SET_FIELD(section->text, text);
            return section;
        }
        return 0;
    }

    // `n` body paragraphs after the opening, then the closing paragraph and
    // the phrase, each type in slots of its own as the program keeps them.
    void SetBodies(int n)
    {
        for (int s = FIRST_BODY_SLOT; s < LETTER_SECTION_SLOTS; s++)
            memset(doc.section[s], 0, LETTER_SECTION_SIZE);
        for (int b = 1; b <= n; b++) {
            char text[400];
            snprintf(text, sizeof text,
                     "%s: I planned the work of the press room, kept its records and trained the "
                     "people who came after me, so that the plant ran the same way in every season "
                     "and every shift.",
                     BodyMark(b).c_str());
            Add(LETTER_BODY, text);
        }
        Add(LETTER_CLOSING, "Closing: I look forward to hearing from you.");
        Add(LETTER_CLOSING_PHRASE, "Sincerely,");
    }
    enum { FIRST_BODY_SLOT = 4 };
};

// Everything printing changes for a page and must put back.
struct PrintState {
    i16 zoom, left, right, top, bottom, currentPage, pageCount, pageWidth, pageHeight, printing;
    int logX, logY, globalWidth, globalHeight;
    HDC output;
    bool operator==(const PrintState& o) const
    {
        return memcmp(this, &o, sizeof o) == 0;
    }
};

PrintState StateOf(LetterDocument* doc)
{
    LetterHeader* h = doc->header;
    return {h->zoomMode, h->leftMargin, h->rightMargin, h->topMargin, h->bottomMargin,
            h->currentPage, h->pageCount, doc->pageWidth, doc->pageHeight, g_PrintingFlag,
            g_LogPixelsX, g_LogPixelsY, g_PageWidth, g_PageHeight, g_OutputDC};
}

class LetterPrintToPdf : public OnTestPrinter<::testing::Test> {
protected:
    PrintedLetter* letter = 0;
    LetterDocument* doc = 0;

    LetterPrintToPdf() : OnTestPrinter("print_check.sh") {}
    void SetUp() override
    {
        OnTestPrinter::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        InitScreenMetrics();
        letter = new PrintedLetter;
        doc = &letter->doc;
    }
    void TearDown() override
    {
        StopAnsweringDialogs();
        delete letter;
        OnTestPrinter::TearDown();
    }

    // Body paragraphs until the printer needs exactly two pages for the letter,
    // the closing and the sender's name on the second.
    void MakeTwoPageLetter()
    {
        int bodies = 1;
        letter->SetBodies(bodies);
        ASSERT_EQ(1, CountLetterPrinterPages(doc, printer));
        while (CountLetterPrinterPages(doc, printer) < 3) {
            ASSERT_LT(bodies, 60);
            letter->SetBodies(++bodies);
        }
        letter->SetBodies(bodies - 1);
        ASSERT_EQ(2, CountLetterPrinterPages(doc, printer));
    }

    // The texts each page of the printer's pagination shows, in order.
    std::vector<std::vector<std::string>> PrinterPageTexts()
    {
        i16 pages = CountLetterPrinterPages(doc, printer);
        std::vector<std::vector<std::string>> texts(pages);
        i16 closingPhrase = -1;
        for (int p = 0; p < pages; p++)
            for (int s = g_LetterPageStart[p]; s < g_LetterPageStart[p + 1] && s < LETTER_SECTION_SLOTS; s++) {
                LetterSection* section = doc->section[s];
                if (section->type == LETTER_SENDER || section->type == LETTER_DATE)
                    texts[p].push_back(section->text);
                else if (section->type == LETTER_CONTACT)
                    texts[p].push_back(section->field5);
                else if (section->type == LETTER_OPENING || section->type == LETTER_BODY ||
                         section->type == LETTER_CLOSING)
                    texts[p].push_back(std::string(section->text, strchr(section->text, ':')));
                else if (section->type == LETTER_CLOSING_PHRASE)
                    closingPhrase = (i16)s;
            }
        // The closing phrase and the sender's name end the last page.
        if (closingPhrase >= 0)
            texts[pages - 1].push_back(doc->section[closingPhrase]->text);
        texts[pages - 1].push_back(doc->section[0]->text);
        return texts;
    }

    // Where the printer puts the first word of the letterhead's centred name,
    // in points: midway between the margins as printing shifts them.
    double CentredNameLeft()
    {
        LetterHeader* h = doc->header;
        int dpiX = GetDeviceCaps(printer, LOGPIXELSX), dpiY = GetDeviceCaps(printer, LOGPIXELSY);
        LOGFONTA font;
        BuildElementFont(&h->fonts[LETTER_FONT_NAME], dpiY, ZOOM_FULL_PAGE, 1, &font);
        HFONT created = CreateFontIndirectA(&font);
        HGDIOBJ previous = SelectObject(printer, created);
        SIZE size = {0, 0};
        GetTextExtentPoint32A(printer, doc->section[0]->text, (int)strlen(doc->section[0]->text), &size);
        SelectObject(printer, previous);
        DeleteObject(created);
        int left = (h->leftMargin - 15) * dpiX / 100;
        int right = dpiX * 17 / 2 - (h->rightMargin + 30) * dpiX / 100;
        return (left + ((right - left - size.cx) >> 1)) * 72.0 / dpiX;
    }
};

// Job "letter-all": the Print dialog offers the printer's two pages, "All"
// prints both on US Letter paper with every text in order, the date at the
// left margin less 0.15 inch, the name centred between that and the right
// margin plus 0.30 inch, and the letter is as before.
TEST_F(LetterPrintToPdf, BothPagesOfATwoPageLetter)
{
    MakeTwoPageLetter();
    if (HasFatalFailure())
        return;
    std::vector<std::vector<std::string>> pages = PrinterPageTexts();
    ASSERT_EQ(2u, pages.size());
    ASSERT_GE(pages[1].size(), 3u) << "the second page holds a paragraph, the phrase and the name";
    WritePrintedExpectation("letter-all", pages, 1, 2);
    char left[128];
    snprintf(left, sizeof left, "left March %.1f\nleft Maren %.1f\n", (doc->header->leftMargin - 15) * 72 / 100.0,
             CentredNameLeft());
    WriteWholeFile("printed\\letter-all.expected", ReadWholeFile("printed\\letter-all.expected") + left);

    doc->header->zoomMode = ZOOM_75;
    doc->pageWidth = (i16)(g_ScreenLogPixelsX * 51 / 8);
    doc->pageHeight = (i16)(g_ScreenLogPixelsY * 33 / 4);
    PrintState before = StateOf(doc);
    AnswerDialogs({{IDOK}});
    PrintLetter(doc);
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ("Print", g_DialogDriver.seen[0].caption);
    EXPECT_EQ(1, g_DialogDriver.seen[0].shownFromPage);
    EXPECT_EQ(2, g_DialogDriver.seen[0].shownToPage);
    EXPECT_TRUE(before == StateOf(doc));
}

// Job "letter-range": pages 3 to 9 of a two-page letter print its page 2,
// once; the letter keeps its current page.
TEST_F(LetterPrintToPdf, PagesThreeToNineOfATwoPageLetterPrintPageTwo)
{
    MakeTwoPageLetter();
    if (HasFatalFailure())
        return;
    std::vector<std::vector<std::string>> pages = PrinterPageTexts();
    ASSERT_EQ(2u, pages.size());
    WritePrintedExpectation("letter-range", pages, 2, 2);
    PrintState before = StateOf(doc);
    EXPECT_EQ(1, PrintLetterPages(doc, printer, 3, 9));
    EXPECT_TRUE(before == StateOf(doc));
}

// Job "letter-refused": the queue turns jobs away (print_check.sh makes it
// reject them for this test); the failure is told and the letter is as before.
TEST_F(LetterPrintToPdf, ARefusedJobIsReported)
{
    const char* refusing = getenv("BRIVANT_PRINT_REFUSING");
    if (!refusing || strcmp(refusing, "1") != 0)
        GTEST_SKIP() << "needs a queue that refuses jobs (BRIVANT_PRINT_REFUSING=1)";
    letter->SetBodies(1);
    PrintState before = StateOf(doc);
    AnswerDialogs({{IDOK}, {IDOK}});
    PrintLetter(doc);
    ASSERT_EQ(2u, g_DialogDriver.seen.size());
    EXPECT_EQ("Print", g_DialogDriver.seen[0].caption);
    EXPECT_EQ("Error Printing File", g_DialogDriver.seen[1].text);
    EXPECT_TRUE(before == StateOf(doc));
}

}  // namespace
