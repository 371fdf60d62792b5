// Std
#include <functional>

// Project
#include "fixture.h"
#include "hand_layout.h"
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
        // One type holds both the party commands, which take just the state, and the lambdas that
        // fix a character number.
        std::function<Status(SaveState &)> command;
        std::size_t offset;
        // Low byte first: gold ends at 0x0EFFFF (983039), steps at 0x97FFFF (9961471) and
        // experience at 0xFFFFFF (16777215).
        Bytes bytes;
    } rows[] = {
        {"maxGold", maxGold, hand::kGold, {0xFF, 0xFF, 0x0E}},
        {"maxSteps", maxSteps, hand::kStepCounter, {0xFF, 0xFF, 0x97}},
        {"maxExperience 1", [](SaveState &s) { return maxExperience(s, 1); }, hand::kExperience.of(1), {0xFF, 0xFF, 0xFF}},
        {"maxExperience 2", [](SaveState &s) { return maxExperience(s, 2); }, hand::kExperience.of(2), {0xFF, 0xFF, 0xFF}},
        {"maxExperience 3", [](SaveState &s) { return maxExperience(s, 3); }, hand::kExperience.of(3), {0xFF, 0xFF, 0xFF}},
        {"maxExperience 4", [](SaveState &s) { return maxExperience(s, 4); }, hand::kExperience.of(4), {0xFF, 0xFF, 0xFF}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from a fresh ramp file, so bytes left by one command cannot hide a wrong
        // write by the next.
        OpenedFile file;
        Bytes expected = ramp();
        patch(expected, row.offset, row.bytes);
        ASSERT_TRUE(row.command(file.state()));
        // The whole file is compared, so a stray write anywhere fails, not just one beside the
        // field.
        EXPECT_EQ(file.bytes(), expected);
        ASSERT_TRUE(row.command(file.state()));  // a second run gives the same file
        EXPECT_EQ(file.bytes(), expected);
    }
}

TEST(Maximums, GoldLeavesTheByteBeforeTheStepCounterAlone)
{
    Bytes image = ramp();
    // The 4 is a marker in the byte after gold's three; a gold write four bytes wide would
    // overwrite it.
    patch(image, hand::kGold, {1, 2, 3, 4});
    OpenedFile file(image);
    ASSERT_TRUE(maxGold(file.state()));
    ASSERT_TRUE(maxSteps(file.state()));
    const Bytes after = file.bytes();
    EXPECT_EQ(Bytes(after.begin() + hand::kGold, after.begin() + hand::kStepCounter + hand::kPartyFieldWidth),
              (Bytes{0xFF, 0xFF, 0x0E, 4, 0xFF, 0xFF, 0x97}));
}

TEST(Maximums, ThreeSingleByteWritesLowestFirst)
{
    const std::size_t experience3 = hand::kExperience.of(3);
    // List equality includes order and number, so the same bytes written highest first, or as one
    // wider write, would fail.
    EXPECT_EQ(maxExperienceWrites(3),
              (WriteList{Write::u8(positionAt(experience3), 255), Write::u8(positionAt(experience3 + 1), 255),
                         Write::u8(positionAt(experience3 + 2), 255)}));
    EXPECT_EQ(maxGoldWrites().front(), Write::u8(positionAt(hand::kGold), 255));
    // The last write carries the top byte: 151 is 0x97, and 151 * 65536 + 65535 = 9961471.
    EXPECT_EQ(maxStepsWrites().back(), Write::u8(positionAt(hand::kStepCounter + 2), 151));
}

} // namespace
