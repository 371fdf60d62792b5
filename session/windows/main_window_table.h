#pragma once

// The main window's table: a character's panel as one template of
// rows, expanded for each character, and below the panels the credit line,
// the command row and the hidden selected-character group; the menu bar.
//
// No top below the first row is a number of its own: each row's place
// follows from the rows above it, the frames' height from the last row, and
// the credit line, the command row, the client area and the hidden group
// from the frames' foot. The Tab chain is a list of the controls' names. A
// new value of a character is one row in kPanelRows and its four names in
// kMainWindowTabOrder, beside its field in savestate/layout.h, its
// StatField, its row in savestate::kStats and its name in messages
// (session/error_words.cpp).

// Std
#include <array>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string_view>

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

// The rows from the top.
inline constexpr PanelRow kPanelRows[] = {
    panelRow(VLM_TEXT("main_window", "Class: "), 1000,
             classList("Class", sized(1335, 315))
                 .named(VLM_TEXT("main_window", "Character %1 class")).showing(Content::ClassEntry)),
    panelRow(VLM_TEXT("main_window", "HP: "), 1000,
             textField("HPTXT", kPanelTextField).limit(3).named(VLM_TEXT("main_window", "Character %1 HP"))
                 .showingStat(savestate::StatField::Hp)),
    panelRow(VLM_TEXT("main_window", "Strength: "), 1005,
             textField("StrTXT", kPanelTextField).limit(2).named(VLM_TEXT("main_window", "Character %1 strength"))
                 .showingStat(savestate::StatField::Strength)),
    panelRow(VLM_TEXT("main_window", "Agility: "), 1005,
             textField("AgilTXT", kPanelTextField).limit(2).named(VLM_TEXT("main_window", "Character %1 agility"))
                 .showingStat(savestate::StatField::Agility)),
    // Kept as players know it: the caption's misspelling, letter for letter.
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
                 .showingStat(savestate::StatField::Level)),
    // No row shows the experience: the row holds only the button that raises it.
    panelRow(VLM_TEXT("main_window", "Experience: "), 1005,
             button("ExpMAX", VLM_TEXT("main_window", "&Max Experience"), sized(1305, 225))
                 .named(VLM_TEXT("main_window", "Character %1 maximum experience")).runs(Command::MaxExperience)),
    panelRow(VLM_TEXT("main_window", "Magic: "), 1005,
             button("MagicE", VLM_TEXT("main_window", "Magic Editor"), sized(1305, 255))
                 .named(VLM_TEXT("main_window", "Character %1 magic editor")).runs(Command::MagicEditor)),
};

inline constexpr std::array<PanelFrame, savestate::kCharacterCount> kPanelFrames{{
    {"Frame2", 120},
    {"Frame4", 2730},
    {"Frame5", 5340},
    {"Frame6", 7950},
}};

// Kept as players know it: character 1's class label sits further in than the others and is wider.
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
// placed in the frame. The labels are the control's name plus "Label".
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

