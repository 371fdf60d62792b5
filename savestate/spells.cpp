#include "savestate/spells.h"

// Std
#include <algorithm>

// Project
#include "savestate/layout.h"
#include "savestate/encoding.h"

namespace savestate {

std::string spellChargeName(int index)
{
    const int level = index % kSpellLevels + 1;
    return "Spell level " + std::to_string(level) + (index < kSpellLevels ? ", first value" : ", second value");
}

void fillEmptySpellTexts(SpellTexts &texts)
{
    for (std::string &text : texts) {
        if (text.empty())
            text = "0";
    }
}

Result<WriteList> spellChargeWrites(int k, const SpellTexts &texts)
{
    assert(isCharacter(k));
    const Position first = positionOf(k, field::kSpellA);
    WriteList writes;
    for (std::uint32_t i = 0; i < texts.size(); ++i) {
        const auto value = valueFromText(field::kSpellA.encoding, texts[i]);
        if (!value) {
            const ValueRange range = rangeOf(field::kSpellA.encoding);
            return Error{ErrorKind::OutOfRange,
                         spellChargeName(static_cast<int>(i)) + ": \"" + texts[i] +
                             "\" is out of range. Enter a whole number from " + std::to_string(range.lowest) +
                             " to " + std::to_string(range.highest) + ". Nothing was saved."};
        }
        writes.push_back(Write::encoded(first + i, field::kSpellA.encoding, *value));
    }
    return writes;
}

Status saveSpellCharges(SaveState &state, int k, const SpellTexts &texts)
{
    auto writes = spellChargeWrites(k, texts);
    if (!writes)
        return writes.error();
    return state.apply(*writes);
}

Result<SpellCharges> readSpellCharges(const SaveState &state, int k)
{
    assert(isCharacter(k));
    const auto read = state.readBytes(positionOf(k, field::kSpellA), kSpellChargeCount);
    if (!read)
        return read.error();
    SpellCharges charges{};
    std::copy(read->begin(), read->end(), charges.begin());
    return charges;
}

} // namespace savestate
