#pragma once

// Reading UTF-8 one character at a time, strictly: texts and names come from
// the windows and the file system, and a byte that is not part of a
// well-formed character must be seen as such, never guessed at.

// Std
#include <cstddef>
#include <string_view>

namespace savestate {

// One character of a UTF-8 text: its code point and how many bytes it takes.
// `length` is 0 where no well-formed character starts: a byte that cannot
// lead, a sequence cut short, an overlong form, a surrogate, or a code point
// beyond U+10FFFF.
struct Utf8Char {
    char32_t code = 0;
    std::size_t length = 0;
};

// The character at byte `at` of `text` (which must be less than its size).
Utf8Char utf8At(std::string_view text, std::size_t at);

} // namespace savestate
