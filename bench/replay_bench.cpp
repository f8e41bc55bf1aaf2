// Replays: how fast the committed replays verify without a window (frames
// replayed per second), and what a minute of play costs on disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/replay_file.h"
#include "core/save_file.h"
#include "game/game.h"
#include "game/replay.h"

namespace fs = std::filesystem;

// Plays every committed replay once per pass; reports frames per second, the
// bytes of a minute of play and whether every replay agreed.
static void BM_ReplayVerify(benchmark::State& state) {
    static std::vector<std::string> bytes;
    static std::vector<ReplayFile> files;
    if (files.empty()) {
        std::vector<fs::path> paths;
        for (const auto& e : fs::directory_iterator(fs::path(UMBRAFELL_SOURCE_DIR) / "tests/game/data/replays"))
            if (e.path().extension() == ".ufr") paths.push_back(e.path());
        std::sort(paths.begin(), paths.end());
        static char buf[REPLAY_FILE_MAX];
        for (const fs::path& p : paths) {
            ReplayFile f;
            char why[REPLAY_WHY_MAX];
            if (!ReplayRead(p.string().c_str(), buf, sizeof buf, &f, why, sizeof why)) continue;
            bytes.push_back(std::string(buf, (size_t)fs::file_size(p)));
        }
        for (const std::string& b : bytes) {
            ReplayFile f;
            char why[REPLAY_WHY_MAX];
            if (ReplayParse(b.data(), b.size(), &f, why, sizeof why)) files.push_back(f);
        }
    }
    if (files.empty()) {
        state.SkipWithError("no committed replays");
        return;
    }
    char oldCwd[4096];
    if (!getcwd(oldCwd, sizeof oldCwd) || chdir(UMBRAFELL_GAME_DIR) != 0) {
        state.SkipWithError("cannot enter the game folder");
        return;
    }
    GameResetForTests();
    SaveFilesSetEnabled(false);
    long frames = 0, agreed = 0;
    double playMs = 0.0, fileBytes = 0.0;
    for (auto _ : state) {
        for (const ReplayFile& f : files) {
            ReplayResult r;
            agreed += ReplayVerify(&f, &r) ? 1 : 0;
            frames += f.stream.frames;
        }
    }
    for (size_t i = 0; i < files.size(); i++) {
        playMs += files[i].result.timeMs;
        fileBytes += (double)bytes[i].size();
    }
    SaveFilesSetEnabled(true);
    GameResetForTests();
    if (chdir(oldCwd) != 0) state.SkipWithError("cannot leave the game folder");
    state.counters["frames_per_s"] = benchmark::Counter((double)frames, benchmark::Counter::kIsRate);
    state.counters["bytes_per_min"] = playMs > 0.0 ? fileBytes / (playMs / 60000.0) : 0.0;
    state.counters["agreed"] = (double)agreed / (double)(state.iterations() * (long)files.size());
}
BENCHMARK(BM_ReplayVerify)->Unit(benchmark::kMillisecond);

// Packs one minute of play at 60 frames per second with a frame time that
// wobbles by a tenth of a millisecond and the walking keys changing twice a
// second; reports the bytes it takes.
static void BM_ReplayPackMinute(benchmark::State& state) {
    static unsigned char buf[1 << 16];
    size_t len = 0;
    for (auto _ : state) {
        ReplayStream s;
        ReplayStreamInit(&s, buf, sizeof buf);
        for (int i = 0; i < 3600; i++) {
            float dt = ReplayQuantizeDt(1.0f / 60.0f + ((i * 7) % 3 - 1) * 0.0001f);
            unsigned bits = (unsigned)RB_MOVE_UP << ((i / 30) % 4);
            ReplayStreamAppend(&s, ReplayFrame{dt, bits});
        }
        len = s.len;
        benchmark::DoNotOptimize(len);
    }
    state.counters["bytes_per_min"] = (double)len;
}
BENCHMARK(BM_ReplayPackMinute)->Unit(benchmark::kMicrosecond);
