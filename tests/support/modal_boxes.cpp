/*
 * Drives an action that may block in a modal window's own event loop and answers such windows from
 * a 10 ms timer, which goes on firing inside that loop. Each tick looks at the active modal
 * widget: one not seen on the tick before is recorded and handed to the answer, and one that stays
 * is closed once the time limit has passed. The records come back in the order the windows
 * appeared, after the action has returned.
 */
#include "modal_boxes.h"

// Std
#include <algorithm>

// Qt
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace testing_support {

void pressDefault(QWidget *box)
{
    if (auto *message = qobject_cast<QMessageBox *>(box)) {
        QAbstractButton *ok = message->defaultButton();
        // Without a default button the first button is used; value(0) gives null for an empty
        // list, and the box is then rejected below like any other dialog.
        if (!ok)
            ok = message->buttons().value(0);
        if (ok) {
            ok->click();
            return;
        }
    }
    if (auto *dialog = qobject_cast<QDialog *>(box))
        dialog->reject();
    else
        box->close();
}

std::vector<BoxSeen> ModalBoxes::run(const std::function<void()> &action, Answer answer, int timeoutMs)
{
    if (!answer)
        answer = pressDefault;
    std::vector<BoxSeen> seen;
    // Clears itself when the window is destroyed, so a later window that happens to get the same
    // address still counts as new.
    QPointer<QWidget> current;
    QElapsedTimer openFor;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        if (box != current) {
            current = box;
            openFor.start();
            BoxSeen record;
            record.objectName = box->objectName();
            record.title = box->windowTitle();
            if (auto *message = qobject_cast<QMessageBox *>(box)) {
                record.text = message->text();
                record.informativeText = message->informativeText();
                record.icon = message->icon();
                const QList<QLabel *> labels = message->findChildren<QLabel *>();
                // Labels without text are passed over. Qt::AutoText does not count as plain, since
                // Qt may then draw the text as markup.
                record.plainText = std::all_of(labels.begin(), labels.end(), [](const QLabel *label) {
                    return label->text().isEmpty() || label->textFormat() == Qt::PlainText;
                });
                for (QAbstractButton *b : message->buttons())
                    record.buttons << b->text();
            }
            // Stored before answering, because the answer may close or destroy the box; nothing
            // reads the box after that.
            seen.push_back(record);
            answer(box);
            return;
        }
        // The answer did not close it: give up on it rather than hang.
        if (openFor.elapsed() > timeoutMs) {
            // Stays set for the life of the object, so one check after several runs covers them
            // all.
            m_timedOut = true;
            if (auto *dialog = qobject_cast<QDialog *>(box))
                dialog->reject();
            else
                box->close();
        }
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

} // namespace testing_support
