// The launcher's window: its messages and commands, its sounds and help.
#include "launcher.h"
#include "start_program.h"
#include <mmsystem.h>

LauncherSoundCall g_LauncherSound = sndPlaySoundA;
LauncherBeepCall g_LauncherBeep = MessageBeep;
LauncherHelpCall g_LauncherHelp = WinHelpA;
i16 g_LauncherF1Latch;
i16 g_PictureMessageState;

// One row for each program command; LauncherCommand has the row looked up by the command it
// received.
static const ProgramRow LauncherPrograms[] = {
    {CMD_GO_RESUME, "RBFRAME", "Cvkit32.exe", 0, "Error Finding Brivant Resume Application", 1},
    {CMD_GO_LETTERS, "BRFRAME", "Lettrix32.exe", 0, "Error Finding Quillon Letters Application", 1},
    {CMD_GO_CONTACTS, "JobcontactClass", "Contabs32.exe", 0, "Error Finding Huntlog Application", 1},
};

void PlayLauncherSound(const char* name)
{
    g_LauncherSound(name, SND_ASYNC);
}

void StopLauncherSound()
{
    // A null name makes sndPlaySoundA stop the sound in play.
    g_LauncherSound(NULL, 0);
}

void OpenLauncherHelp(HWND window, const char* file, DWORD context)
{
    EmptyHook();
    g_LauncherHelp(window, file, HELP_CONTEXT, context);
}

// Returns 1 for a command it handled; 0 lets LauncherWndProc pass the message to DefWindowProcA.
int LauncherCommand(HWND window, int command)
{
    switch (command) {
    case CMD_WELCOME:
        PlayLauncherSound("sounder.wav");
        return 1;
    case CMD_EXIT:
        StopLauncherSound();
        DestroyWindow(window);
        return 1;
    case CMD_GO_RESUME:
    case CMD_GO_LETTERS:
    case CMD_GO_CONTACTS:
        // Nothing sets the arrow back: the class cursor returns with the next mouse move over the
        // window.
        SetCursor(LoadCursorA(NULL, IDC_WAIT));
        PlayLauncherSound("stop.wav");
        StartOrActivateProgram(
            FindProgramRow(LauncherPrograms, sizeof LauncherPrograms / sizeof LauncherPrograms[0], command));
        return 1;
    case CMD_HELP:
    case CMD_HELP_KEY:
        OpenLauncherHelp(g_FrameWindow, g_HelpFilePath, 1);
        return 1;
    case CMD_EXPERT:
        OpenLauncherHelp(window, g_ExpertFilePath, 2);
        return 1;
    }
    return 0;
}

// The paint ends on the black background before the failure is told, from a
// posted message: a box shown inside the paint would leave the window
// invalid, and the box's own loop would paint it, fail and show another. One
// box is told until a paint draws the picture again.
static void PaintLauncherWindow(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    i16 drawn = PaintLauncherPicture(window, dc);
    EndPaint(window, &paint);
    if (drawn) {
        g_PictureMessageState = 0;
    } else if (g_PictureMessageState == 0) {
        g_PictureMessageState = 1;
        PostMessageA(window, WM_LAUNCHER_PICTURE_FAILED, 0, 0);
    }
}

// WM_ENTERIDLE comes again and again while a menu or dialog waits, so the latch opens help once
// for each press. It is released when an idle message finds F1 up.
static void HelpOnIdleF1(HWND window)
{
    if (GetKeyState(VK_F1) & 0x8000) {
        if (!g_LauncherF1Latch) {
            g_LauncherF1Latch = 1;
            OpenLauncherHelp(window, g_HelpFilePath, 1);
        }
    } else {
        g_LauncherF1Latch = 0;
    }
}

LRESULT CALLBACK LauncherWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The casts keep the sign of positions outside the client area: 0xFFFF becomes -1, which hits
    // no button, not 65535.
    int x = (short)LOWORD(lParam), y = (short)HIWORD(lParam);
    switch (message) {
    case WM_CREATE:
        // This message arrives inside CreateWindowExA, before CreateLauncherMainWindow has the
        // handle to store, and the drawing and tracking of buttons depend on it.
        g_FrameWindow = window;
        g_TrackedButton = 0;
        g_ButtonLit = 0;
        g_PictureMessageState = 0;
        return 0;
    case WM_PAINT:
        PaintLauncherWindow(window);
        return 0;
    case WM_LAUNCHER_PICTURE_FAILED:
        ShowLauncherMessage(window, MB_ICONEXCLAMATION, "Low Memory - Unable to load background");
        return 0;
    case WM_CLOSE:
        StopLauncherSound();
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        // This only queues the end of the message loop, so the bitmaps are still freed afterwards.
        PostQuitMessage(0);
        FreeLauncherBitmaps();
        return 0;
    // Keys taken as accelerators are never translated to characters in LauncherMain's loop, so the
    // beep is for the others.
    case WM_CHAR:
        g_LauncherBeep(0);
        return 0;
    case WM_ENTERIDLE:
        HelpOnIdleF1(window);
        return 0;
    case WM_MOUSEMOVE:
        TrackLauncherButtons(window, x, y, 1);
        return 0;
    case WM_LBUTTONDOWN:
        PlayLauncherSound("stop.wav");
        TrackLauncherButtons(window, x, y, 0);
        return 0;
    case WM_LBUTTONUP:
        TrackLauncherButtons(window, x, y, 2);
        return 0;
    case WM_COMMAND:
        // The high word is 0 for a menu and 1 for an accelerator; larger values are control
        // notifications and go to the default procedure. The picture buttons send 0 there as well.
        if (HIWORD(wParam) <= 1 && LauncherCommand(window, LOWORD(wParam)))
            return 0;
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
