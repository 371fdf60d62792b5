#include "savestate/save_state.h"

// Std
#include <algorithm>
#include <cerrno>
#include <utility>

// Project
#include "savestate/packed_formats.h"

namespace savestate {

SaveState::SaveState() : SaveState(openFileForEditing) {}

SaveState::SaveState(Opener opener) : m_opener(std::move(opener)) {}

Status SaveState::open(const std::string &path)
{
    auto spelled = spelledPath(path);
    if (!spelled)
        return spelled.error();
    return openSpelled(std::move(spelled).value());
}

Status SaveState::openSpelled(std::string path)
{
    // Nothing of the state changes until the file is known to be a save
    // state: a refused open leaves the file open before as it was.
    auto opened = m_opener(path);
    if (!opened)
        return opened.error();
    const File file = std::move(opened).value();
    // The stamp before the read: a write by another program while the block
    // is read moves the stamp past the one kept, so the next command asks.
    const FileStatus status = file->status();
    if (status.error != 0)
        return fileError(Cause::SizeRefused, path, status.error);
    // Everything from the file's first byte to the last one a command
    // writes: its beginning tells a packed file, and its end is the block.
    std::vector<std::uint8_t> bytes(kHighestPosition.value, 0);
    if (Status read = readInto(*file, path, Position{1}, bytes); !read)
        return read;
    const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(status.size, bytes.size()));
    if (const char *format = packedFormatOf(bytes.data(), length)) {
        Error error = fileError(Cause::PackedFile, path);
        error.format = format;
        return error;
    }
    if (status.size < kHighestPosition.value) {
        Error error = fileError(Cause::TooShort, path);
        error.length = {status.size, kHighestPosition.value};
        return error;
    }
    m_open = true;
    m_path = std::move(path);
    m_stamp = status.stamped ? std::optional<FileStamp>(status.stamp) : std::nullopt;
    m_seen.assign(bytes.begin() + static_cast<std::ptrdiff_t>(kBlockFirst.offset()), bytes.end());
    m_leftover.reset();
    return {};
}

void SaveState::close()
{
    m_open = false;
    m_path.clear();
    m_stamp.reset();
    m_seen.clear();
    m_leftover.reset();
}

bool SaveState::sameVersion(const SaveState &other) const
{
    return m_open == other.m_open && m_path == other.m_path && m_stamp == other.m_stamp && m_seen == other.m_seen &&
           m_leftover == other.m_leftover;
}

std::optional<FileStamp> SaveState::stampOf(FileAccess &file)
{
    if (const FileStatus status = file.status(); status.error == 0 && status.stamped)
        return status.stamp;
    return std::nullopt;
}

Result<SaveState::File> SaveState::openForCall(DiskChange &gone) const
{
    gone = DiskChange::None;
    auto opened = m_opener(m_path);
    if (!opened) {
        // The editor read a file here; a path that names nothing now, or a
        // link whose file is gone, means another program deleted it.
        const Error &error = opened.error();
        if ((error.cause == Cause::OpenRefused && error.systemError == ENOENT) || error.cause == Cause::LinkToNothing)
            gone = DiskChange::Gone;
    }
    return opened;
}

Result<SaveState::Look> SaveState::lookBefore(FileAccess &file) const
{
    const FileStatus status = file.status();
    if (status.error != 0)
        return fileError(Cause::SizeRefused, m_path, status.error);
    Look now;
    now.size = status.size;
    if (status.stamped)
        now.stamp = status.stamp;
    if (!status.named)
        now.change = DiskChange::Gone;
    else if (m_stamp && now.stamp && !now.stamp->sameFile(*m_stamp))
        now.change = DiskChange::Replaced;
    else if (m_stamp && now.stamp && *now.stamp != *m_stamp)
        now.change = DiskChange::Modified;
    return now;
}

Result<SaveState::Look> SaveState::lookAfter(FileAccess &file, const Look &before) const
{
    Look now;
    if (before.stamp) {
        // The path's stamp is the open file's own as long as both are one
        // file, so one stat answers for both.
        FileStamp atPath;
        if (const int error = stampOfPath(m_path, atPath); error != 0) {
            if (error == ENOENT) {
                now.change = DiskChange::Gone;
                return now;
            }
            return fileError(Cause::CheckRefused, m_path, error);
        }
        now.size = atPath.size;
        now.stamp = atPath;
        if (!atPath.sameFile(*before.stamp))
            now.change = DiskChange::Replaced;
        return now;
    }
    const FileStatus status = file.status();
    if (status.error != 0)
        return fileError(Cause::SizeRefused, m_path, status.error);
    now.size = status.size;
    if (!status.named)
        now.change = DiskChange::Gone;
    return now;
}

