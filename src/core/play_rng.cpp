// The gameplay and cosmetic random sources: two xorshift32 generators.
#include "core/play_rng.h"

static unsigned playSeed = 1;
static unsigned playState = 1;
static unsigned fxState = 0x2545F491u;

// One xorshift32 step of *s; a state of 0 is stored as 1.
static unsigned Advance(unsigned* s) {
    unsigned x = *s;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    if (x == 0) x = 1;
    *s = x;
    return x;
}

// A draw in lo..hi inclusive from the generator at *s.
static int Range(unsigned* s, int lo, int hi) {
    if (lo > hi) {
        int t = lo;
        lo = hi;
        hi = t;
    }
    unsigned span = (unsigned)((long long)hi - (long long)lo) + 1u;
    unsigned v = Advance(s);
    if (span == 0) return (int)v;  // the whole int range
    return (int)((long long)lo + (long long)(v % span));
}

// Seeds the gameplay source; the first draws are mixed away from the seed.
void PlayRngSeed(unsigned seed) {
    playSeed = seed == 0 ? 1u : seed;
    playState = playSeed ^ 0x6C8E9CF5u;
    if (playState == 0) playState = 1;
    for (int i = 0; i < 4; i++) Advance(&playState);
}

unsigned PlayRngSeedOf() { return playSeed; }
int PlayRand(int lo, int hi) { return Range(&playState, lo, hi); }
unsigned PlayRngState() { return playState; }

int FxRand(int lo, int hi) { return Range(&fxState, lo, hi); }

// Seeds the cosmetic source (a seed of 0 is taken as 1).
void FxRngSeed(unsigned seed) { fxState = seed == 0 ? 1u : seed; }

// Both sources back to their start-up states (tests).
void ResetPlayRng() {
    PlayRngSeed(1);
    fxState = 0x2545F491u;
}
