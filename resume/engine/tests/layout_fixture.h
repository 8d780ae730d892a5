// A resume laid out in a real page window under Wine, with every line the
// layout draws recorded (position, text, element font, colour, width).
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "../bench/layout_sample.h"
#include "layout_state.h"
#include "text_measure.h"

struct DrawnLine {
    int x, y;          // as the layout placed it: full-scale x, y of the pass
    std::string text;
    i16 font;          // element font
    COLORREF colour;
    int width;         // in the element font
};

inline std::vector<DrawnLine>& DrawnLines()
{
    static std::vector<DrawnLine> lines;
    return lines;
}

static void (*OriginalPutText)(int, int, const char*, int);

static void RecordingPutText(int x, int y, const char* text, int length)
{
    DrawnLine line;
    line.x = x;
    line.y = y;
    line.text.assign(text, (size_t)length);
    line.font = g_Layout.currentFont;
    line.colour = GetTextColor(g_OutputDC);
    line.width = g_ScreenOutput.textWidth(text, length);
    DrawnLines().push_back(line);
    OriginalPutText(x, y, text, length);
}

class LayoutFixture : public ::testing::Test {
protected:
    static inline HWND View = 0;
    ResumeDocument Doc;
    i16 SavedActive;

    static void SetUpTestSuite()
    {
        InitScreenMetrics();
        View = CreateSamplePageWindow(800, 700);
    }
    static void TearDownTestSuite()
    {
        DestroySamplePageWindow(View);
        View = 0;
    }
    void SetUp() override
    {
        ASSERT_NE(View, (HWND)0);
        ASSERT_EQ(g_ScreenLogPixelsY, 96) << "the tests expect a 96 dpi screen";
        SavedActive = g_DocumentTable.active;
        g_DocumentTable.active = -1;  // the scroll-bar upkeep leaves an inactive document alone
        ASSERT_TRUE(MakeSampleDocument(&Doc, View));
        OriginalPutText = g_ScreenOutput.putText;
        g_ScreenOutput.putText = RecordingPutText;
        DrawnLines().clear();
    }
    void TearDown() override
    {
        g_ScreenOutput.putText = OriginalPutText;
        FreeSampleDocument(&Doc);
        g_DocumentTable.active = SavedActive;
        g_MatchLength = 0;
    }

    ResumeHeader* Header() { return Doc.header; }
    ResumeSection* Section(i16 slot) { return Doc.section[slot]; }

    // Lays the document out in `mode` and returns the lines drawn.
    const std::vector<DrawnLine>& Render(i16 mode = RENDER_DRAW)
    {
        DrawnLines().clear();
        RenderResume(&Doc, mode);
        return DrawnLines();
    }

    // The first drawn line holding `text` (exactly), or 0.
    static const DrawnLine* Line(const std::string& text)
    {
        for (const DrawnLine& line : DrawnLines())
            if (line.text == text)
                return &line;
        return 0;
    }
    static const DrawnLine* LineStartingWith(const std::string& text)
    {
        for (const DrawnLine& line : DrawnLines())
            if (line.text.compare(0, text.size(), text) == 0)
                return &line;
        return 0;
    }

    struct Row {
        int y, type, entry, page;
    };
    std::vector<Row> Rows()
    {
        std::vector<Row> rows;
        for (int r = 0; r < g_KeptRowCount; r++)
            rows.push_back({Header()->regionY[r], Header()->regionType[r], Header()->regionEntry[r],
                            Header()->regionPage[r]});
        return rows;
    }

    // Line height of a font entry on the screen at 96 dpi.
    int ScreenLineHeight(i16 element) { return ElementLineHeight(&Header()->fonts[element], 96, 0); }

    // Writes the page to $BRIVANT_LAYOUT_IMAGES/<name>.bmp when that is set.
    void SaveImageIfAsked(const char* name)
    {
        const char* folder = getenv("BRIVANT_LAYOUT_IMAGES");
        if (!folder || !*folder)
            return;
        PageImage image;
        memset(&image, 0, sizeof image);
        if (!CapturePage(&Doc, RENDER_DRAW, &image))
            return;
        std::string path = std::string(folder) + "\\" + name + ".bmp";
        WritePageBitmap(&image, path.c_str());
        FreePageImage(&image);
    }
};

// Layout geometry of a new resume at 96 dpi: margins 1.25 inch left and right,
// 1 inch top and bottom, indent 1.75 inch.
enum {
    PAGE_LEFT = 120,
    PAGE_RIGHT = 816 - 120,
    PAGE_TOP = 96,
    PAGE_BOTTOM_LIMIT = 1056 - 96,
    INDENT_X = 120 + 168,
    QUARTER_INCH = 24,
};

inline int Centred(int left, int right, int width, int shift = QUARTER_INCH)
{
    return left + (right - left - width) / 2 - shift;
}
