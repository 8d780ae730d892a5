// Tools > Spelling in the letter program through the real dialog, driven by
// control id: what the walk checks, Change over headings and every field,
// the bounds of a change, text bytes of every value through Ignore, Add,
// Change and Cancel, and the check from the menu and before printing.
#include "letter_frame_fixture.h"
#include "letter_spelling.h"
#include "search_state.h"
#include "spell_walk.h"
#include "spelling.h"
#include "page_scroll.h"
#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The Spelling dialog still up (an ended dialog stays a window until its loop returns).
int Open(HWND dialog)
{
    return IsWindow(dialog) && IsWindowVisible(dialog);
}

// The word the dialog shows, however long.
std::string ShownWord(HWND dialog)
{
    std::string text(2100, 0);
    text.resize(GetDlgItemTextA(dialog, IDC_SPELL_WORD, &text[0], (int)text.size()));
    return text;
}

std::string At(int slot, int field, int offset)
{
    return std::to_string(slot) + ":" + std::to_string(field) + ":" + std::to_string(offset);
}

// The headings and the section records of a saved letter.
std::string SavedText(const std::string& path)
{
    std::string bytes = ReadWholeFile(path);
    if (bytes.size() < LETTER_HEADER_SIZE)
        return "";
    size_t headings = offsetof(LetterHeader, heading);
    return bytes.substr(headings, sizeof(((LetterHeader*)0)->heading)) + bytes.substr(LETTER_HEADER_SIZE);
}

class LetterSpelling : public LetterFrame {
protected:
    LetterDocument* doc = 0;
    // The words the tests add are taken out again.
    std::string customWords;
    char customChanged = 0;
    void SetUp() override
    {
        LetterFrame::SetUp();
        ASSERT_TRUE(g_CustomDictionaryText);
        customWords.assign(g_CustomDictionaryText, kCustomDictionarySize);
        customChanged = g_CustomDictionaryChanged;
        doc = OpenNewLetterInFrame(LETTER_KIND_APPLICATION);
        ASSERT_TRUE(doc);
        // Nothing but what a test writes.
        for (int s = 0; s < LETTER_SECTION_SLOTS; s++) {
            LetterSection* section = doc->section[s];
            size_t from = offsetof(LetterSection, text);
            memset((char*)section + from, 0, sizeof *section - from);
        }
        memset(doc->header->heading, 0, sizeof doc->header->heading);
        doc->needsSpellCheck = 1;
        RenderLetter(doc, 0);
    }
    void TearDown() override
    {
        memcpy(g_CustomDictionaryText, customWords.data(), kCustomDictionarySize);
        g_CustomDictionaryChanged = customChanged;
        LetterFrame::TearDown();
    }
    int SlotOf(i16 type, int nth = 0)
    {
        for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
            if (doc->section[s]->type == type && nth-- == 0)
                return s;
        return -1;
    }
    // Runs `command`: `before` answers the dialogs ahead of the Spelling
    // dialog, which runs `steps` and is cancelled after them; the rest get
    // OK or Cancel. What every dialog showed.
    std::vector<DialogSeen> Run(int command, std::function<void(HWND)> steps,
                                std::vector<DialogAnswer> before = {})
    {
        return Run([command] { Command(command); }, steps, before);
    }
    std::vector<DialogSeen> Run(std::function<void()> start, std::function<void(HWND)> steps,
                                std::vector<DialogAnswer> before = {})
    {
        DialogAnswer spelling;
        spelling.button = IDC_SPELL_CANCEL;
        spelling.act = [steps](HWND dialog) {
            char caption[64] = "";
            GetWindowTextA(dialog, caption, sizeof caption);
            if (strcmp(caption, "Spelling") != 0) {  // no word was found: the message
                PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                return;
            }
            steps(dialog);
        };
        before.push_back(spelling);
        AnswerDialogs(before);
        start();
        StopAnsweringDialogs();
        return g_DialogDriver.seen;
    }
    // The words reported, as "word@slot:field:offset", Ignore on each.
    std::vector<std::string> IgnoreAll(HWND dialog)
    {
        std::vector<std::string> words;
        for (int k = 0; k < 40 && Open(dialog); k++) {
            words.push_back(ShownWord(dialog) + "@" + At(g_MarkSlot, g_MarkField, g_MarkOffset));
            EXPECT_EQ(g_MarkDocument, doc);
            EXPECT_EQ(g_HighlightMode, 2);
            Press(dialog, IDC_SPELL_IGNORE);
        }
        return words;
    }
    void ChangeTo(HWND dialog, const char* text)
    {
        SetDlgItemTextA(dialog, IDC_SPELL_CHANGE_TO, text);
        Press(dialog, IDC_SPELL_CHANGE);
    }
};

