#include "session/typing_limit.h"

// Std
#include <algorithm>

namespace session {

std::optional<KeptEdit> keptEdit(std::u16string_view before, std::u16string_view after, std::size_t limit)
{
    if (after.size() <= limit)
        return std::nullopt;
    // An edit replaces one run of the old text: what it left is the common
    // head and tail, and what lies between them in the new text it put in.
    const std::size_t common = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < common && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    while (head + tail < common && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const std::size_t inserted = after.size() - head - tail;
    if (inserted == 0)
        return std::nullopt;  // characters taken away only
    const std::size_t room = limit > head + tail ? limit - head - tail : 0;
    const std::size_t kept = std::min(inserted, room);
    KeptEdit edit;
    edit.text = std::u16string(after.substr(0, head + kept)) + std::u16string(after.substr(after.size() - tail));
    edit.caret = head + kept;
    return edit;
}

} // namespace session
