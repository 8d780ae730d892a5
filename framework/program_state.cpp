/*
 * Defines the process-wide variables that the other framework files read and set, plus two plain
 * copy helpers.
 */
#include "framework.h"

HINSTANCE g_Instance;
HWND g_FrameWindow;
HWND g_MdiClient;
int g_WindowsNT;
char g_ProgramFolder[1024];
char g_CaptionBuffer[64];
char g_ExpertFilePath[512];
char g_HelpFilePath[512];
int g_CdDriveNumber;
char g_CdHelpFolder[512];
HMODULE g_Ctl3dLibrary;
i16 g_HelpContextId = 5;
i16 g_ExpertContextId;

void EmptyHook() {}

void CopyBlock(void* dst, const void* src, u32 count)
{
    char* d = (char*)dst;
    const char* s = (const char*)src;
    // Copies upwards, so overlapping blocks survive only when dst lies below src.
    for (u32 i = 0; i < count; i++)
        d[i] = s[i];
}

// Copies a NUL-terminated text, cut to fit a field of `capacity` bytes.
void CopyText(char* dst, const char* src, u32 capacity)
{
    if (capacity == 0)
        return;
    u32 i = 0;
    // One byte is kept for the NUL: capacity 4 turns "abcdef" into "abc".
    for (; i + 1 < capacity && src[i]; i++)
        dst[i] = src[i];
    dst[i] = 0;
}
