/*
 * Drives real windows in tests with synthetic mouse and key events. A harness writes its bytes to
 * a file, shows the main window and answers its path question; open(), click() and keys() then act
 * inside boxes.run(), whose list of boxes they return. The free functions type text, describe
 * mismatches and build single windows.
 */
#include "window_harness.h"

// Std
#include <utility>

// Qt
#include <QPushButton>

// Project
#include "ui/help_windows.h"
#include "ui/magic_editor.h"

namespace testing_support {

// Members are built in declaration order: path needs dir first.
MainWindowHarness::MainWindowHarness(const Bytes &bytes, savestate::SaveState::Opener opener)
    : path(dir.file("party.wss")), window(std::move(opener))
{
    writeFile(path, bytes);
    answer = QString::fromStdString(path);
    // Reads answer at each call, so a test can change or reset it after construction; the captured
    // this ties the harness to its address.
    window.setPathAsker([this](QWidget *) -> std::optional<QString> {
        ++asked;
        return answer;
    });
    window.show();
    window.activateWindow();
}

QLineEdit *MainWindowHarness::field(int n, const char *suffix)
{
    return find<QLineEdit>(QStringLiteral("C%1%2").arg(n).arg(QLatin1String(suffix)));
}

std::vector<BoxSeen> MainWindowHarness::open()
{
    return boxes.run([this] { window.session().run(session::Command::Open); });
}

void MainWindowHarness::openDirectly()
{
    window.session().openPath(path);
}

std::vector<BoxSeen> MainWindowHarness::click(const QString &button)
{
    return boxes.run([this, button] { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); });
}

std::vector<BoxSeen> MainWindowHarness::keys(QWidget *target, const QKeySequence &chord)
{
    return boxes.run([target, chord] { QTest::keySequence(target, chord); });
}

void typeInto(QLineEdit *field, const QString &text)
{
    field->setFocus(Qt::TabFocusReason);
    // The first key replaces the selection; an empty text sends no key and leaves the old one.
    field->selectAll();
    QTest::keyClicks(field, text);
}

QByteArray firstDifference(const Bytes &actual, const Bytes &expected)
{
    if (actual.size() != expected.size())
        return QByteArray("sizes differ: ") + QByteArray::number(qulonglong(actual.size())) + " and " +
               QByteArray::number(qulonglong(expected.size()));
    // Equal sizes keep expected[i] in range. For 01 02 against 01 03 the result is "offset 0x1: 2
    // instead of 3".
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (actual[i] != expected[i])
            return QByteArray("offset 0x") + QByteArray::number(qulonglong(i), 16) + ": " +
                   QByteArray::number(actual[i]) + " instead of " + QByteArray::number(expected[i]);
    }
    return "same";
}

std::unique_ptr<QWidget> makeWindowNamed(const QString &name)
{
    if (name == QLatin1String("Form2"))
        return std::make_unique<ui::MainWindow>();
    if (name == QLatin1String("Form4")) {
        // The editor's session, behind a main window that is never shown,
        // lives as long as the test program.
        static ui::MainWindow *const behind = new ui::MainWindow();
        // The session comes from behind because a local main window would be destroyed before the
        // caller used the editor.
        return std::make_unique<ui::MagicEditor>(behind->session(), 1, savestate::SpellTexts{});
    }
    if (name == QLatin1String("frmAbout"))
        return std::make_unique<ui::AboutWindow>();
    if (name == QLatin1String("frmAbout1"))
        return std::make_unique<ui::InfoWindow>();
    return nullptr;
}

} // namespace testing_support
