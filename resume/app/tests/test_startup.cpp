// Start-up pieces of the resume program and the shared framework routines.
#include <gtest/gtest.h>
#include <string>
#include "app_state.h"
#include "document_table.h"
#include "spelling.h"

TEST(StartupPieces, ExportFilterIsADoubleNulList)
{
    // BuildExportFilter takes no arguments and leaves its result in g_ExportFilter, so the list
    // has to be built before p is taken from it.
    BuildExportFilter();
    const char* p = g_ExportFilter;
    const char* expected[] = {"RTF Files(*.rtf)", "*.rtf", "Plain ASCII Files(*.txt)", "*.txt"};
    // Each pass moves p past one string and its terminating zero. After the fourth string,
    // "*.txt", p must rest on the extra zero that ends the list. The strings come in pairs, the
    // description first and its pattern second.
    for (const char* e : expected) {
        EXPECT_STREQ(p, e);
        p += strlen(p) + 1;
    }
    EXPECT_EQ(*p, 0);
}

TEST(StartupPieces, LibrariesLoadQuietly)
{
    HMODULE kernel = LoadLibraryQuiet("kernel32");  // ".dll" appended
    ASSERT_NE(kernel, (HMODULE)0);
    EXPECT_EQ(kernel, GetModuleHandleA("kernel32.dll"));
    // CallLibraryProc gives back a DWORD, so the expected handle is cut to 32 bits in the same way
    // before the two are compared.
    EXPECT_EQ(CallLibraryProc(kernel, "GetModuleHandleA", 0), (DWORD)(UINT_PTR)GetModuleHandleA(NULL));
    // A name that the library does not export must give 0, whatever argument is passed along.
    EXPECT_EQ(CallLibraryProc(kernel, "NoSuchFunction", 7), 0u);
    FreeLibrary(kernel);
    // Failure is a null handle both for a bare name, which gets ".dll" appended, and for a name
    // that already has its extension.
    EXPECT_EQ(LoadLibraryQuiet("no_such_library_here"), (HMODULE)0);
    EXPECT_EQ(LoadLibraryQuiet("no_such.dll"), (HMODULE)0);
    Disable3dControls(0, GetModuleHandleA(NULL));  // nothing loaded: nothing happens
}

TEST(StartupPieces, ProgramFolderAndHelpFiles)
{
    g_Instance = GetModuleHandleA(NULL);
    char folder[256];
    GetProgramDirectory(g_Instance, folder);
    size_t length = strlen(folder);
    // The length has to be known to be above zero before folder[length - 1] is read. More than 3
    // also means more than a bare drive root such as "C:\".
    ASSERT_GT(length, 3u);
    EXPECT_EQ(folder[length - 1], '\\');
    SetProgramFolder(g_Instance);
    // GetProgramDirectory leaves a backslash at the end and g_ProgramFolder has none, so one is
    // added here to make the two comparable.
    EXPECT_EQ(std::string(g_ProgramFolder) + "\\", std::string(folder));

    // The file names are built around the given "pf": "e" in front for the expert file and "h" for
    // the help file. A second argument of 1 puts "95" before the extension, so "epf.hlp" becomes
    // "epf95.hlp".
    BuildHelpFileSet("pf", 0);
    EXPECT_EQ(std::string(g_ExpertFilePath), std::string(folder) + "epf.hlp");
    EXPECT_EQ(std::string(g_HelpFilePath), std::string(folder) + "hpf.hlp");
    BuildHelpFileSet("pf", 1);
    EXPECT_EQ(std::string(g_ExpertFilePath), std::string(folder) + "epf95.hlp");
    EXPECT_EQ(std::string(g_HelpFilePath), std::string(folder) + "hpf95.hlp");
    EXPECT_EQ(DecideWindowsNT(), 1) << "the project's prefix reports Windows NT";
}