std::vector<std::string> Captions(const std::vector<DialogSeen>& seen)
{
    std::vector<std::string> captions;
    for (const DialogSeen& s : seen)
        captions.push_back(s.caption == "Spelling" || s.text.empty() ? s.caption : s.text);
    return captions;
}

TEST_F(LetterSpelling, WhatTheWalkChecks)
{
    int sender = SlotOf(LETTER_SENDER);
    int body = SlotOf(LETTER_BODY);
    ASSERT_GE(sender, 0);
    ASSERT_GE(body, 0);
    AddLetterSection(LETTER_BODY, 150, doc->header->letterKind, doc);
    AddLetterSection(LETTER_BODY, 150, doc->header->letterKind, doc);
    NormalizeLetterSectionOrder(doc);
    int first = SlotOf(LETTER_BODY), second = SlotOf(LETTER_BODY, 1), third = SlotOf(LETTER_BODY, 2);
    ASSERT_GE(third, 0);
    // The heading is never checked; the sender's city line and fax are.
    CopyText(doc->header->heading[LETTER_BODY], "Qzvhead", 50);
    CopyText(doc->section[sender]->text, "Qzvname", 2000);
    CopyText(doc->section[sender]->field2, "good Qzvcity", 100);
    CopyText(doc->section[sender]->field4, "Qzvfax", 100);
    CopyText(doc->section[first]->field8, "Qzvlast", 50);
    // The text is checked over its first 1800 characters.
    std::string text(1900, ' ');
    text.replace(0, 4, "good");
    text.replace(100, 1200, std::string(1200, 'q'));  // a word longer than a resume's text
    text.replace(1790, 6, "Qzvend");
    text.replace(1850, 6, "Qzvout");
    CopyText(doc->section[second]->text, text.c_str(), 2000);
    CopyText(doc->section[third]->text, "Qzvunused", 2000);
    doc->section[third]->inUse = 0;
    doc->header->scrollX = 7;
    doc->header->scrollY = 11;
    RenderLetter(doc, 0);

    std::vector<std::string> words;
    int context = 0;
    std::vector<DialogSeen> seen = Run(CMD_SPELLING, [&](HWND dialog) {
        context = g_HelpContextId;
        words = IgnoreAll(dialog);
    });
    EXPECT_EQ(words, (std::vector<std::string>{"Qzvname@" + At(sender, 1, 0), "Qzvcity@" + At(sender, 3, 5),
                                                "Qzvfax@" + At(sender, 5, 0), "Qzvlast@" + At(first, 9, 0),
                                                std::string(1200, 'q') + "@" + At(second, 1, 100),
                                                "Qzvend@" + At(second, 1, 1790)}));
    EXPECT_EQ(context, 42);
    EXPECT_EQ(g_HelpContextId, 1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].caption, "Spelling");
    EXPECT_EQ(seen[0].owner, g_FrameWindow);
    EXPECT_EQ(seen[1].text, "Spell Check complete.");
    EXPECT_EQ(seen[1].caption, "Quillon Letters");
    EXPECT_EQ(doc->needsSpellCheck, 0);
    // The view is given back its page and offsets, no mark is left.
    EXPECT_EQ(doc->header->currentPage, 0);
    EXPECT_EQ(doc->header->scrollX, 7);
    EXPECT_EQ(doc->header->scrollY, 11);
    EXPECT_EQ(g_MarkDocument, (const void*)0);
    EXPECT_EQ(g_HighlightMode, 0);
}

// A word on a later page: the view shows the page of its section's row,
// scrolled to the word as far as the view scrolls.
TEST_F(LetterSpelling, AWordOnALaterPageIsShownOnItsPage)
{
    for (int i = 0; i < 12; i++)
        AddLetterSection(LETTER_BODY, 150, doc->header->letterKind, doc);
    NormalizeLetterSectionOrder(doc);
    std::string filler;
    for (int k = 0; k < 60; k++)
        filler += "good work ";
    int last = -1;
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        if (doc->section[s]->type == LETTER_BODY) {
            CopyText(doc->section[s]->text, filler.c_str(), 2000);
            last = s;
        }
    ASSERT_GE(last, 0);
    strcat(doc->section[last]->text, "Qzvlate");
    RenderLetter(doc, 0);
    ASSERT_GE(doc->header->pageCount, 2);
    i16 page = -1, scrollX = 0, scrollY = 0;
    int markX = 0, markY = 0;
    Run(CMD_SPELLING, [&](HWND dialog) {
        EXPECT_EQ(ShownWord(dialog), "Qzvlate");
        page = doc->header->currentPage;
        scrollX = doc->header->scrollX;
        scrollY = doc->header->scrollY;
        markX = g_MarkX;
        markY = g_MarkY;
    });
    EXPECT_GE(page, 1);
    EXPECT_LE(g_LetterPageStart[page], last);
    EXPECT_GT(g_LetterPageStart[page + 1], last);
    EXPECT_EQ(scrollY, std::min(markY - 158, doc->pageHeight - PageViewHeight(doc->view)));
    EXPECT_EQ(scrollX, std::min(markX - 58, doc->pageWidth - PageViewWidth(doc->view)));
    EXPECT_EQ(doc->header->currentPage, 0);
}

