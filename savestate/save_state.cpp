#include "savestate/save_state.h"

// Std
#include <algorithm>
#include <cerrno>
#include <utility>

namespace savestate {

SaveState::SaveState() : SaveState(openFileForEditing) {}

SaveState::SaveState(Opener opener) : m_opener(std::move(opener)) {}

Status SaveState::open(const std::string &path)
{
    close();
    auto opened = m_opener(path);
    if (!opened)
        return opened.error();
    m_file = std::move(opened).value();
    m_path = path;
    takeStamp();
    m_seen.assign(kBlockSize, 0);
    if (Status read = readInto(kBlockFirst, m_seen); !read) {
        close();
        return read;
    }
    return {};
}

void SaveState::close()
{
    m_file.reset();
    m_path.clear();
    m_stamp.reset();
    m_seen.clear();
}

void SaveState::takeStamp()
{
    m_stamp.reset();
    if (!m_file)
        return;
    if (const FileStatus status = m_file->status(); status.error == 0 && status.stamped)
        m_stamp = status.stamp;
}

Result<SaveState::Look> SaveState::look() const
{
    Look now;
    if (m_stamp) {
        // The path's stamp is the open file's own as long as both are one
        // file, so one stat answers for both.
        FileStamp atPath;
        if (const int error = stampOfPath(m_path, atPath); error != 0) {
            if (error == ENOENT) {
                now.change = DiskChange::Gone;
                return now;
            }
            return ioError("Could not check", error);
        }
        now.size = atPath.size;
        now.stamp = atPath;
        if (!atPath.sameFile(*m_stamp))
            now.change = DiskChange::Replaced;
        else if (atPath != *m_stamp)
            now.change = DiskChange::Modified;
        return now;
    }
    const FileStatus status = m_file->status();
    if (status.error != 0)
        return ioError("Could not find the size of", status.error);
    now.size = status.size;
    if (!status.named)
        now.change = DiskChange::Gone;
    return now;
}

Status SaveState::readInto(Position first, std::vector<std::uint8_t> &bytes) const
{
    const IoResult read = m_file->readAt(first.offset(), bytes.data(), bytes.size());
    if (read.error != 0)
        return ioError("Could not read", read.error);
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(read.count), bytes.end(), std::uint8_t{0});
    return {};
}

void SaveState::see(Position first, const std::vector<std::uint8_t> &bytes) const
{
    const std::uint64_t from = std::max(first.value, kBlockFirst.value);
    const std::uint64_t to = std::min<std::uint64_t>(first.value + bytes.size(), kBlockFirst.value + kBlockSize);
    for (std::uint64_t at = from; at < to && !m_seen.empty(); ++at)
        m_seen[at - kBlockFirst.value] = bytes[at - first.value];
}

bool SaveState::blockDiffers(Position first, const std::vector<std::uint8_t> &bytes) const
{
    const auto start = bytes.begin() + static_cast<std::ptrdiff_t>(kBlockFirst.value - first.value);
    return !std::equal(m_seen.begin(), m_seen.end(), start);
}

Result<DiskChange> SaveState::changeOnDisk() const
{
    if (!m_file)
        return DiskChange::None;
    const auto now = look();
    if (!now)
        return now.error();
    if (now->change != DiskChange::None)
        return now->change;
    std::vector<std::uint8_t> block(kBlockSize);
    if (const Status read = readInto(kBlockFirst, block); !read)
        return read.error();
    return blockDiffers(kBlockFirst, block) ? DiskChange::Modified : DiskChange::None;
}

Status SaveState::reopen()
{
    const std::string again = m_path;
    FileStamp now;
    if (const int error = stampOfPath(again, now); error != 0)
        return Error{ErrorKind::CannotOpen, "Could not open \"" + again + "\" again: " + systemReason(error) + "."};
    return open(again);
}

Error SaveState::ioError(const std::string &what, int error) const
{
    return Error{ErrorKind::Io, what + " \"" + m_path + "\": " + systemReason(error) + "."};
}

Error SaveState::changedError(DiskChange change) const
{
    const std::string quoted = "\"" + m_path + "\"";
    switch (change) {
    case DiskChange::Gone:
        return Error{ErrorKind::ChangedOnDisk, quoted + " was deleted since the editor opened it. Nothing was written."};
    case DiskChange::Replaced:
        return Error{ErrorKind::ChangedOnDisk,
                     quoted + " now leads to a different file than the one the editor opened: it was replaced, or "
                              "saved anew under this name. Nothing was written."};
    case DiskChange::Modified:
    case DiskChange::None:
        break;
    }
    return Error{ErrorKind::ChangedOnDisk,
                 quoted + " was changed by another program since the editor last read it. Nothing was written."};
}

static Error noFileOpen()
{
    return Error{ErrorKind::NoFileOpen, "No save state is open. Use Open to choose one first."};
}

Result<std::vector<std::uint8_t>> SaveState::readBytes(Position from, std::size_t count) const
{
    if (!m_file)
        return noFileOpen();
    std::vector<std::uint8_t> bytes(count, 0);
    if (const Status read = readInto(from, bytes); !read)
        return read.error();
    see(from, bytes);
    return bytes;
}

Result<std::uint8_t> SaveState::readU8(Position at) const
{
    auto bytes = readBytes(at, 1);
    if (!bytes)
        return bytes.error();
    return bytes.value()[0];
}

