// The catalogue the Windows program carries, held against the .ts files as
// Python's XML reader reads them (expected_catalogue.inc, made at build time
// by ts_expected.py): every finished translation comes out of
// session::translate in its language and nothing else does; German words every
// window and every error; English stays the English the sources hold, byte
// for byte; a language the program does not ship gives English. The fixture
// files in catalogue_fixture/ hold what a simple reader gets wrong.

// Std
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

// GoogleTest
#include <gtest/gtest.h>

// Project
#include "error_samples.h"
#include "session/error_words.h"
#include "session/windows/tables.h"
#include "session/windows/window_words.h"
#include "session/words.h"
#include "win32/translation.h"

namespace {

struct ExpectedMessage {
    const char *context;
    const char *source;
    const char *translation;  // null where the message is not finished
};

struct ExpectedLanguage {
    std::string name;
    std::vector<ExpectedMessage> messages;
};

#include "expected_catalogue.inc"

} // namespace

namespace win32 {
// The fixture files, read as the program's catalogue is.
extern const Catalogue kFixtureCatalogue;
} // namespace win32

namespace {

using Key = std::pair<std::string, std::string>;

// What translate() must give for each (context, source) of `language`: its
// finished translation, or the source where the file has none (a message
// with a comment can share its source with a plain one).
std::map<Key, std::string> expectedWords(const ExpectedLanguage &language)
{
    std::map<Key, std::string> words;
    for (const ExpectedMessage &m : language.messages)
        words.emplace(Key(m.context, m.source), m.source);
    for (const ExpectedMessage &m : language.messages) {
        if (m.translation != nullptr)
            words[Key(m.context, m.source)] = m.translation;
    }
    return words;
}

std::size_t finishedCount(const ExpectedLanguage &language)
{
    std::size_t count = 0;
    for (const ExpectedMessage &m : language.messages)
        count += m.translation != nullptr ? 1 : 0;
    return count;
}

// The shipped file of `name` ("de"), as Python read it.
const ExpectedLanguage &shippedFile(const std::string &name)
{
    for (const ExpectedLanguage &file : kExpectedShipped) {
        if (file.name == name)
            return file;
    }
    ADD_FAILURE() << "translations/velmora_" << name << ".ts is not among the files read";
    static const ExpectedLanguage none;
    return none;
}

// `source` in `context` as `words` give it, %1 filled in with `number`
// (where it is not 0) as a window fills it.
std::string wordOf(const std::map<Key, std::string> &words, const char *context, const char *source, int number = 0)
{
    const auto found = words.find(Key(context, source));
    if (found == words.end())
        return "(no translation of \"" + std::string(source) + "\" in " + context + ")";
    return number == 0 ? found->second : session::fill(found->second, {std::to_string(number)});
}

const win32::CatalogueLanguage *named(const win32::Catalogue &catalogue, const std::string &name)
{
    for (std::size_t i = 0; i < catalogue.count; ++i) {
        if (name == catalogue.languages[i].name)
            return &catalogue.languages[i];
    }
    return nullptr;
}

class CatalogueTest : public ::testing::Test {
protected:
    void TearDown() override { session::setTranslator({}); }