// Run by cd_help_scan.sh, which gives the prefix CD-ROM drives P: (no help
// files), Q: and R: (both with brvideo\cpf.hlp) for the duration.
TEST(CdHelpScanLive, FirstCdWithTheProbeFileWins)
{
    // NoCdKeepsTheProgramFolderFiles tests the same variable the other way round, so a given run
    // carries out one of the two and skips the other.
    if (!getenv("BRIVANT_CD_TEST"))
        GTEST_SKIP() << "needs the CD-ROM drives of cd_help_scan.sh";
    g_Instance = GetModuleHandleA(NULL);
    // The program folder's names go in first. CdHelpScan then replaces them if a CD has the probe
    // file, and otherwise they stay in force.
    BuildHelpFileSet("pf", 0);
    CdHelpScan("pf", 0);
    // Drives count from A as 1, so 'Q' (81) minus 64 gives 17. P: comes earlier but has no help
    // files, and R: has them but comes later.
    EXPECT_EQ(g_CdDriveNumber, 'Q' - 64);
    EXPECT_STREQ(g_ExpertFilePath, "Q:\\brvideo\\cpf.hlp");
    EXPECT_STREQ(g_HelpFilePath, "Q:\\brvideo\\dpf.hlp");
    EXPECT_STREQ(g_CdHelpFolder, "Q:\\brvideo");
    // SelectHelpDrive changes the current directory of the whole process, so the old one is kept
    // here and put back below for the tests that follow.
    char before[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, before);
    SelectHelpDrive();
    char now[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, now);
    EXPECT_STRCASEEQ(now, "Q:\\brvideo");
    SetCurrentDirectoryA(before);

    // The Windows 95 names are looked for on the same drives: none has them.
    BuildHelpFileSet("pf", 1);
    CdHelpScan("pf", 1);
    // The second scan must also wipe what the first one found: the drive number returns to 0 and
    // the CD folder to an empty string.
    EXPECT_EQ(g_CdDriveNumber, 0);
    EXPECT_STREQ(g_CdHelpFolder, "");
    EXPECT_NE(std::string(g_HelpFilePath).find("hpf95.hlp"), std::string::npos);
}

TEST(CdHelpScan, NoCdKeepsTheProgramFolderFiles)
{
    if (getenv("BRIVANT_CD_TEST"))
        GTEST_SKIP();
    g_Instance = GetModuleHandleA(NULL);
    BuildHelpFileSet("pf", 0);
    // The path is copied into a string because the scan may write to the global, and the
    // comparison needs the value from before it.
    std::string help = g_HelpFilePath;
    CdHelpScan("pf", 0);
    EXPECT_EQ(g_CdDriveNumber, 0);
    EXPECT_EQ(help, g_HelpFilePath);
    char before[MAX_PATH], after[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, before);
    // With drive number 0 there is no CD folder to go to, so the current directory must stay as it
    // was.
    SelectHelpDrive();
    GetCurrentDirectoryA(MAX_PATH, after);
    EXPECT_STREQ(before, after);
}

TEST(StartupPieces, ResourcesComeUpAndGoDownOnce)
{
    g_Instance = GetModuleHandleA(NULL);
    SetProgramFolder(g_Instance);
    ASSERT_TRUE(InitApplicationResources());
    EXPECT_STREQ(g_CaptionBuffer, "The Brivant Resume");
    EXPECT_EQ(g_HelpContextId, 5);
    EXPECT_NE(g_ClipboardFormat, 0u);
    // Windows gives the same number for the same format name, so registering the name again here
    // returns the one the program already holds.
    EXPECT_EQ(g_ClipboardFormat, RegisterClipboardFormatA("VERURUDIREDED"));
    EXPECT_NE(g_PasteCursor, (HCURSOR)0);
    EXPECT_NE(g_EditBufferBlock, (void*)0);
    EXPECT_NE(g_CustomDictionaryText, (char*)0);
    EXPECT_EQ(g_DocumentTable.slot[3].view, (HWND)0);
    EXPECT_EQ(GetMenuItemCount(LoadMenuA(g_Instance, "resumemenu")), 8);
    EXPECT_NE(LoadAcceleratorsA(g_Instance, "acc"), (HACCEL)0);
    EXPECT_NE(LoadIconA(g_Instance, MAKEINTRESOURCEA(2)), (HICON)0);
    EXPECT_NE(LoadIconA(g_Instance, "resume2"), (HICON)0);

    // The flag is cleared first so that the shutdown below really runs, and once more at the end
    // so that this test does not leave the program marked as shut down.
    g_ShutdownDone = 0;
    ShutdownApplication();
    EXPECT_EQ(g_CustomDictionaryText, (char*)0);
    EXPECT_EQ(g_EditBufferBlock, (void*)0);
    EXPECT_EQ(g_PasteCursor, (HCURSOR)0);
    ShutdownApplication();  // a second call does nothing
    g_ShutdownDone = 0;
}

// The caption buttons and the system menu are drawn with Marlett's symbols;
// without the font they read as letters and digits.
static int CALLBACK NoteFontFound(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found)
{
    *(int*)found = 1;
    // Returning 0 ends the enumeration, since one match is enough.
    return 0;
}

TEST(StartupPieces, ThePlatformsCaptionFontsAreInstalled)
{
    HDC screen = GetDC(NULL);
    for (const char* face : {"Marlett", "Tahoma"}) {
        LOGFONTA font = {};
        // DEFAULT_CHARSET together with a face name asks for that face in whatever character sets
        // it has. The callback is not called at all when the face is not installed, and found then
        // stays 0.
        font.lfCharSet = DEFAULT_CHARSET;
        CopyText(font.lfFaceName, face, sizeof font.lfFaceName);
        int found = 0;
        EnumFontFamiliesExA(screen, &font, NoteFontFound, (LPARAM)&found, 0);
        EXPECT_TRUE(found) << face;
    }
    ReleaseDC(NULL, screen);
}
