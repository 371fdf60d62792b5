#pragma once

// How each Encoding of the layout turns bytes into a number and back, and
// which numbers it can hold. Loading, saving, the maximums and the range an
// out-of-range error reports all ask here, so an encoding is described once.

// Std
#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Project
#include "savestate/layout.h"

namespace savestate {

// The whole numbers an encoding holds, both ends included.
struct ValueRange {
    std::int64_t lowest;
    std::int64_t highest;

    constexpr bool holds(std::int64_t value) const { return value >= lowest && value <= highest; }
};

// Bytes of one value; a U8Block is a run of U8 values, so one.
constexpr std::uint32_t widthOf(Encoding encoding)
{
    switch (encoding) {
    case Encoding::S16le:
        return 2;
    case Encoding::U24le:
        return 3;
    case Encoding::U8:
    case Encoding::U8Block:
        break;
    }
    return 1;
}

constexpr ValueRange rangeOf(Encoding encoding)
{
    switch (encoding) {
    case Encoding::S16le:
        return {-32768, 32767};
    case Encoding::U24le:
        return {0, 16777215};
    case Encoding::U8:
    case Encoding::U8Block:
        break;
    }
    return {0, 255};
}

// The bytes of one value, low byte first; only the first widthOf() count.
using EncodedBytes = std::array<std::uint8_t, 3>;

// The value held by widthOf(encoding) bytes from `bytes` on. S16le is two's
// complement.
constexpr std::int64_t decode(Encoding encoding, const std::uint8_t *bytes)
{
    std::uint32_t raw = 0;
    for (std::uint32_t i = widthOf(encoding); i-- > 0;)
        raw = (raw << 8U) | bytes[i];
    if (encoding == Encoding::S16le && raw >= 0x8000U)
        return static_cast<std::int64_t>(raw) - 0x10000;
    return raw;
}

// The bytes that hold `value`, which must lie in rangeOf(encoding).
constexpr EncodedBytes encode(Encoding encoding, std::int64_t value)
{
    assert(rangeOf(encoding).holds(value));
    // Two's complement for negative values: the low bytes of value + 2^16.
    auto raw = static_cast<std::uint32_t>(value < 0 ? value + 0x10000 : value);
    EncodedBytes bytes{};
    for (std::uint32_t i = 0; i < widthOf(encoding); ++i, raw >>= 8U)
        bytes[i] = static_cast<std::uint8_t>(raw & 0xFFU);
    return bytes;
}

// What a typed text means for a field of this encoding: the number-reading
// rule of number_text.h, rounded half to even, if it lies in the encoding's
// range; empty otherwise.
std::optional<std::int64_t> valueFromText(Encoding encoding, std::string_view text);

static_assert(decode(Encoding::S16le, encode(Encoding::S16le, -1000).data()) == -1000);
static_assert(encode(Encoding::U24le, 983039)[2] == 14 && encode(Encoding::S16le, -2)[1] == 0xFF);

} // namespace savestate
