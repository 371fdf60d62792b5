#include "savestate/file_access.h"

// Std
#include <cerrno>

// System
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The POSIX form of the file access. A Windows form would sit in a file of its
// own beside this one, on ReadFile/WriteFile with an OVERLAPPED offset.

namespace savestate {
namespace {

FileStamp stampOf(const struct stat &st)
{
    return FileStamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                     static_cast<std::uint64_t>(st.st_size),
                     static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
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

const char *whatItIs(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "not a regular file";
}

Error cannotOpen(const std::string &path, const std::string &reason)
{
    return Error{ErrorKind::CannotOpen, "Could not open \"" + path + "\": " + reason + "."};
}

Error notASaveState(const std::string &path, const char *what)
{
    return Error{ErrorKind::CannotOpen,
                 "Could not open \"" + path + "\": it is " + what + ", not a save-state file."};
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

Result<std::unique_ptr<FileAccess>> openFileForEditing(const std::string &path)
{
    if (path.empty())
        return cannotOpen(path, "no file name was given");

    // O_NONBLOCK keeps the open of a pipe or a device from waiting; it is
    // cleared again once the file is known to be regular.
    constexpr int kFlags = O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(path.c_str(), kFlags);
    if (fd < 0 && errno == ENOENT) {
        // O_EXCL refuses to follow a symbolic link, so a link that leads
        // nowhere is reported instead of silently creating its target.
        fd = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
        if (fd < 0 && errno == EEXIST) {
            struct stat link {};
            if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
                return cannotOpen(path, "it is a symbolic link to a file that does not exist");
        }
    }
    if (fd < 0) {
        const int error = errno;
        // Some kinds of file (a socket, for one) fail to open with a reason
        // that does not tell the user what the file is; say it plainly.
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return notASaveState(path, whatItIs(st.st_mode));
        return cannotOpen(path, systemReason(error));
    }

    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return cannotOpen(path, systemReason(error));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return notASaveState(path, whatItIs(st.st_mode));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        return cannotOpen(path, systemReason(error));
    }
    return std::unique_ptr<FileAccess>(std::make_unique<PosixFileAccess>(fd));
}

} // namespace savestate
