// The main window, driven on real widgets offscreen: its start state, what
// it shows of a file, its controls and boxes, the keyboard and drops. What
// each command decides is the session's, tested in tests/session.

// Std
#include <cerrno>
#include <memory>

// Qt
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMimeData>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// Project
#include "edited_party.h"
#include "fixture.h"
#include "hand_layout.h"
#include "modal_boxes.h"
#include "window_harness.h"
#include "ui/main_window.h"
#include "ui/open_dialog.h"
#include "ui/look.h"
#include "ui/messages.h"

using namespace testing_support;

namespace {

// The main window on the party file.
struct Harness : MainWindowHarness {
    // The opener is how the session reaches the file. It goes on to the base, so a test can put in
    // one that fails, as dropOneFileOpensIt() does; by default the real file is opened.
    explicit Harness(const Bytes &bytes = partyImage(), savestate::SaveState::Opener opener = savestate::openFileForEditing)
        : MainWindowHarness(bytes, std::move(opener))
    {
    }
};

// Every control enableCommands unlocks, in its order.
QStringList unlockedNames()
{
    // The list comes to 43 names: 4 × 2 from the first loop, 4 × 8 from the second and the last
    // three. startState() wants each of them locked, and the tests that open a file want each of
    // them enabled.
    QStringList names;
    for (int n = 1; n <= 4; ++n)
        names << QStringLiteral("C%1ExpMAX").arg(n) << QStringLiteral("C%1MagicE").arg(n);
    for (int n = 1; n <= 4; ++n) {
        for (const char *suffix : {"LvlTXT", "HPTXT", "StrTXT", "AgilTXT", "VitTXT", "IntTXT", "LuckTXT", "Class"})
            names << QStringLiteral("C%1%2").arg(n).arg(QLatin1String(suffix));
    }
    names << QStringLiteral("MaxGPCMD") << QStringLiteral("MaxStepsCMD") << QStringLiteral("Save");
    return names;
}

// The controls Tab can reach, in Tab order, from the first one on.
QStringList focusChain(QWidget *window, QWidget *first)
{
    QStringList names;
    QWidget *w = first;
    // The body runs before the test so that first itself is looked at. The chain is a ring and
    // normally ends back at first; the limit of 200 names stops the walk if it never gets there.
    do {
        // isVisibleTo() asks whether the widget would show if the window did, so the answer does
        // not depend on the window being on screen. A disabled control is left out, which is how
        // locked controls drop out of the chain.
        if (w->isEnabled() && w->isVisibleTo(window) && (w->focusPolicy() & Qt::TabFocus))
            names << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first && names.size() < 200);
    return names;
}

// Wants exactly one box, an information box with a single button. A failed check returns from this
// helper only; the calling test goes on to its next line, although it is already marked as failed.
void expectConfirmation(const std::vector<BoxSeen> &seen, const QString &text)
{
    // This check must come first: when it fails it leaves the function, so seen[0] is never read
    // from an empty list.
    QCOMPARE(seen.size(), std::size_t(1));
    QCOMPARE(seen[0].text, text);
    QCOMPARE(seen[0].title, ui::appTitle());
    QCOMPARE(seen[0].icon, QMessageBox::Information);
    QCOMPARE(seen[0].buttons.size(), 1);
    QVERIFY(seen[0].plainText);
}

// The text is matched by pieces and not as a whole, so the wording around them may change while
// the path, field name or range it must give stays checked.
void expectWarning(const std::vector<BoxSeen> &seen, const QStringList &words)
{
    QCOMPARE(seen.size(), std::size_t(1));
    QCOMPARE(seen[0].title, ui::appTitle());
    QCOMPARE(seen[0].icon, QMessageBox::Warning);
    QVERIFY(seen[0].plainText);
    // Stops at the first piece that is not there, and prints the whole text of the box beside it.
    for (const QString &word : words)
        QVERIFY2(seen[0].text.contains(word), qPrintable(seen[0].text + " lacks " + word));
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and calls a slot ending in _data
// first to make the rows for the test of the same name. The tests on the window build a new
// Harness each time, and so a new window and file for every row; the clipboard is the one thing
// they share.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void geometry_data();
    void geometry();
    void openFillsThePanelsAndUnlocks();
    void editAndSave();
    void maximums_data();
    void maximums();
    void outOfRangeWritesNothingAndFocusesTheField();
    void markupInAPathShowsAsText();
    void theChangedFileQuestionBox();
    void unknownClassCodeSurvivesUnlessPicked();
    void shortcutsInsideATextField_data();
    void shortcutsInsideATextField();
    void typingLimits_data();
    void typingLimits();
    void closingEndsWithoutAQuestion();
    void openFileDialog();
    void dropOneFileOpensIt();
    void dropAnythingElseIsRefused();
};

void MainWindowTest::startState()
{
    Harness h;
    QCOMPARE(h.window.windowTitle(), QStringLiteral("Velmora WSC Save State Editor"));
    QVERIFY(!(h.window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(h.window.centralWidget()->size(), handClientSize(QStringLiteral("Form2")));
    // Equal minimum and maximum sizes mean the user cannot resize the window, which the pixel
    // positions checked in geometry() rely on.
    QCOMPARE(h.window.minimumSize(), h.window.maximumSize());

    for (int n = 1; n <= 4; ++n) {
        auto *list = h.find<QComboBox>(QStringLiteral("C%1Class").arg(n));
        // The lists are filled before a file is open and already show an entry. That entry matters
        // later: a class code without a name leaves the selection as it is.
        QCOMPARE(list->count(), 12);
        QCOMPARE(list->itemText(6), QStringLiteral("Knight"));
        QCOMPARE(list->currentText(), QStringLiteral("Fighter"));
        QVERIFY(!list->isEditable());
    }
    for (const QString &name : unlockedNames()) {
        QWidget *w = h.find(name);
        QVERIFY2(w, qPrintable(name));
        QVERIFY2(!w->isEnabled(), qPrintable(name));
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            QVERIFY(edit->text().isEmpty());
    }
    // With all else locked, the walk round the ring finds only the control it started from.
    QCOMPARE(focusChain(&h.window, h.find(QStringLiteral("OpenCMD"))), QStringList{QStringLiteral("OpenCMD")});

    QVERIFY(!h.find<QAction>(QStringLiteral("mnuSave"))->isEnabled());
    for (const char *enabled : {"mnuOpen", "mnuExit", "muAbout", "mnuInfo"})
        QVERIFY(h.find<QAction>(QLatin1String(enabled))->isEnabled());
    auto *options = h.find<QMenu>(QStringLiteral("mnuOptions"));
    // A menu in the menu bar is greyed through its menuAction(), so that is where its state is
    // read.
    QVERIFY(!options->menuAction()->isEnabled());
    QVERIFY(options->actions().isEmpty());

    // The selected character starts at 1, out of the user's sight and reach.
    auto *option = h.find<QRadioButton>(QStringLiteral("C1"));
    QVERIFY(option->isChecked());
    QVERIFY(!option->isEnabled());
    QVERIFY(!h.window.centralWidget()->rect().intersects(h.find(QStringLiteral("Frame1"))->geometry()));

    // Ctrl+S does nothing before a file is open.
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    // The chord must bring up no box at all, neither a confirmation nor a warning, and the bytes
    // compared next show that nothing was written in silence.
    QCOMPARE(h.keys(&h.window, QKeySequence(Qt::CTRL | Qt::Key_S)).size(), std::size_t(0));
    QCOMPARE(h.bytes(), partyImage());
}

void MainWindowTest::geometry_data()
{
    // Pixels in the client area at 96 dots per inch, worked out by hand
    // from the twips of the window's design: every control of the table.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // The table holds the controls of more than one window, told apart by the window name. Each
    // row is named after its control, so a failure says which one is out of place.
    for (const hand::ControlRect &r : hand::kControls) {
        if (QLatin1String(r.window) == QLatin1String("Form2"))
            QTest::newRow(r.control) << QString::fromLatin1(r.control) << QRect(r.left, r.top, r.width, r.height);
    }
}

void MainWindowTest::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    Harness h;
    QWidget *w = h.find(name);
    QVERIFY(w);
    // A control may sit inside another widget, where its own position counts from that parent.
    // Mapping to the central widget gives the client-area position the table uses, without the
    // menu bar.
    const QPoint topLeft = w->mapTo(h.window.centralWidget(), QPoint(0, 0));
    QCOMPARE(QRect(topLeft, w->size()), pixels);
}

void MainWindowTest::openFillsThePanelsAndUnlocks()
{
    Harness h;
    QCOMPARE(h.open().size(), std::size_t(0));
    // The counter goes up when the window asks for a file. One Open must ask once; a drop, which
    // brings its own path, must leave it at 0.
    QCOMPARE(h.asked, 1);

    // A null entry means that field is not checked in this row. The class text is checked for all
    // four characters.
    const struct {
        int n;
        const char *classText;
        const char *level, *hp, *strength, *luck;
    } rows[] = {
        {1, "Fighter", "255", "-1000", "1", "5"},
        {2, "Ninja", "10", "10000", nullptr, nullptr},
        {3, "Fighter", nullptr, nullptr, nullptr, nullptr},  // code 7: the selection stays
        {4, "Black Wizard", nullptr, "-1", nullptr, nullptr},
    };
    for (const auto &row : rows) {
        QCOMPARE(h.find<QComboBox>(QStringLiteral("C%1Class").arg(row.n))->currentText(), QLatin1String(row.classText));
        if (row.level)
            QCOMPARE(h.field(row.n, "LvlTXT")->text(), QLatin1String(row.level));
        if (row.hp)
            QCOMPARE(h.field(row.n, "HPTXT")->text(), QLatin1String(row.hp));
        if (row.strength)
            QCOMPARE(h.field(row.n, "StrTXT")->text(), QLatin1String(row.strength));
        if (row.luck)
            QCOMPARE(h.field(row.n, "LuckTXT")->text(), QLatin1String(row.luck));
    }
    // The other fields show the ramp's bytes as decimal texts.
    QCOMPARE(h.field(2, "StrTXT")->text(), QString::number(rampByte(hand::kStrength.of(2))));
    QCOMPARE(h.field(3, "VitTXT")->text(), QString::number(rampByte(hand::kVitality.of(3))));

    for (const QString &name : unlockedNames())
        QVERIFY2(h.find(name)->isEnabled(), qPrintable(name));
    QVERIFY(h.find<QAction>(QStringLiteral("mnuSave"))->isEnabled());
    // Opening a file unlocks the commands but not this menu, which stays greyed as at the start.
    QVERIFY(!h.find<QMenu>(QStringLiteral("mnuOptions"))->menuAction()->isEnabled());

    const QStringList expectedOrder = QStringList{
        "C1HPTXT",   "C1StrTXT",  "C1AgilTXT", "C1IntTXT",  "C1VitTXT",  "C1LuckTXT", "C1Class",   "C1ExpMAX",  "C1LvlTXT",
        "C2LvlTXT",  "C2ExpMAX",  "C2Class",   "C2LuckTXT", "C2VitTXT",  "C2IntTXT",  "C2AgilTXT", "C2StrTXT",  "C2HPTXT",
        "C3LvlTXT",  "C3ExpMAX",  "C3Class",   "C3LuckTXT", "C3VitTXT",  "C3IntTXT",  "C3AgilTXT", "C3StrTXT",  "C3HPTXT",
        "C4LvlTXT",  "C4ExpMAX",  "C4Class",   "C4LuckTXT", "C4VitTXT",  "C4IntTXT",  "C4AgilTXT", "C4StrTXT",  "C4HPTXT",
        "C1MagicE",  "C2MagicE",  "C3MagicE",  "C4MagicE",  "Save",      "OpenCMD",   "MaxGPCMD",  "MaxStepsCMD",
    };
    // The ring is entered at character 1's HP field, and 44 names are expected: the 43 unlocked
    // ones and OpenCMD. Character 1 has an order of its own; the other three share one.
    QCOMPARE(focusChain(&h.window, h.field(1, "HPTXT")), expectedOrder);

    // Opening the same file again reads it again: edits not saved are lost.
    h.field(1, "LvlTXT")->setText(QStringLiteral("7"));
    // No box may come up here, so the edit above is dropped without a question.
    QCOMPARE(h.open().size(), std::size_t(0));
    QCOMPARE(h.field(1, "LvlTXT")->text(), QStringLiteral("255"));
}

void MainWindowTest::editAndSave()
{
    Harness h;
    h.open();
    QLineEdit *level = h.field(2, "LvlTXT");
    // Selecting first makes the typing replace the loaded text. The field takes two characters and
    // already holds "10", so digits typed at the end would be refused.
    level->selectAll();
    QTest::keyClicks(level, QStringLiteral("20"));
    QLineEdit *hp = h.field(4, "HPTXT");
    hp->selectAll();
    QTest::keyClicks(hp, QStringLiteral("-5"));
    // Full-width digits, committed as a Japanese input method commits them.
    QLineEdit *strength = h.field(3, "StrTXT");
    // Input methods deliver text as an event and not as key presses, so this goes past the path
    // keyClicks() takes. The save below must still turn the two characters into the number 50.
    strength->selectAll();
    QInputMethodEvent committed;
    committed.setCommitString(QString::fromUtf8("\xEF\xBC\x95\xEF\xBC\x90"));  // "５０"
    QApplication::sendEvent(strength, &committed);
    QCOMPARE(strength->text().size(), 2);
    auto *knight = h.find<QComboBox>(QStringLiteral("C2Class"));
    // setCurrentIndex() sends currentIndexChanged() but not activated(), which Qt keeps for a
    // choice by the user. Both are needed here to stand for a real pick.
    knight->setCurrentIndex(6);
    emit knight->activated(6);  // what a pick by the user sends

    const auto seen = h.click(QStringLiteral("Save"));
    expectConfirmation(seen, QStringLiteral("Saved"));

    // The long values 255 and -1000 went back unchanged; only the edits and
    // the second HP copies differ.
    Bytes expected = partyImage();
    // A save also brings the second HP copies into line, even for characters nobody edited. This
    // comes before the patch for character 4, so that the later patch has the last word on its
    // bytes.
    patchHpCopies(expected);
    patch(expected, hand::kLevel.of(2), {20});
    // The file's code is not the place in the list: Knight is entry 6 there, but its code is 8.
    // Writing the index would give another class.
    patch(expected, hand::kClassCode.of(2), {8});  // a Knight now
    // Values are stored low byte first in two's complement: 0xFB, 0xFF is 0xFFFB, which is -5 in
    // 16 bits. The four bytes hold that value twice, side by side.
    patch(expected, hand::kHpSecond.of(4), {0xFB, 0xFF, 0xFB, 0xFF});  // both HP fields: -5
    patch(expected, hand::kStrength.of(3), {50});
    // The whole file is compared, so gold, steps and every other byte are
    // proven untouched.
    QCOMPARE(h.bytes(), expected);

    // File > Save runs the same save.
    expectConfirmation(h.boxes.run([&h] { h.find<QAction>(QStringLiteral("mnuSave"))->trigger(); }), QStringLiteral("Saved"));
    // Saving again without a new edit must give the same bytes, so a save does not build on the
    // one before it.
    QCOMPARE(h.bytes(), expected);
}

void MainWindowTest::maximums_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    // The experience rows share this text. It names no number or character, so only the offset in
    // the row tells that the right character's bytes were written.
    const QString experience = QStringLiteral(
        "Maxed out Experience.  You'll gain all the levels you have left until you hit level 99.");
    // Three bytes, low byte first: FF FF 0E is 0x0EFFFF = 15 × 65536 - 1 = 983039, the number in
    // the confirmation. The steps row works the same way, with 0x97FFFF = 152 × 65536 - 1 =
    // 9961471.
    QTest::newRow("gold") << "MaxGPCMD" << "Saved GP @ 983039" << int(hand::kGold) << QByteArray("\xFF\xFF\x0E", 3);
    QTest::newRow("steps") << "MaxStepsCMD" << "Saved Steps @ 9961471" << int(hand::kStepCounter) << QByteArray("\xFF\xFF\x97", 3);
    QTest::newRow("experience 1") << "C1ExpMAX" << experience << int(hand::kExperience.of(1)) << QByteArray("\xFF\xFF\xFF", 3);
    QTest::newRow("experience 3") << "C3ExpMAX" << experience << int(hand::kExperience.of(3)) << QByteArray("\xFF\xFF\xFF", 3);
    QTest::newRow("experience 4") << "C4ExpMAX" << experience << int(hand::kExperience.of(4)) << QByteArray("\xFF\xFF\xFF", 3);
}

void MainWindowTest::maximums()
{
    QFETCH(QString, button);
    QFETCH(QString, confirmation);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    Harness h;
    h.open();
    h.field(1, "LvlTXT")->setText(QStringLiteral("3"));  // an edit that a maximum must not save

    Bytes expected = partyImage();
    // Only the three bytes of the row may differ. Unlike a full save, a maximum leaves the second
    // HP copies alone, so patchHpCopies() is not called here.
    patch(expected, std::size_t(offset), Bytes(bytes.begin(), bytes.end()));
    // The second press finds the maximum already in place and must still confirm it and leave the
    // same bytes.
    for (int run = 0; run < 2; ++run) {
        expectConfirmation(h.click(button), confirmation);
        QCOMPARE(h.bytes(), expected);
    }
    // No field of the window changed.
    QCOMPARE(h.field(1, "LvlTXT")->text(), QStringLiteral("3"));
    QCOMPARE(h.field(1, "HPTXT")->text(), QStringLiteral("-1000"));
}

void MainWindowTest::outOfRangeWritesNothingAndFocusesTheField()
{
    Harness h;
    h.open();
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    // This edit is valid and belongs to an earlier character. If each character were written as
    // soon as it was checked, the 1 would reach the file before character 3 is refused; the
    // comparison below would show it.
    h.field(1, "LvlTXT")->setText(QStringLiteral("1"));  // character 1 has an edit too
    h.field(3, "StrTXT")->setText(QStringLiteral("-1"));

    const auto seen = h.click(QStringLiteral("Save"));
    expectWarning(seen, {QStringLiteral("Character 3"), QStringLiteral("Strength"), QStringLiteral("\"-1\""),
                         QStringLiteral("0 to 255")});
    QCOMPARE(h.bytes(), partyImage());
    QCOMPARE(h.window.focusWidget(), h.field(3, "StrTXT"));
    // The whole text is selected as well as focused, so the user can type the right value straight
    // over the wrong one.
    QCOMPARE(h.field(3, "StrTXT")->selectedText(), QStringLiteral("-1"));
}

// A message box would guess rich text from a path that looks like markup and
// draw a heading and a broken picture instead of the path.
void MainWindowTest::markupInAPathShowsAsText()
{
    Harness h;
    // The slash in the closing tag splits this name into two nested folders, which is why mkpath()
    // makes it and not mkdir().
    const QString markup = QStringLiteral("<h1>big</h1><img src=x>");
    const QString folder = QString::fromStdString(h.dir.path()) + QLatin1Char('/') + markup;
    QVERIFY(QDir().mkpath(folder));
    h.answer = folder;
    // A folder cannot be opened as a save state, so Open refuses it and the warning has to show
    // its path letter for letter, tags included.
    const auto refused = h.open();
    expectWarning(refused, {folder});

    // The changed-file question names the path in its informative text.
    const QString file = folder + QStringLiteral("/party.wss");
    writeFile(file.toStdString(), partyImage());
    h.answer = file;
    QCOMPARE(h.open().size(), std::size_t(0));
    // The file is replaced after it was opened, with other contents, which is what makes the next
    // Save ask.
    writeFile(file.toStdString(), ramp());
    const auto asked = h.click(QStringLiteral("Save"));  // Cancel, the default
    QCOMPARE(asked.size(), std::size_t(1));
    QCOMPARE(asked[0].objectName, QStringLiteral("changedFileBox"));
    QCOMPARE(asked[0].informativeText, file);
    QVERIFY(asked[0].plainText);
}

// The question when another program changed the file: its box, its buttons
// and their keys. What each answer does is the session's (tests/session).
void MainWindowTest::theChangedFileQuestionBox()
{
    // The party edit is made first and the file changed behind the window's back after it, so
    // three states differ: what was read, what the window shows and what is on disk.
    Harness h;
    h.open();
    h.field(1, "StrTXT")->setText(QStringLiteral("42"));
    Bytes newer = partyImage();
    patch(newer, hand::kLevel.of(1), {77});
    writeFile(h.path, newer);  // the emulator saves a new state

    // Esc is Cancel: nothing is written.
    QMessageBox *asked = nullptr;
    // A modal box blocks the click that opened it until it is answered. The first function
    // therefore makes the click, and the second is called with the box while it is open.
    const auto cancelled = h.boxes.run([&h] { QTest::mouseClick(h.find<QPushButton>(QStringLiteral("Save")), Qt::LeftButton); },
                                       [&](QWidget *box) {
                                           asked = qobject_cast<QMessageBox *>(box);
                                           QVERIFY(asked);
                                           // Enter and Esc both lead to the same button, so
                                           // neither key can overwrite the other program's file by
                                           // accident.
                                           QCOMPARE(asked->defaultButton(), asked->escapeButton());
                                           QCOMPARE(asked->defaultButton()->text(), QStringLiteral("Cancel"));
                                           QTest::keyClick(box, Qt::Key_Escape);
                                       });
    QVERIFY(!h.boxes.timedOut());
    QCOMPARE(cancelled.size(), std::size_t(1));
    QCOMPARE(cancelled[0].objectName, QStringLiteral("changedFileBox"));
    QCOMPARE(cancelled[0].title, ui::appTitle());
    QCOMPARE(cancelled[0].icon, QMessageBox::Warning);
    QCOMPARE(cancelled[0].text,
             QStringLiteral("This file has changed since it was opened. Its party may differ from what you see."));
    QCOMPARE(cancelled[0].informativeText, QString::fromStdString(h.path));
    // Button order depends on the platform's style, so the texts are sorted before comparing. "&"
    // sorts before letters, which puts Cancel last.
    QStringList buttonTexts = cancelled[0].buttons;
    buttonTexts.sort();
    QCOMPARE(buttonTexts, (QStringList{QStringLiteral("&Reload"), QStringLiteral("&Write Anyway"),
                                       QStringLiteral("Cancel")}));
    QVERIFY(cancelled[0].plainText);
    // The file must still hold the other program's state in full, level 77 included.
    QCOMPARE(h.bytes(), newer);

    // Write Anyway by its access letter writes what the window shows.
    const auto written = h.boxes.run([&h] { QTest::mouseClick(h.find<QPushButton>(QStringLiteral("Save")), Qt::LeftButton); },
                                     [](QWidget *box) {
                                         // Two boxes come up one after the other in this run:
                                         // first the question, then the confirmation of the save.
                                         // The same function answers both and tells them apart by
                                         // object name.
                                         if (box->objectName() == QStringLiteral("changedFileBox")) {
                                             // An access letter acts in the active window only.
                                             QVERIFY(QTest::qWaitForWindowActive(box));
                                             QTest::keyClick(box, Qt::Key_W, Qt::AltModifier);
                                         } else {
                                             pressDefault(box);
                                         }
                                     });
    QVERIFY(!h.boxes.timedOut());
    QCOMPARE(written.size(), std::size_t(2));
    QCOMPARE(written[1].text, QStringLiteral("Saved"));
    // The expected bytes start from the party as it was read, not from newer. The level 77 written
    // by the other program is therefore gone, and the level is again the 255 the window shows.
    Bytes expected = partyImage();
    patchHpCopies(expected);
    patch(expected, hand::kStrength.of(1), {42});
    QCOMPARE(h.bytes(), expected);
}

void MainWindowTest::unknownClassCodeSurvivesUnlessPicked()
{
    Harness h;
    h.open();
    auto *list = h.find<QComboBox>(QStringLiteral("C3Class"));
    QCOMPARE(list->toolTip(),
             QStringLiteral("This file holds class code 7, which has no name here. Saving keeps it unless you pick a class."));
    // The list shows Fighter for this character because code 7 has no entry. A save that took the
    // class from the list would write 0 here; the 7 must survive.
    h.click(QStringLiteral("Save"));
    QCOMPARE(h.bytes()[hand::kClassCode.of(3)], std::uint8_t{7});

    // A pick by the user wins, even of the entry already shown.
    emit list->activated(0);
    QVERIFY(list->toolTip().isEmpty());
    h.click(QStringLiteral("Save"));
    QCOMPARE(h.bytes()[hand::kClassCode.of(3)], std::uint8_t{0});
}

void MainWindowTest::shortcutsInsideATextField_data()
{
    QTest::addColumn<QKeySequence>("chord");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("Ctrl+S saves") << QKeySequence(Qt::CTRL | Qt::Key_S) << "saved";
    QTest::newRow("Ctrl+O opens") << QKeySequence(Qt::CTRL | Qt::Key_O) << "asked";
    QTest::newRow("Ctrl+X exits") << QKeySequence(Qt::CTRL | Qt::Key_X) << "closed";
}

void MainWindowTest::shortcutsInsideATextField()
{
    QFETCH(QKeySequence, chord);
    QFETCH(QString, outcome);
    Harness h;
    h.open();
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    QLineEdit *field = h.field(2, "StrTXT");
    field->setText(QStringLiteral("42"));
    field->setFocus();
    // Gives a cut something to take. A text field has its own meaning for Ctrl+X, and if the field
    // took the chord, its text would vanish and land on the clipboard.
    field->selectAll();
    // A known text, compared again after the chord, so that a cut or copy by the field cannot pass
    // unnoticed.
    QApplication::clipboard()->setText(QStringLiteral("the clipboard's own text"));
    const int askedBefore = h.asked;

    const auto seen = h.keys(field, chord);

    // Ctrl+O reads the file again, so the unsaved 42 gives way to the byte in the file. The other
    // two chords leave the field's text as it was.
    QCOMPARE(field->text(), outcome == "asked" ? QString::number(rampByte(hand::kStrength.of(2))) : QStringLiteral("42"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("the clipboard's own text"));
    if (outcome == "saved") {
        expectConfirmation(seen, QStringLiteral("Saved"));
        QCOMPARE(h.bytes()[hand::kStrength.of(2)], std::uint8_t{42});
    } else if (outcome == "asked") {
        QCOMPARE(h.asked, askedBefore + 1);
    } else {
        // Leaving asks nothing, although the field holds an unsaved 42, and the file keeps its old
        // bytes.
        QVERIFY(seen.empty());
        QVERIFY(!h.window.isVisible());
        QVERIFY(!h.window.session().isOpen());
        QCOMPARE(h.bytes(), partyImage());
    }
}

void MainWindowTest::typingLimits_data()
{
    // A limit applies to what the user types or pastes, not to what a load puts there. Values such
    // as 255 or -1000 are longer than their fields take, and must still show whole.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");  // text put there by a load
    QTest::addColumn<QString>("typed");   // typed at the end, or pasted when it starts with "paste:"
    QTest::addColumn<QString>("after");
    QTest::newRow("HP takes three") << "C1HPTXT" << "" << "1234" << "123";
    QTest::newRow("level takes two") << "C1LvlTXT" << "" << "123" << "12";
    QTest::newRow("letters count") << "C1StrTXT" << "" << "abc" << "ab";
    QTest::newRow("a paste is cut to fit") << "C2LvlTXT" << "" << "paste:98765" << "98";
    QTest::newRow("loaded 255 stays whole") << "C1LvlTXT" << "255" << "" << "255";
    QTest::newRow("and takes no more") << "C1LvlTXT" << "255" << "1" << "255";
    // Backspace turns "255" into "25", which fills the two places of the field, so the 5 typed
    // next is refused. The longer length of the loaded text is not kept as a new limit.
    QTest::newRow("shortened, it cannot regrow") << "C1LvlTXT" << "255" << "\b5" << "25";
    QTest::newRow("loaded -1000 takes no paste") << "C1HPTXT" << "-1000" << "paste:7" << "-1000";
}

void MainWindowTest::typingLimits()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    Harness h;
    // Unlocks the fields without a file, so the rows with an empty start really begin with an
    // empty field.
    h.window.enableEditing(true);
    auto *edit = h.find<QLineEdit>(field);
    if (!before.isEmpty()) {
        h.answer = QString::fromStdString(h.path);
        h.open();
        // Nothing sets the text from the row; it comes from the party file. This check ties the
        // row to that file before the typing starts.
        QCOMPARE(edit->text(), before);
    }
    edit->setFocus();
    // Puts the cursor at the end without selecting. With a selection the new text would replace
    // the old, and the limit would not be tested.
    edit->end(false);
    if (typed.startsWith(QStringLiteral("paste:"))) {
        // mid(6) drops the six characters of the marker, so "paste:98765" pastes "98765".
        QApplication::clipboard()->setText(typed.mid(6));
        edit->paste();
    } else {
        // Sent one character at a time so that a backspace within the text becomes a key press at
        // its place in the order.
        for (const QChar c : typed) {
            if (c == QLatin1Char('\b'))
                QTest::keyClick(edit, Qt::Key_Backspace);
            else
                QTest::keyClicks(edit, QString(c));
        }
    }
    QCOMPARE(edit->text(), after);
}

void MainWindowTest::closingEndsWithoutAQuestion()
{
    Harness h;
    h.open();
    h.field(1, "LvlTXT")->setText(QStringLiteral("3"));
    const auto seen = h.boxes.run([&h] { h.window.close(); });
    // An unsaved edit is dropped on closing without a box, and the session lets go of the file.
    QVERIFY(seen.empty());
    QVERIFY(!h.window.isVisible());
    QVERIFY(!h.window.session().isOpen());
    QCOMPARE(h.bytes(), partyImage());
}

void MainWindowTest::openFileDialog()
{
    TempDir dir;
    // The chosen path must come back exactly as typed, even though the preselected filter is for
    // .wss: no suffix may be added.
    const QString path = QString::fromStdString(dir.file("state"));  // a name without a dot
    writeFile(path.toStdString(), ramp(16));
    QStringList filters;
    QString preselected;
    QStringList listed;
    ModalBoxes boxes;
    std::optional<QString> chosen;
    // The call returns only once the dialog is closed, so the second function does the work of the
    // user in the meantime.
    boxes.run([&] { chosen = ui::askForSaveState(nullptr, false); },
              [&](QWidget *box) {
                  auto *dialog = qobject_cast<QFileDialog *>(box);
                  QVERIFY(dialog);
                  QCOMPARE(dialog->objectName(), QStringLiteral("CommonDialog1"));
                  filters = dialog->nameFilters();
                  preselected = dialog->selectedNameFilter();
                  // Typed into the file-name field, as a player does, once the
                  // dialog is active as it is for a player. (selectFile() leaves
                  // that field alone while it has the focus, so a test built on
                  // it passed or failed by how soon the window was activated.)
                  QVERIFY(QTest::qWaitForWindowActive(dialog));
                  auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                  QVERIFY(name);
                  name->setText(path);
                  // QFileDialog makes accept() protected while QDialog has it public. The function
                  // is virtual, so going through the base still runs the file dialog's own
                  // version.
                  static_cast<QDialog *>(dialog)->accept();  // as the Open button does
              });
    QCOMPARE(filters, (QStringList{QStringLiteral("All Files (*)"), QStringLiteral("WSC Save State (*.wss)")}));
    QCOMPARE(preselected, QStringLiteral("WSC Save State (*.wss)"));
    QCOMPARE(chosen.value_or(QStringLiteral("(none)")), path);

    // Cancelling gives no path.
    boxes.run([&] { chosen = ui::askForSaveState(nullptr, false); });
    // chosen still held the first path before this call, so an empty value shows that cancelling
    // replaced it.
    QVERIFY(!chosen);
}

namespace {

// Sends both events straight to the target. The drop follows even when the enter was refused,
// which a real drag would not do, so the drop handler has to refuse bad data by itself too. The
// caller keeps ownership of data.
void sendDrop(QWidget *target, QMimeData *data, bool *entered)
{
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    *entered = enter.isAccepted();
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

} // namespace

void MainWindowTest::dropOneFileOpensIt()
{
    Harness h;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(h.path))});
    bool entered = false;
    QCOMPARE(h.boxes.run([&] { sendDrop(&h.window, &data, &entered); }).size(), std::size_t(0));
    QVERIFY(entered);
    QCOMPARE(h.asked, 0);
    QVERIFY(h.window.session().isOpen());
    QCOMPARE(h.field(1, "HPTXT")->text(), QStringLiteral("-1000"));
    for (const QString &name : unlockedNames())
        QVERIFY2(h.find(name)->isEnabled(), qPrintable(name));

    // A file that cannot be opened says why, as Open does.
    Harness failing(partyImage(), [](const std::string &path) -> savestate::Result<std::unique_ptr<savestate::FileAccess>> {
        return savestate::fileError(savestate::Cause::OpenRefused, path, EACCES);
    });
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(failing.path))});
    expectWarning(failing.boxes.run([&] { sendDrop(&failing.window, &data, &entered); }),
                  {QString::fromStdString(failing.path), QStringLiteral("Permission denied")});
}

