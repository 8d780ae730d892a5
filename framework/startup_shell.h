// What the start-up and shut-down of both editors share: their window
// classes, the program-wide blocks and pictures, the frame and the first
// document, and the message loop.
#pragma once
#include "framework.h"
#include "frame_shell.h"

// ---- window classes ----
struct WindowClassRow {
    const char* name;
    WNDPROC procedure;
    LPCSTR icon;
    int brush;         // stock object
    const char* menu;  // may be 0
};
// Registers every row; 0 as soon as one fails.
int RegisterWindowClassRows(HINSTANCE instance, const WindowClassRow* rows, int count);

// ---- program-wide resources ----
// A bitmap resource kept as it is stored: turning it into a bitmap of the
// screen's format on loading costs a round trip to the display every time.
HBITMAP LoadStoredPicture(const char* name);
// A moveable block of `size` bytes, locked; 0 when either step fails.
void* TakeLockedBlock(HGLOBAL* handle, u32 size);
void FreeLockedBlock(HGLOBAL* handle);
void EmptyTheClipboard(HWND owner);
// Deletes `count` bitmaps and clears their handles.
void DeleteBitmaps(HBITMAP* bitmaps, int count);
// Closes help, lets go of the mail library and of the 3-D controls.
void ReleaseFrameServices();

// ---- the frame and the first document ----
struct EditorStartup {
    const char* frameClass;
    const char* frameTitle;
    int (*initResources)();
    void (*updateMenus)();          // once the mail probe is done; may be 0
    const char* commandLine;        // a document to open at start, or ""
    // Opens slot's document (its path set) and makes it active; 0 on failure.
    int (*openDocument)(int slot);
    // The start dialog: -1 open an existing document, 0 none, else the kind of a new one.
    i16 (*askFirstDocument)();
    int (*createFirstDocument)(i16 choice);  // 0 ends the program
    int openCommand;                // the frame's File Open
};
// Makes the frame centred on the screen (maximised on a screen 640 wide),
// then the document named on the command line or the one the start dialog
// asks for; 0 ends the program.
int CreateEditorFrame(const EditorStartup* startup, HINSTANCE instance, int showCommand);

// ---- the program ----
struct EditorProgram {
    const char* helpCode;           // the help files' two letters
    char* commandLine;              // where the command line is kept
    u32 commandLineSize;
    int (*registerClasses)(HINSTANCE instance);
    int (*createFrame)(HINSTANCE instance, int showCommand);
    int wordPadCommand;             // renamed to Write on Windows NT
    SectionDialogState dialog;      // the modeless section dialog gets its keys
};
// The shared start-up steps, the frame, then the message loop until the
// frame goes; the launcher comes forward at the end.
int RunEditor(const EditorProgram* program, HINSTANCE instance, HINSTANCE previous, const char* commandLine,
              int showCommand);
