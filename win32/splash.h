#pragma once

// Std
#include <chrono>
#include <functional>

// System
#include <windows.h>

// Project
#include "win32/table_window.h"

namespace win32 {

// The start-up splash: a borderless window of title art centred on the
// screen, with no task-bar entry. Its timer ticks at once; the first tick
// keeps the splash up for the session's wait with the windows responsive,
// closes the splash and then shows the main window. The main window is made
// during the wait, hidden, so that it shows when the wait ends.
class Splash : public TableWindow {
public:
    // `makeMain` makes the main window, hidden, once; `showMain` shows it,
    // once, after the splash has closed.
    Splash(std::function<void()> makeMain, std::function<void()> showMain);

protected:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The splash's timer has ticked: the work runs once, however often it
    // ticks.
    void startUp();
    // Returns once `end` has come, handling the window events that arrive
    // meanwhile; at once where it has passed.
    static void waitUntil(std::chrono::steady_clock::time_point end);
    // Handles the window events that are waiting, and returns; false where
    // the program is ending.
    static bool handleWaiting();

    std::function<void()> m_makeMain;
    std::function<void()> m_showMain;
    bool m_started = false;
};

} // namespace win32
