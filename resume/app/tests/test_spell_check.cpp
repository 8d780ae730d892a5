// Tools > Spelling through the real dialog, driven by control id inside its
// own message loop: what the walk checks and skips, the page and offsets of
// each reported word, Ignore, Change, Add and Cancel, the bounds of a
// change, text bytes of every value, and the check before printing.
#include "section_dialog_fixture.h"
#include "test_support.h"
#include "dialog_driver.h"
#include "spell_check.h"
#include "spell_walk.h"
#include "search_state.h"
#include "file_commands.h"
#include "resume_file.h"

namespace {

// The Spelling dialog still up (an ended dialog stays a window until its
// loop returns).
int Open(HWND dialog)
{
    return IsWindow(dialog) && IsWindowVisible(dialog);
}


// The headings and the section records of a saved resume.
std::string SavedText(const std::string& path)
{
    std::string bytes = ReadWholeFile(path);
    if (bytes.size() < HEADER_STORED_SIZE)
        return "";
    size_t headings = offsetof(ResumeHeader, heading);
    return bytes.substr(headings, sizeof(((ResumeHeader*)0)->heading)) + bytes.substr(HEADER_STORED_SIZE);
}

// A word the dialog shows, where it stands and how the view shows it.
struct Shown {
    std::string word;
    int slot, field, offset;
    int page, scrollX, scrollY;     // the view's, while the word is shown
    int markPage, markX, markY;     // where the measuring layout met it
    std::vector<std::string> suggestions;
    std::string changeTo;
};

class SpellCheck : public ::testing::Test {
protected:
    ResumeDocument* doc = 0;
    std::vector<std::string> messages;
    std::vector<std::string> captions;
    i16 target = 0, workA = 0, workB = 0, workC = 0, hidden = 0, unmarked = 0;
    // The words the tests add are taken out again, so that no run writes
    // them into the program folder's custom dictionary.
    std::string customWords;
    char customChanged = 0;
    void SetUp() override
    {
        StartFrameWithResources();
        customWords.assign(g_CustomDictionaryText, kCustomDictionarySize);
        customChanged = g_CustomDictionaryChanged;
        CloseDialogAndDocuments();
        doc = OpenNewResume(RESUME_CHRONOLOGICAL);
        ASSERT_TRUE(doc);
        EmptyTheResume(doc);
        CopyText(doc->section[0]->text, "good", 1000);
        doc->needsSpellCheck = 1;
        RenderResume(doc, 0);
    }
    void TearDown() override
    {
        CloseDialogAndDocuments();
        if (g_CustomDictionaryText)
            memcpy(g_CustomDictionaryText, customWords.data(), kCustomDictionarySize);
        g_CustomDictionaryChanged = customChanged;
    }

