/*
 * Gives the tests their raw material: predictable file images, a temporary folder that removes
 * itself, and a way to make file operations fail on purpose. OpenedFile joins these, writing an
 * image into its own TempDir and opening it through the opener it is given. With faultyOpener() as
 * that opener, reads, writes, status calls and flushes pass through FaultyAccess, which consults a
 * Faults object shared with the test. The test can therefore set a fault after the file is open
 * and see it act on the next operation.
 */
#include "fixture.h"

// Std
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <utility>

// System
#ifdef _WIN32
#include <windows.h>
#endif

// Project
#include "hand_layout.h"
#include "other_program.h"

namespace testing_support {

// Since 7 is odd, any 256 neighbouring offsets give 256 different values, so a byte shifted by
// less than 256 places shows. Offset 0 gives 3, offset 1 gives 10, and offset 37 gives 262, which
// wraps to 6.
std::uint8_t rampByte(std::size_t offset) { return static_cast<std::uint8_t>((offset * 7U + 3U) & 0xFFU); }

Bytes ramp(std::size_t size)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = rampByte(i);
    return bytes;
}

// Lays chosen values over the ramp, and whatever is not patched keeps its ramp byte. HP is stored
// low byte first: 0x18, 0xFC is 0xFC18, or -1000; 0x10, 0x27 is 10000; 0xFF, 0xFF is -1. The
// strength patch runs on over the four bytes that follow it.
Bytes partyImage()
{
    Bytes image = ramp();
    patch(image, hand::kClassCode.of(1), {0});
    patch(image, hand::kLevel.of(1), {255});
    patch(image, hand::kHp.of(1), {0x18, 0xFC});
    patch(image, hand::kStrength.of(1), {1, 2, 3, 4, 5});
    patch(image, hand::kClassCode.of(2), {9});
    patch(image, hand::kLevel.of(2), {10});
    patch(image, hand::kHp.of(2), {0x10, 0x27});
    patch(image, hand::kClassCode.of(3), {7});
    patch(image, hand::kClassCode.of(4), {13});
    patch(image, hand::kHp.of(4), {0xFF, 0xFF});
    return image;
}

namespace fs = std::filesystem;

// Paths are UTF-8 throughout, as the core takes them; std::filesystem reads a
// plain string in the system's narrow encoding, which on Windows is not UTF-8.
TempDir::TempDir()
{
    const fs::path temporary = fs::temp_directory_path();
    std::random_device random;
    // create_directory returns true only when this call made the folder, so a name already taken
    // leads to another try and two test processes cannot end up sharing one.
    for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt) {
        const fs::path folder = temporary / ("vlm-test-" + std::to_string(random()));
        std::error_code exists;
        if (fs::create_directory(folder, exists))
            m_path = folder.u8string();
    }
    if (m_path.empty())
        throw std::runtime_error("cannot make a temporary folder");
}

#ifdef _WIN32
namespace {

// Whether the folder holds a Unix pipe or socket a test made under Wine
// (other_program.h): it has no Windows attributes, no Windows call deletes
// it, and std::filesystem's remove_all tries again and again.
bool holdsUnixFiles(const fs::path &root)
{
    // With an error code given, a folder that cannot be read ends the walk instead of throwing.
    std::error_code ignored;
    for (auto item = fs::recursive_directory_iterator(root, ignored); item != fs::recursive_directory_iterator();
         item.increment(ignored)) {
        WIN32_FILE_ATTRIBUTE_DATA attributes{};
        // The error must be read straight after the failed call, before another Windows call can
        // replace it.
        if (!::GetFileAttributesExW(item->path().c_str(), GetFileExInfoStandard, &attributes) &&
            ::GetLastError() == ERROR_INVALID_PARAMETER)
            return true;
    }
    return false;
}

} // namespace
#endif

