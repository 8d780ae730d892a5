// The glossary dialog both editors share: a list of sample wording whose
// chosen line goes to the clipboard as text. Each editor gives its own
// template, list resource, clipboard owner and private section format.
#pragma once
#include "glossary_list.h"

// Control ids every glossary template uses.
#define GLOSSARY_LIST_ID 201
#define GLOSSARY_USE_ID 12000
#define GLOSSARY_CANCEL_ID 110

// One glossary on screen: what its procedure reads at WM_INITDIALOG (the
// lParam) and what it leaves behind.
struct GlossaryDialog {
    GlossaryText list;    // the locked list resource
    HWND clipboardOwner;  // the window the clipboard is opened on
    UINT privateFormat;   // the editor's section format, kept beside the line; 0 for none
    i16 used;             // 1 when Use put the line on the clipboard
};

// Makes `line` the clipboard's only text, keeping a block of the private
// format that was there byte for byte; 1 when the line is on the clipboard.
int PlaceGlossaryLine(const char* line, HWND owner, UINT privateFormat);

// The procedure of every glossary template; WM_INITDIALOG's lParam is the
// GlossaryDialog. Use or a double click ends it with 1 when the line is on
// the clipboard, Cancel or Escape with 0.
INT_PTR CALLBACK GlossaryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Runs `templateName` modally on `owner` over the type-20000 list `listName`
// of `module` with `proc` (an editor's exported name for GlossaryDialogProc);
// returns the used flag. A list that cannot be found opens nothing and gives 0.
i16 RunGlossaryDialog(HMODULE module, const char* listName, const char* templateName, HWND owner,
                      DLGPROC proc, HWND clipboardOwner, UINT privateFormat);
