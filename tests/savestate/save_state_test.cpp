// Std
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

// Project
#include "edited_party.h"
#include "fixture.h"
#include "hand_layout.h"
#include "other_program.h"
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

    // Nor is an empty file that exists opened: it holds no party.
    writeFile(path, {});
    const Status empty = state.open(path);
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.error().cause, Cause::TooShort);
    EXPECT_FALSE(state.isOpen());
    EXPECT_EQ(readFile(path), Bytes{});
}

TEST(SaveState, OpeningKeepsTheFileAndReadsAtOneBasedPositions)
{
    OpenedFile file;
    SaveState &state = file.state();
    EXPECT_EQ(file.bytes(), ramp());
    // The block, from position 2936 (offset 0xB77) to 3272 (0xCC7).
    const Bytes whole = ramp();
    EXPECT_EQ(state.block(), Bytes(whole.begin() + hand::kGold, whole.begin() + hand::kLastWritten + 1));
}

// A name in any script leads to the file it names, and to no other: on
// Windows the path goes to the system in UTF-16.
TEST(SaveState, ANameInAnyScriptReachesItsFile)
{
    TempDir dir;
    // "Сохранение セーブ.wss"
    const std::string name = u8"\u0421\u043E\u0445\u0440\u0430\u043D\u0435\u043D\u0438\u0435 \u30BB\u30FC\u30D6.wss";
    const std::string path = dir.file(name);
    writeFile(path, ramp());
    SaveState state;
    ASSERT_TRUE(state.open(path));
    ASSERT_TRUE(writeByte(state, positionAt(hand::recordStart(1)), 0xAB));
    Bytes expected = ramp();
    patch(expected, hand::recordStart(1), {0xAB});
    EXPECT_EQ(readFile(path), expected);
    std::vector<std::string> names;
    const std::filesystem::directory_iterator entries(std::filesystem::u8path(dir.path()));
    std::transform(begin(entries), end(entries), std::back_inserter(names),
                   [](const std::filesystem::directory_entry &entry) { return entry.path().filename().u8string(); });
    EXPECT_EQ(names, std::vector<std::string>{name});
}

TEST(SaveState, SixteenBitValuesAreTwosComplementLowByteFirst)
{
    OpenedFile file;
    SaveState &state = file.state();
    ASSERT_TRUE(state.apply({Write::encoded(positionAt(kAcross), Encoding::S16le, -1000)}));
    Bytes expected = ramp();
    patch(expected, kAcross, {0x18, 0xFC});
    EXPECT_EQ(file.bytes(), expected);

    ASSERT_TRUE(writeByte(state, positionAt(hand::recordStart(1)), 0xAB));
    patch(expected, hand::recordStart(1), {0xAB});
    EXPECT_EQ(file.bytes(), expected);
}

TEST(SaveState, CloseAndCommandsWithoutAFile)
{
    SaveState state;
    state.close();  // nothing open: nothing happens
    EXPECT_FALSE(state.isOpen());
    const Status written = writeByte(state, positionAt(hand::recordStart(1)), 1);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().cause, Cause::NoFileOpen);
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

// Another program may write or replace the file while the editor holds it
// (deleting it: below).
TEST(SaveState, ChangesOnDiskByOthersAreSeenAndOurOwnAreNot)
{
    const struct {
        const char *what;
        std::function<void(const OpenedFile &)> meanwhile;
        std::optional<Cause> seen;  // what the next command meets
    } rows[] = {
        {"nothing", [](const OpenedFile &) {}, std::nullopt},
        {"rewritten in place",
         [](const OpenedFile &f) {
             writeFile(f.path(), ramp(kRampSize));
             setWriteTimeFromNow(f.path(), 5);
         },
         Cause::ChangedSinceRead},
        // As cp -p, rsync -t, tar, touch -r and SetFileTime leave it: only the
        // change time tells.
        {"rewritten in place, its modification time put back",
         [](const OpenedFile &f) {
             const std::int64_t was = writeTimeOf(f.path());
             Bytes other = ramp();
             patch(other, 0x100, {0xEE});  // outside the block
             writeFile(f.path(), other);
             setWriteTime(f.path(), was);
         },
         Cause::ChangedSinceRead},
        {"grown", [](const OpenedFile &f) { writeFile(f.path(), ramp(kRampSize + 1)); }, Cause::ChangedSinceRead},
        {"replaced",
         [](const OpenedFile &f) {
             writeFile(f.path() + ".new", ramp());
             moveOnto(f.path() + ".new", f.path());
         },
         Cause::ReplacedSinceRead},
        {"moved aside, a new file at its path",
         [](const OpenedFile &f) {
             std::filesystem::rename(f.path(), f.path() + ".old");
             writeFile(f.path(), ramp());
         },
         Cause::ReplacedSinceRead},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        OpenedFile file;
        ASSERT_TRUE(writeByte(file.state(), positionAt(hand::kLevel.of(1)), 1));  // our own write is not a change
        EXPECT_EQ(nextCommandMeets(file.state()), std::nullopt);
        row.meanwhile(file);
        EXPECT_EQ(nextCommandMeets(file.state()), row.seen);
    }
    SaveState none;
    EXPECT_EQ(nextCommandMeets(none), Cause::NoFileOpen);
}

