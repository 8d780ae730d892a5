// The dialog driver every program's tests share: it answers the modal
// dialogs (message boxes, file dialogs, print dialogs) a command opens and
// keeps what each one showed; and scratch files for the tests.
#pragma once
#include "framework.h"
#include "test_support.h"
#include <gtest/gtest.h>
#include <commdlg.h>
#include <dlgs.h>
#include <stdio.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// ---- files ----

inline void WriteWholeFile(const std::string& path, const std::string& bytes)
{
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_TRUE(file != NULL) << path;
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
}

inline bool PathExists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Names of the files in `folder` (no subfolders).
inline std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

// An empty scratch folder under the test folder, by absolute path.
inline std::string ScratchFolder(const char* name)
{
    char current[MAX_PATH];
    GetCurrentDirectoryA(sizeof current, current);
    std::string folder = std::string(current) + "\\" + name;
    CreateDirectoryA(folder.c_str(), NULL);
    for (const std::string& file : FilesIn(folder)) {
        SetFileAttributesA((folder + "\\" + file).c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA((folder + "\\" + file).c_str());
    }
    return folder;
}

// ---- the dialog driver ----

// How to answer one modal dialog.
struct DialogAnswer {
    int button;            // IDOK, IDCANCEL, IDYES, IDNO
    std::string fileName;  // typed into a file dialog's name box
    int fromPage = 0;      // a print dialog's page range; 0 leaves "All"
    int toPage = 0;
    bool landscape = false;  // the Print Setup dialog's orientation
    std::function<void(HWND)> act;  // runs on the dialog before the button is pressed
};

// What one dialog showed when it came up.
struct DialogSeen {
    std::string caption;
    std::string text;      // a message box's text
    std::string folder;    // a file dialog's folder
    std::string fileName;  // a file dialog's initial name
    std::string fileType;  // a file dialog's chosen file type
    bool readOnlyShown = false;  // a file dialog's "Open as read-only" box
    HWND owner = 0;
    int helpContext = 0;   // g_HelpContextId while it was up
    int shownFromPage = 0;  // a print dialog's page range as it came up
    int shownToPage = 0;
};

struct DialogDriver {
    std::vector<DialogAnswer> answers;
    std::vector<DialogSeen> seen;
    size_t next = 0;
    HWND pending = 0;
    std::vector<HWND> handled;
    HHOOK hook = 0;
    int viewsCreated = 0;
    HWND refusing = 0;  // a print dialog that answered with a message box
};
inline DialogDriver g_DialogDriver;

inline bool IsPrintDialog(HWND dialog)
{
    return dialog && GetDlgItem(dialog, rad3) != NULL && GetDlgItem(dialog, edt1) != NULL;
}

// A print dialog that refuses its answer (a page range it does not offer)
// tells so in a message box and stays up: it is cancelled after the box.
inline void CALLBACK CancelRefusingDialog(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(NULL, timer);
    HWND dialog = g_DialogDriver.refusing;
    g_DialogDriver.refusing = 0;
    if (dialog && IsWindow(dialog))
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), (LPARAM)GetDlgItem(dialog, IDCANCEL));
}

inline std::string DialogItemText(HWND dialog, int id)
{
    char text[1024] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// A button's click as its dialog hears it: the BN_CLICKED command, which
// reaches the dialog even from a disabled button.
inline void Press(HWND dialog, int id)
{
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id));
}

// Checks the radio button `id` of the group first..last, as a click would.
inline void ClickRadioButton(HWND dialog, int first, int last, int id)
{
    CheckRadioButton(dialog, first, last, id);
    Press(dialog, id);
}

