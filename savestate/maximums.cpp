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

WriteList maxGpWrites() { return threeBytes(kPartyGold.at, {255, 255, 14}); }

WriteList maxStepsWrites() { return threeBytes(kStepCounter.at, {255, 255, 151}); }

WriteList maxExpWrites(int k)
{
    assert(isCharacter(k));
    return threeBytes(positionOf(k, field::kExperience), {255, 255, 255});
}

Status MaxGP(SaveState &state) { return state.apply(maxGpWrites()); }

Status MaxSteps(SaveState &state) { return state.apply(maxStepsWrites()); }

Status MaxExp(SaveState &state, int k) { return state.apply(maxExpWrites(k)); }

} // namespace savestate
