// The spell check walk and the "Spelling" dialog over a program's records.
// The walk only marks words through its source; Change is the one thing that
// writes the document.
#include "spell_walk.h"
#include "page_scroll.h"
#include <string.h>

// The search, the dialog procedure and Change all pass their data through this one state, so only
// one walk can run at a time.
SpellWalkState g_SpellWalk;

// NUL counts as a separator, so a word that ends with the text is closed in the same way as one
// before a space.
int IsWordSeparator(int c)
{
    return c == 0 || c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

int IsTrailingPunctuation(int c)
{
    return c == 0 || c == '!' || c == ',' || c == '.' || c == ':' || c == ';' || c == '?';
}

// Characters that make a match part of a longer word when they stand just
// before it: letters (Windows-1252 ones too), digits and apostrophes.
static int IsInsideWord(int c)
{
    // Brings a sign-extended char back to 0..255, so that the comparisons with the upper half
    // below hold.
    c &= 0xFF;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '\'')
        return 1;
    // 0x92 is the curly apostrophe; the others are letters that lie outside the block from 0xC0
    // up.
    if (c == 0x92 || c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E ||
        c == 0x9F || c == 0xAA || c == 0xB5 || c == 0xBA)
        return 1;
    // From 0xC0 up only the multiplication sign (0xD7) and the division sign (0xF7) are not
    // letters.
    return c >= 0xC0 && c != 0xD7 && c != 0xF7;
}

// Folds a to z only: accented letters must match exactly.
static char Folded(char c)
{
    return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c;
}

// Gives 0 for a position outside the text, so callers may look one or two characters ahead without
// a bounds check.
static int CharAt(const char* text, int used, int i)
{
    return i >= 0 && i < used ? (unsigned char)text[i] : 0;
}

// An unknown word also leaves its suggestions in g_SuggestionList, where ShowMisspelling picks
// them up. A known word leaves the list as it was.
int IsWordKnown(const char* word)
{
    SuggestionList* list = g_SuggestionList;
    // Too long for CheckWord: reported as unknown, with the list emptied so that the suggestions
    // of an earlier word are not shown for it.
    if (strlen(word) > kSpellMaxWord) {
        if (list)
            list->count = 0;
        return 0;
    }
    if (!IsNotCustomWord(word) || CheckWord(word))
        return 1;
    if (list) {
        i16 count = 0;
        SuggestWords(word, &count, list);
    }
    return 0;
}

// At least one character stays in the bare word: "end..." splits into "end" and "...", but "?!"
// into "?" and "!".
void SplitTrailingPunctuation()
{
    SpellWalkState& w = g_SpellWalk;
    int n = (int)strlen(w.unknown), k = n;
    while (k > 1 && n - k < (int)kSpellPunctuationMax && IsTrailingPunctuation((unsigned char)w.unknown[k - 1]))
        k--;
    memcpy(w.bare, w.unknown, k);
    w.bare[k] = 0;
    memcpy(w.punctuation, w.unknown + k, n - k);
    w.punctuation[n - k] = 0;
}

// Puts back what the split cut off, so "teh," changed to "the" becomes "the,". The replacement is
// cut to 49 characters first: with 19 of punctuation and the NUL that makes 69 of the buffer's 70
// bytes.
void RestoreTrailingPunctuation()
{
    SpellWalkState& w = g_SpellWalk;
    w.replacement[kSpellReplacementMax] = 0;
    size_t at = strlen(w.replacement), n = strlen(w.punctuation);
    memcpy(w.replacement + at, w.punctuation, n + 1);
}

// Looks for the first unknown word from `offset` on, copies it into the state and marks it. *next
// is where to resume in this field, or 0 when the field is done: in "teh cat", with "teh" unknown,
// it is 4.
int FindMisspellingInField(i16 field, i16 slot, i16 offset, i16* next)
{
    SpellWalkState& w = g_SpellWalk;
    *next = 0;
    u32 width;
    const char* f = w.source->CheckedField(slot, field, offset, &width);
    if (!f)
        return 0;
    // A field may fill its width without a NUL, so the length is bounded by the width.
    int used = (int)strnlen(f, width);
    int at = offset;
    int k = at;
    while (k < used && IsWordSeparator((unsigned char)f[k]))
        k++;
    if (k >= used)
        return 0;
    for (;;) {
        if (at != 0 && CharAt(f, used, at - 1) == 0)
            return 0;
        while (at < used && IsWordSeparator((unsigned char)f[at]))
            at++;
        if (at >= used)
            return 0;
        int start = at;
        while (at < used && !IsWordSeparator((unsigned char)f[at]))
            at++;
        int length = at - start;
        if (length > (int)kSpellUnknownSize - 1)
            return 0;  // longer than any field the walk checks
        memcpy(w.unknown, f + start, length);
        w.unknown[length] = 0;
        at++;  // past the separator; the text's end counts as one
        if (!IsWordKnown(w.unknown)) {
            SplitTrailingPunctuation();
            w.highlightLength = (i16)length;
            w.wordSlot = slot;
            w.wordField = field;
            w.wordOffset = (i16)start;
            w.source->Mark(slot, field, (i16)start, (i16)length);
            // A single character left at the field's end is not checked.
            *next = CharAt(f, used, at) == 0 || CharAt(f, used, at + 1) == 0 ? 0 : (i16)at;
            return 1;
        }
        if (at >= used)
            return 0;
    }
}

