// Qt
#include <QApplication>

// Project
#include "ui/form2.h"
#include "ui/look.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora WSC Save State Editor"));
    ui::applyProgramLook(app);
    ui::Form2 window;
    window.show();
    return QApplication::exec();
}
