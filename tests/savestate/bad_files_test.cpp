// Files that are not what the player meant to open, and disks that will not
// take a write. For each: no hang, no crash, an error that says what is
// wrong about which file, and no byte changed anywhere but at the named positions of a file
// long enough to hold them, judged by comparing the whole folder before and
// after.

// Std
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// System
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

// Project
#include "edited_party.h"
#include "fixture.h"
#include "hand_layout.h"
#include "other_program.h"
#ifndef _WIN32
#include "waiting_writer.h"
#endif
#include "savestate/character.h"
#include "savestate/save_state.h"
#ifdef _WIN32
#include "savestate/file_access_win32.h"
#endif

// GoogleTest
#include <gtest/gtest.h>

using namespace savestate;
using namespace testing_support;
using namespace std::string_view_literals;
namespace fs = std::filesystem;

namespace {

// ---- What the folder holds ------------------------------------------------

struct Entry {
    std::string what;  // "file", "link to TARGET", or another kind
    Bytes bytes;       // a file's contents
    friend bool operator==(const Entry &a, const Entry &b) { return a.what == b.what && a.bytes == b.bytes; }
};
using Snapshot = std::map<std::string, Entry>;

// Every entry of the folder, read even where a test took the owner's read
// permission away.
Snapshot snapshot(const TempDir &dir)
{
    Snapshot entries;
    for (const fs::directory_entry &item : fs::directory_iterator(dir.path())) {
        const fs::file_status status = item.symlink_status();
        Entry entry;
#ifdef _WIN32
        // Under Wine a Unix pipe or socket passes for a regular file here,
        // and reading it would never end; it has no Windows attributes.
        WIN32_FILE_ATTRIBUTE_DATA attributes{};
        if (!::GetFileAttributesExW(item.path().c_str(), GetFileExInfoStandard, &attributes)) {
            entry.what = "neither file nor link";
            entries[item.path().filename().string()] = entry;
            continue;
        }
#endif
        if (fs::is_symlink(status)) {
            entry.what = "link to " + fs::read_symlink(item.path()).string();
        } else if (fs::is_regular_file(status)) {
            entry.what = "file";
            fs::permissions(item.path(), status.permissions() | fs::perms::owner_read);
            entry.bytes = readFile(item.path().string());
            fs::permissions(item.path(), status.permissions());
        } else {
            entry.what = "neither file nor link";
        }
        entries[item.path().filename().string()] = entry;
    }
    return entries;
}

// Empty when equal; otherwise which entries differ, and where.
std::string differences(const Snapshot &expected, const Snapshot &actual)
{
    std::string report;
    for (const auto &[name, entry] : expected) {
        const auto found = actual.find(name);
        if (found == actual.end()) {
            report += name + " is gone; ";
        } else if (found->second.what != entry.what) {
            report += name + " was " + entry.what + ", is " + found->second.what + "; ";
        } else if (found->second.bytes.size() != entry.bytes.size()) {
            report += name + " was " + std::to_string(entry.bytes.size()) + " bytes long, is " +
                      std::to_string(found->second.bytes.size()) + "; ";
        } else {
            for (std::size_t i = 0; i < entry.bytes.size(); ++i) {
                if (found->second.bytes[i] != entry.bytes[i]) {
                    report += name + " differs first at offset " + std::to_string(i) + "; ";
                    break;
                }
            }
        }
    }
    for (const auto &item : actual) {
        if (expected.count(item.first) == 0)
            report += item.first + " appeared; ";
    }
    return report;
}

// ---- The table ----------------------------------------------------------

enum class Setting {
    AsIs,              // this process as it is
    WithoutPrivilege,  // a process that is not the superuser, so permissions bind
    ReadOnlyMount,     // a process that sees the test folder mounted read-only
};

enum class Ends { RefusedAtOpen, RefusedAtSave, Saved };

// What the refusal must report, besides the path.
struct Refusal {
    Cause cause;
    int systemError = 0;
    FileType fileType = FileType::Other;
    const char *fileSystem = "";
    Lengths length = {};
    const char *format = "";
};

struct Case {
    const char *name;
    // Makes the file under test in `dir`; returns the path to open.
    std::function<std::string(const TempDir &dir)> make;
    Ends ends;
    Refusal refusal;                 // when refused; its path is always the path opened
    const char *receiver = "";       // when saved: the entry of the folder that takes the writes
    // What happens to the file between the open and the save, if anything.
    std::function<void(const TempDir &dir, const std::string &path)> meanwhile = {};
    Setting setting = Setting::AsIs;
};

void PrintTo(const Case &c, std::ostream *out) { *out << c.name; }

std::string fileWith(const TempDir &dir, const Bytes &bytes)
{
    std::string path = dir.file("state.wss");
    writeFile(path, bytes);
    return path;
}

// Another file's contents: the ramp turned upside down.
Bytes otherFile()
{
    Bytes bytes = ramp();
    std::transform(bytes.begin(), bytes.end(), bytes.begin(), [](std::uint8_t b) { return std::uint8_t(~b); });
    return bytes;
}

#ifndef _WIN32
uid_t nobodyUid()
{
    const passwd *entry = ::getpwnam("nobody");
    return entry ? entry->pw_uid : 65534;
}
gid_t nobodyGid()
{
    const passwd *entry = ::getpwnam("nobody");
    return entry ? entry->pw_gid : 65534;
}

// A file whose owner lacks read or write permission. When the tests run as
// the superuser the file belongs to "nobody", who opens it; beside it lies a
// control file that "nobody" may open, to prove the refusal comes from the
// file's own mode and not from the folders above it.
std::string lockedFile(const TempDir &dir, mode_t mode)
{
    std::string path = fileWith(dir, ramp());
    writeFile(dir.file("control.wss"), ramp(16));
    ::chmod(dir.path().c_str(), 0711);
    if (::geteuid() == 0) {
        for (const std::string &file : {path, dir.file("control.wss")}) {
            if (::chown(file.c_str(), nobodyUid(), nobodyGid()) != 0)
                throw std::runtime_error("cannot give " + file + " to nobody");
        }
    }
    ::chmod(dir.file("control.wss").c_str(), 0600);
    ::chmod(path.c_str(), mode);
    return path;
}

std::string boundSocket(const TempDir &dir)
{
    std::string path = dir.file("state.wss");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path))
        throw std::runtime_error("socket path too long: " + path);
    path.copy(address.sun_path, path.size());
    const int bound = ::bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof(address));
    ::close(sock);  // the socket stays in the folder
    if (bound != 0)
        throw std::runtime_error("cannot bind a socket at " + path);
    return path;
}

