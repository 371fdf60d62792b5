/*
 * Keeps one translator for the whole process, empty until setTranslator() replaces it and asked
 * afresh by each translate(). No lock guards it, so set it while no other thread is translating.
 */
#include "session/words.h"

// Std
#include <utility>
#include <vector>

namespace session {
namespace {

Translator &installed()
{
    static Translator translator;
    return translator;
}

} // namespace

void setTranslator(Translator translator) { installed() = std::move(translator); }

std::string translate(const char *context, const char *source)
{
    const Translator &translator = installed();
    return translator ? translator(context, source) : std::string(source);
}

std::string fill(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    const std::vector<std::string_view> args(arguments);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only one digit counts: "%10" is %1 followed by "0". '1' maps to index 0, and a '%' at
        // the very end is copied as it is.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < args.size()) {
                out += args[index];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace session
