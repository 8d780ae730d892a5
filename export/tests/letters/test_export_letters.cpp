// Letters exported through the two libraries as the letter program links
// them: the files byte for byte against files written by hand, the pages the
// export counts for itself, what the slot gets back, and bad letters.
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <string>
#include "letter_fixture.h"
#include "letter_layout.h"
#include "layout_state.h"
#include "export_entry.h"

namespace {

// Binary mode keeps the runtime from turning CR LF into LF, which a byte for byte comparison would
// miss. A file that cannot be opened gives an empty string, not an error.
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Clears the whole field before copying, so no bytes of an earlier, longer text stay behind the
// new one. At most size - 1 characters are copied, which leaves the last byte 0; longer text is
// cut.
void SetText(char* field, size_t size, const char* text)
{
    memset(field, 0, size);
    strncpy(field, text, size - 1);
}
// The field must be a real array: for a pointer, sizeof would give the size of the pointer and the
// text would be cut to a few characters.
#define SET_FIELD(field, text) SetText(field, sizeof field, text)

std::string ExeFolder()
{
    char path[MAX_PATH];
    // NULL asks for the path of the running program. Cutting at the last backslash leaves the
    // folder without a trailing one, so callers add their own.
    GetModuleFileNameA(NULL, path, sizeof path);
    *strrchr(path, '\\') = 0;
    return path;
}

// The search goes on one character after each hit, so overlapping hits count as well: "aa" is
// found twice in "aaa".
int Count(const std::string& bytes, const std::string& what)
{
    int n = 0;
    for (size_t at = bytes.find(what); at != std::string::npos; at = bytes.find(what, at + 1))
        n++;
    return n;
}

// Each page of the RTF ends in \page, so the hits are the pages. \par and \pard do not match, as
// they part from \page after "\pa".
int RtfPages(const std::string& rtf)
{
    return Count(rtf, "\\page");
}

enum ExportKind { EXPORT_RTF = 1, EXPORT_TEXT = 2 };

// Each test gets a fresh block letter from SetUp and reaches it through Doc. A test that needs
// another letter calls NewLetter again or closes the letters and sets Doc itself; Section, Export
// and Exported work on whatever Doc points to at that moment.
class LetterExportTest : public ::testing::Test {
protected:
    static inline std::string Folder;
    // The letter under test. After CloseTestLetters it has to be set again before any helper is
    // used.
    LetterDocument* Doc = 0;

    static void SetUpTestSuite()
    {
        EnsureLetterTestProgram();
        Folder = ExeFolder() + "\\exports";
        // Fails without effect when the folder is there from an earlier run, so the result is not
        // looked at. Old files stay in it, which is why Exported deletes its target first.
        CreateDirectoryA(Folder.c_str(), NULL);
    }
    void SetUp() override
    {
        // A fatal failure here keeps the test's body from running, so another screen resolution
        // shows as one clear message and not as many differing files.
        ASSERT_EQ(96, g_ScreenLogPixelsY) << "the expected files are for a 96 dpi screen";
        NewLetter(LETTER_STYLE_BLOCK);
    }
    void TearDown() override { CloseTestLetters(); }

    // Gives the first section of the type, in slot order, or 0 when there is none. The callers use
    // the result unchecked, so the letter must hold the type they ask for.
    LetterSection* Section(i16 type)
    {
        for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
            if (Doc->section[s]->type == type)
                return Doc->section[s];
        return 0;
    }

    // A new application letter in `style` with one-line texts and a sender.
    void NewLetter(i16 style)
    {
        // Closing first lets a test call this in a loop: each round starts from a new letter and
        // nothing set by the round before remains.
        CloseTestLetters();
        Doc = OpenNewLetter(0, LETTER_KIND_APPLICATION);
        // ASSERT_ macros need a function returning void, so the letter is handed over in Doc and
        // not as a return value.
        ASSERT_NE((LetterDocument*)0, Doc);
        Doc->header->style = style;
        LetterSection* sender = Section(LETTER_SENDER);
        SET_FIELD(sender->text, "Ann Lee");
        SET_FIELD(sender->field1, "12 Elm Road");
        SET_FIELD(sender->field2, "Fairhaven, OR 97403");
        SET_FIELD(sender->field3, "555-0142");
        // The last line of the sender block. The page tests look for it, followed by a line feed,
        // to prove that the block stands on the last page.
        SET_FIELD(sender->field4, "555-0199");
        LetterSection* contact = Section(LETTER_CONTACT);
        SET_FIELD(contact->text, "Mary Ray");
        SET_FIELD(contact->field1, "Hiring Manager");
        SET_FIELD(contact->field2, "Acme Tools");
        SET_FIELD(contact->field3, "4 Mill Street");
        SET_FIELD(contact->field4, "Salem, OR 97301");
        // For a contact, field5 is the salutation; EmptySalutation clears this field.
        SET_FIELD(contact->field5, "Dear Ms. Ray:");
        SET_FIELD(Section(LETTER_OPENING)->text, "I write about the opening.");
        SET_FIELD(Section(LETTER_BODY)->text, "I have built tools for ten years.");
        SET_FIELD(Section(LETTER_CLOSING)->text, "I hope to hear from you.");
        // This phrase must occur in no other field, because ThePagesAreTheExportsOwn expects to
        // find it exactly once in the RTF.
        SET_FIELD(Section(LETTER_CLOSING_PHRASE)->text, "Sincerely,");
    }

