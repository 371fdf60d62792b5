// The path is swapped for a pipe at the very moment the open has looked at
// it: the open must still open nothing but the file it looked at, and must
// not wake a program that waits to write into the pipe. The swap is made
// from inside the open's own first call that names the path (open or stat),
// which this program puts in front of the C library's; that is why this
// test is a program of its own.

// Std
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <string>

// System
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Project
#include "fixture.h"
#include "waiting_writer.h"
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
    WaitingWriter writer(pipe);
    if (!writer.waiting())
        GTEST_SKIP() << "cannot see the waiting program's system call in " << writer.syscallFile();

    path.copy(g_armed, sizeof g_armed - 1);
    pipe.copy(g_pipe, sizeof g_pipe - 1);
    const auto opened = openFileForEditing(path);
    g_armed[0] = '\0';
    ASSERT_TRUE(g_swapped) << "the open never named the path, so the swap was never made";
    ASSERT_FALSE(opened) << "the file looked at is no longer at the path";
    EXPECT_EQ(int(opened.error().cause), int(Cause::SwappedWhileOpening)) << dump(opened.error());
    EXPECT_FALSE(writer.woken(300)) << "the open woke the program waiting to write into the pipe";
}

} // namespace
