#pragma once

// What a text field with a typing limit keeps of an edit the player made. The
// limit holds for what the player types and pastes, not for a text the
// program puts there: a loaded level of 255 in a two-character field shows
// whole and is saved back unchanged unless edited. The player can take
// characters away from such a text, but never add any unless the result fits
// the limit. Every front end's fields follow this one rule.
//
// Lengths count UTF-16 code units, as the toolkits' fields count them.

// Std
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace session {

// A field's text after an edit, and where the caret stands in it.
struct KeptEdit {
    std::u16string text;
    std::size_t caret = 0;
};

// What a field with `limit` keeps when an edit of the player's turned
// `before` into `after`. Empty: the field keeps `after` as it is, because it
// fits the limit or the edit only took characters away. Otherwise the edit
// added characters to a text that is already too long (or a paste did not
// fit): the field keeps what the edit left of `before`, and of what the edit
// put in only as much as fits beside it (nothing where the rest alone fills
// the limit), with the caret after what was put in.
std::optional<KeptEdit> keptEdit(std::u16string_view before, std::u16string_view after, std::size_t limit);

} // namespace session
