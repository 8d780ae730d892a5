// chooseFONTS: face, size, bold, underline and italic of the letter's two
// text elements, each change laid out on the page at once.
#include "letter_app.h"
#include "letter_layout.h"
#include "letter_ids.h"
#include "font_lists.h"
#include "font_dialog.h"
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

// Every filling shows the element and its face again.
static void RefillLetterFontSizes(i16)
{
    FillLetterFontSizes();
}

static const FontDialogControls LetterFontControls = {
    IDC_FONT_ELEMENT, IDC_FONT_FACE, IDC_FONT_SIZE, IDC_FONT_BOLD, IDC_FONT_UNDERLINE, IDC_FONT_ITALIC,
    IDC_DLG_OK, IDC_DLG_CANCEL, IDC_DLG_REVERT, IDC_DLG_EXPERT};

static FontSheet LetterFonts = {"chooseFONTS", &LetterFontControls, LetterElementNames, LETTER_FONTS, 37,
                                FillLetterFontFaces, RefillLetterFontSizes, LayOutLetterSlot};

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
    FontEntry* entry = FontSheetEntry(&LetterFonts);
    SendMessageA(LetterFonts.elementList, LB_SETCURSEL, LetterFonts.element - 1, 0);
    char face[256];
    FindEntryFace(entry, face, sizeof face);

    memset(&g_LetterFontSizes, 0, sizeof g_LetterFontSizes);
    if (face[0])
        EnumFontsA(LetterFonts.dc, face, LetterFontSizeProc, 0);
    OfferLetterFontSizes(entry);
    ShowFontSheetEntry(&LetterFonts, &g_LetterFontSizes);
}

void OfferLetterFontSizes(FontEntry* entry)
{
    OfferCollectedSizes(LetterFonts.sizeList, &g_LetterFontSizes, &LetterSizes, &entry->pointSize);
}

INT_PTR CALLBACK LetterFontsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    return HandleFontDialog(&LetterFonts, dialog, message, wParam);
}

void RunLetterFontsDialog(LetterDocument* doc, i16 element)
{
    RunFontSheet(&LetterFonts, (DocumentSlot*)doc, doc->header->fonts, element, g_FrameWindow, LetterFontsDialogProc);
}
