// Cut, copy and paste of sections through the real clipboard, the paste's
// rules and warnings, blocks placed by other programs, and the undo.
#include "section_dialog_fixture.h"
#include "clipboard_fixture.h"
#include "clipboard_sections.h"
#include "glossary.h"

namespace {

// Drives cut, copy, paste and undo of resume sections through frame commands and the real
// clipboard, then compares records, headings and clipboard content. The fixture builds a known
// resume; Select picks a region, Command sends a menu command, and PasteAt does the two-step
// paste, where the command arms it and the next click in the page view places the records.
// Snapshot and Diff show whether an undo or a refused paste left the document as it was. PutBlock
// and ClipBlock write and read the private format directly, and g_AllocateBlock lets a test make
// the program's allocation fail.
HGLOBAL WINAPI FailingAllocation(UINT, SIZE_T)
{
    return NULL;
}

// The headings and every used record of a document, to compare whole documents.
std::string Snapshot(ResumeDocument* doc)
{
    // The headings come first and at a fixed size, so that Diff can tell a heading from a record
    // by the offset alone. Free slots are left out: what a removed record leaves behind in its
    // slot does not count as a difference.
    std::string bytes((const char*)doc->header->heading, sizeof doc->header->heading);
    for (int s = 0; s < SECTION_SLOTS; s++)
        if (doc->section[s]->type != SECTION_FREE)
            bytes.append((const char*)doc->section[s], SECTION_RECORD_SIZE);
    return bytes;
}

// Puts raw bytes on the clipboard in the program's private format. The block has to be movable
// global memory and belongs to the system after SetClipboardData, so it is not freed here.
// UpdateMenuState then lets the program take note of the new content.
void PutBlock(const void* data, size_t size)
{
    ASSERT_TRUE(OpenClipboard(NULL));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    memcpy(GlobalLock(block), data, size);
    GlobalUnlock(block);
    SetClipboardData(g_ClipboardFormat, block);
    CloseClipboard();
    UpdateMenuState();
}

// "" when two snapshots are equal, else where they first differ.
std::string Diff(const std::string& now, const std::string& before)
{
    if (now == before)
        return "";
    // Stops at the first unequal byte or at the end of the shorter snapshot. Offset 210 lies in
    // the headings, 50 bytes a type, and gives type 210 / 50 = 4; a difference 6 bytes into the
    // second record gives used record 1 offset 6, where the number counts used slots from 0 and is
    // not the slot number.
    size_t at = 0;
    while (at < now.size() && at < before.size() && now[at] == before[at])
        at++;
    size_t headings = sizeof(((ResumeHeader*)0)->heading);
    if (at < headings)
        return "heading of type " + std::to_string(at / 50);
    return "used record " + std::to_string((at - headings) / SECTION_RECORD_SIZE) + " offset " +
           std::to_string((at - headings) % SECTION_RECORD_SIZE);
}

// The private block on the clipboard as a ClipSections; false when there is none.
bool ClipBlock(ClipSections* block)
{
    std::string bytes = PrivateBlock();
    if (bytes.size() < sizeof *block)
        return false;
    memcpy(block, bytes.data(), sizeof *block);
    return true;
}

// Gives each test a resume with known slots: name 0, target 1, work entries 2 to 4, education 5.
// The work vector holds the slots from the latest Resume call, so a test that calls Resume again
// overwrites it. The text put on the clipboard at the start is a marker by which a test can see
// whether a command replaced the content.
class SectionClipboard : public ::testing::Test {
protected:
    ResumeDocument* doc = 0;
    std::vector<i16> work;
    void SetUp() override
    {
        StartFrameWithResources();
        CloseDialogAndDocuments();
        doc = Resume();
        ASSERT_TRUE(doc);
        PutOnClipboard("before");
    }
    void TearDown() override
    {
        // A test that ends early must not leave the failing allocator to the next one.
        g_AllocateBlock = GlobalAlloc;
        CloseDialogAndDocuments();
    }
    // Name, job target, three work entries and one education entry.
    ResumeDocument* Resume()
    {
        ResumeDocument* d = OpenNewResume(RESUME_CHRONOLOGICAL);
        if (!d)
            return 0;
        KeepOnlyTheNameBlock(d);
        AddEntry(d, SECTION_JOB_TARGET, "Target");
        work = {AddEntry(d, SECTION_WORK_HISTORY, "Work A"), AddEntry(d, SECTION_WORK_HISTORY, "Work B"),
                AddEntry(d, SECTION_WORK_HISTORY, "Work C")};
        AddEntry(d, SECTION_EDUCATION, "School");
        CopyText(d->header->heading[SECTION_WORK_HISTORY], "MY JOBS", 50);
        d->header->scrollX = d->header->scrollY = 0;
        // RegionOf and Select read the region table of the last layout, so a changed document has
        // to be laid out before either is used.
        RenderResume(d, 0);
        return d;
    }
    void Command(int command) { SendMessageA(g_FrameWindow, WM_COMMAND, command, 0); }
    // Entry 0 is the heading region of a section with several regions, and its entries count from
    // 1. When RegionOf finds nothing, -1 is stored, which is no selection.
    void Select(i16 type, i16 entry) { doc->header->selectedRegion = (i16)RegionOf(doc, type, entry); }
    // Edit > Paste, then a click on `region` of the active view (-1: on no region).
    void PasteAt(int region)
    {
        // The menu's look at the clipboard fails while the X side reads it.
        for (int attempt = 0; attempt < 40; attempt++) {
            // 0 is the value that lets the loop go on to the command. It tries 40 times, 50 ms
            // apart, about 2 seconds in all, and sends the command even then, so that the check of
            // PasteArmed reports the failure.
            UpdateMenuState();
            if (g_PasteAvailable == 0)
                break;
            Sleep(50);
        }
        Command(CMD_PASTE);
        EXPECT_EQ(PasteArmed, 1);
        if (region < 0)
            SendMessageA(ActiveResumeDocument()->view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 5));
        else
            ClickRegion(ActiveResumeDocument(), region);
        EXPECT_EQ(PasteArmed, 0);
    }
    std::vector<std::string> Types()
    {
        // Stops at the first slot of type 0, so the used slots must stand without gaps; a record
        // behind a gap would be left out of the list. An item reads like 4:Work A.
        std::vector<std::string> types;
        for (int s = 0; s < SECTION_SLOTS && doc->section[s]->type; s++)
            types.push_back(std::to_string(doc->section[s]->type) + ":" + doc->section[s]->text);
        return types;
    }
};

