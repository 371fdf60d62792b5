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
    // Every text the session words comes through Qt's translators too, from
    // the same catalogue.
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