Status SaveState::readInto(FileAccess &file, const std::string &path, Position first,
                           std::vector<std::uint8_t> &bytes)
{
    const IoResult read = file.readAt(first.offset(), bytes.data(), bytes.size());
    if (read.error != 0)
        return fileError(Cause::ReadRefused, path, read.error);
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(read.count), bytes.end(), std::uint8_t{0});
    return {};
}

bool SaveState::blockDiffers(Position first, const std::vector<std::uint8_t> &bytes) const
{
    const auto start = bytes.begin() + static_cast<std::ptrdiff_t>(kBlockFirst.value - first.value);
    return !std::equal(m_seen.begin(), m_seen.end(), start);
}

static Error noFileOpen()
{
    return Error{Cause::NoFileOpen};
}

Status SaveState::reopen()
{
    // By the name's own bytes, as the open spelled it.
    Status opened = openSpelled(m_path);
    if (!opened && opened.error().cause == Cause::OpenRefused) {
        Error error = opened.error();
        error.cause = Cause::OpenAgainRefused;
        return error;
    }
    return opened;
}

Error SaveState::changedError(DiskChange change) const
{
    switch (change) {
    case DiskChange::Gone:
        return fileError(Cause::DeletedSinceRead, m_path);
    case DiskChange::Replaced:
        return fileError(Cause::ReplacedSinceRead, m_path);
    case DiskChange::Modified:
    case DiskChange::None:
        break;
    }
    return fileError(Cause::ChangedSinceRead, m_path);
}

// What became of the file after a failed write or flush: `fine` when the
// earlier bytes are back (or were never touched), else why they are not.
static void settle(Error &error, const Status &restored, Aftermath fine)
{
    error.aftermath = restored ? fine : Aftermath::PutBackRefused;
    if (!restored)
        error.putBackError = restored.error().systemError;
}

// A check after a good write and flush that could not be made.
static Error unchecked(Error error)
{
    error.aftermath = Aftermath::WrittenButUnchecked;
    return error;
}

Status SaveState::putBack(FileAccess &file, Position first, const std::vector<std::uint8_t> &original,
                          std::size_t count)
{
    const IoResult put = file.writeAt(first.offset(), original.data(), count);
    const int error = put.error != 0 ? put.error : file.flush();
    if (error != 0)
        return fileError(Cause::PutBackRefused, m_path, error);
    return {};
}

bool SaveState::onlyOwnLeftover(Position first, const std::vector<std::uint8_t> &bytes) const
{
    if (!m_leftover)
        return false;
    const std::uint32_t leftFirst = m_leftover->at.value;
    const auto leftEnd = static_cast<std::uint32_t>(leftFirst + m_leftover->bytes.size());
    for (std::uint32_t at = kBlockFirst.value; at < kBlockFirst.value + kBlockSize; ++at) {
        const std::uint8_t now = bytes[at - first.value];
        if (now == m_seen[at - kBlockFirst.value])
            continue;
        // A byte that differs must be one the failed write left there.
        if (at < leftFirst || at >= leftEnd || now != m_leftover->bytes[at - leftFirst])
            return false;
    }
    return true;
}

Error SaveState::modifiedError(Position first, const std::vector<std::uint8_t> &bytes) const
{
    return fileError(onlyOwnLeftover(first, bytes) ? Cause::FailedWriteLeftInFile : Cause::ChangedSinceRead, m_path);
}

