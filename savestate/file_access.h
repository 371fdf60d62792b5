#pragma once

// Positional reads and writes on one file, behind one small interface: the
// open save state uses nothing else, so another system's file calls (or a test
// double that fails on purpose) can stand in for these. The build picks
// file_access_posix.cpp or, on Windows, file_access_win32.cpp. Paths are UTF-8
// on both; error numbers are errno values on both (Windows' own codes are
// turned into errno values in the file layer, file_access_win32.h).

// Std
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// Project
#include "savestate/error.h"

namespace savestate {

// What one call did: `count` bytes moved, or `error` (an errno value) when
// non-zero.
struct IoResult {
    std::size_t count = 0;
    int error = 0;
};

// Which file a path names and the state of its contents in time: enough to
// tell that another program wrote or replaced the file since we last looked.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    // The change time: any write, truncation or change of the file's status
    // moves it, and unlike the modification time no ordinary program can set
    // it back (cp -p, rsync -t, tar and touch -r all set the other).
    std::int64_t changedNs = 0;

    bool sameFile(const FileStamp &other) const { return device == other.device && inode == other.inode; }
    friend bool operator==(const FileStamp &a, const FileStamp &b)
    {
        return a.sameFile(b) && a.size == b.size && a.modifiedNs == b.modifiedNs && a.changedNs == b.changedNs;
    }
    friend bool operator!=(const FileStamp &a, const FileStamp &b) { return !(a == b); }
};

// What the system knows of the open file now, or `error` (an errno value)
// when non-zero.
struct FileStatus {
    std::uint64_t size = 0;  // in bytes
    // False once no folder lists the file any more: it was deleted, or another
    // file was moved onto its name. Bytes written to it then reach no file
    // anyone can open again.
    bool named = true;
    int error = 0;
    // Which file it is and when it last changed; `stamped` is false where the
    // file access cannot tell, which turns the changed-file check off.
    FileStamp stamp;
    bool stamped = false;
};

class FileAccess {
public:
    virtual ~FileAccess() = default;

    // Reads up to `size` bytes at 0-based `offset`. Returns fewer only at the
    // end of the file.
    virtual IoResult readAt(std::uint64_t offset, std::uint8_t *data, std::size_t size) = 0;
    // Writes all `size` bytes at 0-based `offset`, or reports why it could not.
    virtual IoResult writeAt(std::uint64_t offset, const std::uint8_t *data, std::size_t size) = 0;
    // The file's length, whether it still has a name, and its stamp.
    virtual FileStatus status() = 0;
    // Asks the system to put every written byte on the disk; 0 or an errno value.
    virtual int flush() = 0;
};

// The stamp of the file `path` names now (following links); 0 or an errno
// value, ENOENT when the path names nothing. On Windows a path that leads to a
// pipe or a device gives ENXIO, unopened.
int stampOfPath(const std::string &path, FileStamp &out);

// Whether `path` names a regular file now (following links): no folder, no
// device, no pipe, nothing that is gone. Looks only; opens nothing.
bool isRegularFile(const std::string &path);

// The path on the disk of `path` as a file dialog or a drop handed it over.
// A toolkit shows a name that is not valid UTF-8 with U+FFFD in place of the
// bytes it cannot read, and hands back that spelling, which names another
// file or none. So where a name in `path` holds U+FFFD, its folder is
// searched for the names that read alike (each run of bytes that are not
// UTF-8, or of U+FFFD, read as one mark): exactly one is taken as the name
// the player chose, by its own bytes; none leaves the name as it is (the
// open then says it names no file); more than one is NamesReadAlike, as
// opening any of them might open a file the player did not choose. A path
// without U+FFFD is returned as it is, unlooked at, and so is every path on
// Windows, whose names reach the editor in UTF-16, whole.
Result<std::string> spelledPath(const std::string &path);

// Opens `path` for reading and writing without truncating it. A path that
// names no file is refused (OpenRefused with ENOENT): nothing is ever created.
// What the path leads to is looked at before it is opened for reading and
// writing: anything but a regular file (a folder, a device, a pipe, a
// socket) is refused without being opened, so an open never hangs, never
// wakes a program waiting on a pipe and never writes into a device; so is a
// file on one of the system's own file systems (proc, sysfs, debugfs, cgroup
// and the like), whose "files" are the kernel's settings. On Linux the look
// is at what a descriptor that opens nothing (O_PATH) reached, and the file
// is then opened through that descriptor, so a path swapped for a pipe
// between the look and the open still opens only the file looked at. The
// file opened must be the one looked at, and the path must still lead to it
// (same device and inode), or the open is refused as SwappedWhileOpening. A
// symbolic link to a regular file is followed; one that leads nowhere is
// refused as LinkToNothing. A file whose permissions do not let the player
// read and write it is NoReadWritePermission. A write beyond the process's
// file-size limit fails with EFBIG rather than ending the program (SIGXFSZ
// is ignored once a file is open).
//
// On Windows the same promises hold, in Windows' terms. The file is opened
// sharing reading, writing and deletion, so other programs may still read,
// write, rename or delete it while the editor holds it. An absolute path goes
// to the system in the "\\?\" form, so a path of any length reaches its file
// (systemPathOf in file_access_win32.h says how each form of a path is read);
// stampOfPath and isRegularFile read a path the same way. A path that leads to
// a pipe or a device by its name (the reserved names CON, NUL.wss and the
// like, "\\.\PIPE\...", "\\.\C:", "\\?\GLOBALROOT\...", "\??\...") is refused as
// NotARegularFile, never opened, while "\\.\" or "\\?\" before a drive letter or
// a share leads to a file as any other path does. What the path leads to is
// then looked at without being opened: a folder, a device, a reparse point
// that stands for a pipe, a socket or a device (the Windows Subsystem for
// Linux's, a socket bound to a path), and under Wine a Unix pipe, socket or
// device behind a drive letter (whose kind Wine cannot tell without opening
// it: NotARegularFile with FileType::Other) are refused. Only a file is then
// opened, for its attributes alone, to follow links: a file on a volume that
// stores nothing (under Wine, Linux's own file systems such as proc and
// sysfs) is refused as SystemFileSystem, naming where that volume is mounted
// ("Z:\proc\"); one on a volume that takes no writes as OpenRefused with
// EROFS; one with the read-only attribute as ReadOnlyFile; one that another
// program holds without sharing (a sharing or lock violation) as
// HeldByAnotherProgram. A file's identity is its volume serial number and file
// index; its change time is the one SetFileTime cannot set.
Result<std::unique_ptr<FileAccess>> openFileForEditing(const std::string &path);

} // namespace savestate
