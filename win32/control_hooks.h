#pragma once

// A control's messages seen by the program before the control's own
// procedure: what SetWindowSubclass does, for the controls the program makes.
// SetWindowSubclass keeps its list in a window property, and Wine keeps
// window properties in its server, so each message to such a control costs
// two round trips to the server: at start-up, when the main window's controls
// take thousands of messages, most of the time it takes. These hooks keep
// their list in the control's user data (GWLP_USERDATA, which the system's
// controls leave to the program), read without a round trip.

// System
#include <windows.h>

namespace win32 {

// A hook: sees each message of its control with the data it was given, and
// hands it on with callNextHook (or answers it itself).
using ControlHook = LRESULT (*)(HWND control, UINT message, WPARAM wParam, LPARAM lParam, void *data);

// Gives `control` (one the program made, whose user data nothing else uses)
// `hook`, with `data`, from now until the control is destroyed; WM_NCDESTROY
// is the last message the hook sees, where it frees its data. The hook given
// last sees a message first.
void addControlHook(HWND control, ControlHook hook, void *data);

// Hands the message the calling hook is looking at on to the control's next
// hook, or to its own procedure after the last.
LRESULT callNextHook(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

// The data `control` has with `hook`; null when it has no such hook.
void *controlHookData(HWND control, ControlHook hook);

} // namespace win32
