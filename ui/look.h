#pragma once

// Qt
#include <QFont>
#include <QString>

class QApplication;

namespace ui {

// The style and font every window of the program is drawn with. The windows
// are laid out to fixed pixel sizes, so the font is chosen to make every
// caption and every value fit: Liberation Sans at 7.75 points.
void applyProgramLook(QApplication &app);

// The makers' credit line, shown in the main and About windows.
inline const QString kCredit = QStringLiteral("\u00A9 2026 VLM Save Editor");
// Its font: Verdana 9.75 pt where Verdana exists.
QFont creditFont();

} // namespace ui