Result<std::int16_t> SaveState::readS16le(Position at) const
{
    auto bytes = readBytes(at, 2);
    if (!bytes)
        return bytes.error();
    return static_cast<std::int16_t>(decode(Encoding::S16le, bytes->data()));
}

Status SaveState::writeU8(Position at, std::uint8_t value)
{
    return apply({Write::u8(at, value)});
}

Status SaveState::writeS16le(Position at, std::int16_t value)
{
    return apply({Write::s16le(at, value)});
}

Status SaveState::putBack(Position first, const std::vector<std::uint8_t> &original, std::size_t count)
{
    const IoResult put = m_file->writeAt(first.offset(), original.data(), count);
    const int error = put.error != 0 ? put.error : m_file->flush();
    if (error != 0)
        return ioError("Could not put back the earlier bytes of", error);
    return {};
}

Status SaveState::apply(const WriteList &writes)
{
    if (!m_file)
        return noFileOpen();
    if (writes.empty())
        return {};

    Position lowest = writes.front().at;
    Position highest = writes.front().last();
    for (const Write &w : writes) {
        lowest = std::min(lowest, w.at);
        highest = std::max(highest, w.last());
    }

    const auto before = look();
    if (!before)
        return before.error();
    if (before->change != DiskChange::None)
        return changedError(before->change);
    // Every command holds to the same least length, so a file that could not
    // be a save state is refused by all of them alike.
    const std::uint64_t needed = std::max(highest.value, kHighestPosition.value);
    if (before->size < needed) {
        return Error{ErrorKind::TooShort,
                     "\"" + m_path + "\" is too short to be a save state: it is " + std::to_string(before->size) +
                         " bytes long, and the editor needs at least " + std::to_string(needed) +
                         " bytes. Nothing was written."};
    }

    // One read serves the check of the block and the bytes the write keeps.
    const Position first = std::min(lowest, kBlockFirst);
    const Position last = std::max(highest, kHighestPosition);
    std::vector<std::uint8_t> region(last.value - first.value + 1U);
    if (Status read = readInto(first, region); !read)
        return read;
    if (blockDiffers(first, region))
        return changedError(DiskChange::Modified);

    std::vector<std::uint8_t> patched = region;
    for (const Write &w : writes) {
        for (std::uint8_t b = 0; b < w.width; ++b)
            patched[w.at.value - first.value + b] = w.bytes[b];
    }
    const auto spanStart = static_cast<std::ptrdiff_t>(lowest.value - first.value);
    const auto spanEnd = static_cast<std::ptrdiff_t>(highest.value - first.value) + 1;
    const std::vector<std::uint8_t> original(region.begin() + spanStart, region.begin() + spanEnd);
    const std::vector<std::uint8_t> wanted(patched.begin() + spanStart, patched.begin() + spanEnd);

    const IoResult put = m_file->writeAt(lowest.offset(), wanted.data(), wanted.size());
    if (put.error != 0) {
        Error error = ioError("Could not write to", put.error);
        // A write that failed before its first byte changed nothing, and a
        // put-back then would only fail again where the disk is full.
        const Status restored = put.count == 0 ? Status{} : putBack(lowest, original, put.count);
        error.message += restored ? " Nothing was changed." : " " + restored.error().message;
        takeStamp();  // the times moved, by our own doing
        return error;
    }
    if (const int flushError = m_file->flush(); flushError != 0) {
        const Status restored = putBack(lowest, original, original.size());
        Error error = ioError("Could not make sure the disk holds the changes to", flushError);
        error.message += restored ? " The earlier bytes were put back." : " " + restored.error().message;
        takeStamp();
        return error;
    }
    see(first, patched);

    // Another program may have acted between the check and the write: say so
    // rather than "Saved".
    const std::string quoted = "\"" + m_path + "\"";
    const auto after = look();
    if (!after) {
        return Error{ErrorKind::Io, after.error().message + " The changes were written, but whether the file still "
                                                            "holds them is unknown. Open it again to see."};
    }
    if (after->change == DiskChange::Gone) {
        return Error{ErrorKind::ChangedWhileSaving,
                     quoted + " was deleted by another program while the editor was saving it: the changes went "
                              "into a file no folder lists any more. Nothing is saved at that path."};
    }
    if (after->change == DiskChange::Replaced) {
        return Error{ErrorKind::ChangedWhileSaving,
                     "Another program put a different file at " + quoted +
                         " while the editor was saving it: the changes went into the file it replaced, not into the "
                         "one now at that path."};
    }
    if (after->size < before->size) {
        return Error{ErrorKind::ChangedWhileSaving,
                     "Another program cut " + quoted + " short while the editor was saving it: it was " +
                         std::to_string(before->size) + " bytes long and is now " + std::to_string(after->size) +
                         ". Open it again to see what it holds."};
    }
    std::vector<std::uint8_t> check(wanted.size());
    if (Status read = readInto(lowest, check); !read)
        return read;
    if (check != wanted) {
        return Error{ErrorKind::ChangedWhileSaving,
                     "Another program wrote into " + quoted +
                         " while the editor was saving it: it does not hold what was saved. Open it again to see "
                         "what it holds."};
    }
    if (after->stamp)
        m_stamp = after->stamp;
    return {};
}

} // namespace savestate
