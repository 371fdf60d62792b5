// The magic level editor, driven on real widgets offscreen, against byte-ramp
// save states compared whole before and after.

// Std
#include <ctime>
#include <memory>
#include <optional>

// Qt
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// System
#include <fcntl.h>
#include <sys/stat.h>

// Project
#include "fixture.h"
#include "hand_layout.h"
#include "modal_boxes.h"
#include "window_harness.h"
#include "savestate/spells.h"
#include "ui/main_window.h"
#include "ui/magic_editor.h"
#include "ui/look.h"
#include "ui/typing_limit.h"

using namespace testing_support;
using savestate::spellIndex;

namespace {

// The spell-charge blocks of characters 2 and 3.
constexpr std::size_t kBlock2 = hand::kSpellA.of(2);
constexpr std::size_t kBlock3 = hand::kSpellA.of(3);

// What the sixteen fields show for a ramp file's block at `offset`: each
// stored byte in decimal, in block order.
QStringList rampTexts(std::size_t offset)
{
    QStringList texts;
    for (std::size_t i = 0; i < 16; ++i)
        texts << QString::number(rampByte(offset + i));
    return texts;
}

QStringList fieldTexts(const ui::MagicEditor &form)
{
    QStringList texts;
    for (int i = 0; i < savestate::kSpellChargeCount; ++i)
        texts << form.field(i)->text();
    return texts;
}

QLineEdit *fieldNamed(const ui::MagicEditor &form, const QString &name) { return form.findChild<QLineEdit *>(name); }


} // namespace

class MagicEditorTest : public QObject {
    Q_OBJECT
private slots:
    void windowAndFocusOrder();
    void openedFromTheMainWindowWritesOnlyThatCharacter();
    void saveKeys_data();
    void saveKeys();
    void keysThatDoNotSave_data();
    void keysThatDoNotSave();
    void oneCharacterPerField_data();
    void oneCharacterPerField();
    void failedSaveKeepsTheWindowOpen_data();
    void failedSaveKeepsTheWindowOpen();
    void unreadableValuesKeepTheWindowShut();
    void theCheckBeforeWriting_data();
    void theCheckBeforeWriting();
    void aChangedFileIsAskedAboutFromTheMainWindow();
};

void MagicEditorTest::windowAndFocusOrder()
{
    OpenedFile file;
    ui::MagicEditor form(file.state(), 3);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QCOMPARE(form.windowTitle(), QStringLiteral("Magic Level Editor"));
    QVERIFY(form.windowFlags().testFlag(Qt::Tool));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowIcon().isNull());
    QCOMPARE(form.size(), handClientSize(QStringLiteral("Form4")));
    QCOMPARE(form.minimumSize(), form.maximumSize());

    // The focus starts in Lv1a, with its stored value selected so that typing
    // replaces it, and Tab walks each level's pair in turn, then Save.
    QCOMPARE(QApplication::focusWidget(), form.field(0));
    QCOMPARE(form.field(0)->selectedText(), form.field(0)->text());
    QStringList order;
    for (int level = 1; level <= 8; ++level)
        order << QStringLiteral("Lv%1a").arg(level) << QStringLiteral("Lv%1b").arg(level);
    order << QStringLiteral("Command1") << QStringLiteral("Lv1a");
    for (const QString &expected : order) {
        QCOMPARE(QApplication::focusWidget()->objectName(), expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    // Screen readers tell the sixteen fields apart.
    QCOMPARE(fieldNamed(form, QStringLiteral("Lv3a"))->accessibleName(), QStringLiteral("Spell level 3, first value"));
    QCOMPARE(fieldNamed(form, QStringLiteral("Lv8b"))->accessibleName(), QStringLiteral("Spell level 8, second value"));

    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label16"))->text(), QStringLiteral("LV8:"));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label8"))->text(), QStringLiteral(" / "));
}

