// Find and Replace in the letter program through the real dialogs from the
// Edit menu, driven by control id: what the search finds, the page and
// offsets of each match, the replacements and their bounds, the mark drawn
// beside the text, and text bytes of every value kept.
#include "letter_frame_fixture.h"
#include "../letter_bodies.h"
#include "letter_find.h"
#include "search_state.h"
#include "page_scroll.h"
#include <algorithm>
#include <functional>
#include <vector>

namespace {

std::string At(int slot, int field, int offset)
{
    return std::to_string(slot) + ":" + std::to_string(field) + ":" + std::to_string(offset);
}

int RedPixels(HWND view)
{
    HDC dc = GetDC(view);
    RECT client;
    GetClientRect(view, &client);
    int red = 0;
    for (int y = 0; y < client.bottom; y++)
        for (int x = 0; x < client.right; x++) {
            COLORREF p = GetPixel(dc, x, y);
            red += GetRValue(p) > 0xC0 && GetGValue(p) < 0x60 && GetBValue(p) < 0x60;
        }
    ReleaseDC(view, dc);
    return red;
}

// The sections' records as they stand.
std::string Records(LetterDocument* doc)
{
    std::string bytes;
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        bytes.append((const char*)doc->section[s], sizeof(LetterSection));
    return bytes + std::string((const char*)doc->header->heading, sizeof doc->header->heading);
}

class LetterFind : public LetterFrame {
protected:
    LetterDocument* doc = 0;
    void SetUp() override
    {
        LetterFrame::SetUp();
        doc = OpenNewLetterInFrame(LETTER_KIND_APPLICATION);
        ASSERT_TRUE(doc);
    }
    // Empties the texts of every section but the bodies.
    void EmptyTexts()
    {
        for (int s = 0; s < LETTER_SECTION_SLOTS; s++) {
            LetterSection* section = doc->section[s];
            if (section->type == LETTER_FREE || section->type == LETTER_BODY)
                continue;
            size_t from = offsetof(LetterSection, text);
            memset((char*)section + from, 0, sizeof *section - from);
        }
        memset(doc->header->heading, 0, sizeof doc->header->heading);
    }
    // The slot of the first section of `type`, -1 when none.
    int SlotOf(i16 type)
    {
        for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
            if (doc->section[s]->type == type)
                return s;
        return -1;
    }
    // Opens Find (or Replace) from the menu and runs `steps` in it before
    // Done; the texts of the message boxes it shows, in order.
    std::vector<std::string> Run(int command, std::function<void(HWND)> steps)
    {
        DialogAnswer inside;
        inside.button = IDC_LFIND_DONE;
        inside.act = steps;
        AnswerDialogs({inside});
        Command(command);
        StopAnsweringDialogs();
        EXPECT_FALSE(g_DialogDriver.seen.empty());
        if (!g_DialogDriver.seen.empty()) {
            EXPECT_EQ(g_DialogDriver.seen[0].caption, command == CMD_FIND ? "Find" : "Replace");
            EXPECT_EQ(g_DialogDriver.seen[0].helpContext, 30);
            EXPECT_EQ(g_DialogDriver.seen[0].owner, g_FrameWindow);
        }
        std::vector<std::string> boxes;
        for (size_t k = 1; k < g_DialogDriver.seen.size(); k++)
            boxes.push_back(g_DialogDriver.seen[k].text);
        return boxes;
    }
    // Every match of `text` as "slot:field:offset" until the end of the letter.
    std::vector<std::string> FindAll(HWND dialog, const char* text)
    {
        std::vector<std::string> found;
        SetDlgItemTextA(dialog, IDC_LFIND_WHAT, text);
        size_t seen = g_DialogDriver.seen.size();
        for (int k = 0; k < 30 && g_DialogDriver.seen.size() == seen; k++) {
            Press(dialog, IDC_LFIND_NEXT);
            if (g_DialogDriver.seen.size() == seen)
                found.push_back(At(g_MarkSlot, g_MarkField, g_MarkOffset));
        }
        return found;
    }
};

TEST_F(LetterFind, WhatTheSearchFinds)
{
    // Two bodies share their type's heading; a section not marked to use is passed over.
    AddBodySections(doc, 2, 60);
    EmptyTexts();
    int sender = SlotOf(LETTER_SENDER);
    ASSERT_GE(sender, 0);
    std::vector<int> bodies;
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        if (doc->section[s]->type == LETTER_BODY) {
            bodies.push_back(s);
            CopyText(doc->section[s]->text, "plain", sizeof doc->section[s]->text);
        }
    ASSERT_GE(bodies.size(), 3u);
    CopyText(doc->header->heading[LETTER_BODY], "aaaa", 50);
    CopyText(doc->section[bodies[1]]->text, "aaaa", 2000);
    CopyText(doc->section[bodies[2]]->text, "aa", 2000);
    doc->section[bodies[2]]->inUse = 0;
    CopyText(doc->section[sender]->field8, "AaA", 50);
    // The text is searched over its first 1800 characters.
    memset(doc->section[bodies[0]]->text, 'x', 1900);
    memcpy(doc->section[bodies[0]]->text + 1797, "aa", 2);
    memcpy(doc->section[bodies[0]]->text + 1850, "aa", 2);
    RenderLetter(doc, 0);
    int first = bodies[0], second = bodies[1];
    struct Case {
        int command;
        int ignoreCase;  // -1: as the dialog starts
        std::vector<std::string> found;
    } cases[] = {
        // Find starts with Ignore Case checked: the sender's "AaA" matches twice.
        {CMD_FIND, -1,
         {At(sender, 9, 0), At(sender, 9, 1), At(first, 0, 0), At(first, 0, 1), At(first, 0, 2),
          At(first, 1, 1797), At(second, 1, 0), At(second, 1, 1), At(second, 1, 2)}},
        // Replace starts with it unchecked: exact case only.
        {CMD_REPLACE, -1,
         {At(first, 0, 0), At(first, 0, 1), At(first, 0, 2), At(first, 1, 1797), At(second, 1, 0),
          At(second, 1, 1), At(second, 1, 2)}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found;
        int checked = -1;
        std::vector<std::string> boxes = Run(c.command, [&](HWND dialog) {
            checked = IsDlgButtonChecked(dialog, IDC_LFIND_IGNORE_CASE) == BST_CHECKED;
            found = FindAll(dialog, "aa");
        });
        EXPECT_EQ(found, c.found) << c.command;
        EXPECT_EQ(checked, c.command == CMD_FIND) << c.command;
        EXPECT_EQ(boxes, (std::vector<std::string>{"End of document reached"})) << c.command;
    }
    // Each box is kept as the dialog closed, and the search text is shared.
    int findChecked = -1, replaceChecked = -1;
    std::string shown;
    Run(CMD_FIND, [&](HWND dialog) { CheckDlgButton(dialog, IDC_LFIND_IGNORE_CASE, BST_UNCHECKED); });
    Run(CMD_REPLACE, [&](HWND dialog) { CheckDlgButton(dialog, IDC_LFIND_IGNORE_CASE, BST_CHECKED); });
    Run(CMD_FIND, [&](HWND dialog) {
        findChecked = IsDlgButtonChecked(dialog, IDC_LFIND_IGNORE_CASE);
        shown = DialogItemText(dialog, IDC_LFIND_WHAT);
        CheckDlgButton(dialog, IDC_LFIND_IGNORE_CASE, BST_CHECKED);
    });
    Run(CMD_REPLACE, [&](HWND dialog) {
        replaceChecked = IsDlgButtonChecked(dialog, IDC_LFIND_IGNORE_CASE);
        CheckDlgButton(dialog, IDC_LFIND_IGNORE_CASE, BST_UNCHECKED);
    });
    EXPECT_EQ(findChecked, BST_UNCHECKED);
    EXPECT_EQ(replaceChecked, BST_CHECKED);
    EXPECT_EQ(shown, "aa");
}

TEST_F(LetterFind, AMatchMovesTheViewAndDoneSelectsItsType)
{
    AddBodySections(doc, 12, 600);
    int last = -1;
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        if (doc->section[s]->type == LETTER_BODY)
            last = s;
    ASSERT_GE(last, 0);
    strcat(doc->section[last]->text, "Zephyr");
    doc->header->scrollX = 7;
    doc->header->scrollY = 9;
    RenderLetter(doc, 0);
    ASSERT_GE(doc->header->pageCount, 2);
    i16 page = -1, scrollX = 0, scrollY = 0, highlight = -1, markPage = 0;
    int markX = 0, markY = 0;
    std::vector<std::string> boxes = Run(CMD_FIND, [&](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_LFIND_WHAT, "Zephyr");
        Press(dialog, IDC_LFIND_NEXT);
        page = doc->header->currentPage;
        scrollX = doc->header->scrollX;
        scrollY = doc->header->scrollY;
        markX = g_MarkX;
        markY = g_MarkY;
        markPage = g_MarkPage;
        highlight = g_HighlightMode;
    });
    EXPECT_TRUE(boxes.empty());
    // The page of the body's row that holds the match, and the offsets
    // that put the match near the view's corner (as far as the view scrolls).
    // (the measured page is the one before a block moves on).
    EXPECT_GE(markPage, 2);
    EXPECT_GE(page, markPage - 1);
    EXPECT_LE(g_LetterPageStart[page], last);
    EXPECT_GT(g_LetterPageStart[page + 1], last);
    EXPECT_EQ(scrollY, std::min(markY - 158, doc->pageHeight - PageViewHeight(doc->view)));
    EXPECT_EQ(scrollX, std::min(markX - 58, doc->pageWidth - PageViewWidth(doc->view)));
    EXPECT_GT(markX, 0);
    EXPECT_EQ(highlight, 2);
    // Done: the body's first region is selected, the page and the vertical
    // offset stay, the horizontal one is back, no mark is left.
    int row = 1;
    while (row < g_LetterKeptRowCount && doc->header->regionType[row] != LETTER_BODY)
        row++;
    EXPECT_EQ(doc->header->selectedRegion, row - 1);
    EXPECT_EQ(doc->header->currentPage, page);
    EXPECT_EQ(doc->header->scrollY, scrollY);
    EXPECT_EQ(doc->header->scrollX, 7);
    EXPECT_EQ(g_HighlightMode, 0);
    EXPECT_EQ(MarkedField(doc), (const char*)0);
    // To the end: the first page and the offsets the dialog opened with.
    doc->header->scrollY = 9;
    boxes = Run(CMD_FIND, [&](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_LFIND_WHAT, "Zephyr");
        Press(dialog, IDC_LFIND_NEXT);
        Press(dialog, IDC_LFIND_NEXT);
        page = doc->header->currentPage;
        scrollY = doc->header->scrollY;
    });
    EXPECT_EQ(boxes, (std::vector<std::string>{"End of document reached"}));
    EXPECT_EQ(page, 0);
    EXPECT_EQ(scrollY, 9);
}

