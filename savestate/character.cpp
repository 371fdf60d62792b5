#include "savestate/character.h"

// Project
#include "savestate/classes.h"
#include "savestate/number_text.h"

namespace savestate {
namespace {

// Record bytes +0 to +16 hold everything a panel shows.
constexpr std::uint32_t kPanelSpan = field::kLuck.fromStart + field::kLuck.width;

Error outOfRange(int n, StatField stat, const std::string &text)
{
    const StatInfo &info = statInfo(stat);
    return Error{ErrorKind::OutOfRange,
                 "Character " + std::to_string(n) + ", " + info.field.name + ": \"" + text +
                     "\" is out of range. Enter a whole number from " + info.range + ". Nothing was saved.",
                 FieldRef{n, static_cast<int>(stat)}};
}

} // namespace

Result<PanelValues> loadCharacter(const SaveState &state, int n)
{
    assert(isCharacter(n));
    const auto read = state.readBytes(recordStart(n), kPanelSpan);
    if (!read)
        return read.error();
    const std::vector<std::uint8_t> &record = read.value();
    const auto at = [&record](const RecordField &f) { return record[f.fromStart]; };

    PanelValues panel;
    const std::uint8_t code = at(field::kClassCode);
    panel.classEntry = classEntryForCode(code);
    panel.storedClassCode = code;
    for (const StatInfo &info : kStats) {
        if (info.field.encoding == Encoding::S16le) {
            const auto raw = static_cast<std::uint16_t>(at(info.field) | (record[info.field.fromStart + 1] << 8U));
            panel.text(info.stat) = std::to_string(static_cast<std::int16_t>(raw));
        } else {
            panel.text(info.stat) = std::to_string(at(info.field));
        }
    }
    return panel;
}

Result<WriteList> characterWrites(int n, const PanelValues &panel)
{
    assert(isCharacter(n));
    WriteList writes;

    const auto hp = int16FromText(panel.text(StatField::Hp));
    if (!hp)
        return outOfRange(n, StatField::Hp, panel.text(StatField::Hp));
    writes.push_back(Write::s16le(positionOf(n, field::kHpSecond), *hp));
    writes.push_back(Write::s16le(positionOf(n, field::kHp), *hp));

    const std::uint8_t code = panel.storedClassCode.value_or(
        panel.classEntry ? classCodeForEntry(*panel.classEntry) : std::uint8_t{0});
    writes.push_back(Write::u8(positionOf(n, field::kClassCode), code));

    for (StatField stat : {StatField::Strength, StatField::Agility, StatField::Intelligence, StatField::Vitality,
                           StatField::Luck, StatField::Level}) {
        const auto value = byteFromText(panel.text(stat));
        if (!value)
            return outOfRange(n, stat, panel.text(stat));
        writes.push_back(Write::u8(positionOf(n, statInfo(stat).field), *value));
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
