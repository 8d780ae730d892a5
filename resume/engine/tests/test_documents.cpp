// New documents, untitled names, the save question and freeing a slot.
#include "engine_fixture.h"
#include <vector>

// Creates documents in chosen slots of the global document table, each with a real MDI child
// window on the hidden test frame, and checks their contents, names, save question and closing.
// Two helpers frame most of the window tests: one wipes a slot, names it, creates the document and
// raises the table's count, the other closes it through its view. The table outlives each test, so
// tests put the view handles and the count back to empty, and later checks such as the first free
// slot being 0 depend on that.
static ResumeDocument* NewDocumentInSlot(int slot, i16 type, const char* name)
{
    EnsureTestFrame();
    ResumeDocument* doc = ResumeDocumentAt(slot);
    // Wiping frees nothing, so the slot's previous document must be closed first. The names go in
    // afterwards or they would be wiped too.
    memset(doc, 0, sizeof *doc);
    CopyText(doc->path, name, sizeof doc->path);
    CopyText(doc->title, name, sizeof doc->title);
    if (!NewResumeDocument(type, doc))
        return 0;
    g_DocumentTable.count++;
    return doc;
}

// Closes by the same WM_CLOSE route a user takes, then checks that both the window and the slot's
// handle are gone.
static void CloseDocument(ResumeDocument* doc)
{
    // A modified document would bring up the save question, and with no hook installed the test
    // would wait on that box.
    doc->modified = 0;
    // Closing zeroes doc->view, so the old handle is kept for the IsWindow check.
    HWND view = doc->view;
    SendMessageA(view, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(view));
    EXPECT_EQ(doc->view, (HWND)0);
}

TEST(NewResumeDocument, DefaultSectionsOfEachType)
{
    // The lists hold section types in slot order: 1, 2, 4, 3 is name, job target, work history,
    // education.
    struct Case {
        i16 type;
        std::vector<int> slots;
        i16 creationWord;
    } cases[] = {
        {RESUME_CHRONOLOGICAL, {1, 2, 4, 3}, 4},
        {RESUME_FUNCTIONAL, {1, 2, 5, 10, 11, 4, 3}, 4},
        {RESUME_TARGETED, {1, 2, 6, 7, 4, 3}, 6},
        {RESUME_WIZARD, {1, 2}, 0},  // the wizard was cancelled
    };
    for (const Case& c : cases) {
        ResumeDocument* doc = NewDocumentInSlot(0, c.type, "Resume1.brr");
        ASSERT_TRUE(doc) << c.type;
        EXPECT_EQ(SlotTypes(doc), c.slots) << "type " << c.type;
        ResumeHeader* h = doc->header;
        EXPECT_EQ(h->creationWord, c.creationWord);
        // A cancelled wizard still yields a document: a targeted one with just the first two
        // sections.
        EXPECT_EQ(h->resumeType, c.type == RESUME_WIZARD ? RESUME_TARGETED : c.type);
        EXPECT_EQ(h->kind, 1);
        EXPECT_EQ(h->selectedRegion, -1);
        EXPECT_EQ(h->pageCount, 1);
        for (int s = 0; s < (int)c.slots.size(); s++) {
            EXPECT_EQ(doc->section[s]->markToUse, 1);
            EXPECT_EQ(doc->section[s]->creationWordA, 150);
            EXPECT_EQ(doc->section[s]->creationWordB, 1);
        }
        // SlotTypes stops at the first free slot, so a stray section after a gap shows up only
        // here.
        for (int s = (int)c.slots.size(); s < SECTION_SLOTS; s++)
            EXPECT_EQ(doc->section[s]->type, 0);
        EXPECT_TRUE(IsWindow(doc->view));
        CloseDocument(doc);
        g_DocumentTable.count = 0;
    }
}

