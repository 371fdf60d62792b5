/*
 * Finds the language that fits the system's locale and turns its entries into the lookup the
 * session words its texts with. The locale name leads to a language, the language to a map, and
 * the map to the translator. Where no language fits, a null pointer passes along and ends as an
 * empty translator.
 */
#include "win32/translation.h"

// Std
#include <algorithm>
#include <map>
#include <memory>
#include <utility>

// System
#include <windows.h>

namespace win32 {

const CatalogueLanguage *languageFor(const Catalogue &catalogue, std::string_view localeName)
{
    // Windows joins a locale's parts with "-", Qt's file names with "_".
    std::string name(localeName);
    std::replace(name.begin(), name.end(), '-', '_');
    // Each round drops the last part: "de_AT" is tried, then "de"; with no "_" left the name
    // becomes empty and the loop ends.
    while (!name.empty()) {
        for (std::size_t i = 0; i < catalogue.count; ++i) {
            if (name == catalogue.languages[i].name)
                return &catalogue.languages[i];
        }
        const std::size_t last = name.rfind('_');
        name.resize(last == std::string::npos ? 0 : last);
    }
    return nullptr;
}

std::string uiLocaleName()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    if (LCIDToLocaleName(locale, name, LOCALE_NAME_MAX_LENGTH, 0) == 0)
        return {};
    // A locale name is a language tag: ASCII letters, digits and "-".
    std::string narrow;
    for (const wchar_t *c = name; *c != L'\0'; ++c)
        narrow += static_cast<char>(*c);
    return narrow;
}

session::Translator translatorFor(const CatalogueLanguage *language)
{
    if (language == nullptr)
        return {};
    using Key = std::pair<std::string_view, std::string_view>;
    // Shared, because the returned function outlives this call and its copies use the one map. The
    // keys are views and the values pointers, so the catalogue's text must outlive the translator.
    auto translations = std::make_shared<std::map<Key, const char *>>();
    for (std::size_t i = 0; i < language->count; ++i) {
        const CatalogueEntry &entry = language->entries[i];
        // Where a context and source occur twice, emplace keeps the first.
        translations->emplace(Key(entry.context, entry.source), entry.translation);
    }
    return [translations](const char *context, const char *source) {
        const auto found = translations->find(Key(context, source));
        return std::string(found != translations->end() ? found->second : source);
    };
}

void installTranslations() { session::setTranslator(translatorFor(languageFor(kShippedCatalogue, uiLocaleName()))); }

} // namespace win32