#endif

// A save state holds at least every byte a command writes.
constexpr std::size_t kLeastLength = hand::kLastWritten + 1;

Refusal tooShort(std::uint64_t length) { return Refusal{Cause::TooShort, 0, FileType::Other, "", {length, kLeastLength}}; }
Refusal packed(const char *format) { return Refusal{Cause::PackedFile, 0, FileType::Other, "", {}, format}; }

// A ramp of `size` bytes that begins with `head`: a packed file when `head`
// is a format's signature, a raw save state when it only looks like one.
Bytes beginningWith(std::string_view head, std::size_t size = kRampSize)
{
    Bytes bytes = ramp(size);
    std::copy(head.begin(), head.end(), bytes.begin());
    return bytes;
}
std::function<std::string(const TempDir &)> fileBeginningWith(std::string_view head, std::size_t size = kRampSize)
{
    return [head, size](const TempDir &d) { return fileWith(d, beginningWith(head, size)); };
}
Refusal notAFile(FileType type) { return Refusal{Cause::NotARegularFile, 0, type}; }
Refusal bySystem(int error) { return Refusal{Cause::OpenRefused, error}; }
#ifndef _WIN32
Refusal onSystemFileSystem(const char *name) { return Refusal{Cause::SystemFileSystem, 0, FileType::Other, name}; }
Refusal noReadWritePermission() { return Refusal{Cause::NoReadWritePermission, EACCES}; }
#endif
const Refusal kNone{Cause::NoFileOpen};

// A row this system cannot make: it is skipped, with the reason.
struct NotOnThisSystem : std::runtime_error {
    using std::runtime_error::runtime_error;
};

#ifdef _WIN32
// A file that carries the read-only attribute, set as Explorer's "Read-only"
// sets it.
std::string readOnlyFile(const TempDir &dir)
{
    std::string path = fileWith(dir, ramp());
    if (!::SetFileAttributesW(fs::u8path(path).c_str(), FILE_ATTRIBUTE_READONLY))
        throw std::runtime_error("cannot mark " + path + " read-only");
    return path;
}

// The Unix path of `path`, where Wine shows Unix files behind its drive
// letters; Windows itself has no pipes, sockets or devices there.
std::string unixPathOrSkip(const std::string &path)
{
    std::string unixPath = unixPathOf(path);
    if (unixPath.empty())
        throw NotOnThisSystem("only Wine shows a Unix pipe, socket, device or system file behind a drive letter");
    return unixPath;
}

// Makes the folder's state.wss with the Unix shell's `command`, which
// finds the path in "$1": what no Windows call can make.
std::string madeByUnix(const TempDir &dir, const std::string &command)
{
    const std::string path = dir.file("state.wss");
    const std::string script = "set -- " + shellQuoted(unixPathOrSkip(path)) + "\n" + command + "\n";
    if (runUnixScript(dir.file("make.sh"), script) != 0)
        throw std::runtime_error("the Unix shell could not make " + path);
    return path;
}

std::string unixPipe(const TempDir &dir) { return madeByUnix(dir, "mkfifo \"$1\""); }

// A socket bound to the path; bound from inside the folder, as a socket's
// path may be at most 107 bytes long.
std::string unixSocket(const TempDir &dir)
{
    return madeByUnix(dir, "cd \"$(dirname \"$1\")\" && "
                           "python3 -c 'import socket; socket.socket(socket.AF_UNIX).bind(\"state.wss\")'");
}

// `path` behind Wine's drive Z:, which leads to the Unix root.
std::string onDriveZ(const std::string &path)
{
    unixPathOrSkip("Z:\\");
    return path;
}

// `path` reached through the share \\localhost\C$ (drive C: shared, as
// Windows shares it with its administrators, and the Wine fixture too).
std::string throughTheShare(const std::string &path, bool longForm)
{
    if (path.size() < 3 || (path[0] != 'C' && path[0] != 'c') || path[1] != ':' ||
        ::GetFileAttributesW(L"\\\\localhost\\C$\\") == INVALID_FILE_ATTRIBUTES)
        throw NotOnThisSystem("no share \\\\localhost\\C$ leads to " + path + " here");
    return (longForm ? "\\\\?\\UNC\\localhost\\C$" : "\\\\localhost\\C$") + path.substr(2);
}
#endif

