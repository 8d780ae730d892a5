// The frame and its documents: closing them all with a cancel on the last,
// the caption naming a maximised document, and new documents opening beside
// a maximised one.
#include "frame_fixture.h"

namespace {

// Documents are closed before each test as well as after it, so a test starts from an empty frame
// even when an earlier one stopped half way at a failed ASSERT. CloseEveryDocument needs the
// frame, so StartFrame comes first.
class FrameDocuments : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartFrame();
        CloseEveryDocument();
    }
    void TearDown() override { CloseEveryDocument(); }
};

// A frame command as a menu click gives it: posted, then the message loop
// runs until its questions are answered.
void RunCommand(int command)
{
    // The questions come up inside PumpMessages, so the DialogScript that answers them must exist
    // before RunCommand is called.
    PostMessageA(g_FrameWindow, WM_COMMAND, command, 0);
    PumpMessages();
}

TEST_F(FrameDocuments, CancelOnTheLastOfThreeLeavesItActive)
{
    // Exit and Close All must behave alike here. Because the cancel stops Exit too, the same frame
    // serves the second round, which first closes the document left by the first.
    for (int command : {CMD_EXIT, CMD_CLOSE_ALL}) {
        CloseEveryDocument();
        ResumeDocument* docs[3];
        for (ResumeDocument*& doc : docs) {
            doc = OpenNewResume(RESUME_CHRONOLOGICAL);
            ASSERT_TRUE(doc);
            // The modified mark is what makes each document ask before closing; without it the
            // three answers below would go unused.
            doc->modified = 1;
        }
        PumpMessages();
        {
            // The two No answers let two documents go unsaved and Cancel keeps the third, so three
            // questions are shown and one document stays in the table.
            DialogScript script({Answer(IDNO), Answer(IDNO), Answer(IDCANCEL)});
            RunCommand(command);
            EXPECT_EQ(3, script.Shown()) << command;
        }
        ASSERT_EQ(1, g_DocumentTable.count) << command;
        ResumeDocument* left = ActiveResumeDocument();
        ASSERT_TRUE(left) << command;
        EXPECT_TRUE(left->view && IsWindow(left->view)) << command;
        EXPECT_EQ(left->view, (HWND)SendMessageA(g_MdiClient, WM_MDIGETACTIVE, 0, 0)) << command;
        for (int item : {CMD_SAVE, CMD_CLOSE, CMD_PRINT, CMD_CLOSE_ALL})
            EXPECT_FALSE(IsGreyed(item)) << command << " " << item;
    }
}

TEST_F(FrameDocuments, ClosingAnotherDocumentKeepsTheActiveOne)
{
    ResumeDocument* first = OpenNewResume(RESUME_CHRONOLOGICAL);
    ResumeDocument* second = OpenNewResume(RESUME_TARGETED);
    ASSERT_TRUE(first && second);
    // Tiling takes the views out of the maximised state, so this covers closing a document while
    // both stand side by side.
    SendMessageA(g_MdiClient, WM_MDITILE, 0, 0);
    PumpMessages();
    ASSERT_EQ(second, ActiveResumeDocument());
    // The close goes straight to the inactive view, not through the frame's Close command, which
    // would concern the active document. `first` is not used after this.
    EXPECT_EQ(1, SendMessageA(first->view, WM_CLOSE, 0, 0));
    PumpMessages();
    EXPECT_EQ(second, ActiveResumeDocument());
    EXPECT_FALSE(IsGreyed(CMD_SAVE));
}

TEST_F(FrameDocuments, CaptionNamesTheMaximisedDocument)
{
    ResumeDocument* first = OpenNewResume(RESUME_CHRONOLOGICAL);
    ASSERT_TRUE(first);
    PumpMessages();
    ASSERT_TRUE(IsZoomed(first->view)) << "the first document opens maximised";
    EXPECT_EQ("Profolio - [Resume1.brr]", WindowText(g_FrameWindow));

    ResumeDocument* second = OpenNewResume(RESUME_TARGETED);
    ASSERT_TRUE(second);
    PumpMessages();
    EXPECT_EQ("Profolio - [Resume2.brr]", WindowText(g_FrameWindow));

    SendMessageA(g_MdiClient, WM_MDIACTIVATE, (WPARAM)first->view, 0);
    PumpMessages();
    EXPECT_EQ("Profolio - [Resume1.brr]", WindowText(g_FrameWindow));

    // Windows puts a child's title in the frame caption only while that child is maximised, so
    // restoring it must bring back the bare program name.
    SendMessageA(g_MdiClient, WM_MDIRESTORE, (WPARAM)first->view, 0);
    PumpMessages();
    EXPECT_EQ("Profolio", WindowText(g_FrameWindow));
    SendMessageA(g_MdiClient, WM_MDIMAXIMIZE, (WPARAM)first->view, 0);
    PumpMessages();
    EXPECT_EQ("Profolio - [Resume1.brr]", WindowText(g_FrameWindow));

    CloseEveryDocument();
    EXPECT_EQ("Profolio", WindowText(g_FrameWindow));
}

TEST_F(FrameDocuments, NewDocumentOpensMaximisedWhileTheActiveOneIs)
{
    ResumeDocument* first = OpenNewResume(RESUME_CHRONOLOGICAL);
    ASSERT_TRUE(first);
    PumpMessages();
    ASSERT_TRUE(IsZoomed(first->view));
    ResumeDocument* second = OpenNewResume(RESUME_FUNCTIONAL);
    ASSERT_TRUE(second);
    PumpMessages();
    EXPECT_TRUE(IsZoomed(second->view));
    EXPECT_EQ(second->view, (HWND)SendMessageA(g_MdiClient, WM_MDIGETACTIVE, 0, 0));
    // Back on the first, it is shown as it was: maximised.
    SendMessageA(g_MdiClient, WM_MDIACTIVATE, (WPARAM)first->view, 0);
    // Activation goes through the message loop before the state is read, so that any late resizing
    // is included.
    PumpMessages();
    EXPECT_TRUE(IsZoomed(first->view));

    // With the active document restored, a new one opens restored too.
    SendMessageA(g_MdiClient, WM_MDIRESTORE, (WPARAM)first->view, 0);
    PumpMessages();
    ResumeDocument* third = OpenNewResume(RESUME_TARGETED);
    ASSERT_TRUE(third);
    PumpMessages();
    // Both views are checked: the new document must neither open maximised nor maximise the one it
    // opened beside.
    EXPECT_FALSE(IsZoomed(third->view));
    EXPECT_FALSE(IsZoomed(first->view));
}

}  // namespace
