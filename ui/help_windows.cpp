#include "ui/help_windows.h"

// Qt
#include <QKeyEvent>
#include <QPushButton>

// Project
#include "session/session.h"
#include "ui/look.h"
#include "ui/window_builder.h"

namespace ui {

HelpWindow::HelpWindow(const session::Window &table, QWidget *parent) : QDialog(parent)
{
    holdProgramLook(this);
    // The texts are black and the rule is etched in grey and white: both are
    // drawn for a light face, so the table fixes the face too. The OK button
    // keeps the desktop's colours; its text and face come from the same
    // scheme.
    applyWindowTable(this, table);
    const WindowControls built(table, this,
                               [this](session::Command command, int) { session::Session::run(command, *this); });
    if (const session::Control *cancel = session::cancelButton(table))
        m_escPresses = qobject_cast<QPushButton *>(built.made().of(*cancel));
    built.focusFirst();
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    // Esc presses the button the table gives it (OK in the Info window),
    // and none in the About window; the close box closes either.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        if (m_escPresses)
            m_escPresses->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void HelpWindow::closeWindow() { accept(); }

AboutWindow::AboutWindow(QWidget *parent) : HelpWindow(session::kAboutWindow, parent) {}

InfoWindow::InfoWindow(QWidget *parent) : HelpWindow(session::kInfoWindow, parent) {}

} // namespace ui
