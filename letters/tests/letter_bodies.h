// Longer letters for the tests that need more rows and pages.
#pragma once
#include <string.h>
#include "letter_app.h"
#include "letter_document.h"

// A letter with `count` more body paragraphs of about `length` characters,
// so that its layout has more rows and pages.
inline void AddBodySections(LetterDocument* doc, int count, int length = 300)
{
    for (int i = 0; i < count; i++)
        AddLetterSection(LETTER_BODY, 150, doc->header->letterKind, doc);
    NormalizeLetterSectionOrder(doc);
    static const char words[] = "The paragraph runs on over many lines of the page. ";
    for (int s = 0; s < LETTER_SECTION_SLOTS; s++) {
        LetterSection* section = doc->section[s];
        if (section->type != LETTER_BODY)
            continue;
        section->text[0] = 0;
        while ((int)strlen(section->text) + (int)sizeof words < length)
            strcat(section->text, words);
    }
}
