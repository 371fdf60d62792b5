// Std
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Project
#include "savestate/encoding.h"

// GoogleTest
#include <gtest/gtest.h>

using namespace savestate;

namespace {

// Values and their bytes worked out by hand, low byte first.
const struct {
    // Each row pairs one encoding and value with the full byte sequence, so -1000 as S16le is
    // 0xFC18 and stands as 0x18, 0xFC.
    Encoding encoding;
    std::int64_t value;
    std::vector<std::uint8_t> bytes;
} kCodes[] = {
    {Encoding::U8, 0, {0x00}},
    {Encoding::U8, 255, {0xFF}},
    {Encoding::U8Block, 7, {0x07}},
    {Encoding::S16le, 0, {0x00, 0x00}},
    {Encoding::S16le, -1, {0xFF, 0xFF}},
    {Encoding::S16le, -1000, {0x18, 0xFC}},
    {Encoding::S16le, -32768, {0x00, 0x80}},
    {Encoding::S16le, 32767, {0xFF, 0x7F}},
    {Encoding::S16le, 258, {0x02, 0x01}},
    {Encoding::U24le, 983039, {0xFF, 0xFF, 0x0E}},
    {Encoding::U24le, 9961471, {0xFF, 0xFF, 0x97}},
    {Encoding::U24le, 16777215, {0xFF, 0xFF, 0xFF}},
    {Encoding::U24le, 0x010203, {0x03, 0x02, 0x01}},
};

// The table is checked in both directions, because an encode and decode that shared the same
// byte-order mistake would still undo each other.
TEST(Encoding, LoadAndSaveAgreeOnEveryEncodingsBytes)
{
    for (const auto &row : kCodes) {
        SCOPED_TRACE(row.value);
        // This must hold before decode runs: decode gets a bare pointer with no length, so a row
        // shorter than the encoding's width would be read past its end.
        ASSERT_EQ(widthOf(row.encoding), row.bytes.size());
        EXPECT_EQ(decode(row.encoding, row.bytes.data()), row.value);
        const EncodedBytes bytes = encode(row.encoding, row.value);
        // Only the first row.bytes.size() bytes are compared; whatever EncodedBytes holds beyond
        // the width is not tested.
        EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + row.bytes.size()), row.bytes);
    }
}

TEST(Encoding, TypedTextsAreTakenExactlyToEachEndOfTheRange)
{
    const struct {
        Encoding encoding;
        std::string text;
        // Empty means the text is refused. Rounding to even comes before the range check: "-0.5"
        // becomes 0 and fits U8, while "32767.5" becomes 32768 and does not fit S16le. "&HFFFF" is
        // plain 65535, not -1.
        std::optional<std::int64_t> value;
    } rows[] = {
        {Encoding::U8, "255", 255},         {Encoding::U8, "256", std::nullopt},
        {Encoding::U8, "-0.5", 0},          {Encoding::U8, "-1", std::nullopt},
        {Encoding::S16le, "-32768", -32768}, {Encoding::S16le, "-32769", std::nullopt},
        {Encoding::S16le, "32767.5", std::nullopt}, {Encoding::S16le, "&HFFFF", std::nullopt},
        {Encoding::U24le, "16777215", 16777215}, {Encoding::U24le, "16777216", std::nullopt},
        {Encoding::U8Block, "1e999", std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(valueFromText(row.encoding, row.text), row.value);
    }
}

} // namespace
