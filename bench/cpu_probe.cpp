// Starts a program and measures the processor time its process spends, user
// and system, over all its threads, in its first SECONDS seconds, or until it
// quits where that comes first. At the end of the time the process is killed,
// so that its ending costs nothing. What other processes do for it (a Wine
// server, warm before the run; the X server) is not counted.
//
// Usage: cpu_probe SECONDS COMMAND [ARGS...]
// Prints: "<processor milliseconds> <1 if it quit by itself within the time,
//          else 0>"

// Std
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

// System
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double milliseconds(const timeval &time) { return double(time.tv_sec) * 1000.0 + double(time.tv_usec) / 1000.0; }

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        (void)std::fputs("usage: cpu_probe SECONDS COMMAND [ARGS...]\n", stderr);
        return 2;
    }
    const auto span = std::chrono::duration<double>(std::stod(argv[1]));
    const auto end = std::chrono::steady_clock::now() + span;
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    int status = 0;
    rusage usage{};
    bool quit = false;
    // A millisecond's look at a time: the probe's own waking is not the
    // program's.
    while (std::chrono::steady_clock::now() < end) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) {
            quit = true;
            break;
        }
        if (done < 0) {
            std::perror("wait4");
            return 2;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!quit) {
        (void)kill(pid, SIGKILL);
        if (wait4(pid, &status, 0, &usage) != pid) {
            std::perror("wait4");
            return 2;
        }
    }
    if (quit && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        (void)std::fprintf(stderr, "%s did not run: it ended with status %d\n", argv[2], status);
        return 1;
    }
    std::printf("%.1f %d\n", milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime), quit ? 1 : 0);
    return 0;
}
