#include "savestate/file_access.h"
#include "savestate/file_access_win32.h"

// Std
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

// System
#include <windows.h>
#include <winternl.h>

// The Windows form of the file access, on CreateFileW, ReadFile and WriteFile
// with an OVERLAPPED offset. Paths arrive in UTF-8 and go to the system in
// UTF-16, so a name in any script reaches the file it names.

// The status of the last failed call as the kernel gave it, before Win32
// folded it into an error code: the only way to tell a file whose deletion is
// pending (ERROR_ACCESS_DENIED on every open) from one we may not open.
extern "C" NTSYSAPI NTSTATUS NTAPI RtlGetLastNtStatus(void);

namespace savestate {

namespace {

// Windows' code for a user's disk quota used up, which MinGW's headers lack.
constexpr unsigned long kDiskQuotaExceeded = 1295;

} // namespace

int errnoOfSystemError(unsigned long code)
{
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    // Characters no file name may hold: no such file can exist.
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
        return ENOENT;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_CANT_ACCESS_FILE:
    case ERROR_PRIVILEGE_NOT_HELD:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    // errno has no quota value on Windows; the player's share of the disk is full.
    case kDiskQuotaExceeded:
        return ENOSPC;
    // A read or write into a range another program has locked; at the open
    // these are HeldByAnotherProgram instead.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
    case ERROR_NO_SYSTEM_RESOURCES:
        return ENOMEM;
    case ERROR_FILE_TOO_LARGE:
        return EFBIG;
    case ERROR_CANT_RESOLVE_FILENAME:
        return ELOOP;
    case ERROR_NO_UNICODE_TRANSLATION:
        return EILSEQ;
    default:
        // A disk or network that failed (not ready, a bad sector, a share
        // gone) and whatever else the system names: the device did not do it.
        return EIO;
    }
}

namespace {

// Windows counts file times in 100 ns steps from 1601; the stamp in
// nanoseconds from 1970, as on Linux.
constexpr std::int64_t kTicksFrom1601To1970 = 116444736000000000;

std::int64_t nanosecondsOf(const LARGE_INTEGER &time)
{
    return (time.QuadPart - kTicksFrom1601To1970) * 100;
}

// The UTF-16 form of a UTF-8 path; false when the bytes are not UTF-8.
bool widen(const std::string &path, std::wstring &wide)
{
    wide.clear();
    if (path.empty())
        return true;
    const int length = static_cast<int>(path.size());
    const int needed = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), length, nullptr, 0);
    if (needed <= 0)
        return false;
    wide.resize(static_cast<std::size_t>(needed));
    return ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), length, wide.data(), needed) == needed;
}

// Which file `file` is and when it last changed; 0 or a Win32 error code.
DWORD stampOfHandle(HANDLE file, FileStamp &out)
{
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO times{};
    if (!::GetFileInformationByHandle(file, &info) ||
        !::GetFileInformationByHandleEx(file, FileBasicInfo, &times, sizeof times))
        return ::GetLastError();
    out.device = info.dwVolumeSerialNumber;
    out.inode = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    out.size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    out.modifiedNs = nanosecondsOf(times.LastWriteTime);
    // Moves with every write and every change of the file's times or
    // attributes; SetFileTime, with which programs put the last-write time
    // back, cannot set it.
    out.changedNs = nanosecondsOf(times.ChangeTime);
    return 0;
}

// The byte count one ReadFile or WriteFile call can take.
DWORD chunkOf(std::size_t remaining)
{
    return static_cast<DWORD>(std::min<std::size_t>(remaining, std::size_t{1} << 30));
}

OVERLAPPED at(std::uint64_t offset)
{
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFU);
    where.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return where;
}

class Win32FileAccess final : public FileAccess {
public:
    explicit Win32FileAccess(HANDLE file) : m_file(file) {}
    ~Win32FileAccess() override { ::CloseHandle(m_file); }
    Win32FileAccess(const Win32FileAccess &) = delete;
    Win32FileAccess &operator=(const Win32FileAccess &) = delete;

