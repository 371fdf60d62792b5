#include "win32/splash.h"

// Std
#include <chrono>
#include <utility>

// Project
#include "session/window_tables.h"

namespace win32 {
namespace {

constexpr UINT_PTR kTimer1 = 1;

} // namespace

Splash::Splash(std::function<void()> startMain) : TableWindow(session::kSplash, nullptr), m_startMain(std::move(startMain))
{
    SetTimer(hwnd(), kTimer1, static_cast<UINT>(session::kSplashTimerInterval), nullptr);
}

LRESULT Splash::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == kTimer1) {
        startUp();
        return 0;
    }
    return TableWindow::onMessage(message, wParam, lParam);
}

void Splash::startUp()
{
    // The timer keeps ticking while the wait handles events; it stops first,
    // and the flag keeps a tick already queued from starting this again.
    if (m_started)
        return;
    m_started = true;
    KillTimer(hwnd(), kTimer1);
    waitFor(session::kSplashSeconds);
    close();
    m_startMain();
}

void Splash::waitFor(int seconds)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);
    for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
        // Sleeps until an event comes or the time is up, never longer.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count() + 1;
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(left), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(message.wParam));
                return;
            }
            dispatch(message);
        }
    }
}

} // namespace win32