const Case kCases[] = {
    // Too short to be a save state: no command could write to it, so it is
    // refused at its open and shows no party.
    {"Empty", [](const TempDir &d) { return fileWith(d, {}); }, Ends::RefusedAtOpen, tooShort(0)},
    {"Bytes100", [](const TempDir &d) { return fileWith(d, ramp(100)); }, Ends::RefusedAtOpen, tooShort(100)},
    // Long enough for every field of the party, one byte short of the last spell charge.
    {"Bytes3271", [](const TempDir &d) { return fileWith(d, ramp(kLeastLength - 1)); }, Ends::RefusedAtOpen,
     tooShort(kLeastLength - 1)},
    {"Bytes3272", [](const TempDir &d) { return fileWith(d, ramp(kLeastLength)); }, Ends::Saved, kNone,
     "state.wss"},

    // Another emulator's save state, or one packed for sending: a fixed byte
    // written into it would destroy it, so it is refused by its signature,
    // whatever its length.
    {"Gzip", fileBeginningWith("\x1F\x8B\x08"sv), Ends::RefusedAtOpen, packed("gzip")},
    {"ShortGzip", fileBeginningWith("\x1F\x8B\x08"sv, 100), Ends::RefusedAtOpen, packed("gzip")},
    {"Zip", fileBeginningWith("PK\x03\x04"sv), Ends::RefusedAtOpen, packed("ZIP")},
    {"EmptyZip", fileBeginningWith("PK\x05\x06"sv, 22), Ends::RefusedAtOpen, packed("ZIP")},
    {"SplitZip", fileBeginningWith("PK\x07\x08"sv), Ends::RefusedAtOpen, packed("ZIP")},
    {"Zstandard", fileBeginningWith("\x28\xB5\x2F\xFD"sv), Ends::RefusedAtOpen, packed("Zstandard")},
    {"Xz", fileBeginningWith("\xFD" "7zXZ\x00"sv), Ends::RefusedAtOpen, packed("xz")},
    {"Bzip2", fileBeginningWith("BZh91AY&SY"sv), Ends::RefusedAtOpen, packed("bzip2")},
    {"EmptyBzip2", fileBeginningWith("BZh1\x17\x72\x45\x38\x50\x90"sv, 14), Ends::RefusedAtOpen, packed("bzip2")},
    {"SevenZip", fileBeginningWith("7z\xBC\xAF\x27\x1C"sv), Ends::RefusedAtOpen, packed("7-Zip")},
    {"Rar", fileBeginningWith("Rar!\x1A\x07\x00"sv), Ends::RefusedAtOpen, packed("RAR")},
    {"Rar5", fileBeginningWith("Rar!\x1A\x07\x01\x00"sv), Ends::RefusedAtOpen, packed("RAR")},
    {"Lz4", fileBeginningWith("\x04\x22\x4D\x18"sv), Ends::RefusedAtOpen, packed("LZ4")},
    {"RetroArchState", fileBeginningWith("#RZIPv\x01#"sv), Ends::RefusedAtOpen, packed("RetroArch RZIP")},
    // A raw save state may begin with any bytes: one that begins like a
    // signature but not with all of it opens and saves.
    {"NearlyGzip", fileBeginningWith("\x1F\x8B\x07"sv), Ends::Saved, kNone, "state.wss"},
    {"NearlyZip", fileBeginningWith("PK\x03\x05"sv), Ends::Saved, kNone, "state.wss"},
    {"NearlyZstandard", fileBeginningWith("\x28\xB5\x2F\xFE"sv), Ends::Saved, kNone, "state.wss"},
    {"NearlyXz", fileBeginningWith("\xFD" "7zXZ\x01"sv), Ends::Saved, kNone, "state.wss"},
    {"NearlyBzip2BlockSizeZero", fileBeginningWith("BZh01AY&SY"sv), Ends::Saved, kNone, "state.wss"},
    {"NearlyBzip2Block", fileBeginningWith("BZh91AY&SZ"sv), Ends::Saved, kNone, "state.wss"},
    {"NearlySevenZip", fileBeginningWith("7z\xBC\xAF\x27\x1D"sv), Ends::Saved, kNone, "state.wss"},
    {"NearlyRar", fileBeginningWith("Rar!\x1A\x07\x02"sv), Ends::Saved, kNone, "state.wss"},
    {"NearlyLz4", fileBeginningWith("\x04\x22\x4D\x19"sv), Ends::Saved, kNone, "state.wss"},
    {"NearlyRetroArchState", fileBeginningWith("#RZIPv\x02#"sv), Ends::Saved, kNone, "state.wss"},
    {"OneByteOfGzip", fileBeginningWith("\x1F"sv), Ends::Saved, kNone, "state.wss"},

    // Not a file at all.
    {"Folder",
     [](const TempDir &d) {
         fs::create_directory(d.file("state.wss"));
         return d.file("state.wss");
     },
     Ends::RefusedAtOpen, notAFile(FileType::Folder)},
#ifndef _WIN32
    {"Pipe",
     [](const TempDir &d) {
         if (::mkfifo(d.file("state.wss").c_str(), 0600) != 0)
             throw std::runtime_error("cannot make a pipe");
         return d.file("state.wss");
     },
     Ends::RefusedAtOpen, notAFile(FileType::Pipe)},
    {"Socket", boundSocket, Ends::RefusedAtOpen, notAFile(FileType::Socket)},
    {"DevZero", [](const TempDir &) { return std::string("/dev/zero"); }, Ends::RefusedAtOpen,
     notAFile(FileType::Device)},
#endif
    {"NoName", [](const TempDir &) { return std::string(); }, Ends::RefusedAtOpen,
     Refusal{Cause::NoFileName}},
    {"InAFolderThatDoesNotExist", [](const TempDir &d) { return d.file("missing/state.wss"); },
     Ends::RefusedAtOpen, bySystem(ENOENT)},

#ifndef _WIN32
    // Symbolic links: one to a file is followed, one to nothing does not
    // create its target.
    {"LinkToAFile",
     [](const TempDir &d) {
         writeFile(d.file("real.wss"), ramp());
         fs::create_symlink(d.file("real.wss"), d.file("state.wss"));
         return d.file("state.wss");
     },
     Ends::Saved, kNone, "real.wss"},
    {"LinkToNothing",
     [](const TempDir &d) {
         fs::create_symlink(d.file("missing.wss"), d.file("state.wss"));
         return d.file("state.wss");
     },
     Ends::RefusedAtOpen, Refusal{Cause::LinkToNothing}},

    // The system says no.
    {"NoReadPermission", [](const TempDir &d) { return lockedFile(d, 0200); }, Ends::RefusedAtOpen,
     noReadWritePermission(), "", {}, Setting::WithoutPrivilege},
    {"NoWritePermission", [](const TempDir &d) { return lockedFile(d, 0400); }, Ends::RefusedAtOpen,
     noReadWritePermission(), "", {}, Setting::WithoutPrivilege},
    {"OnAReadOnlyMount", [](const TempDir &d) { return fileWith(d, ramp()); }, Ends::RefusedAtOpen,
     bySystem(EROFS), "", {}, Setting::ReadOnlyMount},

    // The kernel's own file systems: their entries pass for regular files
    // (as root a sysfs attribute is a writable file of 4096 bytes), and none
    // of them may be opened for writing.
    {"OnProc", [](const TempDir &) { return std::string("/proc/self/status"); }, Ends::RefusedAtOpen,
     onSystemFileSystem("proc")},
    {"OnSysfs", [](const TempDir &) { return std::string("/sys/kernel/uevent_seqnum"); }, Ends::RefusedAtOpen,
     onSystemFileSystem("sysfs")},
#else
    // Windows: every folder holds the devices CON, PRN, AUX, NUL, COM0 to
    // COM9 and LPT0 to LPT9, whatever extension follows their names, and
    // "\\.\" leads to devices and pipes. Opening one is an act on it, so
    // each is refused by its name, unopened.
    {"DeviceNameCon", [](const TempDir &d) { return d.file("CON"); }, Ends::RefusedAtOpen,
     notAFile(FileType::Device)},
    {"DeviceNameWithAnExtension", [](const TempDir &d) { return d.file("nul.wss"); }, Ends::RefusedAtOpen,
     notAFile(FileType::Device)},
    {"SerialPortName", [](const TempDir &d) { return d.file("Com1.wss"); }, Ends::RefusedAtOpen,
     notAFile(FileType::Device)},
    {"PrinterPortNameWithSpaces", [](const TempDir &d) { return d.file("LPT1 .wss"); }, Ends::RefusedAtOpen,
     notAFile(FileType::Device)},
    {"DeviceNamespace", [](const TempDir &) { return std::string("\\\\.\\NUL"); }, Ends::RefusedAtOpen,
     notAFile(FileType::Device)},
    {"NamedPipe", [](const TempDir &) { return std::string("\\\\.\\pipe\\velmora-test"); }, Ends::RefusedAtOpen,
     notAFile(FileType::Pipe)},
    {"VolumeItself", [](const TempDir &) { return std::string("\\\\.\\C:"); }, Ends::RefusedAtOpen,
     notAFile(FileType::Device)},
    {"PhysicalDisk", [](const TempDir &) { return std::string("\\\\.\\PhysicalDrive0"); }, Ends::RefusedAtOpen,
     notAFile(FileType::Device)},
    {"SerialPortByItsDeviceName", [](const TempDir &) { return std::string("\\\\.\\COM1"); }, Ends::RefusedAtOpen,
     notAFile(FileType::Device)},
    {"KernelObjects", [](const TempDir &) { return std::string("\\\\?\\GLOBALROOT\\Device\\Null"); },
     Ends::RefusedAtOpen, notAFile(FileType::Device)},
    // The kernel's own form of a path, here to a save state: refused by its
    // form, the file untouched.
    {"KernelFormOfAFile", [](const TempDir &d) { return "\\??\\" + fileWith(d, ramp()); }, Ends::RefusedAtOpen,
     notAFile(FileType::Device)},
    // ".." is read as the system reads it: this leads out of the drive to a pipe.
    {"PipeReachedThroughDotDot", [](const TempDir &) { return std::string("\\\\.\\C:\\..\\PIPE\\velmora-test"); },
     Ends::RefusedAtOpen, notAFile(FileType::Pipe)},

    // "\\.\" and "\\?\" before a drive or a share lead to files, and a save
    // state there opens and saves like any other.
    {"FileThroughTheDeviceNamespace", [](const TempDir &d) { return "\\\\.\\" + fileWith(d, ramp()); },
     Ends::Saved, kNone, "state.wss"},
    {"FileInTheLongForm", [](const TempDir &d) { return "\\\\?\\" + fileWith(d, ramp()); }, Ends::Saved, kNone,
     "state.wss"},
    {"FileOnAShare", [](const TempDir &d) { return throughTheShare(fileWith(d, ramp()), false); }, Ends::Saved,
     kNone, "state.wss"},
    {"FileOnAShareInTheLongForm", [](const TempDir &d) { return throughTheShare(fileWith(d, ramp()), true); },
     Ends::Saved, kNone, "state.wss"},

    // Under Wine a drive letter also reaches Unix pipes, sockets and devices.
    // Wine cannot tell which of them a path leads to without opening it, and
    // opening one is an act on it, so each is "not a regular file", unopened.
    {"UnixPipe", unixPipe, Ends::RefusedAtOpen, notAFile(FileType::Other)},
    {"UnixPipeThroughTheDeviceNamespace", [](const TempDir &d) { return "\\\\.\\" + unixPipe(d); },
     Ends::RefusedAtOpen, notAFile(FileType::Other)},
    {"UnixPipeInTheLongForm", [](const TempDir &d) { return "\\\\?\\" + unixPipe(d); }, Ends::RefusedAtOpen,
     notAFile(FileType::Other)},
    {"UnixSocket", unixSocket, Ends::RefusedAtOpen, notAFile(FileType::Other)},
    {"DevZero", [](const TempDir &) { return onDriveZ("Z:\\dev\\zero"); }, Ends::RefusedAtOpen,
     notAFile(FileType::Other)},
    {"DevNullInTheLongForm", [](const TempDir &) { return onDriveZ("\\\\?\\Z:\\dev\\null"); }, Ends::RefusedAtOpen,
     notAFile(FileType::Other)},
    // Linux's own file systems are volumes of no size, whose files Wine marks
    // read-only (as root the system would open them for writing): neither
    // is the reason, and the refusal says where they lie.
    {"OnProc", [](const TempDir &) { return onDriveZ("Z:\\proc\\self\\status"); }, Ends::RefusedAtOpen,
     Refusal{Cause::SystemFileSystem, 0, FileType::Other, "Z:\\proc\\"}},
    {"OnSysfs", [](const TempDir &) { return onDriveZ("Z:\\sys\\kernel\\uevent_seqnum"); }, Ends::RefusedAtOpen,
     Refusal{Cause::SystemFileSystem, 0, FileType::Other, "Z:\\sys\\"}},
    {"LinkIntoProc", [](const TempDir &d) { return madeByUnix(d, "ln -s /proc/version \"$1\""); },
     Ends::RefusedAtOpen, Refusal{Cause::SystemFileSystem, 0, FileType::Other, "Z:\\proc\\"}},
    {"ReadOnlyAttribute", readOnlyFile, Ends::RefusedAtOpen, Refusal{Cause::ReadOnlyFile}},
#endif

    // The file changes under the open editor: every command asks first
    // (the window turns this refusal into its changed-file question).
    {"DeletedAfterOpen", [](const TempDir &d) { return fileWith(d, ramp()); }, Ends::RefusedAtSave,
     Refusal{Cause::DeletedSinceRead}, "",
     [](const TempDir &, const std::string &path) { fs::remove(path); }},
    {"TruncatedAfterOpen", [](const TempDir &d) { return fileWith(d, ramp()); }, Ends::RefusedAtSave,
     Refusal{Cause::ChangedSinceRead}, "", [](const TempDir &, const std::string &path) { fs::resize_file(path, 100); }},
    // The way programs usually save: a new file moved onto the old name.
    {"ReplacedByAFileMovedOntoItsName", [](const TempDir &d) { return fileWith(d, ramp()); }, Ends::RefusedAtSave,
     Refusal{Cause::ReplacedSinceRead}, "",
     [](const TempDir &d, const std::string &path) {
         writeFile(d.file("new.wss"), otherFile());
         moveOnto(d.file("new.wss"), path);
     }},
    // The opened file moved aside and a new one put at its path: neither the
    // file moved aside nor the new one is written.
    {"MovedAsideAndReplaced", [](const TempDir &d) { return fileWith(d, ramp()); }, Ends::RefusedAtSave,
     Refusal{Cause::ReplacedSinceRead}, "",
     [](const TempDir &, const std::string &path) {
         fs::rename(path, path + ".old");
         writeFile(path, otherFile());
     }},
};