TEST(SaveState, ReopenFollowsAReplacedFileAndCreatesNothing)
{
    OpenedFile file;
    Bytes newer = ramp();
    patch(newer, 0, {0xAA});
    writeFile(file.path() + ".new", newer);
    moveOnto(file.path() + ".new", file.path());
    ASSERT_TRUE(file.state().reopen());
    EXPECT_EQ(nextCommandMeets(file.state()), std::nullopt);
    ASSERT_TRUE(writeByte(file.state(), Position{2}, 0xBB));
    patch(newer, 1, {0xBB});
    EXPECT_EQ(file.bytes(), newer);
}

// Another program deletes the file between two commands: the next command
// sees it, and opening the path again creates nothing.
TEST(SaveState, AFileDeletedByAnotherProgramIsSeenAndNotMadeAgain)
{
    {
        OpenedFile file;
        ASSERT_TRUE(writeByte(file.state(), Position{3000}, 1));
        std::filesystem::remove(file.path());
        EXPECT_EQ(nextCommandMeets(file.state()), Cause::DeletedSinceRead);
        const Status written = writeByte(file.state(), Position{3000}, 2);
        ASSERT_FALSE(written);
        EXPECT_EQ(written.error().cause, Cause::DeletedSinceRead);
        const Status reopened = file.state().reopen();
        ASSERT_FALSE(reopened);
        EXPECT_EQ(reopened.error().cause, Cause::OpenAgainRefused);
        EXPECT_EQ(reopened.error().systemError, ENOENT);
        EXPECT_EQ(reopened.error().path, file.path());
        EXPECT_FALSE(std::filesystem::exists(file.path()));
    }
    // Deleted and made anew at once, as an emulator may save: the new file
    // may even get the old one's number on the disk, but not its times.
    {
        OpenedFile file;
        std::filesystem::remove(file.path());
        writeFile(file.path(), ramp());
        EXPECT_TRUE(nextCommandMeets(file.state()));
        const Status written = writeByte(file.state(), Position{3000}, 2);
        ASSERT_FALSE(written);
        EXPECT_TRUE(changedSinceRead(written.error().cause));
        EXPECT_EQ(file.bytes(), ramp());
    }
}

// A deletion in the instant before the save's write is told instead of
// success.
TEST(SaveState, AFileDeletedDuringTheSaveIsTold)
{
    if (deletionUnseenWhileOpen()) {
        GTEST_SKIP() << "this system keeps a file deleted while a command has it open at its path, showing no sign "
                        "of it, until the command closes it (Wine): only real Windows and POSIX show a deletion "
                        "during the save";
    }
    {
        auto faults = std::make_shared<Faults>();
        OpenedFile file(ramp(), faultyOpener(faults));
        const std::string path = file.path();
        faults->beforeFirstWrite = [&path] { std::filesystem::remove(path); };
        const Status saved = maxGold(file.state());
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error().cause, Cause::DeletedWhileSaving) << dump(saved.error());
        EXPECT_EQ(saved.error().path, path);
        EXPECT_EQ(nextCommandMeets(file.state()), Cause::DeletedSinceRead);
    }
}

#ifdef __linux__
// The paths of every file this process has open now.
std::vector<std::string> openFiles()
{
    std::vector<std::string> paths;
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ignored;
        paths.push_back(std::filesystem::read_symlink(entry.path(), ignored).string());
    }
    return paths;
}

