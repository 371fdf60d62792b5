/*
 * Reads and sets write times and replaces files through stat, utimensat and rename. Times are
 * whole nanoseconds since the epoch, so a value read by writeTimeOf can be handed back to
 * setWriteTime unchanged. A failed system call ends in a std::runtime_error that carries the errno
 * text.
 */
#include "other_program.h"

// Std
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdexcept>

// System
#include <fcntl.h>
#include <sys/stat.h>

namespace testing_support {

namespace {

[[noreturn]] void fail(const std::string &what, const std::string &path)
{
    throw std::runtime_error("cannot " + what + " " + path + ": " + std::strerror(errno));
}

} // namespace

std::int64_t writeTimeOf(const std::string &path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        fail("look at", path);
    return std::int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec;
}

void setWriteTime(const std::string &path, std::int64_t time)
{
    // The first entry is the access time, which UTIME_OMIT leaves alone. A time of 1'500'000'000
    // splits into 1 second and 500'000'000 nanoseconds.
    const timespec times[2] = {{0, UTIME_OMIT}, {time / 1'000'000'000, time % 1'000'000'000}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
        fail("set the times of", path);
}

void setWriteTimeFromNow(const std::string &path, int seconds)
{
    setWriteTime(path, (std::int64_t{::time(nullptr)} + seconds) * 1'000'000'000);
}

void moveOnto(const std::string &from, const std::string &to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        fail("move " + from + " onto", to);
}

bool deletionUnseenWhileOpen() { return false; }

} // namespace testing_support
