#include "ui/messages.h"

// Qt
#include <QCoreApplication>
#include <QMessageBox>

namespace ui {
namespace {

void showBox(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, appTitle(), text, QMessageBox::Ok, parent);
    box.setObjectName(icon == QMessageBox::Warning ? QStringLiteral("warningBox") : QStringLiteral("confirmationBox"));
    box.exec();
}

} // namespace

QString appTitle() { return QCoreApplication::translate("ui", "VLM WSC Save State Editor"); }

void showConfirmation(QWidget *parent, const QString &text)
{
    showBox(parent, QMessageBox::Information, text);
}

void showWarning(QWidget *parent, const QString &text)
{
    showBox(parent, QMessageBox::Warning, text);
}

} // namespace ui
