// Std
#include <filesystem>
#include <ctime>
#include <functional>

// System
#include <fcntl.h>
#include <sys/stat.h>

// Project
#include "fixture.h"
#include "hand_layout.h"
#include "savestate/character.h"
#include "savestate/maximums.h"
#include "savestate/save_state.h"
#include "savestate/spells.h"

// GoogleTest
#include <gtest/gtest.h>

using namespace savestate;
using namespace testing_support;

namespace {

// A word across two fields, character 1's HP high byte and strength: the state
// reads and writes bytes at positions, not fields.
constexpr std::size_t kAcross = hand::kHp.of(1, 1);

// A path that names no file is said to be gone, on every way into the
// core: it is never made into an empty file that would show an all-zero
// party.
TEST(SaveState, OpeningAMissingFileCreatesNothing)
{
    TempDir dir;
    const std::string path = dir.file("new.wss");
    SaveState state;
    const Status opened = state.open(path);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().cause, Cause::OpenRefused);
    EXPECT_EQ(opened.error().systemError, ENOENT);
    EXPECT_EQ(opened.error().path, path);
    EXPECT_FALSE(state.isOpen());
    EXPECT_FALSE(std::filesystem::exists(path));

    // An empty file that exists opens: nothing about its contents is
    // checked there, and it reads as zeros.
    writeFile(path, {});
    ASSERT_TRUE(state.open(path));
    EXPECT_EQ(*state.readU8(positionAt(hand::recordStart(1))), 0);
}

TEST(SaveState, OpeningKeepsTheFileAndReadsAtOneBasedPositions)
{
    OpenedFile file;
    SaveState &state = file.state();
    EXPECT_EQ(file.bytes(), ramp());
    EXPECT_EQ(*state.readU8(Position{1}), rampByte(0));
    EXPECT_EQ(*state.readU8(positionAt(hand::recordStart(1))), rampByte(hand::recordStart(1)));
    const auto word = *state.readS16le(positionAt(kAcross));
    EXPECT_EQ(static_cast<std::uint16_t>(word), rampByte(kAcross) | (rampByte(kAcross + 1) << 8));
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
    ASSERT_TRUE(state.writeS16le(positionAt(kAcross), -1000));
    Bytes expected = ramp();
    patch(expected, kAcross, {0x18, 0xFC});
    EXPECT_EQ(file.bytes(), expected);
    EXPECT_EQ(*state.readS16le(positionAt(kAcross)), -1000);

    ASSERT_TRUE(state.writeU8(positionAt(hand::recordStart(1)), 0xAB));
    patch(expected, hand::recordStart(1), {0xAB});
    EXPECT_EQ(file.bytes(), expected);
}

TEST(SaveState, CloseAndCommandsWithoutAFile)
{
    SaveState state;
    state.close();  // nothing open: nothing happens
    EXPECT_FALSE(state.isOpen());
    const Status written = state.writeU8(positionAt(hand::recordStart(1)), 1);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().cause, Cause::NoFileOpen);
    EXPECT_FALSE(state.readU8(Position{1}).ok());
}