    IoResult readAt(std::uint64_t offset, std::uint8_t *data, std::size_t size) override
    {
        IoResult result;
        while (result.count < size) {
            OVERLAPPED where = at(offset + result.count);
            DWORD read = 0;
            if (!::ReadFile(m_file, data + result.count, chunkOf(size - result.count), &read, &where)) {
                const DWORD error = ::GetLastError();
                if (error != ERROR_HANDLE_EOF)
                    result.error = errnoOfSystemError(error);
                break;
            }
            if (read == 0)
                break;  // end of file
            result.count += read;
        }
        return result;
    }

    IoResult writeAt(std::uint64_t offset, const std::uint8_t *data, std::size_t size) override
    {
        // One WriteFile carries the whole span; the loop only finishes one
        // that the system cut short.
        IoResult result;
        while (result.count < size) {
            OVERLAPPED where = at(offset + result.count);
            DWORD written = 0;
            if (!::WriteFile(m_file, data + result.count, chunkOf(size - result.count), &written, &where)) {
                result.error = errnoOfSystemError(::GetLastError());
                break;
            }
            if (written == 0) {
                result.error = EIO;
                break;
            }
            result.count += written;
        }
        return result;
    }

    FileStatus status() override
    {
        FileStatus status;
        FILE_STANDARD_INFO standard{};
        if (!::GetFileInformationByHandleEx(m_file, FileStandardInfo, &standard, sizeof standard)) {
            status.error = errnoOfSystemError(::GetLastError());
            return status;
        }
        status.size = static_cast<std::uint64_t>(standard.EndOfFile.QuadPart);
        // A file deleted while we hold it either loses its last name at once
        // or waits, still listed, for its last handle to close; either way
        // nobody opens it again.
        status.named = standard.NumberOfLinks > 0 && !standard.DeletePending;
        if (const DWORD error = stampOfHandle(m_file, status.stamp); error != 0) {
            status.error = errnoOfSystemError(error);
            return status;
        }
        status.stamped = true;
        return status;
    }

    int flush() override { return ::FlushFileBuffers(m_file) ? 0 : errnoOfSystemError(::GetLastError()); }

private:
    HANDLE m_file;
};

Error notASaveState(const std::string &path, FileType type)
{
    Error error = fileError(Cause::NotARegularFile, path);
    error.fileType = type;
    return error;
}

// Upper case, for the ASCII letters: device names and prefixes are ASCII.
std::string upper(std::string text)
{
    for (char &c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// Whether the last part of `path` names one of the devices every folder holds
// (CON, PRN, AUX, NUL, COM0 to COM9, LPT0 to LPT9 and the console's CONIN$
// and CONOUT$), with an extension or without.
bool isReservedDeviceName(const std::string &path)
{
    const std::size_t slash = path.find_last_of("\\/");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // "C:nul" names the device as well as "nul" does.
    if (slash == std::string::npos && name.size() >= 2 && name[1] == ':')
        name.erase(0, 2);
    // The system reads the device's name up to the first dot or colon and
    // drops the spaces before it: "nul.wss", "NUL:" and "Nul .txt" are all NUL.
    name = name.substr(0, name.find_first_of(".:"));
    name.erase(name.find_last_not_of(' ') + 1);
    name = upper(name);
    static const char *const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    if (std::find(std::begin(kDevices), std::end(kDevices), name) != std::end(kDevices))
        return true;
    if (name.size() < 4 || (name.compare(0, 3, "COM") != 0 && name.compare(0, 3, "LPT") != 0))
        return false;
    // COM0 to COM9 and LPT0 to LPT9, and the superscript digits 1, 2 and 3
    // (U+00B9, U+00B2, U+00B3 in UTF-8), which the system takes for digits.
    const std::string number = name.substr(3);
    return (number.size() == 1 && number[0] >= '0' && number[0] <= '9') || number == "\xC2\xB9" ||
           number == "\xC2\xB2" || number == "\xC2\xB3";
}

FileType typeOfHandle(DWORD type)
{
    switch (type) {
    case FILE_TYPE_PIPE:
        return FileType::Pipe;
    case FILE_TYPE_CHAR:
        return FileType::Device;
    default:
        return FileType::Other;
    }
}

bool isAsciiLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Whether `text` starts with `prefix`, ASCII letters in either case.
bool startsWith(const std::wstring &text, const wchar_t *prefix)
{
    const std::size_t length = std::char_traits<wchar_t>::length(prefix);
    if (text.size() < length)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        const auto upperOf = [](wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; };
        if (upperOf(text[i]) != upperOf(prefix[i]))
            return false;
    }
    return true;
}

// What the rest of a path after "\\.\" or "\\?\" leads to: nothing for a file
// or folder on a disk (a drive letter with a path after it, "UNC\" and a
// share, or a volume by its GUID), a pipe after "PIPE\", and a device
// otherwise: a volume or a disk itself ("\\.\C:", "\\.\PhysicalDrive0"), a
// port, the kernel's own objects ("\\?\GLOBALROOT\...").
std::optional<FileType> namespaceTarget(const std::wstring &rest)
{
    const bool drive = rest.size() >= 3 && isAsciiLetter(rest[0]) && rest[1] == L':' && isSeparator(rest[2]);
    if (drive || startsWith(rest, L"UNC\\") || startsWith(rest, L"VOLUME{"))
        return std::nullopt;
    return startsWith(rest, L"PIPE\\") ? FileType::Pipe : FileType::Device;
}

// The absolute form of `path` as the system reads it: "/" made "\", "." and
// ".." taken out, the dots and spaces that end a name dropped; false where
// the system makes none.
bool fullPathOf(const std::wstring &path, std::wstring &full)
{
    const DWORD needed = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return false;
    full.resize(needed);
    const DWORD length = ::GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed)
        return false;
    full.resize(length);
    return true;
}

