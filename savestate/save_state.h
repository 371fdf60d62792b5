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

// What became of the open file on the disk since it was opened or since our
// own last write.
enum class DiskChange {
    None,      // as we left it (or the file access cannot tell)
    Modified,  // another program wrote it: its length or modification time differ
    Replaced,  // the path now names another file (saved anew and renamed over it)
    Gone,      // the path names no file any more
};

class SaveState {
public:
    using Opener = std::function<Result<std::unique_ptr<FileAccess>>(const std::string &path)>;

    // Opens files with openFileForEditing().
    SaveState();
    // Opens files with `opener`: lets tests put a failing file underneath.
    explicit SaveState(Opener opener);

    // Closes the current file, if any, then opens `path`. After a failure no
    // file is open. Nothing about the file's contents is checked.
    Status open(const std::string &path);
    // Closes the file; does nothing when none is open.
    void close();
    bool isOpen() const { return m_file != nullptr; }
    // The path given to the last successful open; empty when none is open.
    const std::string &path() const { return m_path; }

    // Reads `count` bytes from `from` on. Bytes beyond the end of a shorter
    // file read as 0.
    Result<std::vector<std::uint8_t>> readBytes(Position from, std::size_t count) const;
    Result<std::uint8_t> readU8(Position at) const;
    Result<std::int16_t> readS16le(Position at) const;

    // Whether another program changed the file since it was opened or since
    // our own last write. DiskChange::None when no file is open.
    Result<DiskChange> changeOnDisk() const;
    // Opens the same path again, keeping nothing of the file before; for a
    // command that is to write into a file that was replaced. Refuses, without
    // creating anything, when the path names no file any more.
    Status reopen();

    // Carries out a command, all or nothing:
    // - refuses it when no file is open; when the open file was deleted or
    //   replaced by another since it was opened (its writes would reach a
    //   file nobody can open again); and when the file is shorter than
    //   kHighestPosition or than any of the command's positions: such a file
    //   is not a save state, and a command never grows a file;
    // - reads the bytes it will replace, then writes in list order;
    // - if a write fails, puts back the bytes already written;
    // - once all are written, flushes the file to the disk, and reports
    //   success only after that; a failed flush also puts the bytes back.
    Status apply(const WriteList &writes);
    // Single writes, each a command of its own.
    Status writeU8(Position at, std::uint8_t value);
    Status writeS16le(Position at, std::int16_t value);

private:
    Error ioError(const std::string &what, int error) const;
    Status restore(const WriteList &writes, const std::vector<std::array<std::uint8_t, 2>> &before,
                   std::size_t count);

    // Remembers the file's stamp as we leave it.
    void takeStamp();

    Opener m_opener;
    std::unique_ptr<FileAccess> m_file;
    std::string m_path;
    std::optional<FileStamp> m_stamp;  // empty when the file access cannot tell
};

} // namespace savestate
