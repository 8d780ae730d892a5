// The frame window's state and commands, shared by the frame, the toolbar,
// the page view and the dialogs.
#pragma once
#include "app_state.h"
#include "resume_records.h"

extern HWND g_ToolbarWindow;  // the BRICON child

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
void BulletsCommand(ResumeDocument* doc);
// Undo, Cut, Copy or Paste, then the menu update.
void ResumeEditCommand(int command);
void StartOrActivateProgram(int command);
void RepaintView(ResumeDocument* doc);

