#include "win32/splash.h"

// Std
#include <utility>

// Project
#include "session/windows/tables.h"

namespace win32 {
namespace {

// The splash's timer, whose first tick starts the program up.
constexpr UINT_PTR kStartTimer = 1;

} // namespace

Splash::Splash(std::function<void()> makeMain, std::function<void()> showMain)
    : TableWindow(session::kSplash, nullptr), m_makeMain(std::move(makeMain)), m_showMain(std::move(showMain))
{
    SetTimer(hwnd(), kStartTimer, static_cast<UINT>(session::kSplashTimerInterval), nullptr);
}

LRESULT Splash::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == kStartTimer) {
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
    KillTimer(hwnd(), kStartTimer);
    // The wait counts from here, the splash on screen: what the splash
    // already drew goes out first, then the main window is made behind it
    // in the wait's time rather than after it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(session::kSplashSeconds);
    if (!handleWaiting())
        return;
    m_makeMain();
    waitUntil(end);
    close();
    m_showMain();
}

bool Splash::handleWaiting()
{
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        dispatch(message);
    }
    return true;
}

void Splash::waitUntil(std::chrono::steady_clock::time_point end)
{
    using Clock = std::chrono::steady_clock;
    for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
        // Sleeps until an event comes or the time is up, never longer.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count() + 1;
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(left), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (!handleWaiting())
            return;
    }
}

} // namespace win32
