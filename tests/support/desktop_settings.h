#pragma once

// The desktop a test runs under, as its environment names it, and a check
// that the settings really took effect, so that a test meant to run under a
// desktop's font or colours cannot pass without them.
//
// The environment it reads:
// - QT_QPA_PLATFORMTHEME=qt6ct, with VLM_TEST_QT6CT_FONT_PT (the theme's
//   general font size in points, DejaVu Sans) and VLM_TEST_QT6CT_COLORS (a
//   colour scheme of /usr/share/qt6ct/colors, without ".conf");
// - QT_FONT_DPI with QT_ENABLE_HIGHDPI_SCALING=0: the font DPI alone;
// - QT_SCALE_FACTOR: the whole window scaled.

// Qt
#include <QString>
#include <QTemporaryDir>

class QObject;

namespace testing_support {

class DesktopSettings {
public:
    // Before the QApplication exists: for qt6ct, writes the theme's settings
    // into a configuration folder of this process's own and points
    // XDG_CONFIG_HOME at it, so the user's own settings are neither read nor
    // touched.
    DesktopSettings();

    // Once the QApplication exists: lets the theme apply itself, then says
    // what the environment asked for and did not get; empty when all holds.
    QString failure() const;

    // A line naming the settings in force, for the test's log.
    static QString description();

private:
    QTemporaryDir m_config;
};

// A Qt Test program's main(): sets the desktop up, makes the application
// with the program's look and access keys, and runs `test` once the settings have taken
// effect; fails at once, naming what is missing, when they have not.
int execUnderDesktop(QObject &test, int argc, char **argv);

} // namespace testing_support
