#pragma once

// The main window's table, Form2: a character's panel as one template of
// rows, expanded for each character, and below the panels the credit line,
// the command row and the hidden selected-character group; the menu bar.

// Std
#include <array>
#include <cstddef>
#include <cstdlib>
#include <optional>

// Project
#include "savestate/character.h"
#include "session/commands.h"
#include "session/window_schema.h"
#include "session/words.h"

namespace session {

// ---------------------------------------------------------------------------
// A character's panel: one template, four characters

inline constexpr int kPanelLabelLeft = 90;
inline constexpr int kPanelLabelHeight = 225;
inline constexpr int kPanelControlLeft = 1110;
// The controls Tab reaches in one panel (Magic Editor is chained after the
// four panels).
inline constexpr int kPanelChainLength = 9;

inline constexpr std::array<PanelRow, 10> kPanelRows{{
    {VLM_TEXT("main_window", "Class: "), 180, 1000,
     classList("Class", {kPanelControlLeft, 150, 1335, 315})
         .named(VLM_TEXT("main_window", "Character %1 class")).showing(Content::ClassEntry), 6},
    {VLM_TEXT("main_window", "HP: "), 510, 1000,
     textField("HPTXT", {kPanelControlLeft, 480, 600, 285}).limit(3)
         .named(VLM_TEXT("main_window", "Character %1 HP")).showingStat(savestate::StatField::Hp), 0},
    {VLM_TEXT("main_window", "Strength: "), 810, 1005,
     textField("StrTXT", {kPanelControlLeft, 780, 600, 285}).limit(2)
         .named(VLM_TEXT("main_window", "Character %1 strength")).showingStat(savestate::StatField::Strength), 1},
    {VLM_TEXT("main_window", "Agility: "), 1110, 1005,
     textField("AgilTXT", {kPanelControlLeft, 1080, 600, 285}).limit(2)
         .named(VLM_TEXT("main_window", "Character %1 agility")).showingStat(savestate::StatField::Agility), 2},
    // The caption's spelling is deliberate: it stays letter for letter.
    {VLM_TEXT("main_window", "Intellegence: "), 1410, 1005,
     textField("IntTXT", {kPanelControlLeft, 1380, 600, 285}).limit(2)
         .named(VLM_TEXT("main_window", "Character %1 intelligence")).showingStat(savestate::StatField::Intelligence), 3},
    {VLM_TEXT("main_window", "Vitality: "), 1710, 1005,
     textField("VitTXT", {kPanelControlLeft, 1680, 600, 285}).limit(2)
         .named(VLM_TEXT("main_window", "Character %1 vitality")).showingStat(savestate::StatField::Vitality), 4},
    {VLM_TEXT("main_window", "Luck: "), 2010, 1005,
     textField("LuckTXT", {kPanelControlLeft, 1980, 600, 285}).limit(2)
         .named(VLM_TEXT("main_window", "Character %1 luck")).showingStat(savestate::StatField::Luck), 5},
    {VLM_TEXT("main_window", "Level: "), 2310, 1005,
     textField("LvlTXT", {kPanelControlLeft, 2280, 600, 285}).limit(2)
         .named(VLM_TEXT("main_window", "Character %1 level")).showingStat(savestate::StatField::Level), 8},
    // No row shows the experience: the row holds only the button that raises it.
    {VLM_TEXT("main_window", "Experience: "), 2580, 1005,
     button("ExpMAX", VLM_TEXT("main_window", "&Max Experience"), {kPanelControlLeft, 2580, 1305, 225})
         .named(VLM_TEXT("main_window", "Character %1 maximum experience")).runs(Command::MaxExperience), 7},
    {VLM_TEXT("main_window", "Magic: "), 2820, 1005,
     button("MagicE", VLM_TEXT("main_window", "Magic Editor"), {kPanelControlLeft, 2820, 1305, 255})
         .named(VLM_TEXT("main_window", "Character %1 magic editor")).runs(Command::MagicEditor), kNoTab},
}};
inline constexpr std::array<PanelFrame, savestate::kCharacterCount> kPanelFrames{{
    {"Frame2", 120, false},
    {"Frame4", 2730, true},
    {"Frame5", 5340, true},
    {"Frame6", 7950, true},
}};
inline constexpr int kPanelFrameTop = 0;
inline constexpr int kPanelFrameWidth = 2505;
inline constexpr int kPanelFrameHeight = 3135;
inline constexpr std::array<PanelLabelPlace, 1> kPanelLabelExceptions{{
    {1, "Class", {120, 180, 1005, kPanelLabelHeight}},
}};

// Panel rows per character: the frame, then a label and a control per row.
inline constexpr std::size_t kPanelControlCount = 1 + 2 * kPanelRows.size();

// Character n's panel (1 to 4): its frame, then each row's label and
// control, named with the C1 to C4 prefix and placed in the frame. The
// labels are the control's name plus "Label". Tab positions count from the
// window's first: character n's nine come after those of the characters
// before it; each Magic Editor button comes after all four panels.
constexpr std::array<Control, kPanelControlCount> characterPanel(int n)
{
    const PanelFrame &where = kPanelFrames[static_cast<std::size_t>(n - 1)];
    std::array<Control, kPanelControlCount> rows{};
    std::size_t i = 0;
    rows[i++] = frame(where.name, {where.left, kPanelFrameTop, kPanelFrameWidth, kPanelFrameHeight})
                    .named(VLM_TEXT("main_window", "Character %1")).numbered(n).of(n);
    for (const PanelRow &row : kPanelRows) {
        const ObjectName controlName("C", n, row.control.name.c_str());
        Rect labelPlace{kPanelLabelLeft, row.labelTop, row.labelWidth, kPanelLabelHeight};
        for (const PanelLabelPlace &exception : kPanelLabelExceptions) {
            if (exception.character == n && row.control.name.view() == exception.control)
                // cppcheck-suppress useStlAlgorithm ; the algorithms are constexpr only from C++20
                labelPlace = exception.place;
        }
        rows[i++] = label(controlName.followedBy("Label"), row.label, labelPlace).in(where.name).buddyOf(controlName);
        Control control = row.control.in(where.name).numbered(n).of(n).withFile();
        control.name = controlName;
        if (row.chainStep == kNoTab)
            control.tabOrder = savestate::kCharacterCount * kPanelChainLength + n - 1;
        else
            control.tabOrder = (n - 1) * kPanelChainLength +
                               (where.chainRunsUp ? kPanelChainLength - 1 - row.chainStep : row.chainStep);
        rows[i++] = control;
    }
    return rows;
}

// ---------------------------------------------------------------------------
// The main window, Form2

// Tab reaches the four panels, then the four Magic Editor buttons, then the
// command row from right to left.
inline constexpr int kCommandRowTab = savestate::kCharacterCount * (kPanelChainLength + 1);

inline constexpr std::array<Control, 10> kMainWindowOwnControls{{
    label("Label10", nullptr, {120, 3210, 2400, 195}).showing(Content::CreditLine).inFace(Face::Credit),
    button("MaxStepsCMD", VLM_TEXT("main_window", "Max &Steps"), {6000, 3240, 1125, 255})
        .named(VLM_TEXT("main_window", "Maximum steps")).runs(Command::MaxSteps).withFile().tab(kCommandRowTab + 3),
    button("MaxGPCMD", VLM_TEXT("main_window", "Max &GP"), {7110, 3240, 1125, 255})
        .named(VLM_TEXT("main_window", "Maximum gold")).runs(Command::MaxGold).withFile().tab(kCommandRowTab + 2),
    button("OpenCMD", VLM_TEXT("main_window", "&Open"), {8220, 3240, 1125, 255})
        .named(VLM_TEXT("main_window", "Open")).runs(Command::Open).tab(kCommandRowTab + 1),
    button("Save", VLM_TEXT("main_window", "&Save"), {9330, 3240, 1125, 255})
        .named(VLM_TEXT("main_window", "Save")).runs(Command::Save).withFile().tab(kCommandRowTab),
    // The selected character: program state, not a control. The frame lies
    // below the client area, which cannot be enlarged, and its buttons never
    // respond, so the player neither sees nor changes it.
    frame("Frame1", {3270, 4290, 1305, 1095}),
    optionButton("C1", VLM_TEXT("main_window", "Character %1"), {90, 180, 1155, 195})
        .in("Frame1").numbered(1).of(1).showing(Content::SelectedCharacter).never().selected(),
    optionButton("C2", VLM_TEXT("main_window", "Character %1"), {90, 390, 1155, 195})
        .in("Frame1").numbered(2).of(2).showing(Content::SelectedCharacter).never(),
    optionButton("C3", VLM_TEXT("main_window", "Character %1"), {90, 600, 1155, 195})
        .in("Frame1").numbered(3).of(3).showing(Content::SelectedCharacter).never(),
    optionButton("C4", VLM_TEXT("main_window", "Character %1"), {90, 810, 1155, 195})
        .in("Frame1").numbered(4).of(4).showing(Content::SelectedCharacter).never(),
}};

// The four panels, then the credit, the command row and the hidden group.
constexpr std::array<Control, savestate::kCharacterCount * kPanelControlCount + kMainWindowOwnControls.size()>
mainWindowControls()
{
    std::array<Control, savestate::kCharacterCount * kPanelControlCount + kMainWindowOwnControls.size()> rows{};
    std::size_t i = 0;
    for (int n = 1; n <= savestate::kCharacterCount; ++n) {
        for (const Control &c : characterPanel(n))
            rows[i++] = c;
    }
    for (const Control &c : kMainWindowOwnControls)
        rows[i++] = c;
    return rows;
}
inline constexpr auto kMainWindowControls = mainWindowControls();

// The shortcuts act wherever the focus is in the window, text fields
// included; a greyed entry's shortcut does nothing. Options has no entries
// and nothing ever enables it.
inline constexpr std::array<MenuEntry, 9> kMainWindowMenu{{
    menu("mnuFile", VLM_TEXT("main_window", "&File")),
    menuEntry("mnuOpen", VLM_TEXT("main_window", "&Open"), "mnuFile", ctrlKey('O'), Command::Open),
    menuEntry("mnuSave", VLM_TEXT("main_window", "&Save"), "mnuFile", ctrlKey('S'), Command::Save).withFile(),
    menuSeparator("mnuDmy1", "mnuFile"),
    menuEntry("mnuExit", VLM_TEXT("main_window", "E&xit"), "mnuFile", ctrlKey('X'), Command::Exit),
    menu("mnuOptions", VLM_TEXT("main_window", "&Options")).never(),
    menu("mnuHelp", VLM_TEXT("main_window", "&Help")),
    menuEntry("muAbout", VLM_TEXT("main_window", "&About"), "mnuHelp", fKey(1), Command::About),
    menuEntry("mnuInfo", VLM_TEXT("main_window", "&Info"), "mnuHelp", fKey(2), Command::Info),
}};

inline constexpr Window kMainWindow{
    WindowId::Main, "Form2", "main_window", VLM_TEXT("main_window", "Velmora WSC Save State Editor"),
    {10560, 3600}, WindowKind::MainWindow, Art::ProgramIcon, Art::None, std::nullopt, std::nullopt,
    rowsOf(kMainWindowControls), rowsOf(kMainWindowMenu)};

// The main window's text field of character n's `stat`.
constexpr const Control &statField(int n, savestate::StatField stat)
{
    for (const Control &c : kMainWindowControls) {
        // cppcheck-suppress useStlAlgorithm ; the algorithms are constexpr only from C++20
        if (c.character == n && c.content == Content::Stat && c.stat == stat)
            return c;
    }
    std::abort();  // every character has every stat
}

} // namespace session
