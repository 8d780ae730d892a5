// The entry points: the libraries' export tables, the extension and title
// rules, what the slot holds afterwards, page separators and input that must
// neither crash nor hang. Letters: letters/test_export_letters.cpp.
#include "export_fixture.h"
#include <algorithm>

namespace {

// The names and ordinals a loaded library exports, and whether it holds resources.
struct ExportTable {
    std::vector<std::string> names;
    std::vector<int> ordinals;
    int hasResources;
};

// A module handle is the address the image is mapped at, and the offsets in its headers count from
// there, so each table is found by adding its offset to base. This works only for a library that
// is already loaded.
ExportTable ReadExportTable(HMODULE module)
{
    ExportTable table = {{}, {}, 0};
    const char* base = (const char*)module;
    const IMAGE_NT_HEADERS* nt = (const IMAGE_NT_HEADERS*)(base + ((const IMAGE_DOS_HEADER*)base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY* dirs = nt->OptionalHeader.DataDirectory;
    table.hasResources = dirs[IMAGE_DIRECTORY_ENTRY_RESOURCE].Size != 0;
    const IMAGE_EXPORT_DIRECTORY* exports =
        (const IMAGE_EXPORT_DIRECTORY*)(base + dirs[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
    const DWORD* names = (const DWORD*)(base + exports->AddressOfNames);
    const WORD* ordinals = (const WORD*)(base + exports->AddressOfNameOrdinals);
    for (DWORD i = 0; i < exports->NumberOfNames; i++) {
        table.names.push_back(base + names[i]);
        // Entry i of the name table pairs with entry i of the ordinal table, which holds an index
        // into the functions, not the ordinal itself. With a Base of 1, index 0 is ordinal 1.
        table.ordinals.push_back((int)(exports->Base + ordinals[i]));
    }
    // A function exported by ordinal alone has no entry among the names and would go unnoticed.
    // The made-up name makes the comparison of the names fail in that case.
    if (exports->NumberOfFunctions != exports->NumberOfNames)
        table.names.push_back("(an export without a name)");
    return table;
}

}  // namespace

TEST(ExportLibraries, EachExportsOneEntryByNameAndOrdinalOneAndHoldsNoResources)
{
    // The last member is the address this program itself was linked to; the lookups by name and by
    // ordinal must both lead to it.
    struct { const char* library; const char* entry; void* imported; } rows[] = {
        {"Richout32.dll", "BRIVANTEXPORT1", (void*)BRIVANTEXPORT1},
        {"Plainout32.dll", "BRIVANTEXPORT2", (void*)BRIVANTEXPORT2},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.library);
        // This call only finds a library that is already in the process and never loads one, so a
        // null result means the program does not import it.
        HMODULE module = GetModuleHandleA(row.library);
        ASSERT_TRUE(module) << "imported at load time";
        ExportTable table = ReadExportTable(module);
        EXPECT_EQ(std::vector<std::string>{row.entry}, table.names);
        EXPECT_EQ(std::vector<int>{1}, table.ordinals);
        EXPECT_FALSE(table.hasResources);
        // MAKEINTRESOURCEA(1) passes the number 1 in place of a name pointer, which makes
        // GetProcAddress look up by ordinal.
        EXPECT_EQ((FARPROC)row.imported, GetProcAddress(module, MAKEINTRESOURCEA(1)));
        EXPECT_EQ((FARPROC)row.imported, GetProcAddress(module, row.entry));
    }
}

// The extension forced on the file name, and the title that follows it.
TEST_F(ExportTest, TheExtensionIsForcedOnTheFileNameAndTheTitleIsItsLowerCasedName)
{
    PlainName(Doc);
    // The dot in the folder's name checks that an extension is looked for only behind the last
    // backslash: "My.Dir\cv" must become "My.Dir\cv.rtf", not "My.rtf".
    CreateDirectoryA(Path("My.Dir").c_str(), NULL);
    // The path keeps the case of the chosen name while the title is lower-cased: "CV.TXT" is
    // written as "CV.txt" and titled "cv.txt". A leading dot starts a name and no extension, so
    // ".profile" gains ".rtf". Only A to Z are lowered; the byte \xc9 stays as it is in the title.
    struct { ExportKind kind; const char* chosen; const char* written; const char* title; } rows[] = {
        {EXPORT_RTF, "cv.Unt", "cv.rtf", "cv.rtf"},
        {EXPORT_TEXT, "cv.Unt", "cv.txt", "cv.txt"},
        {EXPORT_RTF, "My.Dir\\cv", "My.Dir\\cv.rtf", "cv.rtf"},
        {EXPORT_TEXT, "CV.TXT", "CV.txt", "cv.txt"},
        {EXPORT_RTF, "CV.TXT", "CV.rtf", "cv.rtf"},
        {EXPORT_RTF, "My.Dir\\.profile", "My.Dir\\.profile.rtf", ".profile.rtf"},
        {EXPORT_TEXT, "R\xc9SUM\xc9.doc", "R\xc9SUM\xc9.txt", "r\xc9sum\xc9.txt"},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.chosen);
        std::string written = Path(row.written);
        // Windows file names ignore case, so "cv.txt" from one row would satisfy the check for
        // "CV.txt" in another if it were not deleted first.
        DeleteFileA(written.c_str());
        EXPECT_EQ(1, Export(Doc, row.kind, Path(row.chosen)));
        EXPECT_EQ(written, std::string(Doc->path));
        EXPECT_EQ(std::string(row.title), std::string(Doc->title));
        EXPECT_TRUE(FileThere(written));
    }
    // A bare name, written in the current folder.
    char current[MAX_PATH];
    // The current folder belongs to the whole process, so it is remembered here and set back at
    // the end for the tests that follow.
    GetCurrentDirectoryA(sizeof current, current);
    SetCurrentDirectoryA(Folder.c_str());
    DeleteFileA("BARE.rtf");
    EXPECT_EQ(1, Export(Doc, EXPORT_RTF, "BARE"));
    EXPECT_EQ(std::string("bare.rtf"), std::string(Doc->title));
    EXPECT_TRUE(FileThere(Path("BARE.rtf")));
    SetCurrentDirectoryA(current);
}

TEST_F(ExportTest, APathTheExtensionWouldPushPastTheFieldIsRefused)
{
    PlainName(Doc);
    // The folder, one backslash, the letters and the two characters of ".x" add up to 511.
    // Changing ".x" to ".rtf" or ".txt" would make 513.
    std::string path = Folder + "\\" + std::string(511 - Folder.size() - 1 - 2, 'a') + ".x";
    ASSERT_EQ(511u, path.size());
    EXPECT_EQ(0, Export(Doc, EXPORT_RTF, path));
    // A refused path is left in the slot exactly as it was given, neither cut nor half changed.
    EXPECT_EQ(path, std::string(Doc->path));
    EXPECT_EQ(0, Export(Doc, EXPORT_TEXT, path));
}

// The slot as the host finds it after an export, and the pages' separators.
TEST_F(ExportTest, EveryPageEndsWithItsSeparatorAndTheSlotIsPutBack)
{
    PlainName(Doc);
    AddTextSection(Doc, SECTION_JOB_TARGET, "A senior role.");
    School(Doc);
    AddTextSection(Doc, SECTION_REFERENCES, "On request.");
    // Two sections flagged to start a page give three pages: the first, one from education on and
    // one from the references on.
    Doc->header->newPage[SECTION_EDUCATION] = 1;
    Doc->header->newPage[SECTION_REFERENCES] = 1;
    NormalizeSectionOrder(Doc);
    // The host's last layout said one page, shown at 50% on its first page.
    SetZoom(Doc, ZOOM_50);
    // A wrong count on purpose: an export that trusted it would write a single page.
    Doc->header->pageCount = 1;
    Doc->header->currentPage = 0;
    i16 width = Doc->pageWidth, height = Doc->pageHeight;
    for (ExportKind kind : {EXPORT_RTF, EXPORT_TEXT}) {
        std::string bytes = Exported(kind, kind == EXPORT_RTF ? "three.rtf" : "three.txt");
        // The resume export leaves its own count in the header, while zoom, current page and page
        // size go back to the host's values.
        EXPECT_EQ(3, Doc->header->pageCount) << "the export's own count";
        EXPECT_EQ(ZOOM_50, Doc->header->zoomMode);
        EXPECT_EQ(0, Doc->header->currentPage);
        EXPECT_EQ(width, Doc->pageWidth);
        EXPECT_EQ(height, Doc->pageHeight);
        if (kind == EXPORT_RTF) {
            size_t pages = 0;
            for (size_t at = bytes.find("\\page"); at != std::string::npos; at = bytes.find("\\page", at + 1))
                pages += bytes.compare(at, 9, "\\pard\\par") != 0 ? 1 : 0;
            EXPECT_EQ(3u, pages);
            EXPECT_EQ("\\page}", bytes.substr(bytes.size() - 6));
        } else {
            EXPECT_EQ(3, std::count(bytes.begin(), bytes.end(), '\f'));
            EXPECT_EQ('\f', bytes.back());
            // Lines end in a bare line feed; no carriage return is written.
            EXPECT_EQ(std::string::npos, bytes.find('\r'));
        }
        // Set back to the wrong count so that the text export has to find the three pages itself
        // and cannot take them over from the RTF export.
        Doc->header->pageCount = 1;
    }
}

// A file that cannot be made: 0, nothing left behind, the zoom as it was.
TEST_F(ExportTest, AFileThatCannotBeCreatedGivesNothing)
{
    PlainName(Doc);
    Doc->header->zoomMode = ZOOM_25;
    for (ExportKind kind : {EXPORT_RTF, EXPORT_TEXT}) {
        // The folder does not exist, so no file can be created in it. The chosen extension is .rtf
        // for both kinds, yet the title below ends in .txt for the text export: path and title are
        // settled even when the writing fails.
        EXPECT_EQ(0, Export(Doc, kind, Path("no such folder\\cv.rtf")));
        EXPECT_EQ(ZOOM_25, Doc->header->zoomMode);
        EXPECT_EQ(std::string("cv") + (kind == EXPORT_RTF ? ".rtf" : ".txt"), std::string(Doc->title));
    }
    // A folder in the target's place stays; no temporary file is left.
    CreateDirectoryA(Path("taken.rtf").c_str(), NULL);
    // A folder already bears the target's name, so the export can neither create nor replace a
    // file there and has to return 0.
    EXPECT_EQ(0, Export(Doc, EXPORT_RTF, Path("taken.rtf")));
    EXPECT_TRUE(GetFileAttributesA(Path("taken.rtf").c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(Path("*.tmp").c_str(), &found);
    // The search fails when nothing matches, which is the result wanted. found is filled only if a
    // file turned up, and the message that reads it is built only in that case.
    EXPECT_EQ(INVALID_HANDLE_VALUE, search) << found.cFileName;
    if (search != INVALID_HANDLE_VALUE)
        FindClose(search);
}

// ---- input that must neither crash nor hang ----

TEST_F(ExportTest, BadInputIsWrittenWithinItsBounds)
{
    struct Case {
        const char* name;
        void (*spoil)(ResumeDocument* doc);
    };
    // The lambdas capture nothing, which is what lets them be stored as plain function pointers; a
    // spoiler can work only on the document it is handed.
    static const Case cases[] = {
        {"margins leaving no width", [](ResumeDocument* d) {
             d->header->leftMargin = 500;
             d->header->rightMargin = 500;
             d->header->topMargin = 1200;
             d->header->bottomMargin = -300;
         }},
        {"face names without a NUL", [](ResumeDocument* d) {
             for (FontEntry& f : d->header->fonts)
                 memset(f.faceName, 'W', sizeof f.faceName);
         }},
        {"point size 0", [](ResumeDocument* d) {
             for (FontEntry& f : d->header->fonts)
                 f.pointSize = 0;
         }},
        {"point size 32767", [](ResumeDocument* d) {
             for (FontEntry& f : d->header->fonts)
                 f.pointSize = 32767;
         }},
        {"a word of 999 characters", [](ResumeDocument* d) {
             // The section is added empty and its text is then written straight into the field,
             // using the index AddTextSection returns.
             i16 s = AddTextSection(d, SECTION_FREEFORM, "");
             memset(d->section[s]->text, 'w', 999);
             d->section[s]->text[999] = 0;
         }},
        {"1000 characters of line breaks", [](ResumeDocument* d) {
             i16 s = AddTextSection(d, SECTION_CAPABILITIES, "");
             for (int i = 0; i < 1000; i += 2)
                 memcpy(d->section[s]->text + i, "\r\n", 2);
             // The loop fills bytes 0 to 999 with 500 pairs, and the NUL then replaces the last
             // line feed. What remains is 499 whole breaks and a lone carriage return.
             d->section[s]->text[999] = 0;
         }},
        {"a current page far beyond the last", [](ResumeDocument* d) {
             // Both numbers are impossible for a real layout. The export must neither start at
             // that page nor use the negative count; the checks below want 1 to MAX_RESUME_PAGES.
             d->header->currentPage = 30000;
             d->header->pageCount = -4;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Release();
        // Built anew for each case, so the damage done by one spoiler does not add to that of the
        // next.
        ASSERT_TRUE(MakeSampleDocument(Doc, View));
        BuildSampleResume(Doc);
        c.spoil(Doc);
        // Comes after the spoiler, since some of them add sections.
        NormalizeSectionOrder(Doc);
        for (ExportKind kind : {EXPORT_RTF, EXPORT_TEXT}) {
            std::string bytes = Exported(kind, kind == EXPORT_RTF ? "bad.rtf" : "bad.txt");
            // Fatal because the checks below read the last bytes, which an empty file does not
            // have.
            ASSERT_FALSE(bytes.empty());
            EXPECT_GE(Doc->header->pageCount, 1);
            EXPECT_LE(Doc->header->pageCount, MAX_RESUME_PAGES);
            if (kind == EXPORT_RTF) {
                EXPECT_EQ(0u, bytes.find("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl"));
                EXPECT_EQ("\\page}", bytes.substr(bytes.size() - 6));
            } else {
                EXPECT_EQ('\f', bytes.back());
            }
        }
    }
}

TEST_F(ExportTest, TheWholeOfAWordWiderThanThePageIsWritten)
{
    PlainName(Doc);
    std::string word(999, 'w');
    AddTextSection(Doc, SECTION_FREEFORM, word.c_str());
    Doc->header->fonts[FONT_BODY_TEXT].pointSize = 1;
    std::string text = Exported(EXPORT_TEXT, "word.txt");
    // Collecting only the 'w's joins the word again across line breaks. It works as long as no
    // other text of this resume holds a lower-case w.
    std::string letters;
    for (char c : text)
        if (c == 'w')
            letters += c;
    EXPECT_EQ(word, letters) << "every letter, over as many lines as it takes";
    std::string rtf = Exported(EXPORT_RTF, "word.rtf");
    rtf.erase(0, rtf.find("\\margl"));  // the font table's "New"
    for (size_t at; (at = rtf.find("\\ulw0")) != std::string::npos;)
        rtf.erase(at, 5);
    EXPECT_EQ(999, std::count(rtf.begin(), rtf.end(), 'w'));
}

// More pages than the page-start table holds: the blocks that would start a
// later page are left out, as on the screen.
TEST_F(ExportTest, PagesBeyondTheBoundAreLeftOut)
{
    PlainName(Doc);
    // 120 entries, each taller than a page: one entry a page.
    for (int i = 0; i < 120; i++) {
        // The full stop closes the number, so a search for "Entry 5." cannot hit "Entry 50.".
        std::string text = "Entry " + std::to_string(i + 1) + ".";
        for (int k = 0; k < 60; k++)
            text += "\r\n";
        AddTextSection(Doc, SECTION_CAPABILITIES, text.c_str());
    }
    NormalizeSectionOrder(Doc);
    std::string text = Exported(EXPORT_TEXT, "bound.txt");
    EXPECT_EQ(MAX_RESUME_PAGES, Doc->header->pageCount);
    EXPECT_EQ(MAX_RESUME_PAGES, std::count(text.begin(), text.end(), '\f'));
    // With one entry to a page, the last one that fits follows from the page bound, so 49 and 50
    // here have to move along with MAX_RESUME_PAGES.
    EXPECT_NE(std::string::npos, text.find("Entry 49."));
    EXPECT_EQ(std::string::npos, text.find("Entry 50."));
    std::string rtf = Exported(EXPORT_RTF, "bound.rtf");
    EXPECT_EQ(MAX_RESUME_PAGES, Doc->header->pageCount);
}

// Nothing of the page or the export written before carries into a layout:
// a resume made only of education entries gets its heading every time.
TEST_F(ExportTest, APageDoesNotDependOnThePageWrittenBefore)
{
    // No section other than education is added, so nothing that comes before the entries can reset
    // what a previous layout left behind.
    for (int i = 0; i < 3; i++)
        School(Doc);
    NormalizeSectionOrder(Doc);
    for (ExportKind kind : {EXPORT_RTF, EXPORT_TEXT}) {
        const char* name = kind == EXPORT_RTF ? "again.rtf" : "again.txt";
        std::string first = Exported(kind, name);
        EXPECT_NE(std::string::npos, first.find("EDUCATION"));
        // The same document is exported twice in a row; the second file must repeat the first byte
        // for byte, heading included.
        EXPECT_EQ(first, Exported(kind, name));
    }
}

// The file does not depend on the view's zoom.
TEST_F(ExportTest, TheZoomOfTheViewDoesNotChangeTheFile)
{
    BuildSampleResume(Doc);
    // One of the centred layouts, where a line's place depends on its measured width, so measuring
    // at the view's zoom would shift it.
    Doc->header->layout = 3;
    for (ExportKind kind : {EXPORT_RTF, EXPORT_TEXT}) {
        const char* name = kind == EXPORT_RTF ? "zoom.rtf" : "zoom.txt";
        // The file all others are compared with, exported before the loop changes the zoom.
        std::string full = Exported(kind, name);
        for (i16 zoom : {ZOOM_75, ZOOM_50, ZOOM_25}) {
            SetZoom(Doc, zoom);
            EXPECT_EQ(full, Exported(kind, name)) << zoom;
            EXPECT_EQ(zoom, Doc->header->zoomMode);
        }
        // Back to the full page, so that the text export's reference file is not made at the 25%
        // the loop ended on.
        SetZoom(Doc, ZOOM_FULL_PAGE);
    }
}
