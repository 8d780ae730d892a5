// Section painters of a resume: each places the heading of its section (once,
// above the first entry) and the lines of one entry, over g_LayoutOutput.
#include "layout.h"
#include "layout_output.h"
#include "text_measure.h"
#include <string.h>

// Turns section records into placed text for the output that g_LayoutOutput describes, with the
// same steps whether that output draws or only measures. PaintSection picks the painter by type; a
// painter takes the y to start at and returns the y below what it placed, so sections stack by
// passing y on. Fields are copied to local strings, while g_TextMark is worked out from the
// record's own field just before the text is placed. g_PreviousPainterType links the calls: a
// heading appears only when the type changes, so entries of one section must be painted one after
// another.
i16 g_PreviousPainterType;

static const char FiveSpaces[] = "     ";

// Appends `text` to the NUL-terminated `dst` of capacity bytes.
static void Append(char* dst, u32 capacity, const char* text)
{
    u32 n = (u32)strlen(dst);
    // Stops with one byte left for the terminator, so text that does not fit is cut: a capacity of
    // 256 holds at most 255 characters. When dst is already full, nothing is added.
    while (*text && n + 1 < capacity)
        dst[n++] = *text++;
    dst[n] = 0;
}

static void CopyInto(char* dst, u32 capacity, const char* text)
{
    dst[0] = 0;
    Append(dst, capacity, text);
}

// "a" + joiner + "b", the joiner only when both are present.
static void JoinFields(char* dst, u32 capacity, const char* a, const char* joiner, const char* b)
{
    // Append starts at the terminator, so dst must be an empty string first. For that reason
    // neither a nor b may lie inside dst.
    dst[0] = 0;
    Append(dst, capacity, a);
    if (HasText(a) && HasText(b))
        Append(dst, capacity, joiner);
    Append(dst, capacity, b);
}

// Where `b` starts in JoinFields(a, joiner, b).
static int JoinedOffset(const char* a, const char* joiner, const char* b)
{
    // Must follow the same joiner rule as JoinFields, or the mark lands on the wrong characters.
    // "Acme" and "Boston" joined by ": " put b at 4 + 2 = 6; with an empty a, b starts at 0.
    return (int)strlen(a) + (HasText(a) && HasText(b) ? (int)strlen(joiner) : 0);
}

// The mark's span in a text joined from two record fields.
static TextMarkSpan JoinedSpan(ResumeDocument* doc, const char* fieldA, const char* a, const char* joiner,
                               const char* fieldB, const char* b)
{
    // The field arguments point into the section record, where the mark is looked up; a and b are
    // the copies, used only for the offset of the second field.
    TextMarkSpan span = NoMarkSpan();
    NoteMarkedField(&span, doc, fieldA, 0);
    NoteMarkedField(&span, doc, fieldB, JoinedOffset(a, joiner, b));
    return span;
}

// The mark's span in a text taken from one record field.
static TextMarkSpan FieldSpan(ResumeDocument* doc, const char* field)
{
    TextMarkSpan span = NoMarkSpan();
    NoteMarkedField(&span, doc, field, 0);
    return span;
}

// Layout 3 satisfies both this test and the next one: centred headings and quarter-inch entries.
// Layout 2 only centres, layout 1 only moves the entries, and other values do neither.
static int CentredHeadingLayout(ResumeHeader* header)
{
    return header->layout == 2 || header->layout == 3;
}

static int QuarterInchEntryLayout(ResumeHeader* header)
{
    return header->layout == 1 || header->layout == 3;
}

// The indent is kept in hundredths of an inch. The default of 175 at 96 pixels per inch gives 175
// * 96 / 100 = 168 pixels right of x.
static int IndentX(ResumeDocument* doc, int x)
{
    return x + doc->header->indent * g_LayoutOutput->logPixelsX / 100;
}

