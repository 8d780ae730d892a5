// The real Cvkit32.exe in a program folder of a long path: it starts, reads
// its dictionaries and opens the resume named on its command line.
#include <gtest/gtest.h>
#include "process_helpers.h"

// A folder of exactly `length` characters under the test program folder,
// made of nested folders of at most 100 characters.
static std::string FolderOfLength(const std::string& base, size_t length)
{
    std::string folder = base;
    CreateDirectoryA(folder.c_str(), NULL);
    while (folder.size() < length) {
        size_t rest = length - folder.size() - 1;
        size_t part = rest > 100 ? (rest - 100 < 2 ? 90 : 100) : rest;
        folder += "\\" + std::string(part, 'L');
        CreateDirectoryA(folder.c_str(), NULL);
    }
    return folder;
}

TEST(LongPaths, ProgramFolderOfAnyLengthStartsAndOpensItsCommandLine)
{
    ASSERT_EQ(FindWindowA("RBFRAME", NULL), (HWND)0) << "another resume program is running";
    std::string dist = DistFolder();
    std::string base = MakeScratchFolder("long");
    for (size_t length : {127, 128, 200}) {
        SCOPED_TRACE(length);
        std::string folder = FolderOfLength(base, length);
        ASSERT_EQ(length, folder.size());
        for (const char* file : {"Cvkit32.exe", "SPELL.dic", "spell.tab", "ram.dic", "rcustom.dic"})
            ASSERT_TRUE(CopyFileA((dist + "\\" + file).c_str(), (folder + "\\" + file).c_str(), FALSE)) << file;
        std::string resume = folder + "\\mine.brr";
        ASSERT_TRUE(CopyFileA((dist + "\\fame\\fame1.brr").c_str(), resume.c_str(), FALSE));

        ProgramRun run = StartProgram(folder + "\\Cvkit32.exe", resume, folder);
        ASSERT_TRUE(run.started);
        HWND frame = WaitForWindowOfProcess(run, "RBFRAME", 30000);
        EXPECT_NE(frame, (HWND)0) << "the program ended without a window";
        HWND view = NULL;
        for (int i = 0; i < 200 && frame && !view; i++) {
            view = FindWindowExA(FindWindowExA(frame, NULL, "MDIClient", NULL), NULL, "BRCHILD", NULL);
            if (!view)
                WaitForSingleObject(run.info.hProcess, 50);
        }
        EXPECT_NE(view, (HWND)0) << "the command-line resume did not open";
        char caption[64] = "";
        if (view)
            GetWindowTextA(view, caption, sizeof caption);
        EXPECT_STREQ("mine.brr", caption);
        EXPECT_EQ(CloseProgram(run, "RBFRAME"), 0u);
    }
}