// ---- Running one case ---------------------------------------------------

enum class Stage { Open, Load, Save };

struct Outcome {
    Stage stage = Stage::Open;  // the step it ended at
    bool ok = false;
    Error error{Cause::NoFileOpen};
    std::string openAtEnd;   // the path of the file open at the end, if any
    std::string skipped;     // why the setting cannot be made here
    std::string broken;      // why the test itself failed to run the case
};

Outcome ended(Stage stage, const Status &status, const SaveState &state)
{
    Outcome outcome;
    outcome.stage = stage;
    outcome.ok = status.ok();
    if (!status) {
        outcome.error = status.error();
    }
    outcome.openAtEnd = state.path();
    return outcome;
}

// Opens `path` as the Open command does, with `earlier.wss` open before, loads
// the four characters, lets the case's meanwhile happen (and then takes
// `before` again), and saves them edited (editedParty).
Outcome attempt(SaveState &state, const Case &c, const TempDir &dir, const std::string &path, Snapshot *before)
{
    if (const Status opened = state.open(path); !opened)
        return ended(Stage::Open, opened, state);
    const auto party = loadParty(state);
    if (!party)
        return ended(Stage::Load, party.error(), state);
    if (c.meanwhile) {
        c.meanwhile(dir, path);
        if (before)
            *before = snapshot(dir);
    }
    return ended(Stage::Save, saveParty(state, editedParty(*party)), state);
}

