// File > Export of a letter through the real dialog: the library the chosen
// filter names, called with the letter and the chosen file; the letter's
// path and title put back; the folder shared with Open; cancel; and the
// message when a library writes nothing.
#include "letter_frame_fixture.h"
#include "file_helpers.h"

namespace {

struct ExportCall {
    int library;  // 0 Richout32, 1 Plainout32
    void* slot;
    i16 kind;
    std::string path;
};
std::vector<ExportCall> Calls;
int LibraryResult = 1;

// Stands in for a library and does to the slot what the libraries do: the
// extension forced, the title named after the file, and the regions of its
// own layout, at full page, left in the header.
template <int Library> int __stdcall RecordExport(void* slot)
{
    LetterDocument* doc = (LetterDocument*)slot;
    Calls.push_back({Library, slot, doc->header->kind, doc->path});
    ForcePathExtension(doc->path, sizeof doc->path, Library == 0 ? "rtf" : "txt");
    CopyText(doc->title, PathFilePart(doc->path), sizeof doc->title);
    for (i16& y : doc->header->regionY)
        y = (i16)(y * 2);
    return LibraryResult;
}

// Picks filter `filter` (1 RTF, 2 text) as a user does, with the list's own
// keys, and types `name`.
std::function<void(HWND)> ChooseFilterAndName(int filter, const std::string& name)
{
    return [filter, name](HWND dialog) {
        HWND types = GetDlgItem(dialog, cmb1);
        SendMessageA(types, WM_KEYDOWN, VK_HOME, 0);
        for (int i = 1; i < filter; i++)
            SendMessageA(types, WM_KEYDOWN, VK_DOWN, 0);
        SetDlgItemTextA(dialog, cmb13, name.c_str());
    };
}

DialogAnswer ExportAs(int filter, const std::string& name)
{
    DialogAnswer answer{IDOK};
    answer.act = ChooseFilterAndName(filter, name);
    return answer;
}

std::string ViewCaption(LetterDocument* doc)
{
    char caption[600] = "";
    GetWindowTextA(doc->view, caption, sizeof caption);
    return caption;
}

class LetterExport : public LetterFrame {
protected:
    std::string folder;
    char keptFolder[sizeof g_LetterFolder];
    ExportEntry keptEntries[2];
    LetterDocument* doc = 0;
    void SetUp() override
    {
        LetterFrame::SetUp();
        BuildExportFilter();  // as the program's start-up does
        folder = ScratchFolder("letter-export");
        memcpy(keptFolder, g_LetterFolder, sizeof keptFolder);
        memcpy(keptEntries, g_LetterExportEntries, sizeof keptEntries);
        g_LetterExportEntries[0] = RecordExport<0>;
        g_LetterExportEntries[1] = RecordExport<1>;
        Calls.clear();
        LibraryResult = 1;
        doc = OpenNewLetterInFrame(LETTER_KIND_APPLICATION);
        ASSERT_TRUE(doc);
    }
    void TearDown() override
    {
        memcpy(g_LetterExportEntries, keptEntries, sizeof keptEntries);
        memcpy(g_LetterFolder, keptFolder, sizeof keptFolder);
        LetterFrame::TearDown();
    }
    void Export(const std::vector<DialogAnswer>& answers)
    {
        AnswerDialogs(answers);
        Command(CMD_EXPORT);
        StopAnsweringDialogs();
    }
};

TEST_F(LetterExport, TheChosenFilterNamesTheLibraryThatGetsTheLetterAndTheFile)
{
    CopyText(g_LetterFolder, (folder + "\\").c_str(), sizeof g_LetterFolder);
    std::string path = doc->path, title = doc->title;
    struct { int filter; int library; } rows[] = {{1, 0}, {2, 1}};
    for (auto row : rows) {
        Calls.clear();
        Export({ExportAs(row.filter, folder + "\\note")});
        ASSERT_EQ(1u, g_DialogDriver.seen.size()) << "no message after a written file";
        const DialogSeen& dialog = g_DialogDriver.seen[0];
        EXPECT_EQ("Export Quillon Letter file As:", dialog.caption);
        EXPECT_EQ("*.rtf", dialog.fileName);
        EXPECT_EQ("RTF Files(*.rtf)", dialog.fileType);
        EXPECT_EQ(folder, dialog.folder);
        EXPECT_EQ(g_FrameWindow, dialog.owner);
        ASSERT_EQ(1u, Calls.size()) << "filter " << row.filter;
        EXPECT_EQ(row.library, Calls[0].library);
        EXPECT_EQ((void*)doc, Calls[0].slot);
        EXPECT_EQ(2, Calls[0].kind) << "a letter";
        EXPECT_EQ(0u, Calls[0].path.find(folder + "\\note")) << Calls[0].path;
        EXPECT_EQ(path, std::string(doc->path));
        EXPECT_EQ(title, std::string(doc->title));
    }
}

// The remembered folder is one for Open, Save As and Export: the Export
// dialog starts where Open last was, and Open and Export start where the
// last export went.
TEST_F(LetterExport, TheFolderIsSharedWithTheOpenDialog)
{
    std::string opened = ScratchFolder("letter-export-opened");
    CopyText(g_LetterFolder, (opened + "\\").c_str(), sizeof g_LetterFolder);
    Export({ExportAs(1, folder + "\\note")});
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ(opened, g_DialogDriver.seen[0].folder);
    EXPECT_EQ(folder + "\\", std::string(g_LetterFolder));

    AnswerDialogs({{IDCANCEL}});
    Command(CMD_OPEN);
    StopAnsweringDialogs();
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ(folder, g_DialogDriver.seen[0].folder);

    // A bare name goes to the folder the dialog started in.
    Calls.clear();
    Export({ExportAs(1, "second")});
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ(folder, g_DialogDriver.seen[0].folder);
    ASSERT_EQ(1u, Calls.size());
    EXPECT_EQ(0u, Calls[0].path.find(folder + "\\second")) << Calls[0].path;
}

// The library names the title after the exported file; put back, an
// untitled letter stays untitled, so Save asks for a name instead of
// writing the untitled name to the current folder.
TEST_F(LetterExport, AnUntitledLetterStaysUntitledAndSaveAsksForAName)
{
    std::string path = doc->path, title = doc->title, caption = ViewCaption(doc);
    DeleteFileA(path.c_str());
    Export({ExportAs(1, folder + "\\note")});
    EXPECT_EQ(path, std::string(doc->path));
    EXPECT_EQ(title, std::string(doc->title));
    EXPECT_EQ(caption, ViewCaption(doc));

    doc->modified = 1;
    AnswerDialogs({{IDCANCEL}});
    Command(CMD_SAVE);
    StopAnsweringDialogs();
    ASSERT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_EQ("Save Quillon Letter file As:", g_DialogDriver.seen[0].caption);
    EXPECT_FALSE(PathExists(path)) << "nothing written unasked";
    EXPECT_EQ(1, doc->modified);
}

// A named letter's Save after an export writes the letter's own file and
// keeps its own caption.
TEST_F(LetterExport, SaveAfterAnExportWritesTheLettersOwnFile)
{
    std::string own = folder + "\\own.brl";
    CopyText(doc->path, own.c_str(), sizeof doc->path);
    CopyText(doc->title, "own.brl", sizeof doc->title);
    Export({ExportAs(1, folder + "\\note")});
    ASSERT_EQ(1u, Calls.size());

    doc->modified = 1;
    AnswerDialogs({});
    Command(CMD_SAVE);
    StopAnsweringDialogs();
    EXPECT_EQ(0u, g_DialogDriver.seen.size()) << "no dialog for a named letter";
    EXPECT_EQ(0, doc->modified);
    EXPECT_EQ("own.brl", ViewCaption(doc));
    EXPECT_EQ(std::vector<std::string>{"own.brl"}, FilesIn(folder));
}

TEST_F(LetterExport, ACancelledDialogChangesNothing)
{
    CopyText(g_LetterFolder, "userdata", sizeof g_LetterFolder);
    std::string path = doc->path, title = doc->title;
    Export({{IDCANCEL}});
    EXPECT_EQ(1u, g_DialogDriver.seen.size());
    EXPECT_TRUE(Calls.empty());
    EXPECT_EQ(path, std::string(doc->path));
    EXPECT_EQ(title, std::string(doc->title));
    EXPECT_EQ("userdata", std::string(g_LetterFolder));
}

TEST_F(LetterExport, ALibraryThatWritesNothingIsReported)
{
    std::string path = doc->path, title = doc->title;
    LibraryResult = 0;
    Export({ExportAs(2, folder + "\\note")});
    ASSERT_EQ(2u, g_DialogDriver.seen.size());
    EXPECT_EQ("Error Saving File", g_DialogDriver.seen[1].text);
    EXPECT_EQ(g_FrameWindow, g_DialogDriver.seen[1].owner);
    EXPECT_EQ(path, std::string(doc->path));
    EXPECT_EQ(title, std::string(doc->title));
}

// The real libraries, on a target where a folder stands: nothing is written,
// and the user is told.
TEST_F(LetterExport, ATargetThatCannotBeWrittenIsReportedAndChangesNothing)
{
    memcpy(g_LetterExportEntries, keptEntries, sizeof keptEntries);
    struct { int filter; const char* taken; } rows[] = {{1, "taken.rtf"}, {2, "taken.txt"}};
    for (auto row : rows) {
        std::string taken = folder + "\\" + row.taken;
        CreateDirectoryA(taken.c_str(), NULL);
        // Typed with another extension, so that the dialog does not open the folder.
        Export({ExportAs(row.filter, folder + "\\taken.Unt")});
        ASSERT_EQ(2u, g_DialogDriver.seen.size()) << row.taken;
        EXPECT_EQ("Error Saving File", g_DialogDriver.seen[1].text);
        EXPECT_TRUE(GetFileAttributesA(taken.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
        EXPECT_TRUE(FilesIn(folder).empty()) << "no partial or temporary file";
    }
}

// The real libraries write the letter itself; the letter keeps its name.
TEST_F(LetterExport, TheRealLibrariesWriteTheLetter)
{
    memcpy(g_LetterExportEntries, keptEntries, sizeof keptEntries);
    std::string title = doc->title;
    struct { int filter; const char* file; const char* start; } rows[] = {
        {1, "note.rtf", "{\\rtf1"}, {2, "note.txt", ""}};
    for (auto row : rows) {
        Export({ExportAs(row.filter, folder + "\\note")});
        EXPECT_EQ(1u, g_DialogDriver.seen.size()) << "no message after a written file";
        std::string written = ReadWholeFile(folder + "\\" + row.file);
        EXPECT_EQ(0u, written.find(row.start)) << row.file;
        EXPECT_NE(std::string::npos, written.find("Dear ________ :")) << row.file;
        EXPECT_EQ(title, doc->title);
    }
}

// The library lays the letter out on its own and leaves that layout's
// regions in the header; the view's own are laid out again.
TEST_F(LetterExport, TheViewsRegionsAreItsOwnAfterAnExport)
{
    Command(CMD_ZOOM_50);
    std::vector<i16> before(std::begin(doc->header->regionY), std::end(doc->header->regionY));
    Export({ExportAs(1, folder + "\\note")});
    ASSERT_EQ(1u, Calls.size());
    EXPECT_EQ(ZOOM_50, doc->header->zoomMode);
    EXPECT_EQ(before, std::vector<i16>(std::begin(doc->header->regionY), std::end(doc->header->regionY)));
}

}  // namespace
