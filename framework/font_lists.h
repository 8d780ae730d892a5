// The face and size lists of the editors' Fonts dialogs: the faces of the
// screen, the sizes one face offers, and the size nearest a stored one.
// Each editor passes its own rules for reading a face's fonts.
#pragma once
#include "framework.h"

// Distinct raster sizes kept for one face; later ones are dropped.
#define FONT_SIZE_SLOTS 21

// What one font reported by the size enumeration is to the dialog.
enum FontKind { FONT_SCALABLE, FONT_COLLECTED, FONT_STOPS };

struct FontSizeRules {
    const i16* scalableSizes;  // listed, in this order, for a scalable face
    int scalableCount;
    int largestListed;         // collected sizes above this are not listed
    int repeatDivisor;         // a size is a repeat when size / divisor equals one kept
    FontKind (*kindOf)(DWORD fontType);
    i16 (*sizeOf)(const TEXTMETRICA* metrics);  // the size a collected font counts as
};

// What the size enumeration of the current face collected.
struct FontSizeCollection {
    i16 sizes[FONT_SIZE_SLOTS];  // distinct sizes, in the order reported
    i16 count;
    i16 firstSize;               // the first size reported (the first scalable size for a scalable face)
    i16 scalable;                // 1 once a scalable font was reported
    i16 reported;                // 1 once the face reported any font
    i16 offered;                 // 1 once it reported a font that gives a size
    DWORD fontType;              // the font type last reported
};

// Takes one font of the enumeration; 1 while the enumeration is to go on.
int CollectFontSize(FontSizeCollection* c, const FontSizeRules* rules, const TEXTMETRICA* metrics, DWORD fontType);
// Fills `list` with the sizes `c` holds (the scalable ones, or the collected
// ones from 1 to the largest listed, ascending) and selects *pointSize or
// the nearest within 3 points, larger first; when none is near, nothing is
// selected and *pointSize takes the face's first size (when it offers one).
void OfferCollectedSizes(HWND list, const FontSizeCollection* c, const FontSizeRules* rules, i16* pointSize);

// Adds `face` to a face list unless it is there already.
void AddFaceOnce(HWND list, const char* face);
// The selected item of a list, -1 when none is.
int SelectedListItem(HWND list);
// Copies the selected item of `list` into `text` (capacity bytes). 0 when
// nothing is selected or the item does not fit; `text` is then untouched.
int ReadSelectedItem(HWND list, char* text, u32 capacity);
