// Word wrap and line placement over the current layout output, and the small
// field helpers of the painters.
#include "layout_output.h"
#include "layout.h"
#include "text_measure.h"
#include <string.h>

LayoutOutput* g_LayoutOutput;

static char WrapBuffer[WRAP_BUFFER_SIZE];

TextMarkSpan g_TextMark = {-1, -1, 0};

void NoteMarkedField(TextMarkSpan* span, const void* doc, const char* field, int at)
{
    if (!g_LayoutOutput || !g_LayoutOutput->placeMarkedLine || field != MarkedField(doc))
        return;
    span->start = at + g_MarkOffset;
    span->end = span->start + (g_MatchLength > 0 ? g_MatchLength : 1);
    span->head = 1;
}

void CopyField(char* dst, u32 capacity, const char* field, u32 width)
{
    if (capacity == 0)
        return;
    u32 n = 0;
    while (n < width && n + 1 < capacity && field[n]) {
        dst[n] = field[n];
        n++;
    }
    dst[n] = 0;
}

i16 IsMarkedToUse(const ResumeSection* section)
{
    return section->markToUse != 0;
}

i16 HasSecondaryAddress(ResumeDocument* doc, i16 slot)
{
    const ResumeSection* s = doc->section[slot];
    return (HasText(s->field2) || HasText(s->field4) || HasText(s->field6) || HasText(s->field8)) ? 1 : 0;
}

int CentredTextX(int x, int right, int width)
{
    int room = right - x - width;
    int half = g_LayoutOutput->centreRoundsDown ? (room >> 1) : room / 2;
    return x + half - g_LayoutOutput->centreShift;
}

void DrawAlignedText(i16 align, int x, int right, int y, const char* text)
{
    LayoutOutput* out = g_LayoutOutput;
    if (out->placeMarkedLine) {
        out->placeMarkedLine(align, x, right, y, text);
        g_TextMark = NoMarkSpan();
        return;
    }
    g_TextMark = NoMarkSpan();
    if (!out->drawing)
        return;
    int length = (int)strlen(text);
    int outX;
    switch (align) {
    case 0: outX = x; break;
    case 1: outX = right - out->textWidth(text, length); break;
    case 2: outX = CentredTextX(x, right, out->textWidth(text, length)); break;
    default: return;
    }
    out->putText(outX, y, text, length);
}

// The wrapped text's red characters, as indices into the wrap buffer.
static TextMarkSpan WrapMark;

// Places buffer[start, end) as one line.
static void PlaceLine(i16 align, int x, int right, int y, char* buffer, int start, int end)
{
    g_TextMark = NoMarkSpan();
    if (WrapMark.start >= 0 && WrapMark.start < end && WrapMark.end > start) {
        g_TextMark.start = (WrapMark.start > start ? WrapMark.start : start) - start;
        g_TextMark.end = (WrapMark.end < end ? WrapMark.end : end) - start;
        g_TextMark.head = WrapMark.head && WrapMark.start >= start;
    }
    char kept = buffer[end];
    buffer[end] = 0;
    DrawAlignedText(align, x, right, y, buffer + start);
    buffer[end] = kept;
}

// The number of characters of text[0, length) that fit in `available`,
// at least one, given that the whole text does not fit.
static int FittingLength(const char* text, int length, int available)
{
    LayoutOutput* out = g_LayoutOutput;
    int low = 1, high = length - 1;
    if (high < low || out->textWidth(text, 1) > available)
        return 1;
    while (low < high) {
        int middle = (low + high + 1) / 2;
        if (out->textWidth(text, middle) <= available)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

// Breaks a text into lines of right - firstX at its spaces and line breaks and
// places each line: a line ends before the word that does not fit, and a word
// wider than the line is broken where the line ends (or, when the output
// keeps long words, stands whole on its own line). The width of a line
// grows by the width of each word added to it. Returns the y below the last
// line.
int DrawResumeWrappedText(i16 align, int wrapX, int firstX, int right, int y, const char* text)
{
    LayoutOutput* out = g_LayoutOutput;
    char* buffer = WrapBuffer;
    TextMarkSpan mark = g_TextMark;
    g_TextMark = NoMarkSpan();
    WrapMark = NoMarkSpan();
    WrapMark.head = mark.head;
    int limit = out->wrapInputLimit;
    if (limit <= 0 || limit > WRAP_INPUT_MAX)
        limit = WRAP_INPUT_LIMIT;
    int n = 0;
    int taken = 0;
    for (; text[taken] && taken < limit; taken++) {
        if (taken == mark.start)
            WrapMark.start = n;
        if (taken == mark.end)
            WrapMark.end = n;
        if (text[taken] == '\r')
            buffer[n++] = ' ';
        buffer[n++] = text[taken];
    }
    if (WrapMark.start >= 0 && WrapMark.end < 0)
        WrapMark.end = n;
    buffer[n] = 0;

    int available = right - firstX;
    int lineHeight = out->lineHeight();
    int x = firstX;
    int lineStart = 0;
    int lastBreak = -1;   // the last space of the line that fitted
    int width = 0;        // width of buffer[lineStart, measured)
    int measured = 0;
    for (int i = 0;; i++) {
        char c = buffer[i];
        if (c != ' ' && c != '\r' && c != 0)
            continue;
        width += out->textWidth(buffer + measured, i - measured);
        measured = i;
        // Until this space, CR or end has found its place on a line.
        for (;;) {
            int fits = width <= available || i == lineStart;
            // A word wider than the line, kept whole: the line ends after it.
            int wholeWord = !fits && lastBreak < 0 && out->wrapKeepsLongWords;
            if (fits || wholeWord) {
                if (c == ' ' && !wholeWord) {
                    if (i > lineStart)
                        lastBreak = i;
                    break;
                }
                PlaceLine(align, x, right, y, buffer, lineStart, i);
                if (c == 0)
                    return y + lineHeight;
                int next = i + 1;
                if (c == '\r' && buffer[next] == '\n' && (width < available || out->wrapSkipsLfAfterFullLine))
                    next++;
                y += lineHeight;
                x = wrapX;
                lastBreak = -1;
                lineStart = measured = next;
                width = 0;
                i = next - 1;
                break;
            }
            // The line is full: it ends at its last space, or inside a word
            // wider than the line.
            int cutAtSpace = lastBreak >= 0;
            int end = cutAtSpace ? lastBreak : lineStart + FittingLength(buffer + lineStart, i - lineStart, available);
            PlaceLine(align, x, right, y, buffer, lineStart, end);
            y += lineHeight;
            x = wrapX;
            lastBreak = -1;
            lineStart = cutAtSpace ? end + 1 : end;
            if (lineStart == i && c == ' ' && !cutAtSpace) {
                // A word broken just before this space: the space ends the line.
                lineStart = measured = i + 1;
                width = 0;
                break;
            }
            if (lineStart == i && c != ' ') {
                // The line ended just before this CR or the end.
                if (c == 0)
                    return y;
                // The CR ends it; the LF stays as the next line's first
                // character unless the output skips it.
                lineStart = i + 1;
                if (out->wrapSkipsLfAfterFullLine && buffer[lineStart] == '\n')
                    lineStart++;
                measured = lineStart;
                width = 0;
                i = lineStart - 1;
                break;
            }
            width = out->textWidth(buffer + lineStart, i - lineStart);
            measured = i;
        }
    }
}
