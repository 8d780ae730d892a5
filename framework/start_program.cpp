/*
 * Looks up a program by menu command, then brings its window forward if one exists or launches it.
 * Suite programs run from the program folder; others run by their own command line, with an
 * optional second try.
 */
#include "start_program.h"
#include <stdio.h>

const ProgramRow* FindProgramRow(const ProgramRow* rows, int rowCount, int command)
{
    for (int i = 0; i < rowCount; i++)
        if (rows[i].command == command)
            return &rows[i];
    return 0;
}

static int Started(const char* commandLine)
{
    // WinExec reports errors as values below 32.
    return (u16)WinExec(commandLine, SW_RESTORE) >= 32;
}

void StartOrActivateProgram(const ProgramRow* row)
{
    if (!row)
        return;
    if (row->suite)
        SetCursor(LoadCursorA(NULL, IDC_WAIT));
    HWND running = FindWindowA(row->windowClass, NULL);
    if (running) {
        BringWindowToTop(running);
        return;
    }
    int started;
    if (row->suite) {
        char commandLine[1100];
        // The quotes keep a folder name with spaces in one piece.
        snprintf(commandLine, sizeof commandLine, "\"%s\\%s\"", g_ProgramFolder, row->program);
        started = Started(commandLine);
    } else {
        started = Started(row->program);
        if (!started && row->fallback)
            started = Started(row->fallback);
    }
    if (!started)
        ShowMessage(g_FrameWindow, MB_ICONEXCLAMATION, row->message);
}
