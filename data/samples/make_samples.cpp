// Turns the readable sample resumes (fame*.txt) into resume files with the
// program's own writer.
//
//   make_samples SOURCE.txt OUTPUT.brr [SOURCE.txt OUTPUT.brr ...]
//
// Source format, one "key: value" per line; '#' starts a comment line.
// Header keys (before the first section):
//   type: chronological | targeted | functional
//   layout: 0..3            bullets: 0|1          indent: hundredths of an inch
//   margins: LEFT RIGHT TOP BOTTOM               (hundredths of an inch)
//   attributes: NAME SCHOOL EDUCATION-DATES EMPLOYER WORK-DATES   (0|1 each)
//   underline-bar: 0|1      compact-address: 0|1
//   font: ELEMENT | FACE | POINTS [| bold italic underline]
//   heading: SECTION-TYPE | TEXT                 new-page: SECTION-TYPE
// "section: TYPE [hidden] [unmarked]" starts a section record; its keys:
//   text (each line adds a line), field1..field8, and by type
//   name:      name street alt-street city alt-city phone alt-phone phone2 alt-phone2
//   education: description school place degree major from to
//   work:      description title employer place from to
// TYPE is a number or one of the names in SectionNames.
#include "resume_document.h"
#include "resume_file.h"
#include "section_list.h"
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// A table of these ends with a row whose name is null, since Lookup stops there and is given no
// length.
struct NamedValue {
    const char* name;
    int value;
};

// The values must stay within 1 to 13, the range SectionTypeValue accepts, because they also index
// the header's heading and newPage arrays.
static const NamedValue SectionNames[] = {
    {"name", 1}, {"job-target", 2}, {"education", 3}, {"work", 4}, {"functions", 5},
    {"capabilities", 6}, {"accomplishments", 7}, {"freeform", 8}, {"references", 9},
    {"functions-2", 10}, {"functions-3", 11}, {"freeform-2", 12}, {"freeform-3", 13}, {0, 0}};

static const NamedValue ResumeTypes[] = {
    {"chronological", RESUME_CHRONOLOGICAL}, {"targeted", RESUME_TARGETED},
    {"functional", RESUME_FUNCTIONAL}, {0, 0}};

// Field keys by section type: the key and the field number (0 = the text).
struct FieldKey {
    int type;
    const char* key;
    int field;
};

// A key has meaning only together with its type: "from" is field 5 in education but field 4 in
// work. Types without rows here can still be filled through text and field1 to field8.
static const FieldKey FieldKeys[] = {
    {1, "name", 0}, {1, "street", 1}, {1, "alt-street", 2}, {1, "city", 3}, {1, "alt-city", 4},
    {1, "phone", 5}, {1, "alt-phone", 6}, {1, "phone2", 7}, {1, "alt-phone2", 8},
    {3, "description", 0}, {3, "school", 1}, {3, "place", 2}, {3, "degree", 3}, {3, "major", 4},
    {3, "from", 5}, {3, "to", 6},
    {4, "description", 0}, {4, "title", 1}, {4, "employer", 2}, {4, "place", 3}, {4, "from", 4},
    {4, "to", 5}, {0, 0, 0}};

// The source name and line are kept here for Fail, so that the parsing functions need not pass
// them along. MakeSample sets the name and BuildSample counts the lines from 1.
static const char* g_Source;
static int g_Line;

// Always returns 0, so that a parser can report and give up in one return statement. A null detail
// leaves out the colon as well.
static int Fail(const char* what, const char* detail)
{
    fprintf(stderr, "%s:%d: %s%s%s\n", g_Source, g_Line, what, detail ? ": " : "", detail ? detail : "");
    return 0;
}

