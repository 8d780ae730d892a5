// The clipboard as a test reads and fills it: its text and a block of an
// editor's private format, and another program that copies a text.
#pragma once
#include <windows.h>
#include <gtest/gtest.h>
#include <string.h>
#include <string>

inline std::string ClipboardTextOf()
{
    std::string text;
    if (!OpenClipboard(NULL))
        return "<not opened>";
    HANDLE data = GetClipboardData(CF_TEXT);
    if (data) {
        text = (const char*)GlobalLock(data);
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// Empties the clipboard on `owner` and puts `text` there, with `sections` in
// `format` beside it when given.
inline void FillClipboard(HWND owner, const char* text, UINT format = 0, const std::string* sections = 0)
{
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1);
    strcpy((char*)GlobalLock(block), text);
    GlobalUnlock(block);
    SetClipboardData(CF_TEXT, block);
    if (sections) {
        HGLOBAL s = GlobalAlloc(GMEM_MOVEABLE, sections->size());
        memcpy(GlobalLock(s), sections->data(), sections->size());
        GlobalUnlock(s);
        SetClipboardData(format, s);
    }
    CloseClipboard();
}

// The bytes of the clipboard's block in `format`; empty without one.
inline std::string ClipboardBlockOf(UINT format)
{
    std::string bytes;
    if (!OpenClipboard(NULL))
        return "<not opened>";
    HANDLE data = GetClipboardData(format);
    if (data) {
        bytes.assign((const char*)GlobalLock(data), GlobalSize(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return bytes;
}

// Answers this thread's messages while a test waits for another program.
inline void AnswerWaitingMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Waits for `object`, answering this thread's messages meanwhile: a program
// starting up waits for the test's windows.
inline DWORD WaitPumping(HANDLE object, DWORD milliseconds)
{
    DWORD start = GetTickCount(), result;
    while ((result = MsgWaitForMultipleObjects(1, &object, FALSE, milliseconds, QS_ALLINPUT)) ==
               WAIT_OBJECT_0 + 1 &&
           GetTickCount() - start < milliseconds)
        AnswerWaitingMessages();
    return result;
}

// Runs a Windows program and waits for it.
inline void RunProgram(std::string commandLine)
{
    STARTUPINFOA si = {sizeof si};
    PROCESS_INFORMATION pi;
    ASSERT_TRUE(CreateProcessA(NULL, &commandLine[0], NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi))
        << commandLine;
    EXPECT_EQ(WaitPumping(pi.hProcess, 20000), WAIT_OBJECT_0) << commandLine;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
}

// Waits until this program sees `expected` as the clipboard's text.
inline std::string AwaitClipboardText(const std::string& expected)
{
    std::string text;
    for (int attempt = 0; attempt < 40 && (text = ClipboardTextOf()) != expected; attempt++) {
        Sleep(100);
        AnswerWaitingMessages();
    }
    return text;
}

// Another Wine program copies `text` (the test clipboard holder beside this test).
inline void CopyTextInAnotherProgram(const std::string& text)
{
    char path[MAX_PATH];
    GetModuleFileNameA(NULL, path, sizeof path);
    *strrchr(path, '\\') = 0;
    RunProgram("\"" + std::string(path) + "\\test_clipboard_holder.exe\" put " + text);
}
