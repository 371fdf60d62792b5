#include "ui/messages.h"

// Qt
#include <QLabel>
#include <QMessageBox>

// Project
#include "session/window_words.h"

namespace ui {
namespace {

void showBox(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, appTitle(), text, QMessageBox::Ok, parent);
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
    for (QLabel *label : box.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
}

QString appTitle() { return QString::fromStdString(session::programTitle()); }

void showConfirmation(QWidget *parent, const QString &text)
{
    showBox(parent, QMessageBox::Information, text);
}

void showWarning(QWidget *parent, const QString &text)
{
    showBox(parent, QMessageBox::Warning, text);
}

} // namespace ui
