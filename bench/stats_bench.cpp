// Stats file: saving and loading a full file with a 1000-round death histogram.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/world.h"
#include "game/game.h"
#include "progress/stats.h"

namespace {

// A temporary working directory with Debug/saves, left again on destruction.
class BenchSaveDir {
public:
    // ok_ stays false unless the temporary folder, its Debug/saves subfolder and the change into
    // it all succeed.
    BenchSaveDir() {
        char name[] = "/tmp/umbrafell_bench_XXXXXX";
        char cwd[4096];
        if (!mkdtemp(name) || !getcwd(cwd, sizeof cwd)) return;
        path_ = name;
        oldCwd_ = cwd;
        std::error_code ec;
        std::filesystem::create_directories(path_ + "/Debug/saves", ec);
        ok_ = !ec && chdir(path_.c_str()) == 0;
    }
    // Changing back to the old folder first means the tree is never removed while it is the
    // working directory.
    ~BenchSaveDir() {
        if (!oldCwd_.empty()) (void)chdir(oldCwd_.c_str());
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    bool ok() const { return ok_; }

private:
    std::string path_, oldCwd_;
    bool ok_ = false;
};

// Fills the statistics: nonzero counters and a histogram of 1000 rounds.
void FillFullStats() {
    // Statistics are reset after the game state, so the counters set below start from zero.
    GameResetForTests();
    ResetStats();
    hs_round = 1000;
    global_totcoi = 123456;
    statsBreakdown.activePlaySeconds = 98765.4321;
    // Each of the 1000 passes starts a run and records a death at round r, one histogram entry per
    // round from 1 to 1000.
    for (int r = 1; r <= 1000; r++) {
        StatsRunStarted();
        roundn = r;
        gs = GS_DEAD;
        RecordMainGameDeath();
    }
    // The menu state is restored so the saving and loading benchmarks do not start in the dead
    // state.
    gs = GS_MENU;
}

void BM_SaveStatsFullHistogram(benchmark::State& state) {
    BenchSaveDir dir;
    if (!dir.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    FillFullStats();
    for (auto _ : state) benchmark::DoNotOptimize(SaveStats());
    // Resetting afterwards keeps the full statistics from carrying into the next benchmark.
    ResetStats();
}
BENCHMARK(BM_SaveStatsFullHistogram)->Unit(benchmark::kMicrosecond);

void BM_LoadStatsFullHistogram(benchmark::State& state) {
    BenchSaveDir dir;
    FillFullStats();
    // The file is written once before timing, so every iteration reloads the same full file.
    if (!dir.ok() || !SaveStats()) {
        state.SkipWithError("could not write the stats file");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadStats());
        benchmark::DoNotOptimize(deathRoundCount);
    }
    ResetStats();
}
BENCHMARK(BM_LoadStatsFullHistogram)->Unit(benchmark::kMicrosecond);

}  // namespace
