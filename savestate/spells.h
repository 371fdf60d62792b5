#pragma once

// A character's spell charges: for each spell level (kSpellLevels) two
// one-byte values, a and b, in a block of kSpellChargeCount bytes of the
// character record.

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

// Block order: the first kSpellLevels indexes hold value a of each level,
// from level 1, the next kSpellLevels value b.
using SpellTexts = std::array<std::string, kSpellChargeCount>;
using SpellCharges = std::array<std::uint8_t, kSpellChargeCount>;

constexpr int spellIndex(int level, bool second) { return (second ? kSpellLevels : 0) + level - 1; }

// Puts "0" into every field whose text is exactly empty; anything else, a
// lone space included, stays as it is.
void fillEmptySpellTexts(SpellTexts &texts);

// The single-byte writes of character k's block (k from 1 to
// kCharacterCount), one per charge, in
// ascending position. Each text is read by the number-reading rule and
// rounded; one that does not fit a byte is an error naming its index.
Result<WriteList> spellChargeWrites(int k, const SpellTexts &texts);

// Writes character k's block as one command (SaveState::apply).
Status saveSpellCharges(SaveState &state, int k, const SpellTexts &texts);

// The stored bytes of character k's block, in block order, as the
// state's version of the file holds them.
Result<SpellCharges> readSpellCharges(const SaveState &state, int k);

} // namespace savestate
