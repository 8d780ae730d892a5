// Format > Fonts: face, size, bold, underline and italic of the seven text
// elements, each change laid out on the page at once.
#include "format_dialogs.h"
#include "section_dialogs.h"
#include "layout.h"
#include "screen_metrics.h"
#include "resource_ids.h"
#include <stdio.h>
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
    HWND list = (HWND)lParam;
    if (SendMessageA(list, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)font->lfFaceName) == LB_ERR)
        SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)font->lfFaceName);
    return 1;
}

void FillFontFaces()
{
    EnumFontFamiliesA(Fonts.dc, NULL, FONTFAMILYPROC, (LPARAM)Fonts.faceList);
}

int CALLBACK FONTSIZEPROC(const LOGFONTA*, const TEXTMETRICA* metrics, DWORD fontType, LPARAM)
{
    FontSizeCollection* c = &g_FontSizes;
    int first = !c->reported;
    c->fontType = fontType;
    c->reported = 1;
    if (!(fontType & RASTER_FONTTYPE)) {
        c->scalable = 1;
        if (first)
            c->firstSize = ScalableFontSizes[0];
        return 0;
    }
    i16 size = (i16)((metrics->tmHeight - metrics->tmInternalLeading) * 72 / g_ScreenLogPixelsY);
    if (first)
        c->firstSize = size;
    for (int i = 0; i < c->count; i++)
        if (c->sizes[i] == size)
            return 1;
    if (c->count < FONT_SIZE_SLOTS)
        c->sizes[c->count++] = size;
    return 1;
}

static void AddSize(i16 size)
{
    char text[8];
    snprintf(text, sizeof text, "%d", size);
    SendMessageA(Fonts.sizeList, LB_ADDSTRING, 0, (LPARAM)text);
}

static int FindSize(int size)
{
    char text[16];
    snprintf(text, sizeof text, "%d", size);
    return (int)SendMessageA(Fonts.sizeList, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)text);
}

// The sizes the face offers: the scalable ones, or its raster sizes from
// 1 to 27 points in ascending order.
static void ListCollectedSizes()
{
    FontSizeCollection* c = &g_FontSizes;
    if (c->scalable) {
        for (i16 size : ScalableFontSizes)
            AddSize(size);
        return;
    }
    for (int size = 1; size <= LARGEST_RASTER_SIZE; size++)
        for (int i = 0; i < c->count; i++)
            if (c->sizes[i] == size) {
                AddSize((i16)size);
                break;
            }
}

// The entry's size, else the nearest within 3 points (larger first); when
// none is listed the entry takes the face's first size.
static void SelectEntrySize(FontEntry* entry)
{
    static const int steps[7] = {0, 1, -1, 2, -2, 3, -3};
    for (int step : steps) {
        int index = FindSize(entry->pointSize + step);
        if (index != LB_ERR) {
            SendMessageA(Fonts.sizeList, LB_SETCURSEL, index, 0);
            return;
        }
    }
    SendMessageA(Fonts.sizeList, LB_SETCURSEL, (WPARAM)-1, 0);
    if (g_FontSizes.reported)
        entry->pointSize = g_FontSizes.firstSize;
}

void OfferFontSizes(FontEntry* entry)
{
    SendMessageA(Fonts.sizeList, LB_RESETCONTENT, 0, 0);
    ListCollectedSizes();
    SelectEntrySize(entry);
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

// The selected item of a list, -1 when none is (a focus notification may
// come while nothing is selected).
static int Selected(HWND list)
{
    LRESULT index = SendMessageA(list, LB_GETCURSEL, 0, 0);
    return index == LB_ERR ? -1 : (int)index;
}

static void ChooseFace()
{
    int index = Selected(Fonts.faceList);
    if (index < 0)
        return;
    FontEntry* entry = ElementEntry();
    LRESULT length = SendMessageA(Fonts.faceList, LB_GETTEXTLEN, index, 0);
    if (length == LB_ERR || length >= (LRESULT)sizeof entry->faceName)
        return;
    char face[sizeof entry->faceName];
    SendMessageA(Fonts.faceList, LB_GETTEXT, index, (LPARAM)face);
    CopyText(entry->faceName, face, sizeof entry->faceName);
    FillFontSizes(2);
    Render();
}

static void ChooseSize()
{
    int index = Selected(Fonts.sizeList);
    if (index < 0)
        return;
    char text[16] = "";
    if (SendMessageA(Fonts.sizeList, LB_GETTEXTLEN, index, 0) >= (LRESULT)sizeof text)
        return;
    SendMessageA(Fonts.sizeList, LB_GETTEXT, index, (LPARAM)text);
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
        int index = Selected(Fonts.elementList);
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
