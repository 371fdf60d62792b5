#pragma once

// Where the game keeps every field the editor touches, worked out by hand from
// the game's layout and written out in full, not computed by the layout table
// under test. Every test that needs an offset takes it from here; the
// end-to-end scripts read this same table (tests/e2e/hand_layout.py), so the
// offsets are written down once.
//
// Offsets are 0-based (the game's layout counts positions from 1: position =
// offset + 1).

// Std
#include <array>
#include <cstddef>

namespace testing_support::hand {

// A field of each of the four characters: its first byte's offset for
// characters 1 to 4, and its width in bytes.
struct CharacterField {
    const char *name;
    std::array<std::size_t, 4> offsets;
    std::size_t width;

    // The offset of character n's field (n is 1 to 4), plus `extra` bytes.
    constexpr std::size_t of(int n, std::size_t extra = 0) const { return offsets.at(std::size_t(n - 1)) + extra; }
};

// Table rows: keep each on one line, in this form; hand_layout.py reads them.
inline constexpr CharacterField kClassCode{"Class", {0xB95, 0xBED, 0xC45, 0xC9D}, 1};
inline constexpr CharacterField kLevel{"Level", {0xB98, 0xBF0, 0xC48, 0xCA0}, 1};
inline constexpr CharacterField kExperience{"Experience", {0xB99, 0xBF1, 0xC49, 0xCA1}, 3};
inline constexpr CharacterField kHpSecond{"HP (second copy)", {0xB9D, 0xBF5, 0xC4D, 0xCA5}, 2};
inline constexpr CharacterField kHp{"HP", {0xB9F, 0xBF7, 0xC4F, 0xCA7}, 2};
inline constexpr CharacterField kStrength{"Strength", {0xBA1, 0xBF9, 0xC51, 0xCA9}, 1};
inline constexpr CharacterField kAgility{"Agility", {0xBA2, 0xBFA, 0xC52, 0xCAA}, 1};
inline constexpr CharacterField kIntelligence{"Intelligence", {0xBA3, 0xBFB, 0xC53, 0xCAB}, 1};
inline constexpr CharacterField kVitality{"Vitality", {0xBA4, 0xBFC, 0xC54, 0xCAC}, 1};
inline constexpr CharacterField kLuck{"Luck", {0xBA5, 0xBFD, 0xC55, 0xCAD}, 1};
inline constexpr CharacterField kSpellA{"Spell charges, first values", {0xBB0, 0xC08, 0xC60, 0xCB8}, 8};
inline constexpr CharacterField kSpellB{"Spell charges, second values", {0xBB8, 0xC10, 0xC68, 0xCC0}, 8};

// The party's fields, each 3 bytes wide (the byte between them is no field).
inline constexpr std::size_t kGold = 0xB77;
inline constexpr std::size_t kStepCounter = 0xB7B;
inline constexpr std::size_t kPartyFieldWidth = 3;
// The last byte any command writes: character 4's last spell charge.
inline constexpr std::size_t kLastWritten = 0xCC7;

// A character's record start is its class code's offset.
constexpr std::size_t recordStart(int n) { return kClassCode.of(n); }

} // namespace testing_support::hand