#ifndef _WIN32
// Puts the child process into the case's setting. False when it cannot, with
// the reason in `skipped` (the system does not allow it) or `broken`.
bool enter(Setting setting, const TempDir &dir, Outcome &outcome)
{
    const auto fail = [](std::string &into, const std::string &what) {
        into = what + ": " + std::strerror(errno);
        return false;
    };
    if (setting == Setting::WithoutPrivilege) {
        if (::geteuid() == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(nobodyGid()) != 0 || ::setuid(nobodyUid()) != 0)
                return fail(errno == EPERM ? outcome.skipped : outcome.broken, "cannot become the user nobody");
            if (::geteuid() == 0) {
                outcome.broken = "still the superuser after setuid";
                return false;
            }
        }
        if (const auto control = openFileForEditing(dir.file("control.wss")); !control) {
            outcome.broken = "the control file that may be opened was refused: " + dump(control.error());
            return false;
        }
    }
    if (setting == Setting::ReadOnlyMount) {
        // As the superuser a mount namespace of our own; otherwise one inside
        // a user namespace, where an ordinary user may mount.
        if (::unshare(CLONE_NEWNS) != 0 && (errno != EPERM || ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0))
            return fail(outcome.skipped, "this system allows no mount namespace");
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return fail(outcome.skipped, "cannot make the mounts private");
        const char *folder = dir.path().c_str();
        if (::mount(folder, folder, nullptr, MS_BIND, nullptr) != 0)
            return fail(outcome.skipped, "cannot bind-mount the test folder");
        // A remount must keep the flags the folder's mount already has, or a
        // user namespace refuses it.
        struct statvfs vfs {};
        ::statvfs(folder, &vfs);
        unsigned long keep = 0;
        for (const auto &[st, ms] : {std::pair{ST_NOSUID, MS_NOSUID}, std::pair{ST_NODEV, MS_NODEV},
                                     std::pair{ST_NOEXEC, MS_NOEXEC}, std::pair{ST_NOATIME, MS_NOATIME},
                                     std::pair{ST_NODIRATIME, MS_NODIRATIME}, std::pair{ST_RELATIME, MS_RELATIME}}) {
            if ((vfs.f_flag & static_cast<unsigned long>(st)) != 0)
                keep |= static_cast<unsigned long>(ms);
        }
        if (::mount(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY | keep, nullptr) != 0)
            return fail(outcome.skipped, "cannot remount the test folder read-only");
    }
    return true;
}

