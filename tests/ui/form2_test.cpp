// The main window, driven on real widgets offscreen.

// Qt
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

// Project
#include "fixture.h"
#include "modal_boxes.h"
#include "ui/form2.h"
#include "ui/look.h"

using namespace testing_support;

// Builds the window directly with no save file behind it, so the test sees the state before any
// command has run.
class Form2Test : public QObject {
    Q_OBJECT
private slots:
    void startState();
};

void Form2Test::startState()
{
    ui::Form2 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Velmora WSC Save State Editor"));
    // Object names carry the character number, so n = 3 looks up "C3Class"; a missing list fails
    // at QVERIFY before it is dereferenced.
    for (int n = 1; n <= 4; ++n) {
        auto *list = window.findChild<QComboBox *>(QStringLiteral("C%1Class").arg(n));
        QVERIFY(list);
        QCOMPARE(list->count(), 12);
        QCOMPARE(list->currentText(), QStringLiteral("Fighter"));
        QVERIFY(!list->isEnabled());
    }
    QVERIFY(window.findChild<QPushButton *>(QStringLiteral("OpenCMD"))->isEnabled());
    // With nothing open there is nothing to write, so Save stays locked while Open is available.
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("mnuSave"))->isEnabled());
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ui::applyProgramLook(app);
    Form2Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "form2_test.moc"
