// The clipboard as a test reads and fills it: its text and a block of an
// editor's private format.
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
