// Std
#include <cfenv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

// Project
#include "savestate/encoding.h"
#include "savestate/number_text.h"

// GoogleTest
#include <gtest/gtest.h>

using namespace savestate;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::nullopt_t kNone = std::nullopt;

struct Case {
    std::string text;
    double number;                    // leadingNumber
    std::optional<int> byte;          // a one-byte field
    std::optional<int> int16;         // HP, a signed 16-bit field
};

const Case kCases[] = {
    // No number at all reads as 0.
    {"", 0, 0, 0},
    {"x", 0, 0, 0},
    {"x7", 0, 0, 0},
    {"-", 0, 0, 0},
    {"+", 0, 0, 0},
    {".", 0, 0, 0},
    {".e5", 0, 0, 0},
    {"--5", 0, 0, 0},
    {"+-5", 0, 0, 0},
    // The leading number; the rest is ignored.
    {"0", 0, 0, 0},
    {"7x", 7, 7, 7},
    {"1,5", 1, 1, 1},
    {"1.2.3", 1.2, 1, 1},
    {"1.", 1, 1, 1},
    {"5\xE2\x82\xAC", 5, 5, 5},   // "5€"
    // Full-width digits, as an East Asian input method types them, are digits;
    // no other full-width character is.
    {"\xEF\xBC\x97", 7, 7, 7},                        // "７"
    {"\xEF\xBC\x95\xEF\xBC\x90", 50, 50, 50},         // "５０"
    {"1\xEF\xBC\x92", 12, 12, 12},                    // "1" and a full-width two
    {"\xEF\xBC\x90\xEF\xBC\x99", 9, 9, 9},            // "０９": U+FF10 and U+FF19, the ends
    {"-\xEF\xBC\x93.5", -3.5, kNone, -4},            // "-３.5"
    {"&H\xEF\xBC\x91" "F", 31, 31, 31},             // "&H１F"
    {"\xEF\xBC\x8D" "5", 0, 0, 0},                  // a full-width minus (U+FF0D) ends it
    {"1\xEF\xBC\x8E" "5", 1, 1, 1},                 // so does a full-width point (U+FF0E)
    {"\xEF\xBC\x9A", 0, 0, 0},                       // U+FF1A, just past the digits
    {"\xEF\xBC", 0, 0, 0},                            // a cut-off sequence is no digit
    {"1 \xEF\xBC\x92", 12, 12, 12},                   // a blank before a full-width digit
    {"+\xEF \xBC\x97", 7, 7, 7},                      // and one amid its bytes, as the fuzzer found
    // Blanks wherever they stand.
    {" 9", 9, 9, 9},
    {" 1 2", 12, 12, 12},
    {"1\t2\n3", 123, 123, 123},
    {"- 5", -5, kNone, -5},
    {"+ 5", 5, 5, 5},
    {"1 e 2", 100, 100, 100},
    {"& H 1F", 31, 31, 31},
    // Every character that draws nothing is a blank: pasted before, amid or
    // after the digits, the field shows only the digits, and they are what
    // is read.
    {"\xE2\x80\x8F" "5", 5, 5, 5},            // U+200F, right-to-left mark
    {"\xC2\xA0" "5", 5, 5, 5},                 // U+00A0, no-break space
    {"\xE2\x80\x8B" "5", 5, 5, 5},            // U+200B, zero-width space
    {"\xC2\xAD" "5", 5, 5, 5},                 // U+00AD, soft hyphen
    {"\xE2\x80\xAE" "5", 5, 5, 5},            // U+202E, right-to-left override
    {"\x01" "5", 5, 5, 5},                      // U+0001, a control
    {"\r1", 1, 1, 1},                           // a carriage return is a control too
    {"\x7F" "5", 5, 5, 5},                      // U+007F, delete
    {"\xC2\x85" "5", 5, 5, 5},                 // U+0085, a control of the second set
    {"\xEF\xBB\xBF" "12", 12, 12, 12},        // U+FEFF, the byte-order mark
    {"1\xE2\x80\x8D" "2", 12, 12, 12},        // U+200D, zero-width joiner, amid the digits
    {"-\xE2\x81\xA0" "5", -5, kNone, -5},     // U+2060, word joiner, after the sign
    {"1\xE3\x80\x80" "2", 12, 12, 12},        // U+3000, ideographic space
    {"\xE2\x80\xAF" "7", 7, 7, 7},            // U+202F, narrow no-break space
    {"\xEF\xB8\x8F" "7", 7, 7, 7},            // U+FE0F, a variation selector
    {"\xF3\xA0\x80\x81" "7", 7, 7, 7},       // U+E0001, a language tag
    {"\xE2\x81\xA6" "4\xE2\x81\xA9", 4, 4, 4}, // U+2066 and U+2069, an isolate around the digit
    // Characters next to those that draw something still end the number.
    {"\xE2\x80\x90" "5", 0, 0, 0},            // U+2010, a hyphen
    {"5\xE2\x80\x8A" "5", 55, 55, 55},        // U+200A, hair space: a space, like any other
    {"\xC2\xAE" "5", 0, 0, 0},                 // U+00AE, the registered sign
    {"\xE2\x80\xB0" "5", 0, 0, 0},            // U+2030, per mille
    {"\xD8\x80" "5", 0, 0, 0},                 // U+0600, Arabic number sign: it draws
    // Bytes that are not UTF-8 are no blank, nor is a sequence cut short.
    {"\xFF" "5", 0, 0, 0},
    {"\xE2\x80" "5", 0, 0, 0},
    {"\xC0\xA0" "5", 0, 0, 0},                 // an overlong space
    {"\xED\xA0\x80" "5", 0, 0, 0},            // a lone surrogate
    // Hexadecimal and octal, as plain values.
    {"&H1F", 31, 31, 31},
    {"&h1f", 31, 31, 31},
    {"&HFF", 255, 255, 255},
    {"&HFFFF", 65535, kNone, kNone},
    {"&O17", 15, 15, 15},
    {"&o8", 0, 0, 0},
    {"&H", 0, 0, 0},
    {"&", 0, 0, 0},
    {"&X1", 0, 0, 0},
    {"-&H10", 0, 0, 0},
    {"&H1FG", 31, 31, 31},
    // Exponents.
    {"1e2", 100, 100, 100},
    {"1E2", 100, 100, 100},
    {"1e", 1, 1, 1},
    {"1e+", 1, 1, 1},
    {"1e-1", 0.1, 0, 0},
    {"25e-1", 2.5, 2, 2},
    {".5", 0.5, 0, 0},
    // Halves go to the even neighbour, at both ends of both ranges.
    {"0.5", 0.5, 0, 0},
    {"1.5", 1.5, 2, 2},
    {"2.5", 2.5, 2, 2},
    {"3.5", 3.5, 4, 4},
    {"-0.5", -0.5, 0, 0},
    {"-0.4", -0.4, 0, 0},
    {"-0.6", -0.6, kNone, -1},
    {"-1.5", -1.5, kNone, -2},
    {"254.5", 254.5, 254, 254},
    {"255", 255, 255, 255},
    {"255.5", 255.5, kNone, 256},
    {"256", 256, kNone, 256},
    {"-1", -1, kNone, -1},
    {"32766.5", 32766.5, kNone, 32766},
    {"32767", 32767, kNone, 32767},
    {"32767.5", 32767.5, kNone, kNone},
    {"-32767.5", -32767.5, kNone, -32768},
    {"-32768", -32768, kNone, -32768},
    {"-32768.5", -32768.5, kNone, -32768},
    {"-32769", -32769, kNone, kNone},
    // Extremes have a defined answer.
    {"1e999", kInf, kNone, kNone},
    {"-1e999", -kInf, kNone, kNone},
    {"1e-999", 0, 0, 0},
    {"0e400", 0, 0, 0},
    {"1e99999999999999999999999999", kInf, kNone, kNone},
    {"1e-99999999999999999999999999", 0, 0, 0},
    {std::string(1000, '9'), kInf, kNone, kNone},
    {std::string(1000, '0') + "1", 1, 1, 1},
    {"0." + std::string(400, '0') + "5e402", 50, 50, 50},
    {"&H" + std::string(300, 'F'), kInf, kNone, kNone},
};

