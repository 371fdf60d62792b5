#pragma once

// The program's message boxes: every one is modal, has one OK button and the
// application title as its caption.

// Qt
#include <QString>

class QMessageBox;
class QWidget;

namespace ui {

// The caption of every message box.
QString appTitle();

// A confirmation: the information icon.
void showConfirmation(QWidget *parent, const QString &text);
// A command that could not be done: the warning icon.
void showWarning(QWidget *parent, const QString &text);

// Makes `box` show its text and informative text as plain text, whatever
// they hold. Every box of the program calls it once its texts are set.
void holdPlainText(QMessageBox &box);

} // namespace ui
