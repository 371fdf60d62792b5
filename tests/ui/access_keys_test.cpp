// Every access letter by real key events, sent as the keyboard sends them
// (through the window's shortcut handling) to the widget that has the focus:
// Alt+O opens a file although the greyed Options menu also underlines O, the
// menus open and their entries answer to their letters, every other button's
// letter presses it, and a letter that several buttons share only moves the
// focus among them, writing nothing.

// Std
#include <memory>

// Qt
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

// Project
#include "desktop_settings.h"
#include "hand_layout.h"
#include "window_harness.h"
#include "ui/magic_editor.h"

using namespace testing_support;

namespace {

// Presses Alt+`letter` as the keyboard does: at the focus widget, or at the
// window when nothing in it has the focus. An access key clicks its button
// a moment later, so the press is followed by a short wait, in which any box
// it opens is answered by the caller's ModalBoxes.
void pressAlt(QWidget *window, Qt::Key letter)
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target && target->window() == window ? target : window, letter, Qt::AltModifier);
    QTest::qWait(250);
}

// The harness's window, with its file open unless `opened` is false, active
// and with the focus on `focus` (none when empty).
std::unique_ptr<MainWindowHarness> mainWindow(bool opened, const QString &focus)
{
    auto h = std::make_unique<MainWindowHarness>();
    if (opened)
        h->openDirectly();
    [&] { QVERIFY(QTest::qWaitForWindowActive(&h->window)); }();
    if (!focus.isEmpty())
        h->find<QWidget>(focus)->setFocus(Qt::OtherFocusReason);
    else if (QWidget *w = QApplication::focusWidget())
        w->clearFocus();
    return h;
}

} // namespace

class AccessKeysTest : public QObject {
    Q_OBJECT
private slots:
    void openDespiteGreyedOptions_data();
    void openDespiteGreyedOptions();
    void buttonLetters_data();
    void buttonLetters();
    void menuLetters_data();
    void menuLetters();
    void sharedLetters_data();
    void sharedLetters();
    void magicEditorSave();
};

void AccessKeysTest::openDespiteGreyedOptions_data()
{
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("focus");
    QTest::newRow("nothing open, no focus") << false << QString();
    QTest::newRow("nothing open, on Open") << false << QStringLiteral("OpenCMD");
    QTest::newRow("file open, in a text field") << true << QStringLiteral("C2LvlTXT");
    QTest::newRow("file open, on a class list") << true << QStringLiteral("C3Class");
    QTest::newRow("file open, on a button") << true << QStringLiteral("C4MagicE");
}

void AccessKeysTest::openDespiteGreyedOptions()
{
    QFETCH(bool, opened);
    QFETCH(QString, focus);
    auto h = mainWindow(opened, focus);
    h->answer.reset();  // the player cancels the dialog: nothing changes
    const QString levelBefore = h->field(2, "LvlTXT")->text();
    const int classBefore = h->find<QComboBox>(QStringLiteral("C3Class"))->currentIndex();
    QVERIFY(!h->find<QMenu>(QStringLiteral("mnuOptions"))->menuAction()->isEnabled());

    const auto seen = h->boxes.run([&h] { pressAlt(&h->window, Qt::Key_O); });
    QVERIFY(seen.empty());
    QCOMPARE(h->asked, 1);
    // The letter went to the button, not into what had the focus.
    QCOMPARE(h->field(2, "LvlTXT")->text(), levelBefore);
    QCOMPARE(h->find<QComboBox>(QStringLiteral("C3Class"))->currentIndex(), classBefore);
}

void AccessKeysTest::buttonLetters_data()
{
    QTest::addColumn<int>("letter");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<std::size_t>("offset");  // the first byte the button writes
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("Max &GP") << int(Qt::Key_G) << QStringLiteral("Saved GP @ 983039") << hand::kGold << QByteArray("\xFF\xFF\x0E");
}

void AccessKeysTest::buttonLetters()
{
    QFETCH(int, letter);
    QFETCH(QString, confirmation);
    QFETCH(std::size_t, offset);
    QFETCH(QByteArray, written);
    auto h = mainWindow(true, QStringLiteral("C1HPTXT"));
    Bytes expected = h->bytes();
    patch(expected, offset, Bytes(written.begin(), written.end()));

    const auto seen = h->boxes.run([&h, letter] { pressAlt(&h->window, Qt::Key(letter)); });
    QCOMPARE(seen.size(), std::size_t(1));
    QCOMPARE(seen[0].text, confirmation);
    VERIFY_FILE(h->path, expected);
}

