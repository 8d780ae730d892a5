// What the menu updates of both editors share: greying and checking the
// frame's menu items, and the Edit items for a section dialog or a document.
#pragma once
#include "framework.h"
#include "document_table.h"

void GreyMenuItem(int command, int greyed);
void GreyMenuItems(const int* commands, int count, int greyed);
void CheckMenuCommand(int command, int checked);
// Checks the one of the four zoom items (full, 75, 50, 25) that is `zoomMode`.
void CheckZoomItems(const int* zoomCommands, i16 zoomMode);

// 1 when the clipboard holds data of the format; a clipboard that cannot be
// opened holds nothing, nor does format 0.
int ClipboardHolds(UINT format);

// 1 when region table row `selected` + 1 starts a section that can be cut or
// copied: not the heading-only section of type `fixedType`.
int SelectedRegionIsSection(const i16* regionType, int rows, i16 selected, i16 fixedType);

// Undo, Cut, Copy and Paste (commands in EditAction order). While a section
// dialog is open they follow `focused()`, its focused control; else Undo
// follows the document's undo, Cut and Copy a selected section, and Paste
// sections of `sectionFormat` on the clipboard (which sets g_PasteAvailable).
void UpdateEditItems(const int* editCommands, int dialogOpen, HWND (*focused)(), DocumentSlot* doc,
                     int sectionSelected, UINT sectionFormat);