TEST_F(LetterFind, ReplaceActsOnceOnAShownMatch)
{
    int body = SlotOf(LETTER_BODY);
    ASSERT_GE(body, 0);
    CopyText(doc->section[body]->text, "Grew sales", 2000);
    doc->modified = 0;
    std::vector<std::string> boxes = Run(CMD_REPLACE, [&](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_LFIND_WHAT, "Grew");
        SetDlgItemTextA(dialog, IDC_LREPLACE_WITH, "Raised Grew");
        Press(dialog, IDC_LREPLACE_ONE);  // before any Find Next: nothing
        EXPECT_STREQ(doc->section[body]->text, "Grew sales");
        Press(dialog, IDC_LFIND_NEXT);
        Press(dialog, IDC_LREPLACE_ONE);
        Press(dialog, IDC_LREPLACE_ONE);  // twice on one match: once
        EXPECT_STREQ(doc->section[body]->text, "Raised Grew sales");
        Press(dialog, IDC_LFIND_NEXT);  // goes on after the inserted text
    });
    EXPECT_EQ(boxes, (std::vector<std::string>{"End of document reached"}));
    EXPECT_EQ(doc->modified, 1);
}

TEST_F(LetterFind, ReplaceAllAndTheFieldsBounds)
{
    int body = SlotOf(LETTER_BODY);
    int sender = SlotOf(LETTER_SENDER);
    ASSERT_GE(body, 0);
    std::string longText(1995, 'y');
    longText.replace(10, 2, "ab");
    longText.replace(1900, 2, "ab");  // past the searched 1800: kept, not replaced
    std::string field(45, 'z');
    field.replace(0, 2, "ab");
    struct Case {
        const char* find;
        const char* with;
        const char* message;
        std::string text;   // the body's text after
        std::string phone;  // the sender's first phone after
    } cases[] = {
        {"ab", "c", "Replace All complete.",
         std::string(longText).replace(10, 2, "c"), std::string(field).replace(0, 2, "c")},
        // Neither result fits: the texts stay, and Replace All ends.
        {"ab", "0123456789", "Replace All complete.", longText, field},
        {"none", "x", "No instances found to replace.", longText, field},
    };
    for (const Case& c : cases) {
        CopyText(doc->section[body]->text, longText.c_str(), 2000);
        memset(doc->section[sender]->field3, 0, 100);
        memset(doc->section[sender]->field8, 0, 50);
        memcpy(doc->section[sender]->field8, field.c_str(), field.size());
        doc->modified = 0;
        std::vector<std::string> boxes = Run(CMD_REPLACE, [&](HWND dialog) {
            SetDlgItemTextA(dialog, IDC_LFIND_WHAT, c.find);
            SetDlgItemTextA(dialog, IDC_LREPLACE_WITH, c.with);
            Press(dialog, IDC_LREPLACE_ALL);
        });
        EXPECT_EQ(boxes, (std::vector<std::string>{c.message})) << c.with;
        EXPECT_EQ(std::string(doc->section[body]->text), c.text) << c.with;
        EXPECT_EQ(std::string(doc->section[sender]->field8, strnlen(doc->section[sender]->field8, 50)), c.phone)
            << c.with;
        EXPECT_EQ(doc->modified, 1) << c.with;  // also when nothing was found
    }
}