// Cancel keeps the needs-spell-check flag; the toolbar button checks too;
// a letter without unknown words shows the message at once.
TEST_F(LetterSpelling, CancelTheButtonAndNothingUnknown)
{
    int body = SlotOf(LETTER_BODY);
    CopyText(doc->section[body]->text, "good Qzva work", 2000);
    RenderLetter(doc, 0);
    std::vector<DialogSeen> seen = Run(CMD_SPELLING, [&](HWND) {});
    EXPECT_EQ(Captions(seen), (std::vector<std::string>{"Spelling"}));
    EXPECT_EQ(doc->needsSpellCheck, 1);
    // The toolbar's Spelling button starts the same check.
    std::string word;
    seen = Run([] {
        int x = LetterButtonX[13] + 5;
        SendMessageA(g_LetterToolbar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 10));
        SendMessageA(g_LetterToolbar, WM_LBUTTONUP, 0, MAKELPARAM(x, 10));
    }, [&](HWND dialog) { word = ShownWord(dialog); });
    EXPECT_EQ(Captions(seen), (std::vector<std::string>{"Spelling"}));
    EXPECT_EQ(word, "Qzva");
    CopyText(doc->section[body]->text, "good work", 2000);
    seen = Run(CMD_SPELLING, [&](HWND) { ADD_FAILURE() << "no dialog"; });
    EXPECT_EQ(Captions(seen), (std::vector<std::string>{"Spell Check complete."}));
    EXPECT_EQ(doc->needsSpellCheck, 0);
}

// Change rewrites every occurrence at a word start, in the type's heading
// too, and leaves a field whose result would not fit as it is.
TEST_F(LetterSpelling, ChangeAtWordStartsInEveryFieldWithinItsBounds)
{
    int sender = SlotOf(LETTER_SENDER);
    int body = SlotOf(LETTER_BODY);
    ASSERT_GE(sender, 0);
    CopyText(doc->header->heading[LETTER_BODY], "teh. (teh.", 50);
    std::string filler;
    for (int k = 0; k < 186; k++)
        filler += "good work ";
    // The last word lies past the 1800 characters checked.
    std::string longText = "Teh. work steh. TEH. teh.x " + filler + "teh.";
    CopyText(doc->section[body]->text, longText.c_str(), 2000);
    CopyText(doc->section[sender]->field4, "good teh.", 100);
    std::string full = "teh. good good good good good good good good good";  // 49: no room to grow
    ASSERT_EQ(full.size(), 49u);
    CopyText(doc->section[body]->field5, full.c_str(), 50);
    CopyText(doc->section[body]->field6, "Qzvnext", 50);
    doc->modified = 0;
    RenderLetter(doc, 0);
    std::vector<std::string> after;
    Run(CMD_SPELLING, [&](HWND dialog) {
        EXPECT_EQ(ShownWord(dialog), "teh");
        EXPECT_EQ(g_MarkSlot, sender);  // the heading was not reported
        ChangeTo(dialog, "There");
        after = IgnoreAll(dialog);
    });
    EXPECT_STREQ(doc->header->heading[LETTER_BODY], "There. (There.");
    EXPECT_EQ(std::string(doc->section[body]->text), "There. work steh. There. teh.x " + filler + "There.");
    EXPECT_STREQ(doc->section[sender]->field4, "good There.");
    EXPECT_EQ(std::string(doc->section[body]->field5), full);
    EXPECT_EQ(doc->modified, 1);
    // The walk went on past the word it could not change.
    EXPECT_EQ(after, (std::vector<std::string>{"steh@" + At(body, 1, 12), "teh.x@" + At(body, 1, 25),
                                                "teh@" + At(body, 6, 0), "Qzvnext@" + At(body, 7, 0)}));
}

