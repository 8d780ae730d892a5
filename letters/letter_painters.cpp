// Section painters of a letter: each lays out the lines of one section over
// g_LayoutOutput with the shared word wrap and line placement, in the Body
// Text font unless said otherwise, and returns the y below what it laid out.
#include "letter_layout.h"
#include "layout_output.h"
#include "text_measure.h"
#include <string.h>

// Turns one stored section into lines on the page. PaintLetterSection picks the painter by type;
// the painter copies the fields into terminated buffers, sets the find mark, draws and returns the
// new y, which the layout then records as a region. The painters share g_TextMark, which must be
// set just before the text it belongs to, and g_PreviousPainterType, which tells the signature
// painter whether its heading has already been laid out.
static const char FiveSpaces[] = "     ";

static LayoutOutput* BodyOutput()
{
    // The font is selected before any painter asks for lineHeight(), so the spacing they add is
    // measured in the body font.
    LayoutOutput* out = g_LayoutOutput;
    out->selectFont(LETTER_FONT_BODY);
    return out;
}

// The find mark's characters in the next line or text laid out, when
// `field` (as stored in `doc`) holds it.
static void MarkFrom(LetterDocument* doc, const char* field)
{
    // Clearing first keeps the mark of the field before from showing up in this one.
    g_TextMark = NoMarkSpan();
    NoteMarkedField(&g_TextMark, doc, field, 0);
}

// The text as lines from `x`, left-aligned; an empty text gives one empty line.
static int AsLines(int x, int right, int y, const char* text)
{
    return DrawResumeWrappedText(0, x, x, right, y, text);
}

// A section's stored field, with its mark, as lines when it holds text.
static int FieldAsLines(LetterDocument* doc, const char* field, int x, int right, int y, const char* text)
{
    // An empty field takes no height, so the lines after it close up.
    if (!HasText(text))
        return y;
    MarkFrom(doc, field);
    return AsLines(x, right, y, text);
}

// A section's text as stored, ended at the field's end.
struct SectionText {
    // The extra byte is for the NUL: a field filled to its last byte has none of its own.
    char text[sizeof(((LetterSection*)0)->text) + 1];
};

static void TakeText(SectionText* into, const LetterSection* section)
{
    COPY_FIELD(into->text, section->text);
}

void TakeContactLines(ContactLines* into, const LetterSection* s)
{
    COPY_FIELD(into->name, s->text);
    COPY_FIELD(into->position, s->field1);
    COPY_FIELD(into->company, s->field2);
    COPY_FIELD(into->street, s->field3);
    COPY_FIELD(into->city, s->field4);
    COPY_FIELD(into->salutation, s->field5);
}

void TakeSenderLines(SenderLines* into, const LetterSection* s)
{
    COPY_FIELD(into->name, s->text);
    COPY_FIELD(into->street, s->field1);
    COPY_FIELD(into->city, s->field2);
    COPY_FIELD(into->phone1, s->field3);
    COPY_FIELD(into->phone2, s->field4);
    // Joins the phones: with an 8-character phone1, the spaces go to offsets 8 to 12 and phone2
    // starts at 13. With an empty phone1 no spaces are added and phone2 starts at 0.
    size_t at = strlen(into->phone1);
    memcpy(into->phones, into->phone1, at);
    if (HasText(into->phone1)) {
        memcpy(into->phones + at, FiveSpaces, sizeof FiveSpaces - 1);
        at += sizeof FiveSpaces - 1;
    }
    // The + 1 copies phone2's NUL, which ends the joined line.
    memcpy(into->phones + at, into->phone2, strlen(into->phone2) + 1);
}

int LayOutDateSection(LetterDocument* doc, i16 slot, int left, int right, int y)
{
    return LayOutFreeformSection(doc, slot, left, right, y, LETTER_DATE);
}

int DrawContactBlock(LetterDocument* doc, i16 slot, int left, int right, int y)
{
    LayoutOutput* out = BodyOutput();
    const LetterSection* s = doc->section[slot];
    ContactLines c;
    TakeContactLines(&c, s);
    const char* lines[] = {c.name, c.position, c.company, c.street, c.city};
    // Kept in the same order as lines[]: the copy is what gets drawn, but the mark is looked up by
    // the field inside the document.
    const char* stored[] = {s->text, s->field1, s->field2, s->field3, s->field4};
    for (int i = 0; i < 5; i++)
        y = FieldAsLines(doc, stored[i], left, right, y, lines[i]);
    // This gap and the one at the end are added even when fields are empty, so a contact with no
    // text still takes three line heights.
    y += 2 * out->lineHeight();
    y = FieldAsLines(doc, s->field5, left, right, y, c.salutation);
    g_PreviousPainterType = LETTER_CONTACT;
    return y + out->lineHeight();
}

