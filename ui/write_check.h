#pragma once

// Std
#include <functional>

// Project
#include "savestate/error.h"

namespace ui {

// What the check before a command's writes decided (MainWindow::readyToWrite).
enum class WriteCheck {
    Proceed,    // write
    Reloaded,   // the file was read again instead; the command writes nothing
    Cancelled,  // the command writes nothing
};

// Asked with the command's refusal, which tells how the file changed.
using WriteChecker = std::function<WriteCheck(const savestate::Error &refusal)>;

// Runs `command`. When it refuses because another program changed the file
// (ErrorKind::ChangedOnDisk) and there is a `check`, asks it; told to write
// anyway, runs the command once more. `decided` receives the answer, Proceed
// when nothing was asked; the result is the last run's.
inline savestate::Status runChecked(const std::function<savestate::Status()> &command, const WriteChecker &check,
                                    WriteCheck &decided)
{
    decided = WriteCheck::Proceed;
    savestate::Status done = command();
    if (done || done.error().kind() != savestate::ErrorKind::ChangedOnDisk || !check)
        return done;
    decided = check(done.error());
    return decided == WriteCheck::Proceed ? command() : done;
}

} // namespace ui
