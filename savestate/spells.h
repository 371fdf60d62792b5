#pragma once

// A character's spell charges: for each spell level 1 to 8 two one-byte
// values, a and b, in a 16-byte block of the character record.

// Std
#include <array>
#include <cstdint>
#include <string>

// Project
#include "savestate/error.h"
#include "savestate/save_state.h"

namespace savestate {

inline constexpr int kSpellLevels = 8;
inline constexpr int kSpellChargeCount = 2 * kSpellLevels;

// Block order: index 0 to 7 hold value a of levels 1 to 8, index 8 to 15
// value b of levels 1 to 8.
using SpellTexts = std::array<std::string, kSpellChargeCount>;
using SpellCharges = std::array<std::uint8_t, kSpellChargeCount>;

constexpr int spellIndex(int level, bool second) { return (second ? kSpellLevels : 0) + level - 1; }

// Puts "0" into every field whose text is exactly empty; anything else, a
// lone space included, stays as it is.
void fillEmptySpellTexts(SpellTexts &texts);

// The sixteen single-byte writes of character k's block (1 to 4), in
// ascending position. Each text is read by the number-reading rule and
// rounded; one that does not fit a byte is an error naming its index.
Result<WriteList> spellChargeWrites(int k, const SpellTexts &texts);

// Writes character k's block as one command (SaveState::apply).
Status saveSpellCharges(SaveState &state, int k, const SpellTexts &texts);

// The sixteen stored bytes of character k's block, in block order, as the
// state's version of the file holds them.
Result<SpellCharges> readSpellCharges(const SaveState &state, int k);

} // namespace savestate
