#pragma once

// The program's windows as data, each in its own table written in the
// schema of schema.h: the start-up splash (splash_table.h), the main
// window (main_window_table.h), the magic level editor
// (magic_editor_table.h), About and Info (help_window_tables.h). A front end
// includes this header and makes every window from these tables.

// Std
#include <array>

// Project
#include "session/windows/help_window_tables.h"
#include "session/windows/magic_editor_table.h"
#include "session/windows/main_window_table.h"
#include "session/windows/splash_table.h"
#include "session/windows/schema.h"

namespace session {

inline constexpr std::array<const Window *, 5> kWindows{{&kSplash, &kMainWindow, &kMagicEditor, &kAboutWindow, &kInfoWindow}};

} // namespace session
