// The program's frame started in the test process, documents made without the
// dialogs, and a hook that answers the dialogs and message boxes a command opens.
#pragma once
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "app_state.h"
#include "frame.h"
#include "toolbar.h"
#include "document_table.h"
#include "resume_document.h"
#include "screen_metrics.h"
#include "section_list.h"
#include "test_support.h"
#include "frame_menu_helpers.h"
#include "message_pump.h"
#include "page_view.h"
#include "layout.h"
#include "resource_ids.h"

// Window classes, the program-wide resources and the frame, once per process.
inline HWND StartFrame()
{
    static HWND frame;
    if (frame && IsWindow(frame))
        return frame;
    g_Instance = GetModuleHandleA(NULL);
    g_FrameWindow = 0;  // the screen's metrics are read before the frame exists
    SetProgramFolder(g_Instance);
    static int registered = RegisterWindowClasses(g_Instance);
    EXPECT_TRUE(registered);
    EXPECT_TRUE(InitApplicationResources());
    frame = CreateWindowExA(0, "RBFRAME", "Profolio", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 640, 480,
                            NULL, NULL, g_Instance, NULL);
    g_FrameWindow = frame;
    ShowWindow(frame, SW_SHOWNORMAL);
    UpdateWindow(frame);
    return frame;
}

// A new resume of `type` as File > New makes it, without the dialog.
inline ResumeDocument* OpenNewResume(i16 type)
{
    int slot = FindFreeDocumentSlot();
    if (slot < 0)
        return 0;
    ResumeDocument* doc = ResumeDocumentAt(slot);
    NextUntitledName(doc->path);
    CopyText(doc->title, doc->path, sizeof doc->title);
    if (!NewResumeDocument(type, doc))
        return 0;
    g_DocumentTable.active = (i16)slot;
    g_DocumentTable.count++;
    UpdateMenuState();
    RenderResume(doc, 0);
    return doc;
}

// Frees every slot but the name block's (slot 0) and clears their texts.
inline void KeepOnlyTheNameBlock(ResumeDocument* doc)
{
    for (int s = 1; s < SECTION_SLOTS; s++) {
        doc->section[s]->type = SECTION_FREE;
        ClearSectionText(doc->section[s]);
    }
}

// Leaves the resume an empty name block and no headings.
inline void EmptyTheResume(ResumeDocument* doc)
{
    KeepOnlyTheNameBlock(doc);
    ClearSectionText(doc->section[0]);
    for (int t = 0; t < SECTION_TYPES; t++)
        CopyText(doc->header->heading[t], "", 50);
}

// Closes every document without questions and clears the editing state.
inline void CloseEveryDocument()
{
    SectionDialogOpen = 0;
    SectionDialogWindow = 0;
    PasteArmed = 0;
    for (int i = 0; i < DOCUMENT_SLOTS; i++)
        if (ResumeDocumentAt(i)->view)
            ResumeDocumentAt(i)->modified = 0;
    CloseAllDocuments();
    PumpMessages();
}

// The text of a message box: its static controls' texts, the icon's empty.
inline BOOL CALLBACK CollectStaticText(HWND child, LPARAM lParam)
{
    char cls[32] = "";
    GetClassNameA(child, cls, sizeof cls);
    if (_stricmp(cls, "Static") == 0) {
        char text[1024] = "";
        GetWindowTextA(child, text, sizeof text);
        *(std::string*)lParam += text;
    }
    return TRUE;
}
inline std::string MessageBoxText(HWND box)
{
    std::string text;
    EnumChildWindows(box, CollectStaticText, (LPARAM)&text);
    return text;
}

// Answers each dialog or message box the code under test shows, in order:
// the i-th handler runs once the i-th one is up (its modal loop delivers a
// message to a helper window after the dialog's creation); it reads the
// dialog and posts the clicks that end it. Dialogs beyond the list are cancelled.
class DialogScript {
public:
    typedef std::function<void(HWND)> Handler;
    explicit DialogScript(std::vector<Handler> handlers) : handlers_(std::move(handlers))
    {
        current_ = this;
        helper_ = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
        helperProc_ = (WNDPROC)SetWindowLongPtrA(helper_, GWLP_WNDPROC, (LONG_PTR)HelperProc);
        hook_ = SetWindowsHookExA(WH_CBT, HookProc, NULL, GetCurrentThreadId());
    }
    ~DialogScript()
    {
        UnhookWindowsHookEx(hook_);
        DestroyWindow(helper_);
        current_ = 0;
    }
    int Shown() const { return shown_; }
    std::vector<std::string> captions;

private:
    static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam)
    {
        DialogScript* self = current_;
        if (code == HCBT_ACTIVATE && self) {
            HWND window = (HWND)wParam;
            char cls[32] = "";
            GetClassNameA(window, cls, sizeof cls);
            if (strcmp(cls, "#32770") == 0 && !IsSeen(self, window)) {
                self->seen_.push_back(window);
                PostMessageA(self->helper_, WM_APP, self->shown_++, (LPARAM)window);
            }
        }
        return CallNextHookEx(self ? self->hook_ : NULL, code, wParam, lParam);
    }
    static LRESULT CALLBACK HelperProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        DialogScript* self = current_;
        if (message == WM_APP && self) {
            HWND dialog = (HWND)lParam;
            self->captions.push_back(WindowText(dialog));
            if ((int)wParam < (int)self->handlers_.size())
                self->handlers_[wParam](dialog);
            else
                PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
            return 0;
        }
        return CallWindowProcA(self ? self->helperProc_ : DefWindowProcA, window, message, wParam, lParam);
    }
    static int IsSeen(DialogScript* self, HWND window)
    {
        for (HWND w : self->seen_)
            if (w == window)
                return 1;
        return 0;
    }
    std::vector<Handler> handlers_;
    std::vector<HWND> seen_;
    HHOOK hook_ = 0;
    HWND helper_ = 0;
    WNDPROC helperProc_ = 0;
    int shown_ = 0;
    static inline DialogScript* current_ = 0;
};

// A handler that answers a message box with `button`, keeping its text in *text.
inline DialogScript::Handler Answer(int button, std::string* text = 0)
{
    return [button, text](HWND box) {
        if (text)
            *text = MessageBoxText(box);
        PostMessageA(box, WM_COMMAND, button, 0);
    };
}

// Posts a button click (the button's own notification) to a dialog.
inline void PostClick(HWND dialog, int id)
{
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id));
}

// Checks a radio button as a click does, then posts its notification.
inline void PostRadioClick(HWND dialog, int id)
{
    PostMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

// The test program's folder (build/testbin), no trailing backslash.
inline std::string TestFolder()
{
    char path[MAX_PATH];
    GetModuleFileNameA(NULL, path, sizeof path);
    *strrchr(path, '\\') = 0;
    return path;
}