// The emulator must be able to save in any way while the editor is idle: no
// call leaves the file open behind it, whether it succeeded or failed.
TEST(SaveState, HoldsNoFileBetweenCalls)
{
    auto faults = std::make_shared<Faults>();
    OpenedFile file(ramp(), faultyOpener(faults));
    const std::string path = std::filesystem::canonical(file.path()).string();
    const auto held = [&path] {
        const std::vector<std::string> open = openFiles();
        return std::find(open.begin(), open.end(), path) != open.end();
    };
    EXPECT_FALSE(held()) << "after the open";
    ASSERT_TRUE(maxGold(file.state()));
    EXPECT_FALSE(held()) << "after a command";
    ASSERT_TRUE(file.state().reopen());
    EXPECT_FALSE(held()) << "after opening again";
    faults->failingWrite = faults->writes + 1;
    ASSERT_FALSE(maxSteps(file.state()));
    EXPECT_FALSE(held()) << "after a failed write";
    writeFile(file.path(), ramp(kRampSize + 1));
    ASSERT_FALSE(maxSteps(file.state()));
    EXPECT_FALSE(held()) << "after a refusal";
    EXPECT_EQ(nextCommandMeets(file.state()), Cause::ChangedSinceRead);
    EXPECT_FALSE(held()) << "after another refusal";
}
#endif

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

        const std::int64_t was = writeTimeOf(file.path());
        writeHp4321(file.path());
        setWriteTime(file.path(), was);
        const Bytes theirs = file.bytes();

        EXPECT_EQ(nextCommandMeets(file.state()), Cause::ChangedSinceRead);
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

// Copies of a state are views of one file from the version each read: the
// one opened again after another program's write writes over it; the one
// still holding the older version is refused, also when the other program
// put the block back as it was (same length, possibly the same times: only
// the stamp's change time and the block tell).
TEST(SaveState, EachCopyKeepsTheVersionItRead)
{
    OpenedFile file;
    SaveState older = file.state();
    EXPECT_TRUE(older.sameVersion(file.state()));
    Bytes newer = ramp();
    patch(newer, hand::kSpellA.of(2), Bytes(16, 3));  // character 2's spell charges
    writeFile(file.path(), newer);
    ASSERT_TRUE(file.state().reopen());
    EXPECT_FALSE(older.sameVersion(file.state()));
    SpellCharges threes{};
    threes.fill(3);
    EXPECT_EQ(*readSpellCharges(file.state(), 2), threes);
    ASSERT_TRUE(writeByte(file.state(), positionAt(hand::kLevel.of(1)), 9));
    patch(newer, hand::kLevel.of(1), {9});
    EXPECT_EQ(file.bytes(), newer);

    const Status stale = writeByte(older, positionAt(hand::kLevel.of(2)), 9);
    ASSERT_FALSE(stale);
    EXPECT_EQ(stale.error().cause, Cause::ChangedSinceRead);
    EXPECT_EQ(file.bytes(), newer);
    EXPECT_EQ(nextCommandMeets(file.state()), std::nullopt);
}

