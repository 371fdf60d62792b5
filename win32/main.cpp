// The Velmora WSC Save State Editor for Windows.

// Std
#include <memory>

// System
#include <windows.h>
#include <commctrl.h>

// Project
#include "win32/com.h"
#include "win32/main_window.h"
#include "win32/pictures.h"
#include "win32/splash.h"
#include "win32/table_window.h"
#include "win32/translation.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show)
{
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
    // The session's words in the player's language, before any window.
    win32::installTranslations();

    int exitCode = 0;
    {
        const win32::PictureLibrary pictures;
        // The splash makes the main window during its wait and shows it
        // after; the main window lives until the program ends.
        std::unique_ptr<win32::MainWindow> main;
        win32::Splash splash([&main] { main = std::make_unique<win32::MainWindow>(); },
                             [&main, show] {
                                 if (main)
                                     main->show(show);
                             });
        splash.show();

        MSG message{};
        BOOL got = 0;
        while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0)
            win32::TableWindow::dispatch(message);
        exitCode = got == 0 ? static_cast<int>(message.wParam) : 1;
        main.reset();
    }
    // COM, where the open-file dialog or a screen reader started it.
    win32::endCom();
    return exitCode;
}
