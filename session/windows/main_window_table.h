#pragma once

// The main window's table: a character's panel as one template of
// rows, expanded for each character, and below the panels the credit line,
// the command row and the hidden selected-character group; the menu bar.
//
// No top below the first row is a number of its own: each row's place
// follows from the rows above it, the frames' height from the last row, and
// the credit line, the command row, the client area and the hidden group
// from the frames' foot; the Tab chain is counted from the rows. A new value
// of a character is one row in kPanelRows, beside its field in
// savestate/layout.h, its StatField, its row in savestate::kStats and its
// name in messages (session/error_words.cpp).

// Std
#include <array>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <optional>

// Project
#include "savestate/character.h"
#include "session/commands.h"
#include "session/windows/schema.h"
#include "session/words.h"

namespace session {

// ---------------------------------------------------------------------------
// A character's panel: one template, a frame per character

inline constexpr int kPanelLabelLeft = 90;
inline constexpr int kPanelLabelHeight = 225;
inline constexpr int kPanelControlLeft = 1110;
// The first row's control stands this far below the frame's top, every
// other row's one pixel below the control above it, and the frame ends this
// far below the last row's control.
inline constexpr int kPanelFirstRowTop = 150;
inline constexpr int kPanelRowGap = 15;
inline constexpr int kPanelFootMargin = 60;
// A label beside a field (a text field, the class list) stands this much
// lower than the field's top, level with the field's text; beside a button
// it stands level with the button's top.
inline constexpr int kPanelFieldLabelDrop = 30;

// Every value's text field.
inline constexpr Rect kPanelTextField = sized(600, 285);

// The rows from the top. Tab takes the value fields in turn, then the class
// list, Max Experience and the level, then (after all the panels) Magic
// Editor.
inline constexpr PanelRow kPanelRows[] = {
    panelRow(VLM_TEXT("main_window", "Class: "), 1000,
             classList("Class", sized(1335, 315))
                 .named(VLM_TEXT("main_window", "Character %1 class")).showing(Content::ClassEntry))
        .tabbedSetApart(0),
    panelRow(VLM_TEXT("main_window", "HP: "), 1000,
             textField("HPTXT", kPanelTextField).limit(3).named(VLM_TEXT("main_window", "Character %1 HP"))
                 .showingStat(savestate::StatField::Hp)),
    panelRow(VLM_TEXT("main_window", "Strength: "), 1005,
             textField("StrTXT", kPanelTextField).limit(2).named(VLM_TEXT("main_window", "Character %1 strength"))
                 .showingStat(savestate::StatField::Strength)),
    panelRow(VLM_TEXT("main_window", "Agility: "), 1005,
             textField("AgilTXT", kPanelTextField).limit(2).named(VLM_TEXT("main_window", "Character %1 agility"))
                 .showingStat(savestate::StatField::Agility)),
    // The caption's spelling is deliberate: it stays letter for letter.
    panelRow(VLM_TEXT("main_window", "Intellegence: "), 1005,
             textField("IntTXT", kPanelTextField).limit(2).named(VLM_TEXT("main_window", "Character %1 intelligence"))
                 .showingStat(savestate::StatField::Intelligence)),
    panelRow(VLM_TEXT("main_window", "Vitality: "), 1005,
             textField("VitTXT", kPanelTextField).limit(2).named(VLM_TEXT("main_window", "Character %1 vitality"))
                 .showingStat(savestate::StatField::Vitality)),
    panelRow(VLM_TEXT("main_window", "Luck: "), 1005,
             textField("LuckTXT", kPanelTextField).limit(2).named(VLM_TEXT("main_window", "Character %1 luck"))
                 .showingStat(savestate::StatField::Luck)),
    panelRow(VLM_TEXT("main_window", "Level: "), 1005,
             textField("LvlTXT", kPanelTextField).limit(2).named(VLM_TEXT("main_window", "Character %1 level"))
                 .showingStat(savestate::StatField::Level))
        .tabbedSetApart(2),
    // No row shows the experience: the row holds only the button that raises it.
    panelRow(VLM_TEXT("main_window", "Experience: "), 1005,
             button("ExpMAX", VLM_TEXT("main_window", "&Max Experience"), sized(1305, 225))
                 .named(VLM_TEXT("main_window", "Character %1 maximum experience")).runs(Command::MaxExperience))
        .tabbedSetApart(1),
    panelRow(VLM_TEXT("main_window", "Magic: "), 1005,
             button("MagicE", VLM_TEXT("main_window", "Magic Editor"), sized(1305, 255))
                 .named(VLM_TEXT("main_window", "Character %1 magic editor")).runs(Command::MagicEditor))
        .tabbedAfterPanels(),
};

inline constexpr std::array<PanelFrame, savestate::kCharacterCount> kPanelFrames{{
    {"Frame2", 120, false},
    {"Frame4", 2730, true},
    {"Frame5", 5340, true},
    {"Frame6", 7950, true},
}};

// Character 1's class label sits further in than the others and is wider.
inline constexpr std::array<PanelLabelPlace, 1> kPanelLabelExceptions{{
    {1, "Class", 120, 1005},
}};

// The top of row `row`'s control in its frame; for the row count, one pixel
// below the last row's control.
constexpr int panelRowTop(std::size_t row)
{
    int top = kPanelFirstRowTop;
    for (std::size_t i = 0; i < row; ++i)
        top += kPanelRows[i].control.place.height + kPanelRowGap;
    return top;
}

// Where a row's label stands below its control's top.
constexpr int panelLabelDrop(const Control &control)
{
    return control.kind == ControlKind::Button ? 0 : kPanelFieldLabelDrop;
}

inline constexpr int kPanelFrameTop = 0;
inline constexpr int kPanelFrameWidth = 2505;
inline constexpr int kPanelFrameHeight = panelRowTop(std::size(kPanelRows)) - kPanelRowGap + kPanelFootMargin;

// The rows of a panel for which `holds(row)` is true.
template <typename Test>
constexpr int panelRowsWhere(Test holds)
{
    int count = 0;
    for (const PanelRow &row : kPanelRows) {
        // cppcheck-suppress useStlAlgorithm ; the algorithms are constexpr only from C++20
        count += holds(row) ? 1 : 0;
    }
    return count;
}

// The rows of a panel with Tab place `kind`.
constexpr int panelRowsTabbed(PanelTabKind kind)
{
    return panelRowsWhere([kind](const PanelRow &row) { return row.tab.kind == kind; });
}

// The controls Tab reaches in one panel; the ones it reaches after all the
// panels are not among them.
inline constexpr int kPanelChainLength = panelRowsTabbed(PanelTabKind::InTurn) + panelRowsTabbed(PanelTabKind::SetApart);
inline constexpr int kPanelRowsAfterPanels = panelRowsTabbed(PanelTabKind::AfterPanels);

// Row `row`'s place in its panel's chain from the top down, or among the rows
// chained after the panels.
constexpr int panelTabStep(std::size_t row)
{
    const PanelTab &tab = kPanelRows[row].tab;
    if (tab.kind == PanelTabKind::SetApart)
        return panelRowsTabbed(PanelTabKind::InTurn) + tab.place;
    int before = 0;
    for (std::size_t i = 0; i < row; ++i)
        before += kPanelRows[i].tab.kind == tab.kind ? 1 : 0;
    return before;
}

// The rows set apart take the places 0, 1, 2 and on, each once.
constexpr bool setApartPlacesAreDistinct()
{
    const int apart = panelRowsTabbed(PanelTabKind::SetApart);
    for (int place = 0; place < apart; ++place) {
        const int holders = panelRowsWhere(
            [place](const PanelRow &row) { return row.tab.kind == PanelTabKind::SetApart && row.tab.place == place; });
        if (holders != 1)
            return false;
    }
    return true;
}
static_assert(setApartPlacesAreDistinct(), "each row set apart has its own place in the chain");

// Every value the core loads and saves has exactly one field, and no field
// shows a value the core does not have. (How a message names the value is
// the error words': session::statName.)
constexpr bool everyValueHasOneField()
{
    const int strays = panelRowsWhere([](const PanelRow &row) {
        return row.control.content == Content::Stat && static_cast<int>(row.control.stat) >= savestate::kStatCount;
    });
    if (strays != 0)
        return false;
    for (const savestate::StatInfo &info : savestate::kStats) {
        const int fields = panelRowsWhere(
            [&info](const PanelRow &row) { return row.control.content == Content::Stat && row.control.stat == info.stat; });
        if (fields != 1)
            return false;
    }
    return true;
}
static_assert(everyValueHasOneField(), "every value in savestate::kStats has one panel row");

// Panel rows per character: the frame, then a label and a control per row.
inline constexpr std::size_t kPanelControlCount = 1 + 2 * std::size(kPanelRows);

// Character n's panel (1 to savestate::kCharacterCount): its frame, then each
// row's label and control, named with the character's prefix ("C3") and
// placed in the frame. The labels are the control's name plus "Label". Tab
// positions count from the window's first: character n's chain comes after
// those of the characters before it; the rows chained after the panels come
// after every panel's chain, character by character.
constexpr std::array<Control, kPanelControlCount> characterPanel(int n)
{
    const PanelFrame &where = kPanelFrames[static_cast<std::size_t>(n - 1)];
    std::array<Control, kPanelControlCount> rows{};
    std::size_t i = 0;
    rows[i++] = frame(where.name, {where.left, kPanelFrameTop, kPanelFrameWidth, kPanelFrameHeight})
                    .named(VLM_TEXT("main_window", "Character %1")).numbered(n).of(n);
    for (std::size_t r = 0; r < std::size(kPanelRows); ++r) {
        const PanelRow &row = kPanelRows[r];
        const ObjectName controlName("C", n, row.control.name.c_str());
        const int top = panelRowTop(r);
        Rect labelPlace{kPanelLabelLeft, top + panelLabelDrop(row.control), row.labelWidth, kPanelLabelHeight};
        for (const PanelLabelPlace &exception : kPanelLabelExceptions) {
            if (exception.character == n && row.control.name.view() == exception.control) {
                labelPlace.left = exception.left;
                labelPlace.width = exception.width;
            }
        }
        rows[i++] = label(controlName.followedBy("Label"), row.label, labelPlace).in(where.name).buddyOf(controlName);
        Control control = row.control.in(where.name).numbered(n).of(n).withFile();
        control.name = controlName;
        control.place = {kPanelControlLeft, top, row.control.place.width, row.control.place.height};
        const int step = panelTabStep(r);
        if (row.tab.kind == PanelTabKind::AfterPanels)
            control.tabOrder = savestate::kCharacterCount * kPanelChainLength + (n - 1) * kPanelRowsAfterPanels + step;
        else
            control.tabOrder = (n - 1) * kPanelChainLength + (where.chainRunsUp ? kPanelChainLength - 1 - step : step);
        rows[i++] = control;
    }
    return rows;
}

// ---------------------------------------------------------------------------
// The main window

// Below the panels: the credit line, and the command row this far below the
// frames' foot; the client area ends as far below the command row.
inline constexpr int kPanelsFoot = kPanelFrameTop + kPanelFrameHeight;
inline constexpr int kCreditTop = kPanelsFoot + 75;
inline constexpr int kCommandRowMargin = 105;
inline constexpr int kCommandRowTop = kPanelsFoot + kCommandRowMargin;
inline constexpr int kCommandButtonWidth = 1125;
inline constexpr int kCommandButtonHeight = 255;
inline constexpr Size kMainWindowClient{10560, kCommandRowTop + kCommandButtonHeight + kCommandRowMargin};
// The selected character: program state, not a control. Its frame lies this
// far below the client area, which cannot be enlarged, and its buttons never
// respond, so the player neither sees nor changes it.
inline constexpr int kHiddenGroupTop = kMainWindowClient.height + 690;

// Tab reaches the panels, then the rows chained after them (the Magic Editor
// buttons), then the command row from right to left.
inline constexpr int kCommandRowTab = savestate::kCharacterCount * (kPanelChainLength + kPanelRowsAfterPanels);

inline constexpr std::array<Control, 10> kMainWindowOwnControls{{
    label("Label10", nullptr, {120, kCreditTop, 2400, 195}).showing(Content::CreditLine).inFace(Face::Credit),
    button("MaxStepsCMD", VLM_TEXT("main_window", "Max &Steps"), {6000, kCommandRowTop, kCommandButtonWidth, kCommandButtonHeight})
        .named(VLM_TEXT("main_window", "Maximum steps")).runs(Command::MaxSteps).withFile().tab(kCommandRowTab + 3),
    button("MaxGPCMD", VLM_TEXT("main_window", "Max &GP"), {7110, kCommandRowTop, kCommandButtonWidth, kCommandButtonHeight})
        .named(VLM_TEXT("main_window", "Maximum gold")).runs(Command::MaxGold).withFile().tab(kCommandRowTab + 2),
    button("OpenCMD", VLM_TEXT("main_window", "&Open"), {8220, kCommandRowTop, kCommandButtonWidth, kCommandButtonHeight})
        .named(VLM_TEXT("main_window", "Open")).runs(Command::Open).tab(kCommandRowTab + 1),
    button("Save", VLM_TEXT("main_window", "&Save"), {9330, kCommandRowTop, kCommandButtonWidth, kCommandButtonHeight})
        .named(VLM_TEXT("main_window", "Save")).runs(Command::Save).withFile().tab(kCommandRowTab),
    frame("Frame1", {3270, kHiddenGroupTop, 1305, 1095}),
    optionButton("C1", VLM_TEXT("main_window", "Character %1"), {90, 180, 1155, 195})
        .in("Frame1").numbered(1).of(1).showing(Content::SelectedCharacter).never().selected(),
    optionButton("C2", VLM_TEXT("main_window", "Character %1"), {90, 390, 1155, 195})
        .in("Frame1").numbered(2).of(2).showing(Content::SelectedCharacter).never(),
    optionButton("C3", VLM_TEXT("main_window", "Character %1"), {90, 600, 1155, 195})
        .in("Frame1").numbered(3).of(3).showing(Content::SelectedCharacter).never(),
    optionButton("C4", VLM_TEXT("main_window", "Character %1"), {90, 810, 1155, 195})
        .in("Frame1").numbered(4).of(4).showing(Content::SelectedCharacter).never(),
}};

// The panels, then the credit, the command row and the hidden group.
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

// The open-file dialog that Open shows over the main window, where the
// toolkit lets its dialog be named.
inline constexpr const char *kOpenDialogName = "CommonDialog1";

inline constexpr Window kMainWindow{
    WindowId::Main, "Form2", "main_window", VLM_TEXT("main_window", "Velmora WSC Save State Editor"),
    kMainWindowClient, WindowKind::MainWindow, Art::ProgramIcon, Art::None, std::nullopt, std::nullopt,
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
