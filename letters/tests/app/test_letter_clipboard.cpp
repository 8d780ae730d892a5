// Cut, copy, paste and undo of letter sections through the private clipboard
// format: what each takes and puts back, the paste's refusals, blocks that do
// not come from a letter, and the keys and the armed click in a view.
#include "letter_frame_fixture.h"
#include "letter_clipboard.h"
#include "document_records.h"
#include "clipboard_helpers.h"
#include <vector>

namespace {

// The tests take an empty result to mean that the clipboard holds no private block.
std::string PrivateBlock() { return ClipboardBlockOf(g_LetterClipboardFormat); }

std::string ClipboardText() { return ClipboardTextOf(); }

// Another program's copy: the clipboard given a text and optionally a block
// of the private format; without a text it is left empty.
void PutOnClipboard(const char* text, const std::string* block = 0)
{
    // The block is used only together with a text; without one, the clipboard is emptied of every
    // format and the block argument is ignored.
    if (text) {
        FillClipboard(NULL, text, g_LetterClipboardFormat, block);
        return;
    }
    // A failed ASSERT leaves only this helper, not the calling test, which would then run on with
    // the old clipboard.
    ASSERT_TRUE(OpenClipboard(NULL));
    EmptyClipboard();
    CloseClipboard();
}

std::vector<int> Types(LetterDocument* doc)
{
    // Counting stops at the first record of type 0, so the list is complete only while the records
    // in use are packed from slot 0.
    std::vector<int> types;
    for (int s = 0; s < LETTER_SECTION_SLOTS && doc->section[s]->type; s++)
        types.push_back(doc->section[s]->type);
    return types;
}

std::string AllRecords(LetterDocument* doc)
{
    // The free slots are included, so two equal results mean that even the unused records hold the
    // same bytes.
    std::string bytes;
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        bytes.append((const char*)doc->section[s], LETTER_SECTION_SIZE);
    return bytes;
}

int SlotOf(LetterDocument* doc, i16 type)
{
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        if (doc->section[s]->type == type)
            return s;
    return -1;
}

// The first region showing `type`, -1 when none.
i16 RegionOf(LetterDocument* doc, i16 type)
{
    // Row r + 1 of the table belongs to region r, hence the loop ends one short of REGION_ROWS.
    for (int r = 0; r + 1 < REGION_ROWS; r++)
        if (doc->header->regionType[r + 1] == type)
            return (i16)r;
    return -1;
}

void Select(LetterDocument* doc, i16 type)
{
    // The selection is written straight into the header, without a click. A type that is not on
    // show stores -1 and fails the check below.
    doc->header->selectedRegion = RegionOf(doc, type);
    ASSERT_GE(doc->header->selectedRegion, 0) << type;
}

void Remove(LetterDocument* doc, i16 type)
{
    // Every record of the type goes, not just the first; a letter with three openings loses all
    // three.
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        if (doc->section[s]->type == type) {
            doc->section[s]->type = 0;
            doc->section[s]->inUse = 0;
        }
    // Types and FirstFreeTestSlot stop at the first free slot, so the order is normalized before
    // anything counts the records again.
    NormalizeLetterSectionOrder(doc);
    RenderLetter(doc, 0);
}

// Gives LETTER_SECTION_SLOTS when every slot is taken, so the result must not be used as an index
// unchecked.
int FirstFreeTestSlot(LetterDocument* doc)
{
    int s = 0;
    while (s < LETTER_SECTION_SLOTS && doc->section[s]->type)
        s++;
    return s;
}

void Add(LetterDocument* doc, i16 type, const char* text)
{
    ASSERT_TRUE(AddLetterSection(type, 0, doc->header->letterKind, doc));
    // A new record takes the first free slot, so it now sits just before the next free one: with
    // slots 0 to 5 in use it goes to 6, and 7 - 1 finds it. This must happen before the regroup,
    // which may move the record.
    CopyText(doc->section[FirstFreeTestSlot(doc) - 1]->text, text, 2000);
    NormalizeLetterSectionOrder(doc);
    RenderLetter(doc, 0);
}

// The letter saved under the temporary folder and opened again from the
// file, as File > Open does.
LetterDocument* ReopenFromFile(LetterDocument* doc)
{
    char path[MAX_PATH];
    GetTempPathA(sizeof path, path);
    // GetTempPathA ends its result with a backslash, so the name can be appended directly.
    strcat(path, "paste_undo.brl");
    CopyText(doc->path, path, sizeof doc->path);
    if (!SaveLetterFile(doc))
        return 0;
    // Closing ends the use of the old pointer; the caller must go on with the returned one. The
    // path survives in the local buffer.
    CloseEveryLetter();
    int slot = FindFreeDocumentSlot();
    LetterDocument* opened = LetterDocumentAt(slot);
    // LoadLetterFile is given only the document, so the path has to be in place before the call.
    CopyText(opened->path, path, sizeof opened->path);
    if (!LoadLetterFile(opened))
        return 0;
    ActivateLetter(slot);
    RenderLetter(opened, 0);
    DeleteFileA(path);
    return opened;
}

// Has GlobalAlloc's signature so that it can take its place in g_AllocateBlock and play a machine
// out of memory.
HGLOBAL WINAPI FailingAllocation(UINT, SIZE_T) { return NULL; }

class LetterClipboard : public LetterFrame {
protected:
    LetterDocument* doc = 0;
    void SetUp() override
    {
        // The base set-up comes first because it starts the frame and closes earlier letters; only
        // then is the clipboard emptied and a new letter opened for the test.
        LetterFrame::SetUp();
        PutOnClipboard(0);
        doc = OpenNewLetterInFrame(LETTER_KIND_APPLICATION);
        ASSERT_TRUE(doc);
    }
    void TearDown() override
    {
        // Restoring the allocator here covers a test that an ASSERT ended while the failing one
        // was installed. Without it, later tests would fail too.
        g_AllocateBlock = GlobalAlloc;
        LetterFrame::TearDown();
    }
    // Pastes with every message box answered; gives the messages shown.
    std::vector<std::string> Paste(i16 region)
    {
        // Two answers are queued so that an unexpected second box cannot block the run. The texts
        // are read after the driver stops, so its list of seen dialogs must outlive that call. An
        // empty result means the paste asked and warned of nothing.
        AnswerDialogs({{IDOK}, {IDOK}});
        PasteLetterSection(doc, region);
        StopAnsweringDialogs();
        std::vector<std::string> texts;
        for (const DialogSeen& seen : g_DialogDriver.seen)
            texts.push_back(seen.text);
        return texts;
    }
};

}  // namespace

