/*
 * Brings the frame menu's grey and check states into line with the program's current state. The
 * small helpers address items by command id, so they depend on g_FrameMenu but not on item
 * positions. The Edit update combines them with clipboard queries and takes its answers from the
 * focused dialog control or from the document.
 */
#include "menu_shell.h"
#include "frame_shell.h"

void GreyMenuItem(int command, int greyed)
{
    EnableMenuItem(g_FrameMenu, command, MF_BYCOMMAND | (greyed ? MF_GRAYED : MF_ENABLED));
}

void GreyMenuItems(const int* commands, int count, int greyed)
{
    for (int i = 0; i < count; i++)
        GreyMenuItem(commands[i], greyed);
}

void CheckMenuCommand(int command, int checked)
{
    CheckMenuItem(g_FrameMenu, command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void CheckZoomItems(const int* zoomCommands, i16 zoomMode)
{
    // The array needs four commands in zoom mode order. A mode outside 0 to 3 leaves all four
    // unchecked.
    for (int z = 0; z < 4; z++)
        CheckMenuCommand(zoomCommands[z], zoomMode == z);
}

int ClipboardHolds(UINT format)
{
    // A clipboard that another program holds open counts as not having the format.
    if (!format || !OpenClipboard(g_FrameWindow))
        return 0;
    int holds = GetClipboardData(format) != NULL;
    CloseClipboard();
    return holds;
}

int SelectedRegionIsSection(const i16* regionType, int rows, i16 selected, i16 fixedType)
{
    // Types are read one entry past the selection, hence the bound: with 5 rows, selections 0 to 3
    // read entries 1 to 4.
    return selected >= 0 && selected < rows - 1 && regionType[selected + 1] != fixedType;
}

void UpdateEditItems(const int* editCommands, int dialogOpen, HWND (*focused)(), DocumentSlot* doc,
                     int sectionSelected, UINT sectionFormat)
{
    if (dialogOpen) {
        HWND control = focused();
        GreyMenuItem(editCommands[EDIT_UNDO], !control || !SendMessageA(control, EM_CANUNDO, 0, 0));
        // Without a focused control both stay 0, which reads as an empty selection and greys Cut
        // and Copy.
        DWORD start = 0, end = 0;
        if (control)
            SendMessageA(control, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
        GreyMenuItem(editCommands[EDIT_CUT], start == end);
        GreyMenuItem(editCommands[EDIT_COPY], start == end);
        GreyMenuItem(editCommands[EDIT_PASTE], !ClipboardHolds(CF_TEXT));
        return;
    }
    GreyMenuItem(editCommands[EDIT_UNDO], !doc || !doc->undoAvailable);
    GreyMenuItem(editCommands[EDIT_CUT], !sectionSelected);
    GreyMenuItem(editCommands[EDIT_COPY], !sectionSelected);
    int sections = ClipboardHolds(sectionFormat);
    // Recorded even with no document open; the dialog branch returns earlier and leaves the old
    // value.
    g_PasteAvailable = sections ? 0 : 1;
    GreyMenuItem(editCommands[EDIT_PASTE], !doc || !sections);
}
