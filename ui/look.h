#pragma once

class QApplication;

namespace ui {

// The style and font every window of the program is drawn with. The windows
// are laid out to fixed pixel sizes, so the font is chosen to make every
// caption and every value fit: Liberation Sans at 7.75 points.
void applyProgramLook(QApplication &app);

} // namespace ui
