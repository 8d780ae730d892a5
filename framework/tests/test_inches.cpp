// Inch texts: the margins and indents of both editors' Page Setup dialogs.
#include <gtest/gtest.h>
#include <string>
#include "inches.h"

namespace {

const i16 Untouched = -999;

struct Parsed {
    i16 valid;
    i16 value;  // Untouched when the text could not be read
};

Parsed Parse(const std::string& text)
{
    i16 value = Untouched;
    i16 valid = ParseInches(text.c_str(), &value);
    return {valid, value};
}

std::string Format(i16 value)
{
    char text[INCH_TEXT_SIZE + 8];
    memset(text, 'x', sizeof text);
    FormatInches(value, text);
    EXPECT_LT(strlen(text), (size_t)INCH_TEXT_SIZE) << value;
    return text;
}

TEST(ParseInches, ReadsTheTextsOfTheMarginFields)
{
    struct Case {
        const char* text;
        i16 value, valid;
    } cases[] = {
        {"1", 100, 1},     {"1.", 100, 1},   {"1.5", 150, 1},  {"1.50", 150, 1},
        {"1.05", 105, 1},  {"1.250", 125, 1}, {".75", 75, 1},  {"0.25", 25, 1},
        {"2.5", 250, 1},   {"2.51", 251, 0},  {"0.2", 20, 0},  {"3", 300, 0},
        {"1.2.9", 120, 1}, {"", 0, 0},        {"1..5", 100, 1}, {".", 0, 0},
        {"3.", 300, 0},    {"3.99", 399, 0},  {"0.249", 24, 0}, {"2.509", 250, 1},
        // Leading zeros count nothing, however many.
        {"0000000001.5", 150, 1},
        {"000000000000000000000000000000000000000000000000000000000002.00", 200, 1},
        // A long fraction is read from its first two digits.
        {"1.2599999999999999999999999999999999999999999999999999999999999999999999", 125, 1},
    };
    for (const Case& c : cases) {
        Parsed p = Parse(c.text);
        EXPECT_EQ(c.valid, p.valid) << '"' << c.text << '"';
        EXPECT_EQ(c.value, p.value) << '"' << c.text << '"';
    }
}

TEST(ParseInches, LeavesTheValueAloneForTextsItCannotRead)
{
    const char* unreadable[] = {
        "1,25", " 1.25", "1.25 ", "-1", "+1", "1e0", "4.0", "10", "01.5x",
        "99999999999999999999",                 // would wrap round to a valid value in 16 bits
        "4294967297",                           // 2^32 + 1 wraps to 1 in 32 bits
        "65636",                                // 65536 + 100: 1.00 in 16 bits
    };
    for (const char* text : unreadable) {
        Parsed p = Parse(text);
        EXPECT_EQ(0, p.valid) << '"' << text << '"';
        EXPECT_EQ(Untouched, p.value) << '"' << text << '"';
    }
    // A field holds up to 99 characters; none of them overruns anything.
    std::string digits(99, '9'), zeros(98, '0');
    EXPECT_EQ(Untouched, Parse(digits).value);
    EXPECT_EQ(1, Parse(zeros + "2").valid);
    EXPECT_EQ(200, Parse(zeros + "2").value);
    EXPECT_EQ(150, Parse("1." + std::string("5") + std::string(97, '0')).value);
}

TEST(FormatInches, WritesTwoDecimals)
{
    struct Case {
        i16 value;
        const char* text;
    } cases[] = {
        {100, "1.00"}, {125, "1.25"}, {175, "1.75"}, {105, "1.05"}, {25, "0.25"},
        {0, "0.00"},   {5, "0.05"},   {250, "2.50"}, {1000, "10.00"},
        // A file may carry any 16-bit value.
        {-5, "-0.05"}, {-100, "-1.00"}, {-125, "-1.25"}, {32767, "327.67"}, {-32768, "-327.68"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, Format(c.value)) << c.value;
}

TEST(FormatInches, EveryValueUpToThreeInchesReadsBack)
{
    for (int v = 0; v <= 300; v++) {
        std::string text = Format((i16)v);
        Parsed p = Parse(text);
        EXPECT_EQ(v, p.value) << text;
        EXPECT_EQ(v >= 25 && v <= 250 ? 1 : 0, p.valid) << text;
    }
}

}  // namespace
