// Making, filling, regrouping, asking to save and freeing a letter.
#include "letter_document.h"
#include "document_records.h"
#include "paragraph_library.h"
#include "screen_metrics.h"
#include <stdio.h>
#include <string.h>

// Makes letters in document slots, fills them and frees them. NewLetterDocument creates the view
// window, then the records, then the header defaults, and last seven starting sections, which
// AddLetterSection puts into free slots with placeholder text, the date or a library paragraph.
// Zoom, names, the save question and record memory go to shared slot code, which gets the letter
// cast to a DocumentSlot. The date comes through g_LetterToday, so replacing that pointer changes
// every date written afterwards.
static void SystemToday(SYSTEMTIME* now)
{
    GetLocalTime(now);
}

void (*g_LetterToday)(SYSTEMTIME* now) = SystemToday;

static const char* const MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};

static void WriteLetterDate(char* out, u32 capacity)
{
    SYSTEMTIME now = {};
    g_LetterToday(&now);
    // wMonth counts from 1 and MonthNames from 0: month 3, day 5, year 2024 give index 2 and
    // "March 5, 2024". A month outside 1 to 12 becomes January, which keeps the index inside the
    // table.
    int month = now.wMonth >= 1 && now.wMonth <= 12 ? now.wMonth - 1 : 0;
    snprintf(out, capacity, "%s %d, %d", MonthNames[month], now.wDay, now.wYear);
}

void ClearLetterSection(LetterSection* section)
{
    memset(section->text, 0, LETTER_SECTION_SIZE - offsetof(LetterSection, text));
}

// Takes the first slot marked LETTER_FREE and returns its index. With no free slot nothing is
// written and the result is 0, the same value as for slot 0. A type without a case below gets
// empty text.
i16 AddLetterSection(i16 type, i16 creationWord, i16 kind, LetterDocument* doc)
{
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++) {
        LetterSection* section = doc->section[s];
        if (section->type != LETTER_FREE)
            continue;
        section->type = type;
        section->creationWord = creationWord;
        section->letterKind = kind;
        section->inUse = 1;
        // Must run before the switch, whose texts it would wipe. The four words set above survive
        // because the clearing starts at text.
        ClearLetterSection(section);
        switch (type) {
        case LETTER_SENDER:
            CopyText(section->text, "Name", sizeof section->text);
            CopyText(section->field1, "Address", sizeof section->field1);
            CopyText(section->field2, "City, State ,Zip", sizeof section->field2);
            CopyText(section->field3, "Phone", sizeof section->field3);
            CopyText(section->field4, "Fax", sizeof section->field4);
            break;
        case LETTER_DATE:
            WriteLetterDate(section->text, sizeof section->text);
            break;
        case LETTER_CONTACT:
            CopyText(section->text, "Contact's Name", sizeof section->text);
            CopyText(section->field1, "Contact's Position", sizeof section->field1);
            CopyText(section->field2, "Contact's Company Name", sizeof section->field2);
            CopyText(section->field3, "Contact's Address", sizeof section->field3);
            CopyText(section->field4, "Contact's City, State Zip", sizeof section->field4);
            CopyText(section->field5, "Dear ________ :", sizeof section->field5);
            break;
        case LETTER_OPENING:
        case LETTER_CLOSING_PHRASE:
        case LETTER_CLOSING:
        case LETTER_BODY: {
            // Starts empty, so a pick that writes nothing leaves the section's text empty.
            char paragraph[kLibraryLineSize] = "";
            PickLibraryParagraph(paragraph, type, kind, 1, 0);
            CopyText(section->text, paragraph, sizeof section->text);
            break;
        }
        case LETTER_FREEFORM:
        case LETTER_FREEFORM_2:
        case LETTER_FREEFORM_3:
            CopyText(section->text, "User paragraph", sizeof section->text);
            break;
        }
        return (i16)s;
    }
    return 0;
}

