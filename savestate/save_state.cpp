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
    return {};
}

void SaveState::close()
{
    m_file.reset();
    m_path.clear();
    m_stamp.reset();
}

void SaveState::takeStamp()
{
    m_stamp.reset();
    if (!m_file)
        return;
    if (const FileStatus status = m_file->status(); status.error == 0 && status.stamped)
        m_stamp = status.stamp;
}

Result<DiskChange> SaveState::changeOnDisk() const
{
    if (!m_file || !m_stamp)
        return DiskChange::None;
    FileStamp now;
    if (const int error = stampOfPath(m_path, now); error != 0) {
        if (error == ENOENT)
            return DiskChange::Gone;
        return ioError("Could not check", error);
    }
    if (!now.sameFile(*m_stamp))
        return DiskChange::Replaced;
    return now == *m_stamp ? DiskChange::None : DiskChange::Modified;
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

static Error noFileOpen()
{
    return Error{ErrorKind::NoFileOpen, "No save state is open. Use Open to choose one first."};
}

Result<std::vector<std::uint8_t>> SaveState::readBytes(Position from, std::size_t count) const
{
    if (!m_file)
        return noFileOpen();
    std::vector<std::uint8_t> bytes(count, 0);
    const IoResult read = m_file->readAt(from.offset(), bytes.data(), count);
    if (read.error != 0)
        return ioError("Could not read", read.error);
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

Status SaveState::restore(const WriteList &writes, const std::vector<std::array<std::uint8_t, 2>> &before,
                          std::size_t count)
{
    // Newest first, so a position written twice ends with its oldest bytes.
    int firstError = 0;
    for (std::size_t i = count; i-- > 0;) {
        const IoResult put = m_file->writeAt(writes[i].at.offset(), before[i].data(), writes[i].width);
        if (put.error != 0 && firstError == 0)
            firstError = put.error;
    }
    if (firstError == 0)
        firstError = m_file->flush();
    if (firstError != 0)
        return ioError("Could not put back the earlier bytes of", firstError);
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
    const FileStatus status = m_file->status();
    if (status.error != 0)
        return ioError("Could not find the size of", status.error);
    if (!status.named) {
        return Error{ErrorKind::FileGone,
                     "\"" + m_path + "\" was deleted, or replaced by another file, since it was opened. "
                     "Nothing was written."};
    }
    // Every command holds to the same least length, so a file that could not
    // be a save state is refused by all of them alike.
    const std::uint64_t needed = std::max(highest.value, kHighestPosition.value);
    if (status.size < needed) {
        return Error{ErrorKind::TooShort,
                     "\"" + m_path + "\" is too short to be a save state: it is " + std::to_string(status.size) +
                         " bytes long, and the editor needs at least " + std::to_string(needed) +
                         " bytes. Nothing was written."};
    }

    // The bytes each write replaces, taken from one read of the whole span.
    const auto span = readBytes(lowest, highest.value - lowest.value + 1U);
    if (!span)
        return span.error();
    std::vector<std::array<std::uint8_t, 2>> before(writes.size());
    for (std::size_t i = 0; i < writes.size(); ++i) {
        for (std::uint8_t b = 0; b < writes[i].width; ++b)
            before[i][b] = span.value()[writes[i].at.value - lowest.value + b];
    }

    // Whatever happens from here, the file's modification time moves: what we
    // leave is our own doing, not another program's.
    struct StampOnExit {
        SaveState &state;
        ~StampOnExit() { state.takeStamp(); }
    } stampOnExit{*this};

    for (std::size_t i = 0; i < writes.size(); ++i) {
        const IoResult put = m_file->writeAt(writes[i].at.offset(), writes[i].bytes.data(), writes[i].width);
        if (put.error != 0) {
            // The failed write may have changed part of its bytes: put those back too.
            const Status restored = restore(writes, before, i + 1);
            Error error = ioError("Could not write to", put.error);
            error.message += restored ? " Nothing was changed." : " " + restored.error().message;
            return error;
        }
    }

    if (const int flushError = m_file->flush(); flushError != 0) {
        const Status restored = restore(writes, before, writes.size());
        Error error = ioError("Could not make sure the disk holds the changes to", flushError);
        error.message += restored ? " The earlier bytes were put back." : " " + restored.error().message;
        return error;
    }
    return {};
}

} // namespace savestate
