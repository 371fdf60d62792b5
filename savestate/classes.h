#pragma once

// The class list that every character panel offers, and the class code each
// entry stands for in a character record. One table, used in both directions.

// Std
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace savestate {

struct CharacterClass {
    std::string_view name;
    std::uint8_t code;
};

// The entries in list order (0 to 11). Codes 6, 7 and 14 to 255 have no entry.
// Knight to Black Wizard are the promoted forms of Fighter to Black Mage: their
// code is the basic class's code plus 8.
inline constexpr std::array<CharacterClass, 12> kClasses{{
    {"Fighter", 0},    {"Thief", 1},         {"Monk", 2},
    {"Red Mage", 3},   {"White Mage", 4},    {"Black Mage", 5},
    {"Knight", 8},     {"Ninja", 9},         {"Master", 10},
    {"Red Wizard", 11}, {"White Wizard", 12}, {"Black Wizard", 13},
}};

inline constexpr int kClassCount = static_cast<int>(kClasses.size());

// The list entry (0 to 11) that shows `code`, or empty when no entry has it.
std::optional<int> classEntryForCode(std::uint8_t code);

// The code stored for list entry `entry` (0 to 11).
std::uint8_t classCodeForEntry(int entry);

} // namespace savestate
