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

// Fills every text of a section to its last character, naming its slot.
inline void FillLetterTexts(LetterSection* section, int slot)
{
    struct Field {
        char* text;
        int width;
    } fields[9] = {{section->text, 2000},  {section->field1, 100}, {section->field2, 100},
                   {section->field3, 100}, {section->field4, 100}, {section->field5, 50},
                   {section->field6, 50},  {section->field7, 50},  {section->field8, 50}};
    for (int f = 0; f < 9; f++) {
        int length = snprintf(fields[f].text, fields[f].width, "slot %d field %d ", slot, f);
        while (length < fields[f].width - 1) {
            fields[f].text[length] = (char)('a' + (length * 7 + slot + f) % 26);
            length++;
        }
        fields[f].text[fields[f].width - 1] = 0;
    }
}

// Every header word away from a new letter's, the view words included.
inline void SetEveryLetterSetting(LetterHeader* h)
{
    h->letterKind = 5;
    h->reserved0 = 0x1111;
    h->reserved1 = 0x2222;
    h->pageCount = 3;
    h->currentPage = 2;
    h->scrollX = 40;
    h->scrollY = 55;
    h->reserved2 = 0x3333;
    h->reserved3 = 0x4444;
    h->zoomMode = ZOOM_50;
    h->leftMargin = 90;
    h->rightMargin = 110;
    h->topMargin = 70;
    h->bottomMargin = 80;
    h->reserved4 = 0x5555;
    h->reserved5 = 0x6666;
    h->style = LETTER_STYLE_LETTERHEAD;
    for (int i = 0; i < 5; i++)
        h->reservedAttribute[i] = (i16)(0x700 + i);
    h->reservedFlags = 0x7777;
    for (int i = 0; i < LETTER_FONTS; i++) {
        FontEntry* font = &h->fonts[i];
        snprintf(font->faceName, sizeof font->faceName, "Face %d", i);
        font->pointSize = (i16)(9 + i);
        font->reserved1[0] = (char)(0x40 + i);
        font->fontType = 4;
        font->bold = 1;
        font->reserved2 = (unsigned char)(0x50 + i);
        font->underline = (unsigned char)i;
        font->italic = 1;
    }
    h->creationWord = 9;
    for (int t = 0; t < LETTER_SECTION_TYPES; t++) {
        h->typeWord[t] = (i16)(100 + t);
        h->newPage[t] = (i16)(t % 3 == 0);
        snprintf(h->heading[t], sizeof h->heading[t], "HEADING OF TYPE %d", t);
    }
    for (int r = 0; r < REGION_ROWS; r++) {
        h->regionY[r] = (i16)(r * 3);
        h->regionType[r] = (i16)(r % 14);
        h->regionEntry[r] = (i16)(r % 5);
        h->regionPage[r] = (i16)(r / 100);
    }
    h->selectedRegion = 4;
}

// A new letter in slot 4 with its sections removed, then one section of
// each of `types`, every text full.
inline LetterDocument* OpenFilledLetter(const std::vector<int>& types)
{
    LetterDocument* doc = OpenNewLetter(4, 1, "Letter5.brl");
    if (!doc)
        return 0;
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        memset(doc->section[s], 0, LETTER_SECTION_SIZE);
    for (int type : types) {
        i16 slot = AddLetterSection((i16)type, (i16)(10 + type), (i16)(type % 5 + 1), doc);
        doc->section[slot]->reserved0[1] = (char)(0x60 + slot);
        doc->section[slot]->reserved1[0] = (char)(0x70 + slot);
        FillLetterTexts(doc->section[slot], slot);
    }
    return doc;
}

inline void SetWord(std::string& bytes, size_t offset, i16 value)
{
    bytes[offset] = (char)(value & 0xFF);
    bytes[offset + 1] = (char)((value >> 8) & 0xFF);
}

// The library's first paragraph for a section type and kind.
inline std::string FirstLibraryText(int type, int kind)
{
    char text[kLibraryLineSize] = "";
    PickLibraryParagraph(text, type, kind, 1, 0);
    return text;
}
