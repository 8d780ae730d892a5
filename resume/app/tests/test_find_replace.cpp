// Find and Replace through the real dialogs, driven by control id inside
// their own message loop: the search's skips, the page and the selection of
// a match, the replacements and their bounds, and text bytes of every value.
#include "section_dialog_fixture.h"
#include "test_support.h"
#include "dialog_driver.h"
#include "find_replace.h"
#include "search_state.h"
#include "resume_file.h"

namespace {

std::string Dialog(HWND dialog, int id)
{
    char text[256] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}


// The headings and the section records of a saved resume: what the text
// is (the rest of the header holds the view's page and offsets).
std::string SavedText(const char* path)
{
    std::string bytes = ReadWholeFile(path);
    if (bytes.size() < HEADER_STORED_SIZE)
        return "";
    size_t headings = offsetof(ResumeHeader, heading);
    return bytes.substr(headings, sizeof(((ResumeHeader*)0)->heading)) + bytes.substr(HEADER_STORED_SIZE);
}


class FindReplace : public ::testing::Test {
protected:
    ResumeDocument* doc = 0;
    i16 target = 0, workA = 0, workB = 0, workC = 0, hidden = 0, caps = 0;
    std::vector<std::string> messages;
    void SetUp() override
    {
        StartFrameWithResources();
        CloseDialogAndDocuments();
        doc = OpenNewResume(RESUME_CHRONOLOGICAL);
        ASSERT_TRUE(doc);
        KeepOnlyTheNameBlock(doc);
        CopyText(doc->section[0]->text, "Jordan Sales", 1000);
        CopyText(doc->section[0]->field2, "Sales Plaza", 100);  // the second address column
        target = AddEntry(doc, SECTION_JOB_TARGET, "Sales director");
        workA = AddEntry(doc, SECTION_WORK_HISTORY, "Led SALES team");
        workB = AddEntry(doc, SECTION_WORK_HISTORY, "sales calls", 0);
        workC = AddEntry(doc, SECTION_WORK_HISTORY, "Grew sales");
        caps = AddEntry(doc, SECTION_CAPABILITIES, "Plan");
        // A 50-character field ending in "sal", its neighbour starting with "es".
        memset(doc->section[caps]->field5, 'x', 50);
        memcpy(doc->section[caps]->field5 + 47, "sal", 3);
        CopyText(doc->section[caps]->field6, "es", 50);
        hidden = AddEntry(doc, SECTION_ACCOMPLISHMENTS, "hidden sales");
        doc->section[hidden]->type += SECTION_HIDDEN;
        CopyText(doc->header->heading[SECTION_WORK_HISTORY], "SALES HISTORY", 50);
        doc->header->scrollX = doc->header->scrollY = 0;
        RenderResume(doc, 0);
    }
    void TearDown() override { CloseDialogAndDocuments(); }

