// The frame's file commands: open, samples, save, save as, print.
#pragma once
#include "resume_records.h"

void OpenResumeCommand();                // 102
void OpenSamplesCommand();               // 920
void OpenHallOfFameCommand(int command); // 903 to 913
void SaveCommand(ResumeDocument* doc);   // 104
void SaveAsCommand(ResumeDocument* doc); // 105
void PrintCommand(ResumeDocument* doc);  // 106

// The full path of the Hall of Fame sample of `command`; 0 for another command.
i16 HallOfFamePath(int command, char* out, u32 capacity);
