// Greying, check marks and texts of the letter frame's menu after every
// change of state.
#include "letter_app.h"
#include "letter_ids.h"
#include "frame_shell.h"
#include "menu_shell.h"

// Works out the whole menu afresh on each call from the active letter, the open dialog, the send
// state, the selected region and the clipboard format. Nothing is remembered between calls, so it
// must run again after any of these changes.
#define COUNT(a) (int)(sizeof a / sizeof a[0])

void UpdateLetterMenuState()
{
    if (!g_FrameMenu)
        return;
    LetterDocument* doc = ActiveLetterDocument();
    // A letter without its header counts as no letter, because style, selected region and zoom are
    // all read through the header below.
    if (doc && !doc->header)
        doc = 0;
    int dialog = LetterDialogOpen ? 1 : 0;
    int none = doc ? 0 : 1;
    // Renaming an item enables it: the text comes before the greying.
    if (doc)
        ModifyMenuA(g_FrameMenu, CMD_LETTERHEAD_STYLE, MF_BYCOMMAND | MF_STRING, CMD_LETTERHEAD_STYLE,
                    doc->header->style == LETTER_STYLE_LETTERHEAD ? "Block &Style" : "Letterhead &Style");

    static const int dialogGreys[] = {CMD_NEW, CMD_OPEN, CMD_EXIT, CMD_GO_CONTACTS, CMD_GO_RESUME, CMD_GO_WORDPAD};
    GreyMenuItems(dialogGreys, COUNT(dialogGreys), dialog);

    static const int letterCommands[] = {
        CMD_CLOSE, CMD_SAVE, CMD_SAVE_AS, CMD_PRINT, CMD_PRINTER_SETUP, CMD_EXPORT, CMD_FIND, CMD_REPLACE,
        CMD_ZOOM_FULL, CMD_ZOOM_75, CMD_ZOOM_50, CMD_ZOOM_25, CMD_ADD_SECTION, CMD_FONTS,
        CMD_LETTERHEAD_STYLE, CMD_PAGE_SETUP, CMD_SPELLING, CMD_TOOLBAR, CMD_CASCADE, CMD_TILE,
        CMD_ARRANGE_ICONS, CMD_CLOSE_ALL};
    // Either reason is enough to grey these: an open dialog, or no letter to act on.
    GreyMenuItems(letterCommands, COUNT(letterCommands), dialog || none);

    // Unlike the commands above, an open dialog does not grey Send or Glossary.
    GreyMenuItem(CMD_SEND, none || g_SendState != 0);
    GreyMenuItem(CMD_GLOSSARY, none);
    static const int editCommands[4] = {CMD_UNDO, CMD_CUT, CMD_COPY, CMD_PASTE};
    // The && keeps the header from being read when there is no letter.
    int section = doc && SelectedRegionIsSection(doc->header->regionType, REGION_ROWS,
                                                 doc->header->selectedRegion, LETTER_SENDER);
    UpdateEditItems(editCommands, dialog, FocusedLetterControl, (DocumentSlot*)doc, section,
                    g_LetterClipboardFormat);

    if (doc) {
        static const int zoomCommands[4] = {CMD_ZOOM_FULL, CMD_ZOOM_75, CMD_ZOOM_50, CMD_ZOOM_25};
        CheckZoomItems(zoomCommands, doc->header->zoomMode);
    }
}
