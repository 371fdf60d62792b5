/*
 * Runs a Qt test under the desktop that environment variables describe, and refuses to run it if
 * that desktop did not take effect. The constructor of DesktopSettings writes a qt6ct
 * configuration into a private folder, which has to happen before the QApplication exists. Once
 * the application is up, failure() compares its font, palette, DPI and scale with the same
 * variables. execUnderDesktop() keeps this order and starts the test only when failure() returns
 * an empty string.
 */
#include "desktop_settings.h"

// Std
#include <cmath>

// Qt
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPalette>
#include <QScreen>
#include <QTest>

// Project
#include "ui/startup.h"

namespace testing_support {
namespace {

const QString kThemeFontFamily = QStringLiteral("DejaVu Sans");

bool usesQt6ct() { return qEnvironmentVariable("QT_QPA_PLATFORMTHEME") == QLatin1String("qt6ct"); }

// Gives 0 for a variable that is unset or not a number, so failure() first checks that the
// variable is set.
double envNumber(const char *name) { return qEnvironmentVariable(name).toDouble(); }

} // namespace

DesktopSettings::DesktopSettings()
{
    if (!usesQt6ct())
        return;
    if (!m_config.isValid())
        qFatal("no private configuration folder: %s", qPrintable(m_config.errorString()));
    // From here on the process and its children look for their configuration in the private
    // folder, not in the user's own. Under another platform theme the early return leaves the
    // variable alone.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    QDir(m_config.path()).mkpath(QStringLiteral("qt6ct"));

    QString conf = QStringLiteral("[Appearance]\nstyle=Fusion\n");
    const QString colors = qEnvironmentVariable("VLM_TEST_QT6CT_COLORS");
    conf += colors.isEmpty() ? QStringLiteral("custom_palette=false\n")
                             : QStringLiteral("custom_palette=true\ncolor_scheme_path=/usr/share/qt6ct/colors/%1.conf\n").arg(colors);
    const QString points = qEnvironmentVariable("VLM_TEST_QT6CT_FONT_PT");
    if (!points.isEmpty()) {
        // QFont::toString()'s form, as qt6ct itself writes it.
        const QString font = QStringLiteral("\"%1,%2,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"").arg(kThemeFontFamily, points);
        // The quotes around the font keep its commas from being read as a list of values. Both %1
        // take the same font, so general and fixed text match.
        conf += QStringLiteral("\n[Fonts]\ngeneral=%1\nfixed=%1\n").arg(font);
    }
    QFile file(m_config.filePath(QStringLiteral("qt6ct/qt6ct.conf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(conf.toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(file.fileName()));
}

QString DesktopSettings::failure() const
{
    // qt6ct applies its font and palette from the event loop's first turn.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    QStringList missing;
    const QString points = qEnvironmentVariable("VLM_TEST_QT6CT_FONT_PT");
    if (usesQt6ct() && !points.isEmpty()) {
        const QFont font = QApplication::font();
        if (font.family() != kThemeFontFamily || font.pointSizeF() != points.toDouble())
            missing << QStringLiteral("the theme's font is not the application's: %1").arg(font.toString());
    }
    const QString colors = qEnvironmentVariable("VLM_TEST_QT6CT_COLORS");
    // Expects a dark scheme: lightness runs from 0 to 255, and a window colour above 128 counts as
    // the scheme not having applied.
    if (usesQt6ct() && !colors.isEmpty() && QApplication::palette().color(QPalette::Window).lightness() > 128)
        missing << QStringLiteral("the theme's colour scheme %1 did not apply").arg(colors);

    const QScreen *screen = QGuiApplication::primaryScreen();
    const bool scaling = qEnvironmentVariable("QT_ENABLE_HIGHDPI_SCALING") != QLatin1String("0");
    // An unset QT_ENABLE_HIGHDPI_SCALING counts as scaling on, so the font DPI is compared only
    // when the variable is exactly "0".
    if (qEnvironmentVariableIsSet("QT_FONT_DPI") && !scaling &&
        std::lround(screen->logicalDotsPerInchY()) != std::lround(envNumber("QT_FONT_DPI")))
        missing << QStringLiteral("the font DPI is %1, not %2").arg(screen->logicalDotsPerInchY()).arg(envNumber("QT_FONT_DPI"));
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") &&
        std::abs(screen->devicePixelRatio() - envNumber("QT_SCALE_FACTOR")) > 1e-6)
        missing << QStringLiteral("the scale is %1, not %2").arg(screen->devicePixelRatio()).arg(envNumber("QT_SCALE_FACTOR"));
    return missing.join(QLatin1Char('\n'));
}

QString DesktopSettings::description()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return QStringLiteral("theme %1, application font %2, font DPI %3, scale %4, window colour %5")
        .arg(qEnvironmentVariable("QT_QPA_PLATFORMTHEME", QStringLiteral("none")), QApplication::font().toString())
        .arg(screen->logicalDotsPerInchY())
        .arg(screen->devicePixelRatio())
        .arg(QApplication::palette().color(QPalette::Window).name());
}

int execUnderDesktop(QObject &test, int argc, char **argv)
{
    // Declared before the application, so it is also destroyed after it.
    DesktopSettings settings;
    QApplication app(argc, argv);
    // As the program itself starts, in the language LANG names.
    ui::prepareApplication(app);
    if (const QString failure = settings.failure(); !failure.isEmpty()) {
        qCritical("%s", qPrintable(failure));
        return 1;
    }
    qInfo("%s", qPrintable(DesktopSettings::description()));
    return QTest::qExec(&test, argc, argv);
}

} // namespace testing_support
