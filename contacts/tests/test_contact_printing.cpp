// Printing contacts on a real PDF printer queue. print_check.sh sets the
// queue up, runs each PrintContactsToPdf test alone with
// BRIVANT_PRINT_TESTS=1 and checks the PDF against the ".expected" file the
// test leaves in testbin\printed.
#include "contact_fixture.h"
#include "print_job.h"
#include "test_printer.h"
#include "text_measure.h"

namespace {

struct TextCall {
    int x, y;
    std::string text;
};
std::vector<TextCall> g_TextCalls;

BOOL WINAPI RecordTextOut(HDC dc, int x, int y, LPCSTR text, int length)
{
    g_TextCalls.push_back({x, y, std::string(text, length)});
    return TextOutA(dc, x, y, text, length);
}

class PrintContactsToPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!PrinterTestsWanted() || !getenv("BRIVANT_PRINT_QUEUE"))
            GTEST_SKIP() << "real print jobs run from print_check.sh";
        OpenNumberedInForm(3);
        for (int i = 0; i < 3; i++)
            FillContact(g_ContactDocument.record[i], TestContacts[i]);
        ShowContactRecord(g_FormWindow, 1);
        g_PrinterDevMode = SettingsForPrinter(TestPrinterName());
        ASSERT_TRUE(g_PrinterDevMode != 0);
        g_TextCalls.clear();
        g_ContactTextOut = RecordTextOut;
        CreateDirectoryA("printed", NULL);
    }
    void TearDown() override
    {
        g_ContactTextOut = TextOutA;
        StopAnsweringDialogs();
        CloseContactTestDocument();
        if (g_PrinterDevMode)
            GlobalFree(g_PrinterDevMode);
        g_PrinterDevMode = 0;
    }
    // The recorded texts page by page (a page starts where y goes back up).
    std::vector<std::vector<TextCall>> Pages()
    {
        std::vector<std::vector<TextCall>> pages(1);
        for (size_t i = 0; i < g_TextCalls.size(); i++) {
            if (i > 0 && g_TextCalls[i].y < g_TextCalls[i - 1].y)
                pages.emplace_back();
            pages.back().push_back(g_TextCalls[i]);
        }
        return pages;
    }
    void WriteExpected(const char* name, bool landscape)
    {
        std::vector<std::vector<TextCall>> pages = Pages();
        std::string text = "pages " + std::to_string(pages.size()) + "\n";
        text += landscape ? "size 792 x 612\n" : "size 612 x 792\n";
        text += "layout\n";  // labels and values are read in rows
        for (size_t p = 0; p < pages.size(); p++) {
            text += "page " + std::to_string(p + 1) + "\n";
            for (const TextCall& call : pages[p]) {
                std::string words;  // as pdftotext gives it: runs of blanks as one
                for (char c : call.text)
                    if (c != ' ' || (!words.empty() && words.back() != ' '))
                        words += c;
                while (!words.empty() && words.back() == ' ')
                    words.pop_back();
                if (!words.empty())
                    text += "text " + words + "\n";
            }
        }
        WriteWholeFile(std::string("printed\\contacts-") + name + ".expected", text);
    }
    // A contact starts on a new page when fewer than ten lines are left.
    void ExpectTenLinesLeftAtEveryHeading()
    {
        for (size_t i = 0; i < g_TextCalls.size(); i++) {
            if (g_TextCalls[i].text.rfind("Huntlog Contact ", 0) != 0)
                continue;
            int y = g_TextCalls[i].y;
            EXPECT_LE(y + 10 * 62, 3000) << g_TextCalls[i].text;
            if (i > 0 && y == 300 && g_TextCalls[i - 1].y > 300) {  // moved to a new page
                EXPECT_GT(g_TextCalls[i - 1].y + 2 * 62 + 10 * 62, 3000) << g_TextCalls[i].text;
            }
        }
    }
    // The index of the first call that drew `text`, -1 when none did.
    int CallOf(const std::string& text)
    {
        for (size_t i = 0; i < g_TextCalls.size(); i++)
            if (g_TextCalls[i].text == text)
                return (int)i;
        return -1;
    }
    bool Printed(const std::string& text)
    {
        for (const TextCall& call : g_TextCalls)
            if (call.text == text)
                return true;
        return false;
    }
};