void MagicEditorTest::openedFromTheMainWindowWritesOnlyThatCharacter()
{
    MainWindowHarness main;
    main.openDirectly();
    ui::MainWindow &window = main.window;
    const std::string &path = main.path;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Whichever character was selected before, the button's own is written.
    window.findChild<QRadioButton *>(QStringLiteral("C4"))->setChecked(true);

    QStringList shown;
    ModalBoxes boxes;
    auto seen = boxes.run([&] { window.openMagicEditor(2); },
                          [&](QWidget *box) {
                              auto *form = qobject_cast<ui::MagicEditor *>(box);
                              if (!form)
                                  return pressDefault(box);
                              shown = fieldTexts(*form);
                              typeInto(form->field(spellIndex(3, true)), QStringLiteral("7"));
                              QTest::keyClick(form->field(spellIndex(5, false)), Qt::Key_Return);
                          });
    QVERIFY(!boxes.timedOut());
    QCOMPARE(seen.size(), std::size_t(1));  // the editor itself, and no message after Save
    QCOMPARE(seen[0].objectName, QStringLiteral("Form4"));
    QCOMPARE(shown, rampTexts(kBlock2));
    QVERIFY(window.findChild<QRadioButton *>(QStringLiteral("C2"))->isChecked());

    // Every stored value went back unchanged, Lv3b became 7, and nothing
    // outside character 2's block moved.
    Bytes expected = ramp();
    patch(expected, hand::kSpellB.of(2, 2), {7});
    VERIFY_FILE(path, expected);

    // Opened again, it shows what is stored now; the close box writes nothing.
    seen = boxes.run([&] { window.openMagicEditor(2); },
                     [&](QWidget *box) {
                         auto *form = qobject_cast<ui::MagicEditor *>(box);
                         if (!form)
                             return pressDefault(box);
                         shown = fieldTexts(*form);
                         typeInto(form->field(0), QStringLiteral("1"));
                         form->close();
                     });
    QVERIFY(!boxes.timedOut());
    QCOMPARE(seen.size(), std::size_t(1));
    QStringList stored = rampTexts(kBlock2);
    stored[spellIndex(3, true)] = QStringLiteral("7");
    QCOMPARE(shown, stored);
    VERIFY_FILE(path, expected);
}

void MagicEditorTest::saveKeys_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter in Lv1a") << "Lv1a" << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter in Lv8b") << "Lv8b" << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter in Lv4a") << "Lv4a" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Enter on Save") << "Command1" << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Space on Save") << "Command1" << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Alt+S in Lv6b") << "Lv6b" << int(Qt::Key_S) << int(Qt::AltModifier);
}

void MagicEditorTest::saveKeys()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    OpenedFile file;
    ui::MagicEditor form(file.state(), 3);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    typeInto(form.field(0), QStringLiteral("5"));
    QLineEdit *emptied = fieldNamed(form, QStringLiteral("Lv2b"));  // saved as 0
    emptied->selectAll();
    QTest::keyClick(emptied, Qt::Key_Backspace);

    QWidget *target = form.findChild<QWidget *>(focus);
    target->setFocus(Qt::TabFocusReason);
    ModalBoxes boxes;
    const auto seen = boxes.run([&] {
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // An access key clicks its button a moment later.
        (void)QTest::qWaitFor([&] { return !form.isVisible(); }, 2000);
    });
    QVERIFY(seen.empty());
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));

    // Character 3's Lv1a became 5 and its Lv2b 0.
    Bytes expected = ramp();
    patch(expected, hand::kSpellA.of(3), {5});
    patch(expected, hand::kSpellB.of(3, 1), {0});
    VERIFY_FILE(file.path(), expected);
    QCOMPARE(emptied->text(), QStringLiteral("0"));
}

void MagicEditorTest::keysThatDoNotSave_data()
{
    QTest::addColumn<bool>("closeBox");  // otherwise Esc
    QTest::newRow("Esc does nothing") << false;
    QTest::newRow("the close box discards") << true;
}

void MagicEditorTest::keysThatDoNotSave()
{
    QFETCH(bool, closeBox);
    OpenedFile file;
    ui::MagicEditor form(file.state(), 3);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    typeInto(form.field(spellIndex(2, false)), QStringLiteral("4"));

    if (closeBox)
        form.close();
    else
        QTest::keyClick(form.field(spellIndex(2, false)), Qt::Key_Escape);
    QCoreApplication::processEvents();

    QCOMPARE(form.isVisible(), !closeBox);
    if (closeBox)
        QCOMPARE(form.result(), int(QDialog::Rejected));
    else
        QCOMPARE(form.field(spellIndex(2, false))->text(), QStringLiteral("4"));
    VERIFY_FILE(file.path(), ramp());
}

