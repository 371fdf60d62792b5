#pragma once

// The windows are laid out in twips (1/1440 inch) for the layout's 96 dots per
// inch (session::kLayoutDpi); each window places its controls for the DPI of
// the monitor it is on, and again when it moves to a monitor of another DPI.

// System
#include <windows.h>

// Project
#include "session/windows/tables.h"

namespace win32 {

// The dots per inch of the monitor `window` is on; the layout's where the
// system gives none.
int dpiOf(HWND window);

// `twips` in device pixels at `dpi`, halves away from zero.
inline int pixels(int twips, int dpi) { return session::twipsToPixels(twips, dpi); }

// A table's place in device pixels at `dpi`, each edge and length rounded on
// its own, as the Qt windows round them.
RECT pixelRect(const session::Rect &twips, int dpi);

// `pixels` at the layout's dpi, at `dpi`.
int scaledPixels(int pixels, int dpi);

} // namespace win32
