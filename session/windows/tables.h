#pragma once

// The program's windows as data, each in its own table written in the
// schema of window_schema.h: the start-up splash (splash_table.h), the main
// window (main_window_table.h), the magic level editor
// (magic_editor_table.h), About and Info (help_window_tables.h). A front end
// includes this header and makes every window from these tables.

// Std
#include <array>

// Project
#include "session/help_window_tables.h"
#include "session/magic_editor_table.h"
#include "session/main_window_table.h"
#include "session/splash_table.h"
#include "session/window_schema.h"

namespace session {

inline constexpr std::array<const Window *, 5> kWindows{{&kSplash, &kMainWindow, &kMagicEditor, &kAboutWindow, &kInfoWindow}};

} // namespace session