TEST_F(LetterClipboard, CopyTakesTheSelectedRecordAndCutRefusesTheSenderAndTheClosingPhrase)
{
    // The sender can be neither copied nor cut, the closing phrase can be copied but not cut, and
    // the body and contact allow both.
    struct Case {
        i16 type;
        bool copied, cut;
    };
    for (Case c : {Case{LETTER_SENDER, false, false}, Case{LETTER_CLOSING_PHRASE, true, false},
                   Case{LETTER_BODY, true, true}, Case{LETTER_CONTACT, true, true}}) {
        // Each case gets a fresh letter and an empty clipboard, because the cut of the case before
        // has changed both.
        CloseEveryLetter();
        PutOnClipboard(0);
        doc = OpenNewLetterInFrame(LETTER_KIND_APPLICATION);
        Select(doc, c.type);
        int slot = SlotOf(doc, c.type);
        // The record is saved before the copy, so the comparison also shows that the block holds
        // the section as it was.
        std::string record((const char*)doc->section[slot], LETTER_SECTION_SIZE);
        EXPECT_EQ(c.copied, CopyLetterSection(doc) == 1) << c.type;
        std::string block = PrivateBlock();
        if (c.copied) {
            // At least, not exactly: the size of a global memory block can be larger than what was
            // asked for.
            ASSERT_GE(block.size(), (size_t)LETTER_CLIP_BLOCK_SIZE) << c.type;
            const LetterClipSections* clip = (const LetterClipSections*)block.data();
            EXPECT_EQ(0, clip->wholeSection);
            EXPECT_EQ(c.type, clip->type);
            EXPECT_EQ(1, clip->count);
            EXPECT_EQ(slot, clip->selectedSlot);
            EXPECT_EQ(record, std::string((const char*)&clip->records[0], LETTER_SECTION_SIZE));
        } else {
            EXPECT_EQ("", block) << c.type;
        }
        // The copy's block is removed first, so the cut starts from an empty clipboard.
        PutOnClipboard(0);
        std::vector<int> before = Types(doc);
        CutLetterSection(doc);
        // Removal and undo go together: a refused cut must leave the section in place and must not
        // offer an undo.
        EXPECT_EQ(c.cut, SlotOf(doc, c.type) < 0) << c.type;
        EXPECT_EQ(c.cut, doc->undoAvailable == 1) << c.type;
        if (!c.cut) {
            EXPECT_EQ(before, Types(doc)) << c.type;
        }
    }
}

