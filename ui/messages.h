#pragma once

// The program's message boxes: every one is modal, captioned with the
// program's title, and shows its texts as plain text. The windows show the
// session's confirmations, warnings and changed-file question through them.

// Std
#include <string>

// Qt
#include <QString>

// Project
#include "session/view.h"

class QMessageBox;
class QWidget;

namespace ui {

// The caption of every message box.
QString appTitle();

// A confirmation: the information icon and one OK button.
void showConfirmation(QWidget *parent, const std::string &text);
// A command that could not be done: the warning icon and one OK button.
void showWarning(QWidget *parent, const std::string &text);
// The changed-file question (object name changedFileBox): the warning icon,
// the path under the text, Write Anyway, Reload and Cancel, which is the
// default and the Esc button.
session::Answer askAboutChangedFile(QWidget *parent, const session::Question &question);

// Makes `box` show its text and informative text as plain text, whatever
// they hold. Every box of the program calls it once its texts are set.
void holdPlainText(QMessageBox &box);

} // namespace ui
