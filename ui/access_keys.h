#pragma once

class QApplication;

namespace ui {

// Makes a button's access letter (Alt and its underlined letter) press that
// button whenever it is the only live control of its window that claims the
// letter, whatever else claims it: a greyed menu-bar entry, say. The empty,
// greyed Options menu underlines O, as Open does; the toolkit alone finds
// Alt+O ambiguous and only moves the focus to Open. A letter that several
// enabled controls of the window share ("&Save" and "Max &Steps") is left to
// the toolkit, which moves the focus among them and presses none, and so is a
// letter that an enabled menu-bar entry or a label's buddy claims. Install
// once, after the application exists.
void installAccessKeys(QApplication &app);

} // namespace ui