void MainWindowTest::dropAnythingElseIsRefused()
{
    Harness h;
    h.open();
    // An unsaved edit that serves as a marker: if a refused drop opened or reread a file, the 9
    // would be replaced by the level in that file.
    h.field(1, "LvlTXT")->setText(QStringLiteral("9"));
    const QString other = QString::fromStdString(h.dir.file("other.wss"));
    writeFile(other.toStdString(), ramp());
    const QString folder = QString::fromStdString(h.dir.path());

    // The rows fail for different reasons: too many files, not a file, not local, no address list
    // at all, and nothing at that path. The plain text does name a real file, but text alone must
    // not count as a dropped file.
    const struct {
        const char *what;
        std::function<void(QMimeData &)> fill;
    } rows[] = {
        {"two files", [&](QMimeData &d) { d.setUrls({QUrl::fromLocalFile(other), QUrl::fromLocalFile(QString::fromStdString(h.path))}); }},
        {"a folder", [&](QMimeData &d) { d.setUrls({QUrl::fromLocalFile(folder)}); }},
        {"a web address", [](QMimeData &d) { d.setUrls({QUrl(QStringLiteral("https://example.org/state.wss"))}); }},
        {"plain text", [&](QMimeData &d) { d.setText(other); }},
        {"a file that does not exist", [&](QMimeData &d) { d.setUrls({QUrl::fromLocalFile(other + ".missing")}); }},
    };
    for (const auto &row : rows) {
        QMimeData data;
        row.fill(data);
        // Starts as true, the wrong answer, so that the check passes only if sendDrop() set it to
        // false.
        bool entered = true;
        QCOMPARE(h.boxes.run([&] { sendDrop(&h.window, &data, &entered); }).size(), std::size_t(0));
        QVERIFY2(!entered, row.what);
        // Neither the dropped file nor an empty session may take the place of the open one.
        QCOMPARE(h.window.session().path(), h.path);
        QCOMPARE(h.field(1, "LvlTXT")->text(), QStringLiteral("9"));
    }
    QVERIFY(!QFile::exists(other + ".missing"));
}

// The application object has to exist before any widget is made. qExec() returns 0 when all tests
// pass, so its result can serve as the exit code.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ui::applyProgramLook(app);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
