// Adding, regrouping and retyping the sections of a resume.
#include "engine_fixture.h"
#include <vector>
#include <algorithm>

// A bare document whose slots hold `types` in order, each text naming its slot.
static ResumeDocument* DocumentWithSlots(const std::vector<int>& types)
{
    ResumeDocument* doc = MakeBareDocument();
    for (size_t s = 0; s < types.size(); s++) {
        // A 0 in the list makes a gap: the slot counts as free by its type, though it still gets a
        // text and a set markToUse. The loop has no bounds check, so a list may hold at most
        // SECTION_SLOTS entries.
        doc->section[s]->type = (i16)types[s];
        doc->section[s]->markToUse = 1;
        snprintf(doc->section[s]->text, 1000, "slot %d", (int)s);
    }
    return doc;
}

// Reads up to the first slot of type 0, so texts behind a gap are not returned. Compare results
// only once the used slots stand together from slot 0.
static std::vector<std::string> SlotTexts(ResumeDocument* doc)
{
    std::vector<std::string> texts;
    for (int s = 0; s < SECTION_SLOTS && doc->section[s]->type; s++)
        texts.push_back(doc->section[s]->text);
    return texts;
}

TEST(AddSection, FillsTheFirstFreeSlot)
{
    ResumeDocument* doc = DocumentWithSlots({1, 2});
    EXPECT_EQ(AddSection(SECTION_EDUCATION, 0, 0, doc), 2);
    EXPECT_EQ(doc->section[2]->type, SECTION_EDUCATION);
    EXPECT_EQ(doc->section[2]->markToUse, 1);
    EXPECT_STREQ(doc->section[2]->text, "");

    // Clearing the type alone frees the slot. Its old text "slot 0" stays behind, so the checks
    // below also show that AddSection overwrites what a freed slot still holds.
    doc->section[0]->type = 0;
    EXPECT_EQ(AddSection(SECTION_NAME, 150, 1, doc), 0);
    ResumeSection* name = doc->section[0];
    EXPECT_STREQ(name->text, "Name");
    EXPECT_STREQ(name->field1, "Address");
    EXPECT_STREQ(name->field2, "");
    EXPECT_STREQ(name->field3, "City, State Zip");
    EXPECT_STREQ(name->field4, "");
    EXPECT_STREQ(name->field5, "Phone");
    EXPECT_STREQ(name->field6, "");
    EXPECT_STREQ(name->field7, "Fax");
    EXPECT_STREQ(name->field8, "");
    FreeBareDocument(doc);
}

TEST(AddSection, AllSlotsUsedChangesNothing)
{
    std::vector<int> full(SECTION_SLOTS, SECTION_FREEFORM);
    full[0] = SECTION_NAME;
    ResumeDocument* doc = DocumentWithSlots(full);
    std::vector<std::string> before = SlotTexts(doc);
    // With no free slot the result is 0, the same value as for a section added in slot 0. Only the
    // unchanged texts and types tell the two apart.
    EXPECT_EQ(AddSection(SECTION_EDUCATION, 0, 0, doc), 0);
    EXPECT_EQ(SlotTexts(doc), before);
    EXPECT_EQ(SlotTypes(doc), full);
    FreeBareDocument(doc);
}

TEST(NormalizeSectionOrder, GroupsByFirstAppearance)
{
    // The texts show which record moved, which types alone can't when a type repeats. In the first
    // case the 4 from slot 4 joins the one in slot 2 and pushes the 3 back; in the third the gaps
    // close and the 133 from slot 6 follows slot 2.
    struct Case {
        std::vector<int> before, after;
        std::vector<std::string> texts;
    } cases[] = {
        {{1, 2, 4, 3, 4, 8}, {1, 2, 4, 4, 3, 8}, {"slot 0", "slot 1", "slot 2", "slot 4", "slot 3", "slot 5"}},
        {{1, 2, 4, 3}, {1, 2, 4, 3}, {"slot 0", "slot 1", "slot 2", "slot 3"}},
        {{1, 0, 133, 2, 0, 5, 133}, {1, 133, 133, 2, 5}, {"slot 0", "slot 2", "slot 6", "slot 3", "slot 5"}},
    };
    for (const Case& c : cases) {
        ResumeDocument* doc = DocumentWithSlots(c.before);
        // Set beforehand so that the reset to 0 is visible.
        doc->undoAvailable = 1;
        EXPECT_EQ(NormalizeSectionOrder(doc), 1);
        EXPECT_EQ(SlotTypes(doc), c.after);
        EXPECT_EQ(SlotTexts(doc), c.texts);
        EXPECT_EQ(doc->undoAvailable, 0);
        // Slots behind the last group must lose their text as well as their type. In the third
        // case slots 5 and 6 held texts before the list shrank to five.
        for (int s = (int)c.after.size(); s < SECTION_SLOTS; s++) {
            EXPECT_EQ(doc->section[s]->type, 0);
            EXPECT_EQ(doc->section[s]->text[0], 0);
        }
        FreeBareDocument(doc);
    }
}

// Sixteen distinct type values: the records of the value the list cannot
// hold follow the groups instead of being lost.
TEST(NormalizeSectionOrder, ASixteenthTypeValueIsKept)
{
    // 135 is the sixteenth distinct value, first seen in slot 15 and again in slot 17. The 2 in
    // slot 16 must still join the one in slot 1.
    std::vector<int> types = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 133, 134, 135, 2, 135};
    ResumeDocument* doc = DocumentWithSlots(types);
    EXPECT_EQ(NormalizeSectionOrder(doc), 1);
    std::vector<int> expected = {1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 133, 134, 135, 135};
    EXPECT_EQ(SlotTypes(doc), expected);
    EXPECT_EQ(SlotTexts(doc).size(), types.size());
    FreeBareDocument(doc);
}

