// Stand-ins for the routines and the state the view and the toolbar take
// from the frame: they record what they are asked.
#include "letter_view_fixture.h"

ViewCalls g_ViewCalls;
std::vector<int> g_FrameCommands;

i16 g_ToolbarShown = 1;
i16 PasteArmed;
HCURSOR g_LetterPasteCursor;
void UpdateLetterMenuState()
{
    g_ViewCalls.menuUpdates++;
}