TEST_F(LetterClipboard, ACopiedBodyPastesAfterTheClickedOpeningOfAnotherLetterAndUndoGivesItBackByteForByte)
{
    Select(doc, LETTER_BODY);
    ASSERT_TRUE(CopyLetterSection(doc));
    std::string body((const char*)doc->section[SlotOf(doc, LETTER_BODY)], LETTER_SECTION_SIZE);
    LetterDocument* other = OpenNewLetterInFrame(LETTER_KIND_APPLICATION);
    // The target must lack a body, since a letter that already holds one refuses another.
    Remove(other, LETTER_BODY);
    // Paste works on the fixture's doc, so it has to point at the second letter from here on.
    doc = other;
    std::vector<int> types = Types(doc);
    std::string records = AllRecords(doc);
    // Cleared so that the value 1 found below can only come from the paste.
    doc->modified = 0;
    EXPECT_TRUE(Paste((i16)(RegionOf(doc, LETTER_OPENING) + 1)).empty());
    int opening = SlotOf(doc, LETTER_OPENING), pasted = SlotOf(doc, LETTER_BODY);
    ASSERT_GE(pasted, 0);
    // The body must stand directly behind the opening, in the next slot, with its bytes unchanged.
    EXPECT_EQ(opening + 1, pasted);
    EXPECT_EQ(body, std::string((const char*)doc->section[pasted], LETTER_SECTION_SIZE));
    EXPECT_EQ(1, doc->modified);
    EXPECT_EQ(1, doc->needsSpellCheck);
    EXPECT_EQ(LETTER_UNDO_PASTE, doc->undoKind);
    // Undo goes through the frame's command here, so the route from the menu to the letter is
    // tested as well.
    Command(CMD_UNDO);
    EXPECT_EQ(types, Types(doc));
    EXPECT_EQ(records, AllRecords(doc));
    EXPECT_EQ(0, doc->undoAvailable);
}

TEST_F(LetterClipboard, APasteOfANewTypeIntoATypeGroupOfAFilesLetterIsUndoneByteForByte)
{
    // With the one the new letter has, this makes a group of three openings for the paste to land
    // in.
    Add(doc, LETTER_OPENING, "second opening");
    Add(doc, LETTER_OPENING, "third opening");
    Select(doc, LETTER_CLOSING);
    ASSERT_TRUE(CopyLetterSection(doc));
    Remove(doc, LETTER_CLOSING);
    // Taken after the closing is removed and before the paste, this is the state the undo must
    // restore, free slots included.
    std::string records = AllRecords(doc);
    // Clicked on the first opening: the record goes in among the openings; the regroup moves it.
    EXPECT_TRUE(Paste(RegionOf(doc, LETTER_OPENING)).empty());
    EXPECT_GE(SlotOf(doc, LETTER_CLOSING), 0);
    UndoLastLetterEdit(doc);
    EXPECT_EQ(records, AllRecords(doc));
}

