// Word wrap and line placement over the current layout output, and the small
// field helpers of the painters.
#include "layout_output.h"
#include "layout.h"
#include "text_measure.h"
#include <string.h>

LayoutOutput* g_LayoutOutput;

// Input taken from one text: the description buffer's size, which holds the
// longest text of a record with its dates appended.
#define WRAP_INPUT_LIMIT 1200
// Every CR may get a space before it, so the copy can double.
#define WRAP_BUFFER_SIZE (2 * WRAP_INPUT_LIMIT + 1)

static char WrapBuffer[WRAP_BUFFER_SIZE];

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
        return;
    }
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

// Places buffer[start, end) as one line.
static void PlaceLine(i16 align, int x, int right, int y, char* buffer, int start, int end)
{
    char kept = buffer[end];
    buffer[end] = 0;
    DrawAlignedText(align, x, right, y, buffer + start);
    buffer[end] = kept;
}

// Breaks a text into lines of right - firstX at its spaces and line breaks and
// places each line; a word wider than the line stands whole on a line of its
// own, and so does a word carried over by a cut with the word after it when
// the two do not fit together. Returns the y below the last line.
int DrawResumeWrappedText(i16 align, int wrapX, int firstX, int right, int y, const char* text)
{
    LayoutOutput* out = g_LayoutOutput;
    char* buffer = WrapBuffer;
    int n = 0;
    for (int taken = 0; text[taken] && taken < WRAP_INPUT_LIMIT; taken++) {
        if (text[taken] == '\r')
            buffer[n++] = ' ';
        buffer[n++] = text[taken];
    }
    buffer[n] = 0;

    int available = right - firstX;
    int lineHeight = out->lineHeight();
    int x = firstX;
    int lineStart = 0;
    int lastBreak = -1;
    for (int i = 0;; i++) {
        char c = buffer[i];
        if (c != ' ' && c != '\r' && c != 0)
            continue;
        int width = out->textWidth(buffer + lineStart, i - lineStart);
        if (c == ' ' && width <= available) {
            lastBreak = i;
            continue;
        }
        if (width > available && lastBreak >= 0) {
            // The line ends at the last space that fitted.
            PlaceLine(align, x, right, y, buffer, lineStart, lastBreak);
            y += lineHeight;
            x = wrapX;
            lineStart = lastBreak + 1;
            lastBreak = -1;
            if (c == 0) {
                // The rest of the text is one word: measure it again at the
                // end, where it is laid out.
                if (lineStart < i)
                    i--;
                else
                    return y;
                continue;
            }
            if (c == '\r' && lineStart == i) {
                // The line was cut just before this CR, so the CR ends it; the
                // LF stays as the next line's first character unless the
                // output skips it.
                lineStart = i + 1;
                if (out->wrapSkipsLfAfterFullLine && buffer[lineStart] == '\n')
                    lineStart++;
                i = lineStart - 1;
            }
            // The scan goes on after this character and never goes back: the
            // word since the cut is measured again only at the next space, CR
            // or end, and this space is no break of the new line.
            continue;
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
        lineStart = next;
        i = next - 1;
    }
}