    std::string Path(const std::string& name) { return Folder + "\\" + name; }

    int Export(ExportKind kind, const std::string& path)
    {
        // The entries take no path argument: they read the target from the slot, and they may
        // rewrite it there when they force the extension.
        CopyText(Doc->path, path.c_str(), sizeof Doc->path);
        return kind == EXPORT_RTF ? BRIVANTEXPORT1(Doc) : BRIVANTEXPORT2(Doc);
    }

    // Exports the letter to exports\<name> and returns the file's bytes.
    std::string Exported(ExportKind kind, const std::string& name)
    {
        std::string path = Path(name);
        // Without this, a file left by an earlier run could be read back and pass for the new one.
        DeleteFileA(path.c_str());
        EXPECT_EQ(1, Export(kind, path)) << name;
        // Reads the path the slot holds after the export, not the one asked for, so a changed
        // extension is followed.
        return FileBytes(Doc->path);
    }
};

// ---- the letters of the expected files ----

void Letterhead(LetterExportTest*, LetterDocument* doc)
{
    doc->header->style = LETTER_STYLE_LETTERHEAD;
}

// Takes the letter directly and not through Section, since the fixture's members are protected and
// this is a free function. The unused first parameter is there to fit FileCase::build.
void EmptySalutation(LetterExportTest*, LetterDocument* doc)
{
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        if (doc->section[s]->type == LETTER_CONTACT)
            SET_FIELD(doc->section[s]->field5, "");
}

// The closing paragraph starts page 2; the closing phrase and the sender
// block follow it there.
void TwoPages(LetterExportTest*, LetterDocument* doc)
{
    // newPage is indexed by section type, not by slot.
    doc->header->newPage[LETTER_CLOSING] = 1;
}

// Backslash and braces are RTF syntax and have to be escaped, and the bytes above 0x7F are
// Windows-1252 letters, quotes and a dash. A \x escape swallows every hex digit after it:
// "\xfcller" works because 'l' is not one, but a following a to f would become part of the escape.
void SpecialText(LetterExportTest*, LetterDocument* doc)
{
    doc->header->style = LETTER_STYLE_LETTERHEAD;
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++) {
        LetterSection* section = doc->section[s];
        if (section->type == LETTER_BODY)
            SET_FIELD(section->text, "Files in C:\\Docs and {x}.");
        if (section->type == LETTER_SENDER)
            SET_FIELD(section->text, "Jos\xe9 M\xfcller");
        if (section->type == LETTER_CLOSING)
            SET_FIELD(section->text, "\x93Quoted\x94 \x96 caf\xe9.");
    }
    // The face name goes into the font table, itself a group in braces, so its own braces need
    // escaping as much as those in the text.
    CopyText(doc->header->fonts[LETTER_FONT_BODY].faceName, "Caf\xe9 {Sans}", 64);
}

// The name serves as the trace text and as the stem of two expected files, name.rtf and name.txt,
// so a new row needs both.
struct FileCase {
    const char* name;
    void (*build)(LetterExportTest* test, LetterDocument* doc);  // 0: the letter as it is
};

const FileCase FileCases[] = {
    {"letter-block", 0},
    {"letter-letterhead", Letterhead},
    {"letter-empty-salutation", EmptySalutation},
    {"letter-two-pages", TwoPages},
    {"letter-special-text", SpecialText},
};

std::string Expected(const std::string& file)
{
    return FileBytes(std::string(EXPORT_EXPECTED_DIR) + "\\" + file);
}

}  // namespace

