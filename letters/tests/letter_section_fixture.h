// Helpers of the section dialog tests: the edit buffer, the program's message
// loop for the modeless dialog, and the dialog's controls.
#pragma once
#include "letter_fixture.h"
#include "letter_edit_buffer.h"
#include "letter_layout.h"
#include "letter_ids.h"
#include "help_catcher.h"

inline void EnsureLetterEditBuffer()
{
    static LetterEditBuffer buffer;
    if (!g_LetterEditBufferBlock)
        g_LetterEditBufferBlock = &buffer;
}

// One turn of the message loop over everything queued, the open section
// dialog's keys first.
inline void PumpLetterMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (LetterDialogOpen && IsDialogMessageA(LetterDialogWindow, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

inline std::string LetterControlText(int id)
{
    char text[2100] = "";
    GetDlgItemTextA(LetterDialogWindow, id, text, sizeof text);
    return text;
}

inline void SetLetterControlText(int id, const std::string& text)
{
    SetDlgItemTextA(LetterDialogWindow, id, text.c_str());
}

// A button of the open dialog clicked, through the message loop.
inline void ClickLetterButton(int id)
{
    HWND dialog = LetterDialogWindow;
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id));
    PumpLetterMessages();
}

inline std::vector<std::string> ListItems(int id)
{
    std::vector<std::string> items;
    HWND list = GetDlgItem(LetterDialogWindow, id);
    int n = (int)SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (int k = 0; k < n; k++) {
        char text[kLibraryLineSize] = "";
        SendMessageA(list, LB_GETTEXT, k, (LPARAM)text);
        items.push_back(text);
    }
    return items;
}

// The library's entry n (from 1) for a section type and kind: 0 the
// paragraph, 1 its list twin.
inline std::string LibraryEntry(int type, int kind, int n, int list)
{
    char text[kLibraryLineSize] = "";
    PickLibraryParagraph(text, type, kind, n, list);
    return text;
}

inline std::vector<std::string> LibraryEntries(int type, int kind, int list)
{
    std::vector<std::string> entries;
    for (int n = 1;; n++) {
        std::string entry = LibraryEntry(type, kind, n, list);
        if (entry.empty())
            return entries;
        entries.push_back(entry);
    }
}

inline void CloseLetterDialog()
{
    if (LetterDialogOpen && LetterDialogWindow && IsWindow(LetterDialogWindow))
        SendMessageA(LetterDialogWindow, WM_COMMAND, IDC_LSEC_CANCEL, 0);
    PumpLetterMessages();
}

