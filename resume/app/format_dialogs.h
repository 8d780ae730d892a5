// The modal format dialogs: Layout, Page Setup and Fonts. Layout and Fonts
// change the header live and lay the page out after every click; Page
// Setup writes its fields on OK.
#pragma once
#include "resume_records.h"
#include "font_lists.h"

// Layout (layout_dialog.cpp).
void RunLayoutDialog(ResumeDocument* doc, i16 element);
EXPORTED_PROC INT_PTR CALLBACK LAYOUTPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Brings the dialog's controls in line with the header; with `relabel`
// also the labels and pictures of the attribute buttons.
void RefreshLayoutDialog(HWND dialog, i16 relabel);
// Draws `icon` at the top-left corner of `control`; a failed draw beeps.
void PaintLayoutIcon(HWND control, HICON icon);

// Page Setup (page_setup_dialog.cpp).
void RunPageSetupDialog(ResumeDocument* doc);
// RenderResume(doc, 0) for the dialogs that lay out a DocumentSlot.
void LayOutResumeSlot(DocumentSlot* doc);
EXPORTED_PROC INT_PTR CALLBACK PAGEPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Fonts (fonts_dialog.cpp). Elements are 1 (Name) to 7 (Degrees).
#define SCALABLE_SIZES 10
extern const i16 ScalableFontSizes[SCALABLE_SIZES];
extern FontSizeCollection g_FontSizes;  // of the face the size list shows

void RunFontsDialog(ResumeDocument* doc, i16 element);
EXPORTED_PROC INT_PTR CALLBACK FONTPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void FillFontFaces();
EXPORTED_PROC int CALLBACK FONTFAMILYPROC(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD fontType,
                                          LPARAM lParam);
// Lists the sizes g_FontSizes collected in the size list and selects the
// entry's size or the nearest one within 3 points; when none is near, the
// entry takes the face's first size.
void OfferFontSizes(FontEntry* entry);
// Mode 0 also selects the element and the face in their lists, 1 the face, 2 neither.
void FillFontSizes(i16 mode);
EXPORTED_PROC int CALLBACK FONTSIZEPROC(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD fontType,
                                        LPARAM lParam);
