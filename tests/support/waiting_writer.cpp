/*
 * Forks a child that blocks opening a pipe for writing; the constructor polls /proc until it sees
 * that or gives up, and woken() listens on a second pipe for the child's report.
 */
#include "waiting_writer.h"

// Std
#include <cstdio>
#include <fstream>

// System
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

WaitingWriter::WaitingWriter(const std::string &path)
{
    int report[2];
    if (::pipe(report) != 0 || std::fflush(nullptr) != 0)
        return;
    m_child = ::fork();
    if (m_child == 0) {
        ::close(report[0]);
        ::alarm(10);
        // Waits for a reader; tells the parent through the report pipe if
        // one came.
        const bool released = ::open(path.c_str(), O_WRONLY) >= 0;
        ::_exit(released && ::write(report[1], "w", 1) == 1 ? 0 : 1);
    }
    ::close(report[1]);
    m_report = report[0];
    if (m_child < 0)
        return;
    m_syscallFile = "/proc/" + std::to_string(m_child) + "/syscall";
    // The trailing space ends the number: with 257 for openat, a line starting "257 " matches but
    // "2570 " does not.
    const std::string inOpen = std::to_string(SYS_openat) + " ";
    for (int i = 0; i < 5000 && !m_waiting; ++i) {
        std::ifstream in(m_syscallFile);
        std::string line;
        std::getline(in, line);
        m_waiting = line.rfind(inOpen, 0) == 0;
        if (!m_waiting)
            ::usleep(1000);
    }
}

WaitingWriter::~WaitingWriter()
{
    // After a failed fork m_child is -1, and kill(-1) would signal every process this user may
    // signal.
    if (m_child > 0) {
        ::kill(m_child, SIGKILL);
        ::waitpid(m_child, nullptr, 0);
    }
    if (m_report >= 0)
        ::close(m_report);
}

bool WaitingWriter::woken(int milliseconds)
{
    pollfd report{m_report, POLLIN, 0};
    // The byte is never read, so later calls still find it.
    return m_report >= 0 && ::poll(&report, 1, milliseconds) > 0;
}

} // namespace testing_support
