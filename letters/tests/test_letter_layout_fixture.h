// A letter laid out in its real BRCHILD MDI child under Wine, with every line
// the layout draws recorded (position, text, font, width) and the letterhead
// rule noted. Letters are new letters of the program, with one-line texts.
#pragma once
#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include <vector>
#include "letter_fixture.h"
#include "letter_layout.h"
#include "layout_state.h"
#include "screen_metrics.h"

struct LetterLine {
    int x, y;  // as the layout placed it: full-scale x, y of the pass
    std::string text;
    i16 font;
    int width;  // in the measuring font
    LOGFONTA drawnWith;  // the font the DC drew it with
};

struct LetterRule {
    int left, right, y;
};

inline std::vector<LetterLine>& LetterLines()
{
    static std::vector<LetterLine> lines;
    return lines;
}

inline std::vector<LetterRule>& LetterRules()
{
    static std::vector<LetterRule> rules;
    return rules;
}

static void (*RealLetterPutText)(int, int, const char*, int);
static void (*RealLetterDrawBar)(int, int, int);

static void RecordLetterPutText(int x, int y, const char* text, int length)
{
    LetterLine line;
    line.x = x;
    line.y = y;
    line.text.assign(text, (size_t)length);
    line.font = g_Layout.currentFont;
    line.width = g_ScreenOutput.textWidth(text, length);
    RealLetterPutText(x, y, text, length);
    memset(&line.drawnWith, 0, sizeof line.drawnWith);
    GetObjectA(GetCurrentObject(g_OutputDC, OBJ_FONT), sizeof line.drawnWith, &line.drawnWith);
    LetterLines().push_back(line);
}

static void RecordLetterDrawBar(int left, int right, int y)
{
    LetterRules().push_back({left, right, y});
    RealLetterDrawBar(left, right, y);
}

inline void SetText(char* field, size_t size, const char* text)
{
    memset(field, 0, size);
    strncpy(field, text, size - 1);
}
#define SET_FIELD(field, text) SetText(field, sizeof field, text)

// Geometry of a new letter at 96 dpi: margins 1.25 inch left and right, 1 inch
// top and bottom; both fonts Arial 10 points, 17 pixels a line.
enum {
    LETTER_LEFT = 120,
    LETTER_RIGHT = 816 - 120,
    LETTER_TOP = 96,
    LETTER_BOTTOM_LIMIT = 1056 - 96,
    LH = 17,
};

class LetterLayoutFixture : public ::testing::Test {
public:
    // The letter laid out: the first slot of the document table.
    static inline LetterDocument& Doc = *LetterDocumentAt(0);

    void SetUp() override
    {
        EnsureLetterTestProgram();
        ASSERT_EQ(g_ScreenLogPixelsY, 96) << "the tests expect a 96 dpi screen";
        g_DocumentTable.active = -1;  // the scroll-bar upkeep leaves an inactive letter alone
        MakeNewLetter(LETTER_STYLE_BLOCK);
        ASSERT_NE(Doc.view, (HWND)0);
        char className[32] = "";
        GetClassNameA(Doc.view, className, sizeof className);
        ASSERT_STREQ(className, "BRCHILD");
        RealLetterPutText = g_ScreenOutput.putText;
        RealLetterDrawBar = g_ScreenOutput.drawBar;
        g_ScreenOutput.putText = RecordLetterPutText;
        g_ScreenOutput.drawBar = RecordLetterDrawBar;
    }
    void TearDown() override
    {
        g_ScreenOutput.putText = RealLetterPutText;
        g_ScreenOutput.drawBar = RealLetterDrawBar;
        CloseTestLetters();
    }

    static LetterHeader* Header() { return Doc.header; }
    static LetterSection* Section(int slot) { return Doc.section[slot]; }

    // A new application letter in `style` (closing the one before), its
    // opening, body and closing one line each.
    static void MakeNewLetter(i16 style)
    {
        CloseTestLetters();
        ASSERT_NE(OpenNewLetter(0, LETTER_KIND_APPLICATION), (LetterDocument*)0);
        ASSERT_EQ(LetterSlotTypes(&Doc), (std::vector<int>{1, 2, 3, 4, 7, 6, 5}));
        Doc.header->style = style;
        SET_FIELD(Section(SlotOfType(LETTER_OPENING))->text, "Opening paragraph.");
        SET_FIELD(Section(SlotOfType(LETTER_BODY))->text, "Body paragraph.");
        SET_FIELD(Section(SlotOfType(LETTER_CLOSING))->text, "Closing paragraph.");
        SET_FIELD(Section(SlotOfType(LETTER_CLOSING_PHRASE))->text, "Sincerely,");
    }

