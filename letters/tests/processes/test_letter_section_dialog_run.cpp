// The real Lettrix32.exe edits a letter through its section dialogs: Tab and
// Enter in the view open the dialog of the selected region, Use takes the
// chosen library paragraph, OK stores it and Save writes it to the file;
// Escape drops what was typed.
#include <gtest/gtest.h>
#include "process_helpers.h"
#include "../letter_fixture.h"
#include "letter_ids.h"

namespace {

// A window's text, asked of its own process (controls of another process
// answer only then).
std::string TextOf(HWND window)
{
    char text[2100] = "";
    SendMessageA(window, WM_GETTEXT, sizeof text, (LPARAM)text);
    return text;
}

// A new application letter saved by this process's own copy of the code.
std::string WriteLetter(const std::string& folder)
{
    EnsureLetterTestProgram();
    LetterDocument* doc = OpenNewLetter(0, LETTER_KIND_APPLICATION);
    if (!doc)
        return "";
    std::string path = folder + "\\edited.brl";
    CopyText(doc->path, path.c_str(), sizeof doc->path);
    int saved = SaveLetterFile(doc);
    CloseTestLetters();
    return saved ? path : "";
}

int FirstSlotOf(const std::string& file, i16 type)
{
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++) {
        size_t at = LETTER_HEADER_SIZE + (size_t)s * LETTER_SECTION_SIZE;
        if (at + LETTER_SECTION_SIZE > file.size())
            return -1;
        if (*(const i16*)(file.data() + at) == type)
            return s;
    }
    return -1;
}

std::string SectionText(const std::string& file, int slot)
{
    return std::string(file.data() + LETTER_HEADER_SIZE + (size_t)slot * LETTER_SECTION_SIZE +
                       offsetof(LetterSection, text));
}

TEST(LetterSectionDialogRun, TabAndEnterOpenTheSectionsDialogAndUseThenOkReachesTheFile)
{
    std::string folder = MakeScratchFolder("section-dialog-run");
    std::string letter = WriteLetter(folder);
    ASSERT_FALSE(letter.empty());
    char entry[kLibraryLineSize] = "";
    PickLibraryParagraph(entry, kLibraryOpening, LETTER_KIND_APPLICATION, 2, 0);
    std::string paragraph = entry;
    ASSERT_FALSE(paragraph.empty());

    std::string dist = DistFolder();
    ProgramRun run = StartProgram(dist + "\\Lettrix32.exe", letter, dist);
    ASSERT_TRUE(run.started);
    DWORD process = run.info.dwProcessId;
    HWND view = NULL;
    ASSERT_TRUE(WaitUntil([&] {
        HWND frame = FindWindowOfProcess(process, "BRFRAME");
        HWND client = frame ? FindWindowExA(frame, NULL, "MDIClient", NULL) : NULL;
        view = client ? FindWindowExA(client, NULL, "BRCHILD", NULL) : NULL;
        return view != NULL;
    }));
    HWND frame = FindWindowOfProcess(process, "BRFRAME");
    WaitForInputIdle(run.info.hProcess, 10000);
    UpdateWindow(view);  // laid out: the regions exist

    // Tab through the regions until the opening paragraph's dialog comes up;
    // Escape closes each other dialog.
    HWND dialog = NULL;
    std::vector<std::string> seen;
    for (int step = 0; step < 12 && !dialog; step++) {
        PostMessageA(view, WM_KEYDOWN, VK_TAB, 0);
        PostMessageA(view, WM_KEYDOWN, VK_RETURN, 0);
        HWND shown = NULL;
        ASSERT_TRUE(WaitUntil([&] { return (shown = VisibleDialogOf(process)) != NULL; }, 5000)) << step;
        seen.push_back(TextOf(shown));
        if (seen.back() == "Opening Paragraph") {
            dialog = shown;
            break;
        }
        PostMessageA(shown, WM_COMMAND, IDCANCEL, 0);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(shown); }, 5000)) << seen.back();
    }
    ASSERT_TRUE(dialog) << "dialogs seen: " << seen.size();

    HWND list = GetDlgItem(dialog, IDC_LSEC_LIST);
    HWND edit = GetDlgItem(dialog, IDC_LSEC_PARAGRAPH);
    SendMessageA(list, LB_SETCURSEL, 1, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_LSEC_USE, BN_CLICKED), (LPARAM)GetDlgItem(dialog, IDC_LSEC_USE));
    EXPECT_EQ(paragraph, TextOf(edit));
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_LSEC_OK, BN_CLICKED), 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, 5000));
    SendMessageA(frame, WM_COMMAND, CMD_SAVE, 0);
    std::string file = ReadWholeFile(letter);
    int slot = FirstSlotOf(file, LETTER_OPENING);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(paragraph, SectionText(file, slot));

    // Typed into the opening again, then Escape in the edit: nothing changes.
    PostMessageA(view, WM_KEYDOWN, VK_RETURN, 0);
    ASSERT_TRUE(WaitUntil([&] { return (dialog = VisibleDialogOf(process)) != NULL; }, 5000));
    EXPECT_EQ("Opening Paragraph", TextOf(dialog));
    edit = GetDlgItem(dialog, IDC_LSEC_PARAGRAPH);
    SendMessageA(edit, WM_SETTEXT, 0, (LPARAM) "typed and dropped");
    PostMessageA(edit, WM_KEYDOWN, VK_ESCAPE, MAKELPARAM(1, MapVirtualKeyA(VK_ESCAPE, 0)));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, 5000)) << "Escape in the edit cancels";
    SendMessageA(frame, WM_COMMAND, CMD_SAVE, 0);
    EXPECT_EQ(paragraph, SectionText(ReadWholeFile(letter), slot));

    PostMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(run, 10000), 0u);
}

}  // namespace
