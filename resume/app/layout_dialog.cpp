// Format > Layout: the ResumeLayout, the five section attributes and the
// Underline Bar, each click laid out on the page at once.
#include "format_dialogs.h"
#include "section_dialogs.h"
#include "layout.h"
#include "resource_ids.h"

// Runs the modal Layout dialog, which edits the header of EditDocument directly instead of a copy.
// RunLayoutDialog saves the header's values in Layout, loads the pictures and starts the dialog;
// each click then writes to the header, refreshes the controls and renders the page again. Revert
// and Cancel put the saved values back, while OK has only to mark the document modified.
// RefreshLayoutDialog compares the wanted pair and layout with the ones last shown, so ClearShown
// must come first wherever a full redraw is needed.
enum { PAIR_NAME = 0, PAIR_DATES = 1, NOT_SHOWN = -1 };

// The list index doubles as the index into sectionAttribute and savedAttribute, so the order of
// these names is part of the data layout.
static const char* const AttributeNames[5] = {"Name section", "School", "Education dates", "Employer name",
                                              "Work dates"};
// The layout buttons by ResumeLayout.
static const int LayoutButtons[4] = {IDC_LAYOUT_0, IDC_LAYOUT_1, IDC_LAYOUT_2, IDC_LAYOUT_3};

// The state lives in one static, which suits a modal dialog: RunLayoutDialog fills it before the
// dialog starts and releases the icons after it ends.
static struct {
    i16 element;                 // current element, 0 to 4
    i16 savedAttribute[5];
    i16 savedLayout;
    i16 savedFlags;
    i16 pair;                    // the picture pair the element wants
    i16 shownPair;               // the pair the controls show, NOT_SHOWN after a clear
    i16 shownLayout;             // the layout button checked, NOT_SHOWN after a clear
    HICON icon[2][2];            // [pair][value]
} Layout;

void PaintLayoutIcon(HWND control, HICON icon)
{
    // This draws straight on the control, outside its own painting, so the picture is lost when
    // the control repaints and PaintLayoutDialog has to draw it again. A null icon, left by a
    // failed load, makes DrawIcon fail and ends in a beep.
    HDC dc = GetDC(control);
    if (!dc || !DrawIcon(dc, 0, 0, icon))
        MessageBeep(0);
    if (dc)
        ReleaseDC(control, dc);
}

void RefreshLayoutDialog(HWND dialog, i16 relabel)
{
    ResumeHeader* h = EditDocument->header;
    // Labels, pictures and the Underline Bar change only when the pair does. Moving between two
    // elements that both use PAIR_DATES skips this block and just rechecks the two value buttons
    // below.
    if (relabel && Layout.pair != Layout.shownPair) {
        HWND bar = GetDlgItem(dialog, IDC_UNDERLINE_BAR);
        if (Layout.pair == PAIR_NAME) {
            SetDlgItemTextA(dialog, IDC_ATTRIBUTE_0, "Left");
            SetDlgItemTextA(dialog, IDC_ATTRIBUTE_1, "Center");
            EnableWindow(bar, TRUE);
            CheckDlgButton(dialog, IDC_UNDERLINE_BAR, (h->flags & HEADER_UNDERLINE_BAR) ? BST_CHECKED : BST_UNCHECKED);
        } else {
            SetDlgItemTextA(dialog, IDC_ATTRIBUTE_0, "Low Profile");
            SetDlgItemTextA(dialog, IDC_ATTRIBUTE_1, "Prominent");
            // The bar applies to the name pair alone. For the other pair it is shown unchecked and
            // disabled, while the flag in the header keeps its value.
            EnableWindow(bar, FALSE);
            CheckDlgButton(dialog, IDC_UNDERLINE_BAR, BST_UNCHECKED);
        }
        PaintLayoutIcon(GetDlgItem(dialog, IDC_ATTRIBUTE_PICTURE_0), Layout.icon[Layout.pair][0]);
        PaintLayoutIcon(GetDlgItem(dialog, IDC_ATTRIBUTE_PICTURE_1), Layout.icon[Layout.pair][1]);
        Layout.shownPair = Layout.pair;
    }
    if (h->layout != Layout.shownLayout) {
        for (int button : LayoutButtons)
            CheckDlgButton(dialog, button, BST_UNCHECKED);
        // A layout outside 0 to 3 leaves all four buttons unchecked instead of indexing past
        // LayoutButtons.
        if (h->layout >= 0 && h->layout <= 3)
            CheckDlgButton(dialog, LayoutButtons[h->layout], BST_CHECKED);
        Layout.shownLayout = h->layout;
    }
    i16 value = h->sectionAttribute[Layout.element];
    CheckDlgButton(dialog, IDC_ATTRIBUTE_0, value == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_ATTRIBUTE_1, value == 1 ? BST_CHECKED : BST_UNCHECKED);
}

static void ClearShown()
{
    Layout.shownPair = NOT_SHOWN;
    Layout.shownLayout = NOT_SHOWN;
}

static void RestoreSaved()
{
    ResumeHeader* h = EditDocument->header;
    for (int i = 0; i < 5; i++)
        h->sectionAttribute[i] = Layout.savedAttribute[i];
    // The whole flags word goes back, not only the Underline Bar bit.
    h->layout = Layout.savedLayout;
    h->flags = Layout.savedFlags;
}

static void InitLayoutDialog(HWND dialog)
{
    HWND list = GetDlgItem(dialog, IDC_ATTRIBUTE_LIST);
    for (const char* name : AttributeNames)
        SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)name);
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    Layout.element = 0;
    // With relabel 0 this sets the layout and value buttons but leaves the pair alone, so
    // Layout.pair may be set afterwards. The labels and pictures follow at the first WM_PAINT.
    RefreshLayoutDialog(dialog, 0);
    Layout.pair = PAIR_NAME;
}

