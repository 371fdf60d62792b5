#include "ui/look.h"

// Qt
#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QStyleFactory>
#include <QWidget>

// Project
#include "session/windows/tables.h"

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

QFont creditFont()
{
    const session::FontFace &face = session::kCreditFace;
    QFont wanted(QString::fromLatin1(face.family));
    wanted.setPixelSize(face.pixelHeight);
    if (QFontInfo(wanted).family() == QLatin1String(face.family))
        return wanted;
    // The stand-in the system would pick for the face is wider still, and
    // the credit's box is narrow.
    QFont standIn(QString::fromLatin1(face.standIn));
    standIn.setPixelSize(face.pixelHeight);
    standIn.setStyleHint(QFont::SansSerif);
    return standIn;
}

} // namespace ui
