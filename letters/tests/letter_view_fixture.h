// A small MDI frame with the letter views and the toolbar in the test
// process, letters made in memory, and what the stand-ins record.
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

// What the routines the view calls have seen (letter_view_stand_ins.cpp).
struct ViewCalls {
    std::vector<LetterDocument*> rendered;  // RenderLetter, in order
    int menuUpdates = 0;
    int saveQuestions = 0;
    i16 saveAnswer = 1;  // QuerySaveLetter's answer
};
extern ViewCalls g_ViewCalls;

// Commands the test frame received.
extern std::vector<int> g_FrameCommands;

// Empties the queue and returns without waiting for more, so posted work is done by the time a
// test looks at the result. A WM_QUIT is taken out like any other message and does not end the
// loop.
inline void PumpMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

inline LRESULT CALLBACK TestFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        CLIENTCREATESTRUCT client = {NULL, FIRST_MDI_CHILD_ID};
        // Both children are made while the CreateWindowExA call for the frame is still running, so
        // g_MdiClient is set before the frame passes its later messages to DefFrameProcA. The
        // client starts at y 30, under a toolbar that covers rows 0 to 30.
        g_MdiClient = CreateWindowExA(0, "MDICLIENT", NULL, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 30,
                                      600, 400, window, NULL, g_Instance, &client);
        g_LetterToolbar = CreateWindowExA(0, "BRICON", NULL, WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE, 0, 0, 632,
                                          31, window, NULL, g_Instance, NULL);
        return 0;
    }
    case WM_COMMAND:
        // Returning 0 keeps commands from DefFrameProcA: a test reads the ids from g_FrameCommands
        // and the frame does nothing else with them.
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

// The classes, the toolbar's pictures and the frame, once per process.
inline HWND StartTestFrame()
{
    static HWND frame;
    // A frame that has been destroyed fails IsWindow and everything below runs again. The classes
    // are then registered already, so those calls fail and the earlier registrations serve.
    if (frame && IsWindow(frame))
        return frame;
    g_Instance = GetModuleHandleA(NULL);
    g_DocumentViewClass = "BRCHILD";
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
    cls.lpszClassName = "BRCHILD";
    RegisterClassA(&cls);
    cls.lpfnWndProc = LetterToolbarWndProc;
    cls.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    cls.lpszClassName = "BRICON";
    RegisterClassA(&cls);
    static const char letters[] = "XABCDEFGHJK..QR.TUV";
    // The index picks the letter: b 0 gives BUT1X, or BUT2X when pressed. The dots stand at 11, 12
    // and 15 and give QBUT1, QBUT2 and QBUT3 with A or B at the end, so 12 pressed is QBUT2B. Such
    // a name has six characters and fits the buffer with its zero.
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
    frame = CreateWindowExA(0, "LVTESTFRAME", "Letters", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 700, 500,
                            NULL, NULL, g_Instance, NULL);
    g_FrameWindow = frame;
    ShowWindow(frame, SW_SHOWNORMAL);
    UpdateWindow(frame);
    return frame;
}

// A letter made in memory in a free slot, its view restored to 600 x 400
// (paged height 400 - 164, width 600 - 164), at full page, active.
inline LetterDocument* OpenTestLetter()
{
    int slot = FindFreeDocumentSlot();
    if (slot < 0)
        return 0;
    LetterDocument* doc = LetterDocumentAt(slot);
    memset(doc, 0, sizeof *doc);
    wsprintfA(doc->title, "Letter%d.brl", slot + 1);
    CopyText(doc->path, doc->title, sizeof doc->path);
    // GHND memory is movable and zeroed: GlobalLock gives the pointer that the document keeps
    // beside the handle, and fields not set below start at 0.
    doc->headerHandle = GlobalAlloc(GHND, sizeof(LetterHeader));
    doc->header = (LetterHeader*)GlobalLock(doc->headerHandle);
    for (int i = 0; i < LETTER_SECTION_SLOTS; i++) {
        doc->sectionHandle[i] = GlobalAlloc(GHND, sizeof(LetterSection));
        doc->section[i] = (LetterSection*)GlobalLock(doc->sectionHandle[i]);
    }
    doc->header->kind = LETTER_FORMAT_WORD;
    doc->header->pageCount = 1;
    // Set by hand because the zeroed header would name region 0.
    doc->header->selectedRegion = -1;
    doc->pageWidth = 816;
    doc->pageHeight = 1056;
    doc->view = CreateDocumentWindow((DocumentSlot*)doc);
    if (!doc->view)
        return 0;
    // The table counts the letter only once its view exists.
    g_DocumentTable.count++;
    g_DocumentTable.active = (i16)slot;
    PumpMessages();
    // Restored before the move, so that MoveWindow sets the size of a view that is not maximized.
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
    // A test may have left another answer here, which would then apply to the closes below.
    g_ViewCalls.saveAnswer = 1;
    for (int i = 0; i < DOCUMENT_SLOTS; i++)
        if (LetterDocumentAt(i)->view)
            SendMessageA(LetterDocumentAt(i)->view, WM_CLOSE, 0, 0);
    PumpMessages();
    // Set after the views have been closed and the queue is empty, so that no message handled on
    // the way can leave another slot active.
    g_DocumentTable.active = -1;
}
