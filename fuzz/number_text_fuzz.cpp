// Reading a number from arbitrary bytes: no crash and no undefined behaviour,
// and the whole-number readers agree with the leading number rounded half to
// even and the range of their field.

// Std
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Project
#include "fuzz_check.h"
#include "savestate/encoding.h"
#include "savestate/number_text.h"

using fuzzing::check;

namespace {

template <typename Int>
void checkAgrees(std::optional<Int> read, double rounded, double lowest, double highest)
{
    const bool fits = rounded >= lowest && rounded <= highest;
    check(read.has_value() == fits, "a whole number is read exactly when the rounded number fits its field");
    if (read)
        check(static_cast<double>(*read) == rounded, "the whole number read is the rounded number");
}

// The one-byte characters that draw nothing: the controls and the space.
bool isBlank(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b <= 0x20 || b == 0x7F;
}

// A few of the longer characters that draw nothing, in UTF-8.
constexpr std::string_view kInvisible[] = {
    "\xC2\xA0", "\xC2\xAD", "\xE2\x80\x8B", "\xE2\x80\x8F", "\xE2\x80\xAE", "\xEF\xBB\xBF", "\xE3\x80\x80",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const double number = savestate::leadingNumber(text);
    check(!std::isnan(number), "the leading number is never NaN");

    const double rounded = savestate::roundHalfEven(number);
    if (std::isfinite(number)) {
        check(rounded == std::floor(rounded), "rounding gives a whole number");
        const double distance = std::fabs(rounded - number);
        check(distance <= 0.5, "rounding moves a number by half at the most");
        if (distance == 0.5)
            check(std::fmod(rounded, 2.0) == 0.0, "a half goes to the even neighbour");
    } else {
        check(rounded == number, "infinities stay as they are");
    }
    check(!(rounded == 0.0 && std::signbit(rounded)), "rounding gives no negative zero");

    checkAgrees(savestate::valueFromText(savestate::Encoding::U8, text), rounded, 0.0, 255.0);
    checkAgrees(savestate::valueFromText(savestate::Encoding::S16le, text), rounded, -32768.0, 32767.0);

    // Blanks count for nothing wherever they stand.
    std::string withoutBlanks;
    for (const char c : text) {
        if (!isBlank(c))
            withoutBlanks += c;
    }
    check(savestate::leadingNumber(withoutBlanks) == number, "blanks do not change the number");

    // Nor do the longer ones, put between any two bytes of a text made of
    // ASCII alone (where no byte can belong to another character).
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        for (std::size_t at = 0; at <= text.size() && at < 8; ++at) {
            for (const std::string_view invisible : kInvisible) {
                std::string with(text.substr(0, at));
                with += invisible;
                with += text.substr(at);
                check(savestate::leadingNumber(with) == number, "a character that draws nothing does not change the number");
            }
        }
    }
    return 0;
}
