/*
 * Turns a character's sixteen charge texts into one-byte writes, and reads the stored charges back
 * out of the state's block. Saving builds the complete write list before SaveState::apply sees any
 * of it, so a single text that cannot be read ends the save with an error and no write is applied.
 * Reading needs an open state and gives NoFileOpen otherwise.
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
    for (std::uint32_t i = 0; i < texts.size(); ++i) {
        const auto value = valueFromText(field::kSpellA.encoding, texts[i]);
        if (!value) {
            Error error = outOfRangeError(texts[i], field::kSpellA.encoding);
            // The index marks the error as a spell charge, so the message names a spell level
            // instead of a panel value.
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
    if (!state.isOpen())
        return Error(Cause::NoFileOpen);
    static_assert(positionOf(1, field::kSpellA).value >= kBlockFirst.value &&
                      positionOf(kCharacterCount, field::kSpellB).value + field::kSpellB.width - 1 <=
                          kBlockFirst.value + kBlockSize - 1,
                  "every spell charge lies in the block the open reads");
    // Positions count in the file, while block() begins at kBlockFirst, hence the subtraction.
    const std::uint8_t *charges = state.block().data() + (positionOf(k, field::kSpellA).value - kBlockFirst.value);
    SpellCharges stored{};
    std::copy_n(charges, stored.size(), stored.begin());
    return stored;
}

} // namespace savestate