// Wherever the click puts the pasted record in a letter read from its file,
// the regroup may move it and others; the undo removes the record from the
// slot it ends in, also after a section was added (which moves no record).
TEST_F(LetterClipboard, UndoOfAPasteRemovesTheRecordFromTheSlotTheRegroupPutItIn)
{
    // Seven places to click, each with and without a section added before the undo, give fourteen
    // runs, each on a new letter.
    struct Case {
        const char* what;
        i16 type;   // the region clicked: the first of this type, 0 none (after every section)
        int below;  // and this many regions below it
    } cases[] = {
        {"no region", 0, 0},
        {"the sender", LETTER_SENDER, 0},
        {"the first opening", LETTER_OPENING, 0},
        {"between the openings", LETTER_OPENING, 1},
        {"the last opening", LETTER_OPENING, 2},
        {"the body", LETTER_BODY, 0},
        {"the freeform", LETTER_FREEFORM, 0},
    };
    for (const Case& c : cases)
        for (bool added : {false, true}) {
            std::string what = std::string(c.what) + (added ? ", a section added" : "");
            CloseEveryLetter();
            PutOnClipboard(0);
            doc = OpenNewLetterInFrame(LETTER_KIND_APPLICATION);
            Add(doc, LETTER_OPENING, "second opening");
            Add(doc, LETTER_OPENING, "third opening");
            Add(doc, LETTER_FREEFORM, "own words");
            Select(doc, LETTER_CLOSING);
            ASSERT_TRUE(CopyLetterSection(doc)) << what;
            // The bytes are kept before Remove clears the record; they identify the pasted section
            // later.
            std::string closing((const char*)doc->section[SlotOf(doc, LETTER_CLOSING)], LETTER_SECTION_SIZE);
            Remove(doc, LETTER_CLOSING);
            doc = ReopenFromFile(doc);
            ASSERT_TRUE(doc) << what;
            // The snapshot is taken after reopening, so any difference between the letter in
            // memory and its file does not count against the undo.
            std::string records = AllRecords(doc);
            std::vector<int> types = Types(doc);
            // The offset counts from the first region of the type: "the last opening" is the first
            // opening's region plus 2. Type 0 passes -1, which stands for a click on no region.
            i16 region = c.type ? (i16)(RegionOf(doc, c.type) + c.below) : (i16)-1;
            EXPECT_TRUE(Paste(region).empty()) << what;
            int pasted = SlotOf(doc, LETTER_CLOSING);
            ASSERT_GE(pasted, 0) << what;
            EXPECT_EQ(closing, std::string((const char*)doc->section[pasted], LETTER_SECTION_SIZE)) << what;
            // The undo position must name the slot after the regroup, not the one the click first
            // chose, or the undo would remove another section.
            EXPECT_EQ(pasted, doc->undoPosition) << what;
            if (added) {
                // As the Add Section dialog does: the first free slot, no regroup.
                ASSERT_TRUE(AddLetterSection(LETTER_FREEFORM_2, 0, doc->header->letterKind, doc)) << what;
                // The added record is the last one in use, so it lies one before the first free
                // slot.
                int slot = FirstFreeTestSlot(doc) - 1;
                CopyText(doc->section[slot]->text, "added", 2000);
                RenderLetter(doc, 0);
                // Adding a section must not discard the pending undo, otherwise the command below
                // would have nothing to take back.
                ASSERT_EQ(1, doc->undoAvailable) << what;
                // The records in use compare: the added one follows the letter's.
                records = records.substr(0, types.size() * LETTER_SECTION_SIZE) +
                          std::string((const char*)doc->section[slot], LETTER_SECTION_SIZE);
                // The expected types grow along with the expected records, since the undo must
                // leave the added section alone.
                types.push_back(LETTER_FREEFORM_2);
            }
            Command(CMD_UNDO);
            EXPECT_EQ(types, Types(doc)) << what;
            // Without an added section the expected bytes span every slot, so the whole table is
            // compared. With one they end after the last record in use, and free slots are not
            // looked at.
            EXPECT_EQ(records, AllRecords(doc).substr(0, records.size())) << what;
            EXPECT_EQ(0, doc->undoAvailable) << what;
        }
}

TEST_F(LetterClipboard, ThePasteRefusesATypeTheLetterHoldsAndTakesTheFreeFreeformType)
{
    // Two of the three freeform types are now taken, which leaves only LETTER_FREEFORM_3 for a
    // pasted freeform.
    Add(doc, LETTER_FREEFORM, "one");
    Add(doc, LETTER_FREEFORM_2, "two");
    const char* again = "Warning: Cannot paste additional sections of that type.";
    struct Case {
        i16 copied;
        const char* warning;
        i16 pastedAs;
    };
    // The order of the cases matters: the second fills the last freeform type, and that is why the
    // third is refused.
    for (Case c : {Case{LETTER_BODY, again, 0}, Case{LETTER_FREEFORM, 0, LETTER_FREEFORM_3},
                   Case{LETTER_FREEFORM_2, again, 0}}) {
        Select(doc, c.copied);
        ASSERT_TRUE(CopyLetterSection(doc)) << c.copied;
        std::string records = AllRecords(doc);
        std::vector<std::string> shown = Paste(-1);
        if (c.warning) {
            ASSERT_EQ(1u, shown.size()) << c.copied;
            EXPECT_EQ(c.warning, shown[0]);
            // A refused paste must change nothing, not even a free record.
            EXPECT_EQ(records, AllRecords(doc)) << c.copied;
        } else {
            EXPECT_TRUE(shown.empty()) << c.copied;
            int slot = SlotOf(doc, c.pastedAs);
            ASSERT_GE(slot, 0) << c.copied;
            // The text shows that the first freeform was pasted under the new type, not the
            // second.
            EXPECT_STREQ("one", doc->section[slot]->text);
            UndoLastLetterEdit(doc);
            EXPECT_EQ(records, AllRecords(doc)) << c.copied;
            // The undo has just emptied the slot, so the paste is repeated to leave no freeform
            // type free for the next case.
            Paste(-1);
        }
    }
}

