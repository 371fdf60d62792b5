// Std
#include <functional>

// Project
#include "fixture.h"
#include "savestate/maximums.h"

// GoogleTest
#include <gtest/gtest.h>

using namespace savestate;
using namespace testing_support;

namespace {

TEST(Maximums, ExactBytesAtExactOffsetsAndNothingElse)
{
    const struct {
        const char *name;
        std::function<Status(SaveState &)> command;
        std::size_t offset;
        Bytes bytes;
    } rows[] = {
        {"maxGold", maxGold, 0xB77, {0xFF, 0xFF, 0x0E}},
        {"maxSteps", maxSteps, 0xB7B, {0xFF, 0xFF, 0x97}},
        {"maxExperience 1", [](SaveState &s) { return maxExperience(s, 1); }, 0xB99, {0xFF, 0xFF, 0xFF}},
        {"maxExperience 2", [](SaveState &s) { return maxExperience(s, 2); }, 0xBF1, {0xFF, 0xFF, 0xFF}},
        {"maxExperience 3", [](SaveState &s) { return maxExperience(s, 3); }, 0xC49, {0xFF, 0xFF, 0xFF}},
        {"maxExperience 4", [](SaveState &s) { return maxExperience(s, 4); }, 0xCA1, {0xFF, 0xFF, 0xFF}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        OpenedFile file;
        Bytes expected = ramp();
        patch(expected, row.offset, row.bytes);
        ASSERT_TRUE(row.command(file.state()));
        EXPECT_EQ(file.bytes(), expected);
        ASSERT_TRUE(row.command(file.state()));  // a second run gives the same file
        EXPECT_EQ(file.bytes(), expected);
    }
}

TEST(Maximums, GoldLeavesTheByteBeforeTheStepCounterAlone)
{
    Bytes image = ramp();
    patch(image, 0xB77, {1, 2, 3, 4});
    OpenedFile file(image);
    ASSERT_TRUE(maxGold(file.state()));
    ASSERT_TRUE(maxSteps(file.state()));
    const Bytes after = file.bytes();
    EXPECT_EQ(Bytes(after.begin() + 0xB77, after.begin() + 0xB7E), (Bytes{0xFF, 0xFF, 0x0E, 4, 0xFF, 0xFF, 0x97}));
}

TEST(Maximums, ThreeSingleByteWritesLowestFirst)
{
    EXPECT_EQ(maxExperienceWrites(3), (WriteList{Write::u8(Position{3146}, 255), Write::u8(Position{3147}, 255),
                                          Write::u8(Position{3148}, 255)}));
    EXPECT_EQ(maxGoldWrites().front(), Write::u8(Position{2936}, 255));
    EXPECT_EQ(maxStepsWrites().back(), Write::u8(Position{2942}, 151));
}

} // namespace
