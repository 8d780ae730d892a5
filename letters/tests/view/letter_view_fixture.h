// A small MDI frame of its own with the letter views and the toolbar in the
// test process (other tests of the process keep theirs), new letters in it,
// and what the stand-ins record.
#pragma once
#include <gtest/gtest.h>
#include <vector>
#include "letter_app.h"
#include "letter_document.h"
#include "letter_layout.h"
#include "letter_ids.h"
#include "page_regions.h"
#include "view_keys.h"
#include "toolbar_strip.h"
#include "search_state.h"
#include "dialog_driver.h"
#include "frame_shell.h"
#include "frame_menu_helpers.h"
#include "message_pump.h"
#include "letter_bodies.h"

// Whether a letter was laid out since ForgetLayout, seen in the kept row count.
#define NOT_LAID_OUT -7
inline void ForgetLayout()
{
    g_LetterKeptRowCount = NOT_LAID_OUT;
}
inline bool LaidOut()
{
    return g_LetterKeptRowCount != NOT_LAID_OUT;
}
// The row count of the letter's layout.
inline int RowsOf(LetterDocument* doc)
{
    RenderLetter(doc, 0);
    return g_LetterKeptRowCount;
}
// Commands the test frame received.
inline std::vector<int> g_FrameCommands;

inline LRESULT CALLBACK TestFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        CLIENTCREATESTRUCT client = {NULL, FIRST_MDI_CHILD_ID};
        g_FrameWindow = window;
        g_MdiClient = CreateWindowExA(0, "MDICLIENT", NULL, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 30,
                                      600, 400, window, NULL, g_Instance, &client);
        g_LetterToolbar = CreateWindowExA(0, "BRICON", NULL, WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE, 0, 0, 632,
                                          31, window, NULL, g_Instance, NULL);
        return 0;
    }
    case WM_COMMAND:
        g_FrameCommands.push_back(LOWORD(wParam));
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        PaintLetterWindow(window, dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        TrackLetterToolbarMouse(window, LOWORD(lParam), HIWORD(lParam),
                                message == WM_MOUSEMOVE ? TRACK_MOVE : message == WM_LBUTTONDOWN ? TRACK_DOWN : TRACK_UP,
                                wParam);
        return 0;
    }
    return DefFrameProcA(window, g_MdiClient, message, wParam, lParam);
}

#define TEST_VIEW_CLASS "LVTESTVIEW"

// The frame's windows, kept while another frame of the process is in use.
struct TestFrameWindows {
    HWND frame, client;
    HMENU menu;
    const char* viewClass;
};

inline TestFrameWindows CurrentFrameWindows()
{
    return {g_FrameWindow, g_MdiClient, g_FrameMenu, g_DocumentViewClass};
}

inline void UseFrameWindows(const TestFrameWindows& w)
{
    g_FrameWindow = w.frame;
    g_MdiClient = w.client;
    g_FrameMenu = w.menu;
    g_DocumentViewClass = w.viewClass;
}

// The classes, the toolbar's pictures and the frame, made once per process;
// the frame becomes the program's until the test puts the other back.
inline void StartTestFrame()
{
    static TestFrameWindows own;
    if (own.frame && IsWindow(own.frame)) {
        UseFrameWindows(own);
        return;
    }
    g_Instance = GetModuleHandleA(NULL);
    ClearDocumentTable();
    WNDCLASSA cls = {};
    cls.hInstance = g_Instance;
    cls.hCursor = LoadCursorA(NULL, IDC_ARROW);
    cls.lpfnWndProc = TestFrameProc;
    cls.hbrBackground = (HBRUSH)(COLOR_APPWORKSPACE + 1);
    cls.lpszClassName = "LVTESTFRAME";
    RegisterClassA(&cls);
    cls.lpfnWndProc = LetterViewWndProc;
    cls.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    cls.lpszClassName = TEST_VIEW_CLASS;
    RegisterClassA(&cls);
    cls.lpfnWndProc = LetterToolbarWndProc;
    cls.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    cls.lpszClassName = "BRICON";
    RegisterClassA(&cls);
    static const char letters[] = "XABCDEFGHJK..QR.TUV";
    for (int b = 0; b < LETTER_TOOLBAR_BUTTONS; b++)
        for (int pressed = 0; pressed < 2; pressed++) {
            char name[8];
            if (letters[b] == '.')
                wsprintfA(name, "QBUT%d%c", b == 11 ? 1 : b == 12 ? 2 : 3, pressed ? 'B' : 'A');
            else
                wsprintfA(name, "BUT%d%c", pressed + 1, letters[b]);
            g_LetterButtonBitmap[pressed][b] = LoadBitmapA(g_Instance, name);
        }
    g_ToolbarShown = 1;
    HMENU menu = LoadMenuA(g_Instance, "vuzoradivar");
    HWND frame = CreateWindowExA(0, "LVTESTFRAME", "Letters", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 700,
                                 500, NULL, menu, g_Instance, NULL);
    own = {frame, g_MdiClient, menu, TEST_VIEW_CLASS};
    UseFrameWindows(own);
    ShowWindow(frame, SW_SHOWNORMAL);
    UpdateWindow(frame);
}

// A new letter in a free slot, its view restored to 600 x 400 (paged
// height 400 - 164, width 600 - 164), at full page, active.
inline LetterDocument* OpenTestLetter()
{
    int slot = FindFreeDocumentSlot();
    if (slot < 0)
        return 0;
    LetterDocument* doc = LetterDocumentAt(slot);
    memset(doc, 0, sizeof *doc);
    wsprintfA(doc->title, "Letter%d.brl", slot + 1);
    CopyText(doc->path, doc->title, sizeof doc->path);
    if (!NewLetterDocument(LETTER_KIND_APPLICATION, doc))
        return 0;
    g_DocumentTable.count++;
    g_DocumentTable.active = (i16)slot;
    PumpMessages();
    SendMessageA(g_MdiClient, WM_MDIRESTORE, (WPARAM)doc->view, 0);
    MoveWindow(doc->view, 0, 0, 600, 400, TRUE);
    PumpMessages();
    return doc;
}

// Closes every letter without questions and clears the editing state.
inline void CloseEveryLetter()
{
    LetterDialogOpen = 0;
    LetterDialogWindow = 0;
    PasteArmed = 0;
    g_ShiftDown = g_ControlDown = g_AltDown = 0;
    for (int i = 0; i < DOCUMENT_SLOTS; i++)
        if (LetterDocumentAt(i)->view) {
            LetterDocumentAt(i)->modified = 0;
            SendMessageA(LetterDocumentAt(i)->view, WM_CLOSE, 0, 0);
        }
    PumpMessages();
    ClearDocumentTable();
}

// A test over the frame of its own, the frame before put back at its end.
class LetterFrameTest : public ::testing::Test {
protected:
    TestFrameWindows before = {};
    void SetUp() override
    {
        before = CurrentFrameWindows();
        StartTestFrame();
        CloseEveryLetter();
        g_FrameCommands.clear();
    }
    void TearDown() override
    {
        CloseEveryLetter();
        UseFrameWindows(before);
    }
};
