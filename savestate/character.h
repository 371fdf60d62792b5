#pragma once

// A party character as its panel in the main window shows it: the class list
// entry and a text per value (kStats). Loading turns a character record into
// these values; saving turns them back into the record's bytes.

// Std
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

// Project
#include "savestate/error.h"
#include "savestate/layout.h"
#include "savestate/save_state.h"

namespace savestate {

// The values a panel shows in text fields, in the order the panel shows them
// from the top. They index PanelValues::texts; each has its row in kStats.
enum class StatField { Hp, Strength, Agility, Intelligence, Vitality, Luck, Level };

struct StatInfo {
    StatField stat;
    RecordField field;                  // where the value lies in the record
    const RecordField *copy = nullptr;  // a second copy, written just before it
};

// The panel's values in StatField order, which is also the order the save
// writes them in (the file has always been written so: HP, then the class
// code, then the rest). Range and encoding come from each field. The main
// window shows each in a row of its panel (session/windows/main_window_table.h).
inline constexpr StatInfo kStats[] = {
    {StatField::Hp, field::kHp, &field::kHpSecond},
    {StatField::Strength, field::kStrength},
    {StatField::Agility, field::kAgility},
    {StatField::Intelligence, field::kIntelligence},
    {StatField::Vitality, field::kVitality},
    {StatField::Luck, field::kLuck},
    {StatField::Level, field::kLevel},
};
inline constexpr int kStatCount = static_cast<int>(std::size(kStats));

constexpr bool statsInEnumOrder()
{
    for (std::size_t i = 0; i < std::size(kStats); ++i) {
        if (kStats[i].stat != static_cast<StatField>(i))
            return false;
    }
    return true;
}
static_assert(statsInEnumOrder(), "kStats lists the stats in StatField order");

// Every value's field is one of the layout's fields (field::kAll), which the
// layout holds inside the record and the written block. (A copy is not
// looked at here: with the sanitizers a pointer's test for null is no
// constant expression.)
constexpr bool inTheLayout(const RecordField &f)
{
    for (const RecordField &known : field::kAll) {
        // cppcheck-suppress useStlAlgorithm ; the algorithms are constexpr only from C++20
        if (known.fromStart == f.fromStart && known.width == f.width)
            return true;
    }
    return false;
}
constexpr bool statFieldsAreInTheLayout()
{
    for (const StatInfo &info : kStats) {
        // cppcheck-suppress useStlAlgorithm ; the algorithms are constexpr only from C++20
        if (!inTheLayout(info.field))
            return false;
    }
    return true;
}
static_assert(statFieldsAreInTheLayout(), "every value's field is listed in field::kAll");

// One character's panel: what the core loads and saves, what the session
// shows in the main window and what it reads back from it.
struct PanelValues {
    // The class list's entry (0 to kClassCount - 1). Empty after a load when
    // the stored code has no entry: shown, the list then keeps its selection
    // as it was. Read back from the window, empty means that no entry is
    // selected, and the save writes code 0.
    std::optional<int> classEntry;
    // The class code the load found: the core's own, which no window shows or
    // gives (a view ignores it, and leaves it empty in what it reads back).
    // While it is set the save writes it back as it is, so a code without a
    // list entry survives; the session clears it as soon as the player picks
    // a class, and then the pick is written.
    std::optional<std::uint8_t> storedClassCode;
    // Indexed by StatField: decimal texts after a load, whatever the player
    // typed before a save. Shown whole, whatever the fields' typing limits.
    std::array<std::string, kStatCount> texts;

    std::string &text(StatField stat) { return texts[static_cast<std::size_t>(stat)]; }
    const std::string &text(StatField stat) const { return texts[static_cast<std::size_t>(stat)]; }
};

using Party = std::array<PanelValues, kCharacterCount>;

// Character n (1 to kCharacterCount) as the open file held it when the editor last read
// the block (SaveState::open reads it), so loading reads nothing more.
// `classEntry` is empty when the stored code has no list entry.
// NoFileOpen when no file is open.
Result<PanelValues> loadCharacter(const SaveState &state, int n);

// Every character, as loadCharacter gives them.
Result<Party> loadParty(const SaveState &state);

// The writes that save character n, in this order: HP to both HP fields,
// class code, then the other values in kStats order. The
// first text that does not fit its field gives an OutOfRange error with the
// field (`Error::field`), the text and the range.
Result<WriteList> characterWrites(int n, const PanelValues &panel);

// Checks every field of every character before anything is written; the
// first one out of range (character by character, each in write order) is
// reported and nothing at all is written. Otherwise writes the whole party
// in one command (SaveState::apply).
Status saveParty(SaveState &state, const Party &party);

} // namespace savestate
