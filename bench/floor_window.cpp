// The floor of the toolkit: a bare Qt Widgets window with a menu bar and
// forty controls placed at fixed positions, built the way the editor builds
// its main window. The start-up benchmark measures the editor against it.
// With the argument "quit-when-shown" it quits once its window has been
// drawn, so that the processor time of its start-up alone can be measured.

// Qt
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

// Project
#include "ui/look.h"

namespace {

// Quits the program once the window it watches has been drawn.
class QuitWhenDrawn : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The event loop ends once this event is done: the drawing ends, and
        // goes out to the screen, first.
        if (event->type() == QEvent::Paint)
            QCoreApplication::exit(0);
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ui::applyProgramLook(app);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Toolkit Floor"));
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open"));
    file->addAction(QStringLiteral("E&xit"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));

    auto *client = new QWidget(&window);
    client->setFixedSize(704, 240);
    window.setCentralWidget(client);
    for (int column = 0; column < 4; ++column) {
        auto *frame = new QGroupBox(client);
        frame->setGeometry(8 + 174 * column, 0, 167, 209);
        for (int row = 0; row < 10; ++row) {
            QWidget *control = nullptr;
            if (row == 0) {
                auto *list = new QComboBox(frame);
                list->addItems({QStringLiteral("One"), QStringLiteral("Two")});
                control = list;
            } else if (row < 8) {
                control = new QLineEdit(frame);
            } else {
                control = new QPushButton(QStringLiteral("Button"), frame);
            }
            control->setGeometry(74, 10 + 20 * row, 87, 19);
            (new QLabel(QStringLiteral("Label:"), frame))->setGeometry(6, 12 + 20 * row, 67, 15);
        }
    }
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    QuitWhenDrawn quitWhenDrawn;
    if (argc > 1 && QByteArray(argv[1]) == "quit-when-shown")
        window.installEventFilter(&quitWhenDrawn);
    window.show();
    return QApplication::exec();
}
