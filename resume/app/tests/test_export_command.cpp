// File > Export: the dialog, the library the chosen filter names, the slot's
// path put back, the folder remembered, no file replaced unasked, and the
// message when a library writes nothing.
#include "frame_fixture.h"
#include "resume_file.h"
#include <dlgs.h>
#include <fstream>
#include <sstream>

namespace {

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Picks filter `filter` (1 RTF, 2 text), types `name` and clicks OK; the
// dialog's caption goes to *caption.
DialogScript::Handler ExportAs(int filter, const std::string& name, std::string* caption = 0)
{
    return [filter, name, caption](HWND dialog) {
        if (caption)
            *caption = WindowText(dialog);
        // As a user picks it: the list's own keys tell the dialog.
        HWND types = GetDlgItem(dialog, cmb1);
        SendMessageA(types, WM_KEYDOWN, VK_HOME, 0);
        for (int i = 1; i < filter; i++)
            SendMessageA(types, WM_KEYDOWN, VK_DOWN, 0);
        SetDlgItemTextA(dialog, cmb13, name.c_str());
        PostClick(dialog, IDOK);
    };
}

class ExportCommand : public ::testing::Test {
protected:
    std::string folder;
    ResumeDocument* doc = 0;
    void SetUp() override
    {
        StartFrame();
        BuildExportFilter();  // as the program's start-up does
        CloseEveryDocument();
        folder = TestFolder() + "\\exportcommand";
        CreateDirectoryA(folder.c_str(), NULL);
        for (const char* name : {"cv.rtf", "plain.txt", "plain.rtf", "second.rtf", "cv.Unt"})
            DeleteFileA((folder + "\\" + name).c_str());
        doc = OpenNewResume(RESUME_CHRONOLOGICAL);
        ASSERT_TRUE(doc);
    }
    void TearDown() override { CloseEveryDocument(); }
    int Export(std::vector<DialogScript::Handler> handlers, int* shown = 0)
    {
        DialogScript script(std::move(handlers));
        SendMessageA(g_FrameWindow, WM_COMMAND, CMD_EXPORT, 0);
        if (shown)
            *shown = script.Shown();
        return 1;
    }
};

}  // namespace

TEST_F(ExportCommand, TheChosenFilterNamesTheLibraryAndTheSlotKeepsItsPath)
{
    std::string path = doc->path, caption;
    int shown = 0;
    Export({ExportAs(1, folder + "\\cv", &caption)}, &shown);
    EXPECT_EQ(1, shown) << "no message";
    EXPECT_EQ("Export Profolio file As:", caption);
    EXPECT_EQ(0u, Bytes(folder + "\\cv.rtf").find("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_EQ(path, std::string(doc->path));
    EXPECT_EQ(folder + "\\", std::string(g_RememberedFolder));
    EXPECT_EQ(ZOOM_FULL_PAGE, doc->header->zoomMode);

    // The next dialog starts in the folder of the last export.
    Export({ExportAs(1, "second")}, &shown);
    EXPECT_EQ(1, shown);
    EXPECT_EQ(0u, Bytes(folder + "\\second.rtf").find("{\\rtf1"));

    // The text filter: Plainout32, whatever extension the dialog gave.
    Export({ExportAs(2, folder + "\\plain")}, &shown);
    EXPECT_EQ(1, shown);
    std::string text = Bytes(folder + "\\plain.txt");
    EXPECT_EQ(0u, text.find("Name\nAddress\n"));
    EXPECT_EQ('\f', text.back());
    EXPECT_EQ(path, std::string(doc->path));
}

TEST_F(ExportCommand, AnExistingFileOfTheWrittenNameIsNeverReplacedUnasked)
{
    std::ofstream(folder + "\\cv.rtf", std::ios::binary) << "an older export";
    // "cv.Unt" typed: the library would write cv.rtf, which exists.
    std::string question;
    int shown = 0;
    Export({ExportAs(1, folder + "\\cv.Unt"), Answer(IDNO, &question)}, &shown);
    EXPECT_EQ(3, shown) << "the dialog comes back after No, and is cancelled";
    EXPECT_EQ(folder + "\\cv.rtf already exists.\nDo you want to replace it?", question);
    EXPECT_EQ("an older export", Bytes(folder + "\\cv.rtf"));

    // Yes: it is replaced.
    Export({ExportAs(1, folder + "\\cv.Unt"), Answer(IDYES)}, &shown);
    EXPECT_EQ(2, shown);
    EXPECT_EQ(0u, Bytes(folder + "\\cv.rtf").find("{\\rtf1"));
}

TEST_F(ExportCommand, ALibraryThatWritesNothingIsReported)
{
    // A folder stands where the file would go.
    CreateDirectoryA((folder + "\\taken.rtf").c_str(), NULL);
    std::string message;
    int shown = 0;
    Export({ExportAs(1, folder + "\\taken.Unt"), Answer(IDOK, &message)}, &shown);
    EXPECT_EQ(2, shown);
    EXPECT_EQ("Error Saving File", message);
    EXPECT_TRUE(GetFileAttributesA((folder + "\\taken.rtf").c_str()) & FILE_ATTRIBUTE_DIRECTORY);
}

// The library leaves its own layout's regions in the header; the view's
// page is laid out again, so clicks at 50% find what they found before.
TEST_F(ExportCommand, TheViewsRegionsAreThoseOfItsOwnLayoutAfterAnExport)
{
    doc->header->zoomMode = ZOOM_50;
    SetPageSizeForZoom(doc, ZOOM_50);
    RenderResume(doc, RENDER_DRAW);
    std::vector<i16> before(doc->header->regionY, doc->header->regionY + g_KeptRowCount);
    Export({ExportAs(1, folder + "\\cv")});
    EXPECT_EQ(ZOOM_50, doc->header->zoomMode);
    EXPECT_EQ(before, std::vector<i16>(doc->header->regionY, doc->header->regionY + g_KeptRowCount));
}

TEST_F(ExportCommand, ACancelledDialogChangesNothing)
{
    CopyText(g_RememberedFolder, "userdata", sizeof g_RememberedFolder);
    std::string path = doc->path, title = doc->title;
    int shown = 0;
    Export({}, &shown);
    EXPECT_EQ(1, shown);
    EXPECT_EQ(path, std::string(doc->path));
    EXPECT_EQ(title, std::string(doc->title));
    EXPECT_EQ(std::string("userdata"), std::string(g_RememberedFolder));
}

// The library names the title after the file it wrote; the document keeps
// its own, which Save puts on the view.
TEST_F(ExportCommand, TheDocumentKeepsItsTitle)
{
    std::string title = doc->title;
    Export({ExportAs(1, folder + "\\cv")});
    EXPECT_EQ(0u, Bytes(folder + "\\cv.rtf").find("{\\rtf1"));
    EXPECT_EQ(title, std::string(doc->title));
}
