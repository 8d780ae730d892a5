// Helpers of the resume file and printing tests: documents filled with known
// contents; scratch files and the dialog driver come from dialog_driver.h.
#pragma once
#include "engine_fixture.h"
#include "resume_file.h"
#include "app_state.h"
#include "dialog_driver.h"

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