// Records of a type past the first fifteen (a file cannot hold them) follow
// the groups in slot order.
i16 NormalizeLetterSectionOrder(LetterDocument* doc)
{
    return NormalizeSlotOrder((DocumentSlot*)doc, LETTER_SECTION_SIZE, offsetof(LetterSection, text));
}

void SetLetterPageSizeForZoom(LetterDocument* doc, i16 zoomMode)
{
    SetSlotPageSizeForZoom((DocumentSlot*)doc, zoomMode);
}

static void SetNewLetterHeader(LetterHeader* header, i16 kind)
{
    header->leftMargin = 125;
    header->rightMargin = 125;
    header->topMargin = 100;
    header->bottomMargin = 100;
    header->scrollX = 1;
    header->scrollY = 1;
    for (int i = 0; i < LETTER_FONTS; i++) {
        CopyText(header->fonts[i].faceName, "Arial", sizeof header->fonts[i].faceName);
        header->fonts[i].pointSize = 10;
    }
    header->kind = LETTER_FORMAT_WORD;
    header->creationWord = 7;
    header->letterKind = kind;
    // No region is selected. 0 would be a real one, since Find stores a region row less one and
    // rows start at 1.
    header->selectedRegion = -1;
    header->currentPage = 0;
    header->pageCount = 1;
}

i16 NewLetterDocument(i16 kind, LetterDocument* doc)
{
    doc->headerHandle = 0;
    doc->header = 0;
    doc->view = CreateDocumentWindow((DocumentSlot*)doc);
    if (!doc->view) {
        MessageBeep(0);
        return 0;
    }
    doc->modified = 0;
    doc->needsSpellCheck = 0;
    doc->undoAvailable = 0;
    // The header and section records exist only after this succeeds, so whatever writes to them
    // must come later.
    if (!AllocateSlotRecords((DocumentSlot*)doc, LETTER_HEADER_SIZE, LETTER_SECTION_SIZE))
        return AbandonNewSlot((DocumentSlot*)doc);

    SetNewLetterHeader(doc->header, kind);
    SetLetterPageSizeForZoom(doc, ZOOM_FULL_PAGE);
    static const i16 order[7] = {LETTER_SENDER,  LETTER_DATE,    LETTER_CONTACT,        LETTER_OPENING,
                                 LETTER_BODY,    LETTER_CLOSING, LETTER_CLOSING_PHRASE};
    // With all records still free, the types land in slots 0 to 6 in this order, the sender in 0
    // and the closing phrase in 6, before the slots are regrouped.
    for (i16 type : order)
        AddLetterSection(type, 150, kind, doc);
    NormalizeLetterSectionOrder(doc);
    return 1;
}

i16 FreeLetterMemory(LetterDocument* doc)
{
    ReleaseSlotRecords((DocumentSlot*)doc);
    doc->view = 0;
    return 1;
}

// QuerySaveSlot works on a DocumentSlot, so this and SaveSlot cast it back. That holds because
// QuerySaveLetter hands in a LetterDocument.
static i16 ChooseSlotSaveAsName(DocumentSlot* slot)
{
    return ChooseLetterSaveAsName((LetterDocument*)slot);
}

static i16 SaveSlot(DocumentSlot* slot)
{
    return SaveLetterFile((LetterDocument*)slot);
}

i16 QuerySaveLetter(LetterDocument* doc)
{
    static const DocumentSaving saving = {IsNamedLetter, ChooseSlotSaveAsName, SaveSlot};
    return QuerySaveSlot((DocumentSlot*)doc, &saving);
}

void NextUntitledLetterName(char* out)
{
    NextUntitledSlotName(out, "Letter", "brl");
}

// The prefix must stay the same as in NextUntitledLetterName, or untitled letters would no longer
// be recognized.
i16 IsNamedLetter(const char* name)
{
    return IsNamedSlotName(name, "Letter");
}
