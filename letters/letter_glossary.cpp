// Tools > Glossary of the letter program: the action words over the
// procedure the resume program shares.
#include "letter_app.h"
#include "letter_ids.h"
#include "glossary_dialog.h"

// Runs the shared glossary dialog for the letter program: ShowLetterGlossary opens it with
// LetterGlossaryDialogProc, which, like FillLetterGlossaryList, passes its arguments on unchanged.
static_assert(IDC_LETTER_GLOSSARY_LIST == GLOSSARY_LIST_ID && IDC_LETTER_GLOSSARY_USE == GLOSSARY_USE_ID,
              "the glossary template's ids are the shared procedure's");

int FillLetterGlossaryList(HWND listBox, const char* text, u32 length)
{
    return FillGlossaryList(listBox, text, length);
}

INT_PTR CALLBACK LetterGlossaryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return GlossaryDialogProc(dialog, message, wParam, lParam);
}

i16 ShowLetterGlossary()
{
    // Context 41 holds only while the dialog runs; the caller's value must come back afterwards,
    // or later help requests would use the glossary's.
    i16 saved = g_HelpContextId;
    g_HelpContextId = 41;
    i16 used = RunGlossaryDialog(g_Instance, "glossdata", "Glossary", g_FrameWindow, LetterGlossaryDialogProc,
                                 g_FrameWindow, g_LetterClipboardFormat);
    g_HelpContextId = saved;
    return used;
}