// The selected region decides what is copied. The heading region of the work section gives its
// three records with wholeSection 1, and Work B gives one record with wholeSection 0. The job
// target has a single region and goes as an entry.
TEST_F(SectionClipboard, CopyPlacesTheSelectedSectionOrEntry)
{
    struct Case {
        i16 type, entry;
        i16 whole, count, firstRecord;  // index into the fixture's work slots, -1 for the job target
    } cases[] = {
        {SECTION_WORK_HISTORY, 0, 1, 3, 0},  // the heading region of a section that goes on
        {SECTION_WORK_HISTORY, 2, 0, 1, 1},  // the second entry
        {SECTION_JOB_TARGET, 0, 0, 1, -1},   // one region: an entry
    };
    for (const Case& c : cases) {
        PutOnClipboard("before");
        Select(c.type, c.entry);
        Command(CMD_COPY);
        ClipSections block;
        ASSERT_TRUE(ClipBlock(&block)) << c.type << " " << c.entry;
        EXPECT_EQ(block.wholeSection, c.whole);
        EXPECT_EQ(block.type, c.type);
        EXPECT_EQ(block.count, c.count);
        EXPECT_EQ((HWND)(UINT_PTR)block.sourceView, doc->view);
        i16 first = c.firstRecord < 0 ? SlotsOf(doc, c.type)[0] : work[c.firstRecord];
        for (int k = 0; k < c.count; k++)
            EXPECT_EQ(0, memcmp(&block.records[k], doc->section[first + k], SECTION_RECORD_SIZE));
        EXPECT_STREQ(block.heading, doc->header->heading[c.type]);
        EXPECT_EQ(ClipboardText(), "") << "the copy replaced the clipboard";
    }
    // The name block copies nothing.
    PutOnClipboard("before");
    Select(SECTION_NAME, 0);
    Command(CMD_COPY);
    EXPECT_EQ(ClipboardText(), "before");
    EXPECT_EQ(PrivateBlock(), "");
}

