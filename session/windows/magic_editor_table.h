#pragma once

// The magic level editor's table: per spell level a label, the two
// charge fields and the slash between them, then Save.

// Std
#include <array>
#include <cstddef>
#include <cstdlib>
#include <optional>

// Project
#include "savestate/spells.h"
#include "session/commands.h"
#include "session/error_words.h"
#include "session/windows/schema.h"
#include "session/words.h"

namespace session {

// One spell level's row in Frame1.
// Kept as players know it: the labels sit a little lower than the fields,
// and the slashes do not all line up with the level labels.
struct SpellLevelRow {
    int fieldTop;
    int levelLabelTop;
    int slashTop;
};
inline constexpr std::array<SpellLevelRow, savestate::kSpellLevels> kSpellLevelRows{{
    {180, 240, 240}, {510, 570, 540}, {810, 870, 870}, {1110, 1170, 1140},
    {1410, 1470, 1470}, {1710, 1770, 1740}, {2010, 2070, 2070}, {2310, 2370, 2340},
}};
inline constexpr int kSpellFieldLeftA = 510;
inline constexpr int kSpellFieldLeftB = 1020;
inline constexpr int kSpellFieldWidth = 350;
inline constexpr int kSpellFieldHeight = 285;
inline constexpr int kLevelLabelLeft = 150;
inline constexpr int kLevelLabelWidth = 330;
inline constexpr int kSlashLeft = 840;
inline constexpr int kSlashWidth = 165;
inline constexpr int kSpellLabelHeight = 195;
// Label9 to Label16 name the levels; Label1 to Label8 are the slashes.
inline constexpr int kFirstLevelLabel = 9;

inline constexpr std::size_t kMagicEditorControlCount = 1 + 4 * savestate::kSpellLevels + 1;

// Frame1; per spell level its label, the slash, field a and field b; Save.
// Tab runs Lv1a, Lv1b, Lv2a and on to Lv8b, then Save.
constexpr std::array<Control, kMagicEditorControlCount> magicEditorControls()
{
    std::array<Control, kMagicEditorControlCount> rows{};
    std::size_t i = 0;
    // Kept as players know it: the frame's top lies above the client area.
    rows[i++] = frame("Frame1", {60, -30, 1485, 2715});
    for (int level = 1; level <= savestate::kSpellLevels; ++level) {
        const SpellLevelRow &row = kSpellLevelRows[static_cast<std::size_t>(level - 1)];
        const ObjectName fieldA("Lv", level, "a");
        rows[i++] = label(ObjectName("Label", kFirstLevelLabel + level - 1, ""), VLM_TEXT("magic_editor", "LV%1:"),
                          {kLevelLabelLeft, row.levelLabelTop, kLevelLabelWidth, kSpellLabelHeight})
                        .in("Frame1").numbered(level).buddyOf(fieldA);
        // A sign, the same in every language: not in the catalogue.
        rows[i++] = label(ObjectName("Label", level, ""), " / ", {kSlashLeft, row.slashTop, kSlashWidth, kSpellLabelHeight})
                        .in("Frame1");
        rows[i++] = textField(fieldA, {kSpellFieldLeftA, row.fieldTop, kSpellFieldWidth, kSpellFieldHeight})
                        .in("Frame1").limit(1).tab(2 * (level - 1))
                        .named(kFirstChargeName).numbered(level)
                        .showingCharge(savestate::spellIndex(level, false));
        rows[i++] = textField(ObjectName("Lv", level, "b"), {kSpellFieldLeftB, row.fieldTop, kSpellFieldWidth, kSpellFieldHeight})
                        .in("Frame1").limit(1).tab(2 * (level - 1) + 1)
                        .named(kSecondChargeName).numbered(level)
                        .showingCharge(savestate::spellIndex(level, true));
    }
    // Kept as players know it: Enter saves, and Esc does nothing (the button is no cancel button).
    rows[i++] = button("Command1", VLM_TEXT("magic_editor", "&Save"), {1620, 60, 855, 285})
                    .named(VLM_TEXT("magic_editor", "Save spell charges of character %1")).numbered(kOpenedFor)
                    .runs(Command::SaveCharges).withRole(ButtonRole::Default).tab(savestate::kSpellChargeCount);
    return rows;
}
inline constexpr auto kMagicEditorControls = magicEditorControls();

inline constexpr Window kMagicEditor{
    WindowId::MagicEditor, "Form4", "magic_editor", VLM_TEXT("magic_editor", "Magic Level Editor"),
    {2535, 2745}, WindowKind::ToolWindow, Art::None, Art::None, std::nullopt, std::nullopt,
    rowsOf(kMagicEditorControls), {}};

// The magic level editor's field of the spell charge with block index `index`.
constexpr const Control &chargeField(int index)
{
    for (const Control &c : kMagicEditorControls) {
        // cppcheck-suppress useStlAlgorithm ; the algorithms are constexpr only from C++20
        if (c.content == Content::SpellCharge && c.spellCharge == index)
            return c;
    }
    std::abort();  // every index below savestate::kSpellChargeCount has a field
}

} // namespace session