int FindNextMisspelling(int keepField)
{
    SpellWalkState& w = g_SpellWalk;
    const SpellWalkSource* s = w.source;
    i16 slot = 0, field = 0, offset = 0;
    if (!w.firstSearch) {
        s->ClearMarks();
        // Change leaves the resume offset where it stands in the changed text.
        (void)keepField;
        w.previousField = w.field;
        slot = w.slot;
        field = w.field;
        offset = w.offset;
    }
    // Only the first record and field visited resume midway; the loop steps reset field and offset
    // for those that follow.
    for (; slot < s->records; slot++, field = 0, offset = 0) {
        if (!s->Walked(slot))
            continue;
        for (; field < s->fields; field++, offset = 0) {
            i16 next;
            if (!FindMisspellingInField(field, slot, offset, &next))
                continue;
            w.firstSearch = 0;
            w.slot = slot;
            w.field = field;
            w.offset = next;
            // A finished field moves the resume point to the next one, and after the last field to
            // field 0 of the next record.
            if (next == 0 && ++w.field >= s->fields) {
                w.field = 0;
                w.slot++;
            }
            return 1;
        }
    }
    w.slot = s->records;
    w.field = 0;
    w.offset = 0;
    // Tells RunSpellWalk that the walk ran to its end and was not cancelled.
    w.complete = 1;
    return 0;
}

// Compares without regard to ASCII case and takes whole words only: "teh" matches in "Teh cat" and
// "(teh cat", but not in "xteh" or "tehs". The unknown word still has its punctuation, so "teh"
// does not match "teh,".
int MatchUnknownWordAt(const char* text, int used, int offset)
{
    const char* word = g_SpellWalk.unknown;
    int length = (int)strlen(word);
    if (length == 0 || offset + length > used)
        return 0;
    if (offset > 0 && IsInsideWord((unsigned char)text[offset - 1]))
        return 0;
    if (!IsWordSeparator(CharAt(text, used, offset + length)))
        return 0;
    for (int k = 0; k < length; k++)
        if (Folded(text[offset + k]) != Folded(word[k]))
            return 0;
    return 1;
}

int ReplaceWordInField(char* text, u32 width, int offset)
{
    SpellWalkState& w = g_SpellWalk;
    int used = (int)strnlen(text, width);
    int length = (int)strlen(w.unknown), inserted = (int)strlen(w.replacement);
    int total = used - length + inserted;
    // One byte is kept for the NUL: in a field of width 8, "teh cat" can take "the" (7 characters)
    // but not "there" (9).
    if (offset < 0 || offset + length > used || total > (int)width - 1)
        return 0;
    // The tail moves before the replacement is copied, as a longer replacement would overwrite its
    // start.
    memmove(text + offset + inserted, text + offset + length, used - offset - length);
    memcpy(text + offset, w.replacement, inserted);
    memset(text + total, 0, width - total);
    return 1;
}

// Replaces the word in every walked field that may be changed, also in those before the current
// one, then corrects the resume offset for the text that moved.
void ChangeAllMisspellings()
{
    SpellWalkState& w = g_SpellWalk;
    const SpellWalkSource* s = w.source;
    int length = (int)strlen(w.unknown), inserted = (int)strlen(w.replacement);
    int shift = 0;  // what the changes before the resume offset in its field moved it by
    s->ClearMarks();
    for (i16 slot = 0; slot < s->records; slot++) {
        if (!s->Walked(slot))
            continue;
        for (i16 field = 0; field < s->fields; field++) {
            u32 width;
            char* f = s->ChangedField(slot, field, &width);
            if (!f)
                continue;
            int used = (int)strnlen(f, width);
            for (int at = 0; at < used;) {
                if (!MatchUnknownWordAt(f, used, at)) {
                    at++;
                    continue;
                }
                if (!ReplaceWordInField(f, width, at)) {
                    at += length;  // it would not fit: the walk goes on after the word
                    continue;
                }
                s->document->modified = 1;
                // With "teh cat" and resume offset 4, a change to "their" shifts by 2, and the
                // search goes on at 6, the "c". When the field was already done, the resume offset
                // is 0 and nothing is shifted.
                if (slot == w.slot && field == w.field && at < w.offset)
                    shift += inserted - length;
                used += inserted - length;
                // Steps over the inserted text, so a replacement that contains the word itself is
                // not replaced again without end. An empty replacement still ends the loop,
                // because `used` shrinks.
                at += inserted;
            }
        }
    }
    int offset = w.offset + shift;
    w.offset = (i16)(offset < 0 ? 0 : offset);
}

