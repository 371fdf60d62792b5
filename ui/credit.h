#pragma once

// The makers' credit line, shown at the foot of the main window and in the
// About window: the same words in the same face in both places.

// Qt
#include <QFont>
#include <QString>

namespace ui {

inline const QString kCreditLine = QStringLiteral("\u00A9 2026 VLM Save Editor");

// Verdana 9.75 pt; where Verdana is missing, the system's nearest face.
inline QFont creditFont()
{
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(9.75);
    return verdana;
}

} // namespace ui
