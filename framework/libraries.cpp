/*
 * Loads libraries by name and calls their one-argument functions by lookup, so a missing library
 * or function gives 0 and the program carries on. The 3-D controls pair builds on this, and the
 * handle from enabling must be passed to disabling.
 */
#include "framework.h"
#include <stdio.h>
#include <string.h>

HMODULE LoadLibraryQuiet(const char* name)
{
    char file[64];
    if (strchr(name, '.'))
        CopyText(file, name, sizeof file);
    else
        snprintf(file, sizeof file, "%s.dll", name);
    UINT previous = SetErrorMode(SEM_NOOPENFILEERRORBOX);
    HMODULE library = LoadLibraryA(file);
    SetErrorMode(previous);
    // Handles up to 32 are error codes by the old 16-bit convention; the test covers null too.
    if ((UINT_PTR)library <= 32)
        return 0;
    return library;
}

DWORD CallLibraryProc(HMODULE library, const char* functionName, DWORD argument)
{
    typedef DWORD(WINAPI * OneArgument)(DWORD);
    OneArgument function = (OneArgument)(void*)GetProcAddress(library, functionName);
    // Callers cannot tell a missing function from one that returned 0.
    if (!function)
        return 0;
    return function(argument);
}

HMODULE Enable3dControls(HINSTANCE instance)
{
    HMODULE library = LoadLibraryQuiet("ctl3d32.dll");
    if (library) {
        CallLibraryProc(library, "Ctl3dRegister", (DWORD)(UINT_PTR)instance);
        CallLibraryProc(library, "Ctl3dAutoSubclass", (DWORD)(UINT_PTR)instance);
    }
    return library;
}

void Disable3dControls(HMODULE library, HINSTANCE instance)
{
    if (!library)
        return;
    // Unregistering comes first, while the library's code is still certain to be loaded.
    CallLibraryProc(library, "Ctl3dUnregister", (DWORD)(UINT_PTR)instance);
    FreeLibrary(library);
}
