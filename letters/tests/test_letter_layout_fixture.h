// A letter laid out in a real BRCHILD MDI child under Wine, with every line
// the layout draws recorded (position, text, font, width) and the letterhead
// rule noted. Letters are made in memory as a new letter is made: the sender,
// date, contact, opening, body, closing and complimentary closing sections.
#pragma once
#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include <vector>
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

static LRESULT CALLBACK LetterTestFrameProc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    return DefFrameProcA(w, g_MdiClient, m, wp, lp);
}

// A view that only validates what it is asked to paint.
static LRESULT CALLBACK LetterTestViewProc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    if (m == WM_PAINT) {
        PAINTSTRUCT paint;
        BeginPaint(w, &paint);
        EndPaint(w, &paint);
        return 0;
    }
    return DefMDIChildProcA(w, m, wp, lp);
}

// One hidden frame with an MDI client per process, and BRCHILD registered
// unless the process already has it.
inline void EnsureLetterTestFrame()
{
    if (g_MdiClient)
        return;
    g_Instance = GetModuleHandleA(NULL);
    WNDCLASSA existing;
    if (!GetClassInfoA(g_Instance, "BRCHILD", &existing)) {
        WNDCLASSA child = {};
        child.lpfnWndProc = LetterTestViewProc;
        child.hInstance = g_Instance;
        child.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
        child.lpszClassName = "BRCHILD";
        RegisterClassA(&child);
    }
    WNDCLASSA wc = {};
    wc.lpfnWndProc = LetterTestFrameProc;
    wc.hInstance = g_Instance;
    wc.lpszClassName = "BRLETTERTESTFRAME";
    RegisterClassA(&wc);
    g_FrameWindow = CreateWindowA("BRLETTERTESTFRAME", "letter test frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                  0, 0, 1000, 740, NULL, NULL, g_Instance, NULL);
    CLIENTCREATESTRUCT create = {NULL, 7100};
    g_MdiClient = CreateWindowA("mdiclient", NULL, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 1000, 700,
                                g_FrameWindow, NULL, g_Instance, &create);
    ShowWindow(g_FrameWindow, SW_SHOW);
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
    static inline HWND View = 0;
    static inline LetterDocument Doc;

    static void SetUpTestSuite()
    {
        InitScreenMetrics();
        EnsureLetterTestFrame();
        MDICREATESTRUCTA create = {};
        create.szClass = "BRCHILD";
        create.szTitle = "Letter1.brl";
        create.hOwner = g_Instance;
        create.x = create.y = 0;
        create.cx = 900;
        create.cy = 650;
        create.style = WS_VSCROLL | WS_HSCROLL;
        View = (HWND)SendMessageA(g_MdiClient, WM_MDICREATE, 0, (LPARAM)&create);
    }
    static void TearDownTestSuite()
    {
        if (View)
            SendMessageA(g_MdiClient, WM_MDIDESTROY, (WPARAM)View, 0);
        View = 0;
    }

    void SetUp() override
    {
        ASSERT_NE(View, (HWND)0);
        ASSERT_EQ(g_ScreenLogPixelsY, 96) << "the tests expect a 96 dpi screen";
        char className[32] = "";
        GetClassNameA(View, className, sizeof className);
        ASSERT_STREQ(className, "BRCHILD");
        g_DocumentTable.active = -1;  // the scroll-bar upkeep leaves an inactive letter alone
        ASSERT_TRUE(AllocateLetter());
        MakeNewLetter(LETTER_STYLE_BLOCK);
        RealLetterPutText = g_ScreenOutput.putText;
        RealLetterDrawBar = g_ScreenOutput.drawBar;
        g_ScreenOutput.putText = RecordLetterPutText;
        g_ScreenOutput.drawBar = RecordLetterDrawBar;
    }
    void TearDown() override
    {
        g_ScreenOutput.putText = RealLetterPutText;
        g_ScreenOutput.drawBar = RealLetterDrawBar;
        FreeLetter();
    }

    static int AllocateLetter()
    {
        memset(&Doc, 0, sizeof Doc);
        Doc.headerHandle = GlobalAlloc(GHND, LETTER_HEADER_SIZE);
        Doc.header = (LetterHeader*)GlobalLock(Doc.headerHandle);
        for (int s = 0; s < LETTER_SECTION_SLOTS; s++) {
            Doc.sectionHandle[s] = GlobalAlloc(GHND, LETTER_SECTION_SIZE);
            Doc.section[s] = (LetterSection*)GlobalLock(Doc.sectionHandle[s]);
            if (!Doc.section[s])
                return 0;
        }
        Doc.view = View;
        return Doc.header != 0;
    }
    static void FreeLetter()
    {
        for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
            if (Doc.sectionHandle[s]) {
                GlobalUnlock(Doc.sectionHandle[s]);
                GlobalFree(Doc.sectionHandle[s]);
            }
        if (Doc.headerHandle) {
            GlobalUnlock(Doc.headerHandle);
            GlobalFree(Doc.headerHandle);
        }
        memset(&Doc, 0, sizeof Doc);
    }

    static LetterHeader* Header() { return Doc.header; }
    static LetterSection* Section(int slot) { return Doc.section[slot]; }

    // The first free slot gets a section of `type` with `text`.
    static LetterSection* AddSection(i16 type, const char* text)
    {
        for (int s = 0; s < LETTER_SECTION_SLOTS; s++) {
            LetterSection* section = Doc.section[s];
            if (section->type != LETTER_FREE)
                continue;
            memset(section, 0, LETTER_SECTION_SIZE);
            section->type = type;
            section->creationWord = 150;
            section->letterKind = LETTER_KIND_APPLICATION;
            section->inUse = 1;
            SET_FIELD(section->text, text);
            return section;
        }
        return 0;
    }

    // The sections and header of a new application letter, in the order a
    // new letter has them, with one-line texts.
    static void MakeNewLetter(i16 style)
    {
        memset(Doc.header, 0, LETTER_HEADER_SIZE);
        for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
            memset(Doc.section[s], 0, LETTER_SECTION_SIZE);
        LetterHeader* h = Doc.header;
        h->kind = LETTER_FORMAT_WORD;
        h->letterKind = LETTER_KIND_APPLICATION;
        h->creationWord = 7;
        h->leftMargin = 125;
        h->rightMargin = 125;
        h->topMargin = 100;
        h->bottomMargin = 100;
        h->scrollX = 1;
        h->scrollY = 1;
        h->style = style;
        h->selectedRegion = -1;
        h->pageCount = 1;
        for (int f = 0; f < LETTER_FONTS; f++) {
            SET_FIELD(h->fonts[f].faceName, "Arial");
            h->fonts[f].pointSize = 10;
        }
        LetterSection* sender = AddSection(LETTER_SENDER, "Name");
        SET_FIELD(sender->field1, "Address");
        SET_FIELD(sender->field2, "City, State ,Zip");
        SET_FIELD(sender->field3, "Phone");
        SET_FIELD(sender->field4, "Fax");
        AddSection(LETTER_DATE, "March 7, 1996");
        LetterSection* contact = AddSection(LETTER_CONTACT, "Contact's Name");
        SET_FIELD(contact->field1, "Contact's Position");
        SET_FIELD(contact->field2, "Contact's Company Name");
        SET_FIELD(contact->field3, "Contact's Address");
        SET_FIELD(contact->field4, "Contact's City, State Zip");
        SET_FIELD(contact->field5, "Dear ________ :");
        AddSection(LETTER_OPENING, "Opening paragraph.");
        AddSection(LETTER_BODY, "Body paragraph.");
        AddSection(LETTER_CLOSING, "Closing paragraph.");
        AddSection(LETTER_CLOSING_PHRASE, "Sincerely,");
        Doc.pageWidth = 816;
        Doc.pageHeight = 1056;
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
        HDC dc = GetDC(View);
        HGDIOBJ before = SelectObject(dc, font);
        SIZE size = {0, 0};
        GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &size);
        SelectObject(dc, before);
        ReleaseDC(View, dc);
        DeleteObject(font);
        return size.cx;
    }

    static int CentredX(int width) { return LETTER_LEFT + ((LETTER_RIGHT - LETTER_LEFT - width) >> 1); }
};

inline std::ostream& operator<<(std::ostream& out, const LetterLayoutFixture::Row& row)
{
    return out << "{y " << row.y << ", type " << row.type << ", entry " << row.entry << ", page " << row.page << "}";
}