// Ignore, Add, Change and Cancel leave every other byte as it was.
TEST_F(LetterSpelling, TextBytesOfEveryValueStayAsTheyAre)
{
    int sender = SlotOf(LETTER_SENDER);
    int body = SlotOf(LETTER_BODY);
    std::string high;
    for (int b = 0xA0; b <= 0xFF; b++)
        high += (char)b;
    std::string punctuation = "\x93quoted\x94 it\x92s \x96 \x80 10";
    std::string before = high.substr(0, 48) + " teh. steh. " + punctuation + " " + high.substr(48) + " Zorblat";
    CopyText(doc->section[body]->text, before.c_str(), 2000);
    CopyText(doc->section[sender]->field1, ("\xE9t\xE9 teh " + punctuation).c_str(), 100);
    CopyText(doc->header->heading[LETTER_BODY], "\xc9TUDES \xa9 teh", 50);
    RenderLetter(doc, 0);
    std::string path = ScratchFolder("letter-spelling") + "\\bytes.brl";
    CopyText(doc->path, path.c_str(), sizeof doc->path);
    // What the saved letter must hold: the one word changed, wherever it stands.
    std::string after = before;
    after.replace(after.find(" teh. "), 6, " the. ");
    CopyText(doc->section[body]->text, after.c_str(), 2000);
    CopyText(doc->section[sender]->field1, ("\xE9t\xE9 the " + punctuation).c_str(), 100);
    CopyText(doc->header->heading[LETTER_BODY], "\xc9TUDES \xa9 the", 50);
    ASSERT_TRUE(SaveLetterFile(doc));
    std::string expected = SavedText(path);
    CopyText(doc->section[body]->text, before.c_str(), 2000);
    CopyText(doc->section[sender]->field1, ("\xE9t\xE9 teh " + punctuation).c_str(), 100);
    CopyText(doc->header->heading[LETTER_BODY], "\xc9TUDES \xa9 teh", 50);

    std::vector<std::string> shown;
    for (int round = 0; round < 2; round++)
        Run(CMD_SPELLING, [&](HWND dialog) {
            for (int k = 0; k < 40 && Open(dialog); k++) {
                std::string word = ShownWord(dialog);
                shown.push_back(word);
                if (word == "teh")
                    ChangeTo(dialog, "the");
                else if (word == "Zorblat")
                    Press(dialog, IDC_SPELL_ADD);
                else if (round == 1)
                    return;  // Cancel
                else
                    Press(dialog, IDC_SPELL_IGNORE);
            }
        });
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Zorblat"), shown.end());
    EXPECT_EQ(IsNotCustomWord("Zorblat"), 0);
    ASSERT_TRUE(SaveLetterFile(doc));
    std::string saved = SavedText(path);
    ASSERT_EQ(saved.size(), expected.size());
    EXPECT_EQ(std::string::npos, FirstDifference(saved, expected)) << "the byte where the saved text differs";
    EXPECT_NE(std::string(doc->section[body]->text).find(" steh. "), std::string::npos);
    DeleteFileA(path.c_str());
}

// Yes to the question before printing runs the check, and printing follows
// the cancelled check; with a section dialog open neither the command nor
// the question starts a check.
TEST_F(LetterSpelling, TheQuestionBeforePrintingAndAnOpenSectionDialog)
{
    const std::string question = "Do you want to spell check your document before printing?";
    CopyText(doc->section[SlotOf(LETTER_BODY)]->text, "good Qzva", 2000);
    RenderLetter(doc, 0);
    std::string word;
    int context = 0;
    std::vector<DialogSeen> seen = Run(CMD_PRINT, [&](HWND dialog) {
        word = ShownWord(dialog);
        context = g_HelpContextId;
    }, {{IDYES}});
    std::vector<std::string> captions = Captions(seen);
    ASSERT_GE(captions.size(), 3u);
    EXPECT_EQ(captions[0], question);
    EXPECT_EQ(captions[1], "Spelling");
    EXPECT_EQ(word, "Qzva");
    EXPECT_EQ(context, 42);
    EXPECT_EQ(seen[2].helpContext, 29);  // the print dialog
    EXPECT_EQ(doc->needsSpellCheck, 1);

    FakeLetterDialog open;
    seen = Run(CMD_SPELLING, [&](HWND) { ADD_FAILURE() << "no check while a section dialog is open"; });
    EXPECT_TRUE(seen.empty());
    seen = Run(CMD_PRINT, [&](HWND) { ADD_FAILURE() << "no check while a section dialog is open"; }, {{IDCANCEL}});
    for (const std::string& c : Captions(seen))
        EXPECT_NE(c, question);
}

}  // namespace
