#include "ui/look.h"

// Project
#include "ui/credit.h"

// Qt
#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QStyleFactory>
#include <QWidget>

namespace ui {

void applyProgramLook(QApplication &app)
{
    // One style everywhere, so sizes do not depend on the desktop's theme.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(programFont());
}

QFont programFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(10);
    // Where Liberation Sans is missing, another narrow sans serif stands in.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void holdProgramLook(QWidget *window)
{
    window->setFont(programFont());
}

QString creditLine() { return QCoreApplication::translate("ui", "© 2026 VLM Save Editor"); }

QFont creditFont()
{
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPixelSize(13);
    if (QFontInfo(verdana).family() == QLatin1String("Verdana"))
        return verdana;
    // The stand-in the system would pick for Verdana is wider still, and
    // the credit's box is narrow.
    QFont standIn(QStringLiteral("Liberation Sans"));
    standIn.setPixelSize(13);
    standIn.setStyleHint(QFont::SansSerif);
    return standIn;
}

} // namespace ui