    // Opens Find (or Replace) from the menu and runs `steps` inside it; the
    // message boxes it shows are answered and kept in `messages`.
    void Run(int command, std::function<void(HWND)> steps)
    {
        std::vector<DialogScript::Handler> handlers = {[&](HWND dialog) {
            steps(dialog);
            if (IsWindow(dialog))
                Press(dialog, IDC_FIND_DONE);
        }};
        for (int k = 0; k < 8; k++)
            handlers.push_back([this](HWND box) {
                messages.push_back(MessageBoxText(box));
                PostMessageA(box, WM_COMMAND, IDOK, 0);
            });
        DialogScript script(handlers);
        SendMessageA(g_FrameWindow, WM_COMMAND, command, 0);
    }
    // Every match of `text`, as "slot:field:offset", until the end of the document.
    std::vector<std::string> FindAll(HWND dialog, const char* text, int ignoreCase)
    {
        std::vector<std::string> found;
        SetDlgItemTextA(dialog, IDC_FIND_WHAT, text);
        CheckDlgButton(dialog, IDC_FIND_IGNORE_CASE, ignoreCase ? BST_CHECKED : BST_UNCHECKED);
        size_t seen = messages.size();
        for (int k = 0; k < 30 && messages.size() == seen; k++) {
            Press(dialog, IDC_FIND_NEXT);
            if (messages.size() == seen)
                found.push_back(std::to_string(g_MarkSlot) + ":" + std::to_string(g_MarkField) + ":" +
                                std::to_string(g_MarkOffset));
        }
        EXPECT_EQ(messages.size(), seen + 1);
        if (messages.size() > seen) {
            EXPECT_EQ(messages.back(), "End of document reached");
        }
        return found;
    }
    std::string At(i16 slot, int field, int offset)
    {
        return std::to_string(slot) + ":" + std::to_string(field) + ":" + std::to_string(offset);
    }
};

TEST_F(FindReplace, WhatTheSearchFindsAndSkips)
{
    struct Case {
        const char* text;
        int ignoreCase;
        i16 nameAttribute;
        std::vector<std::string> found;
    } cases[] = {
        // The heading once, at the section's first entry; not the unmarked
        // entry, the hidden section, nor the second address column.
        {"sales", 1, 0, {At(0, 1, 7), At(target, 1, 0), At(workA, 0, 0), At(workA, 1, 4), At(workC, 1, 5)}},
        {"sales", 0, 0, {At(workC, 1, 5)}},
        {"Sales", 0, 1, {At(0, 1, 7), At(0, 3, 0), At(target, 1, 0)}},
        {"xsal", 0, 0, {At(caps, 6, 46)}},   // a match ending at the field's width
        {"xsales", 0, 0, {}},                 // nothing across into the next field
        {"director and more", 1, 0, {}},      // longer than what remains
    };
    for (const Case& c : cases) {
        doc->header->sectionAttribute[ATTR_NAME_SECTION] = c.nameAttribute;
        std::vector<std::string> found;
        Run(CMD_FIND, [&](HWND dialog) { found = FindAll(dialog, c.text, c.ignoreCase); });
        EXPECT_EQ(found, c.found) << c.text << " " << c.ignoreCase;
    }
    // A second round starts at the top again: the same matches.
    std::vector<std::string> first, second;
    Run(CMD_FIND, [&](HWND dialog) {
        first = FindAll(dialog, "grew", 1);
        second = FindAll(dialog, "grew", 1);
    });
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.size(), 1u);
}

TEST_F(FindReplace, TheDialogsRememberTheirTextsAndCaseBoxes)
{
    std::string text, box;
    Run(CMD_FIND, [&](HWND dialog) {
        box = IsDlgButtonChecked(dialog, IDC_FIND_IGNORE_CASE) ? "checked" : "unchecked";
        SetDlgItemTextA(dialog, IDC_FIND_WHAT, std::string(60, 'q').c_str());
        text = Dialog(dialog, IDC_FIND_WHAT);
    });
    EXPECT_EQ(box, "checked");
    EXPECT_EQ(text.size(), 60u) << "the edit holds what is typed; 49 characters are used";
    Run(CMD_REPLACE, [&](HWND dialog) {
        box = IsDlgButtonChecked(dialog, IDC_FIND_IGNORE_CASE) ? "checked" : "unchecked";
        SetDlgItemTextA(dialog, IDC_FIND_WHAT, "Grew");
        SetDlgItemTextA(dialog, IDC_REPLACE_WITH, "Raised");
        Press(dialog, IDC_FIND_NEXT);
    });
    EXPECT_EQ(box, "unchecked");
    Run(CMD_REPLACE, [&](HWND dialog) { text = Dialog(dialog, IDC_FIND_WHAT) + "/" + Dialog(dialog, IDC_REPLACE_WITH); });
    EXPECT_EQ(text, "Grew/Raised");
}

