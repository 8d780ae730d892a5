// Measuring and colouring text on a device context; shared by every program
// that lays text out (resume and letter pages, contact printing).
#pragma once
#include "framework.h"

// Width in pixels of the first `length` characters of `text` in the DC's
// current font (0 for an empty text).
int TextWidth(HDC dc, const char* text, int length);

// Text colour of the DC: red for a find or spelling mark, black otherwise.
void SetMarkColor(HDC dc, i16 on);

// The first character of a field: non-zero when the field is not empty.
i16 HasText(const char* text);

// ---- widths from tables ----
// The advance of every character code of one font on one kind of DC, read
// once with GetCharWidth32A and kept until the font is dropped. A text's
// width is then the sum of its characters' advances. When the table is built
// its sums are checked against GetTextExtentPoint32 on probe texts; a font
// whose widths are not plain sums (kerning, an overhang) is marked inexact,
// and its texts must be measured by the call instead (TextWidth with the
// font selected).
#define WIDTH_TABLE_SLOTS 32

struct TextWidthTable {
    HFONT font;      // 0: a free slot
    u32 dcKind;      // TextWidthDcKind of the DC it was read on
    i16 exact;       // 1: TableTextWidth gives what GetTextExtentPoint32 gives
    u32 lastUse;
    int advance[256];
};

// What decides a DC's character advances: its technology and resolution.
u32 TextWidthDcKind(HDC dc);
// The table of `font` on DCs of `dcKind`, read on `dc` the first time (the
// DC's selected font is the same afterwards). 0 when it cannot be read.
TextWidthTable* TextWidthTableFor(HDC dc, u32 dcKind, HFONT font);
// Forgets every table of `font`; call it before the font is deleted.
void DropTextWidthTables(HFONT font);
// Deletes a font together with its tables.
void DeleteMeasuredFont(HFONT font);
// Sum of the advances of the first `length` characters of `text`.
inline int TableTextWidth(const TextWidthTable* table, const char* text, int length)
{
    int width = 0;
    const unsigned char* p = (const unsigned char*)text;
    for (int i = 0; i < length; i++)
        width += table->advance[p[i]];
    return width;
}
// The table slots, WIDTH_TABLE_SLOTS of them (for tests).
const TextWidthTable* TextWidthTableSlots();
