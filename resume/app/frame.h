// The frame window's state and commands, shared by the frame, the toolbar,
// the page view and the dialogs.
#pragma once
#include "app_state.h"
#include "resume_records.h"

extern HMENU g_FrameMenu;        // the frame's menu, kept at creation
extern HWND g_ToolbarWindow;     // the BRICON child
extern i16 g_ToolbarShown;       // 1 while the toolbar is shown
extern i16 g_ClientWidth;        // MDI client size remembered by the last size or move
extern i16 g_ClientHeight;
extern i16 PasteArmed;           // the next left click in a page view pastes there
extern i16 g_PasteAvailable;     // 0 when the last menu update found sections on the clipboard
extern i16 g_F1Idle;             // F1 held through a menu or dialog idle period

// Frame commands (frame_commands.cpp). FrameCommand returns 1 when the frame
// must return 1 at once (Exit after every document closed).
int FrameCommand(HWND frame, int command);
void NewResumeCommand();
void ZoomCommand(ResumeDocument* doc, i16 zoomMode);
void BulletsCommand(ResumeDocument* doc);
void ToolbarCommand();
void EditCommand(int command);
void StartOrActivateProgram(int command);
void RepaintView(ResumeDocument* doc);

// Send (mail.cpp).
void SendCommand(HWND frame);
