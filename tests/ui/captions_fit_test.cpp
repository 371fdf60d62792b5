// Every caption and every value a window can show is fully visible in its
// fixed rectangle, and every window keeps its fixed size. CTest runs this
// program under several desktops (desktop_settings.h): a platform theme's
// own font, a larger font DPI, high-DPI scaling; and once for English and
// once for each shipped language, in the language LANG names.

// Std
#include <memory>

// Qt
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QtTest>

// Project
#include "desktop_settings.h"
#include "window_harness.h"
#include "ui/main_window.h"
#include "ui/magic_editor.h"
#include "ui/help_windows.h"
#include "ui/translation.h"

namespace {

QString withoutMnemonic(QString text) { return text.remove(QLatin1Char('&')); }

// The widest text among `texts` in `widget`'s font, as drawn on it.
int widest(const QWidget *widget, const QStringList &texts)
{
    const QFontMetrics metrics = widget->fontMetrics();
    int width = 0;
    for (const QString &t : texts)
        width = std::max(width, metrics.horizontalAdvance(t));
    return width;
}

QStringList decimalTexts(int from, int to)
{
    QStringList texts;
    for (int v = from; v <= to; ++v)
        texts << QString::number(v);
    return texts;
}

// The texts a field can be given by a load: every value of its field.
QStringList valuesOf(const QLineEdit *field)
{
    return field->objectName().endsWith(QLatin1String("HPTXT")) ? decimalTexts(-32768, 32767) : decimalTexts(0, 255);
}

void checkLabel(const QLabel *label, QStringList &problems)
{
    const QRect room = label->contentsRect();
    const QFontMetrics metrics = label->fontMetrics();
    const QString text = label->text();
    if (text.isEmpty())
        return;  // a picture
    if (label->wordWrap()) {
        const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap | int(label->alignment()), text);
        if (needed.height() > room.height() || needed.width() > room.width())
            problems << QStringLiteral("%1 \"%2...\" needs %3x%4, has %5x%6")
                            .arg(label->objectName(), text.left(30))
                            .arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height());
        return;
    }
    // One line, centred on its box as QLabel draws it: what must show is the
    // ink of the glyphs, which may be less than the font's full line height.
    const int baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
    const QRect ink = metrics.tightBoundingRect(text).translated(room.left(), baseline);
    const int advance = metrics.horizontalAdvance(text);
    if (advance > room.width() || !room.contains(ink))
        problems << QStringLiteral("%1 \"%2\" needs %3 wide, ink %4..%5 high, has %6x%7")
                        .arg(label->objectName(), text)
                        .arg(advance).arg(ink.top()).arg(ink.bottom()).arg(room.width()).arg(room.height());
}

void checkButton(const QPushButton *button, QStringList &problems)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QFontMetrics metrics = button->fontMetrics();
    const int width = metrics.horizontalAdvance(withoutMnemonic(button->text()));
    if (width > room.width() || metrics.height() > button->height())
        problems << QStringLiteral("%1 \"%2\" needs %3 wide, has %4").arg(button->objectName(), button->text()).arg(width).arg(room.width());
}

void checkRadio(const QRadioButton *radio, QStringList &problems)
{
    QStyleOptionButton option;
    option.initFrom(radio);
    option.text = radio->text();
    const QRect room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    const int width = radio->fontMetrics().horizontalAdvance(withoutMnemonic(radio->text()));
    if (width > room.width())
        problems << QStringLiteral("%1 needs %2 wide, has %3").arg(radio->objectName()).arg(width).arg(room.width());
}

void checkComboBox(const QComboBox *combo, QStringList &problems)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    const int width = widest(combo, items);
    if (width > room.width())
        problems << QStringLiteral("%1 needs %2 wide, has %3").arg(combo->objectName()).arg(width).arg(room.width());
}

void checkLineEdit(const QLineEdit *field, QStringList &problems)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    QRect room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    room = room.marginsRemoved(field->textMargins());
    // QLineEdit keeps two pixels free on each side of its text.
    const int available = room.width() - 2 * 2;
    const int width = widest(field, valuesOf(field));
    if (width > available)
        problems << QStringLiteral("%1 needs %2 wide, has %3").arg(field->objectName()).arg(width).arg(available);
}

} // namespace

// Checks every control of a window; the list names each one that does not fit.
QStringList captionsThatDoNotFit(QWidget *window)
{
    QStringList problems;
    for (const QLabel *w : window->findChildren<QLabel *>())
        checkLabel(w, problems);
    for (const QPushButton *w : window->findChildren<QPushButton *>())
        checkButton(w, problems);
    for (const QRadioButton *w : window->findChildren<QRadioButton *>())
        checkRadio(w, problems);
    for (const QComboBox *w : window->findChildren<QComboBox *>())
        checkComboBox(w, problems);
    for (const QLineEdit *w : window->findChildren<QLineEdit *>())
        checkLineEdit(w, problems);
    return problems;
}

class CaptionsFitTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindow_data();
    void everyWindow();
};

void CaptionsFitTest::everyWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("clientSize");  // in pixels, the twips of its layout
    for (const char *name : testing_support::kWindowNames)
        QTest::newRow(name) << QString::fromLatin1(name) << testing_support::handClientSize(QLatin1String(name));
}

void CaptionsFitTest::everyWindow()
{
    QFETCH(QString, name);
    QFETCH(QSize, clientSize);
    std::unique_ptr<QWidget> window = testing_support::makeWindowNamed(name);
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const auto *main = qobject_cast<QMainWindow *>(window.get());
    QCOMPARE(main ? main->centralWidget()->size() : window->size(), clientSize);
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const QStringList problems = captionsThatDoNotFit(window.get());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

int main(int argc, char **argv)
{
    CaptionsFitTest test;
    return testing_support::execUnderDesktop(test, argc, argv);
}

#include "captions_fit_test.moc"
