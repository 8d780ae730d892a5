// The launcher: its start window with the picture and three picture buttons.
#pragma once
#include "framework.h"
#include "launcher_ids.h"

#define LAUNCHER_CLASS "mymainFRAME"
#define LAUNCHER_TITLE "The Brivant Resume"
#define LAUNCHER_BUTTON_W 130
#define LAUNCHER_BUTTON_H 76
#define LAUNCHER_PICTURE_W 640
#define LAUNCHER_PICTURE_H 442
// Posted after a paint that could not draw the picture.
#define WM_LAUNCHER_PICTURE_FAILED (WM_APP + 1)

struct LauncherButton {
    int left, top;
    const char* normalName;
    const char* litName;
    int command;
};
extern const LauncherButton LauncherButtons[3];  // buttons 1 to 3

// ---- state ----
extern HBITMAP g_ButtonBitmaps[3][2];  // [button - 1][0 normal, 1 lit]
extern i16 g_TrackedButton;            // 0 none, or 1 to 3
extern i16 g_ButtonLit;                // 1 while the tracked button is drawn lit
extern i16 g_LauncherF1Latch;          // set while F1 stays down after opening help
extern i16 g_PictureMessageState;      // 0; 1 once the failure is told, until a paint draws the picture

// The sound, beep and help calls, replaceable by the tests.
typedef BOOL(WINAPI* LauncherSoundCall)(LPCSTR sound, UINT flags);
typedef BOOL(WINAPI* LauncherBeepCall)(UINT type);
typedef BOOL(WINAPI* LauncherHelpCall)(HWND window, LPCSTR file, UINT command, ULONG_PTR data);
extern LauncherSoundCall g_LauncherSound;
extern LauncherBeepCall g_LauncherBeep;
extern LauncherHelpCall g_LauncherHelp;

// ---- start-up and the window ----
int LauncherMain(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int show);
// The help files in the program folder, or on the help CD when one is found.
void SetLauncherHelpFiles(HINSTANCE instance);
int RegisterLauncherWindowClass(HINSTANCE instance);
int CreateLauncherMainWindow(HINSTANCE instance, int show);
LRESULT CALLBACK LauncherWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
int LauncherCommand(HWND window, int command);

// ---- buttons and picture ----
i16 LoadLauncherBitmaps();
void FreeLauncherBitmaps();
// The button (1 to 3) whose rectangle holds (x, y), right and bottom edges
// excluded; 0 for none.
int HitLauncherButton(int x, int y);
void TrackLauncherButtons(HWND window, int x, int y, int kind);  // 0 down, 1 move, 2 up
void DrawLauncherButton(int button, int lit);
i16 PaintLauncherPicture(HWND window, HDC dc);

// ---- sounds, help and messages ----
void PlayLauncherSound(const char* name);  // asynchronously
void StopLauncherSound();
void OpenLauncherHelp(HWND window, const char* file, DWORD context);

inline int ShowLauncherMessage(HWND window, UINT type, const char* text)
{
    return ShowMessage(window, type, text);
}