TEST_F(LetterFind, EveryByteIsKeptThroughFindAndReplace)
{
    int body = SlotOf(LETTER_BODY);
    ASSERT_GE(body, 0);
    std::string text;
    for (int b = 0xA0; b <= 0xFF; b++)
        text += (char)b;
    text += " \x92\x93\x94\x96\x80 teh end";
    CopyText(doc->section[body]->text, text.c_str(), 2000);
    CopyText(doc->section[SlotOf(LETTER_SENDER)]->field1, "\xE9t\xE9 \x80 12", 100);
    RenderLetter(doc, 0);
    std::string before = Records(doc);
    // Find to the end over every byte, Ignore Case on and off.
    for (int ignoreCase = 0; ignoreCase < 2; ignoreCase++)
        Run(CMD_FIND, [&](HWND dialog) {
            CheckDlgButton(dialog, IDC_LFIND_IGNORE_CASE, ignoreCase ? BST_CHECKED : BST_UNCHECKED);
            FindAll(dialog, "e");
            FindAll(dialog, "\xE9");
        });
    EXPECT_EQ(Records(doc), before);
    // Replace and Replace All change the matched words only.
    Run(CMD_REPLACE, [&](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_LFIND_WHAT, "teh");
        SetDlgItemTextA(dialog, IDC_LREPLACE_WITH, "the");
        Press(dialog, IDC_LFIND_NEXT);
        Press(dialog, IDC_LREPLACE_ONE);
        SetDlgItemTextA(dialog, IDC_LFIND_WHAT, "\x80 12");
        SetDlgItemTextA(dialog, IDC_LREPLACE_WITH, "\x80 13");
        Press(dialog, IDC_LREPLACE_ALL);
    });
    std::string expected = text;
    expected.replace(expected.find("teh"), 3, "the");
    EXPECT_EQ(std::string(doc->section[body]->text), expected);
    EXPECT_STREQ(doc->section[SlotOf(LETTER_SENDER)]->field1, "\xE9t\xE9 \x80 13");
}

