// Program folder, Windows version and the help file set with its CD-ROM scan.
#include "framework.h"
#include <stdio.h>
#include <string.h>

void GetProgramDirectory(HINSTANCE instance, char* buffer)
{
    DWORD length = GetModuleFileNameA(instance, buffer, 255);
    if (length >= 255)
        length = 254;
    buffer[length] = 0;
    char* lastBackslash = strrchr(buffer, '\\');
    if (lastBackslash)
        lastBackslash[1] = 0;
    else
        buffer[0] = 0;
}

int DecideWindowsNT()
{
    OSVERSIONINFOA version;
    memset(&version, 0, sizeof version);
    version.dwOSVersionInfoSize = sizeof version;
    static_assert(sizeof(OSVERSIONINFOA) == 148, "version record size");
    g_WindowsNT = 0;
    if (GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT)
        g_WindowsNT = 1;
    return g_WindowsNT;
}

void SetProgramFolder(HINSTANCE instance)
{
    char folder[256];
    GetProgramDirectory(instance, folder);
    CopyText(g_ProgramFolder, folder, sizeof g_ProgramFolder);
    size_t length = strlen(g_ProgramFolder);
    if (length > 0 && g_ProgramFolder[length - 1] == '\\')
        g_ProgramFolder[length - 1] = 0;
}

// The two help files in the program folder: "e"/"h", the program's code,
// "95" unless left out, ".hlp".
void BuildHelpFileSet(const char* code, int with95)
{
    char folder[256];
    GetProgramDirectory(g_Instance, folder);
    const char* suffix = with95 ? "95" : "";
    snprintf(g_ExpertFilePath, sizeof g_ExpertFilePath, "%se%s%s.hlp", folder, code, suffix);
    snprintf(g_HelpFilePath, sizeof g_HelpFilePath, "%sh%s%s.hlp", folder, code, suffix);
}

// Walks the drives from D: up to the highest one present; the first CD-ROM
// holding brvideo\<probe>[95].hlp supplies the help files <expert>[95].hlp
// and <help>[95].hlp of its brvideo folder. Each question about a drive is a
// round trip to the system, so only drives that exist are looked at, and a
// drive's type is asked only where the probe file was found.
void CdHelpScan(const char* probe, const char* expert, const char* help, int with95)
{
    g_CdDriveNumber = 0;
    g_CdHelpFolder[0] = 0;
    const char* suffix = with95 ? "95" : "";
    DWORD mask = GetLogicalDrives() >> 3;
    char root[4] = "D:\\";
    UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    for (; mask != 0 && root[0] <= 'Z'; mask >>= 1, root[0]++) {
        if (!(mask & 1))
            continue;
        char path[64];
        snprintf(path, sizeof path, "%sbrvideo\\%s%s.hlp", root, probe, suffix);
        DWORD attributes = GetFileAttributesA(path);
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        if (GetDriveTypeA(root) != DRIVE_CDROM)
            continue;
        snprintf(g_ExpertFilePath, sizeof g_ExpertFilePath, "%sbrvideo\\%s%s.hlp", root, expert, suffix);
        snprintf(g_HelpFilePath, sizeof g_HelpFilePath, "%sbrvideo\\%s%s.hlp", root, help, suffix);
        g_CdDriveNumber = root[0] - 64;
        snprintf(g_CdHelpFolder, sizeof g_CdHelpFolder, "%sbrvideo", root);
        break;
    }
    SetErrorMode(previousMode);
}

// A program whose probe is its own expert file: c<code> and d<code>.
void CdHelpScan(const char* code, int with95)
{
    char expert[16], help[16];
    snprintf(expert, sizeof expert, "c%s", code);
    snprintf(help, sizeof help, "d%s", code);
    CdHelpScan(expert, expert, help, with95);
}

void SelectHelpDrive()
{
    if (g_CdDriveNumber == 0)
        return;
    char drive[4] = {(char)('A' + g_CdDriveNumber - 1), ':', '\\', 0};
    SetCurrentDirectoryA(drive);
    SetCurrentDirectoryA(g_CdHelpFolder);
}

void ShowHelpTopic(HWND owner, const char* file, DWORD context)
{
    SelectHelpDrive();
    WinHelpA(owner, file, HELP_CONTEXT, context);
}
