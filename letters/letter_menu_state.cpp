// Greying, check marks and texts of the letter frame's menu after every
// change of state.
#include "letter_app.h"
#include "letter_ids.h"
#include "frame_shell.h"

static void Grey(int command, int greyed)
{
    EnableMenuItem(g_FrameMenu, command, MF_BYCOMMAND | (greyed ? MF_GRAYED : MF_ENABLED));
}

// 1 when the clipboard holds data of the format; a clipboard that cannot be
// opened holds nothing.
static int ClipboardHolds(UINT format)
{
    if (!format || !OpenClipboard(g_FrameWindow))
        return 0;
    int holds = GetClipboardData(format) != NULL;
    CloseClipboard();
    return holds;
}

static void UpdateDialogEditItems()
{
    HWND control = FocusedLetterControl();
    Grey(CMD_UNDO, !control || !SendMessageA(control, EM_CANUNDO, 0, 0));
    DWORD start = 0, end = 0;
    if (control)
        SendMessageA(control, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    Grey(CMD_CUT, start == end);
    Grey(CMD_COPY, start == end);
    Grey(CMD_PASTE, !ClipboardHolds(CF_TEXT));
}

static void UpdateLetterEditItems(LetterDocument* doc)
{
    Grey(CMD_UNDO, !doc || !doc->undoAvailable);
    int noSection = 1;
    if (doc) {
        i16 region = doc->header->selectedRegion;
        noSection = region < 0 || region >= REGION_ROWS - 1 || doc->header->regionType[region + 1] == LETTER_SENDER;
    }
    Grey(CMD_CUT, noSection);
    Grey(CMD_COPY, noSection);
    int sections = ClipboardHolds(g_LetterClipboardFormat);
    g_PasteAvailable = sections ? 0 : 1;
    Grey(CMD_PASTE, !doc || !sections);
}

void UpdateLetterMenuState()
{
    if (!g_FrameMenu)
        return;
    LetterDocument* doc = ActiveLetterDocument();
    if (doc && !doc->header)
        doc = 0;
    int dialog = LetterDialogOpen ? 1 : 0;
    int none = doc ? 0 : 1;
    // Renaming an item enables it: the text comes before the greying.
    if (doc)
        ModifyMenuA(g_FrameMenu, CMD_LETTERHEAD_STYLE, MF_BYCOMMAND | MF_STRING, CMD_LETTERHEAD_STYLE,
                    doc->header->style == LETTER_STYLE_LETTERHEAD ? "Block &Style" : "Letterhead &Style");

    static const int dialogGreys[] = {CMD_NEW, CMD_OPEN, CMD_EXIT, CMD_GO_CONTACTS, CMD_GO_RESUME, CMD_GO_WORDPAD};
    for (int command : dialogGreys)
        Grey(command, dialog);

    static const int letterCommands[] = {
        CMD_CLOSE, CMD_SAVE, CMD_SAVE_AS, CMD_PRINT, CMD_PRINTER_SETUP, CMD_EXPORT, CMD_FIND, CMD_REPLACE,
        CMD_ZOOM_FULL, CMD_ZOOM_75, CMD_ZOOM_50, CMD_ZOOM_25, CMD_ADD_SECTION, CMD_FONTS,
        CMD_LETTERHEAD_STYLE, CMD_PAGE_SETUP, CMD_SPELLING, CMD_TOOLBAR, CMD_CASCADE, CMD_TILE,
        CMD_ARRANGE_ICONS, CMD_CLOSE_ALL};
    for (int command : letterCommands)
        Grey(command, dialog || none);

    Grey(CMD_SEND, none || g_SendState != 0);
    Grey(CMD_GLOSSARY, none);
    if (dialog)
        UpdateDialogEditItems();
    else
        UpdateLetterEditItems(doc);

    if (doc) {
        static const int zoomCommands[4] = {CMD_ZOOM_FULL, CMD_ZOOM_75, CMD_ZOOM_50, CMD_ZOOM_25};
        for (int z = 0; z < 4; z++)
            CheckMenuItem(g_FrameMenu, zoomCommands[z],
                          MF_BYCOMMAND | (doc->header->zoomMode == z ? MF_CHECKED : MF_UNCHECKED));
    }
}
