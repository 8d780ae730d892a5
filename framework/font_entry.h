// One text element's font as both editors store it in their headers.
#pragma once
#include <stddef.h>
#include "framework.h"

#pragma pack(push, 1)
// Byte packing keeps the stored layout fixed; reordering or resizing a field would misread headers
// already written.
struct FontEntry {
    char faceName[64];
    i16 pointSize;
    char reserved1[2];
    i16 fontType;  // 4 = TrueType
    unsigned char bold;
    unsigned char reserved2;
    unsigned char underline;
    unsigned char italic;
};
#pragma pack(pop)

// The fields add up to 64 + 2 + 2 + 2 + 4 single bytes = 74, with no padding.
static_assert(sizeof(FontEntry) == 74, "FontEntry size");
static_assert(offsetof(FontEntry, pointSize) == 64, "FontEntry");
static_assert(offsetof(FontEntry, fontType) == 68, "FontEntry");
static_assert(offsetof(FontEntry, bold) == 70, "FontEntry");
static_assert(offsetof(FontEntry, underline) == 72, "FontEntry");
static_assert(offsetof(FontEntry, italic) == 73, "FontEntry");