constexpr char kSeparator = '\x1f';

std::string serialize(const Outcome &o)
{
    const Error &e = o.error;
    const std::vector<std::string> parts = {
        std::to_string(int(o.stage)), o.ok ? "1" : "0", o.openAtEnd, o.skipped, o.broken,
        std::to_string(int(e.cause)), e.path, std::to_string(e.systemError), std::to_string(int(e.fileType)),
        e.fileSystem, std::to_string(e.length.found), std::to_string(e.length.wanted), e.format,
    };
    std::string data;
    for (const std::string &part : parts)
        data += part + kSeparator;
    return data;
}

Outcome deserialize(const std::string &data)
{
    std::vector<std::string> parts(1);
    for (const char c : data) {
        if (c == kSeparator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    Outcome o;
    if (parts.size() != 14) {
        o.broken = "the child process sent no outcome";
        return o;
    }
    o.stage = Stage(std::stoi(parts[0]));
    o.ok = parts[1] == "1";
    o.openAtEnd = parts[2];
    o.skipped = parts[3];
    o.broken = parts[4];
    o.error.cause = Cause(std::stoi(parts[5]));
    o.error.path = parts[6];
    o.error.systemError = std::stoi(parts[7]);
    o.error.fileType = FileType(std::stoi(parts[8]));
    o.error.fileSystem = parts[9];
    o.error.length = {std::stoull(parts[10]), std::stoull(parts[11])};
    o.error.format = parts[12];
    return o;
}

// Runs the case in a child process, in its setting, with an alarm: a hang or
// a crash ends the child, and the case fails instead of the whole test run.
Outcome brokenOutcome(const std::string &why)
{
    Outcome outcome;
    outcome.broken = why;
    return outcome;
}

// Runs the case in a child process, in its setting, with an alarm: a hang or
// a crash ends the child, and the case fails instead of the whole test run.
Outcome inChild(const Case &c, const TempDir &dir, const std::string &path)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return brokenOutcome("cannot make a pipe");
    if (std::fflush(nullptr) != 0)  // or the child would write the same buffered output again
        return brokenOutcome("cannot flush the output before the fork");
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return brokenOutcome("cannot fork");
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::alarm(10);
        Outcome outcome;
        SaveState state;
        if (!state.open(dir.file("earlier.wss")))
            outcome.broken = "cannot open earlier.wss";
        else if (enter(c.setting, dir, outcome))
            outcome = attempt(state, c, dir, path, nullptr);
        const std::string data = serialize(outcome);
        for (std::size_t sent = 0; sent < data.size();) {
            const ssize_t n = ::write(pipeEnds[1], data.data() + sent, data.size() - sent);
            if (n <= 0)
                ::_exit(2);
            sent += std::size_t(n);
        }
        ::_exit(0);
    }

    ::close(pipeEnds[1]);
    std::string data;
    char buffer[4096];
    while (true) {
        const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        data.append(buffer, std::size_t(n));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) {
        return brokenOutcome(WTERMSIG(status) == SIGALRM ? std::string("the case hung")
                                                         : std::string("the case crashed: ") + ::strsignal(WTERMSIG(status)));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return brokenOutcome("the case ended with exit code " + std::to_string(WEXITSTATUS(status)));
    return deserialize(data);
}

#endif

class BadFile : public ::testing::TestWithParam<Case> {};

TEST_P(BadFile, EndsWithAPlainMessageAndNoStrayByte)
{
    const Case &c = GetParam();
    TempDir dir;
    writeFile(dir.file("earlier.wss"), ramp());
    std::string path;
    try {
        path = c.make(dir);
    } catch (const NotOnThisSystem &why) {
        GTEST_SKIP() << why.what();
    }
    if (path.rfind("/proc/", 0) == 0 || path.rfind("/sys/", 0) == 0) {
        if (!fs::exists(path))
            GTEST_SKIP() << path << " is not on this system";
    }
    Snapshot before = snapshot(dir);
    Snapshot after;

    Outcome outcome;
#ifndef _WIN32
    if (!c.meanwhile) {
        outcome = inChild(c, dir, path);
        after = snapshot(dir);
    } else
#endif
    {
        // The meanwhile changes the folder, so the comparison starts from
        // what it left, taken here in this process. Windows has no fork:
        // there every case runs here, and a hang ends at the test's time limit.
        SaveState state;
        ASSERT_TRUE(state.open(dir.file("earlier.wss")));
        outcome = attempt(state, c, dir, path, &before);
        // Taken while the editor still holds its file, as `before` was: on
        // Windows a file moved out from under it stays, under the name the
        // mover gave it, until the editor lets go.
        after = snapshot(dir);
    }
    if (!outcome.skipped.empty())
        GTEST_SKIP() << outcome.skipped;
    ASSERT_EQ(outcome.broken, "");

    switch (c.ends) {
    case Ends::RefusedAtOpen:
        EXPECT_EQ(int(outcome.stage), int(Stage::Open));
        EXPECT_EQ(outcome.openAtEnd, dir.file("earlier.wss")) << "the file open before must stay open";
        break;
    case Ends::RefusedAtSave:
    case Ends::Saved:
        EXPECT_EQ(int(outcome.stage), int(Stage::Save));
        break;
    }
    const Error &e = outcome.error;
    EXPECT_EQ(outcome.ok, c.ends == Ends::Saved) << dump(e);
    if (c.ends != Ends::Saved) {
        const Refusal &r = c.refusal;
        EXPECT_EQ(int(e.cause), int(r.cause)) << dump(e);
        EXPECT_EQ(e.path, path);
        EXPECT_EQ(e.systemError, r.systemError) << dump(e);
        EXPECT_EQ(int(e.fileType), int(r.fileType)) << dump(e);
        EXPECT_EQ(e.fileSystem, r.fileSystem);
        EXPECT_EQ(e.length.found, r.length.found);
        EXPECT_EQ(e.length.wanted, r.length.wanted);
        EXPECT_EQ(e.format, r.format);
    }

    Snapshot expected = before;
    if (c.ends == Ends::Saved)
        patchEditedParty(expected.at(c.receiver).bytes);
    EXPECT_EQ(differences(expected, after), "");
}

INSTANTIATE_TEST_SUITE_P(BadFiles, BadFile, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &row) { return std::string(row.param.name); });

} // namespace

