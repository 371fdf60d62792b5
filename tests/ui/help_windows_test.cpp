// The About and Info windows, offscreen.

// Std
#include <memory>

// Qt
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Project
#include "modal_boxes.h"
#include "window_harness.h"
#include "ui/main_window.h"
#include "ui/help_windows.h"
#include "ui/look.h"

using namespace testing_support;

namespace {

// A label that isn't in the window yields a text such as "(no lblTitle)" instead of a null
// pointer, so a comparison fails with a message naming the label where a dereference would crash.
QString labelText(const QWidget &window, const char *name)
{
    const auto *label = window.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}

// "Version: " and the major and revision numbers of the project's version.
QString expectedVersionLine()
{
    const QStringList parts = QStringLiteral(VLM_PROJECT_VERSION).split(QLatin1Char('.'));
    // Parts 0 and 2 are joined and part 1 is left out: 4.7.2 gives "Version: 4.2". The version
    // therefore needs at least three parts separated by dots, since at(2) has no fallback for a
    // shorter list.
    return QStringLiteral("Version: ") + parts.at(0) + QLatin1Char('.') + parts.at(2);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data runs first to fill
// the rows of the one it is named after. The two text tests build their windows directly and never
// show them; frame and keys need a shown, active window and get it by name from makeWindowNamed.
// The last test goes through the main window's F1 and F2 keys.
class AboutWindowTest : public QObject {
    Q_OBJECT
private slots:
    void aboutTexts();
    void infoText();
    void frame_data();
    void frame();
    void keys_data();
    void keys();
    void openedTwiceFromTheMainWindow_data();
    void openedTwiceFromTheMainWindow();
};

// Labels are looked up by object name, so renaming one fails this test just as a changed text
// does.
void AboutWindowTest::aboutTexts()
{
    ui::AboutWindow about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QCOMPARE(labelText(about, "lblTitle"), QStringLiteral("Velmora WSC Save State Editor"));
    QCOMPARE(labelText(about, "lblVersion"), expectedVersionLine());
    QCOMPARE(labelText(about, "lblDisclaimer"),
             QStringLiteral("Note: This editor edits the SAVE STATE ONLY.  It does not edit the save file."));
    QCOMPARE(labelText(about, "Label10"), QStringLiteral("\u00A9 2026 VLM Save Editor"));
    // The pointer is used without a check because the comparison above has already proved the
    // label exists: with no label it would have failed on "(no Label10)" and left the function.
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("Label10"))->font().pixelSize(), 13);

    // The description line (ending in two spaces), an empty line, the thanks,
    // and no line break after it.
    const QString description = labelText(about, "lblDescription");
    // Splitting on the full "\r\n" makes a break after the thanks show up as a fourth, empty
    // piece, and leaves a lone "\r" or "\n" inside its piece for the last check to find.
    const QStringList lines = description.split(QStringLiteral("\r\n"));
    // A wrong count ends the test here, so the indexing below can't run past the list.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("This program edits the save state of VLM for the WonderSwan Color.  "));
    QCOMPARE(lines[1], QString());
    QVERIFY2(lines[2].contains(QLatin1String("beta testers")), qPrintable(lines[2]));
    QVERIFY(!lines[2].contains(QLatin1Char('\n')) && !lines[2].contains(QLatin1Char('\r')));
}

// The whole text is compared in one go, including the "\r\n" breaks and the two spaces before "And
// you're done".
void AboutWindowTest::infoText()
{
    ui::InfoWindow info;
    QCOMPARE(info.windowTitle(), QStringLiteral("Info"));
    QCOMPARE(labelText(info, "lblInfo"),
             QStringLiteral("Information: \r\n"
                            "\r\n"
                            "When setting the experience to maximum you'll gain all 50 levels after the first "
                            "battle you win.\r\n"
                            "\r\n"
                            "To play save state on WSCamp:\r\n"
                            "1. Edit the Cygne saved state how you like.\r\n"
                            "2. Run Cygne and load the state.\r\n"
                            "3. Save the game from within the game itself.\r\n"
                            "4. Copy the *.sav over to your WSCamp directory with all the *.sav files are at for "
                            "WSCamp.\r\n"
                            "5. Run WSCamp and resave the game within the game itself.  And you're done."));
    QCOMPARE(labelText(info, "lblDisclaimer"), QStringLiteral("Warning: Don't spit into the wind."));
}

// Expected places come from the hand layout helpers and constants, not from the windows, so a
// shifted picture or rule can't confirm itself.
void AboutWindowTest::frame_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("image");
    QTest::addColumn<int>("ruleTop");
    QTest::newRow("About") << "frmAbout" << handRect(QStringLiteral("frmAbout"), QStringLiteral("Image1"))
                           << hand::kAboutRuleTop;
    QTest::newRow("Info") << "frmAbout1" << handRect(QStringLiteral("frmAbout1"), QStringLiteral("Image1"))
                          << hand::kInfoRuleTop;
}

