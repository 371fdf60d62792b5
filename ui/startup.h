#pragma once

// What the program sets up on its application before the first window opens.

class QApplication;

namespace ui {

// The program's look, its access keys and, in the system's language where we
// ship it, its translations. The window tests start through this too, so
// they see every window as the program shows it.
void prepareApplication(QApplication &app);

} // namespace ui
