#include "savestate/utf8.h"

namespace savestate {

Utf8Char utf8At(std::string_view text, std::size_t at)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return {lead, 1};
    // The lead byte gives the length, its own bits of the code point and the
    // least code point that length may carry (anything less is overlong).
    struct Form {
        unsigned char firstLead, lastLead, bits;
        std::size_t length;
        char32_t least;
    };
    constexpr Form kForms[] = {{0xC2, 0xDF, 0x1F, 2, 0x80}, {0xE0, 0xEF, 0x0F, 3, 0x800}, {0xF0, 0xF4, 0x07, 4, 0x10000}};
    for (const Form &form : kForms) {
        if (lead < form.firstLead || lead > form.lastLead)
            continue;
        if (at + form.length > text.size())
            return {};
        char32_t code = lead & form.bits;
        for (std::size_t i = 1; i < form.length; ++i) {
            if ((byte(at + i) & 0xC0U) != 0x80U)
                return {};
            code = (code << 6U) | (byte(at + i) & 0x3FU);
        }
        if (code < form.least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return {};
        return {code, form.length};
    }
    return {};
}

} // namespace savestate
