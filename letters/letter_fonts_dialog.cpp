// chooseFONTS: face, size, bold, underline and italic of the letter's two
// text elements, each change laid out on the page at once.
#include "letter_app.h"
#include "letter_layout.h"
#include "letter_ids.h"
#include "font_lists.h"
#include <stdlib.h>
#include <string.h>

static const i16 LetterScalableSizes[7] = {6, 8, 10, 12, 14, 18, 24};

static const char* const LetterElementNames[LETTER_FONTS] = {"Your Name", "Body Text"};

// TrueType faces are scalable; raster and device faces offer the sizes
// they have; any other font ends the enumeration.
static FontKind LetterFontKind(DWORD fontType)
{
    if (fontType & TRUETYPE_FONTTYPE)
        return FONT_SCALABLE;
    if (fontType & (RASTER_FONTTYPE | DEVICE_FONTTYPE))
        return FONT_COLLECTED;
    return FONT_STOPS;
}

// The size a raster or device font is listed with.
static i16 LetterRasterSize(const TEXTMETRICA* metrics)
{
    return (i16)((i16)LOWORD(metrics->tmHeight) + (i16)LOWORD(metrics->tmDescent) -
                 (i16)LOWORD(metrics->tmInternalLeading));
}

static const FontSizeRules LetterSizes = {LetterScalableSizes, 7, 23, 2, LetterFontKind, LetterRasterSize};

FontSizeCollection g_LetterFontSizes;

static struct {
    LetterDocument* doc;
    HWND dialog, elementList, faceList, sizeList;
    i16 element;  // 1 or 2
    FontEntry saved[LETTER_FONTS];
    HDC dc;       // the frame window's, for the enumerations
} LetterFonts;

static FontEntry* CurrentEntry()
{
    return &LetterFonts.doc->header->fonts[LetterFonts.element - 1];
}

static void RenderLetterFonts()
{
    RenderLetter(LetterFonts.doc, 0);
}

int CALLBACK LetterFontFaceProc(const LOGFONTA* font, const TEXTMETRICA*, DWORD fontType, LPARAM lParam)
{
    if (fontType & (RASTER_FONTTYPE | DEVICE_FONTTYPE | TRUETYPE_FONTTYPE))
        AddFaceOnce((HWND)lParam, font->lfFaceName);
    return 1;
}

void FillLetterFontFaces()
{
    EnumFontsA(LetterFonts.dc, NULL, LetterFontFaceProc, (LPARAM)LetterFonts.faceList);
}

int CALLBACK LetterFontSizeProc(const LOGFONTA*, const TEXTMETRICA* metrics, DWORD fontType, LPARAM)
{
    return CollectFontSize(&g_LetterFontSizes, &LetterSizes, metrics, fontType);
}

// Selects the entry's face in the face list and leaves in `face` the face
// to enumerate: the entry's when it is listed, else the last of the list
// (the list then keeps its selection). Empty when the list is.
static void FindEntryFace(const FontEntry* entry, char* face, u32 capacity)
{
    char wanted[sizeof entry->faceName + 1];
    CopyBlock(wanted, entry->faceName, sizeof entry->faceName);
    wanted[sizeof entry->faceName] = 0;
    face[0] = 0;
    HWND list = LetterFonts.faceList;
    LRESULT index = SendMessageA(list, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)wanted);
    if (index != LB_ERR)
        SendMessageA(list, LB_SETCURSEL, index, 0);
    else
        index = SendMessageA(list, LB_GETCOUNT, 0, 0) - 1;
    if (index < 0)
        return;
    LRESULT length = SendMessageA(list, LB_GETTEXTLEN, index, 0);
    if (length != LB_ERR && length < (LRESULT)capacity)
        SendMessageA(list, LB_GETTEXT, index, (LPARAM)face);
}