#ifndef _WIN32
namespace {

// Opening a pipe for writing, even only to look at it, wakes a program that
// waits to write into it; when the open is closed again, that program's data
// is lost or it dies of SIGPIPE. The editor must refuse a pipe unopened.
TEST(OpenFile, APipeIsRefusedWithoutWakingAProgramWaitingOnIt)
{
    TempDir dir;
    const std::string path = dir.file("state.wss");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    WaitingWriter writer(path);
    if (!writer.waiting())
        GTEST_SKIP() << "cannot see the waiting program's system call in " << writer.syscallFile();
    const auto opened = openFileForEditing(path);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().cause, Cause::NotARegularFile) << dump(opened.error());
    EXPECT_EQ(opened.error().fileType, FileType::Pipe);
    EXPECT_FALSE(writer.woken(300)) << "the open woke the program waiting to write into the pipe";
}

} // namespace
#endif

#ifdef _WIN32
namespace {

// Another program holds the file open and shares it with no one, as a
// program may that keeps its file to itself: the editor says so, writes
// nothing, and opens the same file once that program has let go.
TEST(OpenFile, AFileAnotherProgramHoldsWithoutSharingIsRefused)
{
    TempDir dir;
    writeFile(dir.file("earlier.wss"), ramp());
    const std::string path = fileWith(dir, ramp());
    SaveState state;
    ASSERT_TRUE(state.open(dir.file("earlier.wss")));
    {
        HeldFile held(path);
        const Status opened = state.open(path);
        ASSERT_FALSE(opened);
        EXPECT_EQ(int(opened.error().cause), int(Cause::HeldByAnotherProgram)) << dump(opened.error());
        EXPECT_EQ(opened.error().path, path);
        EXPECT_EQ(state.path(), dir.file("earlier.wss")) << "the file open before must stay open";
    }
    EXPECT_EQ(readFile(path), ramp());
    EXPECT_TRUE(state.open(path));
}

// The emulator saved a new file under the same name and holds it: the editor
// sees the new file, and writing anyway, which opens the path again, is
// refused with the same reason; the new file keeps its bytes.
TEST(OpenFile, WritingAnywayIntoAFileAnotherProgramHoldsIsRefused)
{
    OpenedFile file;
    writeFile(file.path() + ".new", otherFile());
    moveOnto(file.path() + ".new", file.path());
    {
        HeldFile held(file.path());
        // Not even a look gets through while the other program holds it.
        EXPECT_EQ(nextCommandMeets(file.state()), Cause::HeldByAnotherProgram);
        const Status reopened = file.state().reopen();
        ASSERT_FALSE(reopened);
        EXPECT_EQ(int(reopened.error().cause), int(Cause::HeldByAnotherProgram)) << dump(reopened.error());
        EXPECT_EQ(reopened.error().path, file.path());
    }
    EXPECT_EQ(file.bytes(), otherFile());
}

// Under Wine: a Unix program waiting to write into a pipe is woken by any
// open of the pipe, even one for its attributes alone (Wine opens the pipe
// for reading then); when the open is closed again, that program's data is
// lost or it dies of SIGPIPE. The editor must refuse the pipe unopened, by
// every form of its path, and so must its other looks at a path.
TEST(OpenFile, AUnixPipeIsRefusedWithoutWakingAProgramWaitingOnIt)
{
    TempDir dir;
    std::string unixFolder;
    try {
        unixFolder = unixPathOrSkip(dir.path());
    } catch (const NotOnThisSystem &why) {
        GTEST_SKIP() << why.what();
    }
    const std::string path = dir.file("state.wss");
    // The writer says its process number, then waits in its open for a reader.
    const std::string start =
        "cd " + shellQuoted(unixFolder) + " && mkfifo state.wss && "
        "(timeout 30 sh -c 'echo $$ >writer.new && mv writer.new writer; exec 3>state.wss; echo >woken' "
        "</dev/null >/dev/null 2>&1 &)\n";
    ASSERT_EQ(runUnixScript(dir.file("start.sh"), start), 0UL);
    std::string writer;
    bool waiting = false;
    for (int i = 0; i < 500 && !waiting; ++i) {
        if (writer.empty() && fs::exists(fs::u8path(dir.file("writer")))) {
            const Bytes said = readFile(dir.file("writer"));
            writer = std::string(said.begin(), said.end());
            writer.erase(writer.find_last_not_of("\n") + 1);
        }
        // The writer's system call, 257 (openat) while it waits in its open.
        if (!writer.empty()) {
            const Bytes call = readFile("Z:\\proc\\" + writer + "\\syscall");
            waiting = std::string(call.begin(), call.end()).rfind("257 ", 0) == 0;
        }
        if (!waiting)
            ::Sleep(10);
    }

    std::vector<std::string> refusals;
    if (waiting) {
        for (const std::string &form : {path, "\\\\.\\" + path, "\\\\?\\" + path}) {
            const auto opened = openFileForEditing(form);
            EXPECT_FALSE(opened) << form;
            if (!opened) {
                refusals.push_back(form);
                EXPECT_EQ(int(opened.error().cause), int(Cause::NotARegularFile)) << dump(opened.error());
            }
            EXPECT_FALSE(isRegularFile(form));
            FileStamp stamp;
            EXPECT_NE(stampOfPath(form, stamp), 0) << form;
        }
        ::Sleep(300);
    }
    const bool woken = fs::exists(fs::u8path(dir.file("woken")));
    if (!writer.empty())
        runUnixScript(dir.file("stop.sh"), "kill " + writer + "\n");
    if (!waiting)
        GTEST_SKIP() << "cannot see the waiting program's system call in Z:\\proc\\" << writer << "\\syscall";
    EXPECT_EQ(refusals.size(), 3U);
    EXPECT_FALSE(woken) << "a look at the pipe woke the program waiting to write into it";
}

// The reasons a player meets that Wine cannot bring about (a full disk, a
// write-protected card) read as the same reasons on Linux.
TEST(OpenFile, WindowsReasonsAreTheCoresErrnoValues)
{
    const struct {
        unsigned long code;
        int error;
    } rows[] = {
        {ERROR_FILE_NOT_FOUND, ENOENT}, {ERROR_PATH_NOT_FOUND, ENOENT},   {ERROR_ACCESS_DENIED, EACCES},
        {ERROR_DISK_FULL, ENOSPC},      {ERROR_HANDLE_DISK_FULL, ENOSPC}, {ERROR_WRITE_PROTECT, EROFS},
        {ERROR_LOCK_VIOLATION, EBUSY},  {ERROR_NOT_READY, EIO},
    };
    for (const auto &row : rows)
        EXPECT_EQ(errnoOfSystemError(row.code), row.error) << "Windows error " << row.code;
}

} // namespace
#endif
