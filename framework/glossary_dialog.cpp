// The glossary dialog and its hand-over of the chosen line to the clipboard.
#include "glossary_dialog.h"

// A copy of the clipboard's block in the private format, or 0 when there is
// none. Sets *failed when there is one but it cannot be copied.
static HGLOBAL CopyPrivateBlock(UINT format, int* failed)
{
    *failed = 0;
    if (!format || !IsClipboardFormatAvailable(format))
        return 0;
    HGLOBAL source = GetClipboardData(format);
    SIZE_T size = source ? GlobalSize(source) : 0;
    const void* from = size ? GlobalLock(source) : 0;
    HGLOBAL copy = from ? GlobalAlloc(GMEM_MOVEABLE, size) : 0;
    void* to = copy ? GlobalLock(copy) : 0;
    if (to)
        CopyBlock(to, from, (u32)size);
    if (from)
        GlobalUnlock(source);
    if (!to) {
        if (copy)
            GlobalFree(copy);
        *failed = 1;
        return 0;
    }
    GlobalUnlock(copy);
    return copy;
}

// The clipboard is emptied first so that the line, not another program's
// older text, is what a paste gets; the private block is put back.
int PlaceGlossaryLine(const char* line, HWND owner, UINT privateFormat)
{
    HGLOBAL text = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 256);
    char* to = text ? (char*)GlobalLock(text) : 0;
    if (!to) {
        if (text)
            GlobalFree(text);
        return 0;
    }
    CopyText(to, line, 256);
    GlobalUnlock(text);
    if (!OpenClipboard(owner)) {
        GlobalFree(text);
        return 0;
    }
    int failed;
    HGLOBAL sections = CopyPrivateBlock(privateFormat, &failed);
    if (failed) {  // emptying now would lose the sections
        CloseClipboard();
        GlobalFree(text);
        return 0;
    }
    EmptyClipboard();
    if (sections && !SetClipboardData(privateFormat, sections))
        GlobalFree(sections);
    int placed = SetClipboardData(CF_TEXT, text) != 0;
    if (!placed)
        GlobalFree(text);
    CloseClipboard();
    return placed;
}

static void UseSelectedLine(HWND dialog, GlossaryDialog* shown)
{
    HWND list = GetDlgItem(dialog, GLOSSARY_LIST_ID);
    LRESULT item = SendMessageA(list, LB_GETCURSEL, 0, 0);
    char line[GLOSSARY_LINE_SIZE] = "";
    if (item != LB_ERR && SendMessageA(list, LB_GETTEXTLEN, item, 0) < GLOSSARY_LINE_SIZE)
        SendMessageA(list, LB_GETTEXT, item, (LPARAM)line);
    shown->used = item != LB_ERR && PlaceGlossaryLine(line, shown->clipboardOwner, shown->privateFormat) ? 1 : 0;
    EndDialog(dialog, shown->used);
}

INT_PTR CALLBACK GlossaryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    GlossaryDialog* shown = (GlossaryDialog*)GetWindowLongPtrA(dialog, DWLP_USER);
    switch (message) {
    case WM_INITDIALOG:
        shown = (GlossaryDialog*)lParam;
        SetWindowLongPtrA(dialog, DWLP_USER, (LONG_PTR)shown);
        FillGlossaryList(GetDlgItem(dialog, GLOSSARY_LIST_ID), shown->list.text, shown->list.length);
        return TRUE;
    case WM_COMMAND:
        if (!shown)
            break;
        switch (LOWORD(wParam)) {
        case GLOSSARY_USE_ID:
            UseSelectedLine(dialog, shown);
            return TRUE;
        case GLOSSARY_LIST_ID:
            if (HIWORD(wParam) == LBN_DBLCLK)
                UseSelectedLine(dialog, shown);
            return TRUE;
        case GLOSSARY_CANCEL_ID:
        case IDCANCEL:
            shown->used = 0;
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

i16 RunGlossaryDialog(HMODULE module, const char* listName, const char* templateName, HWND owner,
                      DLGPROC proc, HWND clipboardOwner, UINT privateFormat)
{
    GlossaryDialog shown = {};
    if (!LoadGlossaryText(module, listName, &shown.list))
        return 0;
    shown.clipboardOwner = clipboardOwner;
    shown.privateFormat = privateFormat;
    DialogBoxParamA(module, templateName, owner, proc, (LPARAM)&shown);
    return shown.used;
}
