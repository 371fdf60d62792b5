#pragma once

// Qt
#include <QDialog>

// Project
#include "session/view.h"
#include "session/windows/tables.h"

class QPushButton;

namespace ui {

// What the About and Info windows share, as their tables give it: a fixed
// dialog frame (title bar with a close box, no resizing) with the program's
// icon, a picture stretched to its box, the etched rule (a grey line with a
// white one a pixel below), and OK, the default button, so Enter closes the
// window. Labels wrap at word boundaries; CR LF in their
// text starts a new line. Only OK takes the focus, and has it on opening.
// The window's face is a fixed light grey and its texts are black, whatever
// the desktop's colour scheme. Made afresh for each opening, so its texts are
// put together anew each time.
class HelpWindow : public QDialog, public session::HelpView {
    Q_OBJECT
public:
    // The session's view of this window.
    void closeWindow() override;

protected:
    // Makes the window and its controls from `table`.
    HelpWindow(const session::Window &table, QWidget *parent);

    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *m_escPresses = nullptr;  // the button Esc presses; none in About
};

// The About window: title, version, description with thanks to the beta
// testers, the makers' credit and a disclaimer. Esc does not close it.
class AboutWindow : public HelpWindow {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);
};

// The Info window: a hint about the maximum-experience command and how to
// carry an edited save state over to WSCamp. Esc closes it, like OK.
class InfoWindow : public HelpWindow {
    Q_OBJECT
public:
    explicit InfoWindow(QWidget *parent = nullptr);
};

} // namespace ui
