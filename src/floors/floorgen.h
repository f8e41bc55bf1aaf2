// The seeded floor random source, run seeds and the round dispatcher.
#pragma once

// Makes a fresh run seed for a main-game run and stores it in run_seed.
void StartNewRunSeed();
// Builds the floor for the current roundn.
void GenRound();
// Seeds the floor random source for one round of a run.
void MapRngStart(unsigned seed, int round);
// Next floor draw in lo..hi inclusive; everything that shapes a floor draws here.
int MapRand(int lo, int hi);
