// The section dialogs' shared state; the dialogs themselves are not here yet,
// so opening one does nothing.
#include "section_dialogs.h"

ResumeDocument* EditDocument;
i16 CurrentEntry;

void OpenSectionDialog(ResumeDocument*, i16, i16) {}