TEST_F(LetterClipboard, ABlockNotMadeByALetterPastesNothingOutsideTheRules)
{
    // Without a body in the letter, a refusal below can only come from the block itself and not
    // from a duplicate type.
    Remove(doc, LETTER_BODY);
    LetterClipSections good = {};
    good.type = LETTER_BODY;
    good.count = 1;
    good.records[0].inUse = 1;
    CopyText(good.records[0].text, "pasted body", 2000);
    auto bytes = [](const LetterClipSections& b) { return std::string((const char*)&b, sizeof b); };
    struct Case {
        const char* what;
        std::string block;
        bool pasted;
    };
    LetterClipSections typeZero = good, type200 = good, count99 = good, wholeNone = good, unended = good,
                       wholeThree = good;
    typeZero.type = 0;
    type200.type = 200;
    count99.count = 99;
    wholeNone.wholeSection = 1;
    wholeNone.count = 0;
    // The fill runs from the text to the end of the record, so no string in that stretch has a
    // terminating NUL. The paste has to supply one.
    memset(unended.records[0].text, 'x', LETTER_SECTION_SIZE - offsetof(LetterSection, text));
    wholeThree.wholeSection = 1;
    wholeThree.count = 3;
    // Three equal records in a block marked whole test that the paste still adds only one.
    wholeThree.records[1] = wholeThree.records[2] = good.records[0];
    // The replacement is given with its length of 2 because it contains a NUL, which would
    // otherwise end it after one byte.
    std::vector<Case> cases = {
        {"a resume's block", std::string(24292, '\0').replace(2, 2, "\x07\x00", 2), false},
        {"too small", bytes(good).substr(0, 2624), false},
        {"type 0", bytes(typeZero), false},
        {"type 200", bytes(type200), false},
        {"a count of 99", bytes(count99), false},
        {"a whole block of no records", bytes(wholeNone), false},
        {"texts without an end", bytes(unended), true},
        {"a whole block of three records", bytes(wholeThree), true},
        {"a letter's body", bytes(good), true},
    };
    for (const Case& c : cases) {
        // A body pasted by an earlier case would make the next one a duplicate, so it is removed
        // each time.
        Remove(doc, LETTER_BODY);
        PutOnClipboard("their text", &c.block);
        std::vector<int> types = Types(doc);
        // No message is expected in either outcome: an unusable block is ignored silently.
        EXPECT_TRUE(Paste(-1).empty()) << c.what;
        int slot = SlotOf(doc, LETTER_BODY);
        EXPECT_EQ(c.pasted, slot >= 0) << c.what;
        if (!c.pasted) {
            EXPECT_EQ(types, Types(doc)) << c.what;
            continue;
        }
        // One record at most, whatever the block holds.
        EXPECT_EQ(types.size() + 1, Types(doc).size()) << c.what;
        LetterSection* s = doc->section[slot];
        // A length below the array's size means the string ends inside its own field.
        EXPECT_LT(strlen(s->text), sizeof s->text) << c.what;
        EXPECT_LT(strlen(s->field8), sizeof s->field8) << c.what;
        UndoLastLetterEdit(doc);
        EXPECT_EQ(types, Types(doc)) << c.what;
        // Neither the paste nor its undo may replace what another program put on the clipboard.
        EXPECT_EQ("their text", ClipboardText()) << c.what;
    }
}

