/*
 * Searches kClasses by code in one direction and indexes it by entry in the other: code 8 gives
 * entry 6, and entry 6 gives 8.
 */
#include "savestate/classes.h"

// Std
#include <cassert>

namespace savestate {

std::optional<int> classEntryForCode(std::uint8_t code)
{
    for (int entry = 0; entry < kClassCount; ++entry) {
        if (kClasses[static_cast<std::size_t>(entry)].code == code)
            return entry;
    }
    return std::nullopt;
}

std::uint8_t classCodeForEntry(int entry)
{
    assert(entry >= 0 && entry < kClassCount);
    return kClasses[static_cast<std::size_t>(entry)].code;
}

} // namespace savestate