TEST(NumberText, LeadingNumberRoundingAndRange)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE("text \"" + c.text.substr(0, 40) + "\"");
        const double number = leadingNumber(c.text);
        if (std::isinf(c.number)) {
            EXPECT_EQ(number, c.number);
        } else {
            EXPECT_DOUBLE_EQ(number, c.number);
        }

        const auto byte = valueFromText(Encoding::U8, c.text);
        EXPECT_EQ(byte.has_value(), c.byte.has_value());
        if (byte && c.byte) {
            EXPECT_EQ(*byte, *c.byte);
        }

        const auto int16 = valueFromText(Encoding::S16le, c.text);
        EXPECT_EQ(int16.has_value(), c.int16.has_value());
        if (int16 && c.int16) {
            EXPECT_EQ(*int16, *c.int16);
        }
    }
}

TEST(NumberText, RoundHalfEvenIgnoresTheFloatingPointEnvironment)
{
    // A rounding built on the current rounding mode (std::nearbyint, say)
    // passes under the default mode and fails under the others.
    const struct {
        int mode;
        const char *name;
    } kModes[] = {
        {FE_TONEAREST, "to nearest"}, {FE_UPWARD, "upward"}, {FE_DOWNWARD, "downward"}, {FE_TOWARDZERO, "toward zero"},
    };
    const struct {
        double value;
        double rounded;
    } kRows[] = {
        {2.5, 2.0},       {3.5, 4.0},       {-2.5, -2.0},     {-3.5, -4.0},     {0.5, 0.0},
        {1.5, 2.0},       {2.4999999, 2.0}, {2.5000001, 3.0}, {-2.5000001, -3.0}, {254.5, 254.0},
        {255.5, 256.0},   {-32768.5, -32768.0}, {32767.5, 32768.0}, {4503599627370495.5, 4503599627370496.0},
        {1e300, 1e300},   {kInf, kInf},     {-kInf, -kInf},
    };
    // Whatever fails, the tests after this one run in the default mode.
    struct RestoreMode {
        int mode = std::fegetround();
        ~RestoreMode() { std::fesetround(mode); }
    } restore;
    for (const auto &mode : kModes) {
        SCOPED_TRACE(std::string("rounding mode ") + mode.name);
        ASSERT_EQ(std::fesetround(mode.mode), 0);
        for (const auto &row : kRows) {
            SCOPED_TRACE(row.value);
            EXPECT_EQ(roundHalfEven(row.value), row.rounded);
        }
        EXPECT_FALSE(std::signbit(roundHalfEven(-0.5)));
        EXPECT_FALSE(std::signbit(roundHalfEven(-0.25)));
        // What the number fields make of a half: the same in every mode.
        EXPECT_EQ(valueFromText(Encoding::U8, "2.5"), std::optional<std::int64_t>(2));
        EXPECT_EQ(valueFromText(Encoding::U8, "254.5"), std::optional<std::int64_t>(254));
        EXPECT_EQ(valueFromText(Encoding::U8, "255.5"), std::nullopt);
        EXPECT_EQ(valueFromText(Encoding::S16le, "-32768.5"), std::optional<std::int64_t>(-32768));
        EXPECT_EQ(valueFromText(Encoding::S16le, "32767.5"), std::nullopt);
    }
}

} // namespace
