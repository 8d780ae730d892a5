// A frame with an MDI client for engine tests, documents without a frame,
// and a way to answer the next message box.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include "resume_document.h"
#include "section_list.h"
#include "page_view.h"
#include "test_frame.h"

// A document with its records and no view window.
inline ResumeDocument* MakeBareDocument(int slot = 4)
{
    ResumeDocument* doc = ResumeDocumentAt(slot);
    memset(doc, 0, sizeof *doc);
    if (!AllocateDocumentRecords(doc))
        return 0;
    SetNewHeaderDefaults(doc->header);
    doc->header->kind = 1;
    doc->header->selectedRegion = -1;
    doc->header->pageCount = 1;
    SetPageSizeForZoom(doc, ZOOM_FULL_PAGE);
    return doc;
}

inline void FreeBareDocument(ResumeDocument* doc)
{
    FreeDocumentMemory(doc);
    memset(doc, 0, sizeof *doc);
}

// Slot types in order up to the first free slot.
inline std::vector<int> SlotTypes(ResumeDocument* doc)
{
    std::vector<int> types;
    for (int s = 0; s < SECTION_SLOTS && doc->section[s]->type; s++)
        types.push_back(doc->section[s]->type);
    return types;
}

// Answers the next message box of this thread with `button` and keeps its text.
struct MessageBoxAnswer {
    int button;
    int shown;
    std::string text;
};
inline MessageBoxAnswer g_MessageBoxAnswer;
inline HHOOK g_MessageBoxHook;

// The box's text is set after it is activated: it is read when the box goes.
inline LRESULT CALLBACK AnswerMessageBoxHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE || code == HCBT_DESTROYWND) {
        HWND box = (HWND)wParam;
        char className[32] = "";
        GetClassNameA(box, className, sizeof className);
        if (strcmp(className, "#32770") == 0 && GetDlgItem(box, 0xFFFF)) {
            if (code == HCBT_ACTIVATE) {
                g_MessageBoxAnswer.shown++;
                PostMessageA(box, WM_COMMAND, g_MessageBoxAnswer.button, 0);
            } else {
                char text[1024] = "";
                GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
                g_MessageBoxAnswer.text = text;
            }
        }
    }
    return CallNextHookEx(g_MessageBoxHook, code, wParam, lParam);
}

inline void AnswerMessageBoxes(int button)
{
    g_MessageBoxAnswer = {button, 0, ""};
    if (!g_MessageBoxHook)
        g_MessageBoxHook = SetWindowsHookExA(WH_CBT, AnswerMessageBoxHook, NULL, GetCurrentThreadId());
}

inline void StopAnsweringMessageBoxes()
{
    if (g_MessageBoxHook)
        UnhookWindowsHookEx(g_MessageBoxHook);
    g_MessageBoxHook = 0;
}
