// The glossary dialogs: one list of sample wording each, whose chosen line
// goes to the clipboard as text.
#include "glossary.h"
#include "app_state.h"
#include "resource_ids.h"

// Binds the shared glossary dialog to this program's frame window and clipboard format. The
// launchers differ only in list and template, and all go through RunGlossary, which stores the
// outcome here.
i16 GlossaryUsed;

int PutGlossaryLineOnClipboard(const char* line)
{
    return PlaceGlossaryLine(line, g_FrameWindow, g_ClipboardFormat);
}

INT_PTR CALLBACK GLOSSPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return GlossaryDialogProc(dialog, message, wParam, lParam);
}

void RunGlossary(const char* listName, const char* templateName)
{
    // The dialog is modal, so GlossaryUsed keeps the previous run's result until this one closes.
    GlossaryUsed = RunGlossaryDialog(g_Instance, listName, templateName, GetActiveWindow(), GLOSSPROCESS,
                                     g_FrameWindow, g_ClipboardFormat);
}

void ShowActionWordGlossary() { RunGlossary("glossdata", "Glossary"); }
void ShowJobTitleGlossary() { RunGlossary("jobdata", "JOBGLOSSARY"); }
void ShowAccomplishmentGlossary() { RunGlossary("accdata", "ACCGLOSSARY"); }
void ShowCapabilityGlossary() { RunGlossary("capdata", "CAPGLOSSARY"); }
// Shares its list with the accomplishment glossary; only the template differs.
void ShowFunctionalGlossary() { RunGlossary("accdata", "FUNCGLOSSARY"); }

void GlossaryCommand()
{
    // The caller's context is put back, whatever it was.
    i16 saved = g_HelpContextId;
    g_HelpContextId = 41;
    ShowActionWordGlossary();
    g_HelpContextId = saved;
    UpdateMenuState();
}