void AboutWindowTest::frame()
{
    QFETCH(QString, window);
    QFETCH(QRect, image);
    QFETCH(int, ruleTop);
    const auto dialog = makeWindowNamed(window);
    dialog->show();
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // checks at the end depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));

    QCOMPARE(dialog->size(), handClientSize(window));
    // Equal minimum and maximum sizes are what make the window impossible to resize.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!dialog->windowIcon().isNull());

    const auto *picture = dialog->findChild<QLabel *>(QStringLiteral("Image1"));
    QCOMPARE(picture->geometry(), image);
    // The pixmap stays 32 by 32 whatever the label's rectangle is; scaled contents stretch it to
    // fill the label.
    QVERIFY(picture->hasScaledContents());
    QCOMPARE(picture->pixmap().size(), QSize(32, 32));

    // The etched rule: grey, and a pixel below it white, across the window.
    const QImage shown = dialog->grab().toImage();
    // Samples one column, x = 100, on three rows: with a rule top of 150, row 150 must be grey and
    // rows 151 and 152 white. The positions count image pixels, so they match window coordinates
    // only at a device pixel ratio of 1.
    QCOMPARE(QColor(shown.pixel(100, ruleTop)), QColor(128, 128, 128));
    QCOMPARE(QColor(shown.pixel(100, ruleTop + 1)), QColor(Qt::white));
    QCOMPARE(QColor(shown.pixel(100, ruleTop + 2)), QColor(Qt::white));

    // Only OK takes the focus: it has it at the start and keeps it on Tab.
    auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"));
    QCOMPARE(QApplication::focusWidget(), ok);
    QVERIFY(ok->isDefault());
    QTest::keyClick(ok, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);
}

// The two windows differ on Esc: About must stay open, Info must close.
void AboutWindowTest::keys_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");  // 0: the close box
    QTest::addColumn<bool>("closes");
    QTest::newRow("About, Enter") << "frmAbout" << int(Qt::Key_Return) << true;
    QTest::newRow("About, Space") << "frmAbout" << int(Qt::Key_Space) << true;
    QTest::newRow("About, Esc") << "frmAbout" << int(Qt::Key_Escape) << false;
    QTest::newRow("About, close box") << "frmAbout" << 0 << true;
    QTest::newRow("Info, Enter") << "frmAbout1" << int(Qt::Key_Return) << true;
    QTest::newRow("Info, Esc") << "frmAbout1" << int(Qt::Key_Escape) << true;
    QTest::newRow("Info, close box") << "frmAbout1" << 0 << true;
}

void AboutWindowTest::keys()
{
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(bool, closes);
    const auto dialog = makeWindowNamed(window);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));

    // Zero stands for closing the window itself. The other rows send their key to the widget with
    // the focus, as a real key press would go.
    if (key == 0)
        dialog->close();
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(dialog->isVisible(), !closes);
}

void AboutWindowTest::openedTwiceFromTheMainWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::newRow("F1, About") << int(Qt::Key_F1) << "frmAbout" << "lblDescription";
    QTest::newRow("F2, Info") << int(Qt::Key_F2) << "frmAbout1" << "lblInfo";
}

// Opens the same window twice from one main window and compares the texts, so anything the first
// opening leaves behind that alters the second one shows up.
void AboutWindowTest::openedTwiceFromTheMainWindow()
{
    QFETCH(int, key);
    QFETCH(QString, window);
    QFETCH(QString, label);
    ui::MainWindow main;
    main.show();

    QStringList texts;
    ModalBoxes boxes;
    for (int opening = 0; opening < 2; ++opening) {
        // The window under a closed modal one is not activated again by itself here.
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // The first function presses the key that opens the window; the second works on the box
        // while it is up, reading the label before Enter closes it.
        const auto seen = boxes.run([&] { QTest::keyClick(&main, Qt::Key(key)); },
                                    [&](QWidget *box) {
                                        // The temporary Latin-1 bytes live until the end of this
                                        // whole statement, so the pointer stays valid while
                                        // labelText uses it.
                                        texts << labelText(*box, label.toLatin1().constData());
                                        // Enter goes where the focus is once the window is active,
                                        // which a loaded machine may take a while to make it.
                                        static_cast<void>(QTest::qWaitForWindowActive(box));
                                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                                    });
        // Exactly one box per key press: a second message or a window that never came fails here,
        // before seen[0] is read.
        QCOMPARE(seen.size(), std::size_t(1));
        QCOMPARE(seen[0].objectName, window);
    }
    QVERIFY(!boxes.timedOut());
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts[1], texts[0]);
    QVERIFY(!texts[0].isEmpty());
}

// Written out instead of using Qt Test's own main macro because the program's look has to be
// applied after the application object exists and before a test creates its windows.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ui::applyProgramLook(app);
    AboutWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "help_windows_test.moc"