// The measuring mode finds the mark in the letterhead's joined phone line,
// where the second phone stands after the first and five spaces.
TEST_F(LetterFind, TheMarkIsMeasuredInTheJoinedPhoneLine)
{
    int sender = SlotOf(LETTER_SENDER);
    ASSERT_GE(sender, 0);
    LetterSection* s = doc->section[sender];
    CopyText(s->field3, "555 0100", 100);
    CopyText(s->field4, "555 0199", 100);
    doc->header->style = LETTER_STYLE_LETTERHEAD;
    struct Case {
        i16 field;  // search field: 4 the first phone, 5 the second
        i16 offset;
    } cases[] = {{4, 0}, {4, 4}, {5, 0}, {5, 4}};
    std::vector<int> xs;
    int y = -1;
    for (const Case& c : cases) {
        SetTableSearchMark(&g_LetterSearchTable, doc, (i16)sender, c.field, c.offset, 3);
        g_MarkPage = 0;
        RenderLetter(doc, RENDER_MEASURE);
        EXPECT_EQ(g_MarkPage, 1) << c.field << ":" << c.offset;
        if (y >= 0) {
            EXPECT_EQ(g_MarkY, y);
        }
        y = g_MarkY;
        xs.push_back(g_MarkX);
    }
    // Drawn marked, the view shows red characters; drawn plainly, none.
    doc->header->scrollX = doc->header->scrollY = 0;
    RenderLetter(doc, RENDER_MARKED);
    int marked = RedPixels(doc->view);
    ClearSearchMark();
    RenderLetter(doc, RENDER_DRAW);
    EXPECT_GT(marked, 0);
    EXPECT_EQ(RedPixels(doc->view), 0);
    ASSERT_EQ(xs.size(), 4u);
    EXPECT_LT(xs[0], xs[1]);
    EXPECT_LT(xs[1], xs[2]);
    EXPECT_LT(xs[2], xs[3]);
    // No mark: the measuring layout records none.
    g_MarkPage = 0;
    RenderLetter(doc, RENDER_MEASURE);
    EXPECT_EQ(g_MarkPage, 0);
}

}  // namespace
