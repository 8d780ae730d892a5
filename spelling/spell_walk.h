// The spell check of a document: the walk over its records' fields that
// stops at each unknown word, the "Spelling" dialog over it, and Change.
// A program gives the walk its records through a SpellWalkSource.
#pragma once
#include "spelling.h"
#include "document_table.h"

// Dialog "Spelling" (template SPELLING): its control ids.
#include "../resources/resume/spelling_ids.h"

enum : u32 {
    kSpellUnknownSize = 1801,     // the longest field checked (a letter's text) and its NUL
    kSpellPunctuationMax = 19,    // trailing punctuation cut from a word
    kSpellReplacementMax = 49,    // characters read from "Change to:"
    kSpellReplacementSize = 70,   // the replacement, its punctuation appended, and the NUL
};

// What a program's records give the walk. The fields of record `slot` are
// numbered 0 to fields - 1.
struct SpellWalkSource {
    i16 records;
    i16 fields;
    HWND owner;                                    // the dialog's owner
    HWND messageOwner;                             // the owner of "Spell Check complete."
    // 1 when the walk visits the record at all.
    int (*Walked)(i16 slot);
    // The text the walk checks in a field searched from `offset`, with its
    // width; 0 skips the field.
    char* (*CheckedField)(i16 slot, i16 field, i16 offset, u32* width);
    // The text Change may rewrite in a field, with its width; 0 skips it.
    char* (*ChangedField)(i16 slot, i16 field, u32* width);
    void (*Mark)(i16 slot, i16 field, i16 offset, i16 length);
    void (*ClearMarks)();
    void (*ShowWord)();                            // brings the marked word into view
    DocumentSlot* document;                        // its page and offsets kept, marked modified by Change
};

// State of one check.
struct SpellWalkState {
    const SpellWalkSource* source;
    i16 firstSearch;
    i16 complete;
    i16 slot, field, offset;       // where the next search starts
    i16 previousField;
    i16 wordSlot, wordField, wordOffset;  // the reported word
    char unknown[kSpellUnknownSize];      // as it stands in the text
    char bare[kSpellUnknownSize];         // without its trailing punctuation
    char punctuation[kSpellPunctuationMax + 1];
    char replacement[kSpellReplacementSize];
    i16 savedPage, savedScrollX, savedScrollY;  // the view's place before the walk
    i16 highlightLength;
};
extern SpellWalkState g_SpellWalk;

int IsWordSeparator(int c);
int IsTrailingPunctuation(int c);

// Runs the whole check; 1 when the walk reached the end of the document
// ("Spell Check complete." has then been shown).
int RunSpellWalk(const SpellWalkSource* source);
int FindNextMisspelling(int keepField);
int FindMisspellingInField(i16 field, i16 slot, i16 offset, i16* next);
int IsWordKnown(const char* word);
void ShowMisspelling(HWND dialog);
void SplitTrailingPunctuation();
void RestoreTrailingPunctuation();
void ChangeAllMisspellings();
// 1 when the unknown word stands at `offset` of the text (used characters).
int MatchUnknownWordAt(const char* text, int used, int offset);
// Puts the replacement over the unknown word at `offset`; 0 when the result
// would not fit `width` (nothing is changed).
int ReplaceWordInField(char* text, u32 width, int offset);
EXPORTED_PROC INT_PTR CALLBACK SPELLPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
