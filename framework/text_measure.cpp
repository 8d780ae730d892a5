/*
 * Measures text either by asking GDI directly or by adding up character advances kept in a fixed
 * array of tables. A table is found by font handle and DC kind. On a miss, a free slot or else the
 * least recently used one is filled and its sums are compared with GDI's own widths. Since Windows
 * can give a deleted font's handle to a new font, tables must be dropped before their font goes.
 */
#include "text_measure.h"

int TextWidth(HDC dc, const char* text, int length)
{
    if (length <= 0)
        return 0;
    SIZE size;
    if (!GetTextExtentPoint32A(dc, text, length, &size))
        return 0;
    return size.cx;
}

void SetMarkColor(HDC dc, i16 on)
{
    SetTextColor(dc, on ? RGB(255, 0, 0) : RGB(0, 0, 0));
}

i16 HasText(const char* text)
{
    // The unsigned step keeps codes above 127 positive: byte 0xE9 gives 233, not -23.
    return (i16)(unsigned char)text[0];
}

// ---- widths from tables ----

static TextWidthTable Tables[WIDTH_TABLE_SLOTS];
static u32 UseCounter;

// Packs the technology into the top 8 bits and each resolution into 12, so a 96 dpi display
// (technology 1) gives 0x01060060.
u32 TextWidthDcKind(HDC dc)
{
    u32 technology = (u32)GetDeviceCaps(dc, TECHNOLOGY) & 0xFF;
    u32 x = (u32)GetDeviceCaps(dc, LOGPIXELSX) & 0xFFF;
    u32 y = (u32)GetDeviceCaps(dc, LOGPIXELSY) & 0xFFF;
    return technology << 24 | x << 12 | y;
}

// Texts whose widths show a font that is not a plain sum of advances: every
// character code after 0 in one run (an overhang adds to a run once), pairs
// that kerning tables commonly hold, and ordinary words.
static const char* const KerningProbe =
    "AV AW AY Av Aw Ay AT LT LV LW LY L' P. PA P, T. T, TA Ta Te To Tr Tu Ty Tw "
    "V. VA Va Ve Vo W. WA Wa We Wo Y. YA Ya Ye Yo ff fi fl r. r, y. \"A' 'A";
static const char* const WordsProbe = "Managed a team of twelve engineers (1994 - Present): 18% lower costs.";

static int ProbeMatches(HDC dc, const TextWidthTable* table, const char* text, int length)
{
    SIZE size;
    if (!GetTextExtentPoint32A(dc, text, length, &size))
        return 0;
    return size.cx == TableTextWidth(table, text, length);
}

static int IsPlainSum(HDC dc, const TextWidthTable* table)
{
    // Holds codes 1 to 255 without a terminating NUL, so its length is always passed along.
    char all[255];
    for (int i = 0; i < 255; i++)
        all[i] = (char)(i + 1);
    if (!ProbeMatches(dc, table, all, 255))
        return 0;
    if (!ProbeMatches(dc, table, KerningProbe, lstrlenA(KerningProbe)))
        return 0;
    return ProbeMatches(dc, table, WordsProbe, lstrlenA(WordsProbe));
}

static TextWidthTable* FreeOrOldestTable()
{
    TextWidthTable* oldest = &Tables[0];
    for (int i = 0; i < WIDTH_TABLE_SLOTS; i++) {
        if (!Tables[i].font)
            return &Tables[i];
        if (Tables[i].lastUse < oldest->lastUse)
            oldest = &Tables[i];
    }
    return oldest;
}

// The result points into a shared slot that a later miss may refill, so it is not for keeping. An
// inexact table is returned too; callers check `exact`.
TextWidthTable* TextWidthTableFor(HDC dc, u32 dcKind, HFONT font)
{
    if (!font)
        return 0;
    for (int i = 0; i < WIDTH_TABLE_SLOTS; i++) {
        TextWidthTable* t = &Tables[i];
        if (t->font == font && t->dcKind == dcKind) {
            t->lastUse = ++UseCounter;
            return t;
        }
    }
    TextWidthTable* t = FreeOrOldestTable();
    // Freed before the advances are overwritten, so a failure below cannot leave the old key on
    // changed widths.
    t->font = 0;
    HGDIOBJ before = SelectObject(dc, font);
    if (!before)
        return 0;
    int ok = GetCharWidth32A(dc, 0, 255, t->advance);
    if (ok) {
        // The probes measure with the DC's selected font, so this must run before the old font is
        // put back.
        t->exact = (i16)IsPlainSum(dc, t);
        t->font = font;
        t->dcKind = dcKind;
        t->lastUse = ++UseCounter;
    }
    SelectObject(dc, before);
    return ok ? t : 0;
}

void DropTextWidthTables(HFONT font)
{
    if (!font)
        return;
    // One font can have a table for each DC kind, so the search goes on past the first match.
    for (int i = 0; i < WIDTH_TABLE_SLOTS; i++)
        if (Tables[i].font == font)
            Tables[i].font = 0;
}

void DeleteMeasuredFont(HFONT font)
{
    if (!font)
        return;
    DropTextWidthTables(font);
    DeleteObject(font);
}

const TextWidthTable* TextWidthTableSlots()
{
    return Tables;
}
