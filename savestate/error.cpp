#include "savestate/error.h"

// Std
#include <cstring>

namespace savestate {

std::string systemReason(int errorNumber)
{
    // strerror_r comes in two flavours; std::strerror is fine here because
    // the editor reads and writes on one thread only.
    return std::strerror(errorNumber);
}

} // namespace savestate