// The save was written and flushed, and only the read that checks it fails:
// the player is told the changes were written but could not be checked,
// rather than a bare read error that reads as if nothing was saved.
TEST(SaveState, ACheckThatFailsAfterTheFlushSaysTheChangesWereWritten)
{
    auto faults = std::make_shared<Faults>();
    OpenedFile file(ramp(), faultyOpener(faults));
    faults->afterFirstFlush = [&faults] { faults->failReads = true; };
    const Status written = writeByte(file.state(), positionAt(hand::recordStart(1)), 0xEE);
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

// Experience, which a save of the party does not write but lies inside the
// stretch its one write covers.
void writeExperience2(const std::string &path)
{
    Bytes newer = readFile(path);
    patch(newer, hand::kExperience.of(2), {0x01, 0x02, 0x03});
    writeFile(path, newer);
}

// The 1-based positions of `width` bytes from 0-based `offset` on.
Span positionsOf(std::size_t offset, std::size_t width)
{
    return Span{positionAt(offset).value, positionAt(offset + width - 1).value};
}

// Another program acts in the instant between the check and the write, or
// between the flush and the check after it: the command says what happened
// and where the other program's bytes went, never success (a deletion:
// above).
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
        Lengths length;             // of a file cut short or grown: now, and before
        std::optional<Span> where;  // the other program's first and last byte among the ones read
    } rows[] = {
        // The save's own write reaches past the cut and grows the file back
        // to the last byte it writes, character 4's luck.
        {"cut short", Command::SaveParty, When::BeforeTheWrite,
         [](const std::string &path) { std::filesystem::resize_file(path, 1000); }, Cause::CutShortWhileSaving,
         OtherBytes::None, {hand::kLuck.of(4) + 1, kRampSize}, std::nullopt},
        {"another file moved onto its name", Command::SaveParty, When::BeforeTheWrite,
         [](const std::string &path) {
             writeFile(path + ".new", ramp(100));
             moveOnto(path + ".new", path);
         },
         Cause::ReplacedWhileSaving, OtherBytes::None, {}, std::nullopt},
        {"HP written over the save's", Command::SaveParty, When::AfterTheFlush, writeHp4321,
         Cause::WrittenIntoWhileSaving, OtherBytes::OverTheEditors, {}, positionsOf(hand::kHp.of(1), 2)},
        // Outside the span the command writes, but inside the block: the
        // file holds the save, and the other program's change beside it.
        {"gold written before the save's write", Command::SaveParty, When::BeforeTheWrite, writeGold,
         Cause::WrittenIntoWhileSaving, OtherBytes::BesideTheEditors, {}, positionsOf(hand::kGold, 3)},
        {"gold written after the flush", Command::SaveParty, When::AfterTheFlush, writeGold,
         Cause::WrittenIntoWhileSaving, OtherBytes::BesideTheEditors, {}, positionsOf(hand::kGold, 3)},
        {"HP written during Max GP", Command::MaxGold, When::BeforeTheWrite, writeHp4321,
         Cause::WrittenIntoWhileSaving, OtherBytes::BesideTheEditors, {}, positionsOf(hand::kHp.of(1), 2)},
        // Inside the stretch the save's one write covers, but none of its
        // values: after the flush, every value saved is still there.
        {"experience written after the flush", Command::SaveParty, When::AfterTheFlush, writeExperience2,
         Cause::WrittenIntoWhileSaving, OtherBytes::BesideTheEditors, {}, positionsOf(hand::kExperience.of(2), 3)},
        // The whole file written anew in place, longer: the block as it was.
        {"rewritten longer", Command::MaxGold, When::AfterTheFlush,
         [](const std::string &path) {
             Bytes longer = readFile(path);
             longer.push_back(0);
             writeFile(path, longer);
         },
         Cause::WrittenIntoWhileSaving, OtherBytes::BesideTheEditors, {kRampSize + 1, kRampSize}, std::nullopt},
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
        EXPECT_EQ(saved.error().path, path);
        EXPECT_EQ(saved.error().otherBytes, row.other);
        EXPECT_EQ(saved.error().length.found, row.length.found);
        EXPECT_EQ(saved.error().length.wanted, row.length.wanted);
        EXPECT_EQ(saved.error().otherBytesAt, row.where);
        // The next command asks before it writes, and writes nothing.
        EXPECT_TRUE(nextCommandMeets(file.state()));
        if (row.cause == Cause::WrittenIntoWhileSaving) {
            const Bytes left = file.bytes();
            const Status next = maxSteps(file.state());
            ASSERT_FALSE(next);
            EXPECT_EQ(next.error().cause, Cause::ChangedSinceRead) << dump(next.error());
            EXPECT_EQ(file.bytes(), left);
        }
    }
}

// What the instant before the one write cannot protect: another program's
// bytes written then inside the stretch the write covers (here character 2's
// experience, during a save of the party) are overwritten with the editor's
// copy, and the save succeeds. The guide says so; this test says when it
// stops being true.
TEST(SaveState, BytesWrittenInsideTheStretchJustBeforeTheWriteAreOverwrittenUnseen)
{
    auto faults = std::make_shared<Faults>();
    OpenedFile file(ramp(), faultyOpener(faults));
    const Party party = *loadParty(file.state());
    faults->beforeFirstWrite = [&file] { writeExperience2(file.path()); };
    ASSERT_TRUE(saveParty(file.state(), party));
    Bytes expected = ramp();
    for (int n = 1; n <= 4; ++n)
        patch(expected, hand::kHpSecond.of(n), {rampByte(hand::kHp.of(n)), rampByte(hand::kHp.of(n, 1))});
    EXPECT_EQ(file.bytes(), expected) << "the experience the other program wrote is gone";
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


// A write fails, and putting the earlier bytes back fails too: the file holds
// part of the editor's own write. The next command says that, not that
// another program changed the file, unless one did as well; it writes
// nothing either way, and a file opened again is written as usual.
TEST(SaveState, AFailedPutBackIsToldAtTheNextCommandAsTheEditorsOwn)
{
    const struct {
        const char *what;
        bool flushFails;
        std::function<void(const std::string &path)> other;  // another program, after the failure
        Cause next;
    } rows[] = {
        {"a write fails", false, nullptr, Cause::FailedWriteLeftInFile},
        {"the flush fails", true, nullptr, Cause::FailedWriteLeftInFile},
        {"a write fails, then another program writes gold", false, writeGold, Cause::ChangedSinceRead},
        {"a write fails, then another program writes over the editor's bytes", false, writeHp4321,
         Cause::ChangedSinceRead},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        auto faults = std::make_shared<Faults>();
        faults->failPutBack = true;
        faults->failFlush = row.flushFails;
        faults->failingWrite = row.flushFails ? 0 : 1;
        OpenedFile file(ramp(), faultyOpener(faults));
        const Party party = editedParty(*loadParty(file.state()));
        const Status saved = saveParty(file.state(), party);
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error().cause, row.flushFails ? Cause::FlushRefused : Cause::WriteRefused) << dump(saved.error());
        EXPECT_EQ(saved.error().aftermath, Aftermath::PutBackRefused);
        EXPECT_EQ(saved.error().putBackError, ENOSPC);
        ASSERT_NE(file.bytes(), ramp()) << "part of the save is in the file";
        if (row.other)
            row.other(file.path());

        const Bytes left = file.bytes();
        const Status next = maxSteps(file.state());
        ASSERT_FALSE(next);
        EXPECT_EQ(next.error().cause, row.next) << dump(next.error());
        EXPECT_TRUE(changedSinceRead(next.error().cause));
        EXPECT_EQ(file.bytes(), left);

        // Opened again, the file is what the editor knows, and takes a write.
        faults->failPutBack = false;
        ASSERT_TRUE(file.state().reopen());
        ASSERT_TRUE(maxSteps(file.state())) << row.what;
        Bytes expected = left;
        patch(expected, hand::kStepCounter, {0xFF, 0xFF, 0x97});
        EXPECT_EQ(file.bytes(), expected);
    }
}

