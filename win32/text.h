#pragma once

// Text between the session, which speaks UTF-8, and Windows' wide-character
// functions, which speak UTF-16: the one place where either becomes the other.

// Std
#include <string>
#include <string_view>

namespace win32 {

// `utf8` in UTF-16. A byte that starts no valid UTF-8 sequence becomes
// U+FFFD.
std::wstring widen(std::string_view utf8);

// `utf16` in UTF-8. An unpaired surrogate becomes U+FFFD.
std::string narrow(std::wstring_view utf16);

} // namespace win32
