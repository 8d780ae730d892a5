// A dialog's controls as a test works and reads them: buttons clicked,
// list box items chosen the way the user chooses them, and what the
// lists, edits and check boxes show.
#pragma once
#include <windows.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Sends a click to a button and lets it notify its dialog before returning.
inline void Click(HWND dialog, int id)
{
    SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

// Sends the dialog `code` from control `id`, as the control itself would.
inline void Notify(HWND dialog, int id, int code)
{
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, code), (LPARAM)GetDlgItem(dialog, id));
}

// Selects item `index` of a list box as the user does: the selection, then
// the list's notification to its dialog.
inline void ChooseItem(HWND dialog, int list, int index)
{
    SendDlgItemMessageA(dialog, list, LB_SETCURSEL, index, 0);
    Notify(dialog, list, LBN_SELCHANGE);
}

// Chooses the item reading exactly `text`; fails the test without one.
inline void ChooseItemText(HWND dialog, int list, const char* text)
{
    int index = (int)SendDlgItemMessageA(dialog, list, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)text);
    ASSERT_GE(index, 0) << text;
    ChooseItem(dialog, list, index);
}

// Two clicks on item `index` of a list box, posted for its dialog's loop,
// once the list has scrolled the item into view.
inline void DoubleClickListItem(HWND list, int index)
{
    SendMessageA(list, LB_SETTOPINDEX, index, 0);
    RECT r;
    SendMessageA(list, LB_GETITEMRECT, index, (LPARAM)&r);
    LPARAM at = MAKELPARAM(r.left + 4, (r.top + r.bottom) / 2);
    PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(list, WM_LBUTTONUP, 0, at);
    PostMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageA(list, WM_LBUTTONUP, 0, at);
}

inline std::vector<std::string> ListItems(HWND list)
{
    std::vector<std::string> items;
    int count = (int)SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; i++) {
        char line[512] = "";
        SendMessageA(list, LB_GETTEXT, i, (LPARAM)line);
        items.push_back(line);
    }
    return items;
}

inline std::vector<std::string> ListItems(HWND dialog, int list)
{
    return ListItems(GetDlgItem(dialog, list));
}

inline std::string SelectedItem(HWND dialog, int list)
{
    int index = (int)SendDlgItemMessageA(dialog, list, LB_GETCURSEL, 0, 0);
    if (index < 0)
        return "";
    char text[512] = "";
    SendDlgItemMessageA(dialog, list, LB_GETTEXT, index, (LPARAM)text);
    return text;
}

inline std::string ItemText(HWND dialog, int id)
{
    char text[256] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

inline int Checked(HWND dialog, int id)
{
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED ? 1 : 0;
}

inline int Enabled(HWND dialog, int id)
{
    return IsWindowEnabled(GetDlgItem(dialog, id)) ? 1 : 0;
}
