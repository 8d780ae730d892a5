// Pixels per inch of the output and the US Letter page size in those pixels.
#pragma once
#include "framework.h"

extern int g_LogPixelsX;   // screen's (or, while printing a page, the printer's) pixels per inch
extern int g_LogPixelsY;
extern int g_PageWidth;    // LogPixelsX x 17 / 2
extern int g_PageHeight;   // LogPixelsY x 11
extern int g_ScreenLogPixelsX;  // the screen's, as read at start-up
extern int g_ScreenLogPixelsY;

i16 InitScreenMetrics();
void SetGlobalPageSize(int logPixelsX, int logPixelsY);
