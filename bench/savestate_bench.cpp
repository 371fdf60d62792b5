// What the editor's file work costs: opening a save state and loading the
// party, and checking plus saving it, with and without the flush to disk.

// Std
#include <cstdio>

// Project
#include "party_file.h"
#include "savestate/character.h"
#include "savestate/file_access.h"

// Google Benchmark
#include <benchmark/benchmark.h>

using namespace savestate;

namespace {

void OpenAndLoadParty(benchmark::State &run)
{
    const std::string path = makePartyFile("vlm-bench-load.wss");
    // The timing loop reads its variable never, by design.
    for (auto _ : run) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
        SaveState state;
        if (!state.open(path))
            run.SkipWithError("open failed");
        benchmark::DoNotOptimize(loadParty(state));
    }
    static_cast<void>(std::remove(path.c_str()));  // a file left in the temporary folder harms nothing
}
BENCHMARK(OpenAndLoadParty);

// Passes everything through but the flush, to show what the flush costs.
class NoFlush final : public FileAccess {
public:
    explicit NoFlush(std::unique_ptr<FileAccess> real) : m_real(std::move(real)) {}
    IoResult readAt(std::uint64_t o, std::uint8_t *d, std::size_t s) override { return m_real->readAt(o, d, s); }
    IoResult writeAt(std::uint64_t o, const std::uint8_t *d, std::size_t s) override { return m_real->writeAt(o, d, s); }
    FileStatus status() override { return m_real->status(); }
    int flush() override { return 0; }

private:
    std::unique_ptr<FileAccess> m_real;
};

void SaveParty(benchmark::State &run, bool flush)
{
    const std::string path = makePartyFile("vlm-bench-save.wss");
    SaveState state = flush ? SaveState() : SaveState([](const std::string &p) -> Result<std::unique_ptr<FileAccess>> {
        auto real = openFileForEditing(p);
        if (!real)
            return real.error();
        return std::unique_ptr<FileAccess>(std::make_unique<NoFlush>(std::move(real).value()));
    });
    if (!state.open(path))
        run.SkipWithError("open failed");
    Party party = *loadParty(state);
    party[1].text(StatField::Level) = "20";
    // The timing loop reads its variable never, by design.
    for (auto _ : run) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
        if (!saveParty(state, party))
            run.SkipWithError("save failed");
    }
    static_cast<void>(std::remove(path.c_str()));  // a file left in the temporary folder harms nothing
}
BENCHMARK_CAPTURE(SaveParty, with_flush, true)->UseRealTime();
BENCHMARK_CAPTURE(SaveParty, without_flush, false);

} // namespace

BENCHMARK_MAIN();
