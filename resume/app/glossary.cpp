// The glossary dialogs: one list of sample wording each, whose chosen line
// goes to the clipboard as text.
#include "glossary.h"
#include "app_state.h"
#include "resource_ids.h"

i16 GlossaryUsed;

// The list text of the glossary on screen, locked by its launcher.
static const GlossaryText* g_GlossaryShown;

// A copy of the clipboard's block in the private section format, or 0 when
// there is none. Sets *failed when there is one but it cannot be copied.
static HGLOBAL CopyPrivateBlock(int* failed)
{
    *failed = 0;
    if (!g_ClipboardFormat || !IsClipboardFormatAvailable(g_ClipboardFormat))
        return 0;
    HGLOBAL source = GetClipboardData(g_ClipboardFormat);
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

// Makes `line` the clipboard's text, keeping a block of sections that was
// there; 1 when the text is on the clipboard. The clipboard is emptied first
// so that the line, not another program's older text, is what a paste gets.
int PutGlossaryLineOnClipboard(const char* line)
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
    if (!OpenClipboard(g_FrameWindow)) {
        GlobalFree(text);
        return 0;
    }
    int failed;
    HGLOBAL sections = CopyPrivateBlock(&failed);
    if (failed) {  // emptying now would lose the sections
        CloseClipboard();
        GlobalFree(text);
        return 0;
    }
    EmptyClipboard();
    if (sections && !SetClipboardData(g_ClipboardFormat, sections))
        GlobalFree(sections);
    int placed = SetClipboardData(CF_TEXT, text) != 0;
    if (!placed)
        GlobalFree(text);
    CloseClipboard();
    return placed;
}

static void UseSelectedLine(HWND dialog)
{
    HWND list = GetDlgItem(dialog, IDC_GLOSSARY_LIST);
    LRESULT item = SendMessageA(list, LB_GETCURSEL, 0, 0);
    char line[GLOSSARY_LINE_SIZE] = "";
    if (item != LB_ERR && SendMessageA(list, LB_GETTEXTLEN, item, 0) < GLOSSARY_LINE_SIZE)
        SendMessageA(list, LB_GETTEXT, item, (LPARAM)line);
    GlossaryUsed = item != LB_ERR && PutGlossaryLineOnClipboard(line) ? 1 : 0;
    EndDialog(dialog, GlossaryUsed);
}

INT_PTR CALLBACK GLOSSPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        g_GlossaryShown = (const GlossaryText*)lParam;
        FillGlossaryList(GetDlgItem(dialog, IDC_GLOSSARY_LIST), g_GlossaryShown->text, g_GlossaryShown->length);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_GLOSSARY_USE:
            UseSelectedLine(dialog);
            return TRUE;
        case IDC_GLOSSARY_LIST:
            if (HIWORD(wParam) == LBN_DBLCLK)
                UseSelectedLine(dialog);
            return TRUE;
        case IDC_DLG_CANCEL:
        case IDCANCEL:
            GlossaryUsed = 0;
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

void RunGlossary(const char* listName, const char* templateName)
{
    GlossaryUsed = 0;
    GlossaryText list;
    if (!LoadGlossaryText(g_Instance, listName, &list))
        return;
    DialogBoxParamA(g_Instance, templateName, GetActiveWindow(), GLOSSPROCESS, (LPARAM)&list);
    g_GlossaryShown = 0;
}

void ShowActionWordGlossary() { RunGlossary("glossdata", "Glossary"); }
void ShowJobTitleGlossary() { RunGlossary("jobdata", "JOBGLOSSARY"); }
void ShowAccomplishmentGlossary() { RunGlossary("accdata", "ACCGLOSSARY"); }
void ShowCapabilityGlossary() { RunGlossary("capdata", "CAPGLOSSARY"); }
void ShowFunctionalGlossary() { RunGlossary("accdata", "FUNCGLOSSARY"); }

void GlossaryCommand()
{
    i16 saved = g_HelpContextId;
    g_HelpContextId = 41;
    ShowActionWordGlossary();
    g_HelpContextId = saved;
    UpdateMenuState();
}
