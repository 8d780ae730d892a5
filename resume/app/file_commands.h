// The frame's file commands: open, samples, save, save as, print.
#pragma once
#include "resume_records.h"

void OpenResumeCommand();
void OpenSamplesCommand();
void OpenHallOfFameCommand(int command);  // CMD_FAME_1 to CMD_FAME_10
void SaveCommand(ResumeDocument* doc);
void SaveAsCommand(ResumeDocument* doc);
void PrintCommand(ResumeDocument* doc);

// The full path of the Hall of Fame sample of `command`; 0 for another command.
i16 HallOfFamePath(int command, char* out, u32 capacity);
