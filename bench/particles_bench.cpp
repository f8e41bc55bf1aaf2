// Particle pool: a full pool's update and a burst into a crowded pool.
#include <benchmark/benchmark.h>

#include "core/particles.h"
#include "core/world.h"
#include "game/game.h"

// Every slot of the pool is filled with identical particles, so each timed update walks MAX_PARS
// live entries.
static void BM_UpdParsFullPool(benchmark::State& state) {
    GameResetForTests();
    for (int i = 0; i < MAX_PARS; i++) SpawnPar(0, 0, RED, 1, -1, 1e9f, 2);
    for (auto _ : state) {
        UpdPars(1.0f / 60.0f);
        benchmark::DoNotOptimize(pars[0].x);
    }
}
BENCHMARK(BM_UpdParsFullPool);

static void BM_BurstIntoCrowdedPool(benchmark::State& state) {
    GameResetForTests();
    for (auto _ : state) {
        // Clearing and refilling to MAX_PARS - 32 is untimed, so each iteration times only the
        // burst into a pool with 32 free slots.
        state.PauseTiming();
        ClearPars();
        for (int i = 0; i < MAX_PARS - 32; i++) SpawnPar(0, 0, RED, 0, 0, 1.0f, 2);
        state.ResumeTiming();
        Burst(100, 100, RED, 32, 3.0f);
    }
}
BENCHMARK(BM_BurstIntoCrowdedPool);
