// Std
#include <filesystem>

// Project
#include "fixture.h"
#include "savestate/save_state.h"

// GoogleTest
#include <gtest/gtest.h>

using namespace savestate;
using namespace testing_support;

namespace {

TEST(SaveState, OpeningAMissingFileCreatesItEmpty)
{
    TempDir dir;
    const std::string path = dir.file("new.wss");
    SaveState state;
    ASSERT_TRUE(state.open(path));
    EXPECT_TRUE(state.isOpen());
    EXPECT_EQ(state.path(), path);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0U);
    // Nothing about the file is checked at open: it reads as zeros.
    EXPECT_EQ(*state.readU8(Position{2966}), 0);
}

TEST(SaveState, OpeningKeepsTheFileAndReadsAtOneBasedPositions)
{
    OpenedFile file;
    SaveState &state = file.state();
    EXPECT_EQ(file.bytes(), ramp());
    EXPECT_EQ(*state.readU8(Position{1}), rampByte(0));
    EXPECT_EQ(*state.readU8(Position{2966}), rampByte(0xB95));
    const auto word = *state.readS16le(Position{2977});
    EXPECT_EQ(static_cast<std::uint16_t>(word), rampByte(0xBA0) | (rampByte(0xBA1) << 8));
}

TEST(SaveState, ReadsBeyondTheEndGiveZero)
{
    OpenedFile file(ramp(100));
    SaveState &state = file.state();
    EXPECT_EQ(*state.readU8(Position{3000}), 0);
    EXPECT_EQ(*state.readS16le(Position{100}), rampByte(99));  // low byte real, high byte beyond the end
    const auto bytes = *state.readBytes(Position{99}, 4);
    EXPECT_EQ(bytes, (Bytes{rampByte(98), rampByte(99), 0, 0}));
}

TEST(SaveState, SixteenBitValuesAreTwosComplementLowByteFirst)
{
    OpenedFile file;
    SaveState &state = file.state();
    ASSERT_TRUE(state.writeS16le(Position{2977}, -1000));
    Bytes expected = ramp();
    patch(expected, 0xBA0, {0x18, 0xFC});
    EXPECT_EQ(file.bytes(), expected);
    EXPECT_EQ(*state.readS16le(Position{2977}), -1000);

    ASSERT_TRUE(state.writeU8(Position{2966}, 0xAB));
    patch(expected, 0xB95, {0xAB});
    EXPECT_EQ(file.bytes(), expected);
}

TEST(SaveState, CloseAndCommandsWithoutAFile)
{
    SaveState state;
    state.close();  // nothing open: nothing happens
    EXPECT_FALSE(state.isOpen());
    const Status written = state.writeU8(Position{2966}, 1);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().kind, ErrorKind::NoFileOpen);
    EXPECT_NE(written.error().message.find("No save state is open"), std::string::npos);
    EXPECT_FALSE(state.readU8(Position{1}).ok());
}

TEST(SaveState, ACommandNeverGrowsAFile)
{
    // Files too short to be a save state are in the bad-file table; here a
    // long file, and a write just past its end.
    OpenedFile file(ramp(4000));
    const Status applied = file.state().apply({Write::u8(Position{1}, 0xEE), Write::u8(Position{4001}, 0xEE)});
    ASSERT_FALSE(applied);
    EXPECT_EQ(applied.error().kind, ErrorKind::TooShort);
    EXPECT_NE(applied.error().message.find("it is 4000 bytes long, and the editor needs at least 4001 bytes"),
              std::string::npos)
        << applied.error().message;
    EXPECT_EQ(file.bytes(), ramp(4000));
}

} // namespace
