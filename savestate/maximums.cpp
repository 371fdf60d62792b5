#include "savestate/maximums.h"

// Std
#include <array>

namespace savestate {
namespace {

// One single-byte write per byte, lowest position first.
WriteList threeBytes(Position first, const std::array<std::uint8_t, 3> &bytes)
{
    WriteList writes;
    for (std::uint32_t i = 0; i < bytes.size(); ++i)
        writes.push_back(Write::u8(first + i, bytes[i]));
    return writes;
}

} // namespace

WriteList maxGoldWrites() { return threeBytes(kPartyGold.at, {255, 255, 14}); }

WriteList maxStepsWrites() { return threeBytes(kStepCounter.at, {255, 255, 151}); }

WriteList maxExperienceWrites(int k)
{
    assert(isCharacter(k));
    return threeBytes(positionOf(k, field::kExperience), {255, 255, 255});
}

Status maxGold(SaveState &state) { return state.apply(maxGoldWrites()); }

Status maxSteps(SaveState &state) { return state.apply(maxStepsWrites()); }

Status maxExperience(SaveState &state, int k) { return state.apply(maxExperienceWrites(k)); }

} // namespace savestate
