/*
 * Builds each message box on the stack, sets its texts, switches it to plain text and runs it with
 * exec(), so a call returns only once the user has answered. The one-button boxes share a helper
 * and differ in icon and object name; the changed-file question builds its own box and turns the
 * clicked button into a session::Answer.
 */
#include "ui/messages.h"

// Qt
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

// Project
#include "session/windows/window_words.h"

namespace ui {
namespace {

void showBox(QWidget *parent, QMessageBox::Icon icon, const std::string &text)
{
    QMessageBox box(icon, appTitle(), QString::fromStdString(text), QMessageBox::Ok, parent);
    box.setObjectName(icon == QMessageBox::Warning ? QStringLiteral("warningBox") : QStringLiteral("confirmationBox"));
    holdPlainText(box);
    box.exec();
}

} // namespace

void holdPlainText(QMessageBox &box)
{
    // A message box guesses rich text from its text, and a path or a typed
    // text may look like markup (a folder named "<h1>big</h1>"): it must show
    // as it is.
    box.setTextFormat(Qt::PlainText);
    // The informative text has a label of its own, which exists only once that text is set, so
    // this has to run after setInformativeText().
    for (QLabel *label : box.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
}

QString appTitle() { return QString::fromStdString(session::programTitle()); }

void showConfirmation(QWidget *parent, const std::string &text)
{
    showBox(parent, QMessageBox::Information, text);
}

void showWarning(QWidget *parent, const std::string &text)
{
    showBox(parent, QMessageBox::Warning, text);
}

session::Answer askAboutChangedFile(QWidget *parent, const session::Question &question)
{
    QMessageBox box(QMessageBox::Warning, appTitle(), QString::fromStdString(question.text), QMessageBox::NoButton,
                    parent);
    box.setObjectName(QStringLiteral("changedFileBox"));
    box.setInformativeText(QString::fromStdString(question.detail));
    QPushButton *write = box.addButton(QString::fromStdString(question.writeAnyway), QMessageBox::AcceptRole);
    QPushButton *reload = box.addButton(QString::fromStdString(question.reload), QMessageBox::ResetRole);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    holdPlainText(box);
    box.exec();
    // The button pointers tell the answers apart. Esc and the close box count as the escape
    // button, so they end in the final return as Cancel.
    if (box.clickedButton() == write)
        return session::Answer::WriteAnyway;
    if (box.clickedButton() == reload)
        return session::Answer::Reload;
    return session::Answer::Cancel;
}

} // namespace ui
