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
    // The count is written as 16 instead of taken from kSpellChargeCount, so if the editor's
    // number of fields changes, the lists differ in length and the comparison fails.
    for (std::size_t i = 0; i < 16; ++i)
        texts << QString::number(rampByte(offset + i));
    return texts;
}

// Goes by field index, not by name or screen position, so entry i can be compared directly with
// entry i of rampTexts.
QStringList fieldTexts(const ui::MagicEditor &form)
{
    QStringList texts;
    for (int i = 0; i < savestate::kSpellChargeCount; ++i)
        texts << form.field(i)->text();
    return texts;
}

// Gives null when no field has that name, and the callers use the result unchecked, so pass only
// names the form really has, such as "Lv2b".
QLineEdit *fieldNamed(const ui::MagicEditor &form, const QString &name) { return form.findChild<QLineEdit *>(name); }

// Opens character k's magic level editor from the main window, as its Magic
// Editor button does, and lets `act` work in it while it is up; every other
// box gets its default answer. Returns the boxes seen, the editor first.
std::vector<BoxSeen> withEditor(MainWindowHarness &h, int k, const std::function<void(ui::MagicEditor &)> &act)
{
    return h.boxes.run([&h, k] { h.window.session().run(session::Command::MagicEditor, k); },
                       [&act](QWidget *box) {
                           // The cast tells the editor from any other box. withEditor doesn't
                           // close the editor after `act`, so `act` has to do it, by saving,
                           // rejecting or closing. A QVERIFY or QCOMPARE failing inside `act`
                           // leaves only that function: the failure is recorded, but the calling
                           // test goes on.
                           if (auto *form = qobject_cast<ui::MagicEditor *>(box))
                               act(*form);
                           else
                               pressDefault(box);
                       });
}


} // namespace

// Nearly every test follows one path: a harness opens a save state filled with the byte ramp, the
// session's MagicEditor command brings up the form, a callback works in it while it is up, and the
// file is then compared whole with the ramp plus the expected patches. The two static functions
// stand outside the private slots so that Qt Test doesn't run them as tests of their own.
class MagicEditorTest : public QObject {
    Q_OBJECT
    static void checkWindowAndFocusOrder(ui::MagicEditor &form);
    static void typeIntoOneField(ui::MagicEditor &form, const QString &before, bool selected, bool paste,
                                 const QString &input);

private slots:
    void windowAndFocusOrder();
    void openedFromTheMainWindowWritesOnlyThatCharacter();
    void saveKeys_data();
    void saveKeys();
    void keysThatDoNotSave_data();
    void keysThatDoNotSave();
    void oneCharacterPerField_data();
    void oneCharacterPerField();
};

// The checks sit in a separate function that runs while the editor is up, since the form is only
// within reach inside the callback.
void MagicEditorTest::windowAndFocusOrder()
{
    MainWindowHarness h;
    h.openDirectly();
    withEditor(h, 3, [](ui::MagicEditor &form) { checkWindowAndFocusOrder(form); });
    QVERIFY(!h.boxes.timedOut());
}

void MagicEditorTest::checkWindowAndFocusOrder(ui::MagicEditor &form)
{
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Magic Level Editor"));
    // Qt::Tool is made of several bits, including those of Qt::Dialog, and testFlag asks for all
    // of them, so an ordinary dialog would fail here.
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
    // After the sixteen fields and the Save button, Lv1a comes a second time to show that Tab
    // wraps round to the start. The list then has 18 names.
    order << QStringLiteral("Command1") << QStringLiteral("Lv1a");
    for (const QString &expected : order) {
        // The focus is checked before Tab is pressed, so the first entry tests where the focus
        // starts and each later one tests the Tab before it.
        QCOMPARE(QApplication::focusWidget()->objectName(), expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    // Screen readers tell the sixteen fields apart.
    QCOMPARE(fieldNamed(form, QStringLiteral("Lv3a"))->accessibleName(), QStringLiteral("Spell level 3, first value"));
    QCOMPARE(fieldNamed(form, QStringLiteral("Lv8b"))->accessibleName(), QStringLiteral("Spell level 8, second value"));

    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label16"))->text(), QStringLiteral("LV8:"));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label8"))->text(), QStringLiteral(" / "));
    // The form has to be closed here, or the modal run that called this function would be left
    // with an open window.
    form.close();
}

