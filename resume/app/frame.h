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
// The free slot a new or opened document fills, or -1 once the user was told
// none is left.
int TakeFreeDocumentSlot();
// The slot's document, just made or read, becomes the active one.
void ActivateNewDocument(int slot);
// Makes a new resume of `type` in the slot (its path and title already set),
// activates it and lays it out; 0 once the user was told it failed.
int StartNewDocument(int slot, i16 type);
// RunResumeTypeDialog with the dialog's help and Expert contexts; the main
// help context is back afterwards.
i16 AskResumeType(i16 mode, i16 helpContext, i16 expertContext);
void NewResumeCommand();
void ZoomCommand(ResumeDocument* doc, i16 zoomMode);
void BulletsCommand(ResumeDocument* doc);
void ToolbarCommand();
void EditCommand(int command);
void StartOrActivateProgram(int command);
void RepaintView(ResumeDocument* doc);

// Send (mail.cpp).
void SendCommand(HWND frame);
