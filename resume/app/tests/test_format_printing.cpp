// Formats chosen in the Fonts and Page Setup dialogs, on paper. The jobs need
// a printer; format_print_check.sh runs each FormatOnPaper test on its own
// with BRIVANT_PRINT_TESTS=1 and checks the PDF against the ".expected" file
// the test leaves in testbin\printed.
#include "format_fixture.h"
#include "printing.h"
#include "test_printer.h"
#include <stdio.h>

namespace {

class FormatOnPaper : public OnTestPrinter<FormatFixture> {
protected:
    FormatOnPaper() : OnTestPrinter("format_print_check.sh") {}

    // Prints the document through the Print dialog, answered with OK.
    void Print()
    {
        DialogScript script({[](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDOK, 0); }});
        PrintResume(doc);
        ASSERT_EQ(1, script.Shown());
        EXPECT_EQ("Print", script.captions[0]);
    }
    // Leaves printed\NAME.expected: one upright Letter page with the name on
    // it, and the lines of `checks`.
    static void WriteExpected(const char* name, const std::string& checks)
    {
        std::string path = std::string("printed\\") + name + ".expected";
        FILE* file = fopen(path.c_str(), "wb");
        ASSERT_TRUE(file) << path;
        std::string text = "pages 1\nsize 612 x 792\npage 1\ntext Maren Ellory\n" + checks;
        fwrite(text.data(), 1, text.size(), file);
        fclose(file);
    }
};

// Job "fonts": the Name element set to Arial 14 bold in the Fonts dialog
// prints in the prefix's face for Arial, bold.
TEST_F(FormatOnPaper, NameInArialFourteenBold)
{
    DialogScript script({[&](HWND dialog) {
        int face = (int)SendDlgItemMessageA(dialog, IDC_FONT_FACE, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM) "Arial");
        ChooseItem(dialog, IDC_FONT_FACE, face);
        int size = (int)SendDlgItemMessageA(dialog, IDC_FONT_SIZE, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM) "14");
        ChooseItem(dialog, IDC_FONT_SIZE, size);
        if (!Checked(dialog, IDC_FONT_BOLD))
            Click(dialog, IDC_FONT_BOLD);
        PostClick(dialog, IDC_DLG_OK);
    }});
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_FONTS, 0);
    ASSERT_EQ(1, script.Shown());
    FontEntry* name = &doc->header->fonts[FONT_NAME];
    ASSERT_STREQ("Arial", name->faceName);
    ASSERT_EQ(14, name->pointSize);
    ASSERT_EQ(1, name->bold);
    WriteExpected("fonts", "font LiberationSans-Bold\n");
    Print();
}

// Job "margin": the left margin raised from 1.25 to 1.75 inches in Page
// Setup moves the printed name half an inch, 36 points, to the right of
// where it stands at 1.25 (the left margin less 0.15 inch).
TEST_F(FormatOnPaper, LeftMarginOfOneAndThreeQuarters)
{
    ASSERT_EQ(125, doc->header->leftMargin);
    DialogScript script({[&](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_MARGIN_LEFT, "1.75");
        PostClick(dialog, IDC_DLG_OK);
    }});
    SendMessageA(g_FrameWindow, WM_COMMAND, CMD_PAGE_SETUP, 0);
    ASSERT_EQ(1, script.Shown());
    ASSERT_EQ(175, doc->header->leftMargin);
    char left[64];
    snprintf(left, sizeof left, "left Maren %.1f\n", (125 - 15) * 72 / 100.0 + 36);
    WriteExpected("margin", left);
    Print();
}

}  // namespace