inline constexpr std::array<Control, 10> kMainWindowOwnControls{{
    label("Label10", nullptr, {120, kCreditTop, 2400, 195}).showing(Content::CreditLine).inFace(Face::Credit),
    // Kept as players know it: Max Steps shares S with Save, and the four Max
    // Experience buttons share M.
    button("MaxStepsCMD", VLM_TEXT("main_window", "Max &Steps"), {6000, kCommandRowTop, kCommandButtonWidth, kCommandButtonHeight})
        .named(VLM_TEXT("main_window", "Maximum steps")).runs(Command::MaxSteps).withFile(),
    button("MaxGPCMD", VLM_TEXT("main_window", "Max &GP"), {7110, kCommandRowTop, kCommandButtonWidth, kCommandButtonHeight})
        .named(VLM_TEXT("main_window", "Maximum gold")).runs(Command::MaxGold).withFile(),
    button("OpenCMD", VLM_TEXT("main_window", "&Open"), {8220, kCommandRowTop, kCommandButtonWidth, kCommandButtonHeight})
        .named(VLM_TEXT("main_window", "Open")).runs(Command::Open),
    // Kept as players know it: the form's name, without the CMD of the others.
    button("Save", VLM_TEXT("main_window", "&Save"), {9330, kCommandRowTop, kCommandButtonWidth, kCommandButtonHeight})
        .named(VLM_TEXT("main_window", "Save")).runs(Command::Save).withFile(),
    // Kept as players know it: the group lies below the client area, never seen.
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

// The order Tab takes once a file is open. Kept as players know it: down
// character 1's panel, back up the panels of characters 2 to 4, then the
// Magic Editor buttons and the command row from right to left.
inline constexpr std::string_view kMainWindowTabOrder[] = {
    "C1HPTXT",  "C1StrTXT", "C1AgilTXT", "C1IntTXT",  "C1VitTXT",  "C1LuckTXT", "C1Class",   "C1ExpMAX",  "C1LvlTXT",
    "C2LvlTXT", "C2ExpMAX", "C2Class",   "C2LuckTXT", "C2VitTXT",  "C2IntTXT",  "C2AgilTXT", "C2StrTXT",  "C2HPTXT",
    "C3LvlTXT", "C3ExpMAX", "C3Class",   "C3LuckTXT", "C3VitTXT",  "C3IntTXT",  "C3AgilTXT", "C3StrTXT",  "C3HPTXT",
    "C4LvlTXT", "C4ExpMAX", "C4Class",   "C4LuckTXT", "C4VitTXT",  "C4IntTXT",  "C4AgilTXT", "C4StrTXT",  "C4HPTXT",
    "C1MagicE", "C2MagicE", "C3MagicE",  "C4MagicE",  "Save",      "OpenCMD",   "MaxGPCMD",  "MaxStepsCMD",
};

// The place of the control named `name` in kMainWindowTabOrder, from 0;
// kNoTab for one Tab never reaches.
constexpr int mainWindowTabPlace(std::string_view name)
{
    for (std::size_t i = 0; i < std::size(kMainWindowTabOrder); ++i) {
        // cppcheck-suppress useStlAlgorithm ; the algorithms are constexpr only from C++20
        if (kMainWindowTabOrder[i] == name)
            return static_cast<int>(i);
    }
    return kNoTab;
}

// The panels, then the credit, the command row and the hidden group; each
// control with its place in the tab order.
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
    for (Control &c : rows)
        c.tabOrder = mainWindowTabPlace(c.name.view());
    return rows;
}
inline constexpr auto kMainWindowControls = mainWindowControls();

// The tab order names every control that can take the focus (a text field,
// a class list, a button) once, and nothing else: a new panel row's controls
// do not compile until their names are in it.
constexpr bool tabOrderNamesEveryFocusableControlOnce()
{
    std::size_t reached = 0;
    for (const Control &c : kMainWindowControls) {
        const bool takesFocus =
            c.kind == ControlKind::TextField || c.kind == ControlKind::ClassList || c.kind == ControlKind::Button;
        if (takesFocus != (c.tabOrder != kNoTab))
            return false;
        reached += takesFocus ? 1 : 0;
    }
    // The window's names are unique, so a name listed twice, or one the
    // window lacks, leaves a place of the list without its control.
    return reached == std::size(kMainWindowTabOrder);
}
static_assert(tabOrderNamesEveryFocusableControlOnce(), "kMainWindowTabOrder names each control Tab reaches once");

// The shortcuts act wherever the focus is in the window, text fields
// included; a greyed entry's shortcut does nothing. Options has no entries
// and nothing ever enables it.
inline constexpr std::array<MenuEntry, 9> kMainWindowMenu{{
    menu("mnuFile", VLM_TEXT("main_window", "&File")),
    menuEntry("mnuOpen", VLM_TEXT("main_window", "&Open"), "mnuFile", ctrlKey('O'), Command::Open),
    menuEntry("mnuSave", VLM_TEXT("main_window", "&Save"), "mnuFile", ctrlKey('S'), Command::Save).withFile(),
    menuSeparator("mnuDmy1", "mnuFile"),
    // Kept as players know it: Ctrl+X ends the program, in a text field too, where it cuts nothing.
    menuEntry("mnuExit", VLM_TEXT("main_window", "E&xit"), "mnuFile", ctrlKey('X'), Command::Exit),
    // Kept as players know it: Options stands greyed on the menu bar, with no entries.
    menu("mnuOptions", VLM_TEXT("main_window", "&Options")).never(),
    menu("mnuHelp", VLM_TEXT("main_window", "&Help")),
    // Kept as players know it: the form's name, "mu" where the others have "mnu".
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
