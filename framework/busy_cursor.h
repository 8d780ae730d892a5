// The wait cursor of work that may or may not take long: it appears once the
// work has run for BUSY_CURSOR_DELAY milliseconds and stays until the work
// ends, so quick work makes no cursor call at all.
#pragma once
#include "framework.h"

#define BUSY_CURSOR_DELAY 100

struct BusyCursor {
    DWORD start;
    HCURSOR previous;
    i16 shown;
};

// The clock the delay is counted on (GetTickCount; tests put their own in).
extern DWORD(WINAPI* g_BusyClock)(void);

void BeginBusyCursor(BusyCursor* busy);
// Called now and then during the work: shows the wait cursor when the work
// has run long enough.
void CheckBusyCursor(BusyCursor* busy);
// Shows the wait cursor at once (work that is known to be long).
void ShowBusyCursor(BusyCursor* busy);
// Puts the cursor of before back when the wait cursor was shown.
void EndBusyCursor(BusyCursor* busy);
