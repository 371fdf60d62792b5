// Every text in every window is readable, in the desktop's colour scheme and
// in a dark one: measured on grabs of the real windows, each text against
// what is actually behind it, by the contrast ratio of WCAG 2 (at least 4.5).
// CTest runs this program once more under qt6ct's dark colour scheme.
//
// Texts of disabled controls (the greyed Options menu, the panels before a
// file is open) are left out, as WCAG leaves out inactive controls.

// Std
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

// Qt
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QtTest>

// Project
#include "desktop_settings.h"
#include "hand_layout.h"
#include "window_harness.h"
#include "ui/splash.h"
#include "ui/magic_editor.h"

namespace {

constexpr double kReadable = 4.5;

// WCAG 2 relative luminance of an sRGB colour.
double luminance(QRgb rgb)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double contrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The contrast of the text drawn in `region` of `image`. What lies behind a
// text covers most of its box, so the median luminance is the background's;
// the ink is the third pixel farthest from it, so that a single stray pixel
// neither makes nor breaks a text.
double measuredContrast(const QImage &image, const QRect &region)
{
    std::vector<double> levels;
    const QRect inside = region.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            levels.push_back(luminance(image.pixel(x, y)));
    if (levels.size() < 3)
        return 0;
    std::sort(levels.begin(), levels.end());
    const double background = levels[levels.size() / 2];
    const double darkInk = levels[2];
    const double lightInk = levels[levels.size() - 3];
    return std::max(contrastRatio(background, darkInk), contrastRatio(background, lightInk));
}

// A text and where it is drawn, in the window's coordinates.
struct TextSpot {
    QString name;
    QRect rect;
};

QRect inWindow(const QWidget *widget, const QRect &rect)
{
    return rect.translated(widget->mapTo(widget->window(), QPoint(0, 0)));
}

bool showsText(const QWidget *widget) { return widget->isVisible() && widget->isEnabled() && !widget->visibleRegion().isEmpty(); }

// Every text the window shows: labels, buttons, fields, class lists and the
// menu bar's entries, each with the part of its control where the text goes.
std::vector<TextSpot> textSpots(QWidget *window)
{
    std::vector<TextSpot> spots;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (showsText(label) && !label->text().isEmpty())
            spots.push_back({label->objectName(), inWindow(label, label->contentsRect())});
    }
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        if (!showsText(button))
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        spots.push_back({button->objectName(), inWindow(button, room)});
    }
    for (const QLineEdit *field : window->findChildren<QLineEdit *>()) {
        if (!showsText(field) || field->text().isEmpty())
            continue;
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        const QRect room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        spots.push_back({field->objectName(), inWindow(field, room)});
    }
    for (const QComboBox *list : window->findChildren<QComboBox *>()) {
        if (!showsText(list))
            continue;
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect room = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        spots.push_back({list->objectName(), inWindow(list, room)});
    }
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        for (QAction *action : bar->actions()) {
            if (action->isVisible() && action->isEnabled())
                spots.push_back({action->text(), inWindow(bar, bar->actionGeometry(action))});
        }
    }
    return spots;
}

// The splash's texts are part of its picture, at fixed places.
std::vector<TextSpot> splashTextSpots()
{
    return {{QStringLiteral("title"), QRect(10, 23, 186, 31)},
            {QStringLiteral("subtitle"), QRect(33, 60, 143, 14)},
            {QStringLiteral("credit"), QRect(22, 133, 166, 14)}};
}

// A dark palette for Fusion, of the kind dark desktops use.
QPalette fusionDark()
{
    QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::ToolTipBase, QColor(53, 53, 53));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return dark;
}

// A window shown as a player sees it, with values in its fields.
struct ShownWindow {
    std::unique_ptr<testing_support::MainWindowHarness> main;  // MainWindow, and the file MagicEditor reads
    std::unique_ptr<QWidget> other;
    QWidget *window = nullptr;
};

ShownWindow show(const QString &name)
{
    ShownWindow shown;
    if (name == QLatin1String("Form2") || name == QLatin1String("Form4")) {
        shown.main = std::make_unique<testing_support::MainWindowHarness>();
        shown.main->openDirectly();
        shown.window = &shown.main->window;
    }
    if (name == QLatin1String("Form4")) {
        // Character 1's stored charges, as the editor opens with them.
        savestate::SpellTexts stored;
        for (std::size_t i = 0; i < stored.size(); ++i)
            stored[i] = std::to_string(testing_support::rampByte(testing_support::hand::kSpellA.of(1, i)));
        shown.other = std::make_unique<ui::MagicEditor>(shown.main->window.session(), 1, stored, &shown.main->window);
    }
    else if (name == QLatin1String("frmAbout") || name == QLatin1String("frmAbout1"))
        shown.other = testing_support::makeWindowNamed(name);
    else if (name == QLatin1String("Form1")) {
        auto splash = std::make_unique<ui::Splash>();
        splash->timer()->stop();  // it stays up; the main window does not come
        shown.other = std::move(splash);
    }
    if (shown.other)
        shown.window = shown.other.get();
    shown.window->show();
    // A selection is drawn in the highlight colours; the plain text is measured.
    if (QWidget *focus = QApplication::focusWidget())
        focus->clearFocus();
    for (QLineEdit *field : shown.window->findChildren<QLineEdit *>())
        field->deselect();
    return shown;
}

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyText_data();
    void everyText();
    void cleanup() { QApplication::setPalette(m_desktop); }

private:
    QPalette m_desktop;
};

void ContrastTest::initTestCase()
{
    m_desktop = QApplication::palette();
}

void ContrastTest::everyText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dark");  // Fusion's dark palette, else the desktop's
    QList<const char *> names = {"Form1"};  // the splash, then every other window
    for (const char *name : testing_support::kWindowNames)
        names << name;
    for (const char *name : names) {
        QTest::addRow("%s, desktop scheme", name) << QString::fromLatin1(name) << false;
        QTest::addRow("%s, Fusion dark", name) << QString::fromLatin1(name) << true;
    }
}

void ContrastTest::everyText()
{
    QFETCH(QString, name);
    QFETCH(bool, dark);
    if (dark)
        QApplication::setPalette(fusionDark());

    const ShownWindow shown = show(name);
    QVERIFY(QTest::qWaitForWindowExposed(shown.window));
    const QImage grab = shown.window->grab().toImage();
    if (const QString folder = qEnvironmentVariable("VLM_TEST_GRABS"); !folder.isEmpty())
        grab.save(QStringLiteral("%1/%2.png").arg(folder, QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))));

    const std::vector<TextSpot> spots = name == QLatin1String("Form1") ? splashTextSpots() : textSpots(shown.window);
    QVERIFY(!spots.empty());
    QStringList unreadable;
    TextSpot lowest;
    double lowestRatio = 100;
    for (const TextSpot &spot : spots) {
        const double ratio = measuredContrast(grab, spot.rect);
        if (ratio < lowestRatio) {
            lowestRatio = ratio;
            lowest = spot;
        }
        if (ratio < kReadable)
            unreadable << QStringLiteral("%1: %2 : 1").arg(spot.name).arg(ratio, 0, 'f', 2);
    }
    qInfo("lowest contrast %.2f : 1 (%s) of %zu texts", lowestRatio, qPrintable(lowest.name), spots.size());
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
}

int main(int argc, char **argv)
{
    ContrastTest test;
    return testing_support::execUnderDesktop(test, argc, argv);
}

#include "contrast_test.moc"
