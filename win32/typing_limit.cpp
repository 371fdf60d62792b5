#include "win32/typing_limit.h"

// Std
#include <algorithm>
#include <optional>

// Project
#include "session/typing_limit.h"
#include "win32/control_hooks.h"
#include "win32/controls.h"

namespace win32 {
namespace {

struct Limit {
    std::size_t characters;
    std::wstring committed;  // the text before the edit being looked at
    bool busy = false;       // the program itself is changing or reading the text
};

std::u16string units(const std::wstring &text) { return std::u16string(text.begin(), text.end()); }

// The edit control keeps the limit itself for what fits (EM_LIMITTEXT, which
// also cuts a paste to fit) and never cuts a text the program sets; the
// session's rule settles the rest: a selected character of a long text
// replaced, a paste over part of it.
void follow(const TextField &field, Limit &limit)
{
    limit.busy = true;
    std::wstring text = field.text();
    if (text != limit.committed) {
        if (const std::optional<session::KeptEdit> kept = session::keptEdit(units(limit.committed), units(text), limit.characters)) {
            text.assign(kept->text.begin(), kept->text.end());
            SetWindowTextW(field.handle(), text.c_str());
            field.placeCaret(kept->caret);
        }
        limit.committed = text;
        field.setLengthLimit(std::max(limit.characters, text.size()));
    }
    limit.busy = false;
}

LRESULT limitedField(HWND field, UINT message, WPARAM wParam, LPARAM lParam, void *data)
{
    auto *limit = static_cast<Limit *>(data);
    if (message == WM_NCDESTROY) {
        const LRESULT result = callNextHook(field, message, wParam, lParam);
        delete limit;
        return result;
    }
    const LRESULT result = callNextHook(field, message, wParam, lParam);
    // Typing, pasting, cutting, undoing, an input method's text and the
    // context menu's commands all reach the text through some message; any
    // change shows once it has been handled.
    if (!limit->busy)
        follow(TextField(field), *limit);
    return result;
}

} // namespace

void limitTyping(HWND field, int limit)
{
    auto *state = new Limit{static_cast<std::size_t>(limit), TextField(field).text()};
    TextField(field).setLengthLimit(std::max(state->characters, state->committed.size()));
    addControlHook(field, limitedField, state);
}

void setFieldText(HWND field, const std::wstring &text)
{
    auto *limit = static_cast<Limit *>(controlHookData(field, limitedField));
    if (limit) {
        limit->busy = true;
        TextField(field).setLengthLimit(std::max(limit->characters, text.size()));
    }
    SetWindowTextW(field, text.c_str());
    if (limit) {
        limit->committed = text;
        limit->busy = false;
    }
}

} // namespace win32
