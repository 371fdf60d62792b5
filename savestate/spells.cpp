/*
 * Turns sixteen typed texts into one command and reads the stored charges back; every text is
 * converted before the file is touched, so one misfit leaves it unwritten.
 */
#include "savestate/spells.h"

// Std
#include <algorithm>

// Project
#include "savestate/layout.h"
#include "savestate/encoding.h"

namespace savestate {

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
    // The index doubles as the byte offset: index 10, value b of level 3, lands at first + 10.
    for (std::uint32_t i = 0; i < texts.size(); ++i) {
        const auto value = valueFromText(field::kSpellA.encoding, texts[i]);
        if (!value) {
            Error error = outOfRangeError(texts[i], field::kSpellA.encoding);
            // The first misfit ends the loop, and the writes gathered so far are dropped.
            error.spellCharge = static_cast<int>(i);
            return error;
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
    // A shorter file yields zeros, so a successful read always fills the whole array.
    const auto read = state.readBytes(positionOf(k, field::kSpellA), kSpellChargeCount);
    if (!read)
        return read.error();
    SpellCharges charges{};
    std::copy(read->begin(), read->end(), charges.begin());
    return charges;
}

} // namespace savestate
