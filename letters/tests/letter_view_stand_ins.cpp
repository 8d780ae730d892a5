// Stand-ins for the routines and the state the view and the toolbar take
// from the layout and the frame: they record what they are asked.
#include "letter_view_fixture.h"

ViewCalls g_ViewCalls;
std::vector<int> g_FrameCommands;

i16 g_ToolbarShown = 1;
i16 PasteArmed;
HCURSOR g_LetterPasteCursor;
i16 g_LetterKeptRowCount;

// Fits the view and keeps a row count that grows with the letter's sections.
void RenderLetter(LetterDocument* doc, i16)
{
    UpdateScrollBars(doc);
    int rows = 2;
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++)
        if (doc->section[s] && doc->section[s]->type)
            rows++;
    g_LetterKeptRowCount = (i16)rows;
}

void UpdateLetterMenuState()
{
    g_ViewCalls.menuUpdates++;
}
