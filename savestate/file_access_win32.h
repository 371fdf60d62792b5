#pragma once

// What the Windows file access adds to file_access.h: how it reports the
// system's errors, and how it names a path to the system. Windows builds only.

// Std
#include <optional>
#include <string>

// Project
#include "savestate/error.h"

namespace savestate {

// The errno value by which the core reports the Windows error `code` (a
// GetLastError() value), so that the same causes and words serve both
// systems: a missing file or folder is ENOENT, access denied EACCES, a full
// disk or quota ENOSPC, a write-protected disk EROFS, a range another program
// has locked EBUSY, and a failure without an errno of its own (a disk not
// ready, a bad sector, a network share gone) EIO.
int errnoOfSystemError(unsigned long code);

// A path as the file access hands it to the system.
struct SystemPath {
    std::wstring wide;
    // Set when the path leads to a pipe or a device rather than to a file or
    // folder on a disk; `wide` is then empty.
    std::optional<FileType> device;
};

// How the file access (stampOfPath, isRegularFile, openFileForEditing) names
// the UTF-8 `path` to the system; nothing when the path is not UTF-8.
// - An absolute path, on a drive ("C:\...", "C:/...") or a share
//   ("\\server\share\..."), goes in the "\\?\" form, which has no length
//   limit: otherwise a path longer than 260 characters reaches no file on a
//   Windows that has not been told to allow long paths. That form turns the
//   system's own reading of a path off, so the path is read as the system
//   reads it first: "/" becomes "\", "." and ".." go, and so do the dots and
//   spaces that end a name.
// - A path in the "\\?\" form already is taken as it is written, as the
//   system takes it; a relative path ("state.wss", "C:state.wss",
//   "\saves\state.wss") stays as it is, to be read against the current
//   folder.
// - "\\.\" and "\\?\" lead into the system's namespace of devices, where a
//   path names a file only after a drive letter, "UNC\" or a volume
//   ("\\?\Volume{...}\"): "\\.\C:\x.wss" is a file, "\\.\C:" the volume
//   itself, "\\.\PIPE\x" a pipe, "\\.\COM1" and "\\?\GLOBALROOT\..." devices.
//   The "\\.\" form is read as the system reads it, ".." first
//   ("\\.\C:\..\PIPE\x" is a pipe). "\??\" is the kernel's own form, and the
//   reserved names of devices (CON, PRN, AUX, NUL, COM0 to COM9, LPT0 to
//   LPT9, CONIN$, CONOUT$, with any extension) are devices in every folder:
//   all of these are `device`.
std::optional<SystemPath> systemPathOf(const std::string &path);

} // namespace savestate
