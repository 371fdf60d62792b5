#include "savestate/file_access.h"

// Std
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

// System
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

// Project
#include "savestate/utf8.h"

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

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(Descriptor &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    Descriptor &operator=(Descriptor &&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

class PosixFileAccess final : public FileAccess {
public:
    explicit PosixFileAccess(Descriptor fd) : m_fd(std::move(fd)) {}

    IoResult readAt(std::uint64_t offset, std::uint8_t *data, std::size_t size) override
    {
        IoResult result;
        while (result.count < size) {
            const ssize_t n = ::pread(m_fd.get(), data + result.count, size - result.count,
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
            const ssize_t n = ::pwrite(m_fd.get(), data + result.count, size - result.count,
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
        if (::fstat(m_fd.get(), &st) != 0)
            return FileStatus{0, true, errno, {}, false};
        return FileStatus{static_cast<std::uint64_t>(st.st_size), st.st_nlink > 0, 0, stampOf(st), true};
    }

    int flush() override { return ::fsync(m_fd.get()) == 0 ? 0 : errno; }

private:
    Descriptor m_fd;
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

// The name of the system file system the file open as `fd` lies on, or null.
const char *systemFileSystem(int fd)
{
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0)
        return nullptr;  // the open that follows reports any real trouble
    const auto type = static_cast<unsigned long>(fs.f_type) & 0xffffffffUL;
    const auto *found = std::find_if(std::begin(kSystemFileSystems), std::end(kSystemFileSystems),
                                     [type](const SystemFileSystem &system) { return system.type == type; });
    return found == std::end(kSystemFileSystems) ? nullptr : found->name;
}

bool sameFile(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Opens for reading and writing the file that `looked` (an O_PATH
// descriptor) reached, through the descriptor itself: the path may lead
// elsewhere by now. Without /proc, the path is opened again, with O_NONBLOCK
// so that it cannot wait should it have turned into a pipe meanwhile, and
// the caller's checks refuse whatever else it reached. -1 with errno set on
// failure.
int openForEditing(int looked, const std::string &path)
{
    constexpr int kFlags = O_RDWR | O_NOCTTY | O_CLOEXEC;
    const std::string self = "/proc/self/fd/" + std::to_string(looked);
    const int fd = ::open(self.c_str(), kFlags);
    if (fd >= 0 || errno != ENOENT)
        return fd;
    const int again = ::open(path.c_str(), kFlags | O_NONBLOCK);
    if (again < 0)
        return -1;
    const int flags = ::fcntl(again, F_GETFL);
    if (flags < 0 || ::fcntl(again, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(again);
        errno = error;
        return -1;
    }
    return again;
}

// The bytes of a name that are no UTF-8, and U+FFFD, the mark a toolkit
// shows for them, each run of them as one mark (0xFF, which no UTF-8 holds):
// two names that read alike once shown give the same key.
std::string readingKey(std::string_view name)
{
    constexpr char32_t kReplacement = 0xFFFD;
    std::string key;
    bool inMark = false;
    for (std::size_t i = 0; i < name.size();) {
        const Utf8Char c = utf8At(name, i);
        if (c.length == 0 || c.code == kReplacement) {
            if (!inMark)
                key += '\xFF';
            inMark = true;
            i += c.length == 0 ? 1 : c.length;
        } else {
            key.append(name, i, c.length);
            inMark = false;
            i += c.length;
        }
    }
    return key;
}

// The names in `folder` that read as `shown` does.
std::vector<std::string> namesReadingAs(const std::string &folder, std::string_view shown)
{
    std::vector<std::string> names;
    DIR *dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return names;  // the open that follows says why
    const std::string key = readingKey(shown);
    while (const dirent *entry = ::readdir(dir)) {
        if (readingKey(entry->d_name) == key)
            names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    return names;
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

Result<std::string> spelledPath(const std::string &path)
{
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    if (path.find(kReplacement) == std::string::npos)
        return path;
    // Name by name from the start, each found in the folder spelled so far.
    std::string spelled;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = std::string_view(path).substr(start, end - start);
        if (name.find(kReplacement) == std::string_view::npos) {
            spelled += name;
        } else {
            const std::string folder = spelled.empty() ? "." : spelled;
            const std::vector<std::string> alike = namesReadingAs(folder, name);
            if (alike.size() > 1)
                return fileError(Cause::NamesReadAlike, path);
            spelled += alike.empty() ? std::string(name) : alike.front();
        }
        if (end < path.size())
            spelled += '/';
        start = end + 1;
    }
    return spelled;
}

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

    // The look: a descriptor that reaches the file without opening it, so a
    // pipe is not woken and a device not acted on. There is no O_CREAT
    // anywhere: a path that names no file is reported, never made into an
    // empty one.
    const Descriptor looked(::open(path.c_str(), O_PATH | O_CLOEXEC));
    if (looked.get() < 0) {
        const int error = errno;
        struct stat link {};
        if (error == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
            return fileError(Cause::LinkToNothing, path);
        return fileError(Cause::OpenRefused, path, error);
    }
    struct stat seen {};
    if (::fstat(looked.get(), &seen) != 0)
        return fileError(Cause::OpenRefused, path, errno);
    if (!S_ISREG(seen.st_mode))
        return notASaveState(path, typeOf(seen.st_mode));
    if (const char *system = systemFileSystem(looked.get())) {
        Error error = fileError(Cause::SystemFileSystem, path);
        error.fileSystem = system;
        return error;
    }

    Descriptor file(openForEditing(looked.get(), path));
    if (file.get() < 0) {
        const int error = errno;
        if (error == EACCES)
            return fileError(Cause::NoReadWritePermission, path, error);
        return fileError(Cause::OpenRefused, path, error);
    }
    ignoreFileSizeSignal();

    // The file opened must be the one looked at, and the path must still
    // lead to it (a look, which opens nothing).
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0)
        return fileError(Cause::OpenRefused, path, errno);
    struct stat atPath {};
    if (!S_ISREG(opened.st_mode) || !sameFile(opened, seen) || ::stat(path.c_str(), &atPath) != 0 ||
        !sameFile(atPath, seen))
        return fileError(Cause::SwappedWhileOpening, path);
    return std::unique_ptr<FileAccess>(std::make_unique<PosixFileAccess>(std::move(file)));
}

} // namespace savestate
