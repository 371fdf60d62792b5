#pragma once

// The words for what the core reports (savestate::Error): one sentence or
// two, naming the file or the field and the reason, in the player's language.

// Std
#include <string>

// Project
#include "savestate/character.h"
#include "savestate/error.h"
#include "session/words.h"

namespace session {

// The message a box shows for `error`.
std::string errorText(const savestate::Error &error);

// The system's reason for an errno value. The ones a player meets are worded
// with the program, in the C library's English words; any other is the C
// library's own text.
std::string systemReason(int errorNumber);

// How a message names a panel's value: "HP", "Strength" and so on; empty
// for a number that is no value.
std::string statName(savestate::StatField stat);

// How a message names a spell charge, and a screen reader its field in the
// magic level editor (the editor's table takes these as the fields'
// accessible names): its level's first or second value, %1 the level.
inline constexpr const char *kFirstChargeName = VLM_TEXT("magic_editor", "Spell level %1, first value");
inline constexpr const char *kSecondChargeName = VLM_TEXT("magic_editor", "Spell level %1, second value");

// A spell charge's name by block index (0 to savestate::kSpellChargeCount
// - 1): "Spell level 3, first value".
std::string chargeName(int index);

} // namespace session