static int EntryX(ResumeDocument* doc, int x)
{
    if (QuarterInchEntryLayout(doc->header))
        return x + g_LayoutOutput->logPixelsX / 4;
    return IndentX(doc, x);
}

// The heading of `type` when the previous painter was of another type; list
// sections (3 to 13) then record it as the section's heading row.
static int PaintHeading(ResumeDocument* doc, i16 type, i16 slot, int x, int right, int y)
{
    LayoutOutput* out = g_LayoutOutput;
    // Later entries of a section leave here with y unchanged, so they neither repeat the heading
    // nor record it again.
    if (g_PreviousPainterType == type)
        return y;
    ResumeHeader* header = doc->header;
    char heading[sizeof header->heading[0] + 1];
    COPY_FIELD(heading, header->heading[type]);
    out->selectFont(FONT_SECTION_HEADINGS);
    g_TextMark = FieldSpan(doc, header->heading[type]);
    if (CentredHeadingLayout(header)) {
        DrawAlignedText(2, x, right, y, heading);
        // One line height for the heading and one for an empty line below it. The other branch
        // moves down only as far as the wrapped text reports.
        y += out->lineHeight();
        y += out->lineHeight();
    } else {
        y = DrawResumeWrappedText(0, x, x, right, y, heading);
    }
    // The returned y replaces the current one, so the entry starts where recordBlock says and not
    // necessarily right below the heading.
    if (type >= SECTION_EDUCATION)
        y = out->recordBlock(doc, y, out->bottomLimit, type, slot, 1);
    return y;
}

// The bound is tested first, so the last slot never reads past the table. The next slot's record
// is read even if that slot is unused, which relies on records existing for the whole table.
static int NextSlotHasType(ResumeDocument* doc, i16 slot, i16 type)
{
    return slot + 1 < SECTION_SLOTS && doc->section[slot + 1]->type == type;
}

// Capabilities, accomplishments, functions, freeform and references entries.
static int PaintListEntry(ResumeDocument* doc, i16 slot, int left, int right, int y, i16 type, int bulleted)
{
    LayoutOutput* out = g_LayoutOutput;
    ResumeHeader* header = doc->header;
    ResumeSection* section = doc->section[slot];
    // The heading comes before the test of the use mark, so an entry that is not marked can still
    // bring out its section's heading; its type is remembered below in either case.
    y = PaintHeading(doc, type, slot, left, right, y);
    if (IsMarkedToUse(section)) {
        char text[sizeof section->text + 1];
        COPY_FIELD(text, section->text);
        int x = EntryX(doc, left);
        out->selectFont(FONT_BODY_TEXT);
        if (bulleted && HasText(text) && header->bullets == 1) {
            // Without a putBullet callback the bullet is placed as ordinary text. With one, it is
            // called only while drawing, since it yields no position that the layout needs.
            if (!out->putBullet)
                DrawAlignedText(0, x, right, y, out->bullet);
            else if (out->drawing)
                out->putBullet(x, y);
            // The text moves right even when no bullet was drawn, so that measuring and drawing
            // wrap at the same width. At 96 pixels per inch in layout 1 with left at 100, the
            // bullet stands at 124 and the text at 148.
            x += out->logPixelsX / 4;
        }
        g_TextMark = FieldSpan(doc, section->text);
        y = DrawResumeWrappedText(0, x, x, right, y, text);
        // Bulleted entries of one type stand close together, and the empty line comes only after
        // the last. With capabilities in slots 4, 5 and 6, only slot 6 adds it. With bullets off,
        // or for references, each marked entry adds one.
        if (!bulleted || !(header->bullets == 1 && NextSlotHasType(doc, slot, type)))
            y += out->lineHeight();
    }
    g_PreviousPainterType = type;
    return y;
}

int DrawCapabilitiesSection(ResumeDocument* doc, i16 slot, int left, int right, int y)
{
    return PaintListEntry(doc, slot, left, right, y, SECTION_CAPABILITIES, 1);
}

