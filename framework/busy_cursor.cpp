/*
 * Swaps in the wait cursor only for work that lasts: the begin call stamps the start and must come
 * first, later checks compare the elapsed time, and the end call restores the saved cursor.
 */
#include "busy_cursor.h"

DWORD(WINAPI* g_BusyClock)(void) = GetTickCount;

void BeginBusyCursor(BusyCursor* busy)
{
    busy->start = g_BusyClock();
    busy->previous = 0;
    busy->shown = 0;
}

void ShowBusyCursor(BusyCursor* busy)
{
    if (busy->shown)
        return;
    busy->previous = SetCursor(LoadCursorA(NULL, (LPCSTR)IDC_WAIT));
    busy->shown = 1;
}

void CheckBusyCursor(BusyCursor* busy)
{
    // The unsigned difference stays right when the tick count wraps to 0.
    if (!busy->shown && g_BusyClock() - busy->start >= BUSY_CURSOR_DELAY)
        ShowBusyCursor(busy);
}

void EndBusyCursor(BusyCursor* busy)
{
    if (busy->shown)
        SetCursor(busy->previous);
    busy->shown = 0;
}
