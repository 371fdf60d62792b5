#include "savestate/character.h"

// Std
#include <algorithm>

// Project
#include "savestate/classes.h"
#include "savestate/encoding.h"

namespace savestate {
namespace {

// The record bytes from +0 to the end of the last field a panel shows.
constexpr std::uint32_t panelSpan()
{
    std::uint32_t end = field::kClassCode.fromStart + field::kClassCode.width;
    for (const StatInfo &info : kStats)
        end = std::max(end, info.field.fromStart + info.field.width);
    return end;
}
constexpr std::uint32_t kPanelSpan = panelSpan();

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
    const auto read = state.readBytes(recordStart(n), kPanelSpan);
    if (!read)
        return read.error();
    const std::vector<std::uint8_t> &record = read.value();

    PanelValues panel;
    const auto code = static_cast<std::uint8_t>(decode(field::kClassCode.encoding, &record[field::kClassCode.fromStart]));
    panel.classEntry = classEntryForCode(code);
    panel.storedClassCode = code;
    for (const StatInfo &info : kStats)
        panel.text(info.stat) = std::to_string(decode(info.field.encoding, &record[info.field.fromStart]));
    return panel;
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
        if (info.copy)
            writes.push_back(Write::encoded(positionOf(n, *info.copy), info.copy->encoding, *value));
        writes.push_back(Write::encoded(positionOf(n, info.field), info.field.encoding, *value));
        if (info.stat == StatField::Hp) {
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
