// The resume program's records: document slot, header, sections and fonts.
// The header and the sections are stored in .brr files as they lie in memory.
#pragma once
#include <stddef.h>
#include "framework.h"
#include "document_table.h"
#include "font_entry.h"

// Lays out an open resume in memory, and with it the resume file, since records are written as
// they lie. A ResumeDocument is a framework DocumentSlot seen through typed pointers: one header
// and 150 section records, each a separate block reached from the slot. One-byte packing and the
// static_asserts pin sizes and offsets, so a field that is added, moved or widened stops the build
// instead of silently changing the file format. The two inline functions at the end turn entries
// of the framework's table into this typed view.
#define SECTION_SLOTS 150
#define REGION_ROWS 600
// Counts type 0 too, so visible types run from 0 to 14 and index the header's per-type arrays
// directly.
#define SECTION_TYPES 15
#define FONT_ELEMENTS 7

#define HEADER_BLOCK_SIZE 6180
// The stored part ends inside the region arrays: regionEntry starts at 3778, so regionY,
// regionType and one word of regionEntry are stored, while regionPage and selectedRegion are not.
#define HEADER_STORED_SIZE 3780
#define SECTION_RECORD_SIZE 1612

// SectionType values.
enum {
    SECTION_FREE = 0,
    SECTION_NAME = 1,
    SECTION_JOB_TARGET = 2,
    SECTION_EDUCATION = 3,
    SECTION_WORK_HISTORY = 4,
    SECTION_FUNCTIONS = 5,
    SECTION_CAPABILITIES = 6,
    SECTION_ACCOMPLISHMENTS = 7,
    SECTION_FREEFORM = 8,
    SECTION_REFERENCES = 9,
    SECTION_FUNCTIONS_2 = 10,
    SECTION_FUNCTIONS_3 = 11,
    SECTION_FREEFORM_2 = 12,
    SECTION_FREEFORM_3 = 13,
    // Added to the visible type: a hidden SECTION_WORK_HISTORY is 4 + 128 = 132. Such a value must
    // not index the per-type arrays; SearchFieldText gives no heading for it.
    SECTION_HIDDEN = 128
};

// ResumeType values.
enum { RESUME_CHRONOLOGICAL = 1, RESUME_TARGETED = 2, RESUME_FUNCTIONAL = 3, RESUME_WIZARD = 4 };

// ZoomMode values.
enum { ZOOM_FULL_PAGE = 0, ZOOM_75 = 1, ZOOM_50 = 2, ZOOM_25 = 3 };

// SectionAttribute indices into ResumeHeader::sectionAttribute.
enum {
    ATTR_NAME_SECTION = 0,     // 0 Left, 1 Center
    ATTR_SCHOOL = 1,           // 0 Low Profile, 1 Prominent
    ATTR_EDUCATION_DATES = 2,
    ATTR_EMPLOYER_NAME = 3,
    ATTR_WORK_DATES = 4
};

// Header flag word bits.
enum { HEADER_UNDERLINE_BAR = 1, HEADER_COMPACT_ADDRESS = 2 };

// Font elements.
enum {
    // These values index ResumeHeader::fonts, which is stored in this order, so renumbering them
    // would mix up the fonts of saved resumes.
    FONT_NAME = 0, FONT_SECTION_HEADINGS = 1, FONT_BODY_TEXT = 2, FONT_EMPLOYER_NAMES = 3,
    FONT_JOB_TITLES = 4, FONT_SCHOOL_NAMES = 5, FONT_DEGREES = 6
};

#pragma pack(push, 1)

// Document settings and view state share this block. LoadResumeFile resets the page, scroll
// offsets, zoom and selection after reading, so values a file holds for them have no effect.
struct ResumeHeader {
    i16 kind;  // 1 for a resume
    i16 resumeType;
    i16 reserved0;
    i16 bullets;
    i16 pageCount;
    i16 currentPage;
    i16 scrollX;
    i16 scrollY;
    i16 reserved1;
    i16 reserved2;
    i16 zoomMode;
    i16 leftMargin;  // 1/100 inch
    i16 rightMargin;
    i16 topMargin;
    i16 bottomMargin;
    i16 reserved3;
    i16 indent;
    i16 layout;  // ResumeLayout 0 to 3
    i16 sectionAttribute[5];
    i16 flags;
    FontEntry fonts[FONT_ELEMENTS];
    i16 creationWord;
    i16 typeWord[SECTION_TYPES];
    i16 newPage[SECTION_TYPES];
    // One heading per type, not per section: a replacement made in a heading shows for each
    // section of that type.
    char heading[SECTION_TYPES][50];
    i16 regionY[REGION_ROWS];
    i16 regionType[REGION_ROWS];
    i16 regionEntry[REGION_ROWS];
    i16 regionPage[REGION_ROWS];
    i16 selectedRegion;  // -1 = none
};

