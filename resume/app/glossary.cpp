// The glossary dialogs.
#include "glossary.h"

i16 GlossaryUsed;

void ShowActionWordGlossary() { GlossaryUsed = 0; }
void ShowJobTitleGlossary() { GlossaryUsed = 0; }
void ShowAccomplishmentGlossary() { GlossaryUsed = 0; }
void ShowCapabilityGlossary() { GlossaryUsed = 0; }
void ShowFunctionalGlossary() { GlossaryUsed = 0; }

INT_PTR CALLBACK GLOSSPROCESS(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