// The status the kernel gave the failed call: a file whose deletion is
// pending refuses every open with "access denied", and Wine has no Windows
// attributes for a Unix pipe, socket or device.
constexpr NTSTATUS kDeletePending = static_cast<NTSTATUS>(0xC0000056L);
constexpr NTSTATUS kInvalidInfoClass = static_cast<NTSTATUS>(0xC0000003L);

// The errno value of the call that just failed; a file whose deletion is
// pending is one that is gone.
int lastErrno()
{
    const DWORD error = ::GetLastError();
    if (error == ERROR_ACCESS_DENIED && ::RtlGetLastNtStatus() == kDeletePending)
        return ENOENT;
    return errnoOfSystemError(error);
}

// Whether the look that just failed found something that is neither a file
// nor a folder: Wine's answer for a Unix pipe, socket or device reached
// through a drive, whose kind it cannot tell without opening it.
bool lookFoundNoFile()
{
    return ::GetLastError() == ERROR_INVALID_PARAMETER && ::RtlGetLastNtStatus() == kInvalidInfoClass;
}

// Reparse points that stand for a pipe, a socket or a device of the Windows
// Subsystem for Linux, and a socket bound to a path (AF_UNIX): the system
// cannot open them as files.
constexpr DWORD kTagUnixSocket = 0x80000023;  // IO_REPARSE_TAG_AF_UNIX
constexpr DWORD kTagLinuxPipe = 0x80000024;   // IO_REPARSE_TAG_LX_FIFO
constexpr DWORD kTagLinuxCharacterDevice = 0x80000025;
constexpr DWORD kTagLinuxBlockDevice = 0x80000026;

