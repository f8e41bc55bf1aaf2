// The seeded floor random source (xorshift32) and fresh run seeds.
#pragma once

extern unsigned map_rng;  // xorshift32 state of the floor random source; 1 before seeding

// ---- Floor random source ------------------------------------------------------
// Seeds the floor random source for one round of a run.
void MapRngStart(unsigned seed, int round);
// Next floor draw in lo..hi inclusive.
int MapRand(int lo, int hi);
// Puts the floor random source back to its start-up state (tests).
void ResetMapRng();

// ---- Run seeds ----------------------------------------------------------------
// A fresh, never-zero run seed mixed from the clock and raylib's generator.
unsigned MixNewRunSeed();
// Leaves the wall clock out of new run seeds (on) or puts it back: the soak
// then plays the same runs from the same seed every time.
void MixRunSeedsWithoutWallClock(bool on);