struct ResumeSection {
    i16 type;  // SectionType, + 128 while hidden
    i16 creationWordA;
    i16 creationWordB;
    i16 reserved0;
    // Find and Replace pass over a section that has 0 here.
    i16 markToUse;
    i16 reserved1;
    // Search field 1; field1 to field8 are search fields 2 to 9, and field 0 is the type's heading
    // in the header. The last byte is kept for the closing 0, leaving 999 characters here.
    char text[1000];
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
struct ResumeDocument {
    char path[512];
    char title[512];
    i16 pageWidth;
    i16 pageHeight;
    i16 verticalScrolling;
    i16 horizontalBarShown;
    i16 modified;
    i16 needsSpellCheck;
    i16 fileHandle;
    i16 undoAvailable;
    i16 undoKind;
    i16 undoPosition;
    HGLOBAL headerHandle;
    HGLOBAL sectionHandle[SECTION_SLOTS];
    // A null header means no records to search. Once it is set, SearchFieldText reads
    // section[slot] without a test, so the section pointers must be valid whenever this one is.
    ResumeHeader* header;
    ResumeSection* section[SECTION_SLOTS];
    HWND view;
};

#pragma pack(pop)

static_assert(sizeof(ResumeHeader) == HEADER_BLOCK_SIZE, "ResumeHeader size");
static_assert(offsetof(ResumeHeader, resumeType) == 2, "ResumeHeader");
static_assert(offsetof(ResumeHeader, reserved0) == 4, "ResumeHeader");
static_assert(offsetof(ResumeHeader, bullets) == 6, "ResumeHeader");
static_assert(offsetof(ResumeHeader, pageCount) == 8, "ResumeHeader");
static_assert(offsetof(ResumeHeader, currentPage) == 10, "ResumeHeader");
static_assert(offsetof(ResumeHeader, scrollX) == 12, "ResumeHeader");
static_assert(offsetof(ResumeHeader, scrollY) == 14, "ResumeHeader");
static_assert(offsetof(ResumeHeader, reserved1) == 16, "ResumeHeader");
static_assert(offsetof(ResumeHeader, reserved2) == 18, "ResumeHeader");
static_assert(offsetof(ResumeHeader, zoomMode) == 20, "ResumeHeader");
static_assert(offsetof(ResumeHeader, leftMargin) == 22, "ResumeHeader");
static_assert(offsetof(ResumeHeader, rightMargin) == 24, "ResumeHeader");
static_assert(offsetof(ResumeHeader, topMargin) == 26, "ResumeHeader");
static_assert(offsetof(ResumeHeader, bottomMargin) == 28, "ResumeHeader");
static_assert(offsetof(ResumeHeader, reserved3) == 30, "ResumeHeader");
static_assert(offsetof(ResumeHeader, indent) == 32, "ResumeHeader");
static_assert(offsetof(ResumeHeader, layout) == 34, "ResumeHeader");
static_assert(offsetof(ResumeHeader, sectionAttribute) == 36, "ResumeHeader");
static_assert(offsetof(ResumeHeader, flags) == 46, "ResumeHeader");
static_assert(offsetof(ResumeHeader, fonts) == 48, "ResumeHeader");
static_assert(offsetof(ResumeHeader, creationWord) == 566, "ResumeHeader");
static_assert(offsetof(ResumeHeader, typeWord) == 568, "ResumeHeader");
static_assert(offsetof(ResumeHeader, newPage) == 598, "ResumeHeader");
static_assert(offsetof(ResumeHeader, heading) == 628, "ResumeHeader");
static_assert(offsetof(ResumeHeader, regionY) == 1378, "ResumeHeader");
static_assert(offsetof(ResumeHeader, regionType) == 2578, "ResumeHeader");
static_assert(offsetof(ResumeHeader, regionEntry) == 3778, "ResumeHeader");
static_assert(offsetof(ResumeHeader, regionPage) == 4978, "ResumeHeader");
static_assert(offsetof(ResumeHeader, selectedRegion) == 6178, "ResumeHeader");

static_assert(sizeof(ResumeSection) == SECTION_RECORD_SIZE, "ResumeSection size");
static_assert(offsetof(ResumeSection, creationWordA) == 2, "ResumeSection");
static_assert(offsetof(ResumeSection, creationWordB) == 4, "ResumeSection");
static_assert(offsetof(ResumeSection, reserved0) == 6, "ResumeSection");
static_assert(offsetof(ResumeSection, markToUse) == 8, "ResumeSection");
static_assert(offsetof(ResumeSection, reserved1) == 10, "ResumeSection");
static_assert(offsetof(ResumeSection, text) == 12, "ResumeSection");
static_assert(offsetof(ResumeSection, field1) == 1012, "ResumeSection");
static_assert(offsetof(ResumeSection, field2) == 1112, "ResumeSection");
static_assert(offsetof(ResumeSection, field3) == 1212, "ResumeSection");
static_assert(offsetof(ResumeSection, field4) == 1312, "ResumeSection");
static_assert(offsetof(ResumeSection, field5) == 1412, "ResumeSection");
static_assert(offsetof(ResumeSection, field6) == 1462, "ResumeSection");
static_assert(offsetof(ResumeSection, field7) == 1512, "ResumeSection");
static_assert(offsetof(ResumeSection, field8) == 1562, "ResumeSection");

static_assert(sizeof(ResumeDocument) == sizeof(DocumentSlot), "ResumeDocument size");
// Holds only with 4-byte handles and pointers: 1024 bytes of names, 20 of words, 604 of handles,
// 604 of record pointers and 4 for the view make 2256.
static_assert(sizeof(ResumeDocument) == 2256, "ResumeDocument size");
static_assert(offsetof(ResumeDocument, title) == 512, "ResumeDocument");
static_assert(offsetof(ResumeDocument, pageWidth) == 1024, "ResumeDocument");
static_assert(offsetof(ResumeDocument, pageHeight) == 1026, "ResumeDocument");
static_assert(offsetof(ResumeDocument, verticalScrolling) == 1028, "ResumeDocument");
static_assert(offsetof(ResumeDocument, horizontalBarShown) == 1030, "ResumeDocument");
static_assert(offsetof(ResumeDocument, modified) == 1032, "ResumeDocument");
static_assert(offsetof(ResumeDocument, needsSpellCheck) == 1034, "ResumeDocument");
static_assert(offsetof(ResumeDocument, fileHandle) == 1036, "ResumeDocument");
static_assert(offsetof(ResumeDocument, undoAvailable) == 1038, "ResumeDocument");
static_assert(offsetof(ResumeDocument, undoKind) == 1040, "ResumeDocument");
static_assert(offsetof(ResumeDocument, undoPosition) == 1042, "ResumeDocument");
static_assert(offsetof(ResumeDocument, headerHandle) == 1044, "ResumeDocument");
static_assert(offsetof(ResumeDocument, sectionHandle) == 1048, "ResumeDocument");
static_assert(offsetof(ResumeDocument, header) == 1648, "ResumeDocument");
static_assert(offsetof(ResumeDocument, section) == 1652, "ResumeDocument");
static_assert(offsetof(ResumeDocument, view) == 2252, "ResumeDocument");
// Code casts freely between the two slot types and sets modified through a DocumentSlot, so both
// must keep these fields in the same place.
static_assert(offsetof(ResumeDocument, view) == offsetof(DocumentSlot, view), "slot layout");
static_assert(offsetof(ResumeDocument, modified) == offsetof(DocumentSlot, modified), "slot layout");

// The resume program's documents are the slots of the framework's DocumentTable.
inline ResumeDocument* ResumeDocumentAt(int index)
{
    // Nothing is copied: writes through the result change the table's own slot. The index is not
    // checked here.
    return (ResumeDocument*)&g_DocumentTable.slot[index];
}
inline ResumeDocument* ActiveResumeDocument()
{
    // A negative active index means no active document; callers must expect null.
    return g_DocumentTable.active < 0 ? 0 : ResumeDocumentAt(g_DocumentTable.active);
}
