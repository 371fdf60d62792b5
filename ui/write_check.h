#pragma once

// Std
#include <functional>

namespace ui {

// What the check before a command's writes decided (MainWindow::readyToWrite).
enum class WriteCheck {
    Proceed,    // write
    Reloaded,   // the file was read again instead; the command writes nothing
    Cancelled,  // the command writes nothing
};

using WriteChecker = std::function<WriteCheck()>;

} // namespace ui
