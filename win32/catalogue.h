#pragma once

// The program's languages on Windows.

namespace win32 {

// Words the session's texts in the player's language where the program ships
// it, and in English otherwise. Called once at start, before any window is
// made.
void useCatalogue();

} // namespace win32
