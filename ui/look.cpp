#include "ui/look.h"

// Qt
#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace ui {

void applyProgramLook(QApplication &app)
{
    // One style everywhere, so sizes do not depend on the desktop's theme.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8);
    // Where Liberation Sans is missing, another narrow sans serif stands in.
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

} // namespace ui
