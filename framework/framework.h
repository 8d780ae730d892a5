// Routines and program-wide state that every program of the suite carries.
#pragma once
#include <windows.h>

typedef short i16;
typedef unsigned short u16;
typedef int i32;
typedef unsigned int u32;

// Window and dialog procedures named in a program's export table.
#define EXPORTED_PROC extern "C" __declspec(dllexport)

static_assert(sizeof(void*) == 4, "the suite is built for 32-bit Windows");

// ---- program-wide state (one set per process) ----
extern HINSTANCE g_Instance;        // the program's module instance
extern HWND g_FrameWindow;          // the program's frame window
extern HWND g_MdiClient;            // the frame's MDI client, 0 when the program has none
extern int g_WindowsNT;             // 1 on the Windows NT platform
extern char g_ProgramFolder[1024];  // folder of the program's file, no trailing backslash
extern char g_CaptionBuffer[64];    // caption of every message box
extern char g_ExpertFilePath[512];  // expert help file
extern char g_HelpFilePath[512];    // help file
extern int g_CdDriveNumber;         // 0, or the help CD's drive letter minus 64
extern char g_CdHelpFolder[512];    // empty, or the CD's root + "brvideo"
extern HMODULE g_Ctl3dLibrary;      // 3-D controls library, 0 when not loaded
extern i16 g_HelpContextId;         // help context that F1 opens
extern i16 g_ExpertContextId;       // expert context of the current dialog's Expert button

// ---- message box ----
int ShowMessage(HWND owner, UINT type, const char* text);

// ---- libraries ----
HMODULE LoadLibraryQuiet(const char* name);
DWORD CallLibraryProc(HMODULE library, const char* functionName, DWORD argument);
HMODULE Enable3dControls(HINSTANCE instance);
void Disable3dControls(HMODULE library, HINSTANCE instance);

// ---- program folder, help files ----
void GetProgramDirectory(HINSTANCE instance, char* buffer);
int DecideWindowsNT();
void SetProgramFolder(HINSTANCE instance);
void BuildHelpFileSet(const char* code, int with95);
// The help CD scan with the program's names: the probe file, and the expert
// and help files used when it is found (base names, "95" added on Windows 95).
void CdHelpScan(const char* probe, const char* expert, const char* help, int with95);
// The same with c<code> as the probe and expert file and d<code> as the help file.
void CdHelpScan(const char* code, int with95);
void SelectHelpDrive();
// Opens help file `file` at `context`, from the help CD's folder when one was found.
void ShowHelpTopic(HWND owner, const char* file, DWORD context);

// ---- the suite's programs finding each other ----
int BringRunningInstanceForward(const char* frameClass);
void BringLauncherToTop();
void ActivateLauncher();

// ---- small helpers ----
// Does nothing; the launcher calls it before each help call.
void EmptyHook();
void CopyBlock(void* dst, const void* src, u32 count);
void CopyText(char* dst, const char* src, u32 capacity);
