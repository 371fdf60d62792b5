/*
 * Moves character values between the block of an open save state and panel texts. Both directions
 * walk kStats, so a stat's place, encoding and range come from one table. A load only decodes
 * bytes already in memory. A save gathers the writes of all characters in one list and passes it
 * to SaveState::apply last, so a bad text ends it before apply is called.
 */
#include "savestate/character.h"

// Std
#include <utility>

// Project
#include "savestate/classes.h"
#include "savestate/encoding.h"

namespace savestate {
namespace {

// Every field a panel shows lies in the block the open reads.
constexpr bool panelInBlock()
{
    for (int n = 1; n <= kCharacterCount; ++n) {
        for (const StatInfo &info : kStats) {
            const Position first = positionOf(n, info.field);
            // Both sides are one past the last byte, so a field may end exactly where the block
            // ends.
            if (first < kBlockFirst || kBlockFirst.value + kBlockSize < first.value + info.field.width)
                return false;
        }
        if (positionOf(n, field::kClassCode) < kBlockFirst)
            return false;
    }
    return true;
}
// The stat reads in loadCharacter have no bounds check of their own and rely on this.
static_assert(panelInBlock());

Error outOfRange(int n, const StatInfo &info, const std::string &text)
{
    Error error = outOfRangeError(text, info.field.encoding);
    error.field = FieldRef{n, static_cast<int>(info.stat)};
    return error;
}

} // namespace

Result<PanelValues> loadCharacter(const SaveState &state, int n)
{
    assert(isCharacter(n));
    if (!state.isOpen())
        return Error(Cause::NoFileOpen);
    // Positions count from the start of the file, the block's bytes from kBlockFirst, hence the
    // subtraction.
    const std::uint8_t *record = state.block().data() + (recordStart(n).value - kBlockFirst.value);

    PanelValues panel;
    const auto code = static_cast<std::uint8_t>(decode(field::kClassCode.encoding, &record[field::kClassCode.fromStart]));
    panel.classEntry = classEntryForCode(code);
    panel.storedClassCode = code;
    // HP bytes 0x18 0xFC give 64536, less 65536, so the text is "-1000".
    for (const StatInfo &info : kStats)
        panel.text(info.stat) = std::to_string(decode(info.field.encoding, &record[info.field.fromStart]));
    return panel;
}

Result<Party> loadParty(const SaveState &state)
{
    Party party;
    for (int n = 1; n <= kCharacterCount; ++n) {
        auto loaded = loadCharacter(state, n);
        if (!loaded)
            return loaded.error();
        party[static_cast<std::size_t>(n - 1)] = std::move(loaded).value();
    }
    return party;
}

Result<WriteList> characterWrites(int n, const PanelValues &panel)
{
    assert(isCharacter(n));
    WriteList writes;
    for (const StatInfo &info : kStats) {
        const std::string &text = panel.text(info.stat);
        const auto value = valueFromText(info.field.encoding, text);
        if (!value)
            return outOfRange(n, info, text);
        // The value was checked against the main field's range only, so the copy's encoding must
        // hold that range too.
        if (info.copy)
            writes.push_back(Write::encoded(positionOf(n, *info.copy), info.copy->encoding, *value));
        writes.push_back(Write::encoded(positionOf(n, info.field), info.field.encoding, *value));
        if (info.stat == StatField::Hp) {
            // The stored code wins over the entry, and with neither the code is 0. The argument of
            // value_or is evaluated even when a code is stored, so a set classEntry must be valid
            // in either case.
            const std::uint8_t code = panel.storedClassCode.value_or(
                panel.classEntry ? classCodeForEntry(*panel.classEntry) : std::uint8_t{0});
            writes.push_back(Write::encoded(positionOf(n, field::kClassCode), field::kClassCode.encoding, code));
        }
    }
    return writes;
}

Status saveParty(SaveState &state, const Party &party)
{
    WriteList all;
    for (int n = 1; n <= kCharacterCount; ++n) {
        auto writes = characterWrites(n, party[static_cast<std::size_t>(n - 1)]);
        if (!writes)
            return writes.error();
        all.insert(all.end(), writes->begin(), writes->end());
    }
    return state.apply(all);
}

} // namespace savestate