TempDir::~TempDir()
{
    std::error_code ignored;
    const fs::path root = fs::u8path(m_path);
#ifdef _WIN32
    // Under Wine the Unix shell removes what no Windows call removes: a Unix
    // pipe or socket, a link to a file Wine calls read-only.
    const auto removeWithUnixShell = [&root, this] {
        // An exception leaving a destructor would end the test program, so a failed script is
        // swallowed here.
        try {
            // The script lies beside the folder, not in it, because it deletes the folder while
            // running.
            runUnixScript((root.parent_path() / (root.filename().u8string() + "-remove.sh")).u8string(),
                          "rm -rf " + shellQuoted(unixPathOf(m_path)) + "\n");
        } catch (const std::exception &) {
            // Left for the system's own clean-up of its temporary folder.
        }
    };
    if (holdsUnixFiles(root)) {
        removeWithUnixShell();
        return;
    }
#endif
    // Give back permissions a test took away (a folder without them, a file
    // made read-only), so the folder and all it holds can go.
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (auto item = fs::recursive_directory_iterator(root, ignored); item != fs::recursive_directory_iterator();
         item.increment(ignored)) {
        // Links are skipped because changing permissions follows them and would alter a target
        // that may lie outside this folder.
        if (item->is_regular_file(ignored) && !item->is_symlink(ignored))
            fs::permissions(item->path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                            ignored);
    }
    fs::remove_all(root, ignored);
#ifdef _WIN32
    // Runs only if the normal removal left something and a Unix path for the folder is known.
    if (fs::exists(root, ignored) && !unixPathOf(m_path).empty())
        removeWithUnixShell();
#endif
}

// Only forms the path; nothing is created. The name should be relative, since joining an absolute
// one would drop the folder.
std::string TempDir::file(const std::string &name) const { return (fs::u8path(m_path) / fs::u8path(name)).u8string(); }