TEST_F(LetterClipboard, AFailedBlockAllocationKeepsTheSectionAndTheClipboard)
{
    PutOnClipboard("kept text");
    Select(doc, LETTER_BODY);
    std::vector<int> types = Types(doc);
    // From here each block allocation made through g_AllocateBlock gives NULL, so the copy and the
    // cut have nothing to hand to the clipboard.
    g_AllocateBlock = FailingAllocation;
    EXPECT_EQ(0, CopyLetterSection(doc));
    CutLetterSection(doc);
    g_AllocateBlock = GlobalAlloc;
    // A cut that removed the section without a block would lose it, so the types must be unchanged
    // and no undo offered.
    EXPECT_EQ(types, Types(doc));
    EXPECT_EQ(0, doc->undoAvailable);
    // The old text survives only if the clipboard is not emptied before the allocation has
    // succeeded.
    EXPECT_EQ("kept text", ClipboardText());
}

TEST_F(LetterClipboard, UndoOfACutBringsTheSectionBackWhateverTheClipboardNowHolds)
{
    enum { NOTHING, THIS_PROCESS, OTHER_PROCESS, GLOSSARY };
    struct Case {
        const char* what;
        const char* since;  // a text copied after the cut: by another program, or a glossary Use
        int by;
    };
    for (Case c : {Case{"the cut's block", "", NOTHING}, Case{"another program's text", "other program", THIS_PROCESS},
                   Case{"another process's text", "text of another process", OTHER_PROCESS},
                   Case{"a glossary Use", "administer", GLOSSARY}}) {
        CloseEveryLetter();
        doc = OpenNewLetterInFrame(LETTER_KIND_APPLICATION);
        // Taken before the cut, these are the bytes the undo must bring back without relying on
        // the clipboard.
        std::string records = AllRecords(doc);
        std::vector<int> types = Types(doc);
        Select(doc, LETTER_CLOSING);
        Command(CMD_CUT);
        // This makes sure that the cut took place; otherwise the comparison after the undo would
        // pass for nothing.
        ASSERT_LT(SlotOf(doc, LETTER_CLOSING), 0) << c.what;
        if (c.by == GLOSSARY) {
            // The glossary dialog is answered with its Use button, which puts the chosen word on
            // the clipboard.
            DialogAnswer use = {IDC_LETTER_GLOSSARY_USE};
            AnswerDialogs({use});
            ShowLetterGlossary();
            StopAnsweringDialogs();
        } else if (c.by == THIS_PROCESS) {
            PutOnClipboard(c.since);
        } else if (c.by == OTHER_PROCESS) {
            CopyTextInAnotherProgram(c.since);
            // The other process works in its own time, so the test waits until its text has
            // arrived before undoing.
            ASSERT_EQ(c.since, AwaitClipboardText(c.since));
        }
        Command(CMD_UNDO);
        EXPECT_EQ(types, Types(doc)) << c.what;
        EXPECT_EQ(records, AllRecords(doc)) << c.what;
        EXPECT_EQ("", PrivateBlock()) << c.what;
        // The undo must leave the text copied since the cut where it is.
        EXPECT_EQ(c.since, ClipboardText()) << c.what;
        EXPECT_EQ(0, doc->undoAvailable) << c.what;
        // The letter still counts as modified, although its bytes are back to what they were.
        EXPECT_EQ(1, doc->modified) << c.what;
    }
}

TEST_F(LetterClipboard, AWholeCutTakesOnlyWhatTheBlockHoldsAndUndoPutsItAllBack)
{
    // The letter's own opening goes first, so the group consists of exactly the sixteen numbered
    // ones added below.
    Remove(doc, LETTER_OPENING);
    for (int k = 0; k < 16; k++) {
        ASSERT_TRUE(AddLetterSection(LETTER_OPENING, 0, 1, doc));
        // The number in each text shows later which opening stayed behind. The longest, "opening
        // 15", takes 11 bytes with its NUL and fits the limit of 20.
        snprintf(doc->section[FirstFreeTestSlot(doc) - 1]->text, 20, "opening %d", k);
    }
    NormalizeLetterSectionOrder(doc);
    RenderLetter(doc, 0);
    Select(doc, LETTER_OPENING);
    // Row selectedRegion + 1 is the selected region itself, so + 2 is the one below it. It must be
    // an opening too, which makes this a section of several records.
    ASSERT_EQ(LETTER_OPENING, doc->header->regionType[doc->header->selectedRegion + 2]);
    std::vector<int> types = Types(doc);
    CutLetterSection(doc);
    std::string block = PrivateBlock();
    ASSERT_GE(block.size(), (size_t)LETTER_CLIP_BLOCK_SIZE);
    EXPECT_EQ(1, ((const LetterClipSections*)block.data())->wholeSection);
    // The block takes 15 of the 16 openings. The cut may remove only those, so the last one,
    // "opening 15", must remain.
    EXPECT_EQ(15, ((const LetterClipSections*)block.data())->count);
    int left = SlotOf(doc, LETTER_OPENING);
    ASSERT_GE(left, 0);
    EXPECT_STREQ("opening 15", doc->section[left]->text);
    UndoLastLetterEdit(doc);
    EXPECT_EQ(types, Types(doc));
}