TEST(NewResumeDocument, HeaderDefaults)
{
    ResumeDocument* doc = NewDocumentInSlot(0, RESUME_CHRONOLOGICAL, "Resume1.brr");
    ASSERT_TRUE(doc);
    // Margins and indent are in hundredths of an inch: 125 is 1.25 inch, or 120 pixels at 96 dpi.
    ResumeHeader* h = doc->header;
    EXPECT_EQ(h->leftMargin, 125);
    EXPECT_EQ(h->rightMargin, 125);
    EXPECT_EQ(h->topMargin, 100);
    EXPECT_EQ(h->bottomMargin, 100);
    EXPECT_EQ(h->indent, 175);
    EXPECT_EQ(h->scrollX, 1);
    EXPECT_EQ(h->scrollY, 1);
    EXPECT_EQ(h->zoomMode, ZOOM_FULL_PAGE);
    EXPECT_EQ(h->bullets, 0);
    EXPECT_EQ(h->flags, 0);
    const i16 sizes[] = {12, 12, 10, 10, 10, 10, 10};
    for (int i = 0; i < FONT_ELEMENTS; i++) {
        EXPECT_STREQ(h->fonts[i].faceName, "Times New Roman");
        EXPECT_EQ(h->fonts[i].pointSize, sizes[i]);
        EXPECT_EQ(h->fonts[i].bold, i <= 1 ? 1 : 0);
        EXPECT_EQ(h->fonts[i].fontType, 0);
    }
    const i16 attributes[] = {0, 1, 1, 0, 1};
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(h->sectionAttribute[i], attributes[i]);
    EXPECT_STREQ(h->heading[0], "");
    EXPECT_STREQ(h->heading[1], "");
    EXPECT_STREQ(h->heading[2], "JOB TARGET");
    EXPECT_STREQ(h->heading[4], "WORK HISTORY");
    EXPECT_STREQ(h->heading[11], "FUNCTIONS");
    EXPECT_STREQ(h->heading[13], "FREEFORM");
    EXPECT_STREQ(h->heading[14], "");
    EXPECT_EQ(doc->pageWidth, 816);
    EXPECT_EQ(doc->pageHeight, 1056);
    EXPECT_EQ(doc->modified, 0);
    CloseDocument(doc);
    g_DocumentTable.count = 0;
}

// Number of allocations that still succeed. With 1, the first call passes and lowers it to 0, and
// the second and later calls fail.
static int g_FailAfter;
static HGLOBAL WINAPI FailingAllocation(UINT flags, SIZE_T size)
{
    if (g_FailAfter-- <= 0)
        return 0;
    return GlobalAlloc(flags, size);
}

