#pragma once

// The one-click maximums: party gold, the step counter and one character's
// experience, each three bytes written low byte first.

// Std
#include <cstdint>

// Project
#include "savestate/error.h"
#include "savestate/save_state.h"

namespace savestate {

// The maximums of gold and steps are the game's own caps, below what their
// three bytes could hold.
inline constexpr std::int64_t kMaxGold = 983039;
inline constexpr std::int64_t kMaxSteps = 9961471;

// Gold 983039: bytes 255, 255, 14 at 2936, 2937, 2938.
WriteList maxGoldWrites();
// Step counter 9961471: bytes 255, 255, 151 at 2940, 2941, 2942.
WriteList maxStepsWrites();
// Experience 16777215 of character k (1 to kCharacterCount): three bytes 255 from record
// start + 4 on.
WriteList maxExperienceWrites(int k);

Status maxGold(SaveState &state);
Status maxSteps(SaveState &state);
Status maxExperience(SaveState &state, int k);

} // namespace savestate
