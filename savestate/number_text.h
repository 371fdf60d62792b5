#pragma once

// Reading a number from what the user typed into a field. The rule is lenient
// on purpose: the editor takes the leading number of a text and ignores the rest.

// Std
#include <cstdint>
#include <optional>
#include <string_view>

namespace savestate {

// The value of the leading number of `text` (UTF-8), before any rounding.
//
// - Blanks are skipped wherever they stand, also between digits: " 1 2"
//   reads as 12, "- 5" as -5. A blank is any character that draws nothing:
//   space, tab and line feed, every control character (a carriage return
//   too), every other space (the no-break space U+00A0, the ideographic
//   space U+3000...), and the characters that Unicode marks as drawing
//   nothing (the zero-width space U+200B, the joiners, the right-to-left
//   mark U+200F and the other bidirectional controls, the soft hyphen
//   U+00AD, the byte-order mark, variation selectors, tags), so a text
//   reads as the digits it shows: U+200F before "5" reads as 5.
// - Then: an optional sign (+ or -), ASCII digits, one decimal point (a full
//   stop; a comma ends the number) with further digits, and an optional
//   exponent (E or e, an optional sign, digits): "1e2" is 100, "1e" is 1,
//   ".5" is 0.5, "1,5" is 1.
// - "&H" or "&O" (either case) at the start reads the following digits as
//   hexadecimal or octal, as a plain non-negative value: "&H1F" is 31,
//   "&HFFFF" is 65535.
// - Full-width digits (U+FF10 to U+FF19, "５０") count as the digits 0 to 9
//   wherever a digit may stand: "５０" is 50, "1５" is 15. No other
//   full-width character is read: a full-width sign or point ends the number.
// - Reading stops at the first character that does not fit, so "7x" is 7. A
//   text without a number ("", "x", "-", ".") reads as 0.
// - Any length is read without undefined behaviour: too large a value is
//   +/-infinity ("1e999"), too small a one is 0 ("1e-999", "0e400").
double leadingNumber(std::string_view text);

// The leading number rounded to a whole number, halves to the even neighbour
// (2.5 gives 2, 3.5 gives 4, -0.5 gives 0), if it lies from `lowest` to
// `highest`; empty otherwise (infinities included). For one unsigned byte (0
// to 255) "256", "-1", "255.5" and "1e999" give empty; for a signed 16-bit
// field (-32768 to 32767) "-32768.5" gives -32768, and "32767.5" and
// "&HFFFF" are out of range.
std::optional<std::int64_t> wholeNumberInRange(std::string_view text, std::int64_t lowest, std::int64_t highest);

// Rounds to the nearest whole number, halves to the even neighbour, whatever
// the floating-point environment. Infinities stay as they are.
double roundHalfEven(double value);

} // namespace savestate