// A failure after the view window exists must not leave a window painting an
// empty slot: the window is destroyed and every block taken is freed.
TEST(NewResumeDocument, FailureAfterTheWindowLeavesNothingBehind)
{
    EnsureTestFrame();
    // These refuse the 1st, 2nd, 78th and 151st block, so creation must ask for at least 151
    // blocks for the last case to fail.
    for (int failAfter : {0, 1, 77, 150}) {
        g_FailAfter = failAfter;
        g_AllocateBlock = FailingAllocation;
        ResumeDocument* doc = ResumeDocumentAt(1);
        memset(doc, 0, sizeof *doc);
        CopyText(doc->title, "Resume2.brr", sizeof doc->title);
        // A leaked view would be one more child of the MDI client; comparing two counts allows for
        // children that were already there.
        int childrenBefore = 0;
        for (HWND c = GetWindow(g_MdiClient, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            childrenBefore++;
        EXPECT_EQ(NewResumeDocument(RESUME_CHRONOLOGICAL, doc), 0);
        // Restored before any further check. The line above uses EXPECT, which carries on after a
        // failure, so this is reached either way.
        g_AllocateBlock = GlobalAlloc;
        int childrenAfter = 0;
        for (HWND c = GetWindow(g_MdiClient, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            childrenAfter++;
        EXPECT_EQ(childrenAfter, childrenBefore) << failAfter;
        EXPECT_EQ(doc->view, (HWND)0);
        EXPECT_EQ(doc->header, (ResumeHeader*)0);
        EXPECT_EQ(doc->headerHandle, (HGLOBAL)0);
        for (int s = 0; s < SECTION_SLOTS; s++) {
            EXPECT_EQ(doc->section[s], (ResumeSection*)0);
            EXPECT_EQ(doc->sectionHandle[s], (HGLOBAL)0);
        }
        EXPECT_EQ(FindFreeDocumentSlot(), 0);
    }
}

// The lowest unused number wins and case is ignored: with 1 and 3 taken the answer is 2, with only
// 5 taken it is 1.
TEST(UntitledNames, NextNameSkipsTheUsedNumbers)
{
    struct Case {
        std::vector<const char*> titles;
        const char* expected;
    } cases[] = {
        {{}, "Resume1.brr"},
        {{"resume1.brr", "RESUME3.BRR"}, "Resume2.brr"},
        {{"resume5.brr"}, "Resume1.brr"},
        {{"Resume1.brr", "Resume2.brr", "Resume3.brr", "Resume4.brr"}, "Resume5.brr"},
        {{"Resume2.brr", "cover.brr", "resum1.brr"}, "Resume1.brr"},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < DOCUMENT_SLOTS; i++)
            g_DocumentTable.slot[i].view = 0;
        for (size_t i = 0; i < c.titles.size(); i++) {
            // A nonzero view marks the slot as used. These handles belong to no real window, so
            // they are cleared again before the test ends.
            g_DocumentTable.slot[i].view = (HWND)(UINT_PTR)(100 + i);
            CopyText(g_DocumentTable.slot[i].title, c.titles[i], 512);
        }
        char out[512];
        NextUntitledName(out);
        EXPECT_STREQ(out, c.expected);
    }
    for (int i = 0; i < DOCUMENT_SLOTS; i++)
        g_DocumentTable.slot[i].view = 0;
}

// Untitled means exactly "Resume" followed by a digit from 1 to 9. The case counts here, and
// whatever follows the digit is ignored.
TEST(UntitledNames, NamedOrUntitled)
{
    struct Case {
        const char* name;
        i16 named;
    } cases[] = {
        {"Resume1.brr", 0}, {"Resume9", 0}, {"Resume7 copy.brr", 0}, {"Resume0.brr", 1},
        {"resume1.brr", 1}, {"Resume", 1},  {"", 1},                 {"C:\\userdata\\Resume1.brr", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNamedDocument(c.name), c.named) << c.name;

    // Only seven characters are read, whatever the length of the path.
    std::string longPath(511, 'x');
    EXPECT_EQ(IsNamedDocument(longPath.c_str()), 1);
    for (int i = 0; i < DOCUMENT_SLOTS; i++)
        g_DocumentTable.slot[i].view = 0;
    g_DocumentTable.slot[2].view = (HWND)1;
    // The title fills its 512 bytes, terminator included, and must not count as a used number.
    memset(g_DocumentTable.slot[2].title, 'R', 511);
    g_DocumentTable.slot[2].title[511] = 0;
    char out[512];
    NextUntitledName(out);
    EXPECT_STREQ(out, "Resume1.brr");
    g_DocumentTable.slot[2].view = 0;
}

TEST(SaveQuestion, AnswersDecideWhetherTheWindowCloses)
{
    ResumeDocument* doc = NewDocumentInSlot(0, RESUME_CHRONOLOGICAL, "Resume1.brr");
    ASSERT_TRUE(doc);

    // Armed although no box is expected: a wrong one would be answered and counted instead of
    // blocking the test.
    AnswerMessageBoxes(IDYES);
    doc->modified = 0;
    EXPECT_EQ(QuerySaveDocument(doc), 1);
    EXPECT_EQ(g_MessageBoxAnswer.shown, 0) << "an unmodified document asks nothing";

    doc->modified = 1;
    // Arming again also resets the shown count, so the 1 below stands for this question alone.
    AnswerMessageBoxes(IDNO);
    EXPECT_EQ(QuerySaveDocument(doc), 1);
    EXPECT_EQ(g_MessageBoxAnswer.shown, 1);
    EXPECT_EQ(g_MessageBoxAnswer.text, "Resume1.brr has changed. Save before closing?");

    AnswerMessageBoxes(IDCANCEL);
    EXPECT_EQ(QuerySaveDocument(doc), 0);

    // Closing through the view: Cancel keeps the window, No closes it.
    HWND view = doc->view;
    AnswerMessageBoxes(IDCANCEL);
    SendMessageA(view, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(view));
    EXPECT_EQ(doc->view, view);
    AnswerMessageBoxes(IDNO);
    SendMessageA(view, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(view));
    EXPECT_EQ(doc->view, (HWND)0);
    // The hook covers the whole thread and would go on answering boxes in later tests.
    StopAnsweringMessageBoxes();
    g_DocumentTable.count = 0;
}

TEST(DocumentTable, SlotsAndWindows)
{
    EnsureTestFrame();
    ResumeDocument* a = NewDocumentInSlot(0, RESUME_CHRONOLOGICAL, "Resume1.brr");
    ResumeDocument* b = NewDocumentInSlot(1, RESUME_TARGETED, "Resume2.brr");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(FindFreeDocumentSlot(), 2);
    EXPECT_EQ(DocumentIndexFromWindow(b->view), 1);
    // Free slots hold a null view, so a plain comparison would match one of them; null must give
    // -1.
    EXPECT_EQ(DocumentIndexFromWindow(NULL), -1);
    EXPECT_EQ(DocumentIndexFromWindow(g_FrameWindow), -1);
    a->modified = 0;
    b->modified = 0;
    g_DocumentTable.active = 1;
    EXPECT_EQ(CloseAllDocuments(), 1);
    EXPECT_EQ(FindFreeDocumentSlot(), 0);
    // Nothing here resets the count by hand: closing the two documents must bring it down from 2.
    EXPECT_EQ(g_DocumentTable.count, 0);
}

// Each zoom scales the 816 by 1056 page of 8.5 by 11 inches at 96 dpi: 75% gives 816 x 3 / 4 =
// 612.
TEST(DocumentTable, PageSizeByZoom)
{
    ResumeDocument* doc = MakeBareDocument();
    ASSERT_TRUE(doc);
    struct Case {
        i16 zoom, width, height;
    } cases[] = {{ZOOM_FULL_PAGE, 816, 1056}, {ZOOM_75, 612, 792}, {ZOOM_50, 408, 528}, {ZOOM_25, 204, 264}};
    for (const Case& c : cases) {
        SetPageSizeForZoom(doc, c.zoom);
        EXPECT_EQ(doc->pageWidth, c.width);
        EXPECT_EQ(doc->pageHeight, c.height);
    }
    // There is no view window whose closing would free the records, so they are freed directly.
    FreeBareDocument(doc);
}