void FillLetterFontSizes()
{
    FontEntry* entry = CurrentEntry();
    SendMessageA(LetterFonts.elementList, LB_SETCURSEL, LetterFonts.element - 1, 0);
    char face[256];
    FindEntryFace(entry, face, sizeof face);

    memset(&g_LetterFontSizes, 0, sizeof g_LetterFontSizes);
    if (face[0])
        EnumFontsA(LetterFonts.dc, face, LetterFontSizeProc, 0);
    OfferLetterFontSizes(entry);
    // A face that reported no font leaves the entry its own type.
    if (g_LetterFontSizes.reported)
        entry->fontType = (i16)g_LetterFontSizes.fontType;

    CheckDlgButton(LetterFonts.dialog, IDC_FONT_BOLD, entry->bold ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(LetterFonts.dialog, IDC_FONT_UNDERLINE, entry->underline ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(LetterFonts.dialog, IDC_FONT_ITALIC, entry->italic ? BST_CHECKED : BST_UNCHECKED);
}

void OfferLetterFontSizes(FontEntry* entry)
{
    OfferCollectedSizes(LetterFonts.sizeList, &g_LetterFontSizes, &LetterSizes, &entry->pointSize);
}

static void InitLetterFontsDialog(HWND dialog)
{
    LetterFonts.dialog = dialog;
    LetterFonts.elementList = GetDlgItem(dialog, IDC_FONT_ELEMENT);
    LetterFonts.faceList = GetDlgItem(dialog, IDC_FONT_FACE);
    LetterFonts.sizeList = GetDlgItem(dialog, IDC_FONT_SIZE);
    FillLetterFontFaces();
    CopyBlock(LetterFonts.saved, LetterFonts.doc->header->fonts, sizeof LetterFonts.saved);
    for (const char* name : LetterElementNames)
        SendMessageA(LetterFonts.elementList, LB_ADDSTRING, 0, (LPARAM)name);
    FillLetterFontSizes();
    SetFocus(LetterFonts.faceList);
}

static void RestoreLetterFonts()
{
    CopyBlock(LetterFonts.doc->header->fonts, LetterFonts.saved, sizeof LetterFonts.saved);
}

// The lists act on any notification, but only on a real selection: with
// none (a face the screen lacks, an empty size list) nothing changes.
static void ChooseElement()
{
    int index = SelectedListItem(LetterFonts.elementList);
    if (index < 0 || index >= LETTER_FONTS)
        return;
    LetterFonts.element = (i16)(index + 1);
    FillLetterFontSizes();
}

static void ChooseFace()
{
    FontEntry* entry = CurrentEntry();
    if (!ReadSelectedItem(LetterFonts.faceList, entry->faceName, sizeof entry->faceName))
        return;
    FillLetterFontSizes();
    RenderLetterFonts();
}

static void ChooseSize()
{
    char text[16];
    if (!ReadSelectedItem(LetterFonts.sizeList, text, sizeof text))
        return;
    CurrentEntry()->pointSize = (i16)atoi(text);
    RenderLetterFonts();
}

static void ChooseStyle(int control, unsigned char* flag)
{
    *flag = IsDlgButtonChecked(LetterFonts.dialog, control) == BST_CHECKED ? 1 : 0;
    RenderLetterFonts();
}

static void LetterFontsCommand(HWND dialog, int id)
{
    switch (id) {
    case IDC_FONT_ELEMENT: ChooseElement(); break;
    case IDC_FONT_FACE: ChooseFace(); break;
    case IDC_FONT_SIZE: ChooseSize(); break;
    case IDC_FONT_BOLD: ChooseStyle(id, &CurrentEntry()->bold); break;
    case IDC_FONT_UNDERLINE: ChooseStyle(id, &CurrentEntry()->underline); break;
    case IDC_FONT_ITALIC: ChooseStyle(id, &CurrentEntry()->italic); break;
    case IDC_DLG_REVERT:
        RestoreLetterFonts();
        FillLetterFontSizes();
        RenderLetterFonts();
        break;
    case IDC_DLG_CANCEL:
    case IDCANCEL:
        RestoreLetterFonts();
        EndDialog(dialog, 0);
        RenderLetterFonts();
        break;
    case IDC_DLG_OK:
        LetterFonts.doc->modified = 1;
        EndDialog(dialog, 1);
        break;
    case IDC_DLG_EXPERT: ShowHelpTopic(dialog, g_ExpertFilePath, 37); break;
    }
}

INT_PTR CALLBACK LetterFontsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        InitLetterFontsDialog(dialog);
        return FALSE;  // the face list has the focus
    case WM_COMMAND:
        LetterFontsCommand(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

void RunLetterFontsDialog(LetterDocument* doc, i16 element)
{
    LetterFonts.doc = doc;
    LetterFonts.element = element >= 1 && element <= LETTER_FONTS ? element : 1;
    LetterFonts.dc = GetDC(g_FrameWindow);
    DialogBoxParamA(g_Instance, "chooseFONTS", g_FrameWindow, LetterFontsDialogProc, 0);
    ReleaseDC(g_FrameWindow, LetterFonts.dc);
    LetterFonts.dc = 0;
}
