// The paragraph library: ready-made opening, body and closing paragraphs for
// each kind of letter and the complimentary closings, kept as 32 text
// resources of type 20000 (each list of paragraphs and its LIST twin, whose
// lines carry a label before the paragraph).
#pragma once
#include "glossary_list.h"

enum : int {
    kLibraryKinds = 5,           // letter kinds 1 to 5
    kLibraryParts = 3,           // opening, body, closing
    kLibraryTexts = 32,          // 5 kinds x 3 parts x plain and twin, and CLOSE, CLOSELIST
    kLibraryClose = 30,          // table index of CLOSE (CLOSELIST follows it)
    kLibraryLineSize = 1000,     // a copied line holds at most 999 characters
};

// Section types that take a library paragraph.
enum : int {
    kLibraryOpening = 4,
    kLibraryClosingPhrase = 5,
    kLibraryClosing = 6,
    kLibraryBody = 7,
};

// The locked texts, indexed (kind - 1) * 6 + (part - 1) * 2 + list, then
// CLOSE and CLOSELIST; all empty while the library is not loaded.
extern GlossaryText g_ParagraphLibrary[kLibraryTexts];

// Finds and locks the 32 resources of g_Instance in a fixed order; 1 when all
// were found, 0 at the first that is missing or cannot be loaded.
int LoadParagraphLibrary();
// Lets go of the 32 texts.
void FreeParagraphLibrary();

// Copies entry `entry` (from 1) of the library text for a section type and a
// letter kind into `buffer` (kLibraryLineSize bytes): list 0 the paragraph,
// 1 its labelled twin. Types 4, 6 and 7 take the kind's opening, closing and
// body texts, type 5 the closings whatever the kind. Another type, or a kind
// outside 1 to 5 for types 4, 6 and 7, leaves the buffer unchanged. Returns 1
// when the buffer holds a non-empty entry.
int PickLibraryParagraph(char* buffer, int sectionType, int kind, int entry, int list);

// Copies line `line` (from 1) of a library text of `length` bytes into
// `buffer` (kLibraryLineSize bytes) without its CR LF, at most 999 characters.
// An "@" met while walking to the line, a line that begins with "@", a line
// past the end of the text, and a line number of 0 or below give an empty
// buffer; line 1 is copied whatever it holds.
void CopyLibraryLine(char* buffer, int line, const char* text, u32 length);
