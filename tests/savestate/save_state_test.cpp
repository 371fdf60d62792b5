// Std
#include <filesystem>
#include <ctime>
#include <functional>

// System
#include <fcntl.h>
#include <sys/stat.h>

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

// Another program may write or replace the file while the editor holds it.
TEST(SaveState, ChangesOnDiskByOthersAreSeenAndOurOwnAreNot)
{
    const auto touchLater = [](const std::string &path) {
        // Coarse file-system clocks can give two quick writes one time; a
        // program saving a new state comes seconds later.
        const timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) + 5, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    };
    const struct {
        const char *what;
        std::function<void(const OpenedFile &)> meanwhile;
        DiskChange seen;
    } rows[] = {
        {"nothing", [](const OpenedFile &) {}, DiskChange::None},
        {"rewritten in place",
         [&](const OpenedFile &f) {
             writeFile(f.path(), ramp(kRampSize));
             touchLater(f.path());
         },
         DiskChange::Modified},
        {"grown", [](const OpenedFile &f) { writeFile(f.path(), ramp(kRampSize + 1)); }, DiskChange::Modified},
        {"replaced",
         [](const OpenedFile &f) {
             writeFile(f.path() + ".new", ramp());
             std::filesystem::rename(f.path() + ".new", f.path());
         },
         DiskChange::Replaced},
        {"moved aside, a new file at its path",
         [](const OpenedFile &f) {
             std::filesystem::rename(f.path(), f.path() + ".old");
             writeFile(f.path(), ramp());
         },
         DiskChange::Replaced},
        {"deleted", [](const OpenedFile &f) { std::filesystem::remove(f.path()); }, DiskChange::Gone},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        OpenedFile file;
        ASSERT_TRUE(file.state().writeU8(Position{3000}, 1));  // our own write is not a change
        EXPECT_EQ(*file.state().changeOnDisk(), DiskChange::None);
        row.meanwhile(file);
        EXPECT_EQ(*file.state().changeOnDisk(), row.seen);
    }
    SaveState none;
    EXPECT_EQ(*none.changeOnDisk(), DiskChange::None);
}

TEST(SaveState, ReopenFollowsAReplacedFileAndCreatesNothing)
{
    OpenedFile file;
    Bytes newer = ramp();
    patch(newer, 0, {0xAA});
    writeFile(file.path() + ".new", newer);
    std::filesystem::rename(file.path() + ".new", file.path());
    ASSERT_TRUE(file.state().reopen());
    EXPECT_EQ(*file.state().changeOnDisk(), DiskChange::None);
    ASSERT_TRUE(file.state().writeU8(Position{2}, 0xBB));
    patch(newer, 1, {0xBB});
    EXPECT_EQ(file.bytes(), newer);

    std::filesystem::remove(file.path());
    const Status reopened = file.state().reopen();
    ASSERT_FALSE(reopened);
    EXPECT_NE(reopened.error().message.find("No such file or directory"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file.path()));
}

} // namespace