TEST_F(FindReplace, AMatchShowsItsPageAndClosingSelectsItsEntry)
{
    // Enough entries for a second page; the last one holds the word.
    for (int k = 0; k < 40; k++)
        AddEntry(doc, SECTION_EDUCATION, "A long line of schooling that takes room on the page");
    i16 last = AddEntry(doc, SECTION_EDUCATION, "Graduated with honours");
    NormalizeSectionOrder(doc);
    last = SlotsOf(doc, SECTION_EDUCATION).back();
    doc->header->scrollX = 7;
    doc->header->scrollY = 9;
    RenderResume(doc, 0);
    ASSERT_GE(doc->header->pageCount, 2);
    i16 page = -1, scrollX = 0, scrollY = 0, highlight = -1;
    int markX = 0, markY = 0;
    Run(CMD_FIND, [&](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_FIND_WHAT, "honours");
        Press(dialog, IDC_FIND_NEXT);
        page = doc->header->currentPage;
        scrollX = doc->header->scrollX;
        scrollY = doc->header->scrollY;
        markX = g_MarkX;
        markY = g_MarkY;
        highlight = g_HighlightMode;
    });
    i16 region = RegionForSlot(doc, last);
    ASSERT_GE(region, 0);
    EXPECT_EQ(page, doc->header->regionPage[region + 1] - 1);
    EXPECT_GE(page, 1);
    EXPECT_EQ(scrollY, markY - 158);
    EXPECT_EQ(scrollX, markX - 58);
    EXPECT_EQ(highlight, 2);
    // Closed: the entry is selected, no mark is left, the horizontal offset is back.
    EXPECT_EQ(doc->header->selectedRegion, region);
    EXPECT_EQ(g_HighlightMode, 0);
    EXPECT_EQ(MarkedField(doc), (const char*)0);
    EXPECT_EQ(doc->header->scrollX, 7);
    // To the end: the first page and the offsets the dialog opened with.
    doc->header->scrollY = 9;
    Run(CMD_FIND, [&](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_FIND_WHAT, "honours");
        Press(dialog, IDC_FIND_NEXT);
        Press(dialog, IDC_FIND_NEXT);
        page = doc->header->currentPage;
        scrollY = doc->header->scrollY;
    });
    EXPECT_EQ(messages, (std::vector<std::string>{"End of document reached"}));
    EXPECT_EQ(page, 0);
    EXPECT_EQ(scrollY, 9);
}

TEST_F(FindReplace, ReplaceActsOnceOnAShownMatch)
{
    Run(CMD_REPLACE, [&](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_FIND_WHAT, "Grew");
        SetDlgItemTextA(dialog, IDC_REPLACE_WITH, "Raised Grew");
        Press(dialog, IDC_REPLACE_ONE);  // before any Find Next: nothing
        EXPECT_STREQ(doc->section[workC]->text, "Grew sales");
        Press(dialog, IDC_FIND_NEXT);
        Press(dialog, IDC_REPLACE_ONE);
        Press(dialog, IDC_REPLACE_ONE);  // twice on one match: once
        EXPECT_STREQ(doc->section[workC]->text, "Raised Grew sales");
        Press(dialog, IDC_FIND_NEXT);    // goes on after the inserted text
    });
    EXPECT_EQ(messages, (std::vector<std::string>{"End of document reached"}));
    EXPECT_EQ(doc->modified, 1);
}

