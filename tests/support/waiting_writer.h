#pragma once

// A program that waits to write into a pipe, as one does that has opened a
// pipe for writing and waits for a reader: opening the pipe, even only to
// look at it, wakes it. POSIX only.

// Std
#include <string>

// System
#include <sys/types.h>

namespace testing_support {

class WaitingWriter {
public:
    // Starts a child process that opens the pipe `path` for writing, and
    // waits until it is inside that open (up to five seconds).
    explicit WaitingWriter(const std::string &path);
    // Ends the child, whatever it is doing.
    ~WaitingWriter();
    WaitingWriter(const WaitingWriter &) = delete;
    WaitingWriter &operator=(const WaitingWriter &) = delete;

    // Whether the child was seen waiting in its open; false where the system
    // does not show a process's system call (the test then cannot tell).
    bool waiting() const { return m_waiting; }
    // Where the child's system call was looked for, for a skipped test's message.
    const std::string &syscallFile() const { return m_syscallFile; }
    // Whether a reader has woken the child, allowing it `milliseconds` to
    // say so after a wake.
    bool woken(int milliseconds);

private:
    pid_t m_child = -1;
    int m_report = -1;  // the child writes a byte here once woken
    std::string m_syscallFile;
    bool m_waiting = false;
};

} // namespace testing_support
