#pragma once

// Save-state files made by the tests: filled with a byte ramp rather than
// zeros, so a read at a wrong offset gives a wrong value and a stray write
// shows in a whole-file comparison.

// Std
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Project
#include "savestate/file_access.h"
#include "savestate/save_state.h"

namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kRampSize = std::size_t{64} * 1024;

// The byte at 0-based `offset` of a ramp file.
std::uint8_t rampByte(std::size_t offset);
// A ramp of `size` bytes.
Bytes ramp(std::size_t size = kRampSize);

// A ramp file with a party a player could have: character 1 a Fighter of
// level 255 with HP -1000 and strength to luck 1 to 5; character 2 a Ninja of
// level 10 with HP 10000; character 3 with class code 7, which has no name;
// character 4 a Black Wizard with HP -1.
Bytes partyImage();

// A fresh folder under the system's temporary folder, removed with all its
// contents when the object goes away. Paths are UTF-8, as the core takes them.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::string &path() const { return m_path; }
    // The path of `name` in the folder, with the system's own separator.
    std::string file(const std::string &name) const;

private:
    std::string m_path;
};

void writeFile(const std::string &path, const Bytes &bytes);
Bytes readFile(const std::string &path);

// The facts of an Error on one line, for a failing test's message: the
// cause's number, the path, the system's error and what else is set.
std::string dump(const savestate::Error &error);

// Sets bytes at a 0-based offset of an expected image.
void patch(Bytes &image, std::size_t offset, const Bytes &bytes);

// The game's 1-based position of the byte at 0-based `offset`: offset + 1.
constexpr savestate::Position positionAt(std::size_t offset)
{
    return savestate::Position{static_cast<std::uint32_t>(offset + 1)};
}

// A save-state file in a fresh folder, written with `bytes` and opened.
class OpenedFile {
public:
    explicit OpenedFile(const Bytes &bytes = ramp(), savestate::SaveState::Opener opener = savestate::openFileForEditing);

    const std::string &path() const { return m_path; }
    savestate::SaveState &state() { return m_state; }
    Bytes bytes() const { return readFile(m_path); }

private:
    TempDir m_dir;
    std::string m_path;
    savestate::SaveState m_state;
};

// A file access that makes its n-th write (counted from 1) fail, or its flush,
// or every read, lets another program act at a chosen moment, and otherwise
// passes everything through to the real file.
struct Faults {
    int failingWrite = 0;  // 0: no write fails; the failing write lands half its bytes first
    bool failFlush = false;
    bool failReads = false;
    bool diskFull = false;   // every write fails before its first byte, as on a full disk over a hole
    // Once a write or the flush has failed, every later write fails before
    // its first byte: putting the earlier bytes back fails too.
    bool failPutBack = false;
    bool hideStamp = false;  // the status carries no stamp, as where the system cannot tell
    std::function<void()> beforeFirstWrite;  // another program, between the check and the write
    std::function<void()> afterFirstFlush;   // another program, between the flush and the check after it
    std::function<void()> afterNextRead;     // another program, once, right after the next read
    int writes = 0;         // writes seen so far
    bool failed = false;    // a write or the flush has failed
};

savestate::SaveState::Opener faultyOpener(const std::shared_ptr<Faults> &faults);

// A command that writes one byte, as the core's commands are lists of such
// writes.
savestate::Status writeByte(savestate::SaveState &state, savestate::Position at, std::uint8_t value);

// The refusal the editor's next command meets: writes the block's first byte
// back as the editor last read or wrote it (a write that changes no byte of a
// file that did not change) and gives the cause it was refused with; nothing
// when it went through.
std::optional<savestate::Cause> nextCommandMeets(savestate::SaveState &state);

} // namespace testing_support