TEST_F(FindReplace, ReplaceAllAndItsBounds)
{
    struct Case {
        const char* find;
        const char* with;
        const char* message;
        std::string after;  // work entry C's text
    } cases[] = {
        {"sales", "sales and sales", "Replace All complete.", "Grew sales and sales"},  // ends
        {"nowhere", "x", "No instances found to replace.", "Grew sales"},
        {"", "x", 0, "Grew sales"},
    };
    for (const Case& c : cases) {
        CopyText(doc->section[workC]->text, "Grew sales", 1000);
        doc->modified = 0;
        messages.clear();
        Run(CMD_REPLACE, [&](HWND dialog) {
            SetDlgItemTextA(dialog, IDC_FIND_WHAT, c.find);
            SetDlgItemTextA(dialog, IDC_REPLACE_WITH, c.with);
            CheckDlgButton(dialog, IDC_FIND_IGNORE_CASE, BST_UNCHECKED);
            Press(dialog, IDC_REPLACE_ALL);
        });
        EXPECT_EQ(doc->section[workC]->text, c.after) << c.find;
        EXPECT_EQ(messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.find;
        EXPECT_EQ(doc->modified, c.message ? 1 : 0) << c.find;
    }
    // A replacement that would not fit its field is not made, and Replace All ends.
    std::string full(49, 'y');
    memcpy(&full[40], "sal", 3);
    CopyText(doc->section[caps]->field6, full.c_str(), 50);
    messages.clear();
    Run(CMD_REPLACE, [&](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_FIND_WHAT, "sal");
        SetDlgItemTextA(dialog, IDC_REPLACE_WITH, "a much longer text");
        Press(dialog, IDC_REPLACE_ALL);
    });
    EXPECT_EQ(std::string(doc->section[caps]->field6), full);
    EXPECT_EQ(std::string(doc->section[caps]->field5, 50), std::string(47, 'x') + "sal")
        << "a field filling its width stays whole";
    EXPECT_EQ(messages, (std::vector<std::string>{"Replace All complete."}));
}

// Every byte from 0xA0 up and the punctuation of Windows-1252, in a text that
// Find walks to the end, Replace and Replace All change in one word each, and
// the dialogs close on Done and on the close box.
TEST_F(FindReplace, TextBytesOfEveryValueStayAsTheyAre)
{
    std::string high;
    for (int b = 0xA0; b <= 0xFF; b++)
        high += (char)b;
    std::string punctuation = "\x93quoted\x94 it\x92s \x96 \x95 \x80 10";
    CopyText(doc->section[workA]->text, (high.substr(0, 48) + " alpha").c_str(), 1000);
    CopyText(doc->section[workC]->text, (high.substr(48) + " omega " + punctuation).c_str(), 1000);
    CopyText(doc->section[caps]->text, ("caf\xe9 au lait " + punctuation).c_str(), 1000);
    CopyText(doc->header->heading[SECTION_CAPABILITIES], "\xc9TUDES \xa9", 50);
    RenderResume(doc, 0);

    std::string path = TestFolder() + "\\find-bytes.brr";
    CopyText(doc->path, path.c_str(), sizeof doc->path);
    // What the file must hold afterwards: only the two words replaced.
    CopyText(doc->section[workA]->text, (high.substr(0, 48) + " ALPHA").c_str(), 1000);
    CopyText(doc->section[workC]->text, (high.substr(48) + " OMEGA " + punctuation).c_str(), 1000);
    ASSERT_TRUE(SaveResumeFile(doc));
    std::string expected = SavedText(path.c_str());
    CopyText(doc->section[workA]->text, (high.substr(0, 48) + " alpha").c_str(), 1000);
    CopyText(doc->section[workC]->text, (high.substr(48) + " omega " + punctuation).c_str(), 1000);

    Run(CMD_FIND, [&](HWND dialog) {
        FindAll(dialog, "\xe9", 1);  // every é, to the end
        FindAll(dialog, "\x80", 0);
    });
    Run(CMD_REPLACE, [&](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_FIND_WHAT, "alpha");
        SetDlgItemTextA(dialog, IDC_REPLACE_WITH, "ALPHA");
        Press(dialog, IDC_FIND_NEXT);
        Press(dialog, IDC_REPLACE_ONE);
        SetDlgItemTextA(dialog, IDC_FIND_WHAT, "omega");
        SetDlgItemTextA(dialog, IDC_REPLACE_WITH, "OMEGA");
        Press(dialog, IDC_REPLACE_ALL);
        SetDlgItemTextA(dialog, IDC_FIND_WHAT, "\x95");
        Press(dialog, IDC_FIND_NEXT);
        SendMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);  // the close box
    });
    ASSERT_TRUE(SaveResumeFile(doc));
    std::string saved = SavedText(path.c_str());
    ASSERT_EQ(saved.size(), expected.size());
    EXPECT_EQ(std::string::npos, FirstDifference(saved, expected)) << "the byte where the saved text differs";
    DeleteFileA(path.c_str());

    // "café" is found and drawn red, the rest of its line black.
    PumpMessages();
    int red = 0, redOutside = 0, black = 0;
    int boxLeft = 0, boxTop = 0, lineHeight = 0;
    Run(CMD_FIND, [&](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_FIND_WHAT, "caf\xe9");
        Press(dialog, IDC_FIND_NEXT);
        ResumeHeader* h = doc->header;
        boxLeft = g_MarkX + 50 - h->scrollX;
        boxTop = g_MarkY + 50 - h->scrollY;
        lineHeight = 16;
        HDC dc = GetDC(doc->view);
        RECT client;
        GetClientRect(doc->view, &client);
        for (int y = 0; y < client.bottom; y++)
            for (int x = 0; x < client.right; x++) {
                COLORREF p = GetPixel(dc, x, y);
                int isRed = GetRValue(p) > 0xC0 && GetGValue(p) < 0x60 && GetBValue(p) < 0x60;
                int inBox = x >= boxLeft && x < boxLeft + 40 && y >= boxTop && y < boxTop + lineHeight;
                red += isRed && inBox;
                redOutside += isRed && !inBox;
                black += p == 0 && !inBox && y >= boxTop && y < boxTop + lineHeight;
            }
        ReleaseDC(doc->view, dc);
    });
    EXPECT_GT(red, 10);
    EXPECT_EQ(redOutside, 0);
    EXPECT_GT(black, 20) << "the rest of the line";
}