int DrawAccomplishmentsSection(ResumeDocument* doc, i16 slot, int left, int right, int y)
{
    return PaintListEntry(doc, slot, left, right, y, SECTION_ACCOMPLISHMENTS, 1);
}

// The type is passed through because the three function sections differ by type, which gives each
// its own heading.
int DrawFunctionsSection(ResumeDocument* doc, i16 slot, int left, int right, int y, i16 type)
{
    return PaintListEntry(doc, slot, left, right, y, type, 1);
}

int DrawFreeformSection(ResumeDocument* doc, i16 slot, int left, int right, int y, i16 type)
{
    return PaintListEntry(doc, slot, left, right, y, type, 1);
}

// The 0 turns bullets off for references whatever the header says, and so keeps an empty line
// after each entry.
int DrawReferencesSection(ResumeDocument* doc, i16 slot, int left, int right, int y)
{
    return PaintListEntry(doc, slot, left, right, y, SECTION_REFERENCES, 0);
}

int DrawJobTargetSection(ResumeDocument* doc, i16 slot, int left, int right, int y)
{
    LayoutOutput* out = g_LayoutOutput;
    ResumeSection* section = doc->section[slot];
    // Unlike the list sections, this one does not look at the use mark: heading and text are
    // placed whenever it is called.
    y = PaintHeading(doc, SECTION_JOB_TARGET, slot, left, right, y);
    char text[sizeof section->text + 1];
    COPY_FIELD(text, section->text);
    int x = EntryX(doc, left);
    out->selectFont(FONT_BODY_TEXT);
    g_TextMark = FieldSpan(doc, section->text);
    y = DrawResumeWrappedText(0, x, x, right, y, text) + out->lineHeight();
    g_PreviousPainterType = SECTION_JOB_TARGET;
    return y;
}

// The dates of an education or work entry: drawn in the date column when
// prominent (the height they took goes to *columnHeight), else appended to
// the description. Returns 1 when the entry has a date text.
// The record fields the dates come from mark them: `fromField` and `toField`;
// *descriptionMark gets the mark of dates appended to the description.
static int PaintDates(ResumeDocument* doc, int left, int y, const char* from, const char* to,
                      int prominent, char* description, u32 capacity, int* columnHeight,
                      const char* fromField, const char* toField, TextMarkSpan* descriptionMark)
{
    *columnHeight = 0;
    // The column height is already 0 here, so the caller can use it without looking at the return
    // value.
    if (!HasText(from) && !HasText(to))
        return 0;
    char dates[128];
    JoinFields(dates, sizeof dates, from, " - ", to);
    TextMarkSpan span = JoinedSpan(doc, fromField, from, " - ", toField, to);
    if (prominent) {
        // The column runs from a quarter inch right of left to half an inch before the indent. At
        // 96 pixels per inch with an indent of 175 that is left + 24 to left + 120; longer dates
        // wrap within these 96 pixels. The font is the one the caller selected.
        int start = left + g_LayoutOutput->logPixelsX / 4;
        int end = IndentX(doc, left) - g_LayoutOutput->logPixelsX / 2;
        g_TextMark = span;
        *columnHeight = DrawResumeWrappedText(0, start, start, end, y, dates) - y;
    } else {
        // Taken before the two appends, while the length is still that of the description alone;
        // the extra 1 is the space. After "Managed staff", 13 characters, the dates start at 14,
        // and a mark inside them moves by the same amount.
        int at = (int)strlen(description) + 1;
        Append(description, capacity, " ");
        Append(description, capacity, dates);
        // A negative start means that the mark is not in the dates. The caller's span for the
        // description's own field is then left as it was.
        if (span.start >= 0) {
            span.start += at;
            span.end += at;
            *descriptionMark = span;
        }
    }
    return 1;
}

