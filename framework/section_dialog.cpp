// The modeless section dialog plumbing both editors share.
#include "section_dialog.h"
#include <string.h>

// The open flag and focus are set before creation because the dialog procedure already runs inside
// CreateDialogParamA. The window handle is stored only after that call returns, so code reached
// from WM_INITDIALOG cannot rely on it.
HWND CreateSectionDialogWindow(const SectionDialogPlumbing& p, const char* templateName, DLGPROC procedure)
{
    *p.open = 1;
    *p.focusedControl = 0;
    HWND dialog = CreateDialogParamA(g_Instance, templateName, g_FrameWindow, procedure, 0);
    if (!dialog) {
        *p.open = 0;
        g_HelpContextId = p.idleHelpContext;
        p.updateMenu();
        return 0;
    }
    *p.window = dialog;
    return dialog;
}

void CloseSectionDialogWindow(const SectionDialogPlumbing& p, HWND dialog)
{
    // State is reset first, so handlers that run during DestroyWindow already see the dialog as
    // closed.
    g_HelpContextId = p.idleHelpContext;
    *p.open = 0;
    DestroyWindow(dialog);
}

static int IsCombo(const SectionDialogPlumbing& p, int id)
{
    return p.comboControl && id == p.comboControl;
}

void TrackSectionDialogFocus(const SectionDialogPlumbing& p, HWND dialog, int id, int code)
{
    // The combo check is needed because other control classes use the value of CBN_SETFOCUS for
    // notifications of their own.
    int takesFocus = code == EN_SETFOCUS || (code == CBN_SETFOCUS && IsCombo(p, id));
    if (!takesFocus || id == *p.focusedControl)
        return;
    HWND old = GetDlgItem(dialog, *p.focusedControl);
    if (old) {
        // Both messages remove the selection, but a combo box takes the -1 start in lParam and an
        // edit in wParam.
        if (IsCombo(p, *p.focusedControl))
            SendMessageA(old, CB_SETEDITSEL, 0, MAKELPARAM(-1, 0));
        else
            SendMessageA(old, EM_SETSEL, (WPARAM)-1, 0);
    }
    *p.focusedControl = (i16)id;
    p.updateMenu();
}

HWND FocusedSectionDialogControl(const SectionDialogPlumbing& p)
{
    if (!*p.window)
        return NULL;
    HWND control = GetDlgItem(*p.window, *p.focusedControl);
    if (control && IsCombo(p, *p.focusedControl)) {
        // A combo box without an edit child, such as a drop-down list, falls through and is
        // returned itself.
        HWND edit = FindWindowExA(control, NULL, "Edit", NULL);
        if (edit)
            return edit;
    }
    return control;
}

void CopyBoundedField(char* out, const char* field, int width)
{
    int n = 0;
    while (n < width && field[n])
        n++;
    // No NUL was found, so the last character gives way to one: width 5 holding "hello" yields
    // "hell". The width must be at least 1.
    if (n == width)
        n--;
    memcpy(out, field, n);
    out[n] = 0;
}

// The widest record field, with room for one character more.
#define FIELD_TEXT_MAX 2001

void ShowFieldText(HWND dialog, int control, const char* field, int width)
{
    char text[FIELD_TEXT_MAX];
    if (width > FIELD_TEXT_MAX)
        width = FIELD_TEXT_MAX;
    CopyBoundedField(text, field, width);
    SetDlgItemTextA(dialog, control, text);
}

i16 ReadFieldText(HWND dialog, int control, char* field, int width, int limit)
{
    char text[FIELD_TEXT_MAX + 1], old[FIELD_TEXT_MAX];
    if (width > FIELD_TEXT_MAX - 1)
        width = FIELD_TEXT_MAX - 1;
    // The limit must be at least 1, as the cut below writes at limit - 1.
    if (limit > width)
        limit = width;
    CopyBoundedField(old, field, width);
    // One character more than the field holds tells a longer text apart.
    GetDlgItemTextA(dialog, control, text, width + 1);
    if (strcmp(text, old) == 0)
        return 0;
    if ((int)strlen(text) >= limit)
        text[limit - 1] = 0;
    // Cutting can bring back the old text: with limit 5, "abcd" extended to "abcdef" is cut to
    // "abcd" and counts as unchanged.
    if (strcmp(text, old) == 0)
        return 0;
    CopyText(field, text, (u32)width);
    return 1;
}
