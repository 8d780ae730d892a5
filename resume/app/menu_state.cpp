// Greying and check marks of the frame's menu after every change of state.
#include "frame.h"
#include "document_table.h"
#include "resource_ids.h"
#include "section_dialogs.h"

static void Grey(int command, int greyed)
{
    EnableMenuItem(g_FrameMenu, command, MF_BYCOMMAND | (greyed ? MF_GRAYED : MF_ENABLED));
}

static void Check(int command, int checked)
{
    CheckMenuItem(g_FrameMenu, command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

// 1 when the clipboard holds data of the format; a clipboard that cannot be
// opened holds nothing.
static int ClipboardHolds(UINT format)
{
    if (!OpenClipboard(g_FrameWindow))
        return 0;
    int holds = GetClipboardData(format) != NULL;
    CloseClipboard();
    return holds;
}

static void UpdateEditItems(ResumeDocument* doc, int dialog)
{
    if (dialog) {
        HWND control = FocusedSectionControl();
        Grey(CMD_UNDO, !control || !SendMessageA(control, EM_CANUNDO, 0, 0));
        DWORD start = 0, end = 0;
        if (control)
            SendMessageA(control, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
        Grey(CMD_CUT, start == end);
        Grey(CMD_COPY, start == end);
        Grey(CMD_PASTE, !ClipboardHolds(CF_TEXT));
        return;
    }
    Grey(CMD_UNDO, !doc || !doc->undoAvailable);
    int noSection = !doc || doc->header->selectedRegion < 0 || doc->header->selectedRegion >= REGION_ROWS - 1 ||
                    doc->header->regionType[doc->header->selectedRegion + 1] == SECTION_NAME;
    Grey(CMD_CUT, noSection);
    Grey(CMD_COPY, noSection);
    int sections = ClipboardHolds(g_ClipboardFormat);
    g_PasteAvailable = sections ? 0 : 1;
    Grey(CMD_PASTE, !doc || !sections);
}

void UpdateMenuState()
{
    if (!g_FrameMenu)
        return;
    ResumeDocument* doc = ActiveResumeDocument();
    if (doc && !doc->header)
        doc = 0;
    int dialog = SectionDialogOpen ? 1 : 0;
    int none = doc ? 0 : 1;

    static const int dialogOnly[] = {CMD_NEW, CMD_OPEN, CMD_EXIT, CMD_GO_CONTACTS, CMD_GO_LETTERS,
                                     CMD_GO_WORDPAD, CMD_FAME_1, CMD_FAME_2, CMD_FAME_3, CMD_FAME_4};
    for (int command : dialogOnly)
        Grey(command, dialog);

    static const int documentCommands[] = {
        CMD_CLOSE, CMD_SAVE, CMD_SAVE_AS, CMD_PRINT, CMD_PRINTER_SETUP, CMD_EXPORT, CMD_FIND,
        CMD_REPLACE, CMD_ZOOM_FULL, CMD_ZOOM_75, CMD_ZOOM_50, CMD_ZOOM_25, CMD_ADD_SECTION,
        CMD_CHANGE_TYPE, CMD_LAYOUT, CMD_FONTS, CMD_BULLETS, CMD_PAGE_SETUP, CMD_SPELLING,
        CMD_TOOLBAR, CMD_CASCADE, CMD_TILE, CMD_ARRANGE_ICONS, CMD_CLOSE_ALL};
    for (int command : documentCommands)
        Grey(command, dialog || none);

    Grey(CMD_SEND, dialog || none || g_SendState != 0);
    Grey(CMD_GLOSSARY, none);
    UpdateEditItems(doc, dialog);

    if (doc) {
        static const int zoomCommands[4] = {CMD_ZOOM_FULL, CMD_ZOOM_75, CMD_ZOOM_50, CMD_ZOOM_25};
        for (int z = 0; z < 4; z++)
            Check(zoomCommands[z], doc->header->zoomMode == z);
        Check(CMD_BULLETS, doc->header->bullets != 0);
    }
}