TEST_F(LetterExportTest, FilesAreWrittenAsExpected)
{
    for (const FileCase& c : FileCases) {
        SCOPED_TRACE(c.name);
        // A new letter for each row keeps the style, page flag or font name set by one builder out
        // of the next file.
        NewLetter(LETTER_STYLE_BLOCK);
        if (c.build)
            c.build(this, Doc);
        for (ExportKind kind : {EXPORT_RTF, EXPORT_TEXT}) {
            std::string file = std::string(c.name) + (kind == EXPORT_RTF ? ".rtf" : ".txt");
            EXPECT_EQ(Expected(file), Exported(kind, file)) << file;
        }
    }
}

// A sender's name of 300 characters, more than the dialog takes, read from a
// letter file: the centred line is written whole.
TEST_F(LetterExportTest, ALongSenderNameFromAFileIsWrittenWhole)
{
    NewLetter(LETTER_STYLE_LETTERHEAD);
    std::string name;
    // The letters run through the alphabet and end with 'n' (299 % 26 is 13), so a piece that is
    // lost, repeated or moved shows in the comparison, which a row of equal letters would hide.
    for (int i = 0; name.size() < 300; i++)
        name += (char)('a' + i % 26);
    SET_FIELD(Section(LETTER_SENDER)->text, name.c_str());
    std::string stored = Path("long-sender.brl");
    CopyText(Doc->path, stored.c_str(), sizeof Doc->path);
    // Saving and loading again is what brings the long name in from a file. The path must be in
    // the slot before either call, as both take only the document.
    ASSERT_EQ(1, SaveLetterFile(Doc));
    CloseTestLetters();
    Doc = LetterDocumentAt(0);
    // The slot was used by the letter just closed; zeroing it means the loader starts with none of
    // its leftovers. The path is cleared too and so is copied in again below.
    memset(Doc, 0, sizeof *Doc);
    CopyText(Doc->path, stored.c_str(), sizeof Doc->path);
    ASSERT_EQ(1, LoadLetterFile(Doc));
    // The slot was filled by hand and not through OpenNewLetter, so the test counts it in the
    // table itself.
    g_DocumentTable.count++;
    for (ExportKind kind : {EXPORT_RTF, EXPORT_TEXT}) {
        std::string file = std::string("letter-long-sender") + (kind == EXPORT_RTF ? ".rtf" : ".txt");
        EXPECT_EQ(Expected(file), Exported(kind, file)) << file;
    }
}

