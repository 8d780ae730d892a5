// The letter program's frame started in the test process, letters made
// without the dialogs, and the dialog driver answering what a command shows.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include "letter_app.h"
#include "letter_document.h"
#include "letter_layout.h"
#include "letter_ids.h"
#include "frame_shell.h"
#include "frame_menu_helpers.h"
#include "message_pump.h"
#include "dialog_driver.h"

// Window classes, the program-wide resources and the frame, once per process.
inline HWND StartLetterFrame()
{
    static HWND frame;
    if (frame && IsWindow(frame))
        return frame;
    g_Instance = GetModuleHandleA(NULL);
    g_FrameWindow = 0;
    SetProgramFolder(g_Instance);
    static int registered = RegisterLetterWindowClasses(g_Instance);
    EXPECT_TRUE(registered);
    EXPECT_TRUE(InitLetterResources());
    frame = CreateWindowExA(0, "BRFRAME", "Quillon Letters", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 640,
                            480, NULL, NULL, g_Instance, NULL);
    g_FrameWindow = frame;
    ShowWindow(frame, SW_SHOWNORMAL);
    UpdateWindow(frame);
    return frame;
}

// A new letter of `kind`, as File > New Letter makes it, without the dialog.
inline LetterDocument* OpenNewLetterInFrame(i16 kind)
{
    int slot = FindFreeDocumentSlot();
    if (slot < 0)
        return 0;
    LetterDocument* doc = LetterDocumentAt(slot);
    NextUntitledLetterName(doc->path);
    CopyText(doc->title, doc->path, sizeof doc->title);
    if (!NewLetterDocument(kind, doc))
        return 0;
    ActivateLetter(slot);
    RenderLetter(doc, 0);
    return doc;
}

// Closes every letter without questions and clears the editing state.
inline void CloseEveryLetter()
{
    StopAnsweringDialogs();
    LetterDialogOpen = 0;
    LetterDialogWindow = 0;
    PasteArmed = 0;
    for (int i = 0; i < DOCUMENT_SLOTS; i++)
        if (LetterDocumentAt(i)->view)
            LetterDocumentAt(i)->modified = 0;
    CloseAllDocuments();
    PumpMessages();
}

inline LRESULT Command(int command) { return SendMessageA(g_FrameWindow, WM_COMMAND, command, 0); }

// A stand-in for a modeless section dialog: a window holding one edit control.
struct FakeLetterDialog {
    HWND window;
    HWND edit;
    explicit FakeLetterDialog(WNDPROC procedure = NULL)
    {
        window = CreateWindowExA(0, "STATIC", "dialog", WS_POPUP, 0, 0, 200, 100, g_FrameWindow, NULL,
                                 g_Instance, NULL);
        if (procedure)
            SetWindowLongPtrA(window, GWLP_WNDPROC, (LONG_PTR)procedure);
        edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 180, 20, window, (HMENU)1005,
                               g_Instance, NULL);
        LetterDialogOpen = 1;
        LetterDialogWindow = window;
        LetterFocusedControlId = 1005;
    }
    ~FakeLetterDialog()
    {
        if (LetterDialogWindow == window) {
            LetterDialogOpen = 0;
            LetterDialogWindow = 0;
        }
        if (IsWindow(window))
            DestroyWindow(window);
    }
};

class LetterFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartLetterFrame();
        CloseEveryLetter();
    }
    void TearDown() override { CloseEveryLetter(); }
};