    // Every message of every file of `files` comes out of translate() as the
    // file says, and the catalogue holds no entry beyond the finished ones.
    static void holdsEveryFinishedTranslation(const win32::Catalogue &catalogue,
                                              const std::vector<ExpectedLanguage> &files)
    {
        ASSERT_EQ(catalogue.count, files.size());
        for (const ExpectedLanguage &file : files) {
            SCOPED_TRACE("language " + file.name);
            const win32::CatalogueLanguage *language = named(catalogue, file.name);
            ASSERT_NE(language, nullptr);
            EXPECT_EQ(language->count, finishedCount(file));
            session::setTranslator(win32::translatorFor(language));
            for (const auto &[key, word] : expectedWords(file))
                EXPECT_EQ(session::translate(key.first.c_str(), key.second.c_str()), word)
                    << "context \"" << key.first << "\", source \"" << key.second << "\"";
        }
    }
};

TEST_F(CatalogueTest, HoldsEveryFinishedTranslationOfTheShippedFiles)
{
    holdsEveryFinishedTranslation(win32::kShippedCatalogue, kExpectedShipped);
}

// Entities, CR LF line breaks, line breaks and spaces inside a text, what
// CMake or C++ would take for their own (";", "[", "${…}", "\", "??="),
// characters beyond the Basic Multilingual Plane, and the messages to leave
// out: unfinished, vanished, obsolete, empty, plural forms, a comment that
// tells two of one source apart; a file with no finished message at all.
TEST_F(CatalogueTest, ReadsTheAwkwardCasesAsAnXmlReaderDoes)
{
    holdsEveryFinishedTranslation(win32::kFixtureCatalogue, kExpectedFixture);
    session::setTranslator(win32::translatorFor(named(win32::kFixtureCatalogue, "xx")));
    // The fixture's own facts, should the two readers ever agree on a mistake.
    EXPECT_EQ(session::translate("fixture", "Line one\nLine two"), "Zeile eins\nZeile zwei\n");
    EXPECT_EQ(session::translate("fixture", "Say \"%1\" & <go> 'now'"),
              "Sag \u201E%1\u201C &amp; <los> 'jetzt'");
    EXPECT_EQ(session::translate("fixture", "Not finished"), "Not finished");
    EXPECT_EQ(session::translate("this & that", "Both"), "Beide");
}

// German, as a German Windows gets it: every window's words and every error
// are the German of the file, and differ from the English where the file's
// German does.
TEST_F(CatalogueTest, GermanWordsEveryWindowAndEveryError)
{
    const std::map<Key, std::string> german = expectedWords(shippedFile("de"));
    // A window's word in German; none where the table gives none. A text
    // without a letter (" / ") needs no translation and is not in the files.
    const auto germanOf = [&german](const char *context, const char *source, int number) {
        if (source == nullptr)
            return std::string();
        const std::string text(source);
        if (german.count(Key(context, text)) == 0 &&
            std::none_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }))
            return number == 0 ? text : session::fill(text, {std::to_string(number)});
        return wordOf(german, context, source, number);
    };

    session::setTranslator(win32::translatorFor(win32::languageFor(win32::kShippedCatalogue, "de-DE")));
    for (const session::Window *window : session::kWindows) {
        SCOPED_TRACE(window->name);
        EXPECT_EQ(session::windowCaption(*window), germanOf(window->context, window->caption, 0));
        for (const session::Control &control : window->controls) {
            const int number = control.number == session::kOpenedFor ? 2 : control.number;
            EXPECT_EQ(session::controlCaption(*window, control, 2), germanOf(window->context, control.caption, number))
                << control.name.c_str();
            EXPECT_EQ(session::accessibleName(*window, control, 2),
                      germanOf(window->context, control.accessibleName, number))
                << control.name.c_str();
        }
        for (const session::MenuEntry &entry : window->menu)
            EXPECT_EQ(session::menuCaption(*window, entry), germanOf(window->context, entry.caption, 0))
                << entry.name.c_str();
    }
    EXPECT_EQ(session::programTitle(), germanOf("program", "VLM WSC Save State Editor", 0));
    EXPECT_EQ(session::translate("session", "&Reload"), germanOf("session", "&Reload", 0));
    EXPECT_EQ(session::infoText().rfind(germanOf("info_window", "Information: ", 0), 0), 0u);

    // Each error worded anew: the German sentence of the file, not the English.
    for (const testing_support::ErrorSample &sample : testing_support::errorSamples())
        EXPECT_NE(session::errorText(sample.error), sample.english) << sample.name;
}

