#include "savestate/file_access.h"

// Std
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <iterator>

// System
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

// The POSIX form of the file access; the Windows form is
// file_access_win32.cpp, beside this one.

namespace savestate {
namespace {

FileStamp stampOf(const struct stat &st)
{
    return FileStamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                     static_cast<std::uint64_t>(st.st_size),
                     static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
                     static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec};
}

class PosixFileAccess final : public FileAccess {
public:
    explicit PosixFileAccess(int fd) : m_fd(fd) {}
    ~PosixFileAccess() override { ::close(m_fd); }
    PosixFileAccess(const PosixFileAccess &) = delete;
    PosixFileAccess &operator=(const PosixFileAccess &) = delete;

    IoResult readAt(std::uint64_t offset, std::uint8_t *data, std::size_t size) override
    {
        IoResult result;
        while (result.count < size) {
            const ssize_t n = ::pread(m_fd, data + result.count, size - result.count,
                                      static_cast<off_t>(offset + result.count));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                result.error = errno;
                break;
            }
            if (n == 0)
                break;  // end of file
            result.count += static_cast<std::size_t>(n);
        }
        return result;
    }

    IoResult writeAt(std::uint64_t offset, const std::uint8_t *data, std::size_t size) override
    {
        IoResult result;
        while (result.count < size) {
            const ssize_t n = ::pwrite(m_fd, data + result.count, size - result.count,
                                       static_cast<off_t>(offset + result.count));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                result.error = n < 0 ? errno : EIO;
                break;
            }
            result.count += static_cast<std::size_t>(n);
        }
        return result;
    }

    FileStatus status() override
    {
        struct stat st {};
        if (::fstat(m_fd, &st) != 0)
            return FileStatus{0, true, errno, {}, false};
        return FileStatus{static_cast<std::uint64_t>(st.st_size), st.st_nlink > 0, 0, stampOf(st), true};
    }

    int flush() override { return ::fsync(m_fd) == 0 ? 0 : errno; }

private:
    int m_fd;
};

FileType typeOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return FileType::Folder;
    if (S_ISFIFO(mode))
        return FileType::Pipe;
    if (S_ISSOCK(mode))
        return FileType::Socket;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileType::Device;
    return FileType::Other;
}

Error notASaveState(const std::string &path, FileType type)
{
    Error error = fileError(Cause::NotARegularFile, path);
    error.fileType = type;
    return error;
}

// The kernel's own file systems, by the type statfs() reports (linux/magic.h).
// Their entries look like regular files (a sysfs attribute is 4096 bytes long
// and writable by root), but a write to one changes a setting of the system.
struct SystemFileSystem {
    unsigned long type;
    // Read through the iterator find_if returns, which cppcheck does not follow.
    // cppcheck-suppress unusedStructMember
    const char *name;
};
constexpr SystemFileSystem kSystemFileSystems[] = {
    {0x9fa0UL, "proc"},           {0x62656572UL, "sysfs"},      {0x64626720UL, "debugfs"},
    {0x74726163UL, "tracefs"},    {0x27e0ebUL, "cgroup"},       {0x63677270UL, "cgroup2"},
    {0x73636673UL, "securityfs"}, {0x6165676cUL, "pstore"},     {0xcafe4a11UL, "bpf"},
    {0x62656570UL, "configfs"},   {0x1cd1UL, "devpts"},         {0xde5e81e4UL, "efivarfs"},
    {0x65735543UL, "fusectl"},    {0xf97cff8cUL, "selinuxfs"},  {0x43415d53UL, "smackfs"},
    {0x42494e4dUL, "binfmt_misc"}, {0x6e736673UL, "nsfs"},      {0x19800202UL, "mqueue"},
    {0x7655821UL, "resctrl"},
};

// The name of the system file system `path` lies on, or null.
const char *systemFileSystem(const std::string &path)
{
    struct statfs fs {};
    if (::statfs(path.c_str(), &fs) != 0)
        return nullptr;  // the open that follows reports any real trouble
    const auto type = static_cast<unsigned long>(fs.f_type) & 0xffffffffUL;
    const auto *found = std::find_if(std::begin(kSystemFileSystems), std::end(kSystemFileSystems),
                                     [type](const SystemFileSystem &system) { return system.type == type; });
    return found == std::end(kSystemFileSystems) ? nullptr : found->name;
}

// A write past the process's file-size limit (ulimit -f) raises SIGXFSZ,
// which ends the program without a word. Ignored, the write fails with EFBIG
// instead, and the command says "File too large" and what became of the file
// like after any failed write. Once per process, before the first write.
void ignoreFileSizeSignal()
{
    static const bool ignored = (std::signal(SIGXFSZ, SIG_IGN), true);
    static_cast<void>(ignored);
}

} // namespace

int stampOfPath(const std::string &path, FileStamp &out)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno;
    out = stampOf(st);
    return 0;
}

bool isRegularFile(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

Result<std::unique_ptr<FileAccess>> openFileForEditing(const std::string &path)
{
    if (path.empty())
        return fileError(Cause::NoFileName, path);

    // O_NONBLOCK keeps the open from waiting should the path turn into a pipe
    // or a device after it was looked at; it is cleared again below. There
    // is no O_CREAT: a path that names no file is reported, never made into
    // an empty one that would then show an all-zero party.
    constexpr int kFlags = O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    struct stat looked {};
    if (::stat(path.c_str(), &looked) != 0) {
        const int error = errno;
        struct stat link {};
        if (error == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
            return fileError(Cause::LinkToNothing, path);
        return fileError(Cause::OpenRefused, path, error);
    }
    // Opening is itself an act on a pipe or a device, so their kind is told
    // from the look alone.
    if (!S_ISREG(looked.st_mode))
        return notASaveState(path, typeOf(looked.st_mode));
    if (const char *system = systemFileSystem(path)) {
        Error error = fileError(Cause::SystemFileSystem, path);
        error.fileSystem = system;
        return error;
    }
    const int fd = ::open(path.c_str(), kFlags);
    if (fd < 0) {
        const int error = errno;
        return fileError(Cause::OpenRefused, path, error);
    }
    ignoreFileSizeSignal();

    // The file opened must still be the one looked at.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return fileError(Cause::OpenRefused, path, error);
    }
    if (st.st_dev != looked.st_dev || st.st_ino != looked.st_ino || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fileError(Cause::SwappedWhileOpening, path);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        return fileError(Cause::OpenRefused, path, error);
    }
    return std::unique_ptr<FileAccess>(std::make_unique<PosixFileAccess>(fd));
}

} // namespace savestate