// Keys pressed on the keyboard and the armed click reach the view through the message loop.
TEST_F(LetterClipboard, ShiftDelCtrlInsShiftInsTheArmedClickAndAltBackspaceInAView)
{
    // A lambda cannot capture the member doc by name, so its pointer is copied to a local first.
    LetterDocument* view = doc;
    auto press = [view](std::vector<WORD> held, WORD key) {
        // Injected keys go to whichever window has the keyboard, so the frame is brought forward
        // and the view focused before each press.
        SetForegroundWindow(g_FrameWindow);
        SetFocus(view->view);
        PumpMessages();
        ASSERT_EQ(view->view, GetFocus());
        // The held keys go down before the key and come up after it, so that the view finds them
        // pressed when the key arrives.
        for (WORD k : held)
            keybd_event((BYTE)k, 0, 0, 0);
        keybd_event((BYTE)key, 0, 0, 0);
        keybd_event((BYTE)key, 0, KEYEVENTF_KEYUP, 0);
        for (WORD k : held)
            keybd_event((BYTE)k, 0, KEYEVENTF_KEYUP, 0);
        PumpMessages();
        // Injected input can reach the queue late, so after a short wait the messages are pumped a
        // second time.
        Sleep(50);
        PumpMessages();
    };
    SetForegroundWindow(g_FrameWindow);
    SetFocus(doc->view);
    PumpMessages();
    std::string records = AllRecords(doc);

    Select(doc, LETTER_CLOSING_PHRASE);
    press({VK_CONTROL}, VK_INSERT);
    EXPECT_GE(PrivateBlock().size(), (size_t)LETTER_CLIP_BLOCK_SIZE);

    Select(doc, LETTER_BODY);
    press({VK_SHIFT}, VK_DELETE);
    EXPECT_LT(SlotOf(doc, LETTER_BODY), 0);
    // VK_MENU is the Alt key, so this is Alt+Backspace, and it must undo the cut completely.
    press({VK_MENU}, VK_BACK);
    EXPECT_EQ(records, AllRecords(doc));

    Select(doc, LETTER_CLOSING);
    press({VK_CONTROL}, VK_INSERT);
    // With its closing still in place, the letter would refuse the paste as a second section of
    // that type.
    Remove(doc, LETTER_CLOSING);
    records = AllRecords(doc);
    press({VK_SHIFT}, VK_INSERT);
    // Shift+Ins only arms the paste; the section goes in with the click that follows.
    EXPECT_EQ(1, PasteArmed);
    // The click on the opening puts the closing after it.
    i16 opening = RegionOf(doc, LETTER_OPENING);
    int y = -1;
    // The opening's height is not known beforehand, so column 150 is searched downwards for the
    // first point that hits it.
    for (int at = 0; at < 2000 && y < 0; at++)
        if (HitTestLetterRegion(150, at) == opening)
            y = at;
    ASSERT_GE(y, 0);
    // The click is sent straight to the view, so it depends neither on the real mouse nor on where
    // the window stands.
    SendMessageA(doc->view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, y));
    SendMessageA(doc->view, WM_LBUTTONUP, 0, MAKELPARAM(150, y));
    // One click uses up the armed paste, so a further click would select as usual.
    EXPECT_EQ(0, PasteArmed);
    EXPECT_EQ(SlotOf(doc, LETTER_OPENING) + 1, SlotOf(doc, LETTER_CLOSING));
    EXPECT_FALSE(IsGreyed(CMD_UNDO));
    press({VK_MENU}, VK_BACK);
    EXPECT_EQ(records, AllRecords(doc));
}
