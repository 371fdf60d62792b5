// Qt
#include <QApplication>

// Project
#include "ui/splash.h"
#include "ui/look.h"
#include "ui/translation.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The system gives a window without a caption (the splash) this name; it
    // must not be the main window's caption.
    QApplication::setApplicationName(QStringLiteral("velmora-save-editor"));
    ui::applyProgramLook(app);
    // The system's language where we ship it, English otherwise.
    ui::installTranslations(app);
    // The splash shows the main window after a second and keeps it until the
    // program ends.
    ui::Splash splash;
    splash.show();
    return QApplication::exec();
}
