// The output a resume is laid out for. The section painters and the word wrap
// are written once over these primitives; the screen and the printer are one
// output (layout_dc_output.cpp), and an export writer can be another: it fills its own
// LayoutOutput and points g_LayoutOutput at it before calling the painters.
#pragma once
#include "resume_records.h"

struct LetterDocument;

struct LayoutOutput {
    // Geometry of the layout: pixels per inch and the lowest y a block may reach.
    int logPixelsX;
    int logPixelsY;
    int bottomLimit;
    // Lines and the bar reach the output only while this is set (the drawing
    // pass on a DC, the output pass of an export).
    i16 drawing;

    // Where outputs differ.
    int centreShift;                  // pixels a centred line moves left (a quarter inch on a DC)
    i16 centreRoundsDown;             // 1: the centring room is halved by an arithmetic shift
    i16 wrapSkipsLfAfterFullLine;     // 1: after a CR the LF is skipped even when the line is full
    i16 compactCityOnlyWhenPresent;   // 1: the compact address line joins the city only when there is one
    i16 dateDropIsOneLine;            // 1: a description under prominent dates drops one line, not the column
    const char* bullet;               // the bullet drawn before list entries
    const char* employerJoiner;       // between employer and city

    // Primitives.
    void (*selectFont)(i16 element);                              // make element font current
    int (*lineHeight)(void);                                       // line height of the current font
    int (*textWidth)(const char* text, int length);                // width in the current font
    void (*putText)(int x, int y, const char* text, int length);  // one line at (x, y)
    // When set, replaces the placement of aligned lines (the find modes of a DC).
    void (*placeMarkedLine)(i16 align, int x, int right, int y, const char* text);
    void (*drawBar)(int left, int right, int y);                   // the Underline Bar; 0: none
    // Bookkeeping after a laid-out block; returns the y at which layout goes on.
    int (*recordBlock)(ResumeDocument* doc, int y, int limit, i16 type, i16 slot, i16 first);
    // The bullet before a list entry, told apart from a line of text that
    // happens to begin with the bullet character; 0: the bullet string is
    // put as a line like any other.
    void (*putBullet)(int x, int y);

    // Letters: bookkeeping after a laid-out block of a letter.
    int (*recordLetterBlock)(LetterDocument* doc, int y, int limit, i16 type, i16 slot);
    i16 wrapKeepsLongWords;  // 1: a word wider than the line stands whole on a line of its own
    i16 keepsLineBreaks;     // 1: a DC is handed CR and LF as they are (else as spaces)
    int wrapInputLimit;      // characters of a text the wrap takes; 0: WRAP_INPUT_LIMIT
};

// Characters of one text the wrap takes unless the output says otherwise.
#define WRAP_INPUT_LIMIT 1200
// The most any output may ask for: a letter's whole text.
#define WRAP_INPUT_MAX 1999
// Every CR may get a space before it, so a copy can double.
#define WRAP_BUFFER_SIZE (2 * WRAP_INPUT_MAX + 1)

extern LayoutOutput* g_LayoutOutput;   // the output the painters work on
extern i16 g_PreviousPainterType;      // SectionType of the painter that ran last

// Text primitives over g_LayoutOutput (text_primitives.cpp).
int DrawResumeWrappedText(i16 align, int wrapX, int firstX, int right, int y, const char* text);
void DrawAlignedText(i16 align, int x, int right, int y, const char* text);
int CentredTextX(int x, int right, int width);

// The red characters of the next text handed to DrawAlignedText or
// DrawResumeWrappedText: [start, end) of that text (start -1: none); head is
// set while the span begins with the mark's first character. Each of those
// calls uses the span up.
struct TextMarkSpan {
    int start;
    int end;
    i16 head;
};
extern TextMarkSpan g_TextMark;
// Adds to `span` the mark of `doc` when `field` (a record field or heading,
// as stored) is the marked one and stands in the text from character `at`.
void NoteMarkedField(TextMarkSpan* span, const void* doc, const char* field, int at);
inline TextMarkSpan NoMarkSpan()
{
    TextMarkSpan span = {-1, -1, 0};
    return span;
}

// Copies a record field into `dst` (capacity bytes), stopping at the field's
// width even when a stored record holds no NUL there.
void CopyField(char* dst, u32 capacity, const char* field, u32 width);
#define COPY_FIELD(dst, field) CopyField(dst, sizeof dst, field, sizeof field)