// What the reparse point `wide` stands for when it stands for a pipe, a
// socket or a device; nothing otherwise (a link, a mount point, a file in the
// cloud), which opening follows. The folder's entry tells, unopened.
std::optional<FileType> typeOfReparsePoint(const std::wstring &wide)
{
    WIN32_FIND_DATAW found{};
    HANDLE search = ::FindFirstFileExW(wide.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return std::nullopt;
    ::FindClose(search);
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return std::nullopt;
    switch (found.dwReserved0) {
    case kTagUnixSocket:
        return FileType::Socket;
    case kTagLinuxPipe:
        return FileType::Pipe;
    case kTagLinuxCharacterDevice:
    case kTagLinuxBlockDevice:
        return FileType::Device;
    default:
        return std::nullopt;
    }
}

// Looks at the path without opening what it leads to, as opening a pipe or a
// device is itself an act on it (it wakes a program waiting to write into the
// pipe, it takes a port): the refusal of anything but a file, or nothing.
// `attributes` gets the attributes of what the path names (a link itself,
// on Windows; what it leads to, under Wine).
//
// On Windows the attributes come from the folder's entry. A drive letter
// leads to no pipe or device of Windows' own (those go by names, refused
// before); a link or a mount point is a reparse point, followed by the open
// for attributes after this look; the reparse points that stand for a Linux
// program's pipe, socket or device are told by their tags. Under Wine the
// attributes come from the Unix file's status, and for anything that is
// neither a file nor a folder Wine answers that it has none to give. It can
// tell which kind that is only from an open, and every open of a Unix pipe,
// even one for its attributes alone, opens it for reading and wakes a
// program waiting to write into it: the kind stays untold (FileType::Other).
std::optional<Error> refusalByLook(const std::string &path, const std::wstring &wide, DWORD &attributes)
{
    WIN32_FILE_ATTRIBUTE_DATA looked{};
    if (!::GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &looked)) {
        if (lookFoundNoFile())
            return notASaveState(path, FileType::Other);
        const DWORD error = ::GetLastError();
        if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
            return fileError(Cause::HeldByAnotherProgram, path);
        return fileError(Cause::OpenRefused, path, lastErrno());
    }
    attributes = looked.dwFileAttributes;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return notASaveState(path, FileType::Folder);
    if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0)
        return notASaveState(path, FileType::Device);
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        if (const auto type = typeOfReparsePoint(wide))
            return notASaveState(path, *type);
    }
    return std::nullopt;
}

