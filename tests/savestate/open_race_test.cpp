// The path is swapped for a pipe at the very moment the open has looked at
// it: the open must still open nothing but the file it looked at, and must
// not wake a program that waits to write into the pipe. The swap is made
// from inside the open's own first call that names the path (open or stat),
// which this program puts in front of the C library's; that is why this
// test is a program of its own.

// Std
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

// System
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// Project
#include "fixture.h"
#include "savestate/file_access.h"

// GoogleTest
#include <gtest/gtest.h>

namespace {

// The path whose first mention swaps it, and the pipe that takes its place.
// Plain arrays: the C library may be called before any constructor runs.
char g_armed[4096];
char g_pipe[4096];
bool g_swapped = false;

void swapIfArmed(const char *path)
{
    if (g_armed[0] == '\0' || path == nullptr || std::strcmp(path, g_armed) != 0)
        return;
    g_armed[0] = '\0';
    g_swapped = ::rename(g_pipe, path) == 0;
}

template <typename Function>
Function real(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

int openAndSwap(const char *name, const char *path, int flags, va_list rest)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE)
        mode = static_cast<mode_t>(va_arg(rest, int));
    const int fd = real<int (*)(const char *, int, ...)>(name)(path, flags, mode);
    const int error = errno;
    swapIfArmed(path);
    errno = error;
    return fd;
}

} // namespace

// The C library declares these with its own reserved parameter names.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {

int open(const char *path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int fd = openAndSwap("open", path, flags, rest);
    va_end(rest);
    return fd;
}

int open64(const char *path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int fd = openAndSwap("open64", path, flags, rest);
    va_end(rest);
    return fd;
}

int stat(const char *path, struct stat *buffer)
{
    const int done = real<int (*)(const char *, struct stat *)>("stat")(path, buffer);
    const int error = errno;
    swapIfArmed(path);
    errno = error;
    return done;
}

} // extern "C"
// NOLINTEND(readability-inconsistent-declaration-parameter-name)

namespace {

using namespace savestate;
using namespace testing_support;

TEST(OpenFile, APathSwappedForAPipeDuringTheOpenWakesNoOne)
{
    TempDir dir;
    const std::string path = dir.file("state.wss");
    const std::string pipe = dir.file("waiting.fifo");
    writeFile(path, ramp());
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    ASSERT_EQ(std::fflush(nullptr), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        ::close(report[0]);
        ::alarm(10);
        // Waits for a reader; tells the parent through the report pipe if
        // one came.
        const bool released = ::open(pipe.c_str(), O_WRONLY) >= 0;
        ::_exit(released && ::write(report[1], "w", 1) == 1 ? 0 : 1);
    }
    ::close(report[1]);

    // Wait until the writer is inside its open.
    const std::string syscallFile = "/proc/" + std::to_string(writer) + "/syscall";
    const std::string inOpen = std::to_string(SYS_openat) + " ";
    bool waiting = false;
    for (int i = 0; i < 5000 && !waiting; ++i) {
        std::ifstream in(syscallFile);
        std::string line;
        std::getline(in, line);
        waiting = line.rfind(inOpen, 0) == 0;
        if (!waiting)
            ::usleep(1000);
    }

    std::optional<Error> refused;
    if (waiting) {
        path.copy(g_armed, sizeof g_armed - 1);
        pipe.copy(g_pipe, sizeof g_pipe - 1);
        const auto opened = openFileForEditing(path);
        g_armed[0] = '\0';
        EXPECT_FALSE(opened) << "the file looked at is no longer at the path";
        if (!opened)
            refused = opened.error();
    }
    pollfd woken{report[0], POLLIN, 0};
    const int ready = waiting ? ::poll(&woken, 1, 300) : 0;
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    ::close(report[0]);
    if (!waiting)
        GTEST_SKIP() << "cannot see the waiting program's system call in " << syscallFile;
    ASSERT_TRUE(g_swapped) << "the open never named the path, so the swap was never made";
    ASSERT_TRUE(refused);
    EXPECT_EQ(int(refused->cause), int(Cause::SwappedWhileOpening)) << dump(*refused);
    EXPECT_EQ(ready, 0) << "the open woke the program waiting to write into the pipe";
}

} // namespace
