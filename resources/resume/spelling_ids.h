#pragma once
// The Spelling dialog both editors show.
#define IDC_SPELL_WORD 191
#define IDC_SPELL_CHANGE_TO 105
#define IDC_SPELL_IGNORE 100
#define IDC_SPELL_CHANGE 104
#define IDC_SPELL_ADD 151
#define IDC_SPELL_CANCEL 110
