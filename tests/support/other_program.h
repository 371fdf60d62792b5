#pragma once

// What another program (the emulator, a copy tool) does to a save-state file
// while the editor has it open, each in the system's own way, so the tests of
// changed files read the same on every system.

// Std
#include <cstdint>
#include <string>

namespace testing_support {

// The file's last-write (modification) time, in the system's own units: only
// for setWriteTime().
std::int64_t writeTimeOf(const std::string &path);
// Puts the file's last-write time back to `time`, as cp -p, rsync -t, tar,
// touch -r and Windows programs through SetFileTime do.
void setWriteTime(const std::string &path, std::int64_t time);
// Sets the file's last-write time `seconds` from now. A program saving a new
// state comes seconds after the editor's own write, while a coarse file-system
// clock can give two quick writes one time.
void setWriteTimeFromNow(const std::string &path, int seconds);

// Moves the file `from` onto the name `to`, replacing the file there in one
// step, as programs save a file anew: rename() on POSIX, ReplaceFileW on
// Windows. (Windows refuses MoveFileExW with MOVEFILE_REPLACE_EXISTING onto a
// file any program holds open, as the editor holds the save state; ReplaceFileW
// moves the held file out of the way first.)
void moveOnto(const std::string &from, const std::string &to);

// Whether a file deleted while a program has it open stays at its path,
// openable and showing no sign of the deletion, until its last handle
// closes. Wine does this: until the editor closes the file, no one can tell
// it was deleted. Windows either removes the name at once (NTFS on Windows 10
// and later) or refuses every open of a file whose deletion is pending; POSIX
// removes the name at once.
bool deletionUnseenWhileOpen();

#ifdef _WIN32
// What another program's save came to: its exit code (0 once saved, else the
// Windows error code of the step that failed) and what it said.
struct OtherSave {
    unsigned long exitCode = 0;
    std::string said;
};

// Another program (save_file.exe, which lies beside the test program) saves
// the bytes of the file `source` into `path` in the way `way` names, as a
// Windows program such as an emulator saves a new state (save_file.cpp lists
// the ways), and ends; waits for it. Throws when it cannot be started or does
// not end within 30 seconds.
OtherSave saveFromAnotherProgram(const std::string &way, const std::string &path, const std::string &source);

// Under Wine, the Unix path of the Windows path `path` (which need not name a
// file yet); empty on Windows itself.
std::string unixPathOf(const std::string &path);

// Under Wine, runs `script` with the Unix shell (/bin/sh), as a Unix program
// beside the Windows ones: the one way to make what no Windows call makes (a
// pipe, a socket, a link) and to remove it again. The script is written to
// the file `scriptPath`, which must stay reachable while it runs, and removed
// after it with the files beside it that carry its exit status. Waits for
// the shell to end (what it starts in the background lives on) and returns
// its exit status. Throws on Windows itself, and when the shell cannot be
// started or does not end within 30 seconds.
unsigned long runUnixScript(const std::string &scriptPath, const std::string &script);
// `text` as one word of a Unix shell script: in single quotes, each of its
// own single quotes written '\''.
std::string shellQuoted(const std::string &text);

// Another program that holds `path` open for reading and writing and shares
// it with no one (share mode 0), from construction until release() or
// destruction: hold_file.exe, which lies beside the test program. Throws
// when the program cannot hold the file.
class HeldFile {
public:
    explicit HeldFile(const std::string &path);
    ~HeldFile();
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;

    // Tells the program to let go of the file, and waits until it has.
    void release();

private:
    void *m_process = nullptr;
    void *m_letGo = nullptr;  // its standard input: closing it lets go
};
#endif

} // namespace testing_support
