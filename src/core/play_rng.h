// The run's two other random sources besides the floor source: the gameplay
// source (enemy steps, boss decisions, anything that changes a run), seeded at
// the run's start and stored with its replay, and the cosmetic source
// (particles, shake, track picks, menu effects), which play never reads, so a
// replay does not depend on the particle setting, the window or the sound device.
#pragma once

// ---- Gameplay source ----------------------------------------------------------
// Seeds the gameplay source (a seed of 0 is taken as 1).
void PlayRngSeed(unsigned seed);
// The seed the gameplay source was last seeded with.
unsigned PlayRngSeedOf();
// Next gameplay draw in lo..hi inclusive (the bounds may come in either order).
int PlayRand(int lo, int hi);
// The gameplay source's state now (for the world hash of replays).
unsigned PlayRngState();

// ---- Cosmetic source ----------------------------------------------------------
// Next cosmetic draw in lo..hi inclusive (the bounds may come in either order).
int FxRand(int lo, int hi);
// Seeds the cosmetic source (start-up and tests).
void FxRngSeed(unsigned seed);

// Both sources back to their start-up states (tests).
void ResetPlayRng();
