// Stand-ins for the routines the view and the toolbar call that the layout,
// the letter file and the frame provide: they record what they are asked.
#include "letter_view_fixture.h"

ViewCalls g_ViewCalls;
std::vector<int> g_FrameCommands;

i16 g_ToolbarShown = 1;
i16 PasteArmed;
HCURSOR g_LetterPasteCursor;
i16 g_LetterKeptRowCount;

void RenderLetter(LetterDocument* doc, i16)
{
    g_ViewCalls.rendered.push_back(doc);
    UpdateScrollBars(doc);
}

void UpdateLetterMenuState()
{
    g_ViewCalls.menuUpdates++;
}

i16 QuerySaveLetter(LetterDocument*)
{
    g_ViewCalls.saveQuestions++;
    return g_ViewCalls.saveAnswer;
}

i16 FreeLetterMemory(LetterDocument* doc)
{
    for (int i = 0; i < LETTER_SECTION_SLOTS; i++)
        if (doc->sectionHandle[i]) {
            GlobalUnlock(doc->sectionHandle[i]);
            GlobalFree(doc->sectionHandle[i]);
        }
    GlobalUnlock(doc->headerHandle);
    GlobalFree(doc->headerHandle);
    memset(doc, 0, sizeof *doc);
    return 1;
}
