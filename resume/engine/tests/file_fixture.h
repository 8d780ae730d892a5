// Helpers of the resume file and printing tests: a scratch folder, file
// bytes, documents filled with known contents, and a driver that answers
// the modal dialogs (message boxes, file dialogs, print dialogs) a command
// opens, keeping what each one showed.
#pragma once
#include "engine_fixture.h"
#include "resume_file.h"
#include "app_state.h"
#include "test_support.h"
#include <commdlg.h>
#include <dlgs.h>
#include <stdio.h>
#include <algorithm>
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

// ---- documents ----

// Puts the program folder, caption and frame in place for command tests.
inline void EnsureFileTestProgram()
{
    EnsureTestFrame();
    if (!g_ProgramFolder[0])
        SetProgramFolder(GetModuleHandleA(NULL));
    CopyText(g_CaptionBuffer, "The Brivant Resume", sizeof g_CaptionBuffer);
    CopyText(g_HallOfFameSuffix, "\\fame\\", sizeof g_HallOfFameSuffix);
}

// Fills a section with texts that name its slot and field, each field full
// to its last character when `full` is set.
inline void FillSectionTexts(ResumeSection* section, int slot, bool full)
{
    char* fields[9] = {section->text, section->field1, section->field2, section->field3,
                       section->field4, section->field5, section->field6, section->field7,
                       section->field8};
    for (int f = 0; f < 9; f++) {
        int capacity = f == 0 ? 1000 : f <= 4 ? 100 : 50;
        char text[1000];
        int length = snprintf(text, sizeof text, "slot %d field %d", slot, f);
        if (full) {
            while (length < capacity - 1) {
                text[length] = (char)('a' + (length * 7 + slot + f) % 26);
                length++;
            }
            text[capacity - 1] = 0;
        }
        CopyText(fields[f], text, capacity);
    }
}

// Sets every header setting away from the new-document defaults.
inline void SetEveryHeaderSetting(ResumeHeader* header)
{
    header->resumeType = RESUME_FUNCTIONAL;
    header->reserved0 = 0x1111;
    header->bullets = 1;
    header->pageCount = 3;
    header->reserved1 = 0x2222;
    header->reserved2 = 0x3333;
    header->leftMargin = 90;
    header->rightMargin = 110;
    header->topMargin = 70;
    header->bottomMargin = 80;
    header->reserved3 = 0x4444;
    header->indent = 200;
    header->layout = 3;
    for (int i = 0; i < 5; i++)
        header->sectionAttribute[i] = (i16)((i + 1) % 2);
    header->flags = HEADER_UNDERLINE_BAR | HEADER_COMPACT_ADDRESS;
    for (int i = 0; i < FONT_ELEMENTS; i++) {
        FontEntry* font = &header->fonts[i];
        snprintf(font->faceName, sizeof font->faceName, "Face %d", i);
        font->pointSize = (i16)(8 + i);
        font->reserved1[0] = (char)(0x40 + i);
        font->fontType = 4;
        font->bold = (unsigned char)(i & 1);
        font->reserved2 = (unsigned char)(0x50 + i);
        font->underline = (unsigned char)((i >> 1) & 1);
        font->italic = (unsigned char)((i >> 2) & 1);
    }
    header->creationWord = 6;
    for (int t = 0; t < SECTION_TYPES; t++) {
        header->typeWord[t] = (i16)(100 + t);
        header->newPage[t] = (i16)(t % 3 == 0);
        snprintf(header->heading[t], sizeof header->heading[t], "HEADING OF TYPE %d", t);
    }
    for (int r = 0; r < REGION_ROWS; r++) {
        header->regionY[r] = (i16)(r * 3);
        header->regionType[r] = (i16)(r % 14);
    }
    header->regionEntry[0] = 5;
}

// Adds one section of each value in `types`, texts filled, some unmarked.
inline void AddFilledSections(ResumeDocument* doc, const std::vector<int>& types, bool full)
{
    for (int type : types) {
        int visible = type & ~SECTION_HIDDEN;
        i16 slot = AddSection((i16)visible, (i16)(10 + visible), (i16)(20 + visible), doc);
        ResumeSection* section = doc->section[slot];
        section->type = (i16)type;
        section->reserved0 = (i16)(0x0A00 + slot);
        section->reserved1 = (i16)(0x0B00 + slot);
        section->markToUse = (i16)(slot % 4 != 3);
        FillSectionTexts(section, slot, full);
    }
}

// ---- the dialog driver ----

// How to answer one modal dialog.
struct DialogAnswer {
    int button;            // IDOK, IDCANCEL, IDYES, IDNO
    std::string fileName;  // typed into a file dialog's name box
    int fromPage = 0;      // a print dialog's page range; 0 leaves "All"
    int toPage = 0;
    bool landscape = false;  // the Print Setup dialog's orientation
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

// Checks the radio button `id` of the group first..last, as a click would.
inline void ClickRadioButton(HWND dialog, int first, int last, int id)
{
    CheckRadioButton(dialog, first, last, id);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id));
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

// Closes every document a test left open and empties the table.
inline void CloseTestDocuments()
{
    for (int i = 0; i < DOCUMENT_SLOTS; i++) {
        ResumeDocument* doc = ResumeDocumentAt(i);
        HWND view = doc->view;
        if (!view)
            continue;
        FreeDocumentMemory(doc);
        SendMessageA(g_MdiClient, WM_MDIDESTROY, (WPARAM)view, 0);
    }
    ClearDocumentTable();
}
