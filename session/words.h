#pragma once

// Every sentence and caption the program shows is worded through translate():
// the English source text stands in the code, and a front end plugs in its
// reading of the one catalogue, translations/velmora_<language>.ts (the Qt
// windows plug in Qt's translator; the Win32 windows their own reading of the
// same files). Without a translator the English text is given back.
//
// Qt's lupdate finds translate("context", "text") calls as they are, and the
// texts of tables marked with VLM_TEXT("context", "text") through the alias
// QT_TRANSLATE_NOOP+=VLM_TEXT (see ui/CMakeLists.txt), so the catalogue stays
// complete.

// Std
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text in a table for the catalogue; the table keeps the English
// text, and translate() words it when it is shown.
#define VLM_TEXT(context, text) text

namespace session {

// Gives the text for `source` in `context` in the player's language, or the
// source itself where there is none. Both are UTF-8.
using Translator = std::function<std::string(const char *context, const char *source)>;

// Plugs in the front end's translator; an empty one gives back the English.
void setTranslator(Translator translator);

// `source` in the player's language.
std::string translate(const char *context, const char *source);

// `text` with %1 to %9 replaced by the arguments, in one pass: a "%1" inside
// an argument (a path, a typed text) stays as it is. A placeholder without an
// argument stays too.
std::string fill(std::string_view text, std::initializer_list<std::string_view> arguments);

} // namespace session