// The controls paint after the dialog; the pictures are drawn over them
// once they have.
static void PaintLayoutDialog(HWND dialog)
{
    PAINTSTRUCT paint;
    // The BeginPaint and EndPaint pair draws nothing but validates the update region; without it
    // Windows would keep sending WM_PAINT.
    BeginPaint(dialog, &paint);
    EndPaint(dialog, &paint);
    // UpdateWindow makes a picture control with a pending paint do it now, so that it can't wipe
    // out the icon drawn a moment later.
    UpdateWindow(GetDlgItem(dialog, IDC_ATTRIBUTE_PICTURE_0));
    UpdateWindow(GetDlgItem(dialog, IDC_ATTRIBUTE_PICTURE_1));
    ClearShown();
    RefreshLayoutDialog(dialog, 1);
}

static void ChooseElement(HWND dialog)
{
    int selected = (int)SendDlgItemMessageA(dialog, IDC_ATTRIBUTE_LIST, LB_GETCURSEL, 0, 0);
    // LB_GETCURSEL gives -1 when nothing is selected, which the first test catches. Choosing the
    // current element again changes nothing.
    if (selected < 0 || selected > 4 || selected == Layout.element)
        return;
    Layout.element = (i16)selected;
    Layout.pair = selected == ATTR_NAME_SECTION ? PAIR_NAME : PAIR_DATES;
    RefreshLayoutDialog(dialog, 1);
}

static void CloseLayoutDialog(HWND dialog, int result)
{
    EndDialog(dialog, result);
    g_HelpContextId = 5;
}

// Plain clicks only: the command word equals the control's id.
static void LayoutCommand(HWND dialog, WPARAM wParam)
{
    ResumeDocument* doc = EditDocument;
    ResumeHeader* h = doc->header;
    int id = LOWORD(wParam);
    if (id == IDC_ATTRIBUTE_LIST) {
        if (HIWORD(wParam) == LBN_SELCHANGE)
            ChooseElement(dialog);
        return;
    }
    // A notification code other than 0 sits in the high word and makes wParam differ from the id,
    // so such messages end here.
    if (wParam != (WPARAM)id)
        return;
    for (int layout = 0; layout < 4; layout++)
        if (id == LayoutButtons[layout]) {
            h->layout = (i16)layout;
            RefreshLayoutDialog(dialog, 0);
            RenderResume(doc, 0);
            return;
        }
    switch (id) {
    case IDC_ATTRIBUTE_0:
    case IDC_ATTRIBUTE_1:
        h->sectionAttribute[Layout.element] = id == IDC_ATTRIBUTE_1 ? 1 : 0;
        RefreshLayoutDialog(dialog, 0);
        RenderResume(doc, 0);
        break;
    case IDC_UNDERLINE_BAR:
        if (IsDlgButtonChecked(dialog, IDC_UNDERLINE_BAR) == BST_CHECKED)
            h->flags |= HEADER_UNDERLINE_BAR;
        else
            h->flags &= ~HEADER_UNDERLINE_BAR;
        RenderResume(doc, 0);
        break;
    case IDC_DLG_REVERT:
        RestoreSaved();
        // RefreshLayoutDialog sets the Underline Bar only when the pair differs from the shown
        // one. Without this call a restored flag would not reach the check box.
        ClearShown();
        RefreshLayoutDialog(dialog, 1);
        RenderResume(doc, 0);
        break;
    case IDC_DLG_OK:
        // The header already holds the chosen values, so nothing is copied here.
        doc->modified = 1;
        CloseLayoutDialog(dialog, 1);
        break;
    case IDC_DLG_CANCEL:
    case IDCANCEL:
        RestoreSaved();
        CloseLayoutDialog(dialog, 0);
        RenderResume(doc, 0);
        break;
    case IDC_DLG_EXPERT:
        ShowHelpTopic(dialog, g_ExpertFilePath, 39);
        break;
    }
}

INT_PTR CALLBACK LAYOUTPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        InitLayoutDialog(dialog);
        return TRUE;
    case WM_PAINT:
        PaintLayoutDialog(dialog);
        return TRUE;
    case WM_COMMAND:
        LayoutCommand(dialog, wParam);
        return TRUE;
    }
    return FALSE;
}

static HICON LoadLayoutIcon(const char* name)
{
    // Loaded without LR_SHARED, so the caller owns the icon and must destroy it, as
    // RunLayoutDialog does after the dialog.
    return (HICON)LoadImageA(g_Instance, name, IMAGE_ICON, 32, 32, 0);
}

void RunLayoutDialog(ResumeDocument* doc, i16)
{
    EditDocument = doc;
    ResumeHeader* h = doc->header;
    // The copies must be taken before the dialog starts, because its first click already changes
    // the header.
    for (int i = 0; i < 5; i++)
        Layout.savedAttribute[i] = h->sectionAttribute[i];
    Layout.savedLayout = h->layout;
    Layout.savedFlags = h->flags;
    Layout.icon[PAIR_DATES][0] = LoadLayoutIcon("datelow");
    Layout.icon[PAIR_DATES][1] = LoadLayoutIcon("dateprom");
    Layout.icon[PAIR_NAME][0] = LoadLayoutIcon("left");
    Layout.icon[PAIR_NAME][1] = LoadLayoutIcon("center");
    ClearShown();
    DialogBoxParamA(g_Instance, "Layout", GetActiveWindow(), LAYOUTPROCESS, 0);
    for (int pair = 0; pair < 2; pair++)
        for (int value = 0; value < 2; value++) {
            if (Layout.icon[pair][value])
                DestroyIcon(Layout.icon[pair][value]);
            Layout.icon[pair][value] = 0;
        }
}
