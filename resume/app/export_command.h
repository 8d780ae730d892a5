// File > Export: the Export dialog and the hand-over to an export library.
#pragma once
#include "resume_records.h"

// 1 when a file was chosen (a library that wrote nothing has been reported),
// 0 when the dialog was cancelled.
i16 ExportResume(ResumeDocument* doc);
