#pragma once

// The program's languages. English is written in the sources and needs no
// file; every other language is a Qt translation built from
// translations/velmora_<language>.ts into the program's resources.

// Qt
#include <QStringList>

class QCoreApplication;

namespace ui {

// Installs, for the system's language (QLocale::system(), which follows
// LANG, LC_MESSAGES and LC_ALL), the program's own translation and Qt's for
// its standard buttons and dialogs, and has the session word its texts
// through them (session::setTranslator). Returns whether the program's own
// translation was found; English, and any language we do not ship, keep the
// English texts.
bool installTranslations(QCoreApplication &app);

// The languages shipped besides English, as locale names ("de").
QStringList shippedLanguages();

} // namespace ui
