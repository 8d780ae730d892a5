/*
 * Derives a Letter page's pixel size from the output resolution, starting from 96 dpi defaults
 * until InitScreenMetrics reads the screen.
 */
#include "screen_metrics.h"

int g_LogPixelsX = 96;
int g_LogPixelsY = 96;
int g_PageWidth = 96 * 17 / 2;
int g_PageHeight = 96 * 11;
int g_ScreenLogPixelsX = 96;
int g_ScreenLogPixelsY = 96;

void SetGlobalPageSize(int logPixelsX, int logPixelsY)
{
    g_LogPixelsX = logPixelsX;
    g_LogPixelsY = logPixelsY;
    // Multiplying first keeps the half inch: 96 gives 816, while 17 / 2 alone would truncate to 8.
    g_PageWidth = logPixelsX * 17 / 2;
    g_PageHeight = logPixelsY * 11;
}

i16 InitScreenMetrics()
{
    HDC dc = GetDC(g_FrameWindow);
    g_ScreenLogPixelsX = GetDeviceCaps(dc, LOGPIXELSX);
    g_ScreenLogPixelsY = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(g_FrameWindow, dc);
    SetGlobalPageSize(g_ScreenLogPixelsX, g_ScreenLogPixelsY);
    return 1;
}