TEST(SaveState, ACommandNeverGrowsAFile)
{
    // Files too short to be a save state are in the bad-file table; here a
    // long file, and a write just past its end.
    OpenedFile file(ramp(4000));
    const Status applied = file.state().apply({Write::u8(Position{1}, 0xEE), Write::u8(Position{4001}, 0xEE)});
    ASSERT_FALSE(applied);
    EXPECT_EQ(applied.error().cause, Cause::TooShort);
    EXPECT_EQ(applied.error().length.found, 4000U);
    EXPECT_EQ(applied.error().length.wanted, 4001U);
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
        // As cp -p, rsync -t, tar and touch -r leave it: only the change time tells.
        {"rewritten in place, its modification time put back",
         [](const OpenedFile &f) {
             struct stat was {};
             ASSERT_EQ(::stat(f.path().c_str(), &was), 0);
             Bytes other = ramp();
             patch(other, 0x100, {0xEE});  // outside the block
             writeFile(f.path(), other);
             const timespec times[2] = {was.st_atim, was.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, f.path().c_str(), times, 0), 0);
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
        ASSERT_TRUE(file.state().writeU8(positionAt(hand::kLevel.of(1)), 1));  // our own write is not a change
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
    EXPECT_EQ(reopened.error().cause, Cause::OpenAgainRefused);
    EXPECT_EQ(reopened.error().systemError, ENOENT);
    EXPECT_EQ(reopened.error().path, file.path());
    EXPECT_FALSE(std::filesystem::exists(file.path()));
}

// Character 1's HP, as the other program writes it: 4321.
void writeHp4321(const std::string &path)
{
    Bytes newer = readFile(path);
    patch(newer, hand::kHp.of(1), {0xE1, 0x10});
    writeFile(path, newer);
}

// The editor shows HP 999 for character 1, read before another program wrote
// 4321 there; its save must not put the stale value back unasked.
TEST(SaveState, AStaleSaveDoesNotOverwriteAnotherProgramsChange)
{
    const struct {
        const char *what;
        bool hideStamp;  // only the block's bytes can tell
    } rows[] = {{"its modification time put back", false}, {"a file access without a stamp", true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        auto faults = std::make_shared<Faults>();
        faults->hideStamp = row.hideStamp;
        OpenedFile file(ramp(), faultyOpener(faults));
        Party party = *loadParty(file.state());
        party[0].text(StatField::Hp) = "999";

        struct stat was {};
        ASSERT_EQ(::stat(file.path().c_str(), &was), 0);
        writeHp4321(file.path());
        const timespec times[2] = {was.st_atim, was.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.path().c_str(), times, 0), 0);
        const Bytes theirs = file.bytes();

        EXPECT_EQ(*file.state().changeOnDisk(), DiskChange::Modified);
        const Status saved = saveParty(file.state(), party);
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error().cause, Cause::ChangedSinceRead);
        EXPECT_EQ(file.bytes(), theirs);

        // Writing anyway: the file is taken as it now is, and the save goes through.
        ASSERT_TRUE(file.state().reopen());
        ASSERT_TRUE(saveParty(file.state(), party));
        const Bytes saved999 = file.bytes();
        EXPECT_EQ(Bytes(saved999.begin() + hand::kHp.of(1), saved999.begin() + hand::kHp.of(1, 2)), (Bytes{0xE7, 0x03}));
    }
}

// The view the guard compares with is what the windows last read: values
// read after another program wrote them are no stale view.
TEST(SaveState, ValuesReadAfterAnotherProgramsWriteAreNotStale)
{
    OpenedFile file;
    Bytes newer = ramp();
    patch(newer, hand::kSpellA.of(2), Bytes(16, 3));  // character 2's spell charges
    writeFile(file.path(), newer);
    ASSERT_TRUE(file.state().reopen());  // the stamp alone would not tell here
    writeFile(file.path(), ramp());      // the other program puts the old charges back
    // Same length, and possibly the same times: only the block tells.
    EXPECT_EQ(*file.state().changeOnDisk(), DiskChange::Modified);
    ASSERT_TRUE(readSpellCharges(file.state(), 2));  // the magic editor shows them
    ASSERT_TRUE(file.state().reopen());
    EXPECT_EQ(*file.state().changeOnDisk(), DiskChange::None);
}

// The save was written and flushed, and only the read that checks it fails:
// the player is told the changes were written but could not be checked,
// rather than a bare read error that reads as if nothing was saved.
TEST(SaveState, ACheckThatFailsAfterTheFlushSaysTheChangesWereWritten)
{
    auto faults = std::make_shared<Faults>();
    OpenedFile file(ramp(), faultyOpener(faults));
    faults->afterFirstFlush = [&faults] { faults->failReads = true; };
    const Status written = file.state().writeU8(positionAt(hand::recordStart(1)), 0xEE);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().cause, Cause::ReadRefused) << dump(written.error());
    EXPECT_EQ(written.error().systemError, EIO);
    EXPECT_EQ(written.error().aftermath, Aftermath::WrittenButUnchecked);
    EXPECT_EQ(file.bytes()[hand::recordStart(1)], 0xEE);
}

// Gold at its maximum, as another program writes it: outside the span a
// save of the party writes, inside the block.
void writeGold(const std::string &path)
{
    Bytes newer = readFile(path);
    patch(newer, hand::kGold, {0xFF, 0xFF, 0x0E});
    writeFile(path, newer);
}

