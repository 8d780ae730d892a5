// Greying and check marks of the frame's menu after every change of state.
#include "frame.h"
#include "document_table.h"
#include "menu_shell.h"
#include "resource_ids.h"
#include "section_dialogs.h"

// Brings the frame's menu in line with two conditions, an open section dialog and the lack of a
// usable document. Most commands are greyed by one or both of them, and Send also depends on
// g_SendState. With a document, the zoom and bullet marks are then set from its header.
#define COUNT(a) (int)(sizeof a / sizeof a[0])

void UpdateMenuState()
{
    if (!g_FrameMenu)
        return;
    ResumeDocument* doc = ActiveResumeDocument();
    // A document without a header counts as none, because the code below reads doc->header
    // whenever doc is set.
    if (doc && !doc->header)
        doc = 0;
    int dialog = SectionDialogOpen ? 1 : 0;
    int none = doc ? 0 : 1;

    static const int dialogOnly[] = {CMD_NEW, CMD_OPEN, CMD_EXIT, CMD_GO_CONTACTS, CMD_GO_LETTERS,
                                     CMD_GO_WORDPAD, CMD_FAME_1, CMD_FAME_2, CMD_FAME_3, CMD_FAME_4};
    GreyMenuItems(dialogOnly, COUNT(dialogOnly), dialog);

    static const int documentCommands[] = {
        CMD_CLOSE, CMD_SAVE, CMD_SAVE_AS, CMD_PRINT, CMD_PRINTER_SETUP, CMD_EXPORT, CMD_FIND,
        CMD_REPLACE, CMD_ZOOM_FULL, CMD_ZOOM_75, CMD_ZOOM_50, CMD_ZOOM_25, CMD_ADD_SECTION,
        CMD_CHANGE_TYPE, CMD_LAYOUT, CMD_FONTS, CMD_BULLETS, CMD_PAGE_SETUP, CMD_SPELLING,
        CMD_TOOLBAR, CMD_CASCADE, CMD_TILE, CMD_ARRANGE_ICONS, CMD_CLOSE_ALL};
    GreyMenuItems(documentCommands, COUNT(documentCommands), dialog || none);

    GreyMenuItem(CMD_SEND, dialog || none || g_SendState != 0);
    // Glossary ignores the dialog flag, so it stays available while a section dialog is open.
    GreyMenuItem(CMD_GLOSSARY, none);
    static const int editCommands[4] = {CMD_UNDO, CMD_CUT, CMD_COPY, CMD_PASTE};
    // The && makes this 0 without a document, before any header field is read.
    int section = doc && SelectedRegionIsSection(doc->header->regionType, REGION_ROWS,
                                                 doc->header->selectedRegion, SECTION_NAME);
    UpdateEditItems(editCommands, dialog, FocusedSectionControl, (DocumentSlot*)doc, section, g_ClipboardFormat);

    if (doc) {
        static const int zoomCommands[4] = {CMD_ZOOM_FULL, CMD_ZOOM_75, CMD_ZOOM_50, CMD_ZOOM_25};
        CheckZoomItems(zoomCommands, doc->header->zoomMode);
        CheckMenuCommand(CMD_BULLETS, doc->header->bullets != 0);
    }
}
