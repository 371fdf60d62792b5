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

// What a path in the system's device namespace leads to, or nothing for a
// path to a file on a disk. "\\.\" names devices and pipes; "\\?\" names files
// only before a drive letter, "UNC\" or a volume, and the kernel's own
// objects otherwise; "\??\" is the kernel's own form.
std::optional<FileType> deviceNamespace(const std::string &path)
{
    std::string name = upper(path);
    std::replace(name.begin(), name.end(), '/', '\\');
    const auto startsWith = [&name](const char *prefix, std::size_t at = 0) {
        return name.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
    };
    if (startsWith("\\\\?\\")) {
        const bool drive = name.size() >= 7 && name[4] >= 'A' && name[4] <= 'Z' && name[5] == ':' && name[6] == '\\';
        if (drive || startsWith("UNC\\", 4) || startsWith("VOLUME{", 4))
            return std::nullopt;
    } else if (!startsWith("\\\\.\\") && !startsWith("\\??\\")) {
        return std::nullopt;
    }
    return startsWith("PIPE\\", 4) ? FileType::Pipe : FileType::Device;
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

} // namespace

int stampOfPath(const std::string &path, FileStamp &out)
{
    std::wstring wide;
    if (!widen(path, wide))
        return EILSEQ;
    // Asking for the attributes alone is no use of the file: it works while
    // another program holds the file without sharing it, and on a folder.
    HANDLE file = ::CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        constexpr NTSTATUS kDeletePending = static_cast<NTSTATUS>(0xC0000056L);
        if (error == ERROR_ACCESS_DENIED && ::RtlGetLastNtStatus() == kDeletePending)
            return ENOENT;
        return errnoOfSystemError(error);
    }
    const DWORD error = stampOfHandle(file, out);
    ::CloseHandle(file);
    return error == 0 ? 0 : errnoOfSystemError(error);
}

bool isRegularFile(const std::string &path)
{
    std::wstring wide;
    if (path.empty() || deviceNamespace(path) || isReservedDeviceName(path) || !widen(path, wide))
        return false;
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

Result<std::unique_ptr<FileAccess>> openFileForEditing(const std::string &path)
{
    if (path.empty())
        return fileError(Cause::NoFileName, path);
    // Opening a device is itself an act on it (a serial port's lines change,
    // a console is taken), so devices are told by their names, unopened.
    if (const auto type = deviceNamespace(path))
        return notASaveState(path, *type);
    if (isReservedDeviceName(path))
        return notASaveState(path, FileType::Device);
    std::wstring wide;
    if (!widen(path, wide))
        return fileError(Cause::OpenRefused, path, EILSEQ);

    WIN32_FILE_ATTRIBUTE_DATA looked{};
    if (!::GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &looked)) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
            return fileError(Cause::HeldByAnotherProgram, path);
        return fileError(Cause::OpenRefused, path, errnoOfSystemError(error));
    }
    if ((looked.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return notASaveState(path, FileType::Folder);
    if ((looked.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) != 0)
        return notASaveState(path, FileType::Device);
    if ((looked.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0)
        return fileError(Cause::ReadOnlyFile, path);

    // Sharing every access lets the emulator read, write, rename, replace or
    // delete the file while the editor holds it; the editor sees what it did
    // before its next write. OPEN_EXISTING: an open never creates a file.
    HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
            return fileError(Cause::HeldByAnotherProgram, path);
        // The look saw the link itself; the open follows it, and finds nothing.
        if ((error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) &&
            (looked.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
            return fileError(Cause::LinkToNothing, path);
        return fileError(Cause::OpenRefused, path, errnoOfSystemError(error));
    }
    if (const DWORD type = ::GetFileType(file); type != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        return notASaveState(path, typeOfHandle(type));
    }
    return std::unique_ptr<FileAccess>(std::make_unique<Win32FileAccess>(file));
}

} // namespace savestate