// One line of joined fields in an element font, wrapped at the indent x.
static int PaintIndentedLine(ResumeDocument* doc, int left, int right, int y, i16 font, const char* line,
                             TextMarkSpan mark)
{
    g_LayoutOutput->selectFont(font);
    // Uses the indent even in the quarter-inch layouts, unlike the description, so these lines
    // stay to the right of the date column and can share its height.
    int x = IndentX(doc, left);
    g_TextMark = mark;
    return DrawResumeWrappedText(0, x, x, right, y, line);
}

// The description below the school or employer lines, and the space before
// it; the entry ends below the lower of its text and its date column, which
// stands from `top` down `columnHeight`.
static int PaintDescription(ResumeDocument* doc, int left, int right, int top, int y, const char* description,
                            TextMarkSpan mark, int anyLine, int hasDates, int prominentDates, int columnHeight)
{
    LayoutOutput* out = g_LayoutOutput;
    int x = EntryX(doc, left);
    out->selectFont(FONT_BODY_TEXT);
    // An empty line parts the title lines from the description, but only when both are there.
    if (anyLine && HasText(description))
        y += out->lineHeight();
    // In the other layouts the description starts at the indent, beside the dates, and needs no
    // drop. Here, with top 100, a line height of 16 and dates 48 high, one title line and the
    // empty line bring y to 132, which is raised to 148 unless the output uses the one-line drop.
    // Without title lines, y is still level with the dates and drops by one line or by the full
    // column height.
    if (hasDates && HasText(description) && prominentDates && QuarterInchEntryLayout(doc->header)) {
        // The description starts at the date column's x: below the dates.
        if (!anyLine)
            y += out->dateDropIsOneLine ? out->lineHeight() : columnHeight;
        else if (!out->dateDropIsOneLine && y < top + columnHeight)
            y = top + columnHeight;
    }
    g_TextMark = mark;
    y = DrawResumeWrappedText(0, x, x, right, y, description);
    if (HasText(description))
        y += out->lineHeight();
    // Keeps the next entry clear of a tall date column. With top 100, one title line of 16, no
    // description and dates 32 high, y is 116 but 132 is returned. Dates appended to the
    // description leave the column height at 0, so y decides.
    return y > top + columnHeight ? y : top + columnHeight;
}

// The two title lines of an entry: the prominent one first when `prominentFirst`,
// else the other; an empty line takes no room.
static int PaintLinePair(ResumeDocument* doc, int left, int right, int y, int prominentFirst, int prominentFont,
                         const char* prominent, TextMarkSpan prominentMark, int otherFont, const char* other,
                         TextMarkSpan otherMark)
{
    for (int turn = 0; turn < 2; turn++) {
        // With prominentFirst set, turn 0 shows the prominent line and turn 1 the other; with it
        // clear, both comparisons flip and so does the order. Font and mark follow the line, not
        // the turn.
        int showProminent = (turn == 0) == (prominentFirst != 0);
        const char* line = showProminent ? prominent : other;
        if (HasText(line))
            y = PaintIndentedLine(doc, left, right, y, showProminent ? prominentFont : otherFont, line,
                                  showProminent ? prominentMark : otherMark);
    }
    return y;
}