// Another program acts in the instant between the check and the write, or
// between the flush and the check after it: the command says what happened
// and where the other program's bytes went, never success.
TEST(SaveState, AChangeDuringTheSaveIsReportedInsteadOfSuccess)
{
    enum class Command { SaveParty, MaxGold };
    enum class When { BeforeTheWrite, AfterTheFlush };
    const struct {
        const char *what;
        Command command;
        When when;
        std::function<void(const std::string &path)> act;
        Cause cause;
        OtherBytes other;
        Lengths length;  // of a file cut short: now, and before
    } rows[] = {
        // The save's own write reaches past the cut and grows the file back
        // to the last byte it writes, character 4's luck.
        {"cut short", Command::SaveParty, When::BeforeTheWrite,
         [](const std::string &path) { std::filesystem::resize_file(path, 1000); }, Cause::CutShortWhileSaving,
         OtherBytes::None, {hand::kLuck.of(4) + 1, kRampSize}},
        {"another file moved onto its name", Command::SaveParty, When::BeforeTheWrite,
         [](const std::string &path) {
             writeFile(path + ".new", ramp(100));
             std::filesystem::rename(path + ".new", path);
         },
         Cause::ReplacedWhileSaving, OtherBytes::None, {}},
        {"deleted", Command::SaveParty, When::BeforeTheWrite,
         [](const std::string &path) { std::filesystem::remove(path); }, Cause::DeletedWhileSaving, OtherBytes::None,
         {}},
        {"HP written over the save's", Command::SaveParty, When::AfterTheFlush, writeHp4321,
         Cause::WrittenIntoWhileSaving, OtherBytes::OverTheEditors, {}},
        // Outside the span the command writes, but inside the block: the
        // file holds the save, and the other program's change beside it.
        {"gold written before the save's write", Command::SaveParty, When::BeforeTheWrite, writeGold,
         Cause::WrittenIntoWhileSaving, OtherBytes::BesideTheEditors, {}},
        {"gold written after the flush", Command::SaveParty, When::AfterTheFlush, writeGold,
         Cause::WrittenIntoWhileSaving, OtherBytes::BesideTheEditors, {}},
        {"HP written during Max GP", Command::MaxGold, When::BeforeTheWrite, writeHp4321,
         Cause::WrittenIntoWhileSaving, OtherBytes::BesideTheEditors, {}},
        // The whole file written anew in place, longer: the block as it was.
        {"rewritten longer", Command::MaxGold, When::AfterTheFlush,
         [](const std::string &path) {
             Bytes longer = readFile(path);
             longer.push_back(0);
             writeFile(path, longer);
         },
         Cause::WrittenIntoWhileSaving, OtherBytes::BesideTheEditors, {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        auto faults = std::make_shared<Faults>();
        OpenedFile file(ramp(), faultyOpener(faults));
        const Party party = *loadParty(file.state());
        const std::string path = file.path();
        (row.when == When::AfterTheFlush ? faults->afterFirstFlush : faults->beforeFirstWrite) = [&] { row.act(path); };
        const Status saved = row.command == Command::SaveParty ? saveParty(file.state(), party) : maxGold(file.state());
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error().cause, row.cause) << dump(saved.error());
        EXPECT_EQ(saved.error().kind(), ErrorKind::ChangedWhileSaving);
        EXPECT_EQ(saved.error().path, path);
        EXPECT_EQ(saved.error().otherBytes, row.other);
        EXPECT_EQ(saved.error().length.found, row.length.found);
        EXPECT_EQ(saved.error().length.wanted, row.length.wanted);
        // The next command asks before it writes, and writes nothing.
        EXPECT_NE(*file.state().changeOnDisk(), DiskChange::None);
        if (row.cause == Cause::WrittenIntoWhileSaving) {
            const Bytes left = file.bytes();
            const Status next = maxSteps(file.state());
            ASSERT_FALSE(next);
            EXPECT_EQ(next.error().cause, Cause::ChangedSinceRead) << dump(next.error());
            EXPECT_EQ(file.bytes(), left);
        }
    }
}

// What a change during Max GP beside its bytes leaves: the gold and the
// other program's HP, both.
TEST(SaveState, BytesWrittenBesideTheSaveAreKeptAndTold)
{
    auto faults = std::make_shared<Faults>();
    OpenedFile file(ramp(), faultyOpener(faults));
    faults->beforeFirstWrite = [&file] { writeHp4321(file.path()); };
    const Status saved = maxGold(file.state());
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().otherBytes, OtherBytes::BesideTheEditors);
    Bytes expected = ramp();
    patch(expected, hand::kHp.of(1), {0xE1, 0x10});
    patch(expected, hand::kGold, {0xFF, 0xFF, 0x0E});
    EXPECT_EQ(file.bytes(), expected);
}

} // namespace
