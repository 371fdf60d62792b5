#pragma once

// The words for what the core reports (savestate::Error): one sentence or
// two, naming the file or the field and the reason, in the player's language.

// Qt
#include <QString>

// Project
#include "savestate/error.h"

namespace ui {

// The message a box shows for `error`.
QString errorText(const savestate::Error &error);

// The system's reason for an errno value. The common ones are translated with
// the program; the English words are the C library's own.
QString systemReasonText(int errorNumber);

} // namespace ui