void AccessKeysTest::menuLetters_data()
{
    QTest::addColumn<int>("menuLetter");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("entryLetter");
    QTest::addColumn<QString>("window");  // the modal window the entry opens; empty for Open
    QTest::newRow("Alt+F, O") << int(Qt::Key_F) << "mnuFile" << int(Qt::Key_O) << QString();
    QTest::newRow("Alt+H, A") << int(Qt::Key_H) << "mnuHelp" << int(Qt::Key_A) << "frmAbout";
    QTest::newRow("Alt+H, I") << int(Qt::Key_H) << "mnuHelp" << int(Qt::Key_I) << "frmAbout1";
}

void AccessKeysTest::menuLetters()
{
    QFETCH(int, menuLetter);
    QFETCH(QString, menu);
    QFETCH(int, entryLetter);
    QFETCH(QString, window);
    auto h = mainWindow(false, QString());

    pressAlt(&h->window, Qt::Key(menuLetter));
    QWidget *popup = QApplication::activePopupWidget();
    QVERIFY2(popup, "no menu opened");
    QCOMPARE(popup->objectName(), menu);

    const auto seen = h->boxes.run([popup, entryLetter] {
        QTest::keyClick(popup, Qt::Key(entryLetter));
        QTest::qWait(100);
    });
    QVERIFY(!QApplication::activePopupWidget());
    if (window.isEmpty()) {
        QVERIFY(seen.empty());
        QCOMPARE(h->asked, 1);
    } else {
        QCOMPARE(seen.size(), std::size_t(1));
        QCOMPARE(seen[0].objectName, window);
    }
}

void AccessKeysTest::sharedLetters_data()
{
    QTest::addColumn<int>("letter");
    QTest::addColumn<QStringList>("buttons");  // the buttons that share it
    QTest::newRow("S: Save and Max Steps") << int(Qt::Key_S) << QStringList{"Save", "MaxStepsCMD"};
    QTest::newRow("M: the four Max Experience") << int(Qt::Key_M)
                                                << QStringList{"C1ExpMAX", "C2ExpMAX", "C3ExpMAX", "C4ExpMAX"};
}

void AccessKeysTest::sharedLetters()
{
    QFETCH(int, letter);
    QFETCH(QStringList, buttons);
    auto h = mainWindow(true, QStringLiteral("C1HPTXT"));
    const Bytes before = h->bytes();

    QStringList reached;
    const auto seen = h->boxes.run([&] {
        for (int i = 0; i < buttons.size(); ++i) {
            pressAlt(&h->window, Qt::Key(letter));
            reached << QApplication::focusWidget()->objectName();
        }
    });
    QVERIFY(seen.empty());
    VERIFY_FILE(h->path, before);
    reached.sort();
    buttons.sort();
    QCOMPARE(reached, buttons);
}

void AccessKeysTest::magicEditorSave()
{
    auto h = mainWindow(true, QString());
    Bytes expected = h->bytes();
    expected[hand::kSpellA.of(3)] = 5;

    // The editor opens modally from character 3's button; the player types
    // 5 into the first field and presses Alt+S. Were the letter lost, the
    // editor would stay open until ModalBoxes gives up on it.
    const auto seen = h->boxes.run([&h] { h->window.session().run(session::Command::MagicEditor, 3); }, [](QWidget *box) {
        auto *editor = qobject_cast<ui::MagicEditor *>(box);
        if (!editor) {
            pressDefault(box);
            return;
        }
        typeInto(editor->field(0), QStringLiteral("5"));
        pressAlt(editor, Qt::Key_S);
    });
    QVERIFY(!h->boxes.timedOut());
    QCOMPARE(seen.size(), std::size_t(1));
    QCOMPARE(seen[0].objectName, QStringLiteral("Form4"));
    VERIFY_FILE(h->path, expected);
}

int main(int argc, char **argv)
{
    AccessKeysTest test;
    return testing_support::execUnderDesktop(test, argc, argv);
}

#include "access_keys_test.moc"