// English: no language chosen, and the words are byte for byte those of the
// sources, as without any catalogue.
TEST_F(CatalogueTest, EnglishIsTheSourcesWordForWord)
{
    std::vector<std::string> untranslated;
    const auto everyWord = [] {
        std::vector<std::string> words;
        for (const session::Window *window : session::kWindows) {
            words.push_back(session::windowCaption(*window));
            for (const session::Control &control : window->controls) {
                words.push_back(session::controlCaption(*window, control, 3));
                words.push_back(session::accessibleName(*window, control, 3));
            }
            for (const session::MenuEntry &entry : window->menu)
                words.push_back(session::menuCaption(*window, entry));
        }
        words.push_back(session::aboutDescription());
        words.push_back(session::infoText());
        for (const testing_support::ErrorSample &sample : testing_support::errorSamples())
            words.push_back(session::errorText(sample.error));
        return words;
    };
    session::setTranslator({});
    const std::vector<std::string> sources = everyWord();

    const win32::CatalogueLanguage *english = win32::languageFor(win32::kShippedCatalogue, "en-US");
    EXPECT_EQ(english, nullptr);
    session::setTranslator(win32::translatorFor(english));
    EXPECT_EQ(everyWord(), sources);
    for (const ExpectedLanguage &file : kExpectedShipped) {
        for (const ExpectedMessage &m : file.messages)
            EXPECT_EQ(session::translate(m.context, m.source), m.source);
    }
    for (const testing_support::ErrorSample &sample : testing_support::errorSamples())
        EXPECT_EQ(session::errorText(sample.error), sample.english) << sample.name;
}

// Which language a Windows locale gets: the whole locale's, else its language
// alone, else none (English).
TEST(CatalogueLanguage, IsTheLocalesOrItsLanguagesOrNone)
{
    const win32::CatalogueEntry none[1] = {};
    const win32::CatalogueLanguage languages[] = {{"de", none, 0}, {"pt", none, 0}, {"pt_BR", none, 0}, {"zh_Hans", none, 0}};
    const win32::Catalogue catalogue{languages, 4};
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"de-DE", "de"},  {"de-AT", "de"},      {"de-CH", "de"},         {"de", "de"},
        {"pt-BR", "pt_BR"}, {"pt-PT", "pt"},    {"zh-Hans-CN", "zh_Hans"}, {"zh-Hant-TW", nullptr},
        {"en-US", nullptr}, {"fr-FR", nullptr}, {"deu", nullptr},        {"", nullptr},
    };
    for (const auto &[locale, expected] : cases) {
        const win32::CatalogueLanguage *language = win32::languageFor(catalogue, locale);
        EXPECT_EQ(language != nullptr ? language->name : "(none)", std::string(expected ? expected : "(none)"))
            << "locale \"" << locale << "\"";
    }
    // The shipped catalogue: German for any German locale, English for French.
    ASSERT_NE(win32::languageFor(win32::kShippedCatalogue, "de-AT"), nullptr);
    EXPECT_STREQ(win32::languageFor(win32::kShippedCatalogue, "de-AT")->name, "de");
    EXPECT_EQ(win32::languageFor(win32::kShippedCatalogue, "fr-FR"), nullptr);
}

// A language the program does not ship gives the English, whole.
TEST_F(CatalogueTest, AnUnknownLanguageFallsBackToEnglish)
{
    session::setTranslator(win32::translatorFor(win32::languageFor(win32::kShippedCatalogue, "fr-FR")));
    EXPECT_EQ(session::programTitle(), "VLM WSC Save State Editor");
    for (const testing_support::ErrorSample &sample : testing_support::errorSamples())
        EXPECT_EQ(session::errorText(sample.error), sample.english) << sample.name;
}

// The language installTranslations() takes from Windows. Run by CTest under Wine with
// the Unix locale set, and VLM_EXPECTED_UI_LOCALE naming what Windows must
// then report (de-DE for LC_ALL=de_DE.UTF-8, en-US for C.UTF-8); left out of
// the plain run.
using UiLanguage = CatalogueTest;

TEST_F(UiLanguage, ChoosesTheCatalogue)
{
    const char *expected = std::getenv("VLM_EXPECTED_UI_LOCALE");
    ASSERT_NE(expected, nullptr) << "run by CTest with VLM_EXPECTED_UI_LOCALE set";
    EXPECT_EQ(win32::uiLocaleName(), expected);
    win32::installTranslations();
    const bool german = std::string(expected).rfind("de", 0) == 0;
    const std::map<Key, std::string> words = expectedWords(shippedFile("de"));
    EXPECT_EQ(session::programTitle(),
              german ? wordOf(words, "program", "VLM WSC Save State Editor") : "VLM WSC Save State Editor");
}

} // namespace
