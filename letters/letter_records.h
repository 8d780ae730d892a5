// The letter program's records: document slot, header and sections. The
// header and the sections are stored in .brl files as they lie in memory.
#pragma once
#include <stddef.h>
#include "framework.h"
#include "document_table.h"
#include "resume_records.h"  // FontEntry, ZoomMode, REGION_ROWS

// The handle and pointer arrays of a LetterDocument have this length, and the spell check walks
// this many slots, so sections are reached by slot numbers 0 to 149.
#define LETTER_SECTION_SLOTS 150
// The named types run from 0 to 13, so an array of 15 has an entry for each and a type value can
// index it directly.
#define LETTER_SECTION_TYPES 15
#define LETTER_FONTS 2
// Both record sizes belong to the file format and are checked against the structs below. With all
// 150 slots stored, a file takes 5810 + 150 * 2612 = 397610 bytes.
#define LETTER_HEADER_SIZE 5810
#define LETTER_SECTION_SIZE 2612
#define LETTER_FORMAT_WORD 2
// The largest letter file: the header and 150 section records.
#define LETTER_FILE_MAX_SIZE (LETTER_HEADER_SIZE + LETTER_SECTION_SLOTS * LETTER_SECTION_SIZE)

// LetterSectionType values.
enum {
    // The values are stored in the section records, so an existing one must keep its number. The
    // closing phrases are 5, 10 and 11 and the freeforms 8, 12 and 13: neither family is an
    // unbroken run, so test for the members one by one and not with a range.
    LETTER_FREE = 0,
    LETTER_SENDER = 1,
    LETTER_DATE = 2,
    LETTER_CONTACT = 3,
    LETTER_OPENING = 4,
    LETTER_CLOSING_PHRASE = 5,  // "Sincerely," and the like
    LETTER_CLOSING = 6,
    LETTER_BODY = 7,
    LETTER_FREEFORM = 8,
    LETTER_SIGNATURE = 9,
    LETTER_CLOSING_PHRASE_2 = 10,
    LETTER_CLOSING_PHRASE_3 = 11,
    LETTER_FREEFORM_2 = 12,
    LETTER_FREEFORM_3 = 13
};

// LetterKind values.
enum {
    // No kind is 0, so a zeroed letterKind names none of them. The number is stored in files, and
    // Use in a section dialog passes the header's value on to pick a library paragraph, so
    // renumbering would upset both.
    LETTER_KIND_APPLICATION = 1,
    LETTER_KIND_REJECTION_RESPONSE = 2,
    LETTER_KIND_ACCEPT_OFFER = 3,
    LETTER_KIND_FOLLOW_UP = 4,
    LETTER_KIND_DECLINE_OFFER = 5
};

// LetterStyle values.
enum { LETTER_STYLE_BLOCK = 0, LETTER_STYLE_LETTERHEAD = 1 };

// Font entries of a letter.
enum { LETTER_FONT_NAME = 0, LETTER_FONT_BODY = 1 };

#pragma pack(push, 1)

// Packed to one byte, the members lie without gaps and the struct is the file layout itself: a
// member added, dropped or resized moves all that follow it, and stored letters no longer read
// correctly. The page fields, the zoom mode and the margins must also keep the offsets of
// PrintedHeader, because the letter is handed to the shared print job by a plain cast.
struct LetterHeader {
    i16 kind;  // format word: 2 for a letter
    i16 letterKind;
    i16 reserved0;
    i16 reserved1;
    i16 pageCount;
    // Counts from 0. The spell check works out a word's page counting from 1 and stores one less,
    // so a word on page 3 gives 2.
    i16 currentPage;
    i16 scrollX;
    i16 scrollY;
    i16 reserved2;
    i16 reserved3;
    i16 zoomMode;
    // These are the margins of the letter as set; paper gets shifted ones. A left margin of 100
    // prints as 85 (0.85 inch), a right margin of 100 as 130.
    i16 leftMargin;  // 1/100 inch
    i16 rightMargin;
    i16 topMargin;
    i16 bottomMargin;
    i16 reserved4;
    i16 reserved5;
    i16 style;  // LetterStyle
    i16 reservedAttribute[5];
    i16 reservedFlags;
    FontEntry fonts[LETTER_FONTS];
    i16 creationWord;
    i16 typeWord[LETTER_SECTION_TYPES];
    i16 newPage[LETTER_SECTION_TYPES];
    // Room for 49 characters and the terminator. A heading belongs to the type, not to one
    // section, which is why the spell check changes it just once however many sections of the type
    // there are.
    char heading[LETTER_SECTION_TYPES][50];
    // The four region arrays are the columns of one table: index i in each belongs to the same
    // row. The spell check looks a row up by type and entry and takes its page from regionPage,
    // which counts from 1, unlike currentPage.
    i16 regionY[REGION_ROWS];
    i16 regionType[REGION_ROWS];
    i16 regionEntry[REGION_ROWS];
    i16 regionPage[REGION_ROWS];
    i16 selectedRegion;  // -1 = none
};

