// Qt
#include <QApplication>

// Project
#include "ui/form1.h"
#include "ui/look.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora WSC Save State Editor"));
    ui::applyProgramLook(app);
    // The splash shows the main window after a second and keeps it until the
    // program ends.
    ui::Form1 splash;
    splash.show();
    return QApplication::exec();
}
