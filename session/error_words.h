#pragma once

// The words for what the core reports (savestate::Error): one sentence or
// two, naming the file or the field and the reason, in the player's language.

// Std
#include <string>

// Project
#include "savestate/character.h"
#include "savestate/error.h"

namespace session {

// The message a box shows for `error`.
std::string errorText(const savestate::Error &error);

// The system's reason for an errno value. The ones a player meets are worded
// with the program, in the C library's English words; any other is the C
// library's own text.
std::string systemReason(int errorNumber);

// How a message names a panel's value: "HP", "Strength" and so on.
std::string statName(savestate::StatField stat);

// A message names a spell charge as screen readers name its field:
// chargeName() in window_words.h.

} // namespace session
