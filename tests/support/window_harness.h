#pragma once

// What the window tests share: the main window on a save state of its own,
// typing as a player does, and whole-file comparisons that say where two
// images differ.

// Std
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Qt
#include <QKeySequence>
#include <QLineEdit>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtTest>

// Project
#include "fixture.h"
#include "hand_geometry.h"
#include "modal_boxes.h"
#include "ui/main_window.h"

namespace testing_support {

// The main window on a save state `bytes` in a fresh folder, shown, with the
// open-file dialog answered by the test: it gives `answer` (the file's path
// unless the test changes it) and counts how often it was asked. Every modal
// box that opens while `open`, `click` or `keys` run is answered by `boxes`.
struct MainWindowHarness {
    explicit MainWindowHarness(const Bytes &bytes = ramp(),
                               savestate::SaveState::Opener opener = savestate::openFileForEditing);

    template <typename T = QWidget>
    T *find(const QString &name)
    {
        return window.findChild<T *>(name);
    }
    // Character n's field with the object-name suffix `suffix` ("C2" + "HPTXT").
    QLineEdit *field(int n, const char *suffix);

    // Open through the dialog, as the Open command does.
    std::vector<BoxSeen> open();
    // Opens the file at once, without the dialog, as a dropped file opens. It
    // checks nothing, and the box a failure shows waits unanswered: use it
    // only on a file that opens.
    void openDirectly();
    std::vector<BoxSeen> click(const QString &button);
    std::vector<BoxSeen> keys(QWidget *target, const QKeySequence &chord);
    Bytes bytes() const { return readFile(path); }

    TempDir dir;
    std::string path;
    std::optional<QString> answer;
    int asked = 0;
    ModalBoxes boxes;
    ui::MainWindow window;
};

// Replaces a field's text by typing, as a player does after selecting it.
void typeInto(QLineEdit *field, const QString &text);

// Where two file images first differ, for a failure message; "same" when
// they do not.
QByteArray firstDifference(const Bytes &actual, const Bytes &expected);

// A fresh window by its object name: "Form2" (the main window), "Form4" (the
// magic level editor of character 1, with no file open), "frmAbout" or
// "frmAbout1"; null for any other name.
std::unique_ptr<QWidget> makeWindowNamed(const QString &name);

// The object names makeWindowNamed knows, main window first. The splash,
// "Form1", is not among them: it opens the main window by itself.
inline const char *const kWindowNames[] = {"Form2", "Form4", "frmAbout", "frmAbout1"};

// The hand-worked rectangle of `control` in window `window` and a window's
// client size (hand_geometry.h), as Qt takes them. Throw for a name the table
// lacks.
inline QRect handRect(const QString &window, const QString &control)
{
    const hand::ControlRect r = hand::controlRect(window.toStdString(), control.toStdString());
    return QRect(r.left, r.top, r.width, r.height);
}
inline QSize handClientSize(const QString &window)
{
    const hand::ClientSize size = hand::clientSize(window.toStdString());
    return QSize(size.width, size.height);
}

} // namespace testing_support

// Compares the whole file at `path` with `expected`, naming the first
// difference on failure.
#define VERIFY_FILE(path, expected)                                                                             \
    do {                                                                                                        \
        const ::testing_support::Bytes actualBytes = ::testing_support::readFile(path);                         \
        QVERIFY2(actualBytes == (expected),                                                                     \
                 ::testing_support::firstDifference(actualBytes, (expected)).constData());                      \
    } while (false)
