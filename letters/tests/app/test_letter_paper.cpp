// File > Print on a real printer: letter_print_check.sh runs the test with
// BRIVANT_PRINT_TESTS=1 and checks the PDF against the ".expected" file it
// leaves in testbin\printed.
#include "letter_frame_fixture.h"
#include "print_job.h"
#include "test_printer.h"
#include <stdio.h>

namespace {

class LetterOnPaper : public OnTestPrinter<LetterFrame> {
protected:
    LetterOnPaper() : OnTestPrinter("letter_print_check.sh") {}
};

// Job "letter-menu": a letter that needs a check asks first; No, then OK in the
// Print dialog prints its one page with the body's text.
TEST_F(LetterOnPaper, PrintFromTheMenuAfterTheSpellingQuestion)
{
    LetterDocument* doc = OpenNewLetterInFrame(LETTER_KIND_APPLICATION);
    ASSERT_TRUE(doc);
    for (int i = 0; i < LETTER_SECTION_SLOTS; i++)
        if (doc->section[i]->type == LETTER_BODY)
            CopyText(doc->section[i]->text, "Quillon prints this paragraph.", sizeof doc->section[i]->text);
    RenderLetter(doc, 0);
    doc->needsSpellCheck = 1;
    FILE* file = fopen("printed\\letter-menu.expected", "wb");
    ASSERT_TRUE(file);
    fputs("pages 1\nsize 612 x 792\npage 1\ntext Quillon prints this paragraph.\n", file);
    fclose(file);
    AnswerDialogs({{IDNO}, {IDOK}});
    Command(CMD_PRINT);
    StopAnsweringDialogs();
    ASSERT_EQ(2u, g_DialogDriver.seen.size());
    EXPECT_EQ("Do you want to spell check your document before printing?", g_DialogDriver.seen[0].text);
    EXPECT_EQ("Print", g_DialogDriver.seen[1].caption);
    EXPECT_EQ(29, g_DialogDriver.seen[1].helpContext);
}

}  // namespace