    // Runs `command` (or the check itself when 0); the Spelling dialog runs
    // `steps` and is cancelled after them, every message box is answered
    // with `answer` and kept in `messages`.
    void Run(int command, std::function<void(HWND)> steps, int answer = IDOK)
    {
        std::vector<DialogScript::Handler> handlers;
        for (int k = 0; k < 8; k++)
            handlers.push_back([this, steps, answer](HWND dialog) {
                std::string caption = WindowText(dialog);
                captions.push_back(caption);
                if (caption == "Spelling") {
                    steps(dialog);
                    if (Open(dialog))
                        Press(dialog, IDC_SPELL_CANCEL);
                } else if (caption == g_CaptionBuffer) {
                    messages.push_back(MessageBoxText(dialog));
                    PostMessageA(dialog, WM_COMMAND, answer, 0);
                } else {
                    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                }
            });
        DialogScript script(handlers);
        if (command)
            SendMessageA(g_FrameWindow, WM_COMMAND, command, 0);
        else
            RunSpellCheck(doc);
    }
    Shown Now(HWND dialog)
    {
        Shown s;
        char text[1100] = "";
        GetDlgItemTextA(dialog, IDC_SPELL_WORD, text, sizeof text);
        s.word = text;
        s.slot = g_MarkSlot;
        s.field = g_MarkField;
        s.offset = g_MarkOffset;
        ResumeHeader* h = doc->header;
        s.page = h->currentPage;
        s.scrollX = h->scrollX;
        s.scrollY = h->scrollY;
        s.markPage = g_MarkPage;
        s.markX = g_MarkX;
        s.markY = g_MarkY;
        HWND box = GetDlgItem(dialog, IDC_SPELL_CHANGE_TO);
        int n = (int)SendMessageA(box, CB_GETCOUNT, 0, 0);
        for (int k = 0; k < n; k++) {
            SendMessageA(box, CB_GETLBTEXT, k, (LPARAM)text);
            s.suggestions.push_back(text);
        }
        GetWindowTextA(box, text, sizeof text);
        s.changeTo = text;
        EXPECT_EQ(g_MarkDocument, doc);
        EXPECT_EQ(g_HighlightMode, 2);
        return s;
    }
    // The words reported with Ignore until the end of the document.
    std::vector<std::string> IgnoreAll(HWND dialog, std::vector<Shown>* shown = 0)
    {
        std::vector<std::string> words;
        for (int k = 0; k < 40 && Open(dialog); k++) {
            Shown s = Now(dialog);
            words.push_back(s.word + "@" + std::to_string(s.slot) + ":" + std::to_string(s.field) + ":" +
                            std::to_string(s.offset));
            if (shown)
                shown->push_back(s);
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

TEST_F(SpellCheck, WhatTheWalkChecksAndSkips)
{
    CopyText(doc->section[0]->field2, "Qzvstreet", 100);  // the second address column
    CopyText(doc->section[0]->field1, "good", 100);
    target = AddEntry(doc, SECTION_JOB_TARGET, "good work");
    CopyText(doc->header->heading[SECTION_WORK_HISTORY], "Qzvhead", 50);
    workA = AddEntry(doc, SECTION_WORK_HISTORY, "good Qzva");
    unmarked = AddEntry(doc, SECTION_WORK_HISTORY, "Qzvunmarked", 0);
    workB = AddEntry(doc, SECTION_WORK_HISTORY, "Qzvb work");
    hidden = AddEntry(doc, SECTION_ACCOMPLISHMENTS, "Qzvhidden");
    doc->section[hidden]->type += SECTION_HIDDEN;
    // An unknown word, then one more character at the end of its field.
    workC = AddEntry(doc, SECTION_WORK_HISTORY, "Qzvc q");
    CopyText(doc->section[workC]->field5, "Qzvd", 50);
    RenderResume(doc, 0);

    std::vector<std::string> words;
    Run(0, [&](HWND dialog) { words = IgnoreAll(dialog); });
    const std::string heading = std::to_string(workA) + ":0:0";
    EXPECT_EQ(words, (std::vector<std::string>{"Qzvhead@" + heading, "Qzva@" + std::to_string(workA) + ":1:5",
                                                "Qzvb@" + std::to_string(workB) + ":1:0",
                                                "Qzvc@" + std::to_string(workC) + ":1:0",
                                                "Qzvd@" + std::to_string(workC) + ":6:0"}));
    EXPECT_EQ(messages, (std::vector<std::string>{"Spell Check complete."}));
    EXPECT_EQ(doc->needsSpellCheck, 0);

    // Centred with a second column: the column is checked.
    doc->header->sectionAttribute[ATTR_NAME_SECTION] = 1;
    RenderResume(doc, 0);
    words.clear();
    Run(0, [&](HWND dialog) { words = IgnoreAll(dialog); });
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words[0], "Qzvstreet@0:3:0");
}

// Every way out gives the view its page and offsets back; a complete walk
// clears the needs-spell-check flag, Cancel leaves it.
TEST_F(SpellCheck, CancelAndTheEndGiveTheViewBack)
{
    workA = AddEntry(doc, SECTION_WORK_HISTORY, "good Qzva work");
    RenderResume(doc, 0);
    doc->header->currentPage = 0;
    doc->header->scrollX = 7;
    doc->header->scrollY = 11;
    Run(0, [&](HWND dialog) {
        Shown s = Now(dialog);
        EXPECT_EQ(s.word, "Qzva");
        EXPECT_EQ(s.scrollY, s.markY - 158);
        EXPECT_EQ(s.scrollX, s.markX - 58);
        EXPECT_EQ(s.page, 0);
    });
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(doc->needsSpellCheck, 1);
    EXPECT_EQ(doc->header->scrollX, 7);
    EXPECT_EQ(doc->header->scrollY, 11);
    EXPECT_EQ(g_MarkDocument, (ResumeDocument*)0);
    EXPECT_EQ(g_HighlightMode, 0);

    Run(0, [&](HWND dialog) { SendMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); });  // the close box
    EXPECT_EQ(doc->needsSpellCheck, 1);
    Run(0, [&](HWND dialog) { IgnoreAll(dialog); });
    EXPECT_EQ(messages, (std::vector<std::string>{"Spell Check complete."}));
    EXPECT_EQ(doc->needsSpellCheck, 0);
    EXPECT_EQ(doc->header->scrollX, 7);
    EXPECT_EQ(doc->header->scrollY, 11);

    // Nothing unknown: no dialog, the message at once.
    CopyText(doc->section[workA]->text, "good work", 1000);
    doc->needsSpellCheck = 1;
    messages.clear();
    captions.clear();
    Run(0, [&](HWND) { ADD_FAILURE() << "no dialog"; });
    EXPECT_EQ(messages, (std::vector<std::string>{"Spell Check complete."}));
    EXPECT_EQ(doc->needsSpellCheck, 0);
}

// A word on a later page: the view shows that page, scrolled to the word.
TEST_F(SpellCheck, AWordOnALaterPageIsShownOnItsPage)
{
    std::string filler;
    for (int k = 0; k < 28; k++)
        filler += "good work and good work again. ";
    for (int k = 0; k < 6; k++)
        AddEntry(doc, SECTION_WORK_HISTORY, filler.c_str());
    i16 last = AddEntry(doc, SECTION_WORK_HISTORY, "good Qzvlate");
    RenderResume(doc, 0);
    ASSERT_GT(doc->header->pageCount, 1);
    Run(0, [&](HWND dialog) {
        Shown s = Now(dialog);
        EXPECT_EQ(s.word, "Qzvlate");
        EXPECT_EQ(s.slot, last);
        EXPECT_GT(s.page, 0);
        EXPECT_EQ(s.page + 1, s.markPage);
        if (s.scrollY != 0) {
            EXPECT_EQ(s.scrollY, s.markY - 158);
        }
        EXPECT_EQ(s.scrollX, s.markX - 58);
    });
    EXPECT_EQ(doc->header->currentPage, 0);
}

TEST_F(SpellCheck, ChangeReplacesEveryOccurrenceAtAWordStart)
{
    workA = AddEntry(doc, SECTION_WORK_HISTORY, "Teh. work (teh. steh. TEH. teh.x");
    workB = AddEntry(doc, SECTION_WORK_HISTORY, "\"teh. it's teh.");
    RenderResume(doc, 0);
    Run(0, [&](HWND dialog) {
        Shown s = Now(dialog);
        EXPECT_EQ(s.word, "Teh");
        EXPECT_TRUE(s.suggestions.empty()) << "the period is part of the word looked up";
        ChangeTo(dialog, "The");
        // Change went on with the next unknown word.
        if (Open(dialog)) {
            EXPECT_EQ(Now(dialog).word, "steh");
        }
    });
    EXPECT_STREQ(doc->section[workA]->text, "The. work (The. steh. The. teh.x");
    EXPECT_STREQ(doc->section[workB]->text, "\"The. it's The.");
    EXPECT_EQ(doc->modified, 1);
}

// A change in the field of the resume offset, before it, moves it too.
TEST_F(SpellCheck, TheWalkResumesAfterTheChangedWordWhateverChangedBeforeIt)
{
    workA = AddEntry(doc, SECTION_WORK_HISTORY, "teh. xyzzq teh. wrold work");
    RenderResume(doc, 0);
    std::vector<std::string> words;
    Run(0, [&](HWND dialog) {
        Press(dialog, IDC_SPELL_IGNORE);  // teh. at 0
        Press(dialog, IDC_SPELL_IGNORE);  // xyzzq
        Shown s = Now(dialog);
        EXPECT_EQ(s.word + "@" + std::to_string(s.offset), "teh@11");
        ChangeTo(dialog, "thereof");
        words = IgnoreAll(dialog);
    });
    EXPECT_STREQ(doc->section[workA]->text, "thereof. xyzzq thereof. wrold work");
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words[0], "wrold@" + std::to_string(workA) + ":1:24");
}

// Enter in the dialog is Change, with the first suggestion when nothing was typed.
TEST_F(SpellCheck, EnterChangesToTheFirstSuggestion)
{
    workA = AddEntry(doc, SECTION_WORK_HISTORY, "good wrok");
    RenderResume(doc, 0);
    std::string first;
    Run(0, [&](HWND dialog) {
        Shown s = Now(dialog);
        ASSERT_FALSE(s.suggestions.empty());
        first = s.suggestions[0];
        EXPECT_EQ(s.changeTo, first);
        SetFocus(GetDlgItem(dialog, IDC_SPELL_CHANGE_TO));
        PostMessageA(GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
        PostMessageA(GetFocus(), WM_KEYUP, VK_RETURN, 0);
        MSG msg;
        while (Open(dialog) && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
            if (!IsDialogMessageA(dialog, &msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
    });
    EXPECT_EQ(std::string(doc->section[workA]->text), "good " + first);
}

// Add keeps the word with its trailing punctuation; Ignore skips only the
// occurrence it is shown on.
TEST_F(SpellCheck, AddAndIgnore)
{
    workA = AddEntry(doc, SECTION_WORK_HISTORY, "Zorbex, good Qzvi Zorbex work Qzvi");
    RenderResume(doc, 0);
    std::vector<std::string> words;
    Run(0, [&](HWND dialog) {
        EXPECT_EQ(Now(dialog).word, "Zorbex");
        Press(dialog, IDC_SPELL_ADD);
        words = IgnoreAll(dialog);
    });
    const std::string at = "@" + std::to_string(workA) + ":1:";
    EXPECT_EQ(words, (std::vector<std::string>{"Qzvi" + at + "13", "Zorbex" + at + "18", "Qzvi" + at + "30"}));
    EXPECT_EQ(IsNotCustomWord("Zorbex,"), 0);
    EXPECT_NE(IsNotCustomWord("Zorbex"), 0);
}

// Bounds: long words match, a change that would not fit is not made, long
// punctuation and long words are kept whole.
TEST_F(SpellCheck, TheBoundsOfAChange)
{
    std::string longWord(60, 'q');
    std::string veryLong(300, 'z');
    workA = AddEntry(doc, SECTION_WORK_HISTORY, (longWord + " good " + longWord + " work").c_str());
    workB = AddEntry(doc, SECTION_WORK_HISTORY, "good");
    memset(doc->section[workB]->field5, 'x', 50);  // a full field without its NUL
    CopyText(doc->section[workB]->field6, "Qzvp!!!!!!!!!!!!!!!!!!!!!!!!!", 50);  // 25 marks
    workC = AddEntry(doc, SECTION_WORK_HISTORY, ("good " + veryLong).c_str());
    CopyText(doc->section[workC]->field5, "Qzvfit good words here to fill", 50);
    RenderResume(doc, 0);
    std::vector<Shown> shown;
    Run(0, [&](HWND dialog) {
        EXPECT_EQ(Now(dialog).word, longWord);
        ChangeTo(dialog, "word");
        Shown full = Now(dialog);
        EXPECT_EQ(full.word, std::string(50, 'x'));
        Press(dialog, IDC_SPELL_IGNORE);
        Shown marks = Now(dialog);
        EXPECT_EQ(marks.word, "Qzvp!!!!!!");  // 19 marks cut as punctuation, none lost
        ChangeTo(dialog, "Word");
        Shown huge = Now(dialog);
        EXPECT_EQ(huge.word, veryLong);
        EXPECT_TRUE(huge.suggestions.empty());
        Press(dialog, IDC_SPELL_IGNORE);
        EXPECT_EQ(Now(dialog).word, "Qzvfit");
        ChangeTo(dialog, std::string(45, 'w').c_str());  // would not fit the 50-character field
    });
    EXPECT_STREQ(doc->section[workA]->text, "word good word work");
    EXPECT_EQ(std::string(doc->section[workB]->field5, 50), std::string(50, 'x'));
    EXPECT_STREQ(doc->section[workB]->field6, "Word!!!!!!!!!!!!!!!!!!!");
    EXPECT_STREQ(doc->section[workC]->field5, "Qzvfit good words here to fill");
    EXPECT_EQ(doc->section[workC]->text, "good " + veryLong);
}

// Ignore, Add, Change and Cancel leave every other byte as it was.
TEST_F(SpellCheck, TextBytesOfEveryValueStayAsTheyAre)
{
    std::string high;
    for (int b = 0xA0; b <= 0xFF; b++)
        high += (char)b;
    std::string punctuation = "\x93quoted\x94 it\x92s \x96 \x80 10";
    workA = AddEntry(doc, SECTION_WORK_HISTORY, (high.substr(0, 48) + " teh. steh. " + punctuation).c_str());
    workB = AddEntry(doc, SECTION_WORK_HISTORY, (high.substr(48) + " Zorblat " + punctuation).c_str());
    CopyText(doc->header->heading[SECTION_WORK_HISTORY], "\xc9TUDES \xa9", 50);
    RenderResume(doc, 0);
    std::string path = TestFolder() + "\\spell-bytes.brr";
    CopyText(doc->path, path.c_str(), sizeof doc->path);
    std::string before = doc->section[workA]->text;
    std::string after = before;
    after.replace(after.find(" teh. "), 6, " the. ");
    CopyText(doc->section[workA]->text, after.c_str(), 1000);
    ASSERT_TRUE(SaveResumeFile(doc));
    std::string expected = SavedText(path);
    CopyText(doc->section[workA]->text, before.c_str(), 1000);

    for (int round = 0; round < 2; round++)
        Run(0, [&](HWND dialog) {
            for (int k = 0; k < 40 && Open(dialog); k++) {
                Shown s = Now(dialog);
                if (s.word == "teh")
                    ChangeTo(dialog, "the");
                else if (s.word == "Zorblat")
                    Press(dialog, IDC_SPELL_ADD);
                else if (round == 1)
                    return;  // Cancel
                else
                    Press(dialog, IDC_SPELL_IGNORE);
            }
        });
    ASSERT_TRUE(SaveResumeFile(doc));
    std::string saved = SavedText(path);
    ASSERT_EQ(saved.size(), expected.size());
    EXPECT_EQ(std::string::npos, FirstDifference(saved, expected)) << "the byte where the saved text differs";
    EXPECT_NE(std::string(doc->section[workA]->text).find(" steh. "), std::string::npos);
    DeleteFileA(path.c_str());
}

// Tools > Spelling and the question before printing, and neither while a
// section dialog is open.
TEST_F(SpellCheck, TheCommandAndTheQuestionBeforePrinting)
{
    workA = AddEntry(doc, SECTION_WORK_HISTORY, "good Qzva");
    RenderResume(doc, 0);
    int context = 0;
    Run(CMD_SPELLING, [&](HWND dialog) {
        context = g_HelpContextId;
        EXPECT_EQ(Now(dialog).word, "Qzva");
    });
    EXPECT_EQ(context, 42);
    EXPECT_EQ(g_HelpContextId, 5);

    // Yes: the check runs, and printing follows the cancelled check.
    captions.clear();
    Run(CMD_PRINT, [&](HWND dialog) { EXPECT_EQ(Now(dialog).word, "Qzva"); }, IDYES);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], "Do you want to spell check your document before printing?");
    ASSERT_GE(captions.size(), 3u);
    EXPECT_EQ(captions[1], "Spelling");
    EXPECT_EQ(doc->needsSpellCheck, 1);

    // While a section dialog is open: no check, no question.
    DoubleClickRegion(doc, RegionOf(doc, SECTION_WORK_HISTORY, 1));
    ASSERT_TRUE(SectionDialogOpen);
    messages.clear();
    captions.clear();
    Run(CMD_SPELLING, [&](HWND) { ADD_FAILURE() << "no check while a section dialog is open"; });
    EXPECT_TRUE(captions.empty());
    Run(CMD_PRINT, [&](HWND) { ADD_FAILURE() << "no check while a section dialog is open"; }, IDYES);
    for (const std::string& m : messages)
        EXPECT_NE(m, "Do you want to spell check your document before printing?");
}

// The custom dictionary written at exit holds the word added.
TEST_F(SpellCheck, TheAddedWordIsWrittenAtExit)
{
    workA = AddEntry(doc, SECTION_WORK_HISTORY, "good Quillox;");
    RenderResume(doc, 0);
    CloseDialogAndDocuments();
    std::string path = TestFolder() + "\\spell-custom.dic";
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    fputs("Brivantish\r\n", f);
    fclose(f);
    g_ShutdownDone = 0;
    ShutdownApplication();
    g_CustomDictionaryName = "spell-custom.dic";
    ASSERT_TRUE(InitApplicationResources());
    doc = OpenNewResume(RESUME_CHRONOLOGICAL);
    ASSERT_TRUE(doc);
    for (int s = 0; s < SECTION_SLOTS; s++)
        ClearSectionText(doc->section[s]);
    CopyText(doc->section[0]->text, "good Quillox;", 1000);
    RenderResume(doc, 0);
    Run(0, [&](HWND dialog) {
        EXPECT_EQ(Now(dialog).word, "Quillox");
        Press(dialog, IDC_SPELL_ADD);
    });
    CloseDialogAndDocuments();
    g_ShutdownDone = 0;
    ShutdownApplication();
    g_CustomDictionaryName = "rcustom.dic";
    ASSERT_TRUE(InitApplicationResources());
    g_ShutdownDone = 0;
    EXPECT_EQ(ReadWholeFile(path), "Brivantish\r\nQuillox;\r\n");
    DeleteFileA(path.c_str());
}

}  // namespace
