#pragma once

// What the Windows file access adds to file_access.h: how it reports the
// system's errors. Windows builds only.

namespace savestate {

// The errno value by which the core reports the Windows error `code` (a
// GetLastError() value), so that the same causes and words serve both
// systems: a missing file or folder is ENOENT, access denied EACCES, a full
// disk or quota ENOSPC, a write-protected disk EROFS, a range another program
// has locked EBUSY, and a failure without an errno of its own (a disk not
// ready, a bad sector, a network share gone) EIO.
int errnoOfSystemError(unsigned long code);

} // namespace savestate
