#pragma once

// The windows are laid out in twips (1/1440 inch) for 96 dots per inch; each
// window places its controls and sizes its fonts for the DPI of the monitor
// it is on, and again when it moves to a monitor of another DPI.

// Std
#include <memory>
#include <type_traits>

// System
#include <windows.h>

// Project
#include "session/window_tables.h"

namespace win32 {

// The dots per inch of the monitor `window` is on; the layout's 96 where the
// system gives none.
int dpiOf(HWND window);

// `twips` in device pixels at `dpi`, halves away from zero.
inline int pixels(int twips, int dpi) { return session::twipsToPixels(twips, dpi); }

// A table's place in device pixels at `dpi`, each edge and length rounded on
// its own, as the Qt windows round them.
RECT pixelRect(const session::Rect &twips, int dpi);

// `pixels` at the layout's 96 dpi, at `dpi`.
int scaledPixels(int pixels, int dpi);

struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
};
// A font the window that made it owns; deleted with it.
using Font = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

// The dialog font, as Windows gives it to its own dialogs ("MS Shell Dlg 2",
// 8 points: Tahoma or Microsoft Sans Serif), at `dpi`: the font the windows'
// fixed boxes were laid out for.
Font dialogFont(int dpi);

// `face` at `dpi`: its family where it is installed, its stand-in elsewhere,
// `face.pixelHeight` high at 96 dpi.
Font faceFont(const session::FontFace &face, int dpi);

} // namespace win32