int DrawEducationSection(ResumeDocument* doc, i16 slot, int left, int right, int y)
{
    ResumeHeader* header = doc->header;
    ResumeSection* s = doc->section[slot];
    y = PaintHeading(doc, SECTION_EDUCATION, slot, left, right, y);
    if (IsMarkedToUse(s)) {
        int top = y;
        // PaintDates selects no font itself, so the body font has to be current before the date
        // column is placed.
        g_LayoutOutput->selectFont(FONT_BODY_TEXT);
        // Appended dates go into this same buffer; what does not fit in its 1200 bytes is cut by
        // Append.
        char description[1200];
        COPY_FIELD(description, s->text);
        char school[sizeof s->field1 + 1], city[sizeof s->field2 + 1], degree[sizeof s->field3 + 1],
            major[sizeof s->field4 + 1], from[sizeof s->field5 + 1], to[sizeof s->field6 + 1];
        COPY_FIELD(school, s->field1);
        COPY_FIELD(city, s->field2);
        COPY_FIELD(degree, s->field3);
        COPY_FIELD(major, s->field4);
        COPY_FIELD(from, s->field5);
        COPY_FIELD(to, s->field6);
        int prominentDates = header->sectionAttribute[ATTR_EDUCATION_DATES] == 1;
        int columnHeight;
        TextMarkSpan descriptionMark = FieldSpan(doc, s->text);
        // Runs before the title lines because it may extend the description and because the date
        // column starts level with them. Its height comes back separately and y does not move, so
        // both sides start at top.
        int hasDates = PaintDates(doc, left, y, from, to, prominentDates, description, sizeof description,
                                  &columnHeight, s->field5, s->field6, &descriptionMark);

        char schoolLine[256], degreeLine[256];
        JoinFields(schoolLine, sizeof schoolLine, school, ": ", city);
        JoinFields(degreeLine, sizeof degreeLine, degree, " - ", major);
        int hasSchool = HasText(schoolLine), hasDegree = HasText(degreeLine);
        y = PaintLinePair(doc, left, right, y, header->sectionAttribute[ATTR_SCHOOL] == 1, FONT_SCHOOL_NAMES,
                          schoolLine, JoinedSpan(doc, s->field1, school, ": ", s->field2, city), FONT_DEGREES,
                          degreeLine, JoinedSpan(doc, s->field3, degree, " - ", s->field4, major));
        // The top from before the dates goes along with the current y, so the end of the entry can
        // be measured against the date column.
        y = PaintDescription(doc, left, right, top, y, description, descriptionMark, hasSchool || hasDegree,
                             hasDates, prominentDates, columnHeight);
    }
    g_PreviousPainterType = SECTION_EDUCATION;
    return y;
}

int DrawWorkHistorySection(ResumeDocument* doc, i16 slot, int left, int right, int y)
{
    ResumeHeader* header = doc->header;
    ResumeSection* s = doc->section[slot];
    y = PaintHeading(doc, SECTION_WORK_HISTORY, slot, left, right, y);
    g_LayoutOutput->selectFont(FONT_BODY_TEXT);
    if (IsMarkedToUse(s)) {
        int top = y;
        char description[1200];
        COPY_FIELD(description, s->text);
        // The fields are not numbered as in an education record: field1 is a line of its own here,
        // and the dates are in field4 and field5 instead of field5 and field6.
        char title[sizeof s->field1 + 1], employer[sizeof s->field2 + 1], city[sizeof s->field3 + 1],
            from[sizeof s->field4 + 1], to[sizeof s->field5 + 1];
        COPY_FIELD(title, s->field1);
        COPY_FIELD(employer, s->field2);
        COPY_FIELD(city, s->field3);
        COPY_FIELD(from, s->field4);
        COPY_FIELD(to, s->field5);
        int prominentDates = header->sectionAttribute[ATTR_WORK_DATES] == 1;
        int columnHeight;
        TextMarkSpan descriptionMark = FieldSpan(doc, s->text);
        int hasDates = PaintDates(doc, left, y, from, to, prominentDates, description, sizeof description,
                                  &columnHeight, s->field4, s->field5, &descriptionMark);

        char employerLine[256];
        // The output chooses the joiner, and the same pointer must go to both JoinFields and
        // JoinedSpan; a different length in one of them would shift the mark in the city.
        const char* joiner = g_LayoutOutput->employerJoiner;
        JoinFields(employerLine, sizeof employerLine, employer, joiner, city);
        int hasEmployer = HasText(employerLine), hasTitle = HasText(title);
        // The employer is the prominent line here: attribute value 1 puts it above the job title,
        // and any other value, such as the 0 of a new document, puts the title first.
        y = PaintLinePair(doc, left, right, y, header->sectionAttribute[ATTR_EMPLOYER_NAME] == 1,
                          FONT_EMPLOYER_NAMES, employerLine, JoinedSpan(doc, s->field2, employer, joiner, s->field3, city),
                          FONT_JOB_TITLES, title, FieldSpan(doc, s->field1));
        y = PaintDescription(doc, left, right, top, y, description, descriptionMark, hasEmployer || hasTitle,
                             hasDates, prominentDates, columnHeight);
    }
    g_PreviousPainterType = SECTION_WORK_HISTORY;
    return y;
}

