// Tools > Spelling over a letter, and the letter program's custom dictionary.
#pragma once
#include "letter_records.h"

// The whole check of one letter; 1 when the walk reached its end ("Spell
// Check complete." shown, the needs-spell-check flag cleared).
int RunLetterSpellCheck(LetterDocument* doc);
// At exit: closes the engine, then writes qcustom.dic when a word was added.
void CloseLetterSpelling();
