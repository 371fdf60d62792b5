// Started with LANG=de_DE.UTF-8, as a German desktop starts the program: every
// text a window shows is German. Each window is made twice, before and after
// the translations are installed, and every text compared by object name.

// Std
#include <map>
#include <memory>

// Qt
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QtTest>

// Project
#include "error_samples.h"
#include "window_harness.h"
#include "savestate/save_state.h"
#include "ui/help_windows.h"
#include "session/error_words.h"
#include "session/words.h"
#include "ui/look.h"
#include "ui/magic_editor.h"
#include "ui/main_window.h"
#include "ui/messages.h"
#include "ui/translation.h"

namespace {

using Texts = std::map<QString, QString>;

// Every text a player sees or hears in `window`, keyed by where it stands.
Texts textsOf(QWidget *window)
{
    Texts texts;
    texts[QStringLiteral("title")] = window->windowTitle();
    for (const QLabel *w : window->findChildren<QLabel *>())
        texts[w->objectName()] = w->text();
    for (const QAbstractButton *w : window->findChildren<QAbstractButton *>())
        texts[w->objectName()] = w->text();
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->accessibleName().isEmpty())
            texts[w->objectName() + QStringLiteral(" (name)")] = w->accessibleName();
    }
    for (const QMenu *menu : window->findChildren<QMenu *>()) {
        texts[menu->objectName()] = menu->title();
        for (const QAction *a : menu->actions())
            texts[a->objectName()] = a->text();
    }
    return texts;
}

// Texts the same in English and German.
bool sameInBoth(const QString &text)
{
    static const QStringList same = {
        QStringLiteral("OK"), QStringLiteral("Info"), QStringLiteral("&Info"), QStringLiteral("Information: "),
        QStringLiteral(" / "), QString::fromUtf8("\u00A9 2026 VLM Save Editor"),
    };
    return same.contains(text) || text.startsWith(QLatin1String("Version: ")) || text.isEmpty();
}


// Each window's texts in English, taken before any translation is installed.
std::map<QString, Texts> g_english;
bool g_installed = false;

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT
private slots:
    void germanIsChosenFromTheSystemLocale();
    void everyTextIsGerman_data();
    void everyTextIsGerman();
    void messagesAndQtsOwnButtonsAreGerman();
    void everyErrorIsGerman();
    void errorsInTheWindowsAreGerman();
};

void TranslationTest::germanIsChosenFromTheSystemLocale()
{
    QCOMPARE(QLocale::system().language(), QLocale::German);
    QVERIFY(g_installed);
    QVERIFY(ui::shippedLanguages().contains(QStringLiteral("de")));
}

void TranslationTest::everyTextIsGerman_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : testing_support::kWindowNames)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TranslationTest::everyTextIsGerman()
{
    QFETCH(QString, name);
    const std::unique_ptr<QWidget> window = testing_support::makeWindowNamed(name);
    const Texts german = textsOf(window.get());
    const Texts &english = g_english.at(name);
    QCOMPARE(german.size(), english.size());
    QStringList untranslated;
    for (const auto &[where, text] : english) {
        if (!sameInBoth(text) && german.at(where) == text)
            untranslated << QStringLiteral("%1: \"%2\"").arg(where, text);
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
}

void TranslationTest::messagesAndQtsOwnButtonsAreGerman()
{
    QCOMPARE(ui::appTitle(), QStringLiteral("VLM WSC Speicherstand-Editor"));
    QCOMPARE(session::translate("session", "&Reload"), std::string("&Neu laden"));
    // Cancel in the changed-file question comes from Qt's own translation.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

// Each error is worded anew, whole: no English sentence is left in it, and the
// file name stands in German quotation marks.
void TranslationTest::everyErrorIsGerman()
{
    const QStringList englishWords = {QStringLiteral("Could not"), QStringLiteral("Nothing was"),
                                      QStringLiteral("out of range"), QStringLiteral(" the editor "),
                                      QStringLiteral("Another program"), QStringLiteral("denied"),
                                      QStringLiteral("error"), QStringLiteral("Character")};
    QStringList english;
    for (const testing_support::ErrorSample &s : testing_support::errorSamples()) {
        const QString german = QString::fromStdString(session::errorText(s.error));
        bool left = german == QString::fromStdString(s.english);
        for (const QString &word : englishWords)
            left = left || german.contains(word);
        if (!s.error.path.empty())
            left = left || !german.contains(QString::fromUtf8("\u201E%1\u201C").arg(QString::fromStdString(s.error.path)));
        if (left)
            english << QString::fromStdString(s.name) + QStringLiteral(": ") + german;
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
}

// What the player meets: a file that cannot be opened and a value out of
// range, as the main window says them.
void TranslationTest::errorsInTheWindowsAreGerman()
{
    testing_support::MainWindowHarness h;
    const std::string missing = h.dir.file("missing/state.wss");
    h.answer = QString::fromStdString(missing);
    std::vector<testing_support::BoxSeen> seen = h.open();
    QCOMPARE(seen.size(), std::size_t(1));
    QCOMPARE(seen[0].text, QString::fromUtf8("\u201E%1\u201C konnte nicht ge\u00F6ffnet werden: Datei oder Verzeichnis "
                                             "nicht gefunden.")
                               .arg(QString::fromStdString(missing)));

    h.answer = QString::fromStdString(h.path);
    QVERIFY(h.open().empty());
    testing_support::typeInto(h.field(2, "StrTXT"), QStringLiteral("-1"));
    seen = h.click(QStringLiteral("Save"));
    QCOMPARE(seen.size(), std::size_t(1));
    QCOMPARE(seen[0].text, QString::fromUtf8("Figur 2, St\u00E4rke: \u201E-1\u201C liegt au\u00DFerhalb des erlaubten "
                                             "Bereichs. Geben Sie eine ganze Zahl von 0 bis 255 ein. Es wurde nichts "
                                             "gespeichert."));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ui::applyProgramLook(app);
    for (const char *name : testing_support::kWindowNames) {
        const std::unique_ptr<QWidget> window = testing_support::makeWindowNamed(QString::fromLatin1(name));
        g_english[QString::fromLatin1(name)] = textsOf(window.get());
    }
    g_installed = ui::installTranslations(app);
    TranslationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "translation_test.moc"