#ifndef _WIN32
// A name that is not UTF-8, as the open-file dialog and a drop hand it over:
// with U+FFFD for each byte no text can hold. The open finds the file the
// name stands for by its own bytes, and never opens the file that is really
// named with U+FFFD; with both in the folder it cannot tell which one the
// player chose, and opens neither.
TEST(SaveState, ANameThatIsNotUtf8OpensItsOwnFileOrNone)
{
    const std::string shown = "\xEF\xBF\xBD\xEF\xBF\xBD.wss";  // "��.wss", as a toolkit shows both
    const std::string raw = "\xFF\xFE.wss";                      // the name on the disk: not UTF-8
    const struct {
        const char *what;
        bool rawThere;
        bool twinThere;
        std::optional<std::string> opens;  // the name the open takes, or refused
    } rows[] = {
        {"only the name that is not UTF-8", true, false, raw},
        {"only its twin, really named with U+FFFD", false, true, shown},
        {"both", true, true, std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        TempDir dir;
        if (row.rawThere)
            writeFile(dir.file(raw), ramp());
        if (row.twinThere)
            writeFile(dir.file(shown), ramp(kRampSize - 1));
        SaveState state;
        const Status opened = state.open(dir.file(shown));
        if (!row.opens) {
            ASSERT_FALSE(opened);
            EXPECT_EQ(opened.error().cause, Cause::NamesReadAlike) << dump(opened.error());
            EXPECT_EQ(opened.error().path, dir.file(shown));
            EXPECT_FALSE(state.isOpen());
        } else {
            ASSERT_TRUE(opened) << dump(opened.error());
            EXPECT_EQ(state.path(), dir.file(*row.opens));
            ASSERT_TRUE(maxGold(state));
            const Bytes before = *row.opens == raw ? ramp() : ramp(kRampSize - 1);
            Bytes expected = before;
            patch(expected, hand::kGold, {0xFF, 0xFF, 0x0E});
            EXPECT_EQ(readFile(dir.file(*row.opens)), expected);
            // Opened again by the bytes it found, even once the twin is there.
            writeFile(dir.file(raw == *row.opens ? shown : raw), {});
            EXPECT_TRUE(state.reopen());
            EXPECT_EQ(state.path(), dir.file(*row.opens));
        }
        // The file not chosen is untouched.
        if (row.rawThere && row.opens != raw) {
            EXPECT_EQ(readFile(dir.file(raw)), ramp());
        }
        if (row.twinThere && row.opens != shown) {
            EXPECT_EQ(readFile(dir.file(shown)), ramp(kRampSize - 1));
        }
    }

    // A folder whose name is not UTF-8 is found the same way.
    TempDir dir;
    std::filesystem::create_directory(dir.file("\xFF"));
    writeFile(dir.file("\xFF/state.wss"), ramp());
    SaveState state;
    ASSERT_TRUE(state.open(dir.file("\xEF\xBF\xBD/state.wss")));
    EXPECT_EQ(state.path(), dir.file("\xFF/state.wss"));
}
#endif

} // namespace
