#pragma once

// The open-file dialog, as the open command shows it.

// Std
#include <optional>

// Qt
#include <QString>

class QWidget;

namespace ui {

// Shows the open-file dialog over `parent`, with the session's filters and the
// save states' preselected, for an existing file. Returns the chosen path, or
// nothing when the player cancels. `nativeDialog` false forces Qt's own
// dialog, which a test can drive.
std::optional<QString> askForSaveState(QWidget *parent, bool nativeDialog = true);

} // namespace ui
