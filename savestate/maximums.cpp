/*
 * Turns a maximum for party gold, the step counter or one character's experience into a list of
 * one-byte writes, then passes the whole list to the save state in one apply() call and returns
 * its Status unchanged.
 */
#include "savestate/maximums.h"

// Project
#include "savestate/encoding.h"

namespace savestate {
namespace {

// `value` in `encoding` as one single-byte write per byte, lowest
// position first.
WriteList byteByByte(Position first, Encoding encoding, std::int64_t value)
{
    const EncodedBytes bytes = encode(encoding, value);
    WriteList writes;
    for (std::uint32_t i = 0; i < widthOf(encoding); ++i)
        writes.push_back(Write::u8(first + i, bytes[i]));
    return writes;
}

} // namespace

WriteList maxGoldWrites() { return byteByByte(kPartyGold.at, kPartyGold.encoding, kMaxGold); }

WriteList maxStepsWrites() { return byteByByte(kStepCounter.at, kStepCounter.encoding, kMaxSteps); }

WriteList maxExperienceWrites(int k)
{
    assert(isCharacter(k));
    const Encoding encoding = field::kExperience.encoding;
    // For k = 2 the record starts at 2966 + 88 = 3054 and experience lies 4 further on, so the
    // writes go to positions 3058, 3059 and 3060.
    return byteByByte(positionOf(k, field::kExperience), encoding, rangeOf(encoding).highest);
}

Status maxGold(SaveState &state) { return state.apply(maxGoldWrites()); }

Status maxSteps(SaveState &state) { return state.apply(maxStepsWrites()); }

Status maxExperience(SaveState &state, int k) { return state.apply(maxExperienceWrites(k)); }

} // namespace savestate
