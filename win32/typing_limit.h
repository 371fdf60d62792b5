#pragma once

// A text field's typing limit, as the session's rule has it
// (session/typing_limit.h): the player types and pastes at most the limit,
// a longer text the program puts there stays whole, and the player can
// shorten such a text but never lengthen it.

// Std
#include <string>

// System
#include <windows.h>

namespace win32 {

// Holds `field` (an edit control) to `limit` characters from now on.
void limitTyping(HWND field, int limit);

// Puts `text` into `field` whole, whatever its typing limit; the windows do
// it through TextField::setText (controls.h).
void setFieldText(HWND field, const std::wstring &text);

} // namespace win32