    // Puts a section of `type` in at `slot`, moving the later ones down.
    static LetterSection* InsertSection(int slot, i16 type, const char* text)
    {
        GlobalUnlock(Doc.sectionHandle[LETTER_SECTION_SLOTS - 1]);
        HGLOBAL lastHandle = Doc.sectionHandle[LETTER_SECTION_SLOTS - 1];
        for (int s = LETTER_SECTION_SLOTS - 1; s > slot; s--) {
            Doc.sectionHandle[s] = Doc.sectionHandle[s - 1];
            Doc.section[s] = Doc.section[s - 1];
        }
        Doc.sectionHandle[slot] = lastHandle;
        Doc.section[slot] = (LetterSection*)GlobalLock(lastHandle);
        LetterSection* section = Doc.section[slot];
        memset(section, 0, LETTER_SECTION_SIZE);
        section->type = type;
        section->inUse = 1;
        SET_FIELD(section->text, text);
        return section;
    }

    static int SlotOfType(i16 type)
    {
        for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
            if (Doc.section[s]->type == type)
                return s;
        return -1;
    }

    // Lays the letter out for its current page and returns the lines drawn.
    static const std::vector<LetterLine>& Render(i16 mode = RENDER_DRAW)
    {
        LetterLines().clear();
        LetterRules().clear();
        RenderLetter(&Doc, mode);
        return LetterLines();
    }
    static const std::vector<LetterLine>& RenderPage(int page, i16 zoom = ZOOM_FULL_PAGE)
    {
        Header()->currentPage = (i16)page;
        Header()->zoomMode = zoom;
        return Render();
    }

    static std::vector<std::string> Texts(const std::vector<LetterLine>& lines)
    {
        std::vector<std::string> texts;
        for (const LetterLine& line : lines)
            texts.push_back(line.text);
        return texts;
    }

    struct Row {
        int y, type, entry, page;
        bool operator==(const Row& o) const { return y == o.y && type == o.type && page == o.page; }
    };
    static std::vector<Row> Rows()
    {
        std::vector<Row> rows;
        for (int r = 0; r < g_LetterKeptRowCount; r++)
            rows.push_back({Header()->regionY[r], Header()->regionType[r], Header()->regionEntry[r],
                            Header()->regionPage[r]});
        return rows;
    }
    // Rows of one type.
    static std::vector<Row> RowsOfType(int type)
    {
        std::vector<Row> rows;
        for (const Row& row : Rows())
            if (row.type == type)
                rows.push_back(row);
        return rows;
    }
    // Height of the region that ends in the first row of `type` (-1: none).
    static int RegionHeight(int type)
    {
        std::vector<Row> rows = Rows();
        for (size_t r = 1; r < rows.size(); r++)
            if (rows[r].type == type)
                return rows[r].y - rows[r - 1].y;
        return -1;
    }

    // Width of a text in the body font, measured on the view's DC by this test.
    static int BodyTextWidth(const std::string& text)
    {
        LOGFONTA logFont;
        BuildElementFont(&Header()->fonts[LETTER_FONT_BODY], 96, ZOOM_FULL_PAGE, 0, &logFont,
                         FONT_RULE_DRAFT_MEASURING | FONT_RULE_ARIAL_FOR_RASTER);
        HFONT font = CreateFontIndirectA(&logFont);
        HDC dc = GetDC(Doc.view);
        HGDIOBJ before = SelectObject(dc, font);
        SIZE size = {0, 0};
        GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &size);
        SelectObject(dc, before);
        ReleaseDC(Doc.view, dc);
        DeleteObject(font);
        return size.cx;
    }

    static int CentredX(int width) { return LETTER_LEFT + ((LETTER_RIGHT - LETTER_LEFT - width) >> 1); }
};

inline std::ostream& operator<<(std::ostream& out, const LetterLayoutFixture::Row& row)
{
    return out << "{y " << row.y << ", type " << row.type << ", entry " << row.entry << ", page " << row.page << "}";
}
