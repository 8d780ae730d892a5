// The save questions of Exit and Close All on an untitled resume: the name
// chosen in Save As, and the question before the writer's forced name
// replaces an existing resume.
#include "frame_fixture.h"
#include "test_support.h"
#include <dlgs.h>
#include <fstream>
#include <sstream>

namespace {


// Types `name` into a file dialog and clicks OK.
DialogScript::Handler ChooseFile(const std::string& name)
{
    return [name](HWND dialog) {
        SetDlgItemTextA(dialog, cmb13, name.c_str());
        PostClick(dialog, IDOK);
    };
}

class SaveRoutes : public ::testing::Test {
protected:
    std::string folder, precious;
    void SetUp() override
    {
        StartFrame();
        CloseEveryDocument();
        folder = TestFolder() + "\\saveroutes";
        CreateDirectoryA(folder.c_str(), NULL);
        precious = folder + "\\Precious.brr";
        std::ofstream(precious, std::ios::binary) << "an older resume";
    }
    void TearDown() override { CloseEveryDocument(); }
};

TEST_F(SaveRoutes, ExitAsksBeforeTheForcedNameReplacesAFile)
{
    ResumeDocument* doc = OpenNewResume(RESUME_CHRONOLOGICAL);
    ASSERT_TRUE(doc);
    doc->modified = 1;
    std::string save, replace;
    {
        // Yes to saving, "Precious.txt" typed, No to replacing, then
        // Cancel in the Save As dialog that comes back.
        DialogScript script({Answer(IDYES, &save), ChooseFile(folder + "\\Precious.txt"), Answer(IDNO, &replace)});
        SendMessageA(g_FrameWindow, WM_COMMAND, CMD_EXIT, 0);
        EXPECT_EQ(4, script.Shown());
    }
    EXPECT_EQ("Resume1.brr has changed. Save before closing?", save);
    EXPECT_EQ(precious + " already exists.\nDo you want to replace it?", replace);
    EXPECT_EQ("an older resume", ReadWholeFile(precious));
    EXPECT_TRUE(IsWindow(g_FrameWindow));
    EXPECT_TRUE(IsWindow(doc->view));
    EXPECT_EQ(1, g_DocumentTable.count);
    EXPECT_EQ(1, doc->modified);

    // Close All, and Yes to replacing: the resume is written over it.
    {
        DialogScript script({Answer(IDYES), ChooseFile(folder + "\\Precious.txt"), Answer(IDYES, &replace)});
        SendMessageA(g_FrameWindow, WM_COMMAND, CMD_CLOSE_ALL, 0);
        EXPECT_EQ(3, script.Shown());
    }
    EXPECT_EQ(precious + " already exists.\nDo you want to replace it?", replace);
    EXPECT_EQ((size_t)(3780 + 4 * 1612), ReadWholeFile(precious).size());
    EXPECT_EQ(0, g_DocumentTable.count);
}

}  // namespace