// Each row cuts from a fresh resume and takes the cut back by another route. The heading reads
// WORK HISTORY after an entry cut too, although two entries remain, so the undo has to bring back
// MY JOBS as well as the records; Snapshot covers both.
TEST_F(SectionClipboard, CutOfASectionOrEntryAndItsUndo)
{
    struct Case {
        i16 entry;
        std::vector<std::string> left;
        int undo;  // how the undo is asked for
    } cases[] = {
        {0, {"1:Name", "2:Target", "3:School"}, 0},                          // Edit > Undo
        {2, {"1:Name", "2:Target", "4:Work A", "4:Work C", "3:School"}, 1},  // Backspace reaching the frame
        {2, {"1:Name", "2:Target", "4:Work A", "4:Work C", "3:School"}, 2},  // Alt+Backspace
    };
    for (const Case& c : cases) {
        CloseDialogAndDocuments();
        doc = Resume();
        std::string before = Snapshot(doc);
        Select(SECTION_WORK_HISTORY, c.entry);
        int s = doc->header->selectedRegion;
        Command(CMD_CUT);
        EXPECT_EQ(Types(), c.left);
        EXPECT_STREQ(doc->header->heading[SECTION_WORK_HISTORY], "WORK HISTORY");
        EXPECT_EQ(doc->header->selectedRegion, s - 1);
        EXPECT_EQ(doc->modified, 1);
        EXPECT_FALSE(IsGreyed(CMD_UNDO));
        ClipSections block;
        ASSERT_TRUE(ClipBlock(&block));
        EXPECT_EQ(block.count, c.entry ? 1 : 3);
        // Alt with a character that matches no menu mnemonic arrives as WM_MENUCHAR, and 8 is the
        // backspace character.
        if (c.undo == 0)
            Command(CMD_UNDO);
        else if (c.undo == 1)
            SendMessageA(g_FrameWindow, WM_KEYDOWN, VK_BACK, 0);
        else
            SendMessageA(g_FrameWindow, WM_MENUCHAR, 8, 0);
        EXPECT_EQ(Diff(Snapshot(doc), before), "") << "entry " << c.entry;
        EXPECT_EQ(PrivateBlock(), "") << "the cut's block is used up";
        EXPECT_TRUE(IsGreyed(CMD_UNDO));
    }
}

// The undo must work from a copy of its own, since the block on the clipboard may have been
// replaced meanwhile. The content that came later must survive the undo, be it text or another
// section's block.
TEST_F(SectionClipboard, UndoOfACutRestoresItsOwnCopyWhateverCameSince)
{
    struct Case {
        const char* name;
        std::function<void()> since;
        const char* text;    // the clipboard's text after the undo
        int keepsSections;   // another block stays on the clipboard
    } cases[] = {
        {"glossary Use", [] { ASSERT_TRUE(PutGlossaryLineOnClipboard("Negotiated prices")); }, "Negotiated prices", 0},
        {"Wine program",
         [] {
             RunProgram("\"" + TestFolder() + "\\test_clipboard_holder.exe\" put text of another program");
             AwaitClipboardText("text of another program");
         },
         "text of another program", 0},
        {"X program",
         [] {
             Shell("printf 'text of an X program' | xclip -selection clipboard -i >/dev/null 2>&1");
             AwaitClipboardText("text of an X program");
         },
         "text of an X program", 0},
        {"copy of another section",
         [this] {
             // Through the captured this pointer the function sees the resume that the loop has
             // just opened, not the one from SetUp.
             Select(SECTION_EDUCATION, 0);
             Command(CMD_COPY);
         },
         "", 1},
    };
    for (const Case& c : cases) {
        CloseDialogAndDocuments();
        doc = Resume();
        std::string before = Snapshot(doc);
        Select(SECTION_WORK_HISTORY, 0);
        Command(CMD_CUT);
        c.since();
        std::string sections = PrivateBlock();
        Command(CMD_UNDO);
        EXPECT_EQ(Diff(Snapshot(doc), before), "") << c.name;
        EXPECT_EQ(AwaitClipboardText(c.text), c.text) << c.name;
        EXPECT_EQ(PrivateBlock(), c.keepsSections ? sections : "") << c.name;
    }
}