void MagicEditorTest::oneCharacterPerField_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("selected");  // whether the field's text is selected first
    QTest::addColumn<bool>("paste");     // otherwise typed
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("after");
    QTest::newRow("typed into an empty field") << "" << false << false << "12" << "1";
    QTest::newRow("pasted into an empty field") << "" << false << true << "34" << "3";
    QTest::newRow("typed after a digit") << "1" << false << false << "2" << "1";
    QTest::newRow("pasted after a digit") << "1" << false << true << "2" << "1";
    QTest::newRow("typed after a stored 129") << "129" << false << false << "4" << "129";
    QTest::newRow("typed over a selected 129") << "129" << true << false << "45" << "4";
    QTest::newRow("pasted over a selected 129") << "129" << true << true << "45" << "4";
}

void MagicEditorTest::oneCharacterPerField()
{
    QFETCH(QString, before);
    QFETCH(bool, selected);
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, after);
    OpenedFile file;
    ui::MagicEditor form(file.state(), 2);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QLineEdit *field = form.field(spellIndex(6, true));
    ui::TypingLimit::setText(field, before);
    field->setFocus(Qt::MouseFocusReason);
    field->end(false);
    if (selected)
        field->selectAll();

    if (paste) {
        QGuiApplication::clipboard()->setText(input);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(field, input);
    }
    QCOMPARE(field->text(), after);
}

void MagicEditorTest::failedSaveKeepsTheWindowOpen_data()
{
    QTest::addColumn<int>("fileSize");  // 0: no save state open
    QTest::addColumn<int>("failingWrite");
    QTest::addColumn<bool>("failFlush");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the write fails") << int(kRampSize) << 1 << false << "Could not write to";
    QTest::newRow("the flush fails") << int(kRampSize) << 0 << true << "Could not make sure the disk holds";
    // Character 2's block ends at position 3096.
    QTest::newRow("the file is too short") << 3090 << 0 << false << "is too short to be a save state";
    QTest::newRow("no save state is open") << 0 << 0 << false << "No save state is open.";
}

void MagicEditorTest::failedSaveKeepsTheWindowOpen()
{
    QFETCH(int, fileSize);
    QFETCH(int, failingWrite);
    QFETCH(bool, failFlush);
    QFETCH(QString, reason);
    auto faults = std::make_shared<Faults>();
    faults->failingWrite = failingWrite;
    faults->failFlush = failFlush;
    const Bytes before = ramp(std::size_t(fileSize));
    std::optional<OpenedFile> file;
    savestate::SaveState closed;
    if (fileSize > 0)
        file.emplace(before, faultyOpener(faults));
    ui::MagicEditor form(file ? file->state() : closed, 2);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QStringList typed = fieldTexts(form);
    typeInto(form.field(0), QStringLiteral("6"));
    typed[0] = QStringLiteral("6");

    ModalBoxes boxes;
    const auto seen = boxes.run([&] { QTest::keyClick(form.field(0), Qt::Key_Return); });
    QCOMPARE(seen.size(), std::size_t(1));
    QCOMPARE(seen[0].objectName, QStringLiteral("warningBox"));
    QVERIFY2(seen[0].text.contains(reason), qPrintable(seen[0].text));

    QVERIFY(form.isVisible());
    // What was typed stays; only the empty fields now show the 0 they stand for.
    for (QString &text : typed) {
        if (text.isEmpty())
            text = QStringLiteral("0");
    }
    QCOMPARE(fieldTexts(form), typed);
    if (file)
        VERIFY_FILE(file->path(), before);
}

void MagicEditorTest::unreadableValuesKeepTheWindowShut()
{
    auto faults = std::make_shared<Faults>();
    OpenedFile file(ramp(), faultyOpener(faults));
    faults->failReads = true;
    ui::MagicEditor form(file.state(), 1);

    int result = -1;
    ModalBoxes boxes;
    const auto seen = boxes.run([&] { result = form.exec(); });
    QCOMPARE(seen.size(), std::size_t(1));  // the warning, and no editor
    QCOMPARE(seen[0].objectName, QStringLiteral("warningBox"));
    QVERIFY2(seen[0].text.contains(QStringLiteral("Could not read")), qPrintable(seen[0].text));
    QCOMPARE(result, int(QDialog::Rejected));
    VERIFY_FILE(file.path(), ramp());
}

