#pragma once

// A save-state file held in memory behind the file-access interface: many
// times faster than the disk, and nothing left behind between inputs.

// Std
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Project
#include "savestate/file_access.h"
#include "savestate/save_state.h"

namespace fuzzing {

using Bytes = std::vector<std::uint8_t>;

// The file's contents and how often it was flushed, shared by the harness
// and the file access the save state opens.
struct MemoryDisk {
    Bytes bytes;
    int flushes = 0;
};

class MemoryFile final : public savestate::FileAccess {
public:
    explicit MemoryFile(std::shared_ptr<MemoryDisk> disk) : m_disk(std::move(disk)) {}

    savestate::IoResult readAt(std::uint64_t offset, std::uint8_t *data, std::size_t size) override
    {
        const Bytes &bytes = m_disk->bytes;
        if (offset >= bytes.size())
            return {};
        const auto from = static_cast<std::size_t>(offset);
        const std::size_t count = std::min(size, bytes.size() - from);
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(from), count, data);
        return savestate::IoResult{count, 0};
    }

    // Grows the file the way a real one grows, so a write past its end shows.
    savestate::IoResult writeAt(std::uint64_t offset, const std::uint8_t *data, std::size_t size) override
    {
        Bytes &bytes = m_disk->bytes;
        const auto from = static_cast<std::size_t>(offset);
        if (from + size > bytes.size())
            bytes.resize(from + size);
        std::copy_n(data, size, bytes.begin() + static_cast<std::ptrdiff_t>(from));
        return savestate::IoResult{size, 0};
    }

    savestate::FileStatus status() override
    {
        savestate::FileStatus status;  // no stamp: a file in memory has no changed-file check
        status.size = m_disk->bytes.size();
        return status;
    }

    int flush() override
    {
        ++m_disk->flushes;
        return 0;
    }

private:
    std::shared_ptr<MemoryDisk> m_disk;
};

// Opens `disk` whatever the path.
inline savestate::SaveState::Opener memoryOpener(const std::shared_ptr<MemoryDisk> &disk)
{
    return [disk](const std::string &) -> savestate::Result<std::unique_ptr<savestate::FileAccess>> {
        return std::unique_ptr<savestate::FileAccess>(std::make_unique<MemoryFile>(disk));
    };
}

} // namespace fuzzing
