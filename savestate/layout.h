#pragma once

// Every byte position the editor reads or writes, declared once. Per-character
// positions are computed from the character's record start; nothing here is
// typed once per character.

// Std
#include <cassert>
#include <cstdint>

namespace savestate {

// A 1-based file position, as the game's layout is told: position = offset + 1.
// The conversion to a 0-based offset happens here and nowhere else.
struct Position {
    std::uint32_t value = 1;

    constexpr std::uint64_t offset() const { return value - 1U; }
    constexpr Position operator+(std::uint32_t distance) const { return Position{value + distance}; }
    friend constexpr bool operator==(Position a, Position b) { return a.value == b.value; }
    friend constexpr bool operator!=(Position a, Position b) { return a.value != b.value; }
    friend constexpr bool operator<(Position a, Position b) { return a.value < b.value; }
};

enum class Encoding {
    U8,       // unsigned byte, 0 to 255
    S16le,    // 16-bit two's complement, low byte first
    U24le,    // unsigned 3-byte amount, low byte first
    U8Block,  // a run of unsigned bytes
};

// A field at a fixed distance from its character's record start.
struct RecordField {
    const char *name;
    std::uint32_t fromStart;
    std::uint32_t width;
    Encoding encoding;
};

// A field of the party as a whole, at a fixed position.
struct PartyField {
    const char *name;
    Position at;
    std::uint32_t width;
    Encoding encoding;
};

inline constexpr int kCharacterCount = 4;
inline constexpr std::uint32_t kRecordSize = 88;
inline constexpr Position kFirstRecordStart{2966};

inline constexpr PartyField kPartyGold{"Party gold", Position{2936}, 3, Encoding::U24le};
// Position 2939, between gold and the step counter, is never touched.
inline constexpr PartyField kStepCounter{"Step counter", Position{2940}, 3, Encoding::U24le};

namespace field {
inline constexpr RecordField kClassCode{"Class", 0, 1, Encoding::U8};
// +1 and +2 are never touched.
inline constexpr RecordField kLevel{"Level", 3, 1, Encoding::U8};
inline constexpr RecordField kExperience{"Experience", 4, 3, Encoding::U24le};
// +7 is never touched.
inline constexpr RecordField kHpSecond{"HP (second copy)", 8, 2, Encoding::S16le};
inline constexpr RecordField kHp{"HP", 10, 2, Encoding::S16le};
inline constexpr RecordField kStrength{"Strength", 12, 1, Encoding::U8};
inline constexpr RecordField kAgility{"Agility", 13, 1, Encoding::U8};
inline constexpr RecordField kIntelligence{"Intelligence", 14, 1, Encoding::U8};
inline constexpr RecordField kVitality{"Vitality", 15, 1, Encoding::U8};
inline constexpr RecordField kLuck{"Luck", 16, 1, Encoding::U8};
// +17 to +26 are never touched.
// Spell charges: value a of each spell level, then value b of each (kSpellLevels, in
// spells.h).
inline constexpr RecordField kSpellA{"Spell charges, first values", 27, 8, Encoding::U8Block};
inline constexpr RecordField kSpellB{"Spell charges, second values", 35, 8, Encoding::U8Block};
// +43 to +87 are never touched.

inline constexpr RecordField kAll[] = {
    kClassCode, kLevel, kExperience, kHpSecond, kHp, kStrength, kAgility,
    kIntelligence, kVitality, kLuck, kSpellA, kSpellB,
};
} // namespace field

constexpr bool fitsInRecord(const RecordField &f)
{
    return f.width > 0 && f.fromStart + f.width <= kRecordSize;
}

constexpr bool allFieldsFitInRecord()
{
    // A loop, as std::all_of is constexpr only from C++20 on.
    for (const RecordField &f : field::kAll) {
        // cppcheck-suppress useStlAlgorithm
        if (!fitsInRecord(f))
            return false;
    }
    return true;
}
static_assert(allFieldsFitInRecord(), "every field lies inside its 88-byte record");
static_assert(field::kSpellA.fromStart + field::kSpellA.width == field::kSpellB.fromStart,
              "the two halves of the spell-charge block are back to back");

constexpr bool isCharacter(int n) { return n >= 1 && n <= kCharacterCount; }

// Record start of character n (1 to kCharacterCount): the position of its
// class code.
constexpr Position recordStart(int n)
{
    assert(isCharacter(n));
    return kFirstRecordStart + kRecordSize * static_cast<std::uint32_t>(n - 1);
}

// Position of the first byte of field f of character n.
constexpr Position positionOf(int n, const RecordField &f)
{
    return recordStart(n) + f.fromStart;
}

// The highest position any command writes: character 4's last spell charge.
inline constexpr Position kHighestPosition =
    positionOf(kCharacterCount, field::kSpellB) + (field::kSpellB.width - 1);
static_assert(kHighestPosition.value == 3272);

// Every byte any command writes lies in one block, from party gold to
// character 4's last spell charge. A command reads it once and writes its
// part of it with one write: kept inside the file's first 4 KiB, that write
// never spans two pages, so no killed process can leave half of it.
inline constexpr Position kBlockFirst = kPartyGold.at;
inline constexpr std::uint32_t kBlockSize = kHighestPosition.value - kBlockFirst.value + 1;
static_assert(kBlockFirst.value == 2936 && kBlockSize == 337);
static_assert(kHighestPosition.offset() < 4096, "the block lies inside the file's first page");

constexpr bool allFieldsInTheBlock()
{
    for (const RecordField &f : field::kAll) {
        // cppcheck-suppress useStlAlgorithm
        if (positionOf(1, f) < kBlockFirst || kHighestPosition < positionOf(kCharacterCount, f) + (f.width - 1))
            return false;
    }
    return true;
}
static_assert(allFieldsInTheBlock(), "every field of every character lies in the block a command writes");

} // namespace savestate
