// Std
#include <filesystem>
#include <functional>

// System
#include <sys/socket.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <ctime>
#include <unistd.h>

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

// Files that are not save states, and how opening them must fail.
TEST(SaveState, OnlyRegularFilesOpen)
{
    TempDir dir;
    writeFile(dir.file("real.wss"), ramp(16));
    std::filesystem::create_directory(dir.file("folder"));
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir.file("missing.wss"), dir.file("dangling"));

    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = dir.file("sock");
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);

    const struct {
        std::string path;
        const char *says;
    } refused[] = {
        {dir.file("folder"), "it is a folder"},
        {dir.file("pipe"), "it is a pipe"},
        {socketPath, "it is a socket"},
        {"/dev/zero", "it is a device"},
        {dir.file("dangling"), "symbolic link to a file that does not exist"},
        {"", "no file name"},
        {dir.file("no-such-folder/x.wss"), "No such file or directory"},
    };
    for (const auto &row : refused) {
        SCOPED_TRACE(row.path);
        SaveState state;
        ASSERT_TRUE(state.open(dir.file("real.wss")));
        const Status opened = state.open(row.path);
        ASSERT_FALSE(opened);
        EXPECT_EQ(opened.error().kind, ErrorKind::CannotOpen);
        EXPECT_NE(opened.error().message.find("\"" + row.path + "\""), std::string::npos) << opened.error().message;
        EXPECT_NE(opened.error().message.find(row.says), std::string::npos) << opened.error().message;
        // The file that was open before is closed: no file is open now.
        EXPECT_FALSE(state.isOpen());
    }
    ::close(sock);
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing.wss")));
    EXPECT_EQ(readFile(dir.file("real.wss")), ramp(16));
}

TEST(SaveState, ALinkToARegularFileOpensThatFile)
{
    TempDir dir;
    writeFile(dir.file("real.wss"), ramp());
    std::filesystem::create_symlink(dir.file("real.wss"), dir.file("link.wss"));
    SaveState state;
    ASSERT_TRUE(state.open(dir.file("link.wss")));
    ASSERT_TRUE(state.writeU8(Position{3272}, 0));
    Bytes expected = ramp();
    patch(expected, 0xCC7, {0});
    EXPECT_EQ(readFile(dir.file("real.wss")), expected);
}

TEST(SaveState, AFileWithoutPermissionIsRefused)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    TempDir dir;
    for (const auto mode : {0400, 0200}) {
        const std::string path = dir.file("locked.wss");
        writeFile(path, ramp(16));
        ::chmod(path.c_str(), static_cast<mode_t>(mode));
        SaveState state;
        const Status opened = state.open(path);
        ASSERT_FALSE(opened);
        EXPECT_NE(opened.error().message.find("Permission denied"), std::string::npos);
        ::chmod(path.c_str(), 0600);
        std::filesystem::remove(path);
    }
}

TEST(SaveState, ACommandNeverGrowsAShortFile)
{
    for (const std::size_t size : {std::size_t{0}, std::size_t{100}, std::size_t{3271}}) {
        SCOPED_TRACE(size);
        OpenedFile file(ramp(size));
        // The first write would fit; the last one would not.
        const Status applied = file.state().apply({Write::u8(Position{1}, 0xEE), Write::u8(Position{3272}, 0xEE)});
        ASSERT_FALSE(applied);
        EXPECT_EQ(applied.error().kind, ErrorKind::TooShort);
        EXPECT_NE(applied.error().message.find("too short to be a save state"), std::string::npos);
        EXPECT_NE(applied.error().message.find(std::to_string(size) + " bytes long"), std::string::npos);
        EXPECT_NE(applied.error().message.find("at least 3272 bytes"), std::string::npos);
        EXPECT_EQ(file.bytes(), ramp(size));
    }

    OpenedFile exact(ramp(3272));
    EXPECT_TRUE(exact.state().apply({Write::u8(Position{3272}, 0xEE)}));
    EXPECT_EQ(std::filesystem::file_size(exact.path()), 3272U);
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
