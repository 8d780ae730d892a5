// Bringing up one of the suite's programs, or WordPad: a running window of
// the program's class is brought to the top, else the program is started.
#pragma once
#include "framework.h"

struct ProgramRow {
    int command;
    const char* windowClass;
    const char* program;   // the suite's programs: file name in the program folder
    const char* fallback;  // a second name to try, or 0
    const char* message;   // shown when it cannot be started
    int suite;             // 1 for the suite's own programs (wait cursor, full path)
};

// The row of `command` in `rows`; 0 when there is none.
const ProgramRow* FindProgramRow(const ProgramRow* rows, int rowCount, int command);
// Suite programs start by their full, quoted path in the program folder with
// the wait cursor (not set back); others by name, then by the fallback.
// A failure shows the row's message on the frame window.
void StartOrActivateProgram(const ProgramRow* row);
