// Challenge records file: loading a file full of seed records (up to the
// 16,384 the game keeps). Each seed line finds its record through a hash of
// the seeds read so far, so the load grows linearly with the count.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "challenges/challenges.h"

namespace {

// A records file's text with n distinct seeds.
std::string RecordsText(int n) {
    std::string text = "UCHAL 2\n";
    char line[128];
    for (int i = 0; i < 16; i++) {
        snprintf(line, sizeof line, "C %d 3 1 1 61000 40 2 5 1\n", i);
        text += line;
    }
    for (int i = 0; i < n; i++) {
        unsigned seed = 2654435761u * (unsigned)(i + 1);
        snprintf(line, sizeof line, "S %u 2 %d %d 1 %d 3 %d\n", seed, 1 + i % 7, 1 + i % 30, i % 200, 1000 + i);
        text += line;
    }
    return text;
}

// Loads n seed records from memory.
void BM_ChallengeRecordsLoad(benchmark::State& state) {
    int n = (int)state.range(0);
    std::string text = RecordsText(n);
    for (auto _ : state) {
        ResetChallengeRecords();
        ChallengeLoadFromBuffer(text.data(), text.size());
        benchmark::DoNotOptimize(seedProgressCount);
    }
    state.SetComplexityN(n);
    state.counters["records"] = (double)seedProgressCount;
}
BENCHMARK(BM_ChallengeRecordsLoad)->RangeMultiplier(4)->Range(256, SEED_RECORDS_MAX)->Complexity();

}  // namespace