int LayOutOpeningSection(LetterDocument* doc, i16 slot, int left, int right, int y)
{
    return LayOutFreeformSection(doc, slot, left, right, y, LETTER_OPENING);
}

// A phrase with `linesBelow` line heights under it; nothing for an empty one,
// which still counts as this painter's type.
static int LayOutPhrase(LetterDocument* doc, i16 slot, int left, int right, int y, i16 type, int linesBelow)
{
    LayoutOutput* out = BodyOutput();
    SectionText t;
    TakeText(&t, doc->section[slot]);
    g_PreviousPainterType = type;
    if (!HasText(t.text))
        return y;
    MarkFrom(doc, doc->section[slot]->text);
    return AsLines(left, right, y, t.text) + linesBelow * out->lineHeight();
}

int LayOutClosingSection(LetterDocument* doc, i16 slot, int left, int right, int y)
{
    return LayOutPhrase(doc, slot, left, right, y, LETTER_CLOSING, 1);
}

int LayOutBodySection(LetterDocument* doc, i16 slot, int left, int right, int y)
{
    LayoutOutput* out = BodyOutput();
    SectionText t;
    TakeText(&t, doc->section[slot]);
    // An empty body leaves the previous painter type as it was.
    if (!HasText(t.text))
        return y;
    g_PreviousPainterType = LETTER_BODY;
    MarkFrom(doc, doc->section[slot]->text);
    return AsLines(left, right, y, t.text) + out->lineHeight();
}

int LayOutSignatureSection(LetterDocument* doc, i16 slot, int left, int right, int y)
{
    LayoutOutput* out = BodyOutput();
    LetterHeader* header = doc->header;
    const LetterSection* s = doc->section[slot];
    // The heading stands once, above the first section of the group, as a
    // region of its own.
    if (g_PreviousPainterType != LETTER_SIGNATURE) {
        char heading[sizeof header->heading[0] + 1];
        COPY_FIELD(heading, header->heading[LETTER_SIGNATURE]);
        MarkFrom(doc, header->heading[LETTER_SIGNATURE]);
        // The heading wraps within an inch and a half, 144 pixels at 96 per inch.
        y = AsLines(left, left + out->logPixelsX * 3 / 2, y, heading);
        // Recording may start a new page and return a y near its top. The section's text must go
        // on from that y, not from the one under the heading.
        if (out->recordLetterBlock)
            y = out->recordLetterBlock(doc, y, out->bottomLimit, LETTER_SIGNATURE, slot);
    }
    // A section not in use draws no text, yet the heading above has been laid out and the type is
    // still set below.
    if (s->inUse) {
        // At 96 pixels per inch the text is indented by 24 pixels in the letterhead style and by
        // 168 in the other, which is 24 past the heading's right edge.
        int x = header->style == LETTER_STYLE_LETTERHEAD ? left + out->logPixelsX / 4
                                                         : left + out->logPixelsX * 7 / 4;
        SectionText t;
        TakeText(&t, s);
        MarkFrom(doc, s->text);
        y = AsLines(x, right, y, t.text) + out->lineHeight();
    }
    g_PreviousPainterType = LETTER_SIGNATURE;
    return y;
}

// Has no test for empty text, unlike the phrases and the body: an empty section keeps one empty
// line plus the line height below it.
int LayOutFreeformSection(LetterDocument* doc, i16 slot, int left, int right, int y, i16 type)
{
    LayoutOutput* out = BodyOutput();
    SectionText t;
    TakeText(&t, doc->section[slot]);
    MarkFrom(doc, doc->section[slot]->text);
    y = AsLines(left, right, y, t.text);
    g_PreviousPainterType = type;
    return y + out->lineHeight();
}

int LayOutSincerelySection(LetterDocument* doc, i16 slot, int left, int right, int y, i16 type)
{
    // Room for the signature below.
    return LayOutPhrase(doc, slot, left, right, y, type, 4);
}