TEST(ChangeResumeType, HidesAddsAndOrders)
{
    ResumeDocument* doc = DocumentWithSlots({1, 2, 4, 3, 8, 9, 6, 7});
    snprintf(doc->section[6]->text, 1000, "my capabilities");
    snprintf(doc->section[7]->text, 1000, "my accomplishments");

    ChangeResumeType(doc, RESUME_FUNCTIONAL);
    // A hidden section stays in the document with 128 added to its type: 6 becomes 134 and 7
    // becomes 135, both behind the visible ones. Types 5, 10 and 11 were absent and are added.
    EXPECT_EQ(SlotTypes(doc), (std::vector<int>{1, 2, 5, 10, 11, 4, 3, 8, 9, 135, 134}));
    EXPECT_EQ(doc->header->resumeType, RESUME_FUNCTIONAL);
    EXPECT_EQ(doc->modified, 1);
    EXPECT_STREQ(doc->section[9]->text, "my accomplishments");
    EXPECT_STREQ(doc->section[10]->text, "my capabilities");
    // Marks the added section of type 5 so it can be followed while hidden as 133 and after its
    // return.
    snprintf(doc->section[2]->text, 1000, "my functions");

    ChangeResumeType(doc, RESUME_TARGETED);
    EXPECT_EQ(SlotTypes(doc), (std::vector<int>{1, 2, 7, 6, 4, 3, 8, 9, 133, 138, 139}));
    EXPECT_STREQ(doc->section[2]->text, "my accomplishments");
    EXPECT_STREQ(doc->section[3]->text, "my capabilities");
    EXPECT_STREQ(doc->section[8]->text, "my functions");

    // Back to functional unhides the functions sections instead of adding more.
    ChangeResumeType(doc, RESUME_FUNCTIONAL);
    EXPECT_EQ(SlotTypes(doc), (std::vector<int>{1, 2, 5, 10, 11, 4, 3, 8, 9, 135, 134}));
    EXPECT_STREQ(doc->section[2]->text, "my functions");
    FreeBareDocument(doc);
}

TEST(ChangeResumeType, SameTypeMarksModifiedAndResorts)
{
    ResumeDocument* doc = DocumentWithSlots({1, 3, 2, 4});
    doc->undoAvailable = 1;
    ChangeResumeType(doc, RESUME_CHRONOLOGICAL);
    EXPECT_EQ(SlotTypes(doc), (std::vector<int>{1, 2, 4, 3}));
    EXPECT_EQ(doc->modified, 1);
    EXPECT_EQ(doc->undoAvailable, 1) << "a change of type leaves the undo alone";
    FreeBareDocument(doc);
}

TEST(ChangeResumeType, NoFreeSlotLeavesAWantedTypeMissing)
{
    std::vector<int> full(SECTION_SLOTS, SECTION_FREEFORM);
    full[0] = 1;
    full[1] = 2;
    ResumeDocument* doc = DocumentWithSlots(full);
    ChangeResumeType(doc, RESUME_CHRONOLOGICAL);
    std::vector<int> types = SlotTypes(doc);
    EXPECT_EQ(types.size(), (size_t)SECTION_SLOTS);
    EXPECT_EQ(types[0], 1);
    EXPECT_EQ(types[1], 2);
    // A free-form section directly after type 2 shows that nothing was inserted ahead of it.
    EXPECT_EQ(types[2], SECTION_FREEFORM);
    FreeBareDocument(doc);
}

// The slot order is a permutation: every block is still held exactly once.
TEST(OrderSectionsForType, KeepsEveryBlockOnce)
{
    ResumeDocument* doc = DocumentWithSlots({1, 8, 0, 4, 2, 0, 3});
    // Ordering moves the block pointers between slots, so the addresses are saved to compare
    // afterwards.
    ResumeSection* before[SECTION_SLOTS];
    for (int s = 0; s < SECTION_SLOTS; s++)
        before[s] = doc->section[s];
    OrderSectionsForType(doc, RESUME_CHRONOLOGICAL);
    EXPECT_EQ(doc->section[0]->type, 1);
    EXPECT_EQ(doc->section[1]->type, 2);
    EXPECT_EQ(doc->section[2]->type, 4);
    EXPECT_EQ(doc->section[3]->type, 3);
    EXPECT_EQ(doc->section[4]->type, 8);
    std::vector<ResumeSection*> a(before, before + SECTION_SLOTS), b(doc->section, doc->section + SECTION_SLOTS);
    // Sorting by address takes the order out of the comparison, leaving a lost or doubled block as
    // the only difference.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
    // Locking a handle yields its block's address, so this holds only if sectionHandle was
    // reordered in step with section.
    for (int s = 0; s < SECTION_SLOTS; s++)
        EXPECT_EQ(GlobalLock(doc->sectionHandle[s]), doc->section[s]);
    // Balances the locks taken by the loop above before the document is freed.
    for (int s = 0; s < SECTION_SLOTS; s++)
        GlobalUnlock(doc->sectionHandle[s]);
    OrderSectionsForType(doc, 7);  // not a resume type: nothing changes
    EXPECT_EQ(doc->section[0]->type, 1);
    FreeBareDocument(doc);
}
