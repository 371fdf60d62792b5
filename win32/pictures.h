#pragma once

// The program's pictures, kept in the .exe's resources: the icon, the splash's
// title art and the About and Info pictures. GDI+ decodes the PNG pictures,
// and is loaded and started only when the first of them is drawn: most
// sessions open neither window.

// System
#include <windows.h>

// Project
#include "session/windows/tables.h"

namespace win32 {

// The pictures' lifetime: made in wWinMain before any window, gone after the
// last. GDI+ starts with the first picture drawn, the pictures are decoded on
// first use and kept, and both end with the library.
class PictureLibrary {
public:
    PictureLibrary() = default;
    ~PictureLibrary();
    PictureLibrary(const PictureLibrary &) = delete;
    PictureLibrary &operator=(const PictureLibrary &) = delete;
};

// Draws `art` (About, Info) stretched to `box` in `dc`, smoothed as the Qt
// windows stretch it; its transparent parts show what `dc` holds.
void drawPicture(HDC dc, session::Art art, const RECT &box);

// Draws `art` (SplashArt) from `at` at its own size scaled from 96 dpi to
// `dpi`; the window cuts off what lies beyond its client area.
void drawBackdrop(HDC dc, session::Art art, POINT at, int dpi);

// The program's icon at `size` pixels square (the best of its sizes, scaled
// where none fits); the caller destroys it. Null for Art::None.
HICON loadIcon(session::Art art, int size);

} // namespace win32
