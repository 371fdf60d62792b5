#pragma once

// Std
#include <cstdio>
#include <cstdlib>

namespace fuzzing {

// Stops the run when a property does not hold: libFuzzer takes the abort for
// a crash and keeps the input that caused it.
inline void check(bool holds, const char *property)
{
    if (!holds) {
        static_cast<void>(std::fprintf(stderr, "property broken: %s\n", property));
        std::abort();
    }
}

} // namespace fuzzing
