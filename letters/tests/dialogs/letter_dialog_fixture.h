// The letter program's modal dialogs under test: a frame window owning
// them, a view window for the messages, one letter built in memory, and the
// dialogs answered through the shared dialog driver.
#pragma once
#include "dialog_driver.h"
#include "dialog_controls.h"
#include "letter_app.h"
#include "letter_document.h"
#include "letter_layout.h"
#include "letter_ids.h"
#include "screen_metrics.h"
#include "layout_state.h"
#include <string.h>
#include <string>
#include <vector>

inline LRESULT CALLBACK TestFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

// The frame the dialogs belong to, once per process.
inline HWND StartLetterTestFrame()
{
    static HWND frame;
    if (frame && IsWindow(frame))
        return frame;
    g_Instance = GetModuleHandleA(NULL);
    CopyText(g_CaptionBuffer, "Quillon Letters", sizeof g_CaptionBuffer);
    WNDCLASSA cls = {};
    cls.lpfnWndProc = TestFrameProc;
    cls.hInstance = g_Instance;
    cls.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    cls.lpszClassName = "LetterDialogsFrame";
    RegisterClassA(&cls);
    frame = CreateWindowExA(0, "LetterDialogsFrame", "Quillon Letters", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0,
                            0, 640, 480, NULL, NULL, g_Instance, NULL);
    g_FrameWindow = frame;
    InitScreenMetrics();
    ShowWindow(frame, SW_SHOWNORMAL);
    UpdateWindow(frame);
    return frame;
}

inline DialogAnswer Answer(int button, std::function<void(HWND)> act = nullptr)
{
    DialogAnswer answer;
    answer.button = button;
    answer.act = std::move(act);
    return answer;
}

// A line the page drew and the font it was drawn in.
struct DrawnLine {
    int x, y;
    std::string text;
    LOGFONTA font;
};

inline std::vector<DrawnLine>& DrawnLines()
{
    static std::vector<DrawnLine> lines;
    return lines;
}

inline void (*&RealPutText())(int, int, const char*, int)
{
    static void (*real)(int, int, const char*, int);
    return real;
}

inline void RecordPutText(int x, int y, const char* text, int length)
{
    RealPutText()(x, y, text, length);
    DrawnLine line = {x, y, std::string(text, (size_t)length), {}};
    GetObjectA(GetCurrentObject(g_OutputDC, OBJ_FONT), sizeof line.font, &line.font);
    DrawnLines().push_back(line);
}

// The line last drawn with `text`.
inline const DrawnLine* FindDrawn(const std::string& text)
{
    const DrawnLine* found = 0;
    for (const DrawnLine& line : DrawnLines())
        if (line.text == text)
            found = &line;
    return found;
}

// One letter in memory as a new one stands: the sender in slot 0, margins
// 1.25 / 1.00 and both fonts Arial 10; a view window for its messages, and
// the lines its layout draws recorded.
class LetterDialogFixture : public ::testing::Test {
protected:
    LetterDocument* doc = 0;

    void SetUp() override
    {
        StartLetterTestFrame();
        static LetterHeader header;
        static LetterSection sections[LETTER_SECTION_SLOTS];
        doc = LetterDocumentAt(0);
        memset(&header, 0, sizeof header);
        memset(sections, 0, sizeof sections);
        doc->header = &header;
        for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
            doc->section[s] = &sections[s];
        header.kind = LETTER_FORMAT_WORD;
        header.letterKind = LETTER_KIND_APPLICATION;
        header.leftMargin = header.rightMargin = 125;
        header.topMargin = header.bottomMargin = 100;
        header.scrollX = header.scrollY = 1;
        header.selectedRegion = -1;
        for (FontEntry& font : header.fonts) {
            CopyText(font.faceName, "Arial", sizeof font.faceName);
            font.pointSize = 10;
        }
        SetTypes({LETTER_SENDER, LETTER_DATE, LETTER_CONTACT, LETTER_OPENING, LETTER_CLOSING_PHRASE,
                  LETTER_CLOSING, LETTER_BODY});
        if (!doc->view)
            doc->view = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 600, 400, g_FrameWindow,
                                        NULL, g_Instance, NULL);
        CopyText(doc->section[0]->text, "Maren Ellory", sizeof doc->section[0]->text);
        CopyText(doc->section[6]->text, "Body paragraph.", sizeof doc->section[6]->text);
        doc->modified = 0;
        g_DocumentTable.active = 0;
        if (!RealPutText())
            RealPutText() = g_ScreenOutput.putText;
        g_ScreenOutput.putText = RecordPutText;
        DrawnLines().clear();
    }
    void TearDown() override
    {
        StopAnsweringDialogs();
        g_ScreenOutput.putText = RealPutText();
    }

    // Gives the slots these types in order; the rest are free.
    void SetTypes(const std::vector<int>& types)
    {
        for (int s = 0; s < LETTER_SECTION_SLOTS; s++) {
            memset(doc->section[s], 0, sizeof(LetterSection));
            doc->section[s]->type = s < (int)types.size() ? (i16)types[s] : 0;
            doc->section[s]->inUse = doc->section[s]->type != 0;
        }
    }
    std::vector<int> Types()
    {
        std::vector<int> types;
        for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
            if (doc->section[s]->type)
                types.push_back(doc->section[s]->type);
        return types;
    }
    // Whether `action` laid the letter out: every layout counts the pages.
    bool LaysOut(const std::function<void()>& action)
    {
        doc->header->pageCount = 0;
        action();
        return doc->header->pageCount != 0;
    }
};
