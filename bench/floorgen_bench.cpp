// Floor generation: one floor of each generated kind at a few rounds, and one
// step of the rising lava on the largest lava floor.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/world.h"
#include "floors/floorgen.h"
#include "floors/hazards.h"
#include "game/game.h"
#include "game/round.h"

// Generates the floor of kind state.range(0) at round state.range(1) through the dispatcher.
static void BM_GenRound(benchmark::State& state) {
    GameResetForTests();
    ResetMapRng();
    ResetHazards();
    int kind = (int)state.range(0);
    roundn = (int)state.range(1);
    normn = roundn - 1 - roundn / 10;
    run_seed = 0xC0FFEE01u;
    unsigned n = 0;
    for (auto _ : state) {
        run_seed = 0xC0FFEE01u + (n++ & 63u);  // a handful of different floors
        forceRoom = kind;
        GenRound();
        benchmark::DoNotOptimize(map[py * MAP_W + px]);
    }
}
BENCHMARK(BM_GenRound)
    ->ArgNames({"kind", "round"})
    ->ArgsProduct({{ROOM_NORMAL, ROOM_TRAP, ROOM_DARK, ROOM_LAVA, ROOM_COIN_RUSH}, {1, 10, 30, 60}})
    ->Unit(benchmark::kMicrosecond);

// One lava step on a 76 x 42 lava floor whose front has already risen ten rows.
static void BM_UpdLavaStep(benchmark::State& state) {
    GameResetForTests();
    ResetMapRng();
    ResetHazards();
    run_seed = 0xC0FFEE01u;
    roundn = 60;
    normn = 53;
    forceRoom = ROOM_LAVA;
    GenRound();
    gs = GS_PLAY;
    px = mw / 2;  // keep the player out of the lava's way
    py = 1;
    for (int i = 0; i < 10; i++) UpdLava(10.0f);
    static char savedMap[MAP_W * MAP_H];
    static CoinSlot savedCoins[MAX_COINS];
    static ItemPickup savedItems[MAX_ITMS];
    memcpy(savedMap, map, sizeof map);
    memcpy(savedCoins, coins, sizeof coins);
    memcpy(savedItems, itms, sizeof itms);
    for (auto _ : state) {
        state.PauseTiming();
        memcpy(map, savedMap, sizeof map);
        memcpy(coins, savedCoins, sizeof coins);
        memcpy(itms, savedItems, sizeof itms);
        lavaTimer = 1.0f;  // one whole interval banked: exactly one step
        gs = GS_PLAY;
        state.ResumeTiming();
        UpdLava(0.0f);
    }
}
BENCHMARK(BM_UpdLavaStep)->Unit(benchmark::kMicrosecond);
