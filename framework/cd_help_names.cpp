// The help CD scan with its three file names given by the program.
#include "framework.h"
#include <stdio.h>

void CdHelpScan(const char* probe, const char* expert, const char* help, int with95)
{
    // Cleared first, so a scan that finds nothing leaves drive 0 and an empty folder; the two file
    // paths then keep their old contents.
    g_CdDriveNumber = 0;
    g_CdHelpFolder[0] = 0;
    const char* suffix = with95 ? "95" : "";
    // The shift drops the bits of A, B and C, so bit 0 now stands for D, in step with root.
    DWORD mask = GetLogicalDrives() >> 3;
    char root[4] = "D:\\";
    // Without this mode an empty drive could bring up a system message asking for a disk.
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
        // A counts as 1, so D (68) gives 4.
        g_CdDriveNumber = root[0] - 64;
        snprintf(g_CdHelpFolder, sizeof g_CdHelpFolder, "%sbrvideo", root);
        break;
    }
    SetErrorMode(previousMode);
}