// Three openings in one main window: character 4's editor is rejected, character 2's is saved with
// one change, and character 2's is opened again and closed without saving. Only the second may
// alter the file.
void MagicEditorTest::openedFromTheMainWindowWritesOnlyThatCharacter()
{
    MainWindowHarness main;
    main.openDirectly();
    ui::MainWindow &window = main.window;
    const std::string &path = main.path;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Whichever character was selected before, the button's own is written.
    withEditor(main, 4, [](ui::MagicEditor &form) { form.reject(); });

    QStringList shown;
    ModalBoxes boxes;
    auto seen = boxes.run([&] { window.session().run(session::Command::MagicEditor, 2); },
                          [&](QWidget *box) {
                              auto *form = qobject_cast<ui::MagicEditor *>(box);
                              if (!form)
                                  return pressDefault(box);
                              // The fields are read before anything is typed, so `shown` holds
                              // what the editor loaded.
                              shown = fieldTexts(*form);
                              typeInto(form->field(spellIndex(3, true)), QStringLiteral("7"));
                              // Enter is pressed in Lv5a although Lv3b was changed: saving must
                              // take in all the fields, not just the one with the focus.
                              QTest::keyClick(form->field(spellIndex(5, false)), Qt::Key_Return);
                          });
    QVERIFY(!boxes.timedOut());
    QCOMPARE(seen.size(), std::size_t(1));  // the editor itself, and no message after Save
    QCOMPARE(seen[0].objectName, QStringLiteral("Form4"));
    QCOMPARE(shown, rampTexts(kBlock2));
    // Opening the editor for character 2 also selects that character in the main window, although
    // character 4's editor was opened before it.
    QVERIFY(window.findChild<QRadioButton *>(QStringLiteral("C2"))->isChecked());

    // Every stored value went back unchanged, Lv3b became 7, and nothing
    // outside character 2's block moved.
    Bytes expected = ramp();
    // The second argument counts levels from 0, while spellIndex counts them from 1: Lv3b is of(2,
    // 2) here and spellIndex(3, true) above.
    patch(expected, hand::kSpellB.of(2, 2), {7});
    VERIFY_FILE(path, expected);

    // Opened again, it shows what is stored now; the close box writes nothing.
    seen = boxes.run([&] { window.session().run(session::Command::MagicEditor, 2); },
                     [&](QWidget *box) {
                         auto *form = qobject_cast<ui::MagicEditor *>(box);
                         if (!form)
                             return pressDefault(box);
                         shown = fieldTexts(*form);
                         // The 1 is typed only to be thrown away. If closing saved it, Lv1a would
                         // differ from `expected` in the last file check.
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

// Covers the first and last fields, the button itself and the access key. Keypad Enter has its own
// row because Qt reports it as Key_Enter with the keypad modifier, a different key from
// Key_Return.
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
    MainWindowHarness h(ramp());
    h.openDirectly();
    // Starts at -1, which is neither QDialog::Accepted (1) nor Rejected (0), so a callback that
    // stopped early can't pass for a finished save.
    int result = -1;
    QString emptiedAfter;
    const auto seen = withEditor(h, 3, [&](ui::MagicEditor &form) {
        QVERIFY(QTest::qWaitForWindowActive(&form));
        typeInto(form.field(0), QStringLiteral("5"));
        QLineEdit *emptied = fieldNamed(form, QStringLiteral("Lv2b"));  // saved as 0
        // Emptied by selecting and deleting, as a user would do it, so the change goes through the
        // field's key handling.
        emptied->selectAll();
        QTest::keyClick(emptied, Qt::Key_Backspace);
        // Looked up as a plain QWidget because the row may name a field or the Save button.
        QWidget *target = form.findChild<QWidget *>(focus);
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // An access key clicks its button a moment later.
        (void)QTest::qWaitFor([&] { return !form.isVisible(); }, 2000);
        // Result and text are copied out while the form is certain to exist; the checks after the
        // run use only the copies.
        result = form.result();
        emptiedAfter = emptied->text();
    });
    QCOMPARE(seen.size(), std::size_t(1));  // the editor, and no message after Save
    QCOMPARE(result, int(QDialog::Accepted));
    // Saving an empty field must write 0 to the file and also put "0" in the field itself.
    QCOMPARE(emptiedAfter, QStringLiteral("0"));

    // Character 3's Lv1a became 5 and its Lv2b 0.
    Bytes expected = ramp();
    // Without a second argument the offset is that of level 1; of(3, 1) on the next line is level
    // 2.
    patch(expected, hand::kSpellA.of(3), {5});
    patch(expected, hand::kSpellB.of(3, 1), {0});
    VERIFY_FILE(h.path, expected);
}

void MagicEditorTest::keysThatDoNotSave_data()
{
    QTest::addColumn<bool>("closeBox");  // otherwise Esc
    QTest::newRow("Esc does nothing") << false;
    QTest::newRow("the close box discards") << true;
}

// One body serves both rows: it types a 4 into Lv2a, then either closes the window or presses Esc,
// and in both cases the file must still equal the untouched ramp.
void MagicEditorTest::keysThatDoNotSave()
{
    QFETCH(bool, closeBox);
    MainWindowHarness h(ramp());
    h.openDirectly();
    withEditor(h, 3, [&](ui::MagicEditor &form) {
        QVERIFY(QTest::qWaitForWindowActive(&form));
        typeInto(form.field(spellIndex(2, false)), QStringLiteral("4"));
        if (closeBox)
            form.QWidget::close();  // as the title bar's close box does
        else
            QTest::keyClick(form.field(spellIndex(2, false)), Qt::Key_Escape);
        // Lets queued events run first, so a close that Esc had merely put off would be noticed by
        // the next check.
        QCoreApplication::processEvents();

        QCOMPARE(form.isVisible(), !closeBox);
        if (closeBox) {
            QCOMPARE(form.result(), int(QDialog::Rejected));
        } else {
            // Esc must leave the typed 4 in place as well as the window open; the test then closes
            // the form itself to end the run.
            QCOMPARE(form.field(spellIndex(2, false))->text(), QStringLiteral("4"));
            form.QWidget::close();
        }
    });
    QVERIFY(!h.boxes.timedOut());
    VERIFY_FILE(h.path, ramp());
}

// Typing and pasting are held to one character, but a longer stored value stays whole until it is
// replaced. With 129 unselected, a typed 4 is refused and 129 remains; with 129 selected, typing
// 45 puts the 4 in its place and refuses the 5.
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
    MainWindowHarness h(ramp());
    h.openDirectly();
    withEditor(h, 2, [&](ui::MagicEditor &form) {
        typeIntoOneField(form, before, selected, paste, input);
        // Reads Lv6b, the same field typeIntoOneField works on; the two index expressions have to
        // be changed together.
        QCOMPARE(form.field(spellIndex(6, true))->text(), after);
        form.QWidget::close();
    });
    QVERIFY(!h.boxes.timedOut());
}

void MagicEditorTest::typeIntoOneField(ui::MagicEditor &form, const QString &before, bool selected, bool paste,
                                       const QString &input)
{
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QLineEdit *field = form.field(spellIndex(6, true));
    // The starting text is set through TypingLimit because it may be longer than typing allows:
    // the rows with 129 need all three digits in the field.
    ui::TypingLimit::setText(field, before);
    // A QLineEdit selects its whole text when it gains the focus by Tab, but not by mouse. With
    // the Tab reason, the rows that type after a digit would replace it instead.
    field->setFocus(Qt::MouseFocusReason);
    // Puts the cursor behind the text and drops any selection, so the input lands after the
    // existing digits unless the row asks for the text to be selected.
    field->end(false);
    if (selected)
        field->selectAll();

    if (paste) {
        // Ctrl+V sends the whole clipboard text in at once, while keyClicks delivers one character
        // at a time, so the two branches test the limit in different ways.
        QGuiApplication::clipboard()->setText(input);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(field, input);
    }
}

// Creates the application first, then applies the program's look, so the editor is tested with the
// same look settings that applyProgramLook gives.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ui::applyProgramLook(app);
    MagicEditorTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "magic_editor_test.moc"