// Job "three": every contact; the 300 dpi geometry on the recorded calls.
TEST_F(PrintContactsToPdf, ThreeContactsOnLetterPaper)
{
    const char* sentence =
        "Interview set for the ninth at ten o'clock with the whole finishing crew in the long room upstairs, "
        "then a walk through the dye sheds and the drying lofts by the river gate afterwards";
    CopyText(g_ContactDocument.record[2]->log, sentence, 1000);
    AnswerDialogs({{IDOK}});
    ContactCommand(g_FrameWindow, CMD_PRINT);
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ("Print", g_DialogDriver.seen[0].caption);
    EXPECT_EQ(29, g_DialogDriver.seen[0].helpContext);
    EXPECT_EQ(1, g_HelpContextId);
    ASSERT_GE(g_TextCalls.size(), 4u);
    EXPECT_EQ("Huntlog Contact  1 of  3", g_TextCalls[0].text);
    EXPECT_EQ(300, g_TextCalls[0].x);
    EXPECT_EQ(300, g_TextCalls[0].y);
    EXPECT_EQ("Company:", g_TextCalls[1].text);
    EXPECT_EQ(300, g_TextCalls[1].x);
    EXPECT_EQ(362, g_TextCalls[1].y);
    EXPECT_EQ("Orrinvale Bakeries", g_TextCalls[2].text);
    EXPECT_EQ(1200, g_TextCalls[2].x);
    EXPECT_EQ(362, g_TextCalls[2].y);
    // A Street of two lines prints as two lines of the value column.
    for (size_t i = 0; i + 1 < g_TextCalls.size(); i++)
        if (g_TextCalls[i].text == "14 Quarry Lane") {
            EXPECT_EQ("Suite 2", g_TextCalls[i + 1].text);
            EXPECT_EQ(1200, g_TextCalls[i + 1].x);
            EXPECT_EQ(g_TextCalls[i].y + 62, g_TextCalls[i + 1].y);
        }
    EXPECT_TRUE(Printed("Huntlog Contact  3 of  3"));
    ExpectTenLinesLeftAtEveryHeading();

    // The sentence wraps at the last space that fits in 6.5 inches; the word
    // after its last space stays on the last line although it passes the
    // right edge (still on the paper).
    HDC ic = CreateICA("WINSPOOL", TestPrinterName().c_str(), NULL, NULL);
    ASSERT_TRUE(ic != NULL);
    SetMapperFlags(ic, 1);
    HFONT value = CreateFontA(-50, 0, 0, 0, 0, 0, 0, 0, ANSI_CHARSET, OUT_CHARACTER_PRECIS, CLIP_DEFAULT_PRECIS,
                              DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
    HGDIOBJ kept = SelectObject(ic, value);
    auto width = [&](const std::string& text) { return TextWidth(ic, text.c_str(), (int)text.size()); };
    std::vector<std::string> lines;
    for (size_t i = 0; i < g_TextCalls.size(); i++)
        if (g_TextCalls[i].text.rfind("Interview set", 0) == 0)
            for (size_t j = i; j < g_TextCalls.size() && g_TextCalls[j].x == 300; j++)
                lines.push_back(g_TextCalls[j].text);
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (size_t l = 0; l < lines.size(); l++) {
        joined += (l ? " " : "") + lines[l];
        if (l + 1 < lines.size()) {
            EXPECT_LE(width(lines[l]), 1950) << lines[l];
            std::string next = lines[l + 1].substr(0, lines[l + 1].find(' '));
            EXPECT_GT(width(lines[l] + " " + next), 1950) << lines[l];
        }
    }
    EXPECT_EQ(sentence, joined);
    EXPECT_GT(width(lines.back()), 1950) << "the last word passes the right edge";
    EXPECT_LT(300 + width(lines.back()), 2400) << "the test's line stays on the paper";
    SelectObject(ic, kept);
    DeleteObject(value);
    DeleteDC(ic);
    WriteExpected("three", false);
}

// Job "range": pages 2 to 2 print contact 2 alone. Its empty Fax takes a
// line, and its Log, ended by a CR, ends there.
TEST_F(PrintContactsToPdf, PagesTwoToTwoPrintContactTwo)
{
    CopyText(g_ContactDocument.record[1]->log, "Called twice; asked to write in June.\r", 1000);
    AnswerDialogs({{IDOK, "", 2, 2}});
    ContactCommand(g_FrameWindow, CMD_PRINT);
    EXPECT_EQ("Huntlog Contact  2 of  3", g_TextCalls.at(0).text);
    EXPECT_FALSE(Printed("Orrinvale Bakeries"));
    EXPECT_FALSE(Printed("Huntlog Contact  3 of  3"));
    EXPECT_TRUE(Printed("Kestrel Dyeworks"));
    EXPECT_EQ(1u, Pages().size());
    int fax = CallOf("Fax:");
    ASSERT_GE(fax, 0);
    EXPECT_EQ("", g_TextCalls[fax + 1].text);
    EXPECT_EQ(1200, g_TextCalls[fax + 1].x);
    EXPECT_EQ("Contact Source:", g_TextCalls[fax + 2].text);
    EXPECT_EQ(g_TextCalls[fax].y + 62, g_TextCalls[fax + 2].y);
    int log = CallOf("Log:");
    ASSERT_GE(log, 0);
    ASSERT_EQ((size_t)log + 3, g_TextCalls.size()) << "nothing past the Log's end is printed";
    EXPECT_EQ("Called twice; asked to write in June.", g_TextCalls[log + 1].text);
    EXPECT_EQ("", g_TextCalls[log + 2].text);
    WriteExpected("range", false);
}

// Job "long": a Log that breaks the page in the middle of its text.
TEST_F(PrintContactsToPdf, ALongLogBreaksPages)
{
    std::string log;
    for (int line = 1; log.size() < 900; line++)
        log += "Entry " + std::to_string(line) + " called back.\r\n";
    CopyText(g_ContactDocument.record[1]->log, log.c_str(), 1000);
    ShowContactRecord(g_FormWindow, 1);
    AnswerDialogs({{IDOK}});
    ContactCommand(g_FrameWindow, CMD_PRINT);
    std::vector<std::vector<TextCall>> pages = Pages();
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(0u, pages[1][0].text.find("Entry ")) << "the page breaks inside the Log";
    EXPECT_EQ(300, pages[1][0].y);
    for (const auto& page : pages)
        for (const TextCall& call : page)
            EXPECT_LE(call.y, 3000) << call.text;
    ExpectTenLinesLeftAtEveryHeading();
    WriteExpected("long", false);
}

// Job "setup": landscape chosen in Printer Setup reaches Print.
TEST_F(PrintContactsToPdf, PrinterSetupChoicesReachPrint)
{
    AnswerDialogs({{IDOK, "", 0, 0, true}});
    ContactCommand(g_FrameWindow, CMD_PRINTER_SETUP);
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ(28, g_DialogDriver.seen[0].helpContext);
    DEVMODEA* settings = (DEVMODEA*)GlobalLock(g_PrinterDevMode);
    ASSERT_TRUE(settings != NULL);
    EXPECT_EQ(DMORIENT_LANDSCAPE, settings->dmOrientation);
    GlobalUnlock(g_PrinterDevMode);
    AnswerDialogs({{IDOK, "", 1, 1}});
    ContactCommand(g_FrameWindow, CMD_PRINT);
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    WriteExpected("setup", true);
}

// Job "refused": the queue turns the job away; "Error Printing File".
TEST_F(PrintContactsToPdf, ARefusedJobIsReported)
{
    const char* refusing = getenv("BRIVANT_PRINT_REFUSING");
    if (!refusing || strcmp(refusing, "1") != 0)
        GTEST_SKIP() << "needs a queue that refuses jobs";
    AnswerDialogs({{IDOK}, {IDOK}});
    ContactCommand(g_FrameWindow, CMD_PRINT);
    ASSERT_EQ(2u, g_DialogDriver.seen.size());
    EXPECT_EQ("Error Printing File", g_DialogDriver.seen[1].text);
}

}  // namespace
