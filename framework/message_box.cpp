/*
 * Shows a system-modal message box under the caption in g_CaptionBuffer.
 */
#include "framework.h"

int ShowMessage(HWND owner, UINT type, const char* text)
{
    return MessageBoxA(owner, text, g_CaptionBuffer, (type & 0xFFFF) | MB_SYSTEMMODAL);
}
