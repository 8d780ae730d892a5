/*
 * Runs a modal font dialog that edits the document's font entries in place. RunFontSheet stores
 * the document and entries in the shared FontSheet, and the dialog procedure's work is done by
 * HandleFontDialog. Initialization saves a copy of the entries before filling the lists. Choices
 * are then written to the current entry and laid out at once, while Revert and Cancel copy the
 * saved entries back. Only OK marks the document as modified.
 */
#include "font_dialog.h"
#include <stdlib.h>

// Elements count from 1, so element 3 is fonts[2]. The pointer goes stale as soon as another
// element is chosen.
FontEntry* FontSheetEntry(FontSheet* sheet)
{
    return &sheet->fonts[sheet->element - 1];
}

void RunFontSheet(FontSheet* sheet, DocumentSlot* doc, FontEntry* fonts, i16 element, HWND owner, DLGPROC proc)
{
    sheet->doc = doc;
    sheet->fonts = fonts;
    // With seven elements, 0 or 8 falls back to 1, which keeps FontSheetEntry inside the array.
    sheet->element = element >= 1 && element <= sheet->elementCount ? element : 1;
    // The device context must exist before the dialog starts, because the lists are filled during
    // WM_INITDIALOG, inside the DialogBoxParamA call.
    sheet->dc = GetDC(g_FrameWindow);
    DialogBoxParamA(g_Instance, sheet->templateName, owner, proc, 0);
    ReleaseDC(g_FrameWindow, sheet->dc);
    sheet->dc = 0;
}

void ShowFontSheetEntry(FontSheet* sheet, const FontSizeCollection* sizes)
{
    const FontDialogControls* c = sheet->controls;
    FontEntry* entry = FontSheetEntry(sheet);
    if (sizes->reported)
        entry->fontType = (i16)sizes->fontType;
    CheckDlgButton(sheet->dialog, c->bold, entry->bold ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(sheet->dialog, c->underline, entry->underline ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(sheet->dialog, c->italic, entry->italic ? BST_CHECKED : BST_UNCHECKED);
}

static void InitFontSheet(FontSheet* sheet, HWND dialog)
{
    const FontDialogControls* c = sheet->controls;
    sheet->dialog = dialog;
    sheet->elementList = GetDlgItem(dialog, c->elementList);
    sheet->faceList = GetDlgItem(dialog, c->faceList);
    sheet->sizeList = GetDlgItem(dialog, c->sizeList);
    sheet->fillFaces();
    // The copy comes before the size list is filled, as showing an entry can already change its
    // font type. Taken later, it would make Cancel restore an altered entry.
    CopyBlock(sheet->saved, sheet->fonts, sheet->elementCount * sizeof(FontEntry));
    for (int k = 0; k < sheet->elementCount; k++)
        SendMessageA(sheet->elementList, LB_ADDSTRING, 0, (LPARAM)sheet->elementNames[k]);
    sheet->fillSizes(FONT_REFILL_ALL);
    SetFocus(sheet->faceList);
}

static void RestoreFonts(FontSheet* sheet)
{
    CopyBlock(sheet->fonts, sheet->saved, sheet->elementCount * sizeof(FontEntry));
}

// The lists act on any notification, but only on a real selection: with
// none (a focus notification, a face the screen lacks, an empty size list)
// nothing changes.
static void ChooseElement(FontSheet* sheet)
{
    int index = SelectedListItem(sheet->elementList);
    if (index < 0 || index >= sheet->elementCount)
        return;
    // The new element is set first so that the refill works on its entry; list indexes start at 0.
    sheet->element = (i16)(index + 1);
    sheet->fillSizes(FONT_REFILL_ELEMENT);
}

static void ChooseFace(FontSheet* sheet)
{
    FontEntry* entry = FontSheetEntry(sheet);
    // The face name is read straight into the document's entry, which stays untouched when nothing
    // is selected or the name does not fit.
    if (!ReadSelectedItem(sheet->faceList, entry->faceName, sizeof entry->faceName))
        return;
    // The sizes are refilled before the layout because a face without a size near the stored one
    // can replace the point size.
    sheet->fillSizes(FONT_REFILL_FACE);
    sheet->layOut(sheet->doc);
}

static void ChooseSize(FontSheet* sheet)
{
    char text[16];
    if (!ReadSelectedItem(sheet->sizeList, text, sizeof text))
        return;
    FontSheetEntry(sheet)->pointSize = (i16)atoi(text);
    sheet->layOut(sheet->doc);
}

// `flag` points into the document's entry, so the layout that follows already sees the new style.
static void ChooseStyle(FontSheet* sheet, int control, unsigned char* flag)
{
    *flag = IsDlgButtonChecked(sheet->dialog, control) == BST_CHECKED ? 1 : 0;
    sheet->layOut(sheet->doc);
}

static void FontSheetCommand(FontSheet* sheet, HWND dialog, int id)
{
    const FontDialogControls* c = sheet->controls;
    FontEntry* entry = FontSheetEntry(sheet);
    if (id == c->elementList)
        ChooseElement(sheet);
    else if (id == c->faceList)
        ChooseFace(sheet);
    else if (id == c->sizeList)
        ChooseSize(sheet);
    else if (id == c->bold)
        ChooseStyle(sheet, id, &entry->bold);
    else if (id == c->underline)
        ChooseStyle(sheet, id, &entry->underline);
    else if (id == c->italic)
        ChooseStyle(sheet, id, &entry->italic);
    else if (id == c->revert) {
        RestoreFonts(sheet);
        sheet->fillSizes(FONT_REFILL_ALL);
        sheet->layOut(sheet->doc);
    } else if (id == c->cancel || id == IDCANCEL) {
        // IDCANCEL also arrives from Escape, whatever id the template gives its Cancel button.
        RestoreFonts(sheet);
        // EndDialog only marks the dialog for closing, so the layout of the restored fonts still
        // runs.
        EndDialog(dialog, 0);
        sheet->layOut(sheet->doc);
    } else if (id == c->ok) {
        // Earlier choices leave this flag alone, so a cancelled dialog does not make the document
        // count as changed.
        sheet->doc->modified = 1;
        EndDialog(dialog, 1);
    } else if (id == c->expert)
        ShowHelpTopic(dialog, g_ExpertFilePath, sheet->helpContext);
}

INT_PTR HandleFontDialog(FontSheet* sheet, HWND dialog, UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_INITDIALOG:
        InitFontSheet(sheet, dialog);
        return FALSE;  // the face list has the focus
    case WM_COMMAND:
        FontSheetCommand(sheet, dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}
