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
