#include "ui/translation.h"

// Qt
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Project
#include "session/words.h"

namespace ui {
namespace {

// Where qt_add_translations puts the built translations in the resources.
const QString kResourceFolder = QStringLiteral(":/i18n");

} // namespace

bool installTranslations(QCoreApplication &app)
{
    // The session words the windows' texts through Qt's translators, so they
    // come from the same catalogue as every tr() text.
    session::setTranslator([](const char *context, const char *source) {
        return QCoreApplication::translate(context, source).toStdString();
    });
    const QLocale system = QLocale::system();
    // The translators live as long as the application does.
    auto *own = new QTranslator(&app);
    const bool found = own->load(system, QStringLiteral("velmora"), QStringLiteral("_"), kResourceFolder);
    if (!found) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    // Qt's own texts (Cancel, the file dialog) in the same language, where
    // the system has them; without them those stay English.
    auto *qt = new QTranslator(&app);
    if (qt->load(system, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

QStringList shippedLanguages()
{
    QStringList languages;
    const QStringList files = QDir(kResourceFolder).entryList({QStringLiteral("velmora_*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages << file.mid(8, file.size() - 8 - 3);
    return languages;
}

} // namespace ui
