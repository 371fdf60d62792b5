#pragma once

// The About and Info windows, made from their tables: a fixed dialog frame
// with the program's icon, the picture stretched to its box, texts that wrap
// at word boundaries (CR LF starts a new line), the etched rule, and OK, the
// default button, which alone takes the focus and has it on opening. The
// face is a fixed light grey and the texts black, whatever the desktop's
// colours; the OK button keeps the desktop's. Each is made afresh for each
// opening, so its texts are put together anew, and shown modally over its
// owner.

// System
#include <windows.h>

namespace win32 {

// Shows the About window (OK, Enter or the close box closes it; Esc does
// not) and returns once it has closed.
void showAbout(HWND owner);

// Shows the Info window (OK, Enter, Esc or the close box closes it) and
// returns once it has closed.
void showInfo(HWND owner);

} // namespace win32
