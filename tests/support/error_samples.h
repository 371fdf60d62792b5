#pragma once

// One error of each form the window words, with the English message the
// editor has always shown for it. The wording test compares them; the
// translation test checks that each is worded anew in German.

// Std
#include <string>
#include <vector>

// Project
#include "savestate/error.h"

namespace testing_support {

struct ErrorSample {
    std::string name;
    savestate::Error error;
    std::string english;
};

// The file every sample names.
inline const char kSamplePath[] = "/home/player/Velmora.wss";

std::vector<ErrorSample> errorSamples();

} // namespace testing_support
