// Helpers of the letter document and file tests: a frame with an MDI client
// and a plain BRCHILD view class, the paragraph library loaded, letters made
// and closed in the document table.
#pragma once
#include "letter_document.h"
#include "paragraph_library.h"
#include "screen_metrics.h"
#include "dialog_driver.h"
#include "test_mdi_frame.h"
#include <stdio.h>
#include <string>
#include <vector>

inline void FixedLetterDay(SYSTEMTIME* now)
{
    *now = {};
    now->wYear = 1996;
    now->wMonth = 3;
    now->wDay = 7;
}

inline void EnsureLetterTestProgram()
{
    EnsureTestMdiFrame(DefMDIChildProcA);
    g_Instance = GetModuleHandleA(NULL);
    LoadParagraphLibrary();
    if (!g_ScreenLogPixelsX)
        InitScreenMetrics();
    if (!g_ProgramFolder[0])
        SetProgramFolder(g_Instance);
    // The file dialogs move the current folder; scratch folders stay beside the program.
    SetCurrentDirectoryA(g_ProgramFolder);
    CopyText(g_CaptionBuffer, "Quillon Letters", sizeof g_CaptionBuffer);
    g_LetterToday = FixedLetterDay;
}

// Closes every letter a test left open and empties the table.
inline void CloseTestLetters()
{
    for (int i = 0; i < DOCUMENT_SLOTS; i++) {
        LetterDocument* doc = LetterDocumentAt(i);
        HWND view = doc->view;
        if (!view)
            continue;
        FreeLetterMemory(doc);
        SendMessageA(g_MdiClient, WM_MDIDESTROY, (WPARAM)view, 0);
    }
    ClearDocumentTable();
}

// A new letter of `kind` in table slot `slot`, titled `title`.
inline LetterDocument* OpenNewLetter(int slot, i16 kind, const char* title = "Letter1.brl")
{
    LetterDocument* doc = LetterDocumentAt(slot);
    memset(doc, 0, sizeof *doc);
    CopyText(doc->path, title, sizeof doc->path);
    CopyText(doc->title, title, sizeof doc->title);
    if (!NewLetterDocument(kind, doc))
        return 0;
    g_DocumentTable.count++;
    return doc;
}

inline std::vector<int> LetterSlotTypes(LetterDocument* doc)
{
    std::vector<int> types;
    for (int s = 0; s < LETTER_SECTION_SLOTS && doc->section[s]->type; s++)
        types.push_back(doc->section[s]->type);
    return types;
}

inline std::string LetterHeaderBytes(LetterDocument* doc)
{
    return std::string((const char*)doc->header, LETTER_HEADER_SIZE);
}

inline std::string LetterRecordBytes(LetterDocument* doc, int slot)
{
    return std::string((const char*)doc->section[slot], LETTER_SECTION_SIZE);
}

inline int CountMdiChildren()
{
    int children = 0;
    for (HWND c = GetWindow(g_MdiClient, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        children++;
    return children;
}

// Nothing of a refused or failed letter is left in its slot or on the screen.
inline void ExpectLetterSlotFree(LetterDocument* doc)
{
    EXPECT_EQ((HWND)0, doc->view);
    EXPECT_EQ((HGLOBAL)0, doc->headerHandle);
    EXPECT_EQ((LetterHeader*)0, doc->header);
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        ASSERT_EQ((HGLOBAL)0, doc->sectionHandle[s]) << "slot " << s;
}

// The library's first paragraph for a section type and kind.
inline std::string FirstLibraryText(int type, int kind)
{
    char text[kLibraryLineSize] = "";
    PickLibraryParagraph(text, type, kind, 1, 0);
    return text;
}