struct LetterSection {
    i16 type;  // LetterSectionType; 0 = free slot
    i16 creationWord;
    i16 letterKind;
    char reserved0[2];
    // The spell check passes over a section when this is 0, even if its type is set, so a nonzero
    // type alone does not bring a section into the walk.
    i16 inUse;
    char reserved1[2];
    // Room for 1999 characters and the terminator. Use in a section dialog copies a library
    // paragraph here with this size as the limit.
    char text[2000];
    char field1[100];
    char field2[100];
    char field3[100];
    char field4[100];
    char field5[50];
    char field6[50];
    char field7[50];
    char field8[50];
};

// One slot of the DocumentTable; the same layout as DocumentSlot, with typed records.
struct LetterDocument {
    char path[512];
    char title[512];
    i16 pageWidth;
    i16 pageHeight;
    i16 verticalScrolling;
    i16 horizontalBarShown;
    i16 modified;
    // The spell check clears this only when its walk reached the end; a check broken off earlier
    // leaves it as it was.
    i16 needsSpellCheck;
    i16 fileHandle;
    i16 undoAvailable;
    i16 undoKind;
    i16 undoPosition;
    HGLOBAL headerHandle;
    HGLOBAL sectionHandle[LETTER_SECTION_SLOTS];
    LetterHeader* header;
    // An entry can be null, so test it before reading the section, as the spell check does.
    LetterSection* section[LETTER_SECTION_SLOTS];
    HWND view;
};

#pragma pack(pop)

// The offsets below pin the file format. If one of these checks fails after an edit, the struct
// has drifted from the stored records; changing the number to match would only hide that.
static_assert(sizeof(LetterHeader) == LETTER_HEADER_SIZE, "LetterHeader size");
static_assert(offsetof(LetterHeader, letterKind) == 2, "LetterHeader");
static_assert(offsetof(LetterHeader, reserved0) == 4, "LetterHeader");
static_assert(offsetof(LetterHeader, reserved1) == 6, "LetterHeader");
static_assert(offsetof(LetterHeader, pageCount) == 8, "LetterHeader");
static_assert(offsetof(LetterHeader, currentPage) == 10, "LetterHeader");
static_assert(offsetof(LetterHeader, scrollX) == 12, "LetterHeader");
static_assert(offsetof(LetterHeader, scrollY) == 14, "LetterHeader");
static_assert(offsetof(LetterHeader, reserved2) == 16, "LetterHeader");
static_assert(offsetof(LetterHeader, reserved3) == 18, "LetterHeader");
static_assert(offsetof(LetterHeader, zoomMode) == 20, "LetterHeader");
static_assert(offsetof(LetterHeader, leftMargin) == 22, "LetterHeader");
static_assert(offsetof(LetterHeader, rightMargin) == 24, "LetterHeader");
static_assert(offsetof(LetterHeader, topMargin) == 26, "LetterHeader");
static_assert(offsetof(LetterHeader, bottomMargin) == 28, "LetterHeader");
static_assert(offsetof(LetterHeader, reserved4) == 30, "LetterHeader");
static_assert(offsetof(LetterHeader, reserved5) == 32, "LetterHeader");
static_assert(offsetof(LetterHeader, style) == 34, "LetterHeader");
static_assert(offsetof(LetterHeader, reservedAttribute) == 36, "LetterHeader");
static_assert(offsetof(LetterHeader, reservedFlags) == 46, "LetterHeader");
static_assert(offsetof(LetterHeader, fonts) == 48, "LetterHeader");
// The second font entry starts at 48 + 74 = 122, which fixes FontEntry at 74 bytes. It is declared
// in another header, so a change made there for resumes is caught here.
static_assert(offsetof(LetterHeader, fonts) + sizeof(FontEntry) == 122, "LetterHeader");
static_assert(offsetof(LetterHeader, creationWord) == 196, "LetterHeader");
static_assert(offsetof(LetterHeader, typeWord) == 198, "LetterHeader");
static_assert(offsetof(LetterHeader, newPage) == 228, "LetterHeader");
static_assert(offsetof(LetterHeader, heading) == 258, "LetterHeader");
// The headings end at 258 + 15 * 50 = 1008. Each region array then takes 1200 bytes, 600 rows of
// two bytes, so REGION_ROWS cannot change without changing the file format.
static_assert(offsetof(LetterHeader, regionY) == 1008, "LetterHeader");
static_assert(offsetof(LetterHeader, regionType) == 2208, "LetterHeader");
static_assert(offsetof(LetterHeader, regionEntry) == 3408, "LetterHeader");
static_assert(offsetof(LetterHeader, regionPage) == 4608, "LetterHeader");
static_assert(offsetof(LetterHeader, selectedRegion) == 5808, "LetterHeader");
// The fields both headers hold at the same offsets (the view and the file code read them alike).
static_assert(offsetof(LetterHeader, zoomMode) == offsetof(ResumeHeader, zoomMode), "shared header");
static_assert(offsetof(LetterHeader, scrollY) == offsetof(ResumeHeader, scrollY), "shared header");
static_assert(offsetof(LetterHeader, bottomMargin) == offsetof(ResumeHeader, bottomMargin), "shared header");