// In the letterhead style the scan draws the full block at the top and the pass after the scan
// adds only the name, under the closing phrase. In the other style the scan skips the sender and
// the full block comes at the end.
int DrawSenderBlock(LetterDocument* doc, i16 slot, int left, int right, int y, i16 nameOnly)
{
    LayoutOutput* out = g_LayoutOutput;
    const LetterSection* s = doc->section[slot];
    int letterhead = doc->header->style == LETTER_STYLE_LETTERHEAD;
    i16 align = letterhead ? 2 : 0;
    SenderLines lines;
    TakeSenderLines(&lines, s);
    const char *street = lines.street, *city = lines.city, *phone1 = lines.phone1, *phone2 = lines.phone2;
    g_PreviousPainterType = LETTER_SENDER;

    out->selectFont(LETTER_FONT_NAME);
    // The name alone is left-aligned in either style and gets no space below it.
    if (nameOnly)
        return FieldAsLines(doc, s->text, left, right, y, lines.name);
    if (HasText(lines.name)) {
        MarkFrom(doc, s->text);
        y = DrawResumeWrappedText(align, left, left, right, y, lines.name);
    }

    out->selectFont(LETTER_FONT_BODY);
    // Taken after the switch to the body font, since it steps the city and phone lines.
    int lh = out->lineHeight();
    if (HasText(street)) {
        MarkFrom(doc, s->field1);
        y = DrawResumeWrappedText(align, left, left, right, y, street);
    }
    if (HasText(city)) {
        MarkFrom(doc, s->field2);
        // The city and phones are placed as single lines without wrapping, so y is moved on by
        // hand; the wrapped name and street return their own y.
        DrawAlignedText(align, left, right, y, city);
        y += lh;
    }
    if (letterhead) {
        const char* phones = lines.phones;
        if (HasText(phones)) {
            // The mark of either phone, in the joined line.
            MarkFrom(doc, s->field3);
            // Adds to the mark without clearing it, so it must follow MarkFrom. The offset is
            // where phone2 starts in the joined line: 8 characters and five spaces give 21 - 8 =
            // 13 when phone2 has 8 as well.
            NoteMarkedField(&g_TextMark, doc, s->field4, (int)strlen(phones) - (int)strlen(phone2));
            DrawAlignedText(align, left, right, y, phones);
            y += lh;
        }
    } else {
        const char* phoneLines[] = {phone1, phone2};
        const char* phoneFields[] = {s->field3, s->field4};
        for (int i = 0; i < 2; i++)
            if (HasText(phoneLines[i])) {
                MarkFrom(doc, phoneFields[i]);
                DrawAlignedText(align, left, right, y, phoneLines[i]);
                y += lh;
            }
    }
    // Half a line above the rule and a whole one below: with a line height of 15, 7 + 15 = 22
    // pixels, added in both styles.
    y += lh / 2;
    // The letterhead's rule takes no room.
    if (letterhead && out->drawing && out->drawBar)
        out->drawBar(left, right, y);
    return y + lh;
}

// The scan lays out all sections of such a type in one run, which is what lets the signature
// heading appear once even when other sections are stored between them.
int IsLetterGroupType(i16 type)
{
    switch (type) {
    case LETTER_CONTACT:
    case LETTER_OPENING:
    case LETTER_CLOSING:
    case LETTER_BODY:
    case LETTER_FREEFORM:
    case LETTER_SIGNATURE:
    case LETTER_CLOSING_PHRASE_2:
    case LETTER_CLOSING_PHRASE_3:
    case LETTER_FREEFORM_2:
    case LETTER_FREEFORM_3:
        return 1;
    }
    // The sender and the date are laid out singly, where they stand; the closing phrase waits
    // until after the scan.
    return 0;
}

int PaintLetterSection(LetterDocument* doc, i16 type, i16 slot, int left, int right, int y)
{
    switch (type) {
    case LETTER_SENDER: return DrawSenderBlock(doc, slot, left, right, y, 0);
    case LETTER_DATE: return LayOutDateSection(doc, slot, left, right, y);
    case LETTER_CONTACT: return DrawContactBlock(doc, slot, left, right, y);
    case LETTER_OPENING: return LayOutOpeningSection(doc, slot, left, right, y);
    case LETTER_CLOSING: return LayOutClosingSection(doc, slot, left, right, y);
    case LETTER_BODY: return LayOutBodySection(doc, slot, left, right, y);
    case LETTER_SIGNATURE: return LayOutSignatureSection(doc, slot, left, right, y);
    case LETTER_FREEFORM:
    case LETTER_FREEFORM_2:
    case LETTER_FREEFORM_3: return LayOutFreeformSection(doc, slot, left, right, y, type);
    case LETTER_CLOSING_PHRASE_2:
    case LETTER_CLOSING_PHRASE_3: return LayOutSincerelySection(doc, slot, left, right, y, type);
    }
    // An unchanged y tells RecordLetterRegion that the block added no height, so it writes no row
    // unless a page break is pending.
    return y;
}
