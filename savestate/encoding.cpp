/*
 * Limits the number read from a text to its encoding's range: U8 takes "255" and refuses "256".
 */
#include "savestate/encoding.h"

// Project
#include "savestate/number_text.h"

namespace savestate {

std::optional<std::int64_t> valueFromText(Encoding encoding, std::string_view text)
{
    const ValueRange range = rangeOf(encoding);
    return wholeNumberInRange(text, range.lowest, range.highest);
}

} // namespace savestate
