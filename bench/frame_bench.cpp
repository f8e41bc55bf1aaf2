// One playing frame (update and draw) on the largest normal floor, in a real
// window. Needs a display: run under xvfb-run without one.
#include <benchmark/benchmark.h>
#include <raylib.h>

#include <cstdlib>

#include "core/clock.h"
#include "core/raw_input.h"
#include "core/world.h"
#include "floors/floorgen.h"
#include "game/game.h"
#include "game/round.h"

// Opens the one hidden window the frame benchmarks share; false without a display.
static bool EnsureWindow() {
    if (IsWindowReady()) return true;
    const char* display = getenv("DISPLAY");
    if (!display || !*display) return false;
    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_MSAA_4X_HINT | FLAG_WINDOW_HIDDEN);
    InitWindow(1280, 720, "Umbrafell bench");
    SetTargetFPS(0);
    return IsWindowReady();
}

// Round 40 gives the largest normal floor, 76 x 42, with its enemies.
static void SetUpLargestFloor(int kind) {
    GameResetForTests();
    RawInputSet(RawInputIdle(GetScreenWidth(), GetScreenHeight()));
    run_seed = 0xC0FFEE01u;
    roundn = 41;
    normn = 36;
    forceRoom = kind;
    GenRound();
    gs = GS_PLAY;
}

static void BM_PlayingFrame(benchmark::State& state) {
    if (!EnsureWindow()) {
        state.SkipWithError("no display");
        return;
    }
    SetUpLargestFloor((int)state.range(0));
    for (auto _ : state) {
        ClockStep(1.0f / 60.0f);
        GameFrameUpdate();
        GameFrameDraw((float)ClockNow());
        if (gs != GS_PLAY) SetUpLargestFloor((int)state.range(0));
    }
    state.counters["tiles"] = mw * mh;
}
// Normal floor and dark floor (the darkness overlay is drawn per tile).
BENCHMARK(BM_PlayingFrame)->Arg(ROOM_NORMAL)->Arg(ROOM_DARK)->Unit(benchmark::kMicrosecond);
