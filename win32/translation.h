#pragma once

// The program's languages on Windows. English is written in the sources; every
// other language is read at build time from translations/velmora_<language>.ts
// (cmake/ts_catalogue.cmake) into a table compiled into the program, so the
// Win32 windows and the Qt windows word their texts from the one catalogue. A
// new language needs nothing but its .ts file.

// Std
#include <cstddef>
#include <string>
#include <string_view>

// Project
#include "session/words.h"

namespace win32 {

// One finished translation: the text `translation` stands for `source` in
// `context`, all UTF-8, as the .ts file holds them (entities read).
struct CatalogueEntry {
    const char *context;
    const char *source;
    const char *translation;
};

// One language: its name as its file gives it ("de" for velmora_de.ts,
// "pt_BR" for velmora_pt_BR.ts) and its finished translations.
struct CatalogueLanguage {
    const char *name;
    const CatalogueEntry *entries;
    std::size_t count;
};

// The languages built into a program.
struct Catalogue {
    const CatalogueLanguage *languages;
    std::size_t count;
};

// Every language of translations/, as the build read it.
extern const Catalogue kShippedCatalogue;

// The language of `catalogue` for a Windows locale name ("de-DE", "pt-BR",
// "zh-Hans-CN"): the one named for the whole locale ("pt_BR") if there is
// one, otherwise for the locale less its last parts ("zh_Hans", then "zh"),
// as Qt picks a translation; null where there is none (English needs none).
const CatalogueLanguage *languageFor(const Catalogue &catalogue, std::string_view localeName);

// The locale name of Windows' user interface language
// (GetUserDefaultUILanguage): "de-DE" on a German Windows; empty if Windows
// gives none. Wine takes it from the Unix locale (LC_ALL, or LANG where that
// locale is installed).
std::string uiLocaleName();

// A translator that gives `language`'s translation of (context, source), and
// the source itself where the language has none. Null gives the English.
session::Translator translatorFor(const CatalogueLanguage *language);

// Makes the session word its texts in Windows' user interface language where
// the program ships it (through translatorFor), and in English otherwise.
// Called once at start, before any window is made.
void installTranslations();

} // namespace win32
