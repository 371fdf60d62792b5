#pragma once

// Answers the modal boxes a window opens while a test drives it, so that no
// test can hang on one: a short repeating timer looks for the active modal
// window, records it and answers it.

// Std
#include <functional>
#include <vector>

// Qt
#include <QMessageBox>
#include <QString>

class QWidget;

namespace testing_support {

struct BoxSeen {
    QString objectName;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString informativeText;
    QStringList buttons;  // the texts of its buttons
    // Whether every label of a message box that holds text shows it as plain
    // text, so that markup in a path or a typed text is shown, not drawn.
    bool plainText = false;
};

class ModalBoxes {
public:
    // How a box is answered; the default presses the box's default button
    // (OK) for a message box and rejects any other modal window.
    using Answer = std::function<void(QWidget *box)>;

    // Runs `action`, answering every modal window that opens meanwhile with
    // `answer`. A window still open after `timeoutMs` is rejected and marks
    // the run as timed out.
    std::vector<BoxSeen> run(const std::function<void()> &action, Answer answer = {}, int timeoutMs = 5000);

    bool timedOut() const { return m_timedOut; }

private:
    bool m_timedOut = false;
};

// The default answer: OK for a message box, reject() for any other dialog.
void pressDefault(QWidget *box);

} // namespace testing_support