// Works in place: it returns a pointer past the leading blanks and writes zeros over the trailing
// ones. The text must therefore be writable, and the result lives only as long as its buffer. "
// layout: 2\r\n" becomes "layout: 2".
static char* Trim(char* text)
{
    while (*text == ' ' || *text == '\t')
        text++;
    char* end = text + strlen(text);
    // The test against text stops the loop on a line that holds nothing but a line end, which
    // becomes an empty string.
    while (end > text && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r' || end[-1] == '\n'))
        *--end = 0;
    return text;
}

// Tries the names first, case-sensitively, and then a plain decimal number. A number is not
// checked against the table, so the callers test its range.
static int Lookup(const NamedValue* table, const char* name, int* value)
{
    for (int i = 0; table[i].name; i++)
        if (strcmp(table[i].name, name) == 0) {
            *value = table[i].value;
            return 1;
        }
    char* end;
    long number = strtol(name, &end, 10);
    // The whole text must be the number: an empty string and "4x" are both refused.
    if (*name && !*end) {
        *value = (int)number;
        return 1;
    }
    return 0;
}

// The range test catches numbers that Lookup lets through, such as 14. After a failure the value
// in type must not be used.
static int SectionTypeValue(const char* name, int* type)
{
    return Lookup(SectionNames, name, type) && *type >= 1 && *type <= 13;
}

// Both limits are included. Trim may write zeros after the digits, so the text must be in writable
// memory even though the parameter is const.
static int Number(const char* text, int low, int high, int* value)
{
    char* end;
    long number = strtol(text, &end, 10);
    // The range is tested on the long, before the cast. A number too big for strtol comes back as
    // its largest or smallest value and so fails here too.
    if (!*text || *Trim(end) || number < low || number > high)
        return 0;
    *value = (int)number;
    return 1;
}

// The field must be 0 to 8, which is all that FieldNumber gives out. The capacity counts the
// closing zero.
static char* FieldOf(ResumeSection* section, int field, u32* capacity)
{
    char* fields[9] = {section->text, section->field1, section->field2, section->field3,
                       section->field4, section->field5, section->field6, section->field7,
                       section->field8};
    *capacity = field == 0 ? 1000 : field <= 4 ? 100 : 50;
    return fields[field];
}

// Appends to what the field holds, so it relies on StartSection having cleared the section. "text:
// A" followed by "text: B" gives "A\r\nB".
static int SetField(ResumeSection* section, int field, const char* value)
{
    u32 capacity;
    char* target = FieldOf(section, field, &capacity);
    size_t have = strlen(target);
    // Each text line adds a line; the other fields take one value.
    const char* separator = (field == 0 && have) ? "\r\n" : "";
    // A field counts as given only once it holds something, so an empty value may be followed by a
    // real one.
    if (field != 0 && have)
        return Fail("field given twice", value);
    // Using >= leaves room for the closing zero: a field of 100 takes 99 characters. In the text
    // field the two characters of the line break count as well.
    if (have + strlen(separator) + strlen(value) >= capacity)
        return Fail("value too long for its field", value);
    strcat(target, separator);
    strcat(target, value);
    return 1;
}

// "text" and the numbered names work in every section type and are tried before the table of named
// keys.
static int FieldNumber(int type, const char* key, int* field)
{
    if (strcmp(key, "text") == 0) {
        *field = 0;
        return 1;
    }
    // key[5] is read only after the first five letters match, so short keys are not read past
    // their end. The test of key[6] refuses names such as "field10".
    if (strncmp(key, "field", 5) == 0 && key[5] >= '1' && key[5] <= '8' && !key[6]) {
        *field = key[5] - '0';
        return 1;
    }
    for (int i = 0; FieldKeys[i].key; i++)
        if (FieldKeys[i].type == type && strcmp(FieldKeys[i].key, key) == 0) {
            *field = FieldKeys[i].field;
            return 1;
        }
    return 0;
}

static int SetFont(ResumeHeader* header, char* value)
{
    // Zeroed, so that parts[3] stays null when the line names no styles.
    char* parts[4] = {0};
    int count = 0;
    // The line is split completely before the styles are looked at, because strtok remembers only
    // one position and splitting the styles inside this loop would lose it. "0 | Arial | 12 |
    // bold" gives the parts "0", "Arial", "12" and "bold".
    for (char* piece = strtok(value, "|"); piece && count < 4; piece = strtok(0, "|"))
        parts[count++] = Trim(piece);
    int element, size;
    if (count < 3 || !Number(parts[0], 0, FONT_ELEMENTS - 1, &element) || !Number(parts[2], 4, 72, &size))
        return Fail("font: ELEMENT | FACE | POINTS [| bold italic underline]", 0);
    FontEntry* font = &header->fonts[element];
    if (strlen(parts[1]) >= sizeof font->faceName)
        return Fail("face name too long", parts[1]);
    CopyText(font->faceName, parts[1], sizeof font->faceName);
    font->pointSize = (i16)size;
    font->fontType = 4;
    // The styles are cleared first, so a font line replaces the element's earlier styles and does
    // not add to them.
    font->bold = font->italic = font->underline = 0;
    if (parts[3]) {
        for (char* word = strtok(parts[3], " "); word; word = strtok(0, " ")) {
            if (strcmp(word, "bold") == 0)
                font->bold = 1;
            else if (strcmp(word, "italic") == 0)
                font->italic = 1;
            else if (strcmp(word, "underline") == 0)
                font->underline = 1;
            else
                return Fail("unknown font style", word);
        }
    }
    return 1;
}

// The value is cut up in place while it is parsed. Most keys overwrite the setting, so the last
// line given wins.
static int SetHeaderKey(ResumeDocument* doc, const char* key, char* value)
{
    ResumeHeader* header = doc->header;
    int number;
    if (strcmp(key, "type") == 0) {
        if (!Lookup(ResumeTypes, value, &number) || number < 1 || number > 3)
            return Fail("unknown resume type", value);
        header->resumeType = (i16)number;
        // This word goes with the resume type and has to change with it. MakeSample starts with
        // the matching pair, chronological and 4.
        header->creationWord = number == RESUME_TARGETED ? 6 : 4;
    } else if (strcmp(key, "layout") == 0) {
        if (!Number(value, 0, 3, &number))
            return Fail("layout is 0 to 3", value);
        header->layout = (i16)number;
    } else if (strcmp(key, "bullets") == 0) {
        if (!Number(value, 0, 1, &number))
            return Fail("bullets is 0 or 1", value);
        header->bullets = (i16)number;
    } else if (strcmp(key, "indent") == 0) {
        if (!Number(value, 0, 400, &number))
            return Fail("indent out of range", value);
        header->indent = (i16)number;
    } else if (strcmp(key, "margins") == 0 || strcmp(key, "attributes") == 0) {
        // Only two keys reach this branch, so the first letter is enough to tell them apart.
        int margins = key[0] == 'm';
        int values[5], count = 0;
        for (char* word = strtok(value, " "); word; word = strtok(0, " ")) {
            // The count is tested before the number is stored, which keeps a sixth one out of the
            // array. Five margins get through this loop and are refused by the count below it.
            if (count == 5 || !Number(word, 0, margins ? 300 : 1, &values[count]))
                return Fail("bad number list", key);
            count++;
        }
        if (count != (margins ? 4 : 5))
            return Fail(margins ? "margins: LEFT RIGHT TOP BOTTOM" : "attributes take five values", 0);
        if (margins) {
            header->leftMargin = (i16)values[0];
            header->rightMargin = (i16)values[1];
            header->topMargin = (i16)values[2];
            header->bottomMargin = (i16)values[3];
        } else {
            for (int i = 0; i < 5; i++)
                header->sectionAttribute[i] = (i16)values[i];
        }
    } else if (strcmp(key, "underline-bar") == 0 || strcmp(key, "compact-address") == 0) {
        if (!Number(value, 0, 1, &number))
            return Fail("flag is 0 or 1", key);
        i16 bit = key[0] == 'u' ? HEADER_UNDERLINE_BAR : HEADER_COMPACT_ADDRESS;
        // Changes the one bit and leaves the other flags alone, so the two keys can come in either
        // order.
        header->flags = (i16)(number ? (header->flags | bit) : (header->flags & ~bit));
    } else if (strcmp(key, "font") == 0) {
        return SetFont(header, value);
    } else if (strcmp(key, "heading") == 0) {
        char* bar = strchr(value, '|');
        int type;
        if (!bar)
            return Fail("heading: SECTION-TYPE | TEXT", 0);
        *bar = 0;
        // The line is split at its first bar, so the heading text may contain further bars.
        char* text = Trim(bar + 1);
        if (!SectionTypeValue(Trim(value), &type) || strlen(text) >= sizeof header->heading[0])
            return Fail("bad heading", text);
        CopyText(header->heading[type], text, sizeof header->heading[type]);
    } else if (strcmp(key, "new-page") == 0) {
        int type;
        if (!SectionTypeValue(value, &type))
            return Fail("unknown section type", value);
        // There is no key to take this back: a new-page line only ever sets the mark.
        header->newPage[type] = 1;
    } else {
        return Fail("unknown header key", key);
    }
    return 1;
}

// Returns the new section, or null once the error has been reported. Fail's own 0 is an int, so
// null is returned separately.
static ResumeSection* StartSection(ResumeDocument* doc, char* value)
{
    char* name = strtok(value, " ");
    int type;
    if (!name || !SectionTypeValue(name, &type)) {
        Fail("unknown section type", name);
        return 0;
    }
    // The list counts as full once its last slot is taken. This is tested before AddSection, whose
    // result is then used as an index unchecked.
    if (doc->section[SECTION_SLOTS - 1]->type != SECTION_FREE) {
        Fail("too many sections", 0);
        return 0;
    }
    i16 slot = AddSection((i16)type, 150, 1, doc);
    ResumeSection* section = doc->section[slot];
    // SetField appends, so any text already in the section would end up in front of the sample's
    // own.
    ClearSectionText(section);
    // Goes on in the string that the first strtok call began, so no other strtok may run between
    // the two.
    for (char* word = strtok(0, " "); word; word = strtok(0, " ")) {
        if (strcmp(word, "hidden") == 0)
            section->type = (i16)(type + SECTION_HIDDEN);
        else if (strcmp(word, "unmarked") == 0)
            section->markToUse = 0;
        else {
            Fail("unknown section option", word);
            return 0;
        }
    }
    return section;
}

// Keys go to the header until the first section line and after that to the latest section, so
// header keys cannot follow a section. The first error ends the whole sample.
static int BuildSample(ResumeDocument* doc, FILE* in)
{
    char line[1200];
    ResumeSection* section = 0;
    int sectionType = 0;
    g_Line = 0;
    while (fgets(line, sizeof line, in)) {
        g_Line++;
        char* text = Trim(line);
        if (!*text || *text == '#')
            continue;
        // Only the first colon separates, so a value may contain colons of its own.
        char* colon = strchr(text, ':');
        if (!colon)
            return Fail("expected key: value", text);
        *colon = 0;
        char* key = Trim(text);
        char* value = Trim(colon + 1);
        if (strcmp(key, "section") == 0) {
            section = StartSection(doc, value);
            if (!section)
                return 0;
            // The hidden mark is taken off again so that FieldNumber finds the keys of a hidden
            // section: a hidden work section still looks up type 4.
            sectionType = section->type & ~SECTION_HIDDEN;
            continue;
        }
        if (!section) {
            if (!SetHeaderKey(doc, key, value))
                return 0;
            continue;
        }
        int field;
        if (!FieldNumber(sectionType, key, &field))
            return Fail("unknown section key", key);
        if (!SetField(section, field, value))
            return 0;
    }
    return 1;
}

// Returns 1 only when the file was written. Nothing is saved after a parsing error, and both
// outcomes pass through the same close and free calls.
static int MakeSample(const char* source, const char* output)
{
    g_Source = source;
    FILE* in = fopen(source, "r");
    if (!in) {
        fprintf(stderr, "%s: cannot be read\n", source);
        return 0;
    }
    // Zeroed, so that any pointer AllocateDocumentRecords does not get to set is null when the
    // document is freed.
    ResumeDocument* doc = (ResumeDocument*)calloc(1, sizeof(ResumeDocument));
    int made = AllocateDocumentRecords(doc);
    if (made) {
        ResumeHeader* header = doc->header;
        // The defaults come before the source is read, so a sample only has to name the settings
        // that differ.
        SetNewHeaderDefaults(header);
        header->kind = 1;
        header->resumeType = RESUME_CHRONOLOGICAL;
        header->creationWord = 4;
        header->pageCount = 1;
        header->selectedRegion = -1;
        made = BuildSample(doc, in);
    }
    fclose(in);
    if (made) {
        // Run once after the last section has been added, so the saved file has the normalized
        // order.
        NormalizeSectionOrder(doc);
        // SaveResumeFile is given only the document, so the output path has to be in it
        // beforehand.
        CopyText(doc->path, output, sizeof doc->path);
        made = SaveResumeFile(doc);
        if (!made)
            fprintf(stderr, "%s: cannot be written\n", output);
    }
    FreeDocumentMemory(doc);
    free(doc);
    return made;
}

int main(int argc, char** argv)
{
    // The program name and complete pairs make an odd count: argc 3 is one pair, while argc 4 has
    // a source without an output.
    if (argc < 3 || argc % 2 == 0) {
        fprintf(stderr, "usage: make_samples SOURCE.txt OUTPUT.brr [...]\n");
        return 2;
    }
    // Stops at the first sample that fails with exit code 1, and files already written stay. Wrong
    // usage gives 2 instead.
    for (int i = 1; i + 1 < argc; i += 2)
        if (!MakeSample(argv[i], argv[i + 1]))
            return 1;
    return 0;
}