void writeFile(const std::string &path, const Bytes &bytes)
{
    std::ofstream out(fs::u8path(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also lands here: it marks the stream as failed and the write above then does
    // nothing.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

Bytes readFile(const std::string &path)
{
    std::ifstream in(fs::u8path(path), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Overwrites in place and never grows the image. A patch reaching past the end throws from at(),
// with the bytes before that point already set.
void patch(Bytes &image, std::size_t offset, const Bytes &bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i)
        image.at(offset + i) = bytes[i];
}

// m_path calls m_dir.file(), so m_dir must be declared before m_path in the class: members are
// initialised in declaration order.
OpenedFile::OpenedFile(const Bytes &bytes, savestate::SaveState::Opener opener)
    : m_path(m_dir.file("state.wss")), m_state(std::move(opener))
{
    writeFile(m_path, bytes);
    if (!m_state.open(m_path))
        throw std::runtime_error("cannot open " + m_path);
}

// Fields at their default are left out, so a plain error stays short. The file type and the text
// depend on the cause instead, so that an empty text still shows as "". The field, the spell
// charge, the format and the other program's bytes are not printed, so equal dumps do not prove
// equal errors.
std::string dump(const savestate::Error &error)
{
    std::string text = "cause " + std::to_string(int(error.cause));
    if (!error.path.empty())
        text += ", path \"" + error.path + "\"";
    if (error.systemError != 0)
        text += ", system error " + std::to_string(error.systemError) + " (" + std::strerror(error.systemError) + ")";
    if (error.aftermath != savestate::Aftermath::None)
        text += ", aftermath " + std::to_string(int(error.aftermath));
    if (error.putBackError != 0)
        text += ", put-back error " + std::to_string(error.putBackError);
    if (!error.fileSystem.empty())
        text += ", on " + error.fileSystem;
    if (error.cause == savestate::Cause::NotARegularFile)
        text += ", file type " + std::to_string(int(error.fileType));
    if (error.length.found != 0 || error.length.wanted != 0)
        text += ", length " + std::to_string(error.length.found) + " of " + std::to_string(error.length.wanted);
    if (error.cause == savestate::Cause::OutOfRange)
        text += ", text \"" + error.text + "\"";
    return text;
}

namespace {

// Owns the real file access and passes calls on to it unless a fault is set. The Faults object is
// shared, not copied, which is how a test's later changes reach it.
class FaultyAccess final : public savestate::FileAccess {
public:
    FaultyAccess(std::unique_ptr<savestate::FileAccess> real, std::shared_ptr<Faults> faults)
        : m_real(std::move(real)), m_faults(std::move(faults))
    {
    }

    savestate::IoResult readAt(std::uint64_t offset, std::uint8_t *data, std::size_t size) override
    {
        if (m_faults->failReads)
            return savestate::IoResult{0, EIO};
        const savestate::IoResult read = m_real->readAt(offset, data, size);
        // Runs after the data was read, so what the hook does to the file is not in this result.
        // Emptying the hook before calling it makes it run once, even if it causes another read.
        if (m_faults->afterNextRead)
            std::exchange(m_faults->afterNextRead, nullptr)();
        return read;
    }

    savestate::IoResult writeAt(std::uint64_t offset, const std::uint8_t *data, std::size_t size) override
    {
        // Counts each write, including those that put earlier bytes back, and counts before
        // comparing, so the first write is number 1.
        if (++m_faults->writes == 1 && m_faults->beforeFirstWrite)
            m_faults->beforeFirstWrite();
        // Once a write or flush has failed, failPutBack makes the later writes fail too, which
        // blocks the put-back.
        if (m_faults->diskFull || (m_faults->failed && m_faults->failPutBack))
            return savestate::IoResult{0, ENOSPC};
        if (m_faults->writes == m_faults->failingWrite) {
            // Half the bytes land before the failure, as a short write
            // followed by a failing one would leave them.
            m_faults->failed = true;
            // The count returned is what really landed: of 2 bytes, 1 is written and reported with
            // ENOSPC; of 1 byte, none.
            const savestate::IoResult half = m_real->writeAt(offset, data, size / 2);
            return savestate::IoResult{half.count, ENOSPC};
        }
        return m_real->writeAt(offset, data, size);
    }

    savestate::FileStatus status() override
    {
        savestate::FileStatus status = m_real->status();
        if (m_faults->hideStamp)
            status.stamped = false;
        return status;
    }

    int flush() override
    {
        // The real flush is skipped. Setting failed lets failPutBack act after a flush failure as
        // it does after a write failure.
        if (m_faults->failFlush) {
            m_faults->failFlush = false;  // the rollback's own flush succeeds
            m_faults->failed = true;
            return EIO;
        }
        const int error = m_real->flush();
        if (m_faults->afterFirstFlush)
            std::exchange(m_faults->afterFirstFlush, nullptr)();
        return error;
    }

private:
    std::unique_ptr<savestate::FileAccess> m_real;
    std::shared_ptr<Faults> m_faults;
};

} // namespace

savestate::Status writeByte(savestate::SaveState &state, savestate::Position at, std::uint8_t value)
{
    return state.apply({savestate::Write::u8(at, value)});
}

// Writes the block's first byte back with the value it already has, so the attempt asks for no new
// value there. An empty result means the command succeeded; otherwise it gives the cause that
// stopped it.
std::optional<savestate::Cause> nextCommandMeets(savestate::SaveState &state)
{
    const std::uint8_t first = state.block().empty() ? 0 : state.block().front();
    const savestate::Status written = writeByte(state, savestate::kBlockFirst, first);
    if (written)
        return std::nullopt;
    return written.error().cause;
}

// The lambda keeps its own share of the faults, so they outlive the caller's pointer. Files opened
// through the same opener share one write count. If the real open fails, its error is passed on
// unchanged.
savestate::SaveState::Opener faultyOpener(const std::shared_ptr<Faults> &faults)
{
    return [faults](const std::string &path) -> savestate::Result<std::unique_ptr<savestate::FileAccess>> {
        auto real = savestate::openFileForEditing(path);
        if (!real)
            return real.error();
        return std::unique_ptr<savestate::FileAccess>(
            std::make_unique<FaultyAccess>(std::move(real).value(), faults));
    };
}

} // namespace testing_support
