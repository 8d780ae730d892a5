// The format dialogs under test: a filled resume in the frame, every line and
// bar the layout draws recorded, and calls that run later in the modal loop.
#pragma once
#include "frame_fixture.h"
#include "format_dialogs.h"
#include "layout_state.h"
#include "dialog_controls.h"

struct DrawnText {
    int x, y;
    std::string text;
    i16 font;
};

struct Drawing {
    std::vector<DrawnText> lines;
    int bars = 0;
    LOGFONTA font[FONT_ELEMENTS] = {};  // of each element, as last drawn with
    int Count() const { return (int)lines.size() + bars; }
    const DrawnText* Line(const std::string& text) const
    {
        for (const DrawnText& line : lines)
            if (line.text == text)
                return &line;
        return 0;
    }
    const DrawnText* LineStartingWith(const std::string& text) const
    {
        for (const DrawnText& line : lines)
            if (line.text.compare(0, text.size(), text) == 0)
                return &line;
        return 0;
    }
};

inline Drawing& Drawn()
{
    static Drawing drawing;
    return drawing;
}

static void (*g_RealPutText)(int, int, const char*, int);
static void (*g_RealDrawBar)(int, int, int);

static void RecordText(int x, int y, const char* text, int length)
{
    i16 element = g_Layout.currentFont;
    Drawn().lines.push_back({x, y, std::string(text, (size_t)length), element});
    if (element >= 0 && element < FONT_ELEMENTS)
        GetObjectA(g_Layout.font[element], sizeof(LOGFONTA), &Drawn().font[element]);
    g_RealPutText(x, y, text, length);
}

static void RecordBar(int left, int right, int y)
{
    Drawn().bars++;
    if (g_RealDrawBar)
        g_RealDrawBar(left, right, y);
}

// Runs a function once the modal loop now running (or the next one) takes
// its next message: a dialog's handler queues what must happen after a
// message box it answers has closed.
class Later {
public:
    static void Post(std::function<void()> action)
    {
        PostMessageA(Window(), WM_APP, 0, (LPARAM) new std::function<void()>(std::move(action)));
    }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_APP) {
            std::function<void()>* action = (std::function<void()>*)lParam;
            (*action)();
            delete action;
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
    static HWND Window()
    {
        static HWND window;
        if (!window) {
            WNDCLASSA cls = {};
            cls.lpfnWndProc = Proc;
            cls.hInstance = GetModuleHandleA(NULL);
            cls.lpszClassName = "LaterWindow";
            RegisterClassA(&cls);
            window = CreateWindowExA(0, "LaterWindow", "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
        }
        return window;
    }
};

// A chronological resume with a name block, a work history entry and a
// school, each field filled, laid out in a maximised view.
class FormatFixture : public ::testing::Test {
protected:
    ResumeDocument* doc = 0;

    void SetUp() override
    {
        StartFrame();
        CloseEveryDocument();
        doc = OpenNewResume(RESUME_CHRONOLOGICAL);
        ASSERT_TRUE(doc);
        Fill();
        g_RealPutText = g_ScreenOutput.putText;
        g_RealDrawBar = g_ScreenOutput.drawBar;
        g_ScreenOutput.putText = RecordText;
        g_ScreenOutput.drawBar = RecordBar;
        RenderResume(doc, 0);
        PumpMessages();
        Drawn() = Drawing();
    }
    void TearDown() override
    {
        if (g_RealPutText) {
            g_ScreenOutput.putText = g_RealPutText;
            g_ScreenOutput.drawBar = g_RealDrawBar;
        }
        CloseEveryDocument();
    }

    ResumeSection* First(i16 type)
    {
        for (int s = 0; s < SECTION_SLOTS; s++)
            if (doc->section[s]->type == type)
                return doc->section[s];
        return 0;
    }
    void Fill()
    {
        ResumeSection* name = First(SECTION_NAME);
        CopyText(name->text, "Maren Ellory", sizeof name->text);
        CopyText(name->field1, "48 Cobbler Street", sizeof name->field1);
        CopyText(name->field3, "Tessaly, WI 53711", sizeof name->field3);
        ResumeSection* work = First(SECTION_WORK_HISTORY);
        CopyText(work->field1, "Plant Scheduler", sizeof work->field1);
        CopyText(work->field2, "Harrow Press", sizeof work->field2);
        CopyText(work->field3, "Tessaly, WI", sizeof work->field3);
        CopyText(work->field4, "1990", sizeof work->field4);
        CopyText(work->field5, "1995", sizeof work->field5);
        CopyText(work->text, "Planned the presses.", sizeof work->text);
        work->markToUse = 1;
        ResumeSection* school = First(SECTION_EDUCATION);
        CopyText(school->field1, "Oskaloo Springs College", sizeof school->field1);
        CopyText(school->field3, "Associate Degree", sizeof school->field3);
        CopyText(school->field5, "1986", sizeof school->field5);
        CopyText(school->field6, "1988", sizeof school->field6);
        CopyText(school->text, "Studied print.", sizeof school->text);
        school->markToUse = 1;
    }

    // The modal loop shows a dialog once it is idle; a handler runs before.
    static void ShowDialogNow(HWND dialog)
    {
        ShowWindow(dialog, SW_SHOWNORMAL);
        UpdateWindow(dialog);
    }
    // What `action` draws on the page (also left in Drawn()).
    static Drawing DrawnBy(const std::function<void()>& action)
    {
        Drawn() = Drawing();
        action();
        return Drawn();
    }
};
