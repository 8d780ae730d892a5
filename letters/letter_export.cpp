// File > Export of a letter: the Export dialog in the letters' remembered
// folder and the hand-over to Richout32 or Plainout32.
#include "letter_app.h"
#include "letter_document.h"
#include "letter_layout.h"
#include "export_entry.h"
#include "frame_shell.h"

ExportEntry g_LetterExportEntries[2] = {BRIVANTEXPORT1, BRIVANTEXPORT2};

static const DocumentExportDialog LetterExportDialog = {g_ExportFilter, "Export Quillon Letter file As:",
                                                       &g_FrameWindow, g_LetterFolder, sizeof g_LetterFolder,
                                                       g_LetterExportEntries};

i16 ExportLetter(LetterDocument* doc)
{
    if (!ExportDocument(&LetterExportDialog, (DocumentSlot*)doc))
        return 0;
    // The library laid the letter out with its own fonts and left that
    // layout's regions in the header: the view's are laid out again.
    RenderLetter(doc, 0);
    DrawLetterSelectionFrame(doc, 1);
    return 1;
}
