// The real Contabs32 saves over a contact file this process has imported:
// the import does not hold the file, and the next import shows the new text.
#include <gtest/gtest.h>
#include "process_helpers.h"
#include "letter_fixture.h"
#include "contact_import.h"
#include "letter_ids.h"

namespace {

// The contact program's form field and command (resources/contacts/contact_ids.h,
// whose command names the letter program's ids share).
const int ContactNameField = 8000;
const int ContactSaveCommand = 104;

std::string Caption(HWND window)
{
    char text[512] = "";
    SendMessageA(window, WM_GETTEXT, sizeof text, (LPARAM)text);
    return text;
}

// The name Contact_Data shows first.
std::string FirstNameShown(LetterDocument* doc)
{
    std::string name;
    DialogAnswer look;
    look.button = IDCANCEL;
    look.act = [&](HWND dialog) { name = DialogItemText(dialog, IDC_IMPORT_NAME); };
    AnswerDialogs({look});
    RunContactDataDialog(doc);
    StopAnsweringDialogs();
    return name;
}

}  // namespace

TEST(ContactImportAcrossPrograms, TheContactProgramSavesOverTheImportedFile)
{
    EnsureLetterTestProgram();
    ASSERT_EQ(FindWindowA("JobcontactClass", NULL), (HWND)0) << "another contact program is running";
    std::string path = MakeScratchFolder("import-across") + "\\shared.brd";
    ASSERT_TRUE(CopyFileA((std::string(g_ProgramFolder) + "\\contact_import\\three.brd").c_str(), path.c_str(), FALSE));
    ASSERT_EQ(1, LoadChosenContactFile(path.c_str()));
    LetterDocument* doc = OpenNewLetter(0, LETTER_KIND_APPLICATION);
    ASSERT_TRUE(doc);

    ProgramRun run = StartProgram(DistFolder() + "\\Contabs32.exe", path, DistFolder());
    ASSERT_TRUE(run.started);
    HWND main = WaitForWindowOfProcess(run, "JobcontactClass", 30000);
    ASSERT_NE(main, (HWND)0);
    EXPECT_TRUE(WaitUntil([&] { return Caption(main) == "Huntlog Manager - [shared.brd] - ( 1 of  3)"; }))
        << Caption(main);
    HWND form = 0;
    ASSERT_TRUE(WaitUntil([&] { return (form = FindWindowExA(main, NULL, "#32770", NULL)) != NULL; }));
    WaitForInputIdle(run.info.hProcess, 10000);
    SendMessageA(GetDlgItem(form, ContactNameField), WM_SETTEXT, 0, (LPARAM) "Marguerite Ostrander-Bell");
    std::string before = ReadWholeFile(path);
    PostMessageA(main, WM_COMMAND, ContactSaveCommand, 0);
    EXPECT_TRUE(WaitUntil([&] { return ReadWholeFile(path) != before; })) << "the save went through";
    EXPECT_EQ(0u, CloseProgram(run, "JobcontactClass"));

    EXPECT_EQ("Marguerite Ostrander", FirstNameShown(doc)) << "read once, at the import";
    ASSERT_EQ(1, LoadChosenContactFile(path.c_str()));
    EXPECT_EQ("Marguerite Ostrander-Bell", FirstNameShown(doc));
    FreeJobContactFile(&g_ContactImport);
    CloseTestLetters();
}
