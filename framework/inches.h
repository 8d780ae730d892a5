// Margins and indents as inch texts ("1.25") and back; both editors' Page
// Setup dialogs use these.
#pragma once
#include "framework.h"

// The longest inch text, "-327.68", with its terminating zero.
#define INCH_TEXT_SIZE 8
#define MIN_MARGIN 25   // 1/100 inch
#define MAX_MARGIN 250

// Writes `hundredths` as an inch text with two decimals: 125 -> "1.25",
// -5 -> "-0.05". `text` holds INCH_TEXT_SIZE characters.
void FormatInches(i16 hundredths, char* text);
// Reads an inch text made of digits and points. 1 when it is a valid margin
// (0.25 to 2.50 inches); 0 otherwise. The value goes to *hundredths whenever
// the text can be read, valid or not, and it is left alone when it cannot.
i16 ParseInches(const char* text, i16* hundredths);
// Tells the user the valid range of a margin.
void ReportBadMargin(HWND owner);