TEST_F(SectionClipboard, PasteRulesAndWarnings)
{
    // An entry of education, which the resume holds, is refused at the job target, while an entry
    // of references, which it lacks, is accepted at the same place. A whole section is refused
    // when its type is held, except for functions, which have three types: with the first one
    // held, the block goes in as SECTION_FUNCTIONS_2.
    struct Case {
        const char* name;
        i16 whole, type, count;
        std::vector<i16> held;  // types the document holds besides the fixture's
        i16 clickType, clickEntry;
        const char* warning;
        i16 pastedAs;  // the type the records get, 0 when refused
    } cases[] = {
        {"functions next to functions", 1, SECTION_FUNCTIONS, 2, {SECTION_FUNCTIONS}, SECTION_EDUCATION, 1, "",
         SECTION_FUNCTIONS_2},
        {"all three functions held", 1, SECTION_FUNCTIONS, 1, {5, 10, 11}, SECTION_EDUCATION, 1,
         "Warning: Cannot paste whole sections that already exist.", 0},
        {"whole section held", 1, SECTION_EDUCATION, 1, {}, SECTION_JOB_TARGET, 0,
         "Warning: Cannot paste whole sections that already exist.", 0},
        {"entry of a type not held", 0, SECTION_REFERENCES, 1, {}, SECTION_JOB_TARGET, 0, "", SECTION_REFERENCES},
        {"entry among other types", 0, SECTION_EDUCATION, 1, {}, SECTION_JOB_TARGET, 0,
         "Warning: Cannot paste sections into sections of different types.", 0},
        {"entry after its own kind", 0, SECTION_WORK_HISTORY, 1, {}, SECTION_WORK_HISTORY, 3, "",
         SECTION_WORK_HISTORY},
        {"second job target", 0, SECTION_JOB_TARGET, 1, {}, SECTION_WORK_HISTORY, 1,
         "Warning: Cannot paste additional job targets.", 0},
    };
    for (const Case& c : cases) {
        CloseDialogAndDocuments();
        doc = Resume();
        for (i16 t : c.held)
            AddEntry(doc, t, "held");
        NormalizeSectionOrder(doc);
        RenderResume(doc, 0);
        ClipSections block = {};
        block.wholeSection = c.whole;
        block.type = c.type;
        block.count = c.count;
        CopyText(block.heading, "PASTED HEADING", sizeof block.heading);
        for (int k = 0; k < c.count; k++) {
            block.records[k].type = c.type;
            block.records[k].markToUse = 1;
            snprintf(block.records[k].text, sizeof block.records[k].text, "pasted %d", k);
        }
        PutBlock(&block, sizeof block);
        std::string before = Snapshot(doc), warning;
        {
            // Answers a warning with OK and keeps its text. When no dialog comes, the string stays
            // empty, which is what the accepted rows expect.
            DialogScript script({Answer(IDOK, &warning)});
            PasteAt(RegionOf(doc, c.clickType, c.clickEntry));
        }
        EXPECT_EQ(warning, c.warning) << c.name;
        int pasted = 0;
        for (int s = 0; s < SECTION_SLOTS; s++)
            if (strncmp(doc->section[s]->text, "pasted", 6) == 0) {
                pasted++;
                EXPECT_EQ(doc->section[s]->type, c.pastedAs) << c.name;
            }
        if (c.pastedAs) {
            EXPECT_EQ(pasted, c.count) << c.name;
            // A heading comes with a whole section, or with an entry whose type is new to the
            // document, as in the references row.
            if (c.whole || c.type == SECTION_REFERENCES) {
                EXPECT_STREQ(doc->header->heading[c.pastedAs], "PASTED HEADING") << c.name;
            }
            EXPECT_FALSE(IsGreyed(CMD_UNDO));
            Command(CMD_UNDO);
        }
        EXPECT_EQ(Diff(Snapshot(doc), before), "") << c.name << ": refused, or undone";
    }
}