// Runs once the dialog has finished starting up (a thread timer fires from
// its own message loop).
inline void CALLBACK AnswerPendingDialog(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(NULL, timer);
    DialogDriver& driver = g_DialogDriver;
    HWND dialog = driver.pending;
    driver.pending = 0;
    if (!dialog || !IsWindow(dialog))
        return;
    DialogSeen seen;
    char caption[256] = "";
    GetWindowTextA(dialog, caption, sizeof caption);
    seen.caption = caption;
    seen.helpContext = g_HelpContextId;
    seen.owner = GetWindow(dialog, GW_OWNER);
    bool messageBox = GetDlgItem(dialog, 0xFFFF) != NULL;
    bool fileDialog = GetDlgItem(dialog, cmb13) != NULL;
    bool printDialog = IsPrintDialog(dialog);
    if (messageBox)
        seen.text = DialogItemText(dialog, 0xFFFF);
    if (fileDialog) {
        char folder[1024] = "";
        SendMessageA(dialog, CDM_GETFOLDERPATH, sizeof folder, (LPARAM)folder);
        seen.folder = folder;
        seen.fileName = DialogItemText(dialog, cmb13);
        seen.fileType = DialogItemText(dialog, cmb1);
        HWND readOnly = GetDlgItem(dialog, chx1);
        seen.readOnlyShown = readOnly && IsWindowVisible(readOnly);
    }
    if (printDialog) {
        seen.shownFromPage = (int)GetDlgItemInt(dialog, edt1, NULL, FALSE);
        seen.shownToPage = (int)GetDlgItemInt(dialog, edt2, NULL, FALSE);
    }
    driver.seen.push_back(seen);

    DialogAnswer answer;
    answer.button = messageBox ? IDOK : IDCANCEL;
    if (driver.next < driver.answers.size())
        answer = driver.answers[driver.next++];
    if (fileDialog && !answer.fileName.empty())
        SetDlgItemTextA(dialog, cmb13, answer.fileName.c_str());
    if (printDialog && answer.fromPage > 0) {
        ClickRadioButton(dialog, rad1, rad3, rad3);
        SetDlgItemInt(dialog, edt1, answer.fromPage, FALSE);
        SetDlgItemInt(dialog, edt2, answer.toPage, FALSE);
    }
    if (answer.landscape && GetDlgItem(dialog, rad2))
        ClickRadioButton(dialog, rad1, rad2, rad2);
    if (answer.act)
        answer.act(dialog);
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(answer.button, BN_CLICKED),
                 (LPARAM)GetDlgItem(dialog, answer.button));
    if (messageBox && IsPrintDialog(seen.owner)) {
        driver.refusing = seen.owner;
        SetTimer(NULL, 0, 100, CancelRefusingDialog);
    }
}

inline LRESULT CALLBACK DialogDriverHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        HWND window = (HWND)wParam;
        char className[32] = "";
        GetClassNameA(window, className, sizeof className);
        std::vector<HWND>& handled = g_DialogDriver.handled;
        if (strcmp(className, "#32770") == 0 &&
            std::find(handled.begin(), handled.end(), window) == handled.end()) {
            handled.push_back(window);
            g_DialogDriver.pending = window;
            SetTimer(NULL, 0, 30, AnswerPendingDialog);
        }
    } else if (code == HCBT_CREATEWND) {
        CBT_CREATEWNDA* create = (CBT_CREATEWNDA*)lParam;
        const char* className = create->lpcs->lpszClass;
        if (!IS_INTRESOURCE(className) && strcmp(className, "BRCHILD") == 0)
            g_DialogDriver.viewsCreated++;
    }
    return CallNextHookEx(g_DialogDriver.hook, code, wParam, lParam);
}

// Answers the coming dialogs in order; a dialog beyond the list is cancelled
// (a message box gets OK) and still recorded.
inline void AnswerDialogs(const std::vector<DialogAnswer>& answers)
{
    g_DialogDriver.answers = answers;
    g_DialogDriver.seen.clear();
    g_DialogDriver.next = 0;
    g_DialogDriver.pending = 0;
    g_DialogDriver.handled.clear();
    g_DialogDriver.viewsCreated = 0;
    if (!g_DialogDriver.hook)
        g_DialogDriver.hook = SetWindowsHookExA(WH_CBT, DialogDriverHook, NULL, GetCurrentThreadId());
}

inline void StopAnsweringDialogs()
{
    if (g_DialogDriver.hook)
        UnhookWindowsHookEx(g_DialogDriver.hook);
    g_DialogDriver.hook = 0;
}
