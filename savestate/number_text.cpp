#include "savestate/number_text.h"

// Std
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

// Project
#include "savestate/utf8.h"

namespace savestate {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Walks a text one character at a time; the text has no blanks left (see
// readable()).
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }
    void next() { ++m_pos; }
    bool take(char c)
    {
        if (atEnd() || peek() != c)
            return false;
        next();
        return true;
    }
    bool takeEither(char a, char b) { return take(a) || take(b); }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

int digitValue(char c, int base)
{
    int v = -1;
    if (isDigit(c))
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v >= 0 && v < base ? v : -1;
}

double readRadix(Reader &in, int base)
{
    // Exact up to 2^53, which is far beyond any field's range; a longer run
    // of digits only grows towards infinity, never into undefined behaviour.
    double value = 0.0;
    for (int d = digitValue(in.peek(), base); !in.atEnd() && d >= 0; d = digitValue(in.peek(), base)) {
        value = value * base + d;
        in.next();
    }
    return value;
}

// Adds a decimal digit to a saturating exponent, so a thousand exponent digits
// cannot overflow.
long long pushExponentDigit(long long exponent, char c)
{
    constexpr long long kCap = 1'000'000'000'000LL;
    return exponent >= kCap ? kCap : exponent * 10 + (c - '0');
}

double readDecimal(Reader &in)
{
    bool negative = false;
    if (in.take('-'))
        negative = true;
    else
        in.take('+');

    // The digits, without blanks and without leading zeros, and where the
    // decimal point stands among them.
    std::string digits;
    long long pointShift = 0;  // decimal exponent contributed by the point
    bool sawDigit = false;
    while (isDigit(in.peek())) {
        sawDigit = true;
        if (!digits.empty() || in.peek() != '0')
            digits += in.peek();
        in.next();
    }
    if (in.take('.')) {
        while (isDigit(in.peek())) {
            sawDigit = true;
            if (!digits.empty() || in.peek() != '0')
                digits += in.peek();
            --pointShift;
            in.next();
        }
    }
    if (!sawDigit)
        return 0.0;

    long long exponent = 0;
    if (in.takeEither('e', 'E')) {
        bool negativeExponent = false;
        if (in.take('-'))
            negativeExponent = true;
        else
            in.take('+');
        while (isDigit(in.peek())) {
            exponent = pushExponentDigit(exponent, in.peek());
            in.next();
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    if (digits.empty())
        return negative ? -0.0 : 0.0;

    // value = digits × 10^(pointShift + exponent). Decide the extremes here,
    // where the magnitude is plain to see; leave the rest, correctly rounded,
    // to from_chars.
    const long long scale = pointShift + exponent;
    const long long magnitude = static_cast<long long>(digits.size()) + scale;  // value < 10^magnitude
    double value = 0.0;
    if (magnitude > 400) {
        value = std::numeric_limits<double>::infinity();
    } else if (magnitude < -400) {
        value = 0.0;
    } else {
        std::string canonical = digits;
        canonical += 'e';
        canonical += std::to_string(scale);
        const auto [end, error] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
        (void)end;
        if (error == std::errc::result_out_of_range)
            value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

// Characters that draw nothing, as code point ranges: the spaces (the
// no-break, the ideographic and every other Unicode space), the controls,
// and the characters Unicode marks as drawing nothing (format characters
// such as the zero-width space and the joiners, the bidirectional marks and
// controls, the soft hyphen, the byte-order mark, fillers, variation
// selectors and tags). A player who pastes one into a field sees only the
// digits around it, so the number read must be the one those digits show.
struct Range {
    char32_t first;
    char32_t last;
};
constexpr Range kInvisible[] = {
    {0x0000, 0x0020},   // C0 controls, space
    {0x007F, 0x00A0},   // DEL, C1 controls, no-break space
    {0x00AD, 0x00AD},   // soft hyphen
    {0x034F, 0x034F},   // combining grapheme joiner
    {0x061C, 0x061C},   // Arabic letter mark
    {0x115F, 0x1160},   // Hangul fillers
    {0x1680, 0x1680},   // Ogham space mark
    {0x17B4, 0x17B5},   // Khmer inherent vowels
    {0x180B, 0x180F},   // Mongolian selectors and vowel separator
    {0x2000, 0x200F},   // spaces, zero-width space, joiners, left-to-right and right-to-left marks
    {0x2028, 0x202F},   // line and paragraph separators, bidirectional embeddings, narrow no-break space
    {0x205F, 0x206F},   // medium mathematical space, word joiner, invisible operators, isolates
    {0x3000, 0x3000},   // ideographic space
    {0x3164, 0x3164},   // Hangul filler
    {0xFE00, 0xFE0F},   // variation selectors
    {0xFEFF, 0xFEFF},   // byte-order mark (zero-width no-break space)
    {0xFFA0, 0xFFA0},   // half-width Hangul filler
    {0xFFF0, 0xFFFB},   // reserved ignorables, interlinear annotation
    {0x13430, 0x1343F}, // Egyptian hieroglyph format controls
    {0x1BCA0, 0x1BCA3}, // shorthand format controls
    {0x1D173, 0x1D17A}, // musical symbol format controls
    {0xE0000, 0xE0FFF}, // tags, variation selectors supplement
};

bool isInvisible(char32_t c)
{
    for (const Range &range : kInvisible) {
        // cppcheck-suppress useStlAlgorithm
        if (c >= range.first && c <= range.last)
            return true;
    }
    return false;
}

// The text as the reader reads it: without the characters that draw
// nothing, which count for nothing wherever they stand, and with full-width
// digits (U+FF10 to U+FF19, which an East Asian input method types) as the
// ASCII digits they stand for. The one-byte blanks and controls go first,
// byte by byte, so that one standing amid the bytes of another character (no
// valid text has one there) cannot make the number differ from the text
// without it. Nothing else is changed, so every other character, and any
// byte that is not well-formed UTF-8, still ends the number where it stands.
std::string readable(std::string_view text)
{
    std::string bare;
    bare.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 || !isInvisible(b))
            bare += c;
    }
    std::string out;
    out.reserve(bare.size());
    for (std::size_t i = 0; i < bare.size();) {
        const Utf8Char d = utf8At(bare, i);
        if (d.length == 0) {
            out += bare[i++];
            continue;
        }
        if (d.code >= 0xFF10 && d.code <= 0xFF19)
            out += static_cast<char>('0' + (d.code - 0xFF10));
        else if (!isInvisible(d.code))
            out.append(bare, i, d.length);
        i += d.length;
    }
    return out;
}

} // namespace

double leadingNumber(std::string_view text)
{
    const std::string digits = readable(text);
    Reader in(digits);
    if (in.take('&')) {
        if (in.takeEither('h', 'H'))
            return readRadix(in, 16);
        if (in.takeEither('o', 'O'))
            return readRadix(in, 8);
        return 0.0;
    }
    return readDecimal(in);
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double floor = std::floor(value);
    const double fraction = value - floor;  // exact for doubles
    double result = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0))
        result = floor + 1.0;
    return result == 0.0 ? 0.0 : result;  // no negative zero
}

std::optional<std::int64_t> wholeNumberInRange(std::string_view text, std::int64_t lowest, std::int64_t highest)
{
    const double rounded = roundHalfEven(leadingNumber(text));
    // Compare as doubles before converting, so an out-of-range value never
    // reaches the conversion.
    if (!(rounded >= static_cast<double>(lowest) && rounded <= static_cast<double>(highest)))
        return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

} // namespace savestate
