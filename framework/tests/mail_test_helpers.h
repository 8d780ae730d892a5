// The tests' mail library in a program's place: testbin\mapi\MAPI32.DLL
// offers a mail user interface and records what it is asked to send in
// mapi_sends.txt beside it. The program's own mail state comes back after.
#pragma once
#include <windows.h>
#include <string>
#include "frame_shell.h"

// Where the tests' mail library records its sends; `testFolder` is testbin.
inline std::string RecordingMailFile(const std::string& testFolder)
{
    return testFolder + "\\mapi\\mapi_sends.txt";
}

class RecordingMail {
public:
    // Loads the library under `copyName`, since Wine would put its own in the
    // place of one named MAPI32, and enables Send; no record is left.
    bool Install(const std::string& testFolder, const char* copyName)
    {
        savedLibrary = g_MailLibrary;
        savedState = g_SendState;
        installed = true;
        std::string copy = testFolder + "\\mapi\\" + copyName;
        CopyFileA((testFolder + "\\mapi\\MAPI32.DLL").c_str(), copy.c_str(), FALSE);
        g_MailLibrary = LoadLibraryA(copy.c_str());
        if (!g_MailLibrary || !GetProcAddress(g_MailLibrary, "cmc_send"))
            return false;
        g_SendState = 0;
        DeleteFileA(RecordingMailFile(testFolder).c_str());
        return true;
    }
    void Restore()
    {
        if (!installed)
            return;
        if (g_MailLibrary)
            FreeLibrary(g_MailLibrary);
        g_MailLibrary = savedLibrary;
        g_SendState = savedState;
        installed = false;
    }

private:
    HMODULE savedLibrary = 0;
    i16 savedState = 0;
    bool installed = false;
};
