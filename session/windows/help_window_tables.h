#pragma once

// The tables of the Help menu's windows, About and Info.

// Std
#include <array>
#include <optional>

// Project
#include "session/commands.h"
#include "session/windows/schema.h"
#include "session/words.h"

namespace session {

// Both windows' face: the light grey of a classic dialog, which the etched
// rule and the black texts are drawn for, so a dark desktop scheme cannot put
// black text on a dark window.
inline constexpr Colour kHelpWindowFace{240, 240, 240};
inline constexpr Colour kHelpWindowText{0, 0, 0};
// Both windows' rule runs from here to the same right end.
inline constexpr int kHelpRuleLeft = 90;
inline constexpr int kHelpRuleRight = 5654;
inline constexpr int kHelpRuleHeight = 45;  // three pixels: the grey line and the white one below it

inline constexpr std::array<Control, 8> kAboutWindowControls{{
    picture("Image1", Art::About, {30, 120, 960, 960}),
    label("lblTitle", VLM_TEXT("about_window", "Velmora WSC Save State Editor"), {1050, 240, 3885, 480})
        .flowing(TextFlow::WrappedAtTop),
    label("lblVersion", nullptr, {1050, 780, 3885, 225}).showing(Content::Version).flowing(TextFlow::WrappedAtTop),
    label("lblDescription", nullptr, {1050, 1125, 3885, 1170}).showing(Content::Description)
        .flowing(TextFlow::WrappedAtTop),
    // One line that only just fits its box: wrapped, its last word would drop
    // out of sight.
    label("Label10", nullptr, {3270, 2220, 2400, 195}).showing(Content::CreditLine).inFace(Face::Credit)
        .flowing(TextFlow::LineAtTop),
    etchedRule("Line1", {kHelpRuleLeft, 2445, kHelpRuleRight - kHelpRuleLeft, kHelpRuleHeight}),
    label("lblDisclaimer", VLM_TEXT("about_window", "Note: This editor edits the SAVE STATE ONLY.  It does not edit the save file."),
          {255, 2625, 3870, 825})
        .flowing(TextFlow::WrappedAtTop),
    // Kept as players know it: Esc does not close the About window; the close box does.
    button("cmdOK", VLM_TEXT("about_window", "OK"), {4260, 3075, 1245, 345})
        .runs(Command::CloseWindow).withRole(ButtonRole::Default).tab(0),
}};

inline constexpr Window kAboutWindow{
    WindowId::About, "frmAbout", "about_window", VLM_TEXT("about_window", "About"),
    {5730, 3555}, WindowKind::FixedDialog, Art::ProgramIcon, Art::None, kHelpWindowFace, kHelpWindowText,
    rowsOf(kAboutWindowControls), {}};

inline constexpr std::array<Control, 5> kInfoWindowControls{{
    picture("Image1", Art::Info, {120, 150, 960, 960}),
    // The picture reaches into this box; the text starts clear of it.
    label("lblInfo", nullptr, {1050, 150, 4455, 2610}).showing(Content::Information)
        .flowing(TextFlow::WrappedAtTop).clearOfPicture("Image1"),
    etchedRule("Line1", {kHelpRuleLeft, 2805, kHelpRuleRight - kHelpRuleLeft, kHelpRuleHeight}),
    label("lblDisclaimer", VLM_TEXT("info_window", "Warning: Don't spit into the wind."), {120, 2910, 3870, 255})
        .flowing(TextFlow::WrappedAtTop),
    button("cmdOK", VLM_TEXT("info_window", "OK"), {4260, 3060, 1260, 345})
        .runs(Command::CloseWindow).withRole(ButtonRole::DefaultAndCancel).tab(0),
}};

inline constexpr Window kInfoWindow{
    WindowId::Info, "frmAbout1", "info_window", VLM_TEXT("info_window", "Info"),
    {5730, 3555}, WindowKind::FixedDialog, Art::ProgramIcon, Art::None, kHelpWindowFace, kHelpWindowText,
    rowsOf(kInfoWindowControls), {}};

} // namespace session
