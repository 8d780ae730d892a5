// File > Export: the user picks an RTF or a plain-text file, and the active
// document goes to Richout32 or Plainout32 with the chosen path in its slot.
#include "export_command.h"
#include "export_entry.h"
#include "app_state.h"
#include "file_dialogs.h"
#include "frame.h"
#include "layout.h"
#include "page_view.h"
#include "resume_file.h"

static const ExportEntry ResumeExportEntries[2] = {BRIVANTEXPORT1, BRIVANTEXPORT2};
static const DocumentExportDialog ResumeExportDialog = {g_ExportFilter, "Export Profolio file As:", &g_FrameWindow,
                                                       g_RememberedFolder, sizeof g_RememberedFolder,
                                                       ResumeExportEntries};

i16 ExportResume(ResumeDocument* doc)
{
    if (!ExportDocument(&ResumeExportDialog, (DocumentSlot*)doc))
        return 0;
    // The library left the region table of its own layout behind: the view's
    // page is laid out again so that clicks find their regions.
    RenderResume(doc, RENDER_DRAW);
    DrawSelectionFrame(doc, 1);
    return 1;
}