int DrawNameBlock(ResumeDocument* doc, i16 slot, int left, int right, int y)
{
    LayoutOutput* out = g_LayoutOutput;
    ResumeHeader* header = doc->header;
    ResumeSection* s = doc->section[slot];
    // No heading is painted for this block, but the type is still recorded, so the section that
    // follows sees a change of type and shows its own heading.
    g_PreviousPainterType = SECTION_NAME;
    char name[sizeof s->text + 1];
    char street[sizeof s->field1 + 1], secondStreet[sizeof s->field2 + 1];
    char city[sizeof s->field3 + 1], secondCity[sizeof s->field4 + 1];
    char phone1[sizeof s->field5 + 1], secondPhone1[sizeof s->field6 + 1];
    char phone2[sizeof s->field7 + 1], secondPhone2[sizeof s->field8 + 1];
    COPY_FIELD(name, s->text);
    COPY_FIELD(street, s->field1);
    COPY_FIELD(secondStreet, s->field2);
    COPY_FIELD(city, s->field3);
    COPY_FIELD(secondCity, s->field4);
    COPY_FIELD(phone1, s->field5);
    COPY_FIELD(secondPhone1, s->field6);
    COPY_FIELD(phone2, s->field7);
    COPY_FIELD(secondPhone2, s->field8);
    int centre = header->sectionAttribute[ATTR_NAME_SECTION] == 1;
    int compact = (header->flags & HEADER_COMPACT_ADDRESS) != 0;
    char line[256];
    // The mark's span in `line` built from a field, five spaces and another.
    auto spaced = [&](const char* fieldA, const char* a, const char* fieldB, int joined) {
        // The second field starts after the first and the five spaces: sizeof counts the
        // terminator, hence the - 1. After "555-1234", 8 characters, it starts at 13. Pass joined
        // as 0 when the second field was not appended.
        TextMarkSpan span = FieldSpan(doc, fieldA);
        if (joined)
            NoteMarkedField(&span, doc, fieldB, (int)strlen(a) + (int)sizeof FiveSpaces - 1);
        return span;
    };

    if (centre && HasSecondaryAddress(doc, slot)) {
        // Two columns: the primary address left of the middle, the secondary right of it.
        out->selectFont(FONT_NAME);
        g_TextMark = FieldSpan(doc, s->text);
        DrawAlignedText(2, left, right, y, name);
        y += out->lineHeight();
        out->selectFont(FONT_BODY_TEXT);
        int mid = left + (right - left) / 2;
        g_TextMark = FieldSpan(doc, s->field1);
        int bottom = DrawResumeWrappedText(2, left, left, mid, y, street);
        g_TextMark = FieldSpan(doc, s->field2);
        int secondBottom = DrawResumeWrappedText(2, mid, mid, right, y, secondStreet);
        // Both streets start at the same y but may wrap to different heights. The taller one sets
        // the row for the cities, so the two columns stay level.
        y = bottom > secondBottom ? bottom : secondBottom;
        g_TextMark = FieldSpan(doc, s->field3);
        DrawAlignedText(2, left, mid, y, city);
        g_TextMark = FieldSpan(doc, s->field4);
        DrawAlignedText(2, mid, right, y, secondCity);
        y += out->lineHeight();
        CopyInto(line, sizeof line, phone1);
        Append(line, sizeof line, FiveSpaces);
        Append(line, sizeof line, phone2);
        g_TextMark = spaced(s->field5, phone1, s->field7, 1);
        DrawAlignedText(2, left, mid, y, line);
        CopyInto(line, sizeof line, secondPhone1);
        Append(line, sizeof line, FiveSpaces);
        Append(line, sizeof line, secondPhone2);
        g_TextMark = spaced(s->field6, secondPhone1, s->field8, 1);
        if (compact) {
            y += out->lineHeight();
            DrawAlignedText(2, left, mid, y, line);
        } else {
            DrawAlignedText(2, mid, right, y, line);
        }
    } else {
        i16 align = centre ? 2 : 0;
        out->selectFont(FONT_NAME);
        g_TextMark = FieldSpan(doc, s->text);
        DrawAlignedText(align, left, right, y, name);
        y += out->lineHeight();
        out->selectFont(FONT_BODY_TEXT);
        if (compact) {
            CopyInto(line, sizeof line, street);
            // Some outputs append the five spaces even for an empty city. The same flag is passed
            // to spaced, so the mark's offset is added only when the city is really in the line.
            int withCity = !out->compactCityOnlyWhenPresent || HasText(city);
            if (withCity) {
                Append(line, sizeof line, FiveSpaces);
                Append(line, sizeof line, city);
            }
            g_TextMark = spaced(s->field1, street, s->field3, withCity);
            DrawAlignedText(align, left, right, y, line);
            y += out->lineHeight();
        } else {
            g_TextMark = FieldSpan(doc, s->field1);
            // The street may wrap over several lines and sets y itself; the city below it is a
            // single line that takes its height even when empty.
            y = DrawResumeWrappedText(align, left, left, right, y, street);
            g_TextMark = FieldSpan(doc, s->field3);
            DrawAlignedText(align, left, right, y, city);
            y += out->lineHeight();
        }
        CopyInto(line, sizeof line, phone1);
        if (HasText(phone2)) {
            Append(line, sizeof line, FiveSpaces);
            Append(line, sizeof line, phone2);
        }
        // Repeats the condition under which phone2 was appended, so a mark is not placed on text
        // that the line does not hold.
        g_TextMark = spaced(s->field5, phone1, s->field7, HasText(phone2));
        DrawAlignedText(align, left, right, y, line);
    }

    int lineHeight = out->lineHeight();
    // y still stands at the top of the last phone line. With a line height of 16 the bar comes 24
    // below that and the block ends 40 below it. The space is taken with or without a bar, so
    // measuring and drawing agree.
    y += lineHeight + lineHeight / 2;
    if ((header->flags & HEADER_UNDERLINE_BAR) && out->drawing && out->drawBar)
        out->drawBar(left, right, y);
    return y + lineHeight;
}

