#pragma once

// COM on the program's one thread, started when something first needs it:
// the open-file dialog and the screen readers' names do, and a session that
// asks for neither never starts it.

namespace win32 {

// Starts COM on this thread (a single-threaded apartment) the first time it
// is called; true where COM runs.
bool useCom();

// Ends COM where useCom started it; wWinMain calls it after the last window
// has gone.
void endCom();

} // namespace win32