// Where the volume of the open file `file` is mounted, as the player knows
// the place ("Z:\proc\"); empty where the system cannot tell.
std::string mountPointOf(HANDLE file)
{
    std::wstring final(32768, L'\0');
    const DWORD length = ::GetFinalPathNameByHandleW(file, final.data(), static_cast<DWORD>(final.size()),
                                                     FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0 || length >= final.size())
        return {};
    final.resize(length);
    std::wstring mount(final.size() + 1, L'\0');
    if (!::GetVolumePathNameW(final.c_str(), mount.data(), static_cast<DWORD>(mount.size())))
        return {};
    mount.resize(std::char_traits<wchar_t>::length(mount.c_str()));
    if (startsWith(mount, L"\\\\?\\UNC\\"))
        mount = L"\\\\" + mount.substr(8);
    else if (mount.compare(0, 4, L"\\\\?\\") == 0)
        mount.erase(0, 4);
    const int length8 = ::WideCharToMultiByte(CP_UTF8, 0, mount.data(), static_cast<int>(mount.size()), nullptr, 0,
                                              nullptr, nullptr);
    std::string name(static_cast<std::size_t>(std::max(length8, 0)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, mount.data(), static_cast<int>(mount.size()), name.data(), length8, nullptr,
                          nullptr);
    return name;
}

// Whether the open file `file` lies on a local volume with no room for any
// file: such a volume stores nothing, and what reads as its files the system
// makes up as they are read. No volume of Windows' own is like that; under
// Wine, Linux's own file systems are (proc, sysfs and the like), each a
// volume of its own (Z:\proc\, Z:\sys\), and their entries pass for files
// marked read-only, or writable ones whose writes change the system's
// settings. A share (whose server may leave its size untold) is never taken
// for one.
bool onAVolumeThatStoresNothing(HANDLE file)
{
    constexpr ULONG kNetworkFileSystem = 0x14;  // FILE_DEVICE_NETWORK_FILE_SYSTEM
    constexpr ULONG kRemoteDevice = 0x10;       // FILE_REMOTE_DEVICE
    IO_STATUS_BLOCK status{};
    FILE_FS_DEVICE_INFORMATION device{};
    if (::NtQueryVolumeInformationFile(file, &status, &device, sizeof device, FileFsDeviceInformation) != 0 ||
        device.DeviceType == kNetworkFileSystem || (device.Characteristics & kRemoteDevice) != 0)
        return false;
    FILE_FS_SIZE_INFORMATION size{};
    return ::NtQueryVolumeInformationFile(file, &status, &size, sizeof size, FileFsSizeInformation) == 0 &&
           size.TotalAllocationUnits.QuadPart == 0;
}

// The number by which the file's volume knows the file `file` has open (its
// file index); 0 or a Win32 error code. Asked alone it costs nothing, where
// GetFileInformationByHandle asks for the volume's serial number too, which
// under Wine takes a millisecond and more.
DWORD fileIndexOf(HANDLE file, std::uint64_t &index)
{
    IO_STATUS_BLOCK status{};
    LARGE_INTEGER number{};
    const NTSTATUS result = ::NtQueryInformationFile(file, &status, &number, sizeof number, FileInternalInformation);
    if (result != 0)
        return ::RtlNtStatusToDosError(result);
    index = static_cast<std::uint64_t>(number.QuadPart);
    return 0;
}

// The refusal of the file the handle `seen` (which may read attributes only)
// has open, or nothing; `index` gets its file index. The attributes are
// those of what the path leads to, links followed.
std::optional<Error> refusalOfOpened(const std::string &path, HANDLE seen, std::uint64_t &index)
{
    if (const DWORD type = ::GetFileType(seen); type != FILE_TYPE_DISK)
        return notASaveState(path, typeOfHandle(type));
    FILE_ATTRIBUTE_TAG_INFO attributes{};
    if (!::GetFileInformationByHandleEx(seen, FileAttributeTagInfo, &attributes, sizeof attributes))
        return fileError(Cause::OpenRefused, path, lastErrno());
    if ((attributes.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return notASaveState(path, FileType::Folder);
    if (onAVolumeThatStoresNothing(seen)) {
        Error error = fileError(Cause::SystemFileSystem, path);
        error.fileSystem = mountPointOf(seen);
        if (error.fileSystem.empty())
            error.fileSystem = path;
        return error;
    }
    if ((attributes.FileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
        // A disk that takes no writes (a CD, a card locked against writing)
        // marks its files read-only too; clearing the mark would not help.
        DWORD flags = 0;
        if (::GetVolumeInformationByHandleW(seen, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0) &&
            (flags & FILE_READ_ONLY_VOLUME) != 0)
            return fileError(Cause::OpenRefused, path, EROFS);
        return fileError(Cause::ReadOnlyFile, path);
    }
    if (const DWORD error = fileIndexOf(seen, index); error != 0)
        return fileError(Cause::OpenRefused, path, errnoOfSystemError(error));
    return std::nullopt;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens `wide` to read its attributes only, which is no use of the file: it
// works while another program holds the file without sharing it, and on a
// folder; INVALID_HANDLE_VALUE and the last error set on failure.
HANDLE openForAttributes(const std::wstring &wide)
{
    return ::CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

} // namespace

std::optional<SystemPath> systemPathOf(const std::string &path)
{
    SystemPath out;
    std::wstring wide;
    if (!widen(path, wide))
        return std::nullopt;
    if (isReservedDeviceName(path)) {
        out.device = FileType::Device;
        return out;
    }
    if (wide.compare(0, 4, L"\\\\?\\") == 0) {
        out.device = namespaceTarget(wide.substr(4));
        if (!out.device)
            out.wide = wide;
        return out;
    }
    if (wide.size() >= 4 && isSeparator(wide[0]) && wide[1] == L'?' && wide[2] == L'?' && isSeparator(wide[3])) {
        out.device = FileType::Device;
        return out;
    }
    const bool twoSeparators = wide.size() >= 2 && isSeparator(wide[0]) && isSeparator(wide[1]);
    const bool onADrive = wide.size() >= 3 && isAsciiLetter(wide[0]) && wide[1] == L':' && isSeparator(wide[2]);
    std::wstring full;
    if ((!twoSeparators && !onADrive) || !fullPathOf(wide, full)) {
        out.wide = wide;  // relative, or a path the system itself will refuse
        return out;
    }
    if (full.size() >= 4 && full[0] == L'\\' && full[1] == L'\\' && (full[2] == L'.' || full[2] == L'?') &&
        full[3] == L'\\') {
        out.device = namespaceTarget(full.substr(4));
        if (!out.device)
            out.wide = L"\\\\?\\" + full.substr(4);
    } else if (full.size() >= 2 && full[0] == L'\\' && full[1] == L'\\') {
        out.wide = L"\\\\?\\UNC\\" + full.substr(2);
    } else {
        out.wide = L"\\\\?\\" + full;
    }
    return out;
}

Result<std::string> spelledPath(const std::string &path)
{
    // Windows hands names over in UTF-16, which the windows turn into UTF-8
    // whole. Only a name holding a lone surrogate, which NTFS allows and no
    // ordinary program makes, would come through as U+FFFD; such a name then
    // names no file, and the open says so.
    return path;
}

int stampOfPath(const std::string &path, FileStamp &out)
{
    const auto system = systemPathOf(path);
    if (!system)
        return EILSEQ;
    // A pipe or a device is never opened, not even to look at it.
    if (system->device)
        return ENXIO;
    WIN32_FILE_ATTRIBUTE_DATA looked{};
    if (!::GetFileAttributesExW(system->wide.c_str(), GetFileExInfoStandard, &looked) && lookFoundNoFile())
        return ENXIO;
    HANDLE file = openForAttributes(system->wide);
    if (file == INVALID_HANDLE_VALUE)
        return lastErrno();
    const DWORD error = stampOfHandle(file, out);
    ::CloseHandle(file);
    return error == 0 ? 0 : errnoOfSystemError(error);
}

bool isRegularFile(const std::string &path)
{
    if (path.empty())
        return false;
    const auto system = systemPathOf(path);
    DWORD attributes = 0;
    return system && !system->device && !refusalByLook(path, system->wide, attributes);
}

Result<std::unique_ptr<FileAccess>> openFileForEditing(const std::string &path)
{
    if (path.empty())
        return fileError(Cause::NoFileName, path);
    const auto system = systemPathOf(path);
    if (!system)
        return fileError(Cause::OpenRefused, path, EILSEQ);
    // Devices and pipes are told by their names, unopened.
    if (system->device)
        return notASaveState(path, *system->device);
    const std::wstring &wide = system->wide;

    // Two looks before the open: the first opens nothing; the second opens
    // what is by then known to be a file or a folder, for its attributes
    // only, to see where the path leads once links are followed.
    DWORD attributes = 0;
    if (const auto refusal = refusalByLook(path, wide, attributes))
        return *refusal;
    const bool link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    const auto refusedOpen = [&path, link](DWORD error, int errorNumber) {
        if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
            return fileError(Cause::HeldByAnotherProgram, path);
        // The look saw the link itself; the open follows it, and finds nothing.
        if ((error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) && link)
            return fileError(Cause::LinkToNothing, path);
        return fileError(Cause::OpenRefused, path, errorNumber);
    };
    std::uint64_t looked = 0;
    HANDLE seen = openForAttributes(wide);
    if (seen == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        return refusedOpen(error, lastErrno());
    }
    const auto refusal = refusalOfOpened(path, seen, looked);
    ::CloseHandle(seen);
    if (refusal)
        return *refusal;

    // Sharing every access lets the emulator read, write, rename, replace or
    // delete the file while the editor holds it; the editor sees what it did
    // before its next write. OPEN_EXISTING: an open never creates a file.
    HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        return refusedOpen(error, lastErrno());
    }
    if (const DWORD type = ::GetFileType(file); type != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        return notASaveState(path, typeOfHandle(type));
    }
    // The file opened must be the one looked at.
    std::uint64_t opened = 0;
    if (const DWORD error = fileIndexOf(file, opened); error != 0) {
        ::CloseHandle(file);
        return fileError(Cause::OpenRefused, path, errnoOfSystemError(error));
    }
    if (opened != looked) {
        ::CloseHandle(file);
        return fileError(Cause::SwappedWhileOpening, path);
    }
    return std::unique_ptr<FileAccess>(std::make_unique<Win32FileAccess>(file));
}

} // namespace savestate
