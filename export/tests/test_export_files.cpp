// The files the two libraries write, byte for byte against files written by
// hand: every resume type new, bullets, the centred layouts, the compact
// address, the Underline Bar, RTF's special characters, Windows-1252 text,
// New Page and a group running over a page break.
#include "export_fixture.h"
#include "resume_file.h"
#include <algorithm>

namespace {

void Bullets(ResumeDocument* doc)
{
    PlainName(doc);
    AddTextSection(doc, SECTION_CAPABILITIES, "Plan releases.");
    AddTextSection(doc, SECTION_CAPABILITIES, "\x95 Lead teams.");
    AddTextSection(doc, SECTION_ACCOMPLISHMENTS, "*Cut costs.");
    doc->header->bullets = 1;
}

void Centred(ResumeDocument* doc, i16 layout)
{
    PlainName(doc);
    AddTextSection(doc, SECTION_JOB_TARGET, "A senior role.");
    School(doc);
    AddTextSection(doc, SECTION_REFERENCES, "On request.");
    doc->header->layout = layout;
}

void Compact(ResumeDocument* doc)
{
    Name(doc, "Ann Lee", "12 Elm Road", "", "555-0142", "555-0199");
    doc->header->flags = HEADER_COMPACT_ADDRESS;
}

void UnderlineBar(ResumeDocument* doc)
{
    PlainName(doc);
    AddTextSection(doc, SECTION_REFERENCES, "On request.");
    doc->header->flags = HEADER_UNDERLINE_BAR;
}

void SpecialCharacters(ResumeDocument* doc)
{
    PlainName(doc);
    AddTextSection(doc, SECTION_JOB_TARGET, "Files in C:\\Docs and {x}.");
}

void Windows1252(ResumeDocument* doc)
{
    Name(doc, "Jos\xe9 M\xfcller", "12 Elm Road", "Fairhaven", "555-0142", "");
    AddTextSection(doc, SECTION_JOB_TARGET, "\x93Quoted\x94 \x96 caf\xe9.");
    CopyText(doc->header->fonts[FONT_BODY_TEXT].faceName, "Caf\xe9 {Sans}", 64);
}

void NewPage(ResumeDocument* doc)
{
    PlainName(doc);
    AddTextSection(doc, SECTION_JOB_TARGET, "A senior role.");
    School(doc);
    doc->header->newPage[SECTION_EDUCATION] = 1;
}

// Thirteen work entries of two lines each: the group runs onto page 2.
void GroupOverPageBreak(ResumeDocument* doc)
{
    PlainName(doc);
    char text[32];
    for (int i = 1; i <= 13; i++) {
        snprintf(text, sizeof text, "Entry %d.", i);
        Work(doc, "", "Acme", "", "", "", text);
    }
    AddTextSection(doc, SECTION_REFERENCES, "On request.");
}

struct FileCase {
    const char* name;
    void (*build)(ResumeDocument* doc);  // 0: a new resume of `type`
    i16 type;
};

const FileCase FileCases[] = {
    {"new-chronological", 0, RESUME_CHRONOLOGICAL},
    {"new-targeted", 0, RESUME_TARGETED},
    {"new-functional", 0, RESUME_FUNCTIONAL},
    {"bullets", Bullets},
    {"layout2", [](ResumeDocument* d) { Centred(d, 2); }},
    {"layout3", [](ResumeDocument* d) { Centred(d, 3); }},
    {"compact", Compact},
    {"underline-bar", UnderlineBar},
    {"special-characters", SpecialCharacters},
    {"windows-1252", Windows1252},
    {"new-page", NewPage},
    {"group-over-page-break", GroupOverPageBreak},
};

std::string Expected(const std::string& file)
{
    return FileBytes(std::string(EXPORT_EXPECTED_DIR) + "\\" + file);
}

}  // namespace

TEST_F(ExportTest, FilesAreWrittenAsExpected)
{
    for (const FileCase& c : FileCases) {
        SCOPED_TRACE(c.name);
        if (c.build) {
            Release();
            ASSERT_TRUE(MakeSampleDocument(Doc, View));
            c.build(Doc);
            NormalizeSectionOrder(Doc);
        } else {
            MakeNew(c.type);
        }
        std::string name = c.name;
        for (ExportKind kind : {EXPORT_RTF, EXPORT_TEXT}) {
            std::string file = name + (kind == EXPORT_RTF ? ".rtf" : ".txt");
            std::string written = Exported(kind, file);
            EXPECT_EQ(Expected(file), written) << file;
        }
    }
}

// The Hall of Fame samples as files (the readers' check, export/tests/readers.sh,
// opens them): one page separator per page of the export's own layout.
TEST_F(ExportTest, TheSamplesAreExportedPageForPage)
{
    for (int n = 1; n <= 10; n++) {
        SCOPED_TRACE(n);
        Release();
        std::string sample = ExeFolder() + "\\fame\\fame" + std::to_string(n) + ".brr";
        CopyText(Doc->path, sample.c_str(), sizeof Doc->path);
        ASSERT_EQ(1, LoadResumeFile(Doc, 0));
        std::string name = "fame" + std::to_string(n);
        std::string rtf = Exported(EXPORT_RTF, name + ".rtf");
        int pages = Doc->header->pageCount;
        ASSERT_GE(pages, 1);
        size_t separators = 0;
        for (size_t at = rtf.find("\\page"); at != std::string::npos; at = rtf.find("\\page", at + 1))
            separators += rtf.compare(at, 9, "\\pard\\par") != 0;
        EXPECT_EQ((size_t)pages, separators);
        std::string text = Exported(EXPORT_TEXT, name + ".txt");
        EXPECT_EQ(pages, std::count(text.begin(), text.end(), '\f'));
        EXPECT_EQ(std::string::npos, text.find('\r'));
    }
}
