#pragma once

// The system's open-file dialog, as the open command shows it.

// Std
#include <optional>
#include <string>

// System
#include <windows.h>

namespace win32 {

// Shows the open-file dialog over `owner`, with the session's filters and the
// save states' preselected, for an existing file. Returns the chosen path in
// UTF-8, or nothing when the player cancels.
std::optional<std::string> askForSaveState(HWND owner);

} // namespace win32
