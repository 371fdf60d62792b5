// The emulator saves a new state into the file while the editor has it open
// and idle, in each of the ways Windows programs commonly save. Windows only:
// the other program is save_file.exe, a Windows program run under the same
// system (under Wine, the same Wine server), which alone sees the editor's
// share modes.
//
// Every row must hold: the other program's save gets through (the editor
// stands in no one's way between its commands), and the editor's next command
// writes nothing but asks the changed-file question, whatever became of the
// file. The rows fail where the editor keeps the file open between commands:
// its open handle refuses an emulator that shares nothing or only reading
// (a sharing violation), refuses a file moved over it (access denied), and
// under Wine keeps a deleted file at its path so that a new one cannot be made
// there, while the editor's next save says "Saved" and the file is gone once
// the editor lets go.

// Std
#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>

// Project
#include "edited_party.h"
#include "fixture.h"
#include "other_program.h"
#include "savestate/character.h"
#include "savestate/maximums.h"
#include "savestate/save_state.h"

// GoogleTest
#include <gtest/gtest.h>

using namespace savestate;
using namespace testing_support;

namespace {

enum class Command { SaveParty, MaxGold };

struct Way {
    const char *name;
    const char *way;  // save_file.exe's name for it
    // What the editor's next command must say: the file was changed in
    // place, or its path leads to another file now. A file deleted and made
    // anew may get the number of the one deleted (file systems reuse them at
    // once), and then reads as the same file, changed.
    Cause next;
    Cause orNext;
    Command command;
};

void PrintTo(const Way &way, std::ostream *out) { *out << way.way; }

constexpr Cause kChanged = Cause::ChangedSinceRead;
constexpr Cause kReplaced = Cause::ReplacedSinceRead;

const Way kWays[] = {
    {"CreateSharingNothing", "share-none", kChanged, kChanged, Command::SaveParty},
    {"CreateSharingReading", "share-read", kChanged, kChanged, Command::MaxGold},
    {"CreateSharingReadingAndWriting", "share-read-write", kChanged, kChanged, Command::SaveParty},
    {"CRuntimeTruncating", "fopen-wb", kChanged, kChanged, Command::MaxGold},
    {"CRuntimeWritingOver", "fopen-r+b", kChanged, kChanged, Command::SaveParty},
    {"NewFileMovedOverIt", "move-over", kReplaced, kReplaced, Command::SaveParty},
    {"NewFileReplacingIt", "replace", kReplaced, kReplaced, Command::MaxGold},
    {"DeletedAndMadeAnew", "delete-create", kReplaced, kChanged, Command::SaveParty},
};

// What a command came to, in the words of the record.
std::string outcome(const Status &status)
{
    if (status)
        return "done (\"Saved\")";
    switch (status.error().cause) {
    case Cause::ChangedSinceRead:
        return "refused, ChangedSinceRead";
    case Cause::ReplacedSinceRead:
        return "refused, ReplacedSinceRead";
    case Cause::DeletedSinceRead:
        return "refused, DeletedSinceRead";
    default:
        return "refused, " + dump(status.error());
    }
}

// What the file at `path` holds; nothing when there is no file.
std::optional<Bytes> contentsOf(const std::string &path)
{
    if (!std::filesystem::is_regular_file(std::filesystem::u8path(path)))
        return std::nullopt;
    return readFile(path);
}

class EmulatorSave : public ::testing::TestWithParam<Way> {};

TEST_P(EmulatorSave, GetsThroughWhileTheEditorIsIdleAndTheNextCommandAsks)
{
    const Way &way = GetParam();
    TempDir dir;
    const std::string path = dir.file("state.wss");
    const Bytes older = partyImage();
    writeFile(path, older);
    // The emulator's newer state: another party, in a file of the same length.
    Bytes newer = partyImage();
    patchEditedParty(newer);
    writeFile(dir.file("emulator.bin"), newer);

    // Opened and read as the editor opens a file, then left idle.
    SaveState state;
    ASSERT_TRUE(state.open(path));
    const auto party = loadParty(state);
    ASSERT_TRUE(party);

    const OtherSave other = saveFromAnotherProgram(way.way, path, dir.file("emulator.bin"));
    const auto afterTheSave = contentsOf(path);
    const Status next = way.command == Command::SaveParty ? saveParty(state, *party) : maxGold(state);
    const auto afterTheCommand = contentsOf(path);
    state.close();
    const auto afterTheClose = contentsOf(path);

    // What the other program got, what the editor said and what the file
    // held, for the record.
    const auto holds = [&](const std::optional<Bytes> &bytes) {
        return !bytes ? "no file" : *bytes == newer ? "the other program's save" : *bytes == older ? "the older state"
                                                                                                    : "other bytes";
    };
    std::cout << "[ " << way.way << " ] the other program: exit code " << other.exitCode << ", said \""
              << other.said.substr(0, other.said.find('\n')) << "\"; the file then held " << holds(afterTheSave)
              << "; the editor's next command: " << outcome(next) << ", the file then held " << holds(afterTheCommand)
              << "; once the editor closed it, " << holds(afterTheClose) << std::endl;

    EXPECT_EQ(other.exitCode, 0UL) << "the other program's save did not get through: " << other.said;
    EXPECT_TRUE(afterTheSave == newer) << "the file does not hold what the other program saved";
    EXPECT_FALSE(next) << "the next command wrote without asking";
    if (!next) {
        EXPECT_TRUE(next.error().cause == way.next || next.error().cause == way.orNext) << dump(next.error());
        EXPECT_EQ(next.error().path, path);
    }
    EXPECT_TRUE(afterTheCommand == newer) << "after the next command the file does not hold the other program's save";
    EXPECT_TRUE(afterTheClose == newer) << "once the editor closed it, the file does not hold the other program's "
                                           "save";
}

INSTANTIATE_TEST_SUITE_P(EmulatorSaves, EmulatorSave, ::testing::ValuesIn(kWays),
                         [](const ::testing::TestParamInfo<Way> &row) { return std::string(row.param.name); });

} // namespace