void ShowMisspelling(HWND dialog)
{
    SpellWalkState& w = g_SpellWalk;
    SetDlgItemTextA(dialog, IDC_SPELL_WORD, w.bare);
    HWND box = GetDlgItem(dialog, IDC_SPELL_CHANGE_TO);
    SendMessageA(box, CB_RESETCONTENT, 0, 0);
    SetWindowTextA(box, "");
    SuggestionList* list = g_SuggestionList;
    int count = list ? list->count : 0;
    if (count > (int)kSuggestionSlots)
        count = kSuggestionSlots;
    for (int k = 0; k < count; k++)
        SendMessageA(box, CB_ADDSTRING, 0, (LPARAM)list->words[k]);
    // The first suggestion is preselected, so Change takes it unless the user picks or types
    // another.
    if (count > 0)
        SendMessageA(box, CB_SETCURSEL, 0, 0);
    w.source->ShowWord();
}

// The walk starts on the first page; at its end the view's place comes back.
static void SavePlace(SpellWalkState& w)
{
    PageHeaderWords* h = PageWords(w.source->document);
    w.savedPage = h->currentPage;
    w.savedScrollX = h->scrollX;
    w.savedScrollY = h->scrollY;
    h->currentPage = 0;
}

static void RestorePlace(SpellWalkState& w)
{
    PageHeaderWords* h = PageWords(w.source->document);
    h->currentPage = w.savedPage;
    h->scrollX = w.savedScrollX;
    h->scrollY = w.savedScrollY;
}

static void EndWalkDialog(HWND dialog)
{
    RestorePlace(g_SpellWalk);
    g_SpellWalk.source->ClearMarks();
    EndDialog(dialog, 0);
}

static void NextWord(HWND dialog, int keepField)
{
    if (FindNextMisspelling(keepField))
        ShowMisspelling(dialog);
    else
        EndWalkDialog(dialog);
}

INT_PTR CALLBACK SPELLPROCESS(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    SpellWalkState& w = g_SpellWalk;
    switch (message) {
    case WM_INITDIALOG:
        // Keeps typed text within what IDC_SPELL_CHANGE reads back.
        SendDlgItemMessageA(dialog, IDC_SPELL_CHANGE_TO, CB_LIMITTEXT, kSpellReplacementMax, 0);
        // RunSpellWalk found the first word before it opened the dialog, so it only has to be
        // shown.
        ShowMisspelling(dialog);
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        // Passes over this one occurrence; the same word further on stops the walk again.
        case IDC_SPELL_IGNORE: NextWord(dialog, 0); return TRUE;
        // The word is added in memory only; ShutdownSpelling writes the file.
        case IDC_SPELL_ADD:
            if (w.unknown[0])
                AddToCustomDictionary(w.unknown);
            NextWord(dialog, 0);
            return TRUE;
        case IDC_SPELL_CHANGE:
            memset(w.replacement, 0, sizeof w.replacement);
            GetDlgItemTextA(dialog, IDC_SPELL_CHANGE_TO, w.replacement, kSpellReplacementMax + 1);
            // The order matters: the punctuation must be back before the text is changed, and the
            // resume offset corrected before the next search.
            RestoreTrailingPunctuation();
            ChangeAllMisspellings();
            NextWord(dialog, 1);
            return TRUE;
        case IDC_SPELL_CANCEL:
        case IDCANCEL: EndWalkDialog(dialog); return TRUE;
        }
        break;
    }
    return FALSE;
}

int RunSpellWalk(const SpellWalkSource* source)
{
    SpellWalkState& w = g_SpellWalk;
    w.source = source;
    w.firstSearch = 1;
    w.complete = 0;
    w.slot = w.field = w.offset = 0;
    SavePlace(w);
    // The dialog opens only when there is a word to show; a document without unknown words goes
    // straight to the message.
    if (FindNextMisspelling(0))
        DialogBoxParamA(g_Instance, "SPELLING", source->owner, SPELLPROCESS, 0);
    // Needed when no dialog ran; after EndWalkDialog it just writes the same saved values again.
    RestorePlace(w);
    if (!w.complete)
        return 0;
    ShowMessage(source->messageOwner, MB_ICONINFORMATION, "Spell Check complete.");
    return 1;
}
