// Format > Fonts: face, size, bold, underline and italic of the seven text
// elements, each change laid out on the page at once.
#include "format_dialogs.h"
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

static struct {
    HWND dialog, elementList, faceList, sizeList;
    i16 element;  // 1 to 7
    FontEntry saved[FONT_ELEMENTS];
    HDC dc;       // the frame window's, for the enumerations
} Fonts;

static FontEntry* ElementEntry()
{
    return &EditDocument->header->fonts[Fonts.element - 1];
}

static void Render()
{
    RenderResume(EditDocument, 0);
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

    CheckDlgButton(Fonts.dialog, IDC_FONT_BOLD, entry->bold ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(Fonts.dialog, IDC_FONT_UNDERLINE, entry->underline ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(Fonts.dialog, IDC_FONT_ITALIC, entry->italic ? BST_CHECKED : BST_UNCHECKED);
    // A face that reported no font leaves the entry its own type.
    if (g_FontSizes.reported)
        entry->fontType = (i16)g_FontSizes.fontType;

    if (mode == 0)
        SendMessageA(Fonts.elementList, LB_SETCURSEL, Fonts.element - 1, 0);
    if (mode == 0 || mode == 1) {
        LRESULT index = SendMessageA(Fonts.faceList, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)face);
        SendMessageA(Fonts.faceList, LB_SETCURSEL, index == LB_ERR ? (WPARAM)-1 : (WPARAM)index, 0);
    }
}

static void InitFontsDialog(HWND dialog)
{
    Fonts.dialog = dialog;
    Fonts.elementList = GetDlgItem(dialog, IDC_FONT_ELEMENT);
    Fonts.faceList = GetDlgItem(dialog, IDC_FONT_FACE);
    Fonts.sizeList = GetDlgItem(dialog, IDC_FONT_SIZE);
    FillFontFaces();
    CopyBlock(Fonts.saved, EditDocument->header->fonts, sizeof Fonts.saved);
    for (const char* name : ElementNames)
        SendMessageA(Fonts.elementList, LB_ADDSTRING, 0, (LPARAM)name);
    FillFontSizes(0);
    SetFocus(Fonts.faceList);
}

static void RestoreFonts()
{
    CopyBlock(EditDocument->header->fonts, Fonts.saved, sizeof Fonts.saved);
}

// Each list acts only on a real selection (a focus notification may come
// while nothing is selected).
static void ChooseFace()
{
    FontEntry* entry = ElementEntry();
    if (!ReadSelectedItem(Fonts.faceList, entry->faceName, sizeof entry->faceName))
        return;
    FillFontSizes(2);
    Render();
}

static void ChooseSize()
{
    char text[16];
    if (!ReadSelectedItem(Fonts.sizeList, text, sizeof text))
        return;
    ElementEntry()->pointSize = (i16)atoi(text);
    Render();
}

static void ChooseStyle(int control, unsigned char* flag)
{
    *flag = IsDlgButtonChecked(Fonts.dialog, control) == BST_CHECKED ? 1 : 0;
    Render();
}

// Each control acts whatever its notification.
static void FontsCommand(HWND dialog, int id)
{
    switch (id) {
    case IDC_FONT_ELEMENT: {
        int index = SelectedListItem(Fonts.elementList);
        if (index >= 0 && index < FONT_ELEMENTS) {
            Fonts.element = (i16)(index + 1);
            FillFontSizes(1);
        }
        break;
    }
    case IDC_FONT_FACE: ChooseFace(); break;
    case IDC_FONT_SIZE: ChooseSize(); break;
    case IDC_FONT_BOLD: ChooseStyle(id, &ElementEntry()->bold); break;
    case IDC_FONT_UNDERLINE: ChooseStyle(id, &ElementEntry()->underline); break;
    case IDC_FONT_ITALIC: ChooseStyle(id, &ElementEntry()->italic); break;
    case IDC_DLG_REVERT:
        RestoreFonts();
        FillFontSizes(0);
        Render();
        break;
    case IDC_DLG_OK:
        EditDocument->modified = 1;
        EndDialog(dialog, 1);
        break;
    case IDC_DLG_CANCEL:
    case IDCANCEL:
        RestoreFonts();
        EndDialog(dialog, 0);
        Render();
        break;
    case IDC_DLG_EXPERT: ShowHelpTopic(dialog, g_ExpertFilePath, 37); break;
    }
}

INT_PTR CALLBACK FONTPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        InitFontsDialog(dialog);
        return FALSE;  // the face list has the focus
    case WM_COMMAND:
        FontsCommand(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

void RunFontsDialog(ResumeDocument* doc, i16 element)
{
    EditDocument = doc;
    Fonts.element = element >= 1 && element <= FONT_ELEMENTS ? element : 1;
    Fonts.dc = GetDC(g_FrameWindow);
    DialogBoxParamA(g_Instance, "chooseFONTS", GetActiveWindow(), FONTPROCESS, 0);
    ReleaseDC(g_FrameWindow, Fonts.dc);
    Fonts.dc = 0;
}
