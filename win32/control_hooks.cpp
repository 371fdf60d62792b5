#include "win32/control_hooks.h"

// Std
#include <cstddef>
#include <utility>
#include <vector>

namespace win32 {
namespace {

struct Hooks {
    WNDPROC original = nullptr;                        // the control's own procedure
    std::vector<std::pair<ControlHook, void *>> list;  // in the order given; the last sees a message first
    // While a hook looks at a message: how many hooks lie below it, which
    // callNextHook goes on with. A message sent to the control from inside a
    // hook starts again at the top, and this comes back afterwards.
    std::size_t below = 0;
};

Hooks *hooksOf(HWND control) { return reinterpret_cast<Hooks *>(GetWindowLongPtrW(control, GWLP_USERDATA)); }

// Hands the message to the topmost of the `count` lowest hooks; to the
// control's own procedure when `count` is 0.
LRESULT callFrom(Hooks &hooks, std::size_t count, HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (count == 0)
        return CallWindowProcW(hooks.original, control, message, wParam, lParam);
    const std::size_t saved = std::exchange(hooks.below, count - 1);
    const auto [hook, data] = hooks.list[count - 1];
    const LRESULT result = hook(control, message, wParam, lParam, data);
    hooks.below = saved;
    return result;
}

LRESULT CALLBACK hookedControl(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    Hooks *hooks = hooksOf(control);
    // Nothing comes after WM_NCDESTROY; should anything, it finds no hooks.
    if (!hooks)
        return DefWindowProcW(control, message, wParam, lParam);
    const LRESULT result = callFrom(*hooks, hooks->list.size(), control, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // The control's last message: its hooks go with it. Its procedure
        // stays ours: a subclass given after the hooks (a tooltip's, say)
        // puts back what it replaced once it has seen this message too.
        SetWindowLongPtrW(control, GWLP_USERDATA, 0);
        delete hooks;
    }
    return result;
}

} // namespace

void addControlHook(HWND control, ControlHook hook, void *data)
{
    Hooks *hooks = hooksOf(control);
    if (!hooks) {
        hooks = new Hooks;
        SetWindowLongPtrW(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(hooks));
        hooks->original = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(hookedControl)));
    }
    hooks->list.emplace_back(hook, data);
}

LRESULT callNextHook(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    Hooks *hooks = hooksOf(control);
    return callFrom(*hooks, hooks->below, control, message, wParam, lParam);
}

void *controlHookData(HWND control, ControlHook hook)
{
    if (const Hooks *hooks = hooksOf(control)) {
        for (const auto &[given, data] : hooks->list) {
            if (given == hook)
                return data;
        }
    }
    return nullptr;
}

} // namespace win32