// The export counts its own pages on page 0, the closing phrase and the
// sender block laid out as on the screen, whatever the host's count says;
// the slot gets its count, page, zoom and page size back.
TEST_F(LetterExportTest, ThePagesAreTheExportsOwn)
{
    // hostCount is a stale count put into the header before the export; pages is what the files
    // must show in spite of it.
    struct Case {
        const char* name;
        i16 newPageOfClosing;
        i16 hostCount;
        int pages;
    } cases[] = {
        {"one page, the host says three", 0, 3, 1},
        {"two pages, the host says one", 1, 1, 2},
        {"two pages, the host says none", 1, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewLetter(LETTER_STYLE_BLOCK);
        Doc->header->newPage[LETTER_CLOSING] = c.newPageOfClosing;
        Doc->header->pageCount = c.hostCount;
        Doc->header->currentPage = 0;
        Doc->header->zoomMode = ZOOM_50;
        SetLetterPageSizeForZoom(Doc, ZOOM_50);
        // Taken after the zoom is set, so these are the sizes for 50% that the export has to put
        // back after laying out its own pages.
        i16 width = Doc->pageWidth, height = Doc->pageHeight;
        std::string rtf = Exported(EXPORT_RTF, "pages.rtf");
        EXPECT_EQ(c.pages, RtfPages(rtf));
        // A closing phrase drawn again on every page would be found twice in the letters of two
        // pages.
        EXPECT_EQ(1, Count(rtf, "Sincerely,"));
        EXPECT_EQ("\\page}", rtf.substr(rtf.size() - 6));
        std::string text = Exported(EXPORT_TEXT, "pages.txt");
        EXPECT_EQ(c.pages, Count(text, "\f"));
        EXPECT_EQ('\f', text.back());
        // The sender block closes the last page.
        size_t lastPage = text.rfind('\f', text.size() - 2);
        // The search started before the final form feed, so it finds the one that ends the page
        // before the last. In "a\fb\f" it starts at index 2 and finds index 1. Nothing found means
        // a single page, which starts at 0.
        lastPage = lastPage == std::string::npos ? 0 : lastPage;
        EXPECT_NE(std::string::npos, text.find("Sincerely,", lastPage));
        EXPECT_NE(std::string::npos, text.find("555-0199\n", lastPage));
        // The letter export gives the host's count back, unlike the resume export, which leaves
        // its own count in the header.
        EXPECT_EQ(c.hostCount, Doc->header->pageCount);
        EXPECT_EQ(0, Doc->header->currentPage);
        EXPECT_EQ(ZOOM_50, Doc->header->zoomMode);
        EXPECT_EQ(width, Doc->pageWidth);
        EXPECT_EQ(height, Doc->pageHeight);
        // The title comes from the last export, the text file, and is the file name without its
        // folder.
        EXPECT_STREQ("pages.txt", Doc->title);
    }
}

// Letters no dialog makes: each is written, with its closing bytes, within
// the page bound.
TEST_F(LetterExportTest, BadLettersAreWrittenWithoutHarm)
{
    // Rows that leave out the last two members get 0 for them: no exact page count and no word to
    // look for.
    struct Case {
        const char* name;
        void (*spoil)(LetterDocument* doc);
        int pages;         // 0: any number within the bound
        size_t wholeWord;  // a word of this many 'w's the files hold whole
    } cases[] = {
        {"margins leaving no width",
         [](LetterDocument* d) {
             d->header->leftMargin = 500;
             d->header->rightMargin = 500;
         }},
        {"face names without a NUL",
         [](LetterDocument* d) {
             // Every byte is filled, so a reader that waits for a NUL would run on into the next
             // member; only the field's size can stop it.
             for (FontEntry& f : d->header->fonts)
                 memset(f.faceName, 'A', sizeof f.faceName);
         }},
        {"point size 0", [](LetterDocument* d) { d->header->fonts[0].pointSize = d->header->fonts[1].pointSize = 0; }},
        {"point size 32767",
         [](LetterDocument* d) { d->header->fonts[0].pointSize = d->header->fonts[1].pointSize = 32767; }},
        {"a word of 1999 characters",
         [](LetterDocument* d) {
             for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
                 if (d->section[s]->type == LETTER_BODY) {
                     memset(d->section[s]->text, 'w', 1999);
                     // 1999 letters fill indexes 0 to 1998 and the NUL takes index 1999, 2000
                     // bytes in all.
                     d->section[s]->text[1999] = 0;
                 }
         },
         0, 1999},
        {"more pages than the bound",
         [](LetterDocument* d) {
             d->header->fonts[1].pointSize = 72;
             for (int s = 7; s < LETTER_SECTION_SLOTS; s++) {
                 LetterSection* section = d->section[s];
                 // The clearing comes before type and inUse are set, since it wipes them as well;
                 // it also supplies the NUL behind the text written below.
                 memset(section, 0, LETTER_SECTION_SIZE);
                 section->type = LETTER_BODY;
                 section->inUse = 1;
                 // The last round is i = 588, as 594 + 6 is not below 600. That makes 99 copies,
                 // 594 characters, with the zeroed bytes behind them ending the text.
                 for (int i = 0; i + 6 < 600; i += 6)
                     memcpy(section->text + i, "words ", 6);
             }
         },
         LETTER_PAGE_LIMIT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewLetter(LETTER_STYLE_LETTERHEAD);
        c.spoil(Doc);
        std::string rtf = Exported(EXPORT_RTF, "bad.rtf");
        // Must be fatal: with an empty string, size() - 6 below would wrap round and substr would
        // throw.
        ASSERT_FALSE(rtf.empty());
        EXPECT_EQ("\\page}", rtf.substr(rtf.size() - 6));
        EXPECT_GE(RtfPages(rtf), 1);
        EXPECT_LE(RtfPages(rtf), LETTER_PAGE_LIMIT);
        if (c.pages) {
            EXPECT_EQ(c.pages, RtfPages(rtf));
        }
        std::string text = Exported(EXPORT_TEXT, "bad.txt");
        // The two libraries lay the letter out separately, so their page counts have to agree even
        // where no exact number is given.
        EXPECT_EQ(RtfPages(rtf), Count(text, "\f"));
        EXPECT_EQ('\f', text.back());
        if (c.wholeWord) {
            std::string word(c.wholeWord, 'w');
            // The word must stand in one piece, straight before the paragraph's end in the RTF and
            // alone on its line in the text. A break anywhere inside it would make both searches
            // fail.
            EXPECT_NE(std::string::npos, rtf.find(" " + word + "\\par"));
            EXPECT_NE(std::string::npos, text.find("\n" + word + "\n"));
        }
    }
}

namespace {

// The screen's output hook is a plain function without a context argument, so the list to fill is
// passed through this pointer. It must point to a living list whenever RenderLetter runs with the
// hook in place.
std::vector<std::string>* ScreenLines;

// Copies by the given length and so does not rely on a NUL behind the text. The position is
// ignored; only the words and their order are compared.
void RecordScreenLine(int, int, const char* text, int length)
{
    ScreenLines->push_back(std::string(text, (size_t)length));
}

// The lines that hold text, without the spaces that centre them.
std::vector<std::string> TextLines(const std::string& page)
{
    std::vector<std::string> lines;
    std::istringstream in(page);
    for (std::string line; std::getline(in, line);) {
        size_t first = line.find_first_not_of(' ');
        // Drops empty lines, lines of spaces and rules made of underscores alone. "   Ann Lee" is
        // kept as "Ann Lee"; "____" is left out.
        if (first != std::string::npos && line.find_first_not_of('_') != std::string::npos)
            lines.push_back(line.substr(first));
    }
    return lines;
}

}  // namespace

// New letters with the library's paragraphs, and a letter of several pages:
// page for page, the text file holds the lines the screen draws.
TEST_F(LetterExportTest, ThePagesHoldTheLinesOfTheScreensPages)
{
    // bodies is the number of body paragraphs added to the new letter, enough in the last two rows
    // to make it run over a page.
    struct Case {
        i16 kind, style, bodies;
    } cases[] = {
        {LETTER_KIND_APPLICATION, LETTER_STYLE_BLOCK, 0},     {LETTER_KIND_APPLICATION, LETTER_STYLE_LETTERHEAD, 0},
        {LETTER_KIND_ACCEPT_OFFER, LETTER_STYLE_BLOCK, 0},    {LETTER_KIND_DECLINE_OFFER, LETTER_STYLE_LETTERHEAD, 0},
        {LETTER_KIND_FOLLOW_UP, LETTER_STYLE_LETTERHEAD, 12}, {LETTER_KIND_FOLLOW_UP, LETTER_STYLE_BLOCK, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " style " << c.style << " bodies " << c.bodies);
        // NewLetter is not used here, as it would replace the library's paragraphs with its
        // one-line texts.
        CloseTestLetters();
        Doc = OpenNewLetter(0, c.kind);
        ASSERT_NE((LetterDocument*)0, Doc);
        Doc->header->style = c.style;
        for (int i = 0; i < c.bodies; i++)
            AddLetterSection(LETTER_BODY, 150, c.kind, Doc);
        NormalizeLetterSectionOrder(Doc);

        std::string text = Exported(EXPORT_TEXT, "screen.txt");
        std::vector<std::string> pages;
        // Each form feed closes a page, so "A\fB\f" gives two pages, "A" and "B", and no empty
        // third one.
        for (size_t start = 0, end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
            pages.push_back(text.substr(start, end - start));

        // The hook is global, so it is saved here and put back after the drawing. No fatal
        // assertion may stand between the two, or its early return would leave the recorder in
        // place for later tests.
        void (*putText)(int, int, const char*, int) = g_ScreenOutput.putText;
        g_ScreenOutput.putText = RecordScreenLine;
        Doc->header->zoomMode = ZOOM_FULL_PAGE;
        std::vector<std::vector<std::string>> screen;
        // Runs on to the larger of the two counts, so screen holds an entry for every page of the
        // text file. The header's count is read again each round because drawing may change it.
        for (int page = 0; page < (int)pages.size() || page < Doc->header->pageCount; page++) {
            std::vector<std::string> lines;
            ScreenLines = &lines;
            Doc->header->currentPage = (i16)page;
            RenderLetter(Doc, RENDER_DRAW);
            // TextLines drops blank lines from the file's side, so the ones drawn on the screen
            // have to go too.
            std::vector<std::string> kept;
            for (const std::string& line : lines)
                if (line.find_first_not_of(' ') != std::string::npos)
                    kept.push_back(line);
            screen.push_back(kept);
        }
        g_ScreenOutput.putText = putText;
        // A differing number of pages stops the test here, before the pages are compared one by
        // one against the wrong partners.
        ASSERT_EQ((size_t)Doc->header->pageCount, pages.size());
        if (c.bodies) {
            EXPECT_GE(pages.size(), 2u);
        }
        for (size_t p = 0; p < pages.size(); p++)
            EXPECT_EQ(screen[p], TextLines(pages[p])) << "page " << p + 1;
    }
}
