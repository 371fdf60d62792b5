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
    constexpr Position last() const { return at + (width - 1U); }

    friend bool operator==(const Write &a, const Write &b)
    {
        return a.at == b.at && a.width == b.width && a.bytes == b.bytes;
    }
};

// A command is the ordered list of writes it makes; apply() carries it out.
using WriteList = std::vector<Write>;

// The open save state: what the editor knows of the one save-state file it
// works on. The file itself is open only while a call runs: each call opens
// it, does its checks, reads, writes, flushes and checks again, and closes it
// before it returns, so the emulator can save into the file in any way it
// likes while the editor is idle. Between calls the state keeps only what
// recognises the file and its bytes: the path, which file it is and when it
// last changed (its stamp), and the block the commands write as the editor
// last read or wrote it.
//
// A SaveState is a plain value. Copies are independent views of the file:
// each remembers the version it read, so a window can keep the version its
// values came from while another window reads or writes a newer one.
class SaveState {
public:
    using Opener = std::function<Result<std::unique_ptr<FileAccess>>(const std::string &path)>;

    // Opens files with openFileForEditing().
    SaveState();
    // Opens files with `opener`: lets tests put a failing file underneath.
    explicit SaveState(Opener opener);

    // Opens `path` (as spelledPath() finds it on the disk), takes its stamp,
    // reads the block the commands write (kBlockFirst, kBlockSize) as the
    // editor's view of it, and closes it again; the file open before, if
    // any, is forgotten. A file no command could write is refused: one
    // shorter than kHighestPosition (TooShort, with its length and the
    // length needed), and one that begins with a compressed or archive
    // format's signature (PackedFile, packed_formats.h), which checks nothing
    // else of what the file holds. After a failure the state is as it was:
    // the file open before stays open, in the version it knew.
    Status open(const std::string &path);
    // Forgets the file; does nothing when none is open.
    void close();
    bool isOpen() const { return m_open; }
    // The path given to the last successful open; empty when none is open.
    const std::string &path() const { return m_path; }
    // The block (kBlockFirst, kBlockSize bytes) as the editor last read or
    // wrote it: what the windows show. Empty when no file is open.
    const std::vector<std::uint8_t> &block() const { return m_seen; }
    // Whether `other` knows the same file in the same version: the same path,
    // stamp and block. Values read through either are alike up to date.
    bool sameVersion(const SaveState &other) const;

    // Opens the same path again, by the bytes the open found, keeping nothing
    // of the version before (the cause of an open the system refuses is
    // OpenAgainRefused): for a window that is to show the file as it is now
    // ("Reload"), or to write over another program's changes ("Write
    // Anyway"), into whatever file the path now leads to. Refuses as open()
    // does, without creating anything, also when the path names no file any
    // more; the state is then as it was.
    Status reopen();

    // Carries out a command, all or nothing:
    // - refuses it when no file is open; with a cause changedSinceRead()
    //   holds for when another program changed the file since the editor
    //   last read or wrote it: the path leads to no file or to another one
    //   (device and inode), the file's length, modification or change time
    //   differ, or the block no longer holds what the editor last read or
    //   wrote there (nothing is written;
    //   reopen() and a second try write anyway): FailedWriteLeftInFile when
    //   every byte that changed is one an earlier failed write of the
    //   editor's own left there, unput back, else DeletedSinceRead,
    //   ReplacedSinceRead or ChangedSinceRead; and when the file is shorter
    //   than kHighestPosition or than any of the command's positions: such a
    //   file is not a save state, and a command never grows a file;
    // - reads the block and the command's positions once, patches the writes
    //   in, in list order, and writes the span from the lowest to the highest
    //   position with one write: a process killed at any instant leaves the
    //   old bytes or the new ones, never a mix;
    // - if the write fails, puts back what part of it was written, and tells
    //   in Error::aftermath whether anything changed; where the put-back
    //   fails, remembers what the write left, for the next command;
    // - flushes the file to the disk; a failed flush also puts the bytes back;
    // - then looks again: when the path no longer leads to the file written,
    //   the file's length changed, or the block does not read back as the
    //   editor's last view with the command's writes in it (another program
    //   wrote into it while the command was under way), reports the
    //   ...WhileSaving cause that tells what happened instead
    //   of success, and keeps the file's stamp from before the write, so the
    //   next command asks first. Another program's bytes found among the ones
    //   read are WrittenIntoWhileSaving, with the first and last byte that
    //   differ, OverTheEditors when one of them is one of the command's own
    //   values, else BesideTheEditors (the command's values are all there).
    //   The write covers every byte from the command's lowest position to its
    //   highest: another program's byte written among them in the instant
    //   before it is overwritten with the editor's copy, unseen.
    // On success the file's new stamp and block become the state's version.
    Status apply(const WriteList &writes);

private:
    using File = std::unique_ptr<FileAccess>;

    // What became of the file on the disk since the editor last read or
    // wrote it.
    enum class DiskChange {
        None,      // as we left it (or the file access cannot tell)
        Modified,  // another program wrote it: its length, its times or the bytes of the block differ
        Replaced,  // the path now leads to another file (saved anew and renamed over it, a link swapped)
        Gone,      // the path names no file any more
    };

    // The file and its path as they are now.
    struct Look {
        DiskChange change = DiskChange::None;
        std::uint64_t size = 0;
        std::optional<FileStamp> stamp;
    };
    // Opens the path for one call. A path that names no file any more is
    // DiskChange::Gone in `gone` rather than an error.
    Result<File> openForCall(DiskChange &gone) const;
    // The open file before a command: what changed since the state's version.
    Result<Look> lookBefore(FileAccess &file) const;
    // The path and the open file after a command's write: whether the path
    // still leads to the file written, and its length.
    Result<Look> lookAfter(FileAccess &file, const Look &before) const;
    // Reads [first, first + bytes.size()) of the file at `path` into `bytes`,
    // zeros beyond its end.
    static Status readInto(FileAccess &file, const std::string &path, Position first,
                           std::vector<std::uint8_t> &bytes);
    // Whether `bytes`, read from `first` on and covering the block, differ
    // from the editor's view of the block.
    bool blockDiffers(Position first, const std::vector<std::uint8_t> &bytes) const;
    // The open file's stamp now, where the file access can tell.
    static std::optional<FileStamp> stampOf(FileAccess &file);
    Error changedError(DiskChange change) const;
    // Writes the first `count` of `original` back from `first` on and flushes.
    Status putBack(FileAccess &file, Position first, const std::vector<std::uint8_t> &original, std::size_t count);

    // What a failed write of the editor's own left in the file when putting
    // the earlier bytes back failed too: its bytes from `at` on.
    struct Leftover {
        Position at;
        std::vector<std::uint8_t> bytes;
        friend bool operator==(const Leftover &a, const Leftover &b) { return a.at == b.at && a.bytes == b.bytes; }
    };

    // open() once the path is spelled as on the disk.
    Status openSpelled(std::string path);
    // Whether every byte of the block in `bytes` (read from `first` on) that
    // differs from the editor's view is one the leftover holds.
    bool onlyOwnLeftover(Position first, const std::vector<std::uint8_t> &bytes) const;
    // The refusal for a block that no longer holds the editor's view.
    Error modifiedError(Position first, const std::vector<std::uint8_t> &bytes) const;

    Opener m_opener;
    bool m_open = false;
    std::string m_path;
    std::optional<FileStamp> m_stamp;  // empty when the file access cannot tell
    // The block as the editor last read or wrote it: the version of the file
    // the windows were shown.
    std::vector<std::uint8_t> m_seen;
    std::optional<Leftover> m_leftover;
};

} // namespace savestate
