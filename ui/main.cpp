// Qt
#include <QApplication>

// Project
#include "ui/splash.h"
#include "ui/startup.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The system gives a window without a caption (the splash) this name; it
    // must not be the main window's caption.
    QApplication::setApplicationName(QStringLiteral("velmora-save-editor"));
    // Task bars match a window to its menu entry by this name: Wayland gets it
    // as the application id. On X11 the match goes through WM_CLASS, which
    // Qt makes from the application name; the entry's StartupWMClass says so.
    QGuiApplication::setDesktopFileName(QStringLiteral(VLM_APP_ID));
    ui::prepareApplication(app);
    // The splash shows the main window after a second and keeps it until the
    // program ends.
    ui::Splash splash;
    splash.show();
    return QApplication::exec();
}