// Two limits give the same warning: fifteen entries in a section, and no free slot. 3 + 12 = 15
// work entries reach the first; for the second, work is cut back to three entries and the
// remaining slots are filled until AddEntry returns -1.
TEST_F(SectionClipboard, LimitsOfTheSlotsAndOfASection)
{
    Select(SECTION_WORK_HISTORY, 1);
    Command(CMD_COPY);
    for (int k = 0; k < 12; k++)
        AddEntry(doc, SECTION_WORK_HISTORY, "more");
    NormalizeSectionOrder(doc);
    RenderResume(doc, 0);
    std::string warning;
    {
        DialogScript script({Answer(IDOK, &warning)});
        PasteAt(RegionOf(doc, SECTION_WORK_HISTORY, 1));
    }
    EXPECT_EQ(warning, "Warning: Unable to complete paste command because sub section limit has been reached");
    EXPECT_EQ(SlotsOf(doc, SECTION_WORK_HISTORY).size(), 15u);
    // Every slot used: no entry paste either.
    for (i16 s : SlotsOf(doc, SECTION_WORK_HISTORY))
        if (s > work[2])
            doc->section[s]->type = SECTION_FREE;
    NormalizeSectionOrder(doc);
    while (AddEntry(doc, SECTION_CAPABILITIES, "fill") >= 0) {
    }
    NormalizeSectionOrder(doc);
    RenderResume(doc, 0);
    warning.clear();
    {
        DialogScript script({Answer(IDOK, &warning)});
        PasteAt(RegionOf(doc, SECTION_WORK_HISTORY, 1));
    }
    EXPECT_EQ(warning, "Warning: Unable to complete paste command because sub section limit has been reached");
    EXPECT_EQ(SlotsOf(doc, SECTION_WORK_HISTORY).size(), 3u);
    EXPECT_EQ(SlotsOf(doc, SECTION_FREE).size(), 0u);
}

// The clicked region decides the slot. A click on Work A in slot 2 puts the entry in slot 3 and
// moves the later records down by one; with no region hit it goes right behind the name block.
TEST_F(SectionClipboard, WherePastesGo)
{
    struct Case {
        const char* name;
        i16 type;                   // of the pasted entry
        i16 clickType, clickEntry;  // clickType 0: no region
        std::vector<std::string> after;
    } cases[] = {
        {"after the clicked entry", SECTION_WORK_HISTORY, SECTION_WORK_HISTORY, 1,
         {"1:Name", "2:Target", "4:Work A", "4:Pasted", "4:Work B", "4:Work C", "3:School"}},
        {"after the clicked section", SECTION_REFERENCES, SECTION_JOB_TARGET, 0,
         {"1:Name", "2:Target", "9:Pasted", "4:Work A", "4:Work B", "4:Work C", "3:School"}},
        {"after the last used slot", SECTION_REFERENCES, SECTION_EDUCATION, 1,
         {"1:Name", "2:Target", "4:Work A", "4:Work B", "4:Work C", "3:School", "9:Pasted"}},
        {"no region: after the name block", SECTION_REFERENCES, 0, 0,
         {"1:Name", "9:Pasted", "2:Target", "4:Work A", "4:Work B", "4:Work C", "3:School"}},
    };
    for (const Case& c : cases) {
        ClipSections block = {};
        block.type = c.type;
        block.count = 1;
        block.records[0].type = c.type;
        block.records[0].markToUse = 1;
        strcpy(block.records[0].text, "Pasted");
        PutBlock(&block, sizeof block);
        std::string before = Snapshot(doc), warning;
        {
            DialogScript script({Answer(IDOK, &warning)});
            PasteAt(c.clickType ? RegionOf(doc, c.clickType, c.clickEntry) : -1);
        }
        EXPECT_EQ(warning, "") << c.name;
        EXPECT_EQ(Types(), c.after) << c.name;
        // Besides being checked, the undo brings back the document for the next row, which works
        // on the same one.
        Command(CMD_UNDO);
        EXPECT_EQ(Diff(Snapshot(doc), before), "") << c.name;
    }
}

