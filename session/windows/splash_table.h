#pragma once

// The start-up splash's table.

// Std
#include <array>
#include <optional>

// Project
#include "session/windows/schema.h"

namespace session {

// The title art is larger than the window and covers it whole; the grey only
// shows while the art is not drawn yet.
inline constexpr std::array<Control, 1> kSplashControls{{timer("Timer1")}};
// Timer1 ticks every millisecond from the moment the splash is made.
// Kept as players know it: the first tick, at once, starts the splash's second.
inline constexpr int kSplashTimerInterval = 1;
// Its first tick keeps the splash up this long, the windows responsive, then
// the main window takes its place.
inline constexpr int kSplashSeconds = 1;

inline constexpr Window kSplash{
    WindowId::Splash, "Form1", "splash", nullptr,
    {3120, 2280}, WindowKind::Splash, Art::None, Art::SplashArt, Colour{192, 192, 192}, std::nullopt,
    rowsOf(kSplashControls), {}};

} // namespace session
