#pragma once

// The open save state: the one save-state file the editor works on, and the
// only place that reads or writes its bytes.

// Std
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Project
#include "savestate/encoding.h"
#include "savestate/error.h"
#include "savestate/file_access.h"
#include "savestate/layout.h"

namespace savestate {

// One write of a command: one byte, or two bytes low byte first, at a position.
struct Write {
    Position at;
    std::uint8_t width = 1;
    std::array<std::uint8_t, 2> bytes{};

    // `value` in the bytes of `encoding` (one or two bytes wide), which must
    // hold it.
    static constexpr Write encoded(Position at, Encoding encoding, std::int64_t value)
    {
        assert(widthOf(encoding) <= 2);
        const EncodedBytes bytes = encode(encoding, value);
        return Write{at, static_cast<std::uint8_t>(widthOf(encoding)), {bytes[0], bytes[1]}};
    }
    static constexpr Write u8(Position at, std::uint8_t value) { return encoded(at, Encoding::U8, value); }
    static constexpr Write s16le(Position at, std::int16_t value) { return encoded(at, Encoding::S16le, value); }
    constexpr Position last() const { return at + (width - 1U); }

    friend bool operator==(const Write &a, const Write &b)
    {
        return a.at == b.at && a.width == b.width && a.bytes == b.bytes;
    }
};

// A command is the ordered list of writes it makes; apply() carries it out.
using WriteList = std::vector<Write>;

// What became of the open file on the disk since the editor last read or
// wrote it.
enum class DiskChange {
    None,      // as we left it (or the file access cannot tell)
    Modified,  // another program wrote it: its length, its times or the bytes of the block differ
    Replaced,  // the path now leads to another file (saved anew and renamed over it, a link swapped)
    Gone,      // the path names no file any more
};

class SaveState {
public:
    using Opener = std::function<Result<std::unique_ptr<FileAccess>>(const std::string &path)>;

    // Opens files with openFileForEditing().
    SaveState();
    // Opens files with `opener`: lets tests put a failing file underneath.
    explicit SaveState(Opener opener);

    // Closes the current file, if any, then opens `path` and reads the block
    // the commands write (kBlockFirst, kBlockSize) as the editor's view of it.
    // After a failure no file is open. Nothing about the file's contents is
    // checked.
    Status open(const std::string &path);
    // Closes the file; does nothing when none is open.
    void close();
    bool isOpen() const { return m_file != nullptr; }
    // The path given to the last successful open; empty when none is open.
    const std::string &path() const { return m_path; }
    // The block (kBlockFirst, kBlockSize bytes) as the editor last read or
    // wrote it: what the windows show. Empty when no file is open.
    const std::vector<std::uint8_t> &block() const { return m_seen; }

    // Reads `count` bytes from `from` on. Bytes beyond the end of a shorter
    // file read as 0. What it reads of the block becomes the editor's view of
    // those bytes: the values a window shows are the ones it read last.
    Result<std::vector<std::uint8_t>> readBytes(Position from, std::size_t count) const;
    Result<std::uint8_t> readU8(Position at) const;
    Result<std::int16_t> readS16le(Position at) const;

    // Whether another program changed the file since the editor last read or
    // wrote it: the path leads to no file or to another one (device and
    // inode), the file's length, modification or change time differ, or the
    // block no longer holds what the editor last read or wrote there.
    // DiskChange::None when no file is open.
    Result<DiskChange> changeOnDisk() const;
    // Opens the same path again, keeping nothing of the file before; for a
    // command that is to write over another program's changes ("Write
    // Anyway"), into whatever file the path now leads to. Refuses, without
    // creating anything, when the path names no file any more.
    Status reopen();

    // Carries out a command, all or nothing:
    // - refuses it when no file is open; with an ErrorKind::ChangedOnDisk cause when
    //   changeOnDisk() would not answer None (nothing is written; reopen()
    //   and a second try write anyway); and when the file is shorter than
    //   kHighestPosition or than any of the command's positions: such a file
    //   is not a save state, and a command never grows a file;
    // - reads the block and the command's positions once, patches the writes
    //   in, in list order, and writes the span from the lowest to the highest
    //   position with one write: a process killed at any instant leaves the
    //   old bytes or the new ones, never a mix;
    // - if the write fails, puts back what part of it was written, and tells
    //   in Error::aftermath whether anything changed;
    // - flushes the file to the disk; a failed flush also puts the bytes back;
    // - then looks again: when the path no longer leads to the file written,
    //   the file's length changed, or the block does not read back as the
    //   editor's last view with the command's writes in it (another program
    //   wrote into it while the command was under way), reports the
    //   ErrorKind::ChangedWhileSaving cause that tells what happened instead
    //   of success, and keeps the file's stamp from before the write, so the
    //   next command asks first.
    Status apply(const WriteList &writes);
    // Single writes, each a command of its own.
    Status writeU8(Position at, std::uint8_t value);
    Status writeS16le(Position at, std::int16_t value);

private:
    // The file and the path as they are now: where the file access can tell,
    // the path's stamp (one stat); otherwise the open file's status.
    struct Look {
        DiskChange change = DiskChange::None;
        std::uint64_t size = 0;
        std::optional<FileStamp> stamp;
    };
    Result<Look> look() const;
    // Reads [first, first + bytes.size()) into `bytes`, zeros beyond the end.
    Status readInto(Position first, std::vector<std::uint8_t> &bytes) const;
    // Whether `bytes`, read from `first` on and covering the block, differ
    // from the editor's view of the block.
    bool blockDiffers(Position first, const std::vector<std::uint8_t> &bytes) const;
    // Takes what `bytes` (from `first` on) holds of the block as the editor's view.
    void see(Position first, const std::vector<std::uint8_t> &bytes) const;
    // Remembers the open file's stamp as we leave it.
    void takeStamp();
    Error changedError(DiskChange change) const;
    // Writes the first `count` of `original` back from `first` on and flushes.
    Status putBack(Position first, const std::vector<std::uint8_t> &original, std::size_t count);

    Opener m_opener;
    std::unique_ptr<FileAccess> m_file;
    std::string m_path;
    std::optional<FileStamp> m_stamp;  // empty when the file access cannot tell
    // The block as the editor last read or wrote it. Reads update it, so it
    // is a cache of what the windows were shown, not of the file.
    mutable std::vector<std::uint8_t> m_seen;
};

} // namespace savestate