TEST_F(SectionClipboard, TwoPastesOfOneEntryAndUndoOfTheSecond)
{
    Select(SECTION_WORK_HISTORY, 2);
    Command(CMD_COPY);
    PasteAt(RegionOf(doc, SECTION_WORK_HISTORY, 1));
    std::string once = Snapshot(doc);
    PasteAt(RegionOf(doc, SECTION_WORK_HISTORY, 3));  // after Work A, Work B, Work B
    EXPECT_EQ(TextsOf(doc, SECTION_WORK_HISTORY),
              (std::vector<std::string>{"Work A", "Work B", "Work B", "Work B", "Work C"}));
    Command(CMD_UNDO);
    EXPECT_EQ(Diff(Snapshot(doc), once), "");
}

TEST_F(SectionClipboard, UndoOfANewTypeMovedByTheRegroup)
{
    // A references entry pasted between two work entries goes behind the work
    // group; the undo removes it there, not the entry now in its old slot.
    ResumeDocument* other = Resume();
    other->section[SlotsOf(other, SECTION_EDUCATION)[0]]->type = SECTION_REFERENCES;
    RenderResume(other, 0);
    other->header->selectedRegion = (i16)RegionOf(other, SECTION_REFERENCES, 1);
    ASSERT_TRUE(CopySelection(other));
    SendMessageA(g_MdiClient, WM_MDIACTIVATE, (WPARAM)doc->view, 0);
    PumpMessages();
    ASSERT_EQ(ActiveResumeDocument(), doc);
    // The row count that RegionOf uses is shared by the documents, so after the other resume was
    // laid out this one needs its own layout again.
    RenderResume(doc, 0);
    std::string before = Snapshot(doc);
    PasteAt(RegionOf(doc, SECTION_WORK_HISTORY, 1));
    EXPECT_EQ(Types(), (std::vector<std::string>{"1:Name", "2:Target", "4:Work A", "4:Work B", "4:Work C",
                                                  "9:School", "3:School"}));
    EXPECT_STREQ(doc->header->heading[SECTION_REFERENCES], other->header->heading[SECTION_REFERENCES]);
    Command(CMD_UNDO);
    EXPECT_EQ(Diff(Snapshot(doc), before), "");
}

// The block must be obtained before records are removed or the clipboard is emptied, so that a
// failed allocation leaves both as they were and makes no undo available.
TEST_F(SectionClipboard, CutWithoutABlockChangesNothing)
{
    std::string before = Snapshot(doc);
    Select(SECTION_WORK_HISTORY, 0);
    g_AllocateBlock = FailingAllocation;
    Command(CMD_CUT);
    Command(CMD_COPY);
    g_AllocateBlock = GlobalAlloc;
    EXPECT_EQ(Diff(Snapshot(doc), before), "");
    EXPECT_EQ(doc->undoAvailable, 0);
    EXPECT_EQ(ClipboardText(), "before") << "the clipboard is emptied only for a block";
}

