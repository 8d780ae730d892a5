// Printing a letter on a printer of the caller's: the job behind File > Print.
#pragma once
#include "letter_records.h"

// Prints pages `from` to `to` (1-based; 0 = open end) of the letter as the
// printer lays it out, as one job; the letter's settings are as before
// afterwards. 0 when the printer refused the job or a page.
int PrintLetterPages(LetterDocument* doc, HDC printer, i16 from, i16 to);
// The letter's page count on `printer`; the letter is as before afterwards.
i16 CountLetterPrinterPages(LetterDocument* doc, HDC printer);
