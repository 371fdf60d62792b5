#include "savestate/number_text.h"

// Std
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace savestate {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Walks a text one character at a time, stepping over blanks wherever they
// stand, as the reading rule wants.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) { skipBlanks(); }

    bool atEnd() const { return m_pos >= m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }
    void next()
    {
        ++m_pos;
        skipBlanks();
    }
    bool take(char c)
    {
        if (atEnd() || peek() != c)
            return false;
        next();
        return true;
    }
    bool takeEither(char a, char b) { return take(a) || take(b); }

private:
    void skipBlanks()
    {
        while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
            ++m_pos;
    }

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

// The text as the reader reads it: without its blanks, which count for
// nothing wherever they stand, and with full-width digits (U+FF10 to U+FF19,
// which an East Asian input method types) as the ASCII digits they stand
// for. Those are three bytes each in UTF-8, EF BC 90 to EF BC 99; the blanks
// go first, so that one standing amid such bytes (no valid text has one
// there) cannot make the number differ from the text without it. Nothing
// else is changed, so every other character still ends the number where it
// stands.
std::string readable(std::string_view text)
{
    std::string bare;
    bare.reserve(text.size());
    for (const char c : text) {
        if (!isBlank(c))
            bare += c;
    }
    std::string out;
    out.reserve(bare.size());
    for (std::size_t i = 0; i < bare.size(); ++i) {
        if (i + 2 < bare.size() && bare[i] == '\xEF' && bare[i + 1] == '\xBC' && bare[i + 2] >= '\x90' &&
            bare[i + 2] <= '\x99') {
            out += static_cast<char>('0' + (bare[i + 2] - '\x90'));
            i += 2;
        } else {
            out += bare[i];
        }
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

namespace {

template <typename Int>
std::optional<Int> wholeNumberFromText(std::string_view text)
{
    const auto value = wholeNumberInRange(text, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
    if (!value)
        return std::nullopt;
    return static_cast<Int>(*value);
}

} // namespace

std::optional<std::uint8_t> byteFromText(std::string_view text)
{
    return wholeNumberFromText<std::uint8_t>(text);
}

std::optional<std::int16_t> int16FromText(std::string_view text)
{
    return wholeNumberFromText<std::int16_t>(text);
}

} // namespace savestate