TEST_F(SectionClipboard, ASectionOfMoreThanFifteenRecords)
{
    // 3 + 17 = 20 work records, five more than the cut takes. It removes the first 15, Work A to
    // more 11, and leaves more 12 to more 16; the undo has to put the 15 back in front of these.
    for (int k = 0; k < 17; k++)
        AddEntry(doc, SECTION_WORK_HISTORY, ("more " + std::to_string(k)).c_str());
    NormalizeSectionOrder(doc);
    RenderResume(doc, 0);
    std::string before = Snapshot(doc);
    Select(SECTION_WORK_HISTORY, 0);
    Command(CMD_CUT);
    ClipSections block;
    ASSERT_TRUE(ClipBlock(&block));
    EXPECT_EQ(block.count, 15);
    EXPECT_EQ(TextsOf(doc, SECTION_WORK_HISTORY),
              (std::vector<std::string>{"more 12", "more 13", "more 14", "more 15", "more 16"}));
    Command(CMD_UNDO);
    EXPECT_EQ(Diff(Snapshot(doc), before), "");
}

// A foreign block is judged when the click comes, not when the paste is armed: PasteAt expects
// PasteArmed 1 for the refused rows too. The click goes to the job target and the resume has no
// accomplishments, so the place is no reason for a refusal.
TEST_F(SectionClipboard, BlocksFromOtherProgramsPasteOnlyWithinTheRules)
{
    ClipSections good = {};
    good.type = SECTION_ACCOMPLISHMENTS;
    good.count = 1;
    good.records[0].type = SECTION_ACCOMPLISHMENTS;
    good.records[0].markToUse = 1;
    strcpy(good.records[0].text, "pasted");
    strcpy(good.heading, "FROM ELSEWHERE");
    struct Case {
        const char* name;
        std::function<std::string()> block;
        int pastes;
    } cases[] = {
        {"letter-sized", [&] { return std::string((const char*)&good, sizeof good) + std::string(39192 - sizeof good, 'L'); }, 0},
        {"too small", [&] { return std::string((const char*)&good, 100); }, 0},
        {"count 99", [&] { ClipSections b = good; b.wholeSection = 1; b.count = 99; return std::string((const char*)&b, sizeof b); }, 0},
        {"entry of two", [&] { ClipSections b = good; b.count = 2; return std::string((const char*)&b, sizeof b); }, 0},
        {"type 0", [&] { ClipSections b = good; b.type = 0; return std::string((const char*)&b, sizeof b); }, 0},
        {"type 200", [&] { ClipSections b = good; b.type = 200; return std::string((const char*)&b, sizeof b); }, 0},
        {"a record of another type", [&] { ClipSections b = good; b.records[0].type = 200; return std::string((const char*)&b, sizeof b); }, 1},
        {"no NULs", [&] {
             ClipSections b = good;
             // Fills from the text to the end of the record, so fields behind the text lose their
             // terminators too. The lambda changes a copy, and good stays whole for the other
             // rows.
             memset(&b.records[0].text, 'x', SECTION_RECORD_SIZE - offsetof(ResumeSection, text));
             memset(b.heading, 'h', sizeof b.heading);
             return std::string((const char*)&b, sizeof b);
         }, 1},
    };
    for (const Case& c : cases) {
        CloseDialogAndDocuments();
        doc = Resume();
        std::string bytes = c.block();
        PutBlock(bytes.data(), bytes.size());
        std::string before = Snapshot(doc);
        PasteAt(RegionOf(doc, SECTION_JOB_TARGET, 0));
        std::vector<i16> slots = SlotsOf(doc, SECTION_ACCOMPLISHMENTS);
        ASSERT_EQ(slots.size(), (size_t)c.pastes) << c.name;
        if (!c.pastes) {
            EXPECT_EQ(Diff(Snapshot(doc), before), "") << c.name;
            continue;
        }
        ResumeSection* r = doc->section[slots[0]];
        // A strlen below the field size shows a NUL within the field: the paste has to end the
        // strings itself.
        EXPECT_LT(strlen(r->text), sizeof r->text) << c.name;
        EXPECT_LT(strlen(r->field8), sizeof r->field8) << c.name;
        EXPECT_LE(strlen(doc->header->heading[SECTION_ACCOMPLISHMENTS]), 49u) << c.name;
        EXPECT_EQ(SlotsOf(doc, 200).size(), 0u);
        RenderResume(doc, 0);
    }
}

