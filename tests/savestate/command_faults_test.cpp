// Every command is all or nothing: whichever of its writes fails, or its
// flush, the file ends exactly as it began.

// Std
#include <functional>

// Project
#include "edited_party.h"
#include "fixture.h"
#include "hand_layout.h"
#include "savestate/character.h"
#include "savestate/maximums.h"
#include "savestate/spells.h"

// GoogleTest
#include <gtest/gtest.h>

using namespace savestate;
using namespace testing_support;

namespace {

// The name labels test traces, and run acts on a state that is already open. The tests call run
// many times, each on a new ramp file, so it must write the same way every time.
struct Command {
    std::string name;
    std::function<Status(SaveState &)> run;
};

// Each entry must succeed on an untouched ramp file and change at least one byte of it, because
// the clean run below asserts both.
std::vector<Command> allCommands()
{
    std::vector<Command> commands = {
        {"writes that touch one position twice",
         [](SaveState &s) {
             const Position classCode1 = positionAt(hand::kClassCode.of(1));
             // Class code 1 is set to 1 and later to 3, so an undo that restored the value between
             // the two writes, instead of the ramp's byte, would show in the byte comparison.
             return s.apply({Write::u8(classCode1, 1), Write::encoded(positionAt(hand::kHpSecond.of(1)), Encoding::S16le, -2),
                             Write::u8(classCode1, 3), Write::u8(positionAt(hand::kLastWritten), 4)});
         }},
        {"maxGold", maxGold},
        {"maxSteps", maxSteps},
        {"save the party", [](SaveState &s) { return saveParty(s, editedParty(*loadParty(s))); }},
    };
    for (int k = 1; k <= 4; ++k) {
        // k is captured by value because the lambda runs after this loop has ended.
        commands.push_back({"maxExperience " + std::to_string(k), [k](SaveState &s) { return maxExperience(s, k); }});
        commands.push_back({"saveSpellCharges " + std::to_string(k), [k](SaveState &s) {
                                SpellTexts texts;
                                texts.fill("1");
                                return saveSpellCharges(s, k, texts);
                            }});
    }
    return commands;
}

TEST(CommandFaults, EveryWriteAndTheFlushCanFailWithoutAChange)
{
    for (const Command &command : allCommands()) {
        // A clean run counts the command's writes.
        auto counting = std::make_shared<Faults>();
        {
            OpenedFile file(ramp(), faultyOpener(counting));
            const Status ran = command.run(file.state());
            ASSERT_TRUE(ran) << command.name << ": " << dump(ran.error());
            // A command that left the ramp as it was would pass the unchanged-file checks below
            // without proving anything.
            ASSERT_NE(file.bytes(), ramp()) << command.name;
        }
        const int writeCount = counting->writes;
        ASSERT_GT(writeCount, 0);

        // The count from the clean run sets the number of passes. With 3 writes, passes 1 to 3
        // refuse that write and pass 4 lets them all through and fails the flush.
        for (int failing = 1; failing <= writeCount + 1; ++failing) {
            const bool flushFails = failing > writeCount;
            SCOPED_TRACE(command.name + (flushFails ? ": the flush fails" : ": write " + std::to_string(failing) + " fails"));
            auto faults = std::make_shared<Faults>();
            // Writes are numbered from 1, so 0 refuses none and the command gets as far as its
            // flush.
            faults->failingWrite = flushFails ? 0 : failing;
            faults->failFlush = flushFails;
            OpenedFile file(ramp(), faultyOpener(faults));
            const Status ran = command.run(file.state());
            ASSERT_FALSE(ran);
            const Error &error = ran.error();
            EXPECT_EQ(error.cause, flushFails ? Cause::FlushRefused : Cause::WriteRefused) << dump(error);
            EXPECT_EQ(error.path, file.path());
            EXPECT_EQ(error.systemError, flushFails ? EIO : ENOSPC);
            // By the time the flush fails the new bytes are written, so they have to be put back.
            // A refused write must report an unchanged file, whichever write it was.
            EXPECT_EQ(error.aftermath, flushFails ? Aftermath::EarlierBytesPutBack : Aftermath::NothingChanged);
            EXPECT_EQ(file.bytes(), ramp());
        }
    }
}

// A full disk and a hole in the file under the records: the write fails
// before its first byte, and a put-back would fail the same way. Nothing
// changed, and the message says so.
TEST(CommandFaults, AWriteThatChangedNothingSaysNothingWasChanged)
{
    for (const Command &command : allCommands()) {
        SCOPED_TRACE(command.name);
        auto faults = std::make_shared<Faults>();
        faults->diskFull = true;
        OpenedFile file(ramp(), faultyOpener(faults));
        const Status ran = command.run(file.state());
        ASSERT_FALSE(ran);
        const Error &error = ran.error();
        EXPECT_EQ(error.cause, Cause::WriteRefused) << dump(error);
        EXPECT_EQ(error.path, file.path());
        EXPECT_EQ(error.systemError, ENOSPC);
        EXPECT_EQ(error.aftermath, Aftermath::NothingChanged);
        // Zero means no failed put-back is reported, even though the disk stays full throughout
        // the command.
        EXPECT_EQ(error.putBackError, 0);
        EXPECT_EQ(file.bytes(), ramp());
    }
}

} // namespace
