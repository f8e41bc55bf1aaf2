// The seeded floor random source and fresh run seeds.
//
// Every draw that shapes a floor comes from MapRand, so a run seed and a round
// number always rebuild the same floor; everything cosmetic uses raylib's
// generator instead.
#include "core/map_rng.h"

#include <raylib.h>

#include <ctime>

#include "core/clock.h"

unsigned map_rng = 1;

// Puts the floor random source back to its start-up state (tests).
void ResetMapRng() { map_rng = 1; }

// ---- Floor random source ------------------------------------------------------

// One xorshift32 step; a state of 0 is stored as 1.
static unsigned MapRngAdvance() {
    unsigned x = map_rng;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    if (x == 0) x = 1;
    map_rng = x;
    return x;
}

// Seeds the floor random source for one round of a run.
void MapRngStart(unsigned seed, int round) {
    unsigned a = seed ^ ((unsigned)round * 0x9E3779B9u);
    map_rng = (a == 0xA5A5A5A5u) ? 1u : (a ^ 0xA5A5A5A5u);
    for (int i = 0; i < 4; i++) MapRngAdvance();
}

// Next floor draw in lo..hi inclusive.
int MapRand(int lo, int hi) {
    unsigned s = MapRngAdvance();
    int n = hi - lo + 1;
    if (n > 1) return lo + (int)(s % (unsigned)n);
    return lo;
}

// ---- Run seeds ----------------------------------------------------------------

static bool withoutWallClock = false;

// Leaves the wall clock out of new run seeds (on) or puts it back.
void MixRunSeedsWithoutWallClock(bool on) { withoutWallClock = on; }

// A fresh, never-zero run seed mixed from the clock and raylib's generator.
unsigned MixNewRunSeed() {
    unsigned s = withoutWallClock ? 0u : (unsigned)(unsigned long long)time(nullptr);
    s ^= (unsigned)GetRandomValue(0, 2147483647) * 0x9E3779B1u;
    // Through 64 bits so a long-running game wraps instead of overflowing.
    s ^= (unsigned)(long long)(ClockNow() * 1000000.0) * 0x5F356495u;
    return s == 0 ? 0xC0FFEE01u : s;
}