TEST_F(FindReplace, AMarkInALineJoinedFromSeveralFieldsIsDrawnWhereItStands)
{
    ResumeSection* work = doc->section[workA];
    CopyText(work->field2, "Acme Tools", 100);    // employer
    CopyText(work->field3, "Springfield", 100);   // city, after "Acme Tools: "
    CopyText(work->field4, "1990", 50);           // dates, appended to the description
    CopyText(work->field5, "1999", 50);
    doc->header->sectionAttribute[ATTR_WORK_DATES] = 0;
    CopyText(doc->section[0]->field5, "555-0100", 50);   // phones: "555-0100     555-0199"
    CopyText(doc->section[0]->field7, "555-0199", 50);
    RenderResume(doc, 0);
    struct Case {
        const char* text;
        i16 slot, field;
    } cases[] = {
        {"Springfield", workA, 4},
        {"1999", workA, 6},
        {"0199", 0, 8},
    };
    for (const Case& c : cases) {
        int red = 0, markX = 0, lineStart = 0;
        i16 slot = -1, field = -1;
        Run(CMD_FIND, [&](HWND dialog) {
            SetDlgItemTextA(dialog, IDC_FIND_WHAT, c.text);
            Press(dialog, IDC_FIND_NEXT);
            slot = g_MarkSlot;
            field = g_MarkField;
            markX = g_MarkX + 50 - doc->header->scrollX;
            int y = g_MarkY + 50 - doc->header->scrollY;
            lineStart = markX;
            HDC dc = GetDC(doc->view);
            for (int x = 0; x < 800; x++)
                for (int dy = 0; dy < 14; dy++) {
                    COLORREF p = GetPixel(dc, x, y + dy);
                    int isRed = GetRValue(p) > 0xC0 && GetGValue(p) < 0x60 && GetBValue(p) < 0x60;
                    red += isRed;
                    if (p == 0 && x < lineStart)
                        lineStart = x;
                    if (isRed && x < markX - 1)
                        red = -1000;  // red left of the mark
                }
            ReleaseDC(doc->view, dc);
        });
        EXPECT_EQ(slot, c.slot) << c.text;
        EXPECT_EQ(field, c.field) << c.text;
        EXPECT_GT(red, 10) << c.text;
        EXPECT_LT(lineStart, markX - 20) << c.text << ": the line's first field stands before the mark";
    }
}

}  // namespace
