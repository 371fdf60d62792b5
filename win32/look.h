#pragma once

// The fonts the windows' fixed boxes were laid out for, made for the DPI of
// the monitor a window is on, and again when it moves to a monitor of another
// DPI.

// Std
#include <memory>
#include <type_traits>

// System
#include <windows.h>

// Project
#include "session/windows/tables.h"

namespace win32 {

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
// `face.pixelHeight` high at the layout's dpi.
Font faceFont(const session::FontFace &face, int dpi);

} // namespace win32
