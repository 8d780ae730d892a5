/*
 * Converts between hundredths of an inch and decimal text with integer arithmetic, so no rounding
 * enters. Parsing accepts less than formatting can write: a minus sign is refused, and only values
 * in the margin range return 1.
 */
#include "inches.h"

void FormatInches(i16 hundredths, char* text)
{
    // Widened to int first, because 32768, the negation of the lowest i16, does not fit an i16.
    int value = hundredths;
    char* p = text;
    if (value < 0) {
        *p++ = '-';
        value = -value;
    }
    int whole = value / 100;
    int fraction = value % 100;
    char digits[8];
    int count = 0;
    // Digits come out lowest first and are then copied backwards. The body runs at least once, so
    // 5 becomes "0.05" with its leading zero.
    do {
        digits[count++] = (char)('0' + whole % 10);
        whole /= 10;
    } while (whole);
    while (count)
        *p++ = digits[--count];
    *p++ = '.';
    *p++ = (char)('0' + fraction / 10);
    *p++ = (char)('0' + fraction % 10);
    *p = 0;
}

static int IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

i16 ParseInches(const char* text, i16* hundredths)
{
    for (const char* p = text; *p; p++)
        if (!IsDigit(*p) && *p != '.')
            return 0;

    // The integer part: leading zeros count nothing, and more than one digit
    // after them is above 3 whatever the digits are.
    const char* p = text;
    while (*p == '0')
        p++;
    int whole = 0;
    if (IsDigit(*p)) {
        whole = *p++ - '0';
        if (IsDigit(*p))
            return 0;
    }
    // Returns before the store, whereas "3" passes, stores 300 and fails only the final range
    // test.
    if (whole > 3)
        return 0;

    int value = whole * 100;
    // One decimal counts as tenths and anything after the second is dropped: ".5" gives 50,
    // "1.259" gives 125. Empty text arrives here as 0.
    if (*p == '.') {
        p++;
        if (IsDigit(p[0]))
            value += IsDigit(p[1]) ? (p[0] - '0') * 10 + (p[1] - '0') : (p[0] - '0') * 10;
    }
    *hundredths = (i16)value;
    return value >= MIN_MARGIN && value <= MAX_MARGIN;
}

void ReportBadMargin(HWND owner)
{
    ShowMessage(owner, MB_ICONINFORMATION, "Invalid Margin Setting: Valid margins are .25 inches to 2.50 inches.");
}