Status SaveState::apply(const WriteList &writes)
{
    if (!m_open)
        return noFileOpen();
    if (writes.empty())
        return {};

    Position lowest = writes.front().at;
    Position highest = writes.front().last();
    for (const Write &w : writes) {
        lowest = std::min(lowest, w.at);
        highest = std::max(highest, w.last());
    }

    // The file is open from here to the end of the command, and only then.
    DiskChange gone = DiskChange::None;
    auto opened = openForCall(gone);
    if (!opened)
        return gone != DiskChange::None ? changedError(gone) : opened.error();
    const File file = std::move(opened).value();

    const auto before = lookBefore(*file);
    if (!before)
        return before.error();
    if (before->change != DiskChange::None)
        return changedError(before->change);
    // Every command holds to the same least length, so a file that could not
    // be a save state is refused by all of them alike.
    const std::uint64_t needed = std::max(highest.value, kHighestPosition.value);
    if (before->size < needed) {
        Error error = fileError(Cause::TooShort, m_path);
        error.length = {before->size, needed};
        return error;
    }

    // One read serves the check of the block and the bytes the write keeps.
    const Position first = std::min(lowest, kBlockFirst);
    const Position last = std::max(highest, kHighestPosition);
    std::vector<std::uint8_t> region(last.value - first.value + 1U);
    if (Status read = readInto(*file, m_path, first, region); !read)
        return read;
    if (blockDiffers(first, region))
        return modifiedError(first, region);

    // The command's own bytes, and which of the region they are.
    std::vector<std::uint8_t> patched = region;
    std::vector<bool> written(region.size(), false);
    for (const Write &w : writes) {
        for (std::uint8_t b = 0; b < w.width; ++b) {
            patched[w.at.value - first.value + b] = w.bytes[b];
            written[w.at.value - first.value + b] = true;
        }
    }
    const auto spanStart = static_cast<std::ptrdiff_t>(lowest.value - first.value);
    const auto spanEnd = static_cast<std::ptrdiff_t>(highest.value - first.value) + 1;
    const std::vector<std::uint8_t> original(region.begin() + spanStart, region.begin() + spanEnd);
    const std::vector<std::uint8_t> wanted(patched.begin() + spanStart, patched.begin() + spanEnd);

    // What a failed write leaves behind when its put-back fails too: the
    // next command tells it from another program's change.
    const auto leaveBehind = [this, lowest, &wanted](const Status &restored, std::size_t count) {
        if (!restored)
            m_leftover = Leftover{lowest, std::vector<std::uint8_t>(wanted.begin(), wanted.begin() +
                                                                                         static_cast<std::ptrdiff_t>(count))};
    };
    const IoResult put = file->writeAt(lowest.offset(), wanted.data(), wanted.size());
    if (put.error != 0) {
        Error error = fileError(Cause::WriteRefused, m_path, put.error);
        // A write that failed before its first byte changed nothing, and a
        // put-back then would only fail again where the disk is full.
        const Status restored = put.count == 0 ? Status{} : putBack(*file, lowest, original, put.count);
        settle(error, restored, Aftermath::NothingChanged);
        leaveBehind(restored, put.count);
        m_stamp = stampOf(*file);  // the times moved, by our own doing
        return error;
    }
    if (const int flushError = file->flush(); flushError != 0) {
        const Status restored = putBack(*file, lowest, original, original.size());
        Error error = fileError(Cause::FlushRefused, m_path, flushError);
        settle(error, restored, Aftermath::EarlierBytesPutBack);
        leaveBehind(restored, original.size());
        m_stamp = stampOf(*file);
        return error;
    }
    // The editor's view now holds its own change, also when the check below
    // finds another program's beside it: the next command compares with it.
    std::copy_n(patched.begin() + static_cast<std::ptrdiff_t>(kBlockFirst.value - first.value), kBlockSize,
                m_seen.begin());

    // Another program may have acted between the check and the write, or
    // while the write was under way: say so rather than "Saved". The block
    // must hold exactly what the editor last saw with its own change in it,
    // in a file of the same length as at the check. The one write covers
    // every byte from the command's lowest position to its highest, the
    // bytes between its own values too: what another program wrote there in
    // the instant before it is overwritten with the editor's copy, and
    // cannot be told from it (the last writer wins).
    const auto after = lookAfter(*file, *before);
    if (!after)
        return unchecked(after.error());
    if (after->change == DiskChange::Gone)
        return fileError(Cause::DeletedWhileSaving, m_path);
    if (after->change == DiskChange::Replaced)
        return fileError(Cause::ReplacedWhileSaving, m_path);
    if (after->size < before->size) {
        Error error = fileError(Cause::CutShortWhileSaving, m_path);
        error.length = {after->size, before->size};
        return error;
    }
    std::vector<std::uint8_t> check(region.size());
    if (Status read = readInto(*file, m_path, first, check); !read)
        return unchecked(read.error());
    if (check != patched || after->size != before->size) {
        // The file's new times are left unadopted, so the next command asks.
        Error error = fileError(Cause::WrittenIntoWhileSaving, m_path);
        bool saveHolds = true;
        for (std::size_t i = 0; i < check.size(); ++i) {
            if (check[i] == patched[i])
                continue;
            saveHolds = saveHolds && !written[i];
            const auto at = static_cast<std::uint32_t>(first.value + i);
            if (!error.otherBytesAt)
                error.otherBytesAt = Span{at, at};
            error.otherBytesAt->last = at;
        }
        error.otherBytes = saveHolds ? OtherBytes::BesideTheEditors : OtherBytes::OverTheEditors;
        if (!error.otherBytesAt)
            error.length = {after->size, before->size};
        return error;
    }
    if (after->stamp)
        m_stamp = after->stamp;
    return {};
}

} // namespace savestate
