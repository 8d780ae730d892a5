// Format > Fonts: face, size, bold, underline and italic of the seven text
// elements, each change laid out on the page at once.
#include "format_dialogs.h"
#include "font_dialog.h"
#include "section_dialogs.h"
#include "layout.h"
#include "screen_metrics.h"
#include "resource_ids.h"
#include <stdlib.h>

const i16 ScalableFontSizes[SCALABLE_SIZES] = {6, 8, 10, 12, 14, 16, 18, 20, 24, 28};
// Raster sizes from this on are not offered.
#define LARGEST_RASTER_SIZE 27

static const char* const ElementNames[FONT_ELEMENTS] = {
    "Name", "Section Headings", "Body Text", "Employer Names", "Job Titles", "School Names", "Degrees"};

FontSizeCollection g_FontSizes;

static const FontDialogControls FontControls = {
    IDC_FONT_ELEMENT, IDC_FONT_FACE, IDC_FONT_SIZE, IDC_FONT_BOLD, IDC_FONT_UNDERLINE, IDC_FONT_ITALIC,
    IDC_DLG_OK, IDC_DLG_CANCEL, IDC_DLG_REVERT, IDC_DLG_EXPERT};

static FontSheet Fonts = {"chooseFONTS", &FontControls, ElementNames, FONT_ELEMENTS, 37,
                          FillFontFaces, FillFontSizes, LayOutResumeSlot};

static FontEntry* ElementEntry()
{
    return FontSheetEntry(&Fonts);
}

int CALLBACK FONTFAMILYPROC(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM lParam)
{
    // A face is reported once per style; the list keeps it once.
    AddFaceOnce((HWND)lParam, font->lfFaceName);
    return 1;
}

void FillFontFaces()
{
    EnumFontFamiliesA(Fonts.dc, NULL, FONTFAMILYPROC, (LPARAM)Fonts.faceList);
}

// A face without the raster bit (TrueType or vector) is scalable.
static FontKind ResumeFontKind(DWORD fontType)
{
    return fontType & RASTER_FONTTYPE ? FONT_COLLECTED : FONT_SCALABLE;
}

// The point size of a raster font at the screen's resolution.
static i16 RasterPoints(const TEXTMETRICA* metrics)
{
    return (i16)((metrics->tmHeight - metrics->tmInternalLeading) * 72 / g_ScreenLogPixelsY);
}

static const FontSizeRules ResumeSizes = {
    ScalableFontSizes, SCALABLE_SIZES, LARGEST_RASTER_SIZE, 1, ResumeFontKind, RasterPoints};

int CALLBACK FONTSIZEPROC(const LOGFONTA*, const TEXTMETRICA* metrics, DWORD fontType, LPARAM)
{
    return CollectFontSize(&g_FontSizes, &ResumeSizes, metrics, fontType);
}

void OfferFontSizes(FontEntry* entry)
{
    OfferCollectedSizes(Fonts.sizeList, &g_FontSizes, &ResumeSizes, &entry->pointSize);
}

void FillFontSizes(i16 mode)
{
    FontEntry* entry = ElementEntry();
    memset(&g_FontSizes, 0, sizeof g_FontSizes);
    char face[sizeof entry->faceName + 1];
    CopyBlock(face, entry->faceName, sizeof entry->faceName);
    face[sizeof entry->faceName] = 0;
    if (face[0])
        EnumFontFamiliesA(Fonts.dc, face, FONTSIZEPROC, 0);
    OfferFontSizes(entry);
    ShowFontSheetEntry(&Fonts, &g_FontSizes);

    if (mode == 0)
        SendMessageA(Fonts.elementList, LB_SETCURSEL, Fonts.element - 1, 0);
    if (mode == 0 || mode == 1) {
        LRESULT index = SendMessageA(Fonts.faceList, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)face);
        SendMessageA(Fonts.faceList, LB_SETCURSEL, index == LB_ERR ? (WPARAM)-1 : (WPARAM)index, 0);
    }
}

INT_PTR CALLBACK FONTPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    return HandleFontDialog(&Fonts, dialog, message, wParam);
}

void RunFontsDialog(ResumeDocument* doc, i16 element)
{
    EditDocument = doc;
    RunFontSheet(&Fonts, (DocumentSlot*)doc, doc->header->fonts, element, GetActiveWindow(), FONTPROCESS);
}
