#include "ui/look.h"

// Project
#include "ui/credit.h"

// Qt
#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QStyleFactory>

namespace ui {

void applyProgramLook(QApplication &app)
{
    // One style everywhere, so sizes do not depend on the desktop's theme.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(7.75);
    // Where Liberation Sans is missing, another narrow sans serif stands in.
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

QString creditLine() { return QCoreApplication::translate("ui", "© 2026 VLM Save Editor"); }

QFont creditFont()
{
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(9.75);
    if (QFontInfo(verdana).family() == QLatin1String("Verdana"))
        return verdana;
    // The stand-in the system would pick for Verdana is wider still, and
    // the credit's box is narrow.
    QFont standIn(QStringLiteral("Liberation Sans"));
    standIn.setPointSizeF(9.75);
    standIn.setStyleHint(QFont::SansSerif);
    return standIn;
}

} // namespace ui
