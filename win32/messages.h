#pragma once

// The program's message boxes: each is modal over its window, captioned with
// the program's title, and shows its texts as they are (a message box knows no
// markup).

// Std
#include <string>

// System
#include <windows.h>

// Project
#include "session/view.h"

namespace win32 {

// A confirmation: the information icon and one OK button.
void showConfirmation(HWND owner, const std::string &text);

// A command that could not be done: the warning icon and one OK button.
void showWarning(HWND owner, const std::string &text);

// The changed-file question, a task dialog: the warning icon, the question's
// text with the file's path under it, its Write Anyway and Reload buttons and
// the system's Cancel, which is the default and answers Esc and the close box.
session::Answer askAboutChangedFile(HWND owner, const session::Question &question);

} // namespace win32
