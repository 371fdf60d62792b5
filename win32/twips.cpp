/*
 * Converts layout measures to device pixels for a given DPI.
 */
#include "win32/twips.h"

namespace win32 {

int dpiOf(HWND window)
{
    const UINT dpi = window ? GetDpiForWindow(window) : GetDpiForSystem();
    return dpi == 0 ? session::kLayoutDpi : static_cast<int>(dpi);
}

RECT pixelRect(const session::Rect &twips, int dpi)
{
    const int left = pixels(twips.left, dpi);
    const int top = pixels(twips.top, dpi);
    // The width is rounded apart from the left edge, so equal widths stay equal wherever they
    // stand.
    return RECT{left, top, left + pixels(twips.width, dpi), top + pixels(twips.height, dpi)};
}

// At 144 DPI, 10 becomes 10 * 144 / 96 = 15.
int scaledPixels(int pixels, int dpi) { return MulDiv(pixels, dpi, session::kLayoutDpi); }

} // namespace win32