// A type without a case takes no room: y comes back unchanged and the remembered type stays as it
// was.
int PaintSection(ResumeDocument* doc, i16 type, i16 slot, int left, int right, int y)
{
    switch (type) {
    case SECTION_NAME: return DrawNameBlock(doc, slot, left, right, y);
    case SECTION_JOB_TARGET: return DrawJobTargetSection(doc, slot, left, right, y);
    case SECTION_EDUCATION: return DrawEducationSection(doc, slot, left, right, y);
    case SECTION_WORK_HISTORY: return DrawWorkHistorySection(doc, slot, left, right, y);
    case SECTION_FUNCTIONS:
    case SECTION_FUNCTIONS_2:
    case SECTION_FUNCTIONS_3: return DrawFunctionsSection(doc, slot, left, right, y, type);
    case SECTION_CAPABILITIES: return DrawCapabilitiesSection(doc, slot, left, right, y);
    case SECTION_ACCOMPLISHMENTS: return DrawAccomplishmentsSection(doc, slot, left, right, y);
    case SECTION_FREEFORM:
    case SECTION_FREEFORM_2:
    case SECTION_FREEFORM_3: return DrawFreeformSection(doc, slot, left, right, y, type);
    case SECTION_REFERENCES: return DrawReferencesSection(doc, slot, left, right, y);
    }
    return y;
}
