// The glossaries: modal lists of sample wording whose chosen line goes to
// the clipboard as text.
#pragma once
#include "framework.h"
#include "glossary_dialog.h"

// 1 when the last glossary closed with Use and its line is on the clipboard,
// 0 otherwise. Callers read it right after a launcher returns.
extern i16 GlossaryUsed;

// Each runs its glossary modally, owned by the active window.
void ShowActionWordGlossary();
void ShowJobTitleGlossary();
void ShowAccomplishmentGlossary();
void ShowCapabilityGlossary();
void ShowFunctionalGlossary();

// Runs the glossary template `templateName` over the list resource `listName`;
// a list that cannot be found or loaded opens nothing and leaves GlossaryUsed 0.
void RunGlossary(const char* listName, const char* templateName);
// Makes `line` the clipboard's only text, keeping a block of sections that was
// there; 1 when the line is on the clipboard.
int PutGlossaryLineOnClipboard(const char* line);
// Tools > Glossary: the action words with help context 41 while they are up.
void GlossaryCommand();

// The dialog procedure of the five glossary templates.
EXPORTED_PROC INT_PTR CALLBACK GLOSSPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
