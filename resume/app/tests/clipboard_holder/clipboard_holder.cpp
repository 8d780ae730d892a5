// Another program on the clipboard, for the tests:
//   put TEXT    empties the clipboard, puts TEXT on it as CF_UNICODETEXT (as
//               the platform's own programs do) and exits;
//   hold        keeps the clipboard open until the event "BrivantClipboardRelease"
//               is set (at most 20 s), after setting "BrivantClipboardHeld".
#include <windows.h>
#include <string.h>

static int Put(const char* text)
{
    HWND owner = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
    if (!OpenClipboard(owner))
        return 2;
    EmptyClipboard();
    int length = MultiByteToWideChar(CP_ACP, 0, text, -1, NULL, 0);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, length * sizeof(WCHAR));
    MultiByteToWideChar(CP_ACP, 0, text, -1, (WCHAR*)GlobalLock(block), length);
    GlobalUnlock(block);
    int ok = SetClipboardData(CF_UNICODETEXT, block) != 0;
    CloseClipboard();
    return ok ? 0 : 3;
}

static int Hold()
{
    HANDLE held = CreateEventA(NULL, TRUE, FALSE, "BrivantClipboardHeld");
    HANDLE release = CreateEventA(NULL, TRUE, FALSE, "BrivantClipboardRelease");
    if (!OpenClipboard(NULL))
        return 2;
    SetEvent(held);
    WaitForSingleObject(release, 20000);
    CloseClipboard();
    return 0;
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int)
{
    if (strncmp(commandLine, "put ", 4) == 0)
        return Put(commandLine + 4);
    if (strcmp(commandLine, "hold") == 0)
        return Hold();
    return 1;
}
