// Another program writes into the save state at a random moment around each
// save, and this counts what the editor then says: asked first (the write
// came before the save looked), told (it came during the save), or "Saved"
// (it came after). A "Saved" whose last look at the file began after the
// other program's write had ended is a false "Saved": the count that must
// stay 0.
//
//   write_race [SAVES] [LATEST_MICROSECONDS]     (defaults: 2000 and 300)
//
// The other program is a thread with a file descriptor of its own, which
// writes the party's gold (outside the span a save of the party writes)
// a random 0 to LATEST microseconds after the save starts.

// Std
#include <atomic>
#include <memory>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <utility>

// System
#include <fcntl.h>
#include <unistd.h>

// Project
#include "party_file.h"
#include "savestate/character.h"

using namespace savestate;
using Clock = std::chrono::steady_clock;

namespace {

// Passes everything through, and notes when the last read began: a save's
// last read is its look at the file after the write.
class ReadClock final : public FileAccess {
public:
    ReadClock(std::unique_ptr<FileAccess> real, Clock::time_point &lastRead) : m_real(std::move(real)), m_lastRead(lastRead) {}
    IoResult readAt(std::uint64_t o, std::uint8_t *d, std::size_t s) override
    {
        m_lastRead = Clock::now();
        return m_real->readAt(o, d, s);
    }
    IoResult writeAt(std::uint64_t o, const std::uint8_t *d, std::size_t s) override { return m_real->writeAt(o, d, s); }
    FileStatus status() override { return m_real->status(); }
    int flush() override { return m_real->flush(); }

private:
    std::unique_ptr<FileAccess> m_real;
    Clock::time_point &m_lastRead;
};

} // namespace

int main(int argc, char **argv)
{
    const int saves = argc > 1 ? static_cast<int>(std::strtol(argv[1], nullptr, 10)) : 2000;
    const int latest = argc > 2 ? static_cast<int>(std::strtol(argv[2], nullptr, 10)) : 300;
    // A fixed seed on purpose: the same moments in every run, so two builds
    // are measured against the same writes.
    std::mt19937 random(20261217);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
    std::uniform_int_distribution<int> delay(0, latest);
    int asked = 0, told = 0, saved = 0, falseSaved = 0, other = 0;
    const unsigned char gold[3] = {0x12, 0x34, 0x56};

    for (int i = 0; i < saves; ++i) {
        const std::string path = makePartyFile("vlm-write-race.wss");
        Clock::time_point lastRead;
        SaveState state([&lastRead](const std::string &p) -> Result<std::unique_ptr<FileAccess>> {
            auto real = openFileForEditing(p);
            if (!real)
                return real.error();
            return std::unique_ptr<FileAccess>(std::make_unique<ReadClock>(std::move(real).value(), lastRead));
        });
        if (!state.open(path))
            return 1;
        auto loaded = loadParty(state);
        if (!loaded)
            return 1;
        Party party = std::move(loaded).value();
        party[1].text(StatField::Level) = std::to_string(1 + i % 99);

        std::atomic<bool> go{false};
        Clock::time_point written;
        const int wait = delay(random);
        std::thread writer([&] {
            const int fd = ::open(path.c_str(), O_WRONLY);
            while (!go.load())
                std::this_thread::yield();
            std::this_thread::sleep_for(std::chrono::microseconds(wait));
            if (::pwrite(fd, gold, sizeof gold, static_cast<off_t>(kPartyGold.at.offset())) != sizeof gold)
                std::abort();
            written = Clock::now();
            ::close(fd);
        });
        go.store(true);
        const Status done = saveParty(state, party);
        writer.join();

        if (done) {
            ++saved;
            if (written < lastRead)
                ++falseSaved;
        } else if (changedSinceRead(done.error().cause)) {
            ++asked;
        } else if (done.error().cause == Cause::WrittenIntoWhileSaving) {
            ++told;
        } else {
            ++other;
        }
        static_cast<void>(std::remove(path.c_str()));
    }
    std::printf("%d saves, the other write 0-%d us after each save started:\n", saves, latest);
    std::printf("  asked first (the write came before the save looked): %d\n", asked);
    std::printf("  told during the save:                                %d\n", told);
    std::printf("  \"Saved\" (the write came after):                     %d\n", saved);
    std::printf("  of which false (the write ended before the last look): %d\n", falseSaved);
    std::printf("  other failures:                                      %d\n", other);
    return falseSaved == 0 ? 0 : 2;
}