// The click is sent to the page view while a section dialog is open. It must use up the armed
// paste without changing a record, and cancelling the dialog must change nothing either.
TEST_F(SectionClipboard, ArmedPasteWhileASectionDialogIsOpenDisarms)
{
    Select(SECTION_WORK_HISTORY, 2);
    Command(CMD_COPY);
    Command(CMD_PASTE);
    ASSERT_EQ(PasteArmed, 1);
    std::string before = Snapshot(doc);
    OpenSectionDialog(doc, SECTION_EDUCATION, 1);
    PumpProgramMessages();
    ASSERT_TRUE(SectionDialogOpen);
    ClickRegion(doc, RegionOf(doc, SECTION_WORK_HISTORY, 1));
    EXPECT_EQ(PasteArmed, 0);
    EXPECT_EQ(Diff(Snapshot(doc), before), "");
    ClickButton(IDC_SEC_CANCEL);
    EXPECT_FALSE(SectionDialogOpen);
    EXPECT_EQ(Diff(Snapshot(doc), before), "");
}

TEST_F(SectionClipboard, PasteBetweenTwoOpenResumes)
{
    Select(SECTION_WORK_HISTORY, 0);
    Command(CMD_COPY);
    ResumeDocument* source = doc;
    doc = OpenNewResume(RESUME_FUNCTIONAL);
    ASSERT_TRUE(doc && doc != source);
    // A new functional resume already has a work section, and a whole section is refused while its
    // type is held.
    for (i16 s : SlotsOf(doc, SECTION_WORK_HISTORY))
        doc->section[s]->type = SECTION_FREE;
    NormalizeSectionOrder(doc);
    RenderResume(doc, 0);
    PasteAt(RegionOf(doc, SECTION_JOB_TARGET, 0));
    EXPECT_EQ(TextsOf(doc, SECTION_WORK_HISTORY), (std::vector<std::string>{"Work A", "Work B", "Work C"}));
    EXPECT_STREQ(doc->header->heading[SECTION_WORK_HISTORY], "MY JOBS");
    EXPECT_EQ(doc->modified, 1);
    EXPECT_EQ(source->undoAvailable, 0);
    EXPECT_EQ(doc->undoAvailable, 1);
}

// Reads the block as bytes at fixed offsets, as a program without the struct would: 16-bit words
// from 0 for whole, type, count and first slot, records from 12, the heading at 24192. A change to
// the layout of ClipSections breaks this exchange.
TEST_F(SectionClipboard, XProgramsReadThePublishedLayout)
{
    struct Case {
        i16 entry;
        i16 whole, count;
    } cases[] = {{2, 0, 1}, {0, 1, 3}};
    for (const Case& c : cases) {
        Select(SECTION_WORK_HISTORY, c.entry);
        Command(CMD_COPY);
        EXPECT_NE(XClipboardBytes("TARGETS", 1).find("VERURUDIREDED"), std::string::npos);
        std::string x = XClipboardBytes("VERURUDIREDED", CLIP_BLOCK_SIZE);
        ASSERT_GE(x.size(), (size_t)CLIP_BLOCK_SIZE) << "entry " << c.entry;
        auto word = [&](size_t at) { return (i16)((unsigned char)x[at] | (unsigned char)x[at + 1] << 8); };
        EXPECT_EQ(word(0), c.whole);
        EXPECT_EQ(word(2), SECTION_WORK_HISTORY);
        EXPECT_EQ(word(4), c.count);
        i16 first = c.whole ? work[0] : work[1];
        EXPECT_EQ(word(6), first);
        for (int k = 0; k < c.count; k++)
            EXPECT_EQ(x.substr(12 + k * SECTION_RECORD_SIZE, SECTION_RECORD_SIZE),
                      std::string((const char*)doc->section[first + k], SECTION_RECORD_SIZE));
        // The explicit length 8 keeps the NUL in the comparison; without it the expected string
        // would end after seven characters.
        EXPECT_EQ(x.substr(24192, 8), std::string("MY JOBS\0", 8));
    }
}

}  // namespace