void MagicEditorTest::theCheckBeforeWriting_data()
{
    QTest::addColumn<int>("decision");
    QTest::newRow("proceed") << int(ui::WriteCheck::Proceed);
    QTest::newRow("reloaded") << int(ui::WriteCheck::Reloaded);
    QTest::newRow("cancelled") << int(ui::WriteCheck::Cancelled);
}

void MagicEditorTest::theCheckBeforeWriting()
{
    QFETCH(int, decision);
    OpenedFile file;
    ui::MagicEditor form(file.state(), 2);
    form.show();
    // Meanwhile another program wrote the block anew (the check decides what
    // becomes of it).
    Bytes newer = ramp();
    patch(newer, kBlock2, Bytes(16, 3));
    writeFile(file.path(), newer);
    int checks = 0;
    form.setWriteChecker([&](const savestate::Error &) {
        ++checks;
        // Writing anyway takes the file as it now is, as the main window does.
        if (ui::WriteCheck(decision) == ui::WriteCheck::Proceed && !file.state().reopen())
            return ui::WriteCheck::Cancelled;
        return ui::WriteCheck(decision);
    });
    typeInto(form.field(spellIndex(4, true)), QStringLiteral("8"));
    ModalBoxes boxes;
    QCOMPARE(boxes.run([&] { form.saveCharges(); }).size(), std::size_t(0));
    QCOMPARE(checks, 1);

    if (ui::WriteCheck(decision) == ui::WriteCheck::Proceed) {
        Bytes expected = ramp();
        patch(expected, kBlock2 + std::size_t(spellIndex(4, true)), {8});
        VERIFY_FILE(file.path(), expected);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        return;
    }
    VERIFY_FILE(file.path(), newer);
    QVERIFY(form.isVisible());
    if (ui::WriteCheck(decision) == ui::WriteCheck::Reloaded)
        QCOMPARE(fieldTexts(form), QStringList(QVector<QString>(16, QStringLiteral("3")).toList()));
    else
        QCOMPARE(form.field(spellIndex(4, true))->text(), QStringLiteral("8"));
}

void MagicEditorTest::aChangedFileIsAskedAboutFromTheMainWindow()
{
    MainWindowHarness main;
    main.openDirectly();
    ui::MainWindow &window = main.window;
    const std::string &path = main.path;

    // The emulator saves a new state into the file while the editor is open.
    Bytes newer = ramp();
    patch(newer, 0, {0x42});
    writeFile(path, newer);
    const timespec later[2] = {{0, UTIME_OMIT}, {::time(nullptr) + 5, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, path.c_str(), later, 0), 0);

    ModalBoxes boxes;
    QTimer pressSave;  // Save opens the question, so it is pressed after the answer returns
    pressSave.setSingleShot(true);
    const auto seen = boxes.run([&] { window.openMagicEditor(3); },
                                [&pressSave](QWidget *box) {
                                    if (auto *editor = qobject_cast<ui::MagicEditor *>(box)) {
                                        editor->field(0)->setText(QStringLiteral("6"));
                                        QObject::connect(&pressSave, &QTimer::timeout, editor, &ui::MagicEditor::saveCharges);
                                        pressSave.start(0);
                                        return;
                                    }
                                    if (box->objectName() == QStringLiteral("changedFileBox")) {
                                        for (QAbstractButton *b : qobject_cast<QMessageBox *>(box)->buttons()) {
                                            if (b->text() == ui::MainWindow::writeAnywayText())
                                                b->click();
                                        }
                                        return;
                                    }
                                    pressDefault(box);
                                });
    QVERIFY(!boxes.timedOut());
    QCOMPARE(seen.size(), std::size_t(2));
    QCOMPARE(seen[1].text, ui::MainWindow::changedQuestion());
    patch(newer, kBlock3, {6});
    VERIFY_FILE(path, newer);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ui::applyProgramLook(app);
    MagicEditorTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "magic_editor_test.moc"