static_assert(sizeof(LetterSection) == LETTER_SECTION_SIZE, "LetterSection size");
static_assert(offsetof(LetterSection, creationWord) == 2, "LetterSection");
static_assert(offsetof(LetterSection, letterKind) == 4, "LetterSection");
static_assert(offsetof(LetterSection, reserved0) == 6, "LetterSection");
static_assert(offsetof(LetterSection, inUse) == 8, "LetterSection");
static_assert(offsetof(LetterSection, reserved1) == 10, "LetterSection");
static_assert(offsetof(LetterSection, text) == 12, "LetterSection");
static_assert(offsetof(LetterSection, field1) == 2012, "LetterSection");
static_assert(offsetof(LetterSection, field2) == 2112, "LetterSection");
static_assert(offsetof(LetterSection, field3) == 2212, "LetterSection");
static_assert(offsetof(LetterSection, field4) == 2312, "LetterSection");
static_assert(offsetof(LetterSection, field5) == 2412, "LetterSection");
static_assert(offsetof(LetterSection, field6) == 2462, "LetterSection");
static_assert(offsetof(LetterSection, field7) == 2512, "LetterSection");
static_assert(offsetof(LetterSection, field8) == 2562, "LetterSection");

// Letter code and the framework cast between LetterDocument and DocumentSlot pointers, so both
// must agree member for member. A new member has to go into both structs at the same place.
static_assert(sizeof(LetterDocument) == sizeof(DocumentSlot), "LetterDocument size");
static_assert(offsetof(LetterDocument, title) == offsetof(DocumentSlot, title), "slot layout");
static_assert(offsetof(LetterDocument, pageWidth) == offsetof(DocumentSlot, pageWidth), "slot layout");
static_assert(offsetof(LetterDocument, pageHeight) == offsetof(DocumentSlot, pageHeight), "slot layout");
static_assert(offsetof(LetterDocument, verticalScrolling) == offsetof(DocumentSlot, verticalScrolling), "slot layout");
static_assert(offsetof(LetterDocument, horizontalBarShown) == offsetof(DocumentSlot, horizontalBarShown), "slot layout");
static_assert(offsetof(LetterDocument, modified) == offsetof(DocumentSlot, modified), "slot layout");
static_assert(offsetof(LetterDocument, needsSpellCheck) == offsetof(DocumentSlot, needsSpellCheck), "slot layout");
static_assert(offsetof(LetterDocument, fileHandle) == offsetof(DocumentSlot, fileHandle), "slot layout");
static_assert(offsetof(LetterDocument, undoAvailable) == offsetof(DocumentSlot, undoAvailable), "slot layout");
static_assert(offsetof(LetterDocument, undoKind) == offsetof(DocumentSlot, undoKind), "slot layout");
static_assert(offsetof(LetterDocument, undoPosition) == offsetof(DocumentSlot, undoPosition), "slot layout");
static_assert(offsetof(LetterDocument, headerHandle) == offsetof(DocumentSlot, headerHandle), "slot layout");
static_assert(offsetof(LetterDocument, sectionHandle) == offsetof(DocumentSlot, sectionHandle), "slot layout");
static_assert(offsetof(LetterDocument, header) == offsetof(DocumentSlot, header), "slot layout");
static_assert(offsetof(LetterDocument, section) == offsetof(DocumentSlot, section), "slot layout");
static_assert(offsetof(LetterDocument, view) == offsetof(DocumentSlot, view), "slot layout");

// The letter program's documents are the slots of the framework's DocumentTable.
inline LetterDocument* LetterDocumentAt(int index)
{
    // The index is not checked; it must be a valid slot number of the table. The result is the
    // address of a slot and so is not null even when the slot holds no letter.
    return (LetterDocument*)&g_DocumentTable.slot[index];
}
inline LetterDocument* ActiveLetterDocument()
{
    // A negative active index means that no document is active, and the caller gets null and must
    // be ready for it.
    return g_DocumentTable.active < 0 ? 0 : LetterDocumentAt(g_DocumentTable.active);
}
