#pragma once

// Std
#include <functional>

// System
#include <windows.h>

// Project
#include "win32/table_window.h"

namespace win32 {

// The start-up splash, Form1: a borderless window of title art centred on the
// screen, with no task-bar entry. Its timer ticks at once; the first tick
// keeps the splash up for the session's wait with the windows responsive,
// closes the splash and then starts the main window.
class Splash : public TableWindow {
public:
    // `startMain` makes and shows the main window, once.
    explicit Splash(std::function<void()> startMain);

protected:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Timer1's tick: its work runs once, however often the timer ticks.
    void startUp();
    // Returns once `seconds` have passed, handling the window events that
    // arrive meanwhile; at once for 0 or less.
    static void waitFor(int seconds);

    std::function<void()> m_startMain;
    bool m_started = false;
};

} // namespace win32
